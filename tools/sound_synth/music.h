#pragma once
// Instruments and a tiny sequencer for the music loops and fanfares. Notes are rendered into a
// buffer of the loop's exact length; a note that rings past the end wraps to the start, so the
// loop sounds the same across its seam.
#include <vector>

#include "dsp.h"

namespace synth {

enum class Instrument { Kick, Snare, HatClosed, HatOpen, Bass, Keys, Pad, Lead, Bell, Brass };

struct Note {
  float beat;    // start, in beats
  float length;  // in beats
  float pitch;   // MIDI note (ignored by drums)
  Instrument instrument;
  float gain = 1.0f;
};

// One note as a buffer of its whole sound (its ring-out included).
inline Buf renderNote(const Note& n, float seconds, Noise& noise) {
  float tail;
  switch (n.instrument) {
    case Instrument::Pad: tail = 0.6f; break;
    case Instrument::Bell: tail = 1.2f; break;
    case Instrument::HatOpen: tail = 0.3f; break;
    default: tail = 0.35f;
  }
  Buf out = silence(seconds + tail);
  float hz = midiHz(n.pitch);
  Osc a, b, c;
  Svf f;
  for (size_t i = 0; i < out.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    float y = 0;
    switch (n.instrument) {
      case Instrument::Kick: {
        float fk = 48.0f + 110.0f * decay(t, 0.025f);
        y = a.sine(fk) * decay(t, 0.16f) + 0.3f * noise.white() * decay(t, 0.003f);
        break;
      }
      case Instrument::Snare: {
        float body = a.sine(190.0f) * decay(t, 0.045f) * 0.6f;
        float rattle = f.bp(noise.white(), 2200.0f, 0.7f) * decay(t, 0.09f);
        y = body + rattle * 1.3f;
        break;
      }
      case Instrument::HatClosed: y = f.hp(noise.white(), 7000.0f) * decay(t, 0.025f); break;
      case Instrument::HatOpen: y = f.hp(noise.white(), 6500.0f) * decay(t, 0.11f); break;
      case Instrument::Bass: {
        float env = adsr(t, 0.005f, 0.18f, 0.45f, 0.06f, seconds);
        float tone = a.tri(hz) * 0.8f + b.sine(hz) * 0.4f + c.saw(hz) * 0.3f;
        y = f.lp(tone, 400.0f + 1400.0f * decay(t, 0.06f)) * env;
        break;
      }
      case Instrument::Keys: {
        float env = adsr(t, 0.004f, 0.15f, 0.25f, 0.08f, seconds);
        float tone = a.square(hz) * 0.5f + b.saw(hz * 1.003f) * 0.5f;
        y = f.lp(tone, 900.0f + 2600.0f * decay(t, 0.08f), 0.9f) * env;
        break;
      }
      case Instrument::Pad: {
        float env = adsr(t, 0.25f, 0.6f, 0.7f, 0.35f, seconds);
        float tone = a.saw(hz * 0.996f) + b.saw(hz * 1.004f) + c.tri(hz * 2.0f) * 0.3f;
        y = f.lp(tone, 1100.0f) * env * 0.35f;
        break;
      }
      case Instrument::Lead: {
        float env = adsr(t, 0.008f, 0.2f, 0.55f, 0.07f, seconds);
        float vib = 1.0f + 0.006f * std::sin(kTwoPi * 5.5f * t) * smooth01((t - 0.12f) / 0.15f);
        float tone = a.tri(hz * vib) * 0.75f + b.square(hz * vib) * 0.25f;
        y = f.lp(tone, 3200.0f) * env;
        break;
      }
      case Instrument::Bell: {
        y = (a.sine(hz) + 0.45f * b.sine(hz * 2.76f) * decay(t, 0.25f) + 0.2f * c.sine(hz * 5.4f) * decay(t, 0.08f)) *
            attackDecay(t, 0.002f, 0.45f);
        break;
      }
      case Instrument::Brass: {
        float env = adsr(t, 0.03f, 0.25f, 0.75f, 0.12f, seconds);
        float vib = 1.0f + 0.008f * std::sin(kTwoPi * 6.0f * t) * smooth01((t - 0.2f) / 0.2f);
        float tone = a.saw(hz * vib) + b.saw(hz * vib * 1.006f) * 0.7f;
        y = f.lp(tone, 700.0f + 2800.0f * env, 1.1f) * env * 0.6f;
        break;
      }
    }
    out[i] = y * n.gain;
  }
  return out;
}

// Renders the notes into a loop of `beats` beats at `bpm`; wrap false gives a one-shot with
// room for the last tails.
inline Buf renderSequence(const std::vector<Note>& notes, float bpm, float beats, bool wrap, Noise& noise,
                          float extraSeconds = 0.0f) {
  float beatSeconds = 60.0f / bpm;
  Buf out = silence(beats * beatSeconds + (wrap ? 0.0f : extraSeconds));
  for (const Note& n : notes) {
    Buf note = renderNote(n, n.length * beatSeconds, noise);
    add(out, note, samplesOf(n.beat * beatSeconds), 1.0f, wrap);
  }
  return out;
}

// A triad (or more) as notes of one instrument.
inline void chord(std::vector<Note>& out, float beat, float length, std::initializer_list<float> pitches,
                  Instrument instrument, float gain) {
  for (float p : pitches) out.push_back({beat, length, p, instrument, gain});
}

}  // namespace synth
