#pragma once
// Small DSP kit of the sound generator: mono float buffers at one sample rate, a seeded noise
// source, band-limited oscillators, filters, envelopes and buffer helpers.
//
// Loops are made seamless by processing them circularly: a filter or effect runs over the loop
// twice and keeps the second pass, so its state at the start equals its state at the end; note
// tails that run past the end are wrapped to the start.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/random.h"

namespace synth {

constexpr int kRate = 22050;
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

using Buf = std::vector<float>;

inline int samplesOf(float seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
inline float timeOf(int i) { return static_cast<float>(i) / kRate; }
inline Buf silence(float seconds) { return Buf(static_cast<size_t>(samplesOf(seconds)), 0.0f); }
inline float midiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// A stable seed from a clip's name (FNV-1a), so adding a clip never changes the others.
inline uint32_t seedOf(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

class Noise {
 public:
  explicit Noise(uint32_t seed) : rng_(seed) {}
  float white() { return rng_.range(-1.0f, 1.0f); }
  float uni(float lo, float hi) { return rng_.range(lo, hi); }
  int pick(int n) { return rng_.range(0, n); }
  // Pink (-3 dB/octave), by a three-pole approximation.
  float pink() {
    float w = white();
    b0_ = 0.99765f * b0_ + w * 0.0990460f;
    b1_ = 0.96300f * b1_ + w * 0.2965164f;
    b2_ = 0.57000f * b2_ + w * 1.0526913f;
    return (b0_ + b1_ + b2_ + w * 0.1848f) * 0.25f;
  }
  // Brown (-6 dB/octave), a leaky integral of white.
  float brown() {
    br_ = (br_ + 0.02f * white()) / 1.02f;
    return br_ * 3.5f;
  }

 private:
  engine::Random rng_;
  float b0_ = 0, b1_ = 0, b2_ = 0, br_ = 0;
};

// State-variable filter (trapezoidal), stable at any cutoff; modulate the cutoff freely.
struct Svf {
  float ic1 = 0, ic2 = 0;
  struct Out {
    float lp, bp, hp;
  };
  Out run(float x, float cutoff, float q) {
    float fc = std::clamp(cutoff, 10.0f, 0.45f * kRate);
    float g = std::tan(kPi * fc / kRate), k = 1.0f / q;
    float a1 = 1.0f / (1.0f + g * (g + k)), a2 = g * a1, a3 = g * a2;
    float v3 = x - ic2, v1 = a1 * ic1 + a2 * v3, v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    return {v2, k * v1, x - k * v1 - v2};  // bp normalised to unity gain at the centre
  }
  float lp(float x, float fc, float q = 0.707f) { return run(x, fc, q).lp; }
  float bp(float x, float fc, float q) { return run(x, fc, q).bp; }
  float hp(float x, float fc, float q = 0.707f) { return run(x, fc, q).hp; }
};

struct OnePole {
  float z = 0;
  float lp(float x, float fc) {
    float a = 1.0f - std::exp(-kTwoPi * fc / kRate);
    z += a * (x - z);
    return z;
  }
  float hp(float x, float fc) { return x - lp(x, fc); }
};

// Band-limited oscillators on a phase in [0, 1).
inline float polyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}
struct Osc {
  float phase = 0;
  float dt = 0;
  float advance(float hz) {
    dt = std::clamp(hz / kRate, 0.0f, 0.5f);
    float p = phase;
    phase += dt;
    phase -= std::floor(phase);
    return p;
  }
  float sine(float hz) { return std::sin(kTwoPi * advance(hz)); }
  float tri(float hz) {
    float p = advance(hz);
    return 1.0f - 4.0f * std::fabs(p - 0.5f);
  }
  float saw(float hz) {
    float p = advance(hz);
    return 2.0f * p - 1.0f - polyBlep(p, dt);
  }
  float square(float hz) {
    float p = advance(hz);
    float q = p + 0.5f - std::floor(p + 0.5f);
    return (p < 0.5f ? 1.0f : -1.0f) + polyBlep(p, dt) - polyBlep(q, dt);
  }
};

// Envelopes.
inline float decay(float t, float tau) { return t < 0 ? 0.0f : std::exp(-t / tau); }
inline float attackDecay(float t, float attack, float tau) {
  if (t < 0) return 0.0f;
  return t < attack ? t / attack : std::exp(-(t - attack) / tau);
}
// Rises over `attack`, holds 1, and falls to 0 over `release` before `length`.
inline float hull(float t, float attack, float release, float length) {
  if (t < 0 || t > length) return 0.0f;
  float a = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
  float r = release > 0 ? std::min(1.0f, (length - t) / release) : 1.0f;
  return a * r;
}
// Attack, decay to sustain, release after the note's length.
inline float adsr(float t, float a, float d, float s, float r, float length) {
  if (t < 0) return 0.0f;
  float level;
  if (t < a) level = t / a;
  else level = s + (1.0f - s) * std::exp(-(t - a) / d);
  if (t > length) level *= std::exp(-(t - length) / r);
  return level;
}
inline float smooth01(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3.0f - 2.0f * x);
}

// Buffers.
inline void add(Buf& dst, const Buf& src, int offset, float gain, bool wrap = false) {
  int n = static_cast<int>(dst.size());
  for (size_t i = 0; i < src.size(); ++i) {
    int j = offset + static_cast<int>(i);
    if (wrap) j = ((j % n) + n) % n;
    else if (j < 0 || j >= n) continue;
    dst[static_cast<size_t>(j)] += src[i] * gain;
  }
}
inline void scale(Buf& b, float gain) {
  for (float& x : b) x *= gain;
}
inline void normalize(Buf& b, float peak) {
  float m = 0;
  for (float x : b) m = std::max(m, std::fabs(x));
  if (m > 1e-9f) scale(b, peak / m);
}
inline void softClip(Buf& b, float drive) {
  float norm = std::tanh(drive);
  for (float& x : b) x = std::tanh(x * drive) / norm;
}
inline void fadeEdges(Buf& b, float inSeconds, float outSeconds) {
  int n = static_cast<int>(b.size());
  int fi = std::min(n, samplesOf(inSeconds)), fo = std::min(n, samplesOf(outSeconds));
  for (int i = 0; i < fi; ++i) b[static_cast<size_t>(i)] *= static_cast<float>(i) / static_cast<float>(fi);
  for (int i = 0; i < fo; ++i) b[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / static_cast<float>(fo);
}

// Runs fn(i, x) -> y over the buffer; with `circular` twice, keeping the second pass.
template <class F> void process(Buf& b, bool circular, F&& fn) {
  if (circular) {
    Buf copy = b;
    for (size_t i = 0; i < copy.size(); ++i) (void)fn(static_cast<int>(i), copy[i]);
  }
  for (size_t i = 0; i < b.size(); ++i) b[i] = fn(static_cast<int>(i), b[i]);
}

inline void dcBlock(Buf& b, bool circular) {
  OnePole f;
  process(b, circular, [&](int, float x) { return f.hp(x, 25.0f); });
}

// A feedback echo, mixed in.
inline void echo(Buf& b, float delaySeconds, float feedback, float mix, bool circular) {
  Buf line(static_cast<size_t>(std::max(1, samplesOf(delaySeconds))), 0.0f);
  size_t pos = 0;
  OnePole tone;
  process(b, circular, [&](int, float x) {
    float d = line[pos];
    line[pos] = x + tone.lp(d, 3000.0f) * feedback;
    pos = (pos + 1) % line.size();
    return x + d * mix;
  });
}

// A small room: four parallel combs into two allpasses.
class Reverb {
 public:
  explicit Reverb(float size = 1.0f, float damping = 3500.0f) : damping_(damping) {
    const float combs[4] = {0.0297f, 0.0371f, 0.0411f, 0.0437f};
    for (float c : combs) combs_.push_back(Line(samplesOf(c * size)));
    all_.push_back(Line(samplesOf(0.005f)));
    all_.push_back(Line(samplesOf(0.0017f)));
  }
  float run(float x, float feedback = 0.78f) {
    float out = 0;
    for (auto& c : combs_) {
      float d = c.buf[c.pos];
      c.buf[c.pos] = x + c.tone.lp(d, damping_) * feedback;
      c.pos = (c.pos + 1) % c.buf.size();
      out += d;
    }
    out *= 0.25f;
    for (auto& a : all_) {
      float d = a.buf[a.pos];
      a.buf[a.pos] = out + d * 0.5f;
      a.pos = (a.pos + 1) % a.buf.size();
      out = d - out * 0.5f;
    }
    return out;
  }

 private:
  struct Line {
    explicit Line(int n) : buf(static_cast<size_t>(std::max(1, n)), 0.0f) {}
    Buf buf;
    size_t pos = 0;
    OnePole tone;
  };
  std::vector<Line> combs_, all_;
  float damping_;
};

inline void reverb(Buf& b, float wet, float size, bool circular) {
  Reverb r(size);
  process(b, circular, [&](int, float x) { return x + r.run(x) * wet; });
}

// Integrates a frequency curve into phases (in cycles) that close exactly over the buffer: the
// curve is shifted by a constant so the total is a whole number of cycles (for loops).
inline std::vector<double> closedPhase(const std::vector<float>& hz) {
  double total = 0;
  for (float f : hz) total += f / static_cast<double>(kRate);
  double shift = (std::round(total) - total) / static_cast<double>(hz.size());
  std::vector<double> phase(hz.size());
  double p = 0;
  for (size_t i = 0; i < hz.size(); ++i) {
    phase[i] = p;
    p += hz[i] / static_cast<double>(kRate) + shift;
  }
  return phase;
}

}  // namespace synth
