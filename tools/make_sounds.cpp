// Synthesizes every sound clip of the game as a WAV file (22.05 kHz, 16-bit mono):
//   make_sounds [folder]        (default: resources/Sounds)
// Each clip draws its noise from a seed made from its own name, so every run writes the same
// files. Loops are rendered circularly and close without a click; one-shots fade at the edges.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "audio/wav_file.h"
#include "io/atomic_file.h"
#include "sound_synth/dsp.h"
#include "sound_synth/music.h"

using namespace synth;

namespace {

// ---- interface -------------------------------------------------------------------------------

Buf uiClick(Noise& n) {
  Buf b = silence(0.06f);
  // The oscillator and the filter carry their state from one sample to the next, so they are made
  // once outside the loop; made inside it, they would start over at each sample and give no tone.
  Osc o;
  Svf f;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    // The noise has a decay constant six times shorter than the tone's (1.5 ms against 9 ms), so
    // it sharpens the onset and leaves a clean pitch behind it.
    b[i] = o.sine(1900.0f) * decay(t, 0.009f) + 0.5f * f.hp(n.white(), 3000.0f) * decay(t, 0.0015f);
  }
  return b;
}

// Built like uiClick, but with a triangle tone and decays of 4 ms and 1 ms, which makes it the
// lighter and shorter of the two.
Buf uiTick(Noise& n) {
  Buf b = silence(0.04f);
  Osc o;
  Svf f;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    b[i] = o.tri(2600.0f) * decay(t, 0.004f) + 0.3f * f.hp(n.white(), 4000.0f) * decay(t, 0.001f);
  }
  return b;
}

Buf buttonPress(Noise& n) {
  Buf b = silence(0.16f);
  Osc o;
  Svf f;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    // The pitch starts up to 300 Hz above 420 Hz and drops back to it within a few hundredths of a
    // second; that fall gives the press its knock.
    float hz = 420.0f + 300.0f * decay(t, 0.025f);
    b[i] = o.sine(hz) * attackDecay(t, 0.002f, 0.035f) + 0.4f * f.lp(n.white(), 900.0f) * decay(t, 0.01f);
  }
  return b;
}

// Glides from `from` to `to` hertz, both of which must be above zero because their ratio is raised
// to a power. The noise source is not used, so the seed has no effect on this clip.
Buf uiSweep(Noise&, float from, float to) {
  Buf b = silence(0.24f);
  Osc o, h;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    // Raising the ratio to the eased time makes the glide even in musical intervals, not in hertz:
    // 500 to 1000 is one octave up, 900 to 450 one octave down. The glide is over at 0.16 s,
    // before the hull closes at 0.22 s.
    float hz = from * std::pow(to / from, smooth01(t / 0.16f));
    b[i] = (o.sine(hz) + 0.25f * h.tri(hz * 2.0f)) * hull(t, 0.01f, 0.12f, 0.22f);
  }
  echo(b, 0.07f, 0.3f, 0.35f, false);
  return b;
}

Buf coin(Noise&) {
  Buf b = silence(0.5f);
  Osc o;
  Svf f;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    // One oscillator plays both notes, so its phase runs on through the change of pitch at 0.075 s
    // and the waveform does not jump there.
    float hz = t < 0.075f ? midiHz(83) : midiHz(88);  // B5 then E6
    // The first note is held at full level; the decay counts from the change of note, so 0.075
    // must be the same in all its places on these two lines.
    float env = t < 0.075f ? 1.0f : decay(t - 0.075f, 0.13f);
    b[i] = f.lp(o.square(hz), 5000.0f) * env * hull(t, 0.002f, 0.02f, 0.5f);
  }
  return b;
}

Buf countdownBeep(Noise&, float hz, float length) {
  // The buffer is 0.05 s longer than the tone, so the hull closes at `length` with silence after
  // it: the 0.14 s beep makes a 0.19 s clip.
  Buf b = silence(length + 0.05f);
  Osc o, h;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    b[i] = (o.sine(hz) + 0.2f * h.sine(hz * 2.0f)) * hull(t, 0.005f, 0.04f, length);
  }
  return b;
}

// A note is start beat, length in beats, MIDI pitch, instrument and gain. At 240 beats a minute a
// beat lasts 0.25 s, so the chord at beat 1.5 enters at 0.375 s and ends at beat 4, one second in.
Buf rewardFanfare(Noise& n) {
  std::vector<Note> notes;
  const float arp[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) notes.push_back({i * 0.5f, 0.5f, arp[i], Instrument::Brass, 0.8f});
  chord(notes, 1.5f, 2.5f, {72, 76, 79, 84}, Instrument::Brass, 0.55f);
  // The arpeggio table starts at 72, so taking 72 off and adding 84 plays it an octave up: 84, 88,
  // 91, twice over, from beat 1.5 until beat 3.
  for (int i = 0; i < 6; ++i) notes.push_back({1.5f + i * 0.25f, 0.25f, 84.0f + arp[i % 3] - 72.0f, Instrument::Bell, 0.3f});
  notes.push_back({1.5f, 1.0f, 0, Instrument::Kick, 0.7f});
  Buf b = renderSequence(notes, 240.0f, 4.0f, false, n, 0.8f);
  reverb(b, 0.35f, 1.2f, false);
  return b;
}

Buf recordFanfare(Noise& n) {
  std::vector<Note> notes;
  // Ta-ta-ta-taaa, a climb, then the held chord over a cymbal.
  for (int i = 0; i < 3; ++i) notes.push_back({i * 0.33f, 0.3f, 67, Instrument::Brass, 0.8f});
  notes.push_back({1.0f, 1.0f, 72, Instrument::Brass, 0.9f});
  notes.push_back({2.0f, 0.5f, 76, Instrument::Brass, 0.8f});
  notes.push_back({2.5f, 0.5f, 79, Instrument::Brass, 0.8f});
  chord(notes, 3.0f, 3.0f, {72, 76, 79, 84}, Instrument::Brass, 0.6f);
  chord(notes, 3.0f, 3.0f, {48, 60}, Instrument::Bass, 0.35f);
  // A snare roll of twelve hits on beats 0 to 2.75, its gain growing from 0.15 to 0.48, leads into
  // the chord at beat 3.
  for (int i = 0; i < 12; ++i) notes.push_back({i * 0.25f, 0.25f, 0, Instrument::Snare, 0.15f + 0.03f * i});
  notes.push_back({3.0f, 1.0f, 0, Instrument::Kick, 0.6f});
  for (int i = 0; i < 8; ++i) notes.push_back({3.0f + i * 0.25f, 0.25f, 96.0f + (i % 4) * 3.0f, Instrument::Bell, 0.18f});
  Buf b = renderSequence(notes, 180.0f, 6.0f, false, n, 1.0f);
  // Cymbal on the chord.
  Svf f;
  // The chord's beat turned into a sample index: beat 3 at 180 beats a minute is 1 s. The 3 and
  // the 180 repeat the values used above, so a change of tempo or of the chord's start must be
  // made here too.
  int at = samplesOf(3.0f * 60.0f / 180.0f);
  for (size_t i = static_cast<size_t>(at); i < b.size(); ++i) {
    // Time is counted from the chord, not from the start of the clip, so the cymbal's decay begins
    // with its first sample. It is mixed in before the reverb so that it rings in the same room as
    // the brass.
    float t = timeOf(static_cast<int>(i) - at);
    b[i] += 0.35f * f.hp(n.white(), 5000.0f) * decay(t, 0.5f);
  }
  reverb(b, 0.35f, 1.3f, false);
  return b;
}

// ---- hits, bones and tears -------------------------------------------------------------------

Buf thud(Noise& n, float f0, float hardness) {
  // `hardness` runs from 0 to 1 and shapes everything: a harder hit lasts longer in the buffer
  // (0.35 s at 0.2, 0.525 s at 0.9), yet its body dies sooner and it gains a knock and a click.
  Buf b = silence(0.3f + 0.25f * hardness);
  Osc body, knock;
  Svf lowNoise, click;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    // The pitch falls to `f0` from at most 1 + 1.5 * hardness times it. At 58 Hz and hardness 0.9
    // that is a drop from about 136 Hz; at hardness 0 the pitch stays flat.
    float hz = f0 * (1.0f + 1.5f * hardness * decay(t, 0.02f));
    float y = body.sine(hz) * decay(t, 0.12f - 0.04f * hardness);
    y += 0.6f * lowNoise.lp(n.white(), 350.0f + 3000.0f * hardness * decay(t, 0.012f)) * decay(t, 0.035f);
    y += 0.4f * hardness * knock.sine(f0 * 3.1f) * decay(t, 0.03f);
    y += 0.35f * hardness * click.hp(n.white(), 2000.0f) * decay(t, 0.002f);
    b[i] = y;
  }
  // Clipping is kept for hard hits. The soft thuds (0.2), the pop in limbTear (0.4) and the thump
  // in bounceBoing (0.2) stay under the threshold and keep their round tone.
  if (hardness > 0.5f) softClip(b, 1.8f);
  return b;
}

// A burst of band-passed noise added at `at` seconds.
void crackle(Buf& b, Noise& n, float at, float centre, float q, float tau, float gain) {
  // Each burst gets its own filter, so it does not start with the ringing of the one before.
  Svf f;
  // Eight decay constants are rendered, by which time the burst has faded away: 0.04 s gives 0.32
  // s of noise. `at` must not be negative, since the index below is cast to an unsigned type.
  int start = samplesOf(at), len = samplesOf(tau * 8.0f);
  // The second test cuts a burst that runs past the end of the buffer, so callers may place one
  // close to the end.
  for (int i = 0; i < len && start + i < static_cast<int>(b.size()); ++i) {
    float t = timeOf(i);
    b[static_cast<size_t>(start + i)] += gain * f.bp(n.white(), centre, q) * decay(t, tau);
  }
}

// The clips differ by `variant`, which sets the number of crackles and the pitch of the bone, and
// by the random draws of their own seed.
Buf boneCrack(Noise& n, int variant) {
  Buf b = silence(0.35f);
  // The snap: a few sharp crackles close together, the first the loudest.
  int count = 4 + variant % 3 + n.pick(3);
  // `at` is a running start time: each crackle follows the last by 3 to 14 ms, so they overlap
  // into one ragged snap and are not heard as separate hits.
  float at = 0;
  for (int k = 0; k < count; ++k) {
    crackle(b, n, at, n.uni(1400.0f, 4200.0f), n.uni(1.5f, 3.0f), n.uni(0.002f, 0.006f), k == 0 ? 4.0f : n.uni(1.2f, 3.0f));
    at += n.uni(0.003f, 0.014f);
  }
  // Woody body of the bone and a dull crunch under it.
  Osc o;
  Svf f;
  // Variants 0 to 3 give bodies of 300, 345, 390 and 435 Hz.
  float bodyHz = 300.0f + 45.0f * static_cast<float>(variant);
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    b[i] += 0.35f * o.sine(bodyHz) * decay(t, 0.02f) + 0.4f * f.lp(n.white(), 1500.0f) * decay(t, 0.04f);
  }
  softClip(b, 1.5f);
  return b;
}

Buf limbTear(Noise& n, float length) {
  Buf b = silence(length);
  Svf rip, squelch;
  OnePole grain;
  // The held level lives outside the loop because it is redrawn once in 88 samples (4 ms at 22.05
  // kHz) and reused in between.
  float g = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    float u = t / length;
    // Sticky grains: a random level held for a few milliseconds, squared for spikes.
    if (i % static_cast<size_t>(samplesOf(0.004f)) == 0) g = n.uni(0.0f, 1.0f);
    // The low pass rounds the steps between held levels, which would otherwise click every 4 ms.
    float grains = grain.lp(g * g, 120.0f) * 2.0f;
    // The band sweeps from 500 Hz up to 2300 Hz and back, then stays at 500 Hz once u * 1.4
    // reaches 1. In the 0.6 s clip the top comes at about 0.21 s and the return at about 0.43 s.
    float centre = 500.0f + 1800.0f * std::sin(kPi * std::min(1.0f, u * 1.4f));
    float y = rip.bp(n.pink(), centre, 1.2f) * grains * 5.0f;
    float wobble = 280.0f + 160.0f * std::sin(kTwoPi * 7.0f * t);
    y += 0.6f * squelch.bp(n.white(), wobble, 4.0f);
    b[i] = y * hull(t, 0.02f, 0.25f, length);
  }
  // A wet pop where it gives way.
  Buf pop = thud(n, 120.0f, 0.4f);
  add(b, pop, 0, 0.3f);
  return b;
}

Buf crashMetal(Noise& n, float f0) {
  Buf b = silence(0.9f);
  // The ratios are not whole numbers, which makes the sound metal and not a musical note: from 220
  // Hz the modes lie at about 220, 510, 935, 1459 and 2064 Hz. The three tables are read in step,
  // with five entries each to match the loop below.
  const float ratio[] = {1.0f, 2.32f, 4.25f, 6.63f, 9.38f};
  const float amp[] = {1.0f, 0.7f, 0.5f, 0.35f, 0.25f};
  const float tau[] = {0.32f, 0.22f, 0.16f, 0.11f, 0.07f};
  Osc modes[5];
  Osc low;
  Svf crunch, grit;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    float y = 0;
    // Each mode needs its own oscillator to keep its own phase. Higher modes are weaker and die
    // sooner, so the clang darkens as it rings.
    for (int m = 0; m < 5; ++m) y += amp[m] * modes[m].sine(f0 * ratio[m]) * decay(t, tau[m]);
    y *= 0.5f;
    y += crunch.bp(n.white(), 1500.0f, 1.0f) * decay(t, 0.04f) + 0.5f * grit.hp(n.white(), 3000.0f) * decay(t, 0.01f);
    y += 0.6f * low.sine(80.0f) * decay(t, 0.06f);
    b[i] = y;
  }
  softClip(b, 1.4f);
  return b;
}

// ---- hazards ---------------------------------------------------------------------------------

Buf sawWhine(Noise& n) {
  // In 1.5 s the frequencies of 22, 330, 1320 and 2640 Hz make 33, 495, 1980 and 3960 cycles. A
  // length of 1.25 s would leave the 330 Hz saw at 412.5 cycles and the loop would jump at its
  // join.
  constexpr float kLength = 1.5f;  // every frequency below makes whole cycles in this time
  Buf b = silence(kLength);
  // The buffer is first filled with noise, which process() then hands to the filter chain as `w`.
  // The noise is thus a fixed signal of the loop's length, not a fresh draw inside the callback.
  for (size_t i = 0; i < b.size(); ++i) b[i] = n.white();
  Svf hiss, band;
  OnePole body;
  process(b, true, [&](int i, float w) {
    float t = timeOf(i);
    // The phase comes from the sample index and not from an Osc, so the wave depends on the
    // position in the loop alone.
    float p = 330.0f * t;
    float saw = 2.0f * (p - std::floor(p)) - 1.0f;
    float teeth = 0.8f + 0.2f * std::sin(kTwoPi * 22.0f * t);
    float y = band.bp(saw, 2200.0f, 3.0f) * 1.5f + 0.3f * body.lp(saw, 900.0f);
    y += 0.4f * std::sin(kTwoPi * 1320.0f * t) + 0.2f * std::sin(kTwoPi * 2640.0f * t);
    y += 0.25f * hiss.hp(w, 3000.0f);
    return y * teeth;
  });
  return b;
}

// `length` sets the buffer, while `depth` stretches the decays of the boom and the sub: at 1.3 the
// boom's constant is 0.585 s against 0.45 s at 1. It also lifts the pitch the sub settles on, from
// 28 to 36.4 Hz.
Buf explosion(Noise& n, float length, float depth) {
  Buf b = silence(length);
  Svf boom, debris, crack;
  Osc sub;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    float y = 0.8f * crack.hp(n.white(), 1200.0f) * decay(t, 0.005f);
    y += 1.4f * boom.lp(n.brown() + 0.3f * n.white(), 150.0f + 3500.0f * decay(t, 0.08f)) * attackDecay(t, 0.003f, 0.45f * depth);
    y += sub.sine(28.0f * depth + 35.0f * decay(t, 0.15f)) * attackDecay(t, 0.004f, 0.35f * depth);
    // The chance is tested for each sample, so 0.004 means at most about 88 spikes a second at
    // 22.05 kHz, fewer as the decay goes on. The time test comes first, so no random number is
    // drawn before 0.08 s.
    if (t > 0.08f && n.uni(0.0f, 1.0f) < 0.004f * decay(t, 0.6f)) y += n.uni(-1.0f, 1.0f);
    b[i] = y + 0.3f * debris.lp(0.0f, 2000.0f);
  }
  // Falling debris: sparse clicks, low passed.
  Svf rubble;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    // About 66 clicks a second on average (0.003 of 22050 samples), starting after 0.1 s.
    float click = (t > 0.1f && n.uni(0.0f, 1.0f) < 0.003f) ? n.uni(0.3f, 1.0f) : 0.0f;
    // The filter is fed on silent samples too, since its response to a single click is spread over
    // the samples that follow; skipping the zeros would cut that off.
    b[i] += 0.5f * rubble.lp(click, 1800.0f) * decay(t, 0.7f);
  }
  softClip(b, 2.2f);
  return b;
}

Buf glassShatter(Noise& n) {
  Buf b = silence(1.1f);
  Svf crash;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    b[i] = 0.8f * crash.hp(n.white(), 2500.0f) * decay(t, 0.035f);
  }
  // Tinkles: short inharmonic pings, dense at first, then fewer and quieter.
  for (int k = 0; k < 55; ++k) {
    float r = n.uni(0.0f, 1.0f);
    // Squaring the draw crowds the pings towards the start: half of them fall in the first 0.21 s
    // of the 0.85 s span.
    float at = 0.85f * r * r;
    // The last factor quietens late pings, down to 0.15 of their drawn gain at 0.85 s; it stays
    // positive as long as `at` is below 1.
    float hz = n.uni(2400.0f, 8500.0f), tau = n.uni(0.012f, 0.06f), gain = n.uni(0.2f, 0.8f) * (1.0f - at);
    int start = samplesOf(at);
    for (int i = 0; i < samplesOf(tau * 6.0f) && start + i < static_cast<int>(b.size()); ++i) {
      float t = timeOf(i);
      float ping = std::sin(kTwoPi * hz * t) + 0.5f * std::sin(kTwoPi * hz * 2.37f * t);
      b[static_cast<size_t>(start + i)] += gain * ping * decay(t, tau);
    }
  }
  for (int k = 0; k < 12; ++k) crackle(b, n, n.uni(0.05f, 0.6f), n.uni(3000.0f, 7000.0f), 1.5f, 0.003f, n.uni(0.2f, 0.5f));
  return b;
}

Buf crateBreak(Noise& n, int variant) {
  Buf b = silence(0.7f);
  float woodHz = 520.0f + 90.0f * static_cast<float>(variant);
  // Two bursts at time zero make the break: a long one at the wood's pitch (520 or 610 Hz) and a
  // bright one of a few milliseconds for the crack.
  crackle(b, n, 0.0f, woodHz, 2.0f, 0.04f, 3.0f);
  crackle(b, n, 0.0f, 2500.0f, 0.8f, 0.004f, 1.5f);
  Osc knock;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    b[i] += 0.35f * knock.sine(190.0f + 20.0f * static_cast<float>(variant)) * decay(t, 0.025f);
  }
  // Splinters, then planks landing.
  for (int k = 0; k < 14; ++k) crackle(b, n, n.uni(0.005f, 0.25f), n.uni(800.0f, 2600.0f), 3.0f, n.uni(0.005f, 0.014f), n.uni(0.8f, 2.0f));
  // The high q makes these ring as hollow planks. Each lasts up to 0.4 s, so one that starts at
  // 0.5 s is cut by crackle() at the clip's end of 0.7 s.
  for (int k = 0; k < 3; ++k) crackle(b, n, n.uni(0.2f, 0.5f), n.uni(280.0f, 480.0f), 8.0f, 0.05f, n.uni(0.5f, 0.9f));
  softClip(b, 1.3f);
  return b;
}

// A plucked string (Karplus-Strong), for the bow.
Buf pluck(Noise& n, float hz, float length, float damping) {
  Buf b = silence(length);
  // The delay line holds one period of the note, so its length sets the pitch: 98 Hz needs 225
  // samples. Whole samples make high notes less exact. At least two cells are kept, so that the
  // average below has two different ones to work on.
  std::vector<float> line(static_cast<size_t>(std::max(2, samplesOf(1.0f / hz))));
  OnePole soft;
  // The string starts as softened noise, the pluck itself; the loop then reads it round and round
  // while it smooths into a tone.
  for (float& x : line) x = soft.lp(n.white(), 3000.0f);
  size_t pos = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    size_t next = (pos + 1) % line.size();
    float y = line[pos];
    // Averaging neighbours takes off the high harmonics first, as in a real string, and `damping`
    // takes a little more on each trip: 0.994 loses 0.6 %. A value above 1 would let the tone
    // grow. `y` is read before this overwrites the cell.
    line[pos] = damping * 0.5f * (line[pos] + line[next]);
    pos = next;
    b[i] = y;
  }
  return b;
}

Buf arrowShot(Noise& n) {
  // pluck() also sets the length of the clip, 0.6 s. It is scaled down before the rush of air is
  // added, so the scaling leaves the air alone.
  Buf b = pluck(n, 98.0f, 0.6f, 0.994f);
  scale(b, 0.7f);
  Svf air;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    // The air rises from 800 to 2500 Hz at 0.175 s and is back at 0.35 s, shortly before its hull
    // closes at 0.4 s.
    float centre = 800.0f + 1700.0f * std::sin(kPi * std::min(1.0f, t / 0.35f));
    b[i] += 1.2f * air.bp(n.pink(), centre, 2.0f) * hull(t, 0.08f, 0.25f, 0.4f);
  }
  return b;
}

Buf arrowHit(Noise& n, float shaftHz) {
  Buf b = silence(0.5f);
  Svf thunk;
  Osc knock, shaft, over;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    float y = thunk.lp(n.white(), 1800.0f) * decay(t, 0.01f) * 2.0f + 0.5f * knock.sine(170.0f) * decay(t, 0.035f);
    // A 25 Hz tremolo between 0.5 and 1.5 makes the shaft quiver. It multiplies the shaft tones
    // alone; the thunk and the knock stay steady.
    float wobble = 1.0f + 0.5f * std::sin(kTwoPi * 25.0f * t);
    y += 0.4f * (shaft.sine(shaftHz) + 0.25f * over.sine(shaftHz * 3.0f)) * wobble * decay(t, 0.12f);
    b[i] = y;
  }
  return b;
}

Buf turretShot(Noise& n) {
  Buf b = silence(0.7f);
  Svf crack, body, room;
  Osc punch;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    // Each layer draws its own white noise, so the layers are unrelated and do not merge into one
    // filtered noise. Their decays lengthen from the 6 ms crack to the 0.22 s room, which also
    // swells in after the shot.
    float y = crack.hp(n.white(), 1000.0f) * decay(t, 0.006f);
    y += 0.6f * punch.sine(60.0f + 90.0f * decay(t, 0.02f)) * decay(t, 0.05f);
    y += 1.2f * body.lp(n.white(), 3000.0f) * decay(t, 0.04f);
    y += 0.25f * room.lp(n.white(), 800.0f) * attackDecay(t, 0.02f, 0.22f);
    b[i] = y;
  }
  softClip(b, 2.0f);
  return b;
}

Buf ricochet(Noise& n, float from, float to) {
  Buf b = silence(0.6f);
  Osc o;
  Svf hit;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    // The pitch falls from `from` towards `to`, and a 30 Hz vibrato of 3 % makes the bullet seem
    // to tumble.
    float hz = (to + (from - to) * decay(t, 0.15f)) * (1.0f + 0.03f * std::sin(kTwoPi * 30.0f * t));
    // The phase is advanced once a sample and read by both sines, which keeps the overtone locked
    // to the tone while the pitch moves. It counts in cycles, hence the factor of kTwoPi.
    float p = o.advance(hz);
    float tone = std::sin(kTwoPi * p) + 0.3f * std::sin(2.0f * kTwoPi * p);
    b[i] = tone * attackDecay(t, 0.005f, 0.18f) + 0.7f * hit.hp(n.white(), 2500.0f) * decay(t, 0.005f);
  }
  return b;
}

Buf bounceBoing(Noise& n) {
  Buf b = silence(0.8f);
  Osc o;
  Svf f;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    // The first factor wobbles around 200 Hz eleven times a second with a swing that dies away;
    // the second climbs from 1 to 1.35. The spring therefore settles near 270 Hz.
    float hz = (200.0f + 110.0f * decay(t, 0.25f) * std::sin(kTwoPi * 11.0f * t)) * (1.0f + 0.35f * (1.0f - decay(t, 0.08f)));
    float p = o.advance(hz);
    // The second term is a triangle made from the same phase: -1 at p = 0, 1 at p = 0.5 and back
    // to -1 at p = 1.
    float tone = 0.7f * std::sin(kTwoPi * p) + 0.3f * (1.0f - 4.0f * std::fabs(p - 0.5f));
    b[i] = f.lp(tone, 2500.0f) * attackDecay(t, 0.003f, 0.28f);
  }
  add(b, thud(n, 90.0f, 0.2f), 0, 0.5f);
  return b;
}

Buf poisonHiss(Noise& n) {
  constexpr float kLength = 2.0f;
  Buf b = silence(kLength);
  for (size_t i = 0; i < b.size(); ++i) b[i] = n.white();
  Svf hiss, band;
  process(b, true, [&](int i, float w) {
    float t = timeOf(i);
    // At 0.5 Hz the swell makes exactly one cycle in the 2 s loop, so its level matches at the
    // join.
    float swell = 0.75f + 0.25f * std::sin(kTwoPi * 0.5f * t);
    return (0.6f * hiss.hp(w, 3500.0f) + 0.5f * band.bp(w, 5500.0f, 2.0f)) * swell;
  });
  // Bubbles: little rising bloops, wrapped around the loop.
  for (int k = 0; k < 9; ++k) {
    Buf bloop = silence(0.06f);
    float hz = n.uni(300.0f, 500.0f);
    Osc o;
    for (size_t i = 0; i < bloop.size(); ++i) {
      float t = timeOf(static_cast<int>(i));
      // The pitch triples over the 0.06 s of the bubble. The 0.06 here, in the hull and in the
      // buffer's length belong together.
      bloop[i] = o.sine(hz * (1.0f + 2.0f * t / 0.06f)) * hull(t, 0.005f, 0.03f, 0.06f);
    }
    // The last argument wraps the bubble: one that starts at 1.98 s has its final 0.04 s mixed in
    // at the start of the loop. That is why the start may be drawn from the whole length.
    add(b, bloop, samplesOf(n.uni(0.0f, kLength)), n.uni(0.3f, 0.6f), true);
  }
  return b;
}

Buf windLoop(Noise& n) {
  constexpr float kLength = 4.0f;  // the gust and whistle cycles below close in this time
  Buf b = silence(kLength);
  for (size_t i = 0; i < b.size(); ++i) b[i] = n.pink();
  Svf band, whistle;
  process(b, true, [&](int i, float x) {
    float t = timeOf(i);
    // In 4 s these sines make one and three cycles; the phase offset of 1.0 does not disturb that.
    // Their swings add up to 420 Hz, so the centre stays between 30 and 870 Hz and cannot reach
    // zero.
    float centre = 450.0f + 280.0f * std::sin(kTwoPi * 0.25f * t) + 140.0f * std::sin(kTwoPi * 0.75f * t + 1.0f);
    float gust = 0.65f + 0.35f * std::sin(kTwoPi * 0.5f * t + 0.3f);
    float y = band.bp(x, centre, 1.4f) * 2.0f;
    y += 0.6f * whistle.bp(x, 950.0f + 220.0f * std::sin(kTwoPi * 0.5f * t), 14.0f);
    return y * gust;
  });
  return b;
}

Buf teleport(Noise& n) {
  Buf b = silence(1.0f);
  Osc v[3];
  const float detune[] = {1.0f, 1.5f, 2.01f};
  Svf shimmer;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    // Three octaves in 0.8 s, from 250 to 2000 Hz, then held there while the hull closes at 0.95
    // s.
    float hz = 250.0f * std::pow(2.0f, 3.0f * std::min(t, 0.8f) / 0.8f);
    float y = 0;
    // The voices follow the same glide at fixed ratios, with weights of 1, 1/2 and 1/3.
    for (int k = 0; k < 3; ++k) y += v[k].sine(hz * detune[k]) / static_cast<float>(k + 1);
    float trem = 0.6f + 0.4f * std::sin(kTwoPi * 24.0f * t);
    y += 0.3f * shimmer.hp(n.white(), 5000.0f);
    b[i] = y * trem * hull(t, 0.05f, 0.3f, 0.95f);
  }
  echo(b, 0.09f, 0.35f, 0.4f, false);
  return b;
}

Buf speedBoost(Noise& n) {
  Buf b = silence(0.9f);
  Svf air, tone;
  Osc rise, zip;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    // The rush climbs from 300 to 3000 Hz in 0.35 s and sinks to 1500 Hz by 0.75 s. Both branches
    // give 3000 Hz at 0.35 s; if one is changed, the other must still meet it there or the filter
    // will jump.
    float centre = t < 0.35f ? 300.0f * std::pow(10.0f, t / 0.35f) : 3000.0f - 1500.0f * smooth01((t - 0.35f) / 0.4f);
    float y = 1.5f * air.bp(n.pink(), centre, 1.5f) * attackDecay(t, 0.2f, 0.25f);
    // The saw rises two octaves, from 200 to 800 Hz, in 0.4 s; the sine on the next line rises
    // one, from 1800 to 3600 Hz, in 0.3 s.
    y += 0.25f * tone.lp(rise.saw(200.0f * std::pow(4.0f, std::min(t, 0.4f) / 0.4f)), 1500.0f) * hull(t, 0.02f, 0.3f, 0.6f);
    y += 0.12f * zip.sine(1800.0f * std::pow(2.0f, std::min(t, 0.3f) / 0.3f)) * hull(t, 0.01f, 0.2f, 0.4f);
    b[i] = y;
  }
  return b;
}

// ---- vehicles --------------------------------------------------------------------------------

// A one-second engine loop: `fires` combustion pulses a second (a whole number, so the loop
// closes), each ringing at `ring` Hz, over a low-passed saw at the firing rate.
Buf engineLoop(Noise& n, int fires, float ring, float rasp) {
  Buf b = silence(1.0f);
  // Whole-number division: 30 and 45 fires give exact gaps of 735 and 490 samples. A count such as
  // 40 gives 551 and leaves the last gap 10 samples longer.
  int period = static_cast<int>(b.size()) / fires;
  for (int k = 0; k < fires; ++k) {
    Buf pulse = silence(0.12f);
    // A random strength for each pulse keeps the engine slightly uneven; without it the clip would
    // be a steady buzz.
    float gain = n.uni(0.75f, 1.0f);
    Svf f;
    for (size_t i = 0; i < pulse.size(); ++i) {
      float t = timeOf(static_cast<int>(i));
      pulse[i] = (std::sin(kTwoPi * ring * t) + 0.5f * f.lp(n.white(), 700.0f)) * decay(t, 0.014f) * gain;
    }
    // A pulse lasts 0.12 s but the next comes after 33 ms or less, so pulses overlap. Wrapping
    // puts the tails of the last ones over the first, as if the engine had been running already.
    add(b, pulse, k * period, 1.0f, true);
  }
  Svf exhaust, grit;
  // The pulses are already in the buffer and arrive as `x`; this pass adds the exhaust, the hum
  // and the rasp on the same firing phase.
  process(b, true, [&](int i, float x) {
    float t = timeOf(i);
    float p = static_cast<float>(fires) * t;
    float saw = 2.0f * (p - std::floor(p)) - 1.0f;
    float y = x + 0.4f * exhaust.lp(saw, 500.0f) + 0.2f * std::sin(kTwoPi * static_cast<float>(fires) * t);
    // Runs between 0 and 1 and peaks where each pulse starts, so the rasp comes in bursts with the
    // firing.
    float pulseAm = 0.5f + 0.5f * std::cos(kTwoPi * p);
    return y + rasp * grit.bp(saw * pulseAm, 1300.0f, 2.0f);
  });
  softClip(b, 1.6f);
  return b;
}

Buf droneLoop(Noise& n) {
  // One second fits any whole number of hertz, so the blade rates must stay whole; 102.5 in place
  // of 103 would leave half a cycle at the join.
  Buf b = silence(1.0f);
  for (size_t i = 0; i < b.size(); ++i) b[i] = n.white();
  Svf whoosh, buzz;
  process(b, true, [&](int i, float w) {
    float t = timeOf(i);
    // Two propellers, 100 and 103 blade passes a second: a slow beat between them.
    float p1 = 100.0f * t, p2 = 103.0f * t;
    float blades = (2.0f * (p1 - std::floor(p1)) - 1.0f) + (2.0f * (p2 - std::floor(p2)) - 1.0f);
    float y = 0.5f * buzz.lp(blades, 1400.0f);
    // The two cosines add up to between -2 and 2, which keeps this level between 0 and 1: the rush
    // of air is full when both propellers pass together and gone when both are half a turn of
    // phase away.
    float am = 0.5f + 0.25f * (std::cos(kTwoPi * p1) + std::cos(kTwoPi * p2));
    y += 0.7f * whoosh.bp(w, 800.0f, 1.2f) * am;
    y += 0.25f * std::sin(kTwoPi * 700.0f * t) + 0.08f * std::sin(kTwoPi * 1400.0f * t);
    return y;
  });
  return b;
}

// A rocket's burn: a deep roar, the hiss of the jet above it and the crackle of the flame. The
// flicker's cycles close in the loop's length.
Buf rocketLoop(Noise& n) {
  constexpr float kLength = 2.0f;
  Buf b = silence(kLength);
  for (size_t i = 0; i < b.size(); ++i) b[i] = n.white();
  Svf roar, body, jet;
  process(b, true, [&](int i, float w) {
    float t = timeOf(i);
    // 7 and 13 Hz make 14 and 26 cycles in 2 s. The flicker stays between 0.7 and 1.0, so the roar
    // never drops out.
    float flicker = 0.85f + 0.1f * std::sin(kTwoPi * 7.0f * t) + 0.05f * std::sin(kTwoPi * 13.0f * t + 0.7f);
    float y = 1.6f * roar.lp(w, 160.0f) + 0.6f * body.bp(w, 480.0f, 0.8f) + 0.18f * jet.hp(w, 3000.0f);
    return y * flicker;
  });
  // The pops are added after the roar has been filtered, so they stay sharp; they may start
  // anywhere in the loop because their tails wrap to its start.
  for (int k = 0; k < 48; ++k) {
    Buf pop = silence(0.015f);
    Svf f;
    for (size_t i = 0; i < pop.size(); ++i)
      pop[i] = f.bp(n.white(), n.uni(900.0f, 2200.0f), 1.2f) * decay(timeOf(static_cast<int>(i)), 0.003f);
    add(b, pop, samplesOf(n.uni(0.0f, kLength)), n.uni(0.4f, 1.0f), true);
  }
  softClip(b, 1.5f);
  return b;
}

Buf skidLoop(Noise& n) {
  constexpr float kLength = 1.2f;
  Buf b = silence(kLength);
  // Squeal: a tone whose pitch wanders; the phase is closed so the loop has no seam.
  Buf jitter = silence(kLength);
  for (size_t i = 0; i < jitter.size(); ++i) jitter[i] = n.white();
  OnePole slow;
  // Noise low-passed at 6 Hz becomes a slow wander, and the factor 8 makes up for the level that
  // filter takes away. It is processed as a loop so that the wander ends where it began.
  process(jitter, true, [&](int, float x) { return slow.lp(x, 6.0f) * 8.0f; });
  std::vector<float> hz(b.size());
  for (size_t i = 0; i < hz.size(); ++i)
    hz[i] = 950.0f + 40.0f * std::sin(kTwoPi * 5.0f * timeOf(static_cast<int>(i))) + 60.0f * jitter[i];
  // The pitch is random, so its cycles would not add up to a whole number by themselves. The phase
  // is worked out for the whole clip at once for this reason, and not sample by sample with an
  // Osc.
  auto phase = closedPhase(hz);
  for (size_t i = 0; i < b.size(); ++i) {
    // Kept in double, since the phase may grow to over a thousand cycles and a float would lose
    // the fine steps.
    double p = phase[i];
    b[i] = static_cast<float>(std::sin(kTwoPi * p) + 0.3 * std::sin(2.0 * kTwoPi * p));
  }
  Buf rough = silence(kLength);
  for (size_t i = 0; i < rough.size(); ++i) rough[i] = n.white();
  Svf band, rumble;
  process(rough, true, [&](int, float w) { return 0.5f * band.bp(w, 2500.0f, 1.5f) + 0.6f * rumble.lp(w, 220.0f); });
  add(b, rough, 0, 1.0f);
  return b;
}

// ---- voices ----------------------------------------------------------------------------------

struct Vowel {
  // The centre frequencies in hertz of the three resonances that make a vowel; voice() feeds one
  // to each of its filters.
  float f1, f2, f3;
};
constexpr Vowel kA{800, 1150, 2900}, kAe{660, 1700, 2400}, kO{450, 800, 2830}, kU{325, 700, 2530};

// Blends in a straight line, `a` at u = 0 and `b` at u = 1: halfway from kA to kAe is {730, 1425,
// 2650}. `u` is not clamped here, so callers pass it through smooth01().
Vowel mix(Vowel a, Vowel b, float u) {
  return {a.f1 + (b.f1 - a.f1) * u, a.f2 + (b.f2 - a.f2) * u, a.f3 + (b.f3 - a.f3) * u};
}

// A breathy voice: a saw plus noise through three formants. pitch(t) and vowel(t) shape it.
Buf voice(Noise& n, float length, float breath, const std::function<float(float)>& pitch,
          const std::function<Vowel(float)>& vowel, float attack, float release) {
  Buf b = silence(length);
  Osc glottis;
  Svf f1, f2, f3;
  OnePole wander;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    // Slow filtered noise makes the pitch unsteady, as a throat is; with the vibrato of the
    // callers alone the voice would sound like an instrument.
    float hz = pitch(t) * (1.0f + 0.02f * wander.lp(n.white(), 8.0f) * 6.0f);
    // `breath` shares the source out between saw and noise: 0 is a pure tone, 1 a whisper, and the
    // 0.45 of scream() leaves 55 % saw.
    float src = glottis.saw(hz) * (1.0f - breath) + n.white() * breath;
    Vowel v = vowel(t);
    // The filters run side by side on the same source, and the higher formants are added more
    // weakly.
    float y = f1.bp(src, v.f1, 8.0f) + 0.6f * f2.bp(src, v.f2, 9.0f) + 0.25f * f3.bp(src, v.f3, 10.0f);
    b[i] = y * hull(t, attack, release, length);
  }
  softClip(b, 1.5f);
  return b;
}

Buf scream(Noise& n, float base, float length) {
  auto pitch = [=](float t) {
    float rise = base * (1.0f + 0.6f * smooth01(t / 0.15f));
    // The fall takes up the last 40 % of the clip and relies on smooth01() giving 0 for the
    // negative values before that. With a base of 420 Hz the pitch climbs to 672 Hz in 0.15 s and
    // ends near 470 Hz, apart from the vibrato.
    float fall = 1.0f - 0.3f * smooth01((t - length * 0.6f) / (length * 0.4f));
    return rise * fall * (1.0f + 0.03f * std::sin(kTwoPi * 6.0f * t));
  };
  auto vowel = [=](float t) { return mix(kA, kAe, smooth01(t / length)); };
  return voice(n, length, 0.45f, pitch, vowel, 0.04f, 0.3f);
}

Buf groan(Noise& n, float base, float length) {
  // Sinks in a straight line to 70 % of the base: 140 Hz ends at 98 Hz.
  auto pitch = [=](float t) { return base * (1.0f - 0.3f * t / length) * (1.0f + 0.02f * std::sin(kTwoPi * 3.0f * t)); };
  auto vowel = [=](float t) { return mix(kO, kU, smooth01(t / length)); };
  return voice(n, length, 0.3f, pitch, vowel, 0.08f, 0.3f);
}

Buf ouch(Noise& n, float base) {
  constexpr float kLength = 0.4f;
  // The branches meet at 1.3 times the base at 0.05 s: 330 Hz jumps to 429 Hz, then falls to 264
  // Hz at the end. The 0.35 is kLength less 0.05 and must follow a change of either.
  auto pitch = [=](float t) { return t < 0.05f ? base * (1.0f + 0.3f * t / 0.05f) : base * (1.3f - 0.5f * (t - 0.05f) / 0.35f); };
  auto vowel = [](float t) { return mix(kA, kU, smooth01(t / kLength)); };
  return voice(n, kLength, 0.3f, pitch, vowel, 0.01f, 0.15f);
}

// ---- celebrations and spells -----------------------------------------------------------------

Buf fireworkPop(Noise& n, float sparkle) {
  Buf b = silence(1.4f);
  Svf body, crack;
  Osc thump;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    b[i] = body.lp(n.white(), 3000.0f) * decay(t, 0.015f) + 0.4f * thump.sine(110.0f) * decay(t, 0.05f) +
           0.6f * crack.hp(n.white(), 2000.0f) * decay(t, 0.003f);
  }
  // Truncated to a whole number: a sparkle of 1.0 gives 45 sparks and 1.5 gives 67.
  int sparks = static_cast<int>(45 * sparkle);
  for (int k = 0; k < sparks; ++k) {
    float r = n.uni(0.0f, 1.0f);
    float at = 0.15f + 1.05f * r * r;
    // Later sparks are weaker. `at` goes no further than 1.2 s, so the factor stays above zero; a
    // wider spread would need a larger number than 1.3 here.
    crackle(b, n, at, n.uni(2500.0f, 6000.0f), 1.0f, 0.002f, n.uni(1.0f, 2.5f) * (1.3f - at) / 1.3f);
  }
  echo(b, 0.12f, 0.2f, 0.25f, false);
  return b;
}

Buf thunder(Noise& n) {
  Buf b = silence(3.2f);
  // Slow swells of the rumble at random moments.
  float bumps[6], widths[6], heights[6];
  // Moments, widths and heights are drawn once before the samples are made, because each swell
  // must keep its shape for the whole clip.
  for (int k = 0; k < 6; ++k) {
    bumps[k] = n.uni(0.2f, 2.4f);
    widths[k] = n.uni(0.15f, 0.5f);
    heights[k] = n.uni(0.4f, 1.0f);
  }
  Svf crack, bright, rumble, sub;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    float y = crack.hp(n.white(), 1500.0f) * (decay(t, 0.02f) + 0.7f * decay(t - 0.06f, 0.02f));
    y += 0.8f * bright.lp(n.white(), 5000.0f) * decay(t, 0.08f);
    // The rumble never falls below 0.3 of its level between swells. Each bump adds a bell curve
    // around its moment, so swells that overlap add up.
    float swell = 0.3f;
    for (int k = 0; k < 6; ++k) swell += heights[k] * std::exp(-std::pow((t - bumps[k]) / widths[k], 2.0f));
    // One draw feeds both low passes, so the rumble and the sub below it move together as one
    // source.
    float br = n.brown();
    y += 2.0f * rumble.lp(br, 320.0f) * swell * decay(t, 1.3f) * hull(t, 0.03f, 0.4f, 3.2f);
    y += 1.2f * sub.lp(br, 80.0f) * decay(t, 1.0f);
    b[i] = y;
  }
  softClip(b, 1.8f);
  return b;
}

Buf fireSpell(Noise& n) {
  Buf b = silence(1.6f);
  Svf whoosh, roar;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    float centre = 400.0f + 1400.0f * std::sin(kPi * std::min(1.0f, t / 0.45f));
    float y = 1.5f * whoosh.bp(n.pink(), centre, 1.3f) * hull(t, 0.05f, 0.3f, 0.5f);
    y += 1.4f * roar.lp(n.brown(), 600.0f) * attackDecay(t, 0.1f, 0.9f) * hull(t, 0.0f, 0.3f, 1.6f);
    b[i] = y;
  }
  for (int k = 0; k < 110; ++k) {
    float at = n.uni(0.15f, 1.45f);
    // The gain shrinks with time, from about 0.91 of the draw at 0.15 s to 0.09 at 1.45 s, so the
    // crackle dies down with the roar.
    crackle(b, n, at, n.uni(1500.0f, 4000.0f), 1.5f, 0.002f, n.uni(0.2f, 0.8f) * (1.6f - at) / 1.6f);
  }
  return b;
}

Buf blackHoleLoop(Noise& n) {
  constexpr float kLength = 3.0f;  // 55, 166/3, 110, 247/3 Hz and the 1/3 Hz sweep all close here
  Buf b = silence(kLength);
  for (size_t i = 0; i < b.size(); ++i) b[i] = n.white();
  Svf rumble, swirl;
  OnePole brown;
  process(b, true, [&](int i, float w) {
    float t = timeOf(i);
    float sweep = std::sin(kTwoPi * t / kLength);
    // Two nearly equal tones, 165 and 166 cycles in the loop, drift in and out of step exactly
    // once in 3 s. The frequencies written over kLength always close; the plain ones need a length
    // that gives whole cycles.
    float y = std::sin(kTwoPi * 55.0f * t) + std::sin(kTwoPi * (166.0f / kLength) * t) + 0.4f * std::sin(kTwoPi * 110.0f * t) +
              0.2f * std::sin(kTwoPi * (247.0f / kLength) * t) +
              0.25f * std::sin(kTwoPi * 220.0f * t) + 0.12f * std::sin(kTwoPi * 330.0f * t);
    y *= 0.35f * (0.8f + 0.2f * std::sin(kTwoPi * 2.0f * t));
    float low = brown.lp(w, 60.0f) * 12.0f;
    // The sweep moves this cutoff between 60 and 220 Hz and the swirl's centre between 250 and
    // 1150 Hz, both once a loop.
    y += 0.9f * rumble.lp(low, 140.0f + 80.0f * sweep);
    y += 0.8f * swirl.bp(w, 700.0f + 450.0f * sweep, 2.5f);
    return y;
  });
  return b;
}

// A funnel of wind: a low roar and a rising, swaying howl that swell in and die away over 5 s.
Buf tornadoHowl(Noise& n) {
  constexpr float kLength = 5.0f;
  Buf b = silence(kLength);
  Svf howl, roar, whistle;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    // The centre climbs from 320 to 580 Hz in 1.5 s and sways by 120 Hz around that. The clip is
    // not a loop, so these rates need not make whole cycles in 5 s; the hull closes both ends.
    float centre = 320.0f + 260.0f * std::min(1.0f, t / 1.5f) + 120.0f * std::sin(kTwoPi * 0.6f * t);
    float y = 2.2f * howl.bp(n.pink(), centre, 2.0f);
    y += 1.6f * roar.lp(n.brown(), 180.0f + 60.0f * std::sin(kTwoPi * 0.3f * t));
    y += 0.35f * whistle.bp(n.white(), 1100.0f + 300.0f * std::sin(kTwoPi * 0.45f * t + 0.7f), 18.0f);
    b[i] = y * hull(t, 0.5f, 1.4f, kLength);
  }
  softClip(b, 1.4f);
  return b;
}

// ---- music -----------------------------------------------------------------------------------

// Drums for `bars` bars of 4/4: kick on 1 and 3 (and the "and" of 3 when busy), snare on 2
// and 4, hats on eighths with an open hat at each bar's end.
void drums(std::vector<Note>& notes, int bars, bool busy) {
  // Appends to `notes` and leaves what is there alone, so it can be called after the tune is
  // written. Drum notes carry a pitch of 0. `bars` must match the length given to
  // renderSequence(), four beats to a bar.
  for (int bar = 0; bar < bars; ++bar) {
    float b0 = bar * 4.0f;
    notes.push_back({b0, 0.5f, 0, Instrument::Kick, 0.6f});
    notes.push_back({b0 + 2, 0.5f, 0, Instrument::Kick, 0.55f});
    if (busy) notes.push_back({b0 + 2.5f, 0.5f, 0, Instrument::Kick, 0.4f});
    notes.push_back({b0 + 1, 0.5f, 0, Instrument::Snare, 0.55f});
    notes.push_back({b0 + 3, 0.5f, 0, Instrument::Snare, 0.55f});
    for (int e = 0; e < 8; ++e) {
      bool open = e == 7;
      // Hats on the beat are louder (0.3) than those between (0.2), which carries the pulse. The
      // open hat falls on the last eighth, beat 3.5 of the bar.
      notes.push_back({b0 + e * 0.5f, 0.5f, 0, open ? Instrument::HatOpen : Instrument::HatClosed, e % 2 ? 0.2f : 0.3f});
    }
  }
}

// The menu: C major, 120 beats a minute, eight bars (16 s): C G Am F C G F G.
Buf menuMusic(Noise& n) {
  std::vector<Note> notes;
  struct Chord {
    float bass;
    // An initializer_list is only a view of its numbers. They live as long as `prog` because it is
    // initialised in place; a Chord built elsewhere and copied in would keep a view of numbers
    // that are gone.
    std::initializer_list<float> tones;
  };
  const Chord prog[8] = {{36, {60, 64, 67}}, {43, {59, 62, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}},
                         {36, {60, 64, 67}}, {43, {59, 62, 67}}, {41, {57, 60, 65}}, {43, {59, 62, 67}}};
  for (int bar = 0; bar < 8; ++bar) {
    float b0 = bar * 4.0f;
    const Chord& c = prog[bar];
    chord(notes, b0, 4.0f, c.tones, Instrument::Pad, 0.5f);
    for (float off : {1.0f, 3.0f}) chord(notes, b0 + off, 0.45f, c.tones, Instrument::Keys, 0.35f);
    notes.push_back({b0, 1.5f, c.bass, Instrument::Bass, 0.5f});
    // The bass goes root, octave, root, fifth: 36, 48, 36, 43 in the first bar. The fifth on beat
    // 3.5 leads into the next bar.
    notes.push_back({b0 + 1.5f, 0.5f, c.bass + 12, Instrument::Bass, 0.35f});
    notes.push_back({b0 + 2.0f, 1.5f, c.bass, Instrument::Bass, 0.45f});
    notes.push_back({b0 + 3.5f, 0.5f, c.bass + 7, Instrument::Bass, 0.35f});
  }
  // Melody: beat, length, note.
  const float melody[][3] = {
      {0, 1, 76},     {1, 0.5f, 79},  {1.5f, 0.5f, 76}, {2, 1, 72},     {3, 1, 74},       // C
      {4, 1, 74},     {5, 0.5f, 71},  {5.5f, 0.5f, 74}, {6, 1.5f, 79},                    // G
      {8, 1, 72},     {9, 0.5f, 76},  {9.5f, 0.5f, 81}, {10, 1, 79},    {11, 1, 76},      // Am
      {12, 1, 77},    {13, 0.5f, 76}, {13.5f, 0.5f, 74}, {14, 2, 72},                     // F
      {16, 0.5f, 76}, {16.5f, 0.5f, 77}, {17, 1, 79},   {18, 1, 84},    {19, 1, 79},      // C
      {20, 1, 83},    {21, 0.5f, 81}, {21.5f, 0.5f, 79}, {22, 2, 74},                     // G
      {24, 1, 81},    {25, 0.5f, 79}, {25.5f, 0.5f, 77}, {26, 1, 76},   {27, 1, 72},      // F
      {28, 1, 74},    {29, 0.5f, 76}, {29.5f, 0.5f, 77}, {30, 1, 79},   {31, 1, 71},      // G
  };
  // Notes are held for 92 % of their written length, so repeated or neighbouring notes are heard
  // apart: one beat sounds for 0.46 s of its 0.5 s.
  for (auto& m : melody) notes.push_back({m[0], m[1] * 0.92f, m[2], Instrument::Lead, 0.9f});
  drums(notes, 8, false);
  // 32 beats are the eight bars of four. The sequence and the reverb are both told that this is a
  // loop, so that what rings on past the end carries over into the start.
  Buf b = renderSequence(notes, 120.0f, 32.0f, true, n);
  reverb(b, 0.25f, 1.1f, true);
  return b;
}

// The run: F major, 140 beats a minute, eight bars: F C Dm Bb F C Bb C, with a driving bass,
// off-beat stabs and an eighth-note arpeggio lead.
Buf runMusic(Noise& n) {
  std::vector<Note> notes;
  struct Chord {
    float bass;
    // A plain array, unlike the chords of menuMusic(), because the lead picks single tones by
    // index.
    float tones[3];
  };
  const Chord prog[8] = {{41, {65, 69, 72}}, {36, {64, 67, 72}}, {38, {62, 65, 69}}, {34, {62, 65, 70}},
                         {41, {65, 69, 72}}, {36, {64, 67, 72}}, {34, {62, 65, 70}}, {36, {64, 67, 72}}};
  // Which chord tone the lead plays on each eighth of a bar; the values must stay within 0 to 2.
  const int pattern[8] = {0, 1, 2, 1, 2, 0, 1, 2};
  for (int bar = 0; bar < 8; ++bar) {
    float b0 = bar * 4.0f;
    const Chord& c = prog[bar];
    for (int e = 0; e < 8; ++e) {
      float beat = b0 + e * 0.5f;
      notes.push_back({beat, 0.45f, c.bass + (e % 2 ? 12.0f : 0.0f), Instrument::Bass, e % 2 ? 0.3f : 0.45f});
      if (e % 2) chord(notes, beat, 0.3f, {c.tones[0], c.tones[1], c.tones[2]}, Instrument::Keys, 0.3f);
      // The lead climbs an octave in the second half of every other bar.
      float up = (bar % 2 == 1 && e >= 4) ? 12.0f : 0.0f;
      // In bar 1 (64, 67, 72) the fifth eighth takes tone 2 and both octaves: 72 + 12 + 12 = 96.
      notes.push_back({beat, 0.42f, c.tones[pattern[e]] + 12.0f + up, Instrument::Lead, 0.6f});
    }
    // Marks the end of each four-bar phrase, in bars 3 and 7, with a bell two octaves above the
    // chord's top tone.
    if (bar % 4 == 3) notes.push_back({b0 + 3.5f, 0.5f, c.tones[2] + 24.0f, Instrument::Bell, 0.25f});
  }
  drums(notes, 8, true);
  Buf b = renderSequence(notes, 140.0f, 32.0f, true, n);
  reverb(b, 0.18f, 1.0f, true);
  return b;
}

// ---- the reward screens ----------------------------------------------------------------------

// The prize wheel turning: a soft airy whirr with a gentle flutter; 1 s closes the cycles.
Buf wheelSpin(Noise& n) {
  Buf b = silence(1.0f);
  for (size_t i = 0; i < b.size(); ++i) b[i] = n.pink();
  Svf band;
  // The 8 Hz flutter and the 2 Hz sway make whole cycles in 1 s; the level stays between half and
  // full.
  process(b, true, [&](int i, float x) {
    float t = timeOf(i);
    float flutter = 0.75f + 0.25f * std::sin(kTwoPi * 8.0f * t);
    return band.bp(x, 700.0f + 120.0f * std::sin(kTwoPi * 2.0f * t), 2.0f) * 1.6f * flutter;
  });
  return b;
}

// A sector edge passing the pointer: a short woody clack.
Buf wheelTick(Noise& n) {
  Buf b = silence(0.05f);
  Osc o;
  Svf f;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    b[i] = o.tri(1250.0f) * decay(t, 0.006f) + 0.6f * f.bp(n.white(), 2200.0f, 3.0f) * decay(t, 0.002f);
  }
  return b;
}

// A prize won: a rising bell run over a bright chord.
Buf prizeWin(Noise& n) {
  std::vector<Note> notes;
  const float run[] = {79, 83, 86, 91};
  for (int i = 0; i < 4; ++i) notes.push_back({i * 0.25f, 0.3f, run[i], Instrument::Bell, 0.55f});
  // At 240 beats a minute the chord enters after 0.25 s, just as the four bell notes, a sixteenth
  // of a second apart, have been struck.
  chord(notes, 1.0f, 1.5f, {67, 71, 74, 79}, Instrument::Brass, 0.5f);
  Buf b = renderSequence(notes, 240.0f, 3.0f, false, n, 0.8f);
  reverb(b, 0.3f, 1.0f, false);
  return b;
}

// A daily reward or a gift claimed: two coin chimes a fifth apart.
Buf rewardClaim(Noise&) {
  Buf b = silence(0.6f);
  Osc o, h;
  for (size_t i = 0; i < b.size(); ++i) {
    float t = timeOf(static_cast<int>(i));
    // The second chime is held at zero until 0.09 s, so its decay is never asked for a negative
    // time.
    float second = t < 0.09f ? 0.0f : decay(t - 0.09f, 0.16f);
    float first = t < 0.09f ? 1.0f : 0.0f;
    b[i] = (first * o.sine(midiHz(84)) + second * (o.sine(midiHz(91)) + 0.3f * h.sine(midiHz(103)))) *
           hull(t, 0.002f, 0.02f, 0.6f);
  }
  return b;
}

// ---- the clip table --------------------------------------------------------------------------

struct Recipe {
  // The name is both the file name and the seed of the noise, so renaming a clip changes how it
  // sounds as well as where it is written.
  std::string name;
  bool loop;
  float level;  // peak, 0..1: how loud the clip is against the others
  // Returns the raw clip at any level; finish() brings it to `level` afterwards.
  std::function<Buf(Noise&)> make;
};

std::vector<Recipe> recipes() {
  // Entries may share a function with the same settings: the two glass_shatter clips differ only
  // through the seeds of their names. A clip marked as a loop must come from a function that
  // closes its cycles, since finish() does not hide a seam.
  std::vector<Recipe> r = {
      {"ui_click", false, 0.5f, uiClick},
      {"ui_tick", false, 0.4f, uiTick},
      {"button_press", false, 0.55f, buttonPress},
      {"ui_open", false, 0.45f, [](Noise& n) { return uiSweep(n, 500, 1000); }},
      {"ui_close", false, 0.45f, [](Noise& n) { return uiSweep(n, 900, 450); }},
      {"coin", false, 0.5f, coin},
      {"reward_fanfare", false, 0.8f, rewardFanfare},
      {"record_fanfare", false, 0.85f, recordFanfare},
      {"countdown_beep", false, 0.6f, [](Noise& n) { return countdownBeep(n, 880, 0.14f); }},
      {"countdown_go", false, 0.65f, [](Noise& n) { return countdownBeep(n, 1320, 0.35f); }},
      {"bone_crack_1", false, 0.9f, [](Noise& n) { return boneCrack(n, 0); }},
      {"bone_crack_2", false, 0.9f, [](Noise& n) { return boneCrack(n, 1); }},
      {"bone_crack_3", false, 0.9f, [](Noise& n) { return boneCrack(n, 2); }},
      {"bone_crack_4", false, 0.9f, [](Noise& n) { return boneCrack(n, 3); }},
      {"limb_tear_1", false, 0.85f, [](Noise& n) { return limbTear(n, 0.6f); }},
      {"limb_tear_2", false, 0.85f, [](Noise& n) { return limbTear(n, 0.8f); }},
      {"crash_metal_1", false, 0.85f, [](Noise& n) { return crashMetal(n, 220); }},
      {"crash_metal_2", false, 0.85f, [](Noise& n) { return crashMetal(n, 310); }},
      {"saw_whine", true, 0.7f, sawWhine},
      {"explosion_1", false, 0.95f, [](Noise& n) { return explosion(n, 1.8f, 1.0f); }},
      {"explosion_2", false, 0.95f, [](Noise& n) { return explosion(n, 2.2f, 1.3f); }},
      {"glass_shatter_1", false, 0.8f, glassShatter},
      {"glass_shatter_2", false, 0.8f, glassShatter},
      {"crate_break_1", false, 0.85f, [](Noise& n) { return crateBreak(n, 0); }},
      {"crate_break_2", false, 0.85f, [](Noise& n) { return crateBreak(n, 1); }},
      {"arrow_shot", false, 0.75f, arrowShot},
      {"arrow_hit_1", false, 0.8f, [](Noise& n) { return arrowHit(n, 190); }},
      {"arrow_hit_2", false, 0.8f, [](Noise& n) { return arrowHit(n, 230); }},
      {"turret_shot", false, 0.9f, turretShot},
      {"ricochet_1", false, 0.6f, [](Noise& n) { return ricochet(n, 2600, 1200); }},
      {"ricochet_2", false, 0.6f, [](Noise& n) { return ricochet(n, 3200, 1700); }},
      {"bounce_boing", false, 0.75f, bounceBoing},
      {"poison_hiss", true, 0.5f, poisonHiss},
      {"wind_loop", true, 0.6f, windLoop},
      {"teleport", false, 0.7f, teleport},
      {"speed_boost", false, 0.75f, speedBoost},
      {"engine_car", true, 0.65f, [](Noise& n) { return engineLoop(n, 30, 120, 0.3f); }},
      {"engine_bike", true, 0.65f, [](Noise& n) { return engineLoop(n, 45, 220, 0.5f); }},
      {"engine_drone", true, 0.6f, droneLoop},
      {"engine_rocket", true, 0.65f, rocketLoop},
      {"skid", true, 0.5f, skidLoop},
      {"scream_1", false, 0.8f, [](Noise& n) { return scream(n, 420, 1.2f); }},
      {"scream_2", false, 0.8f, [](Noise& n) { return scream(n, 520, 1.0f); }},
      {"scream_3", false, 0.8f, [](Noise& n) { return scream(n, 360, 1.4f); }},
      {"groan_1", false, 0.75f, [](Noise& n) { return groan(n, 140, 0.9f); }},
      {"groan_2", false, 0.75f, [](Noise& n) { return groan(n, 115, 1.1f); }},
      {"ouch_1", false, 0.75f, [](Noise& n) { return ouch(n, 330); }},
      {"ouch_2", false, 0.75f, [](Noise& n) { return ouch(n, 270); }},
      {"firework_pop_1", false, 0.8f, [](Noise& n) { return fireworkPop(n, 1.0f); }},
      {"firework_pop_2", false, 0.8f, [](Noise& n) { return fireworkPop(n, 1.5f); }},
      {"spell_thunder", false, 0.95f, thunder},
      {"spell_fire", false, 0.85f, fireSpell},
      {"spell_black_hole", true, 0.7f, blackHoleLoop},
      {"spell_tornado", false, 0.8f, tornadoHowl},
      {"music_menu", true, 0.7f, menuMusic},
      {"music_run", true, 0.7f, runMusic},
      {"wheel_spin", true, 0.45f, wheelSpin},
      {"wheel_tick", false, 0.5f, wheelTick},
      {"prize_win", false, 0.8f, prizeWin},
      {"reward_claim", false, 0.6f, rewardClaim},
  };
  const float soft[] = {95, 115, 80}, hard[] = {70, 58, 85};
  for (int i = 0; i < 3; ++i) {
    // Copied into locals and captured by value, since the recipes are called after this function
    // has returned and its arrays are gone.
    float fs = soft[i], fh = hard[i];
    r.push_back({"thud_soft_" + std::to_string(i + 1), false, 0.7f, [fs](Noise& n) { return thud(n, fs, 0.2f); }});
    r.push_back({"thud_hard_" + std::to_string(i + 1), false, 0.9f, [fh](Noise& n) { return thud(n, fh, 0.9f); }});
  }
  return r;
}

Buf finish(Buf b, bool loop, float level) {
  dcBlock(b, loop);
  // Loops are left unfaded, because a fade would be heard as a dip on each round. One-shots need
  // it so that they do not start or stop on a jump.
  if (!loop) fadeEdges(b, 0.001f, 0.012f);
  // Comes last because the steps before it change the peak; `level` is thus the peak of the
  // finished clip.
  normalize(b, level);
  return b;
}

audio::WavData toWav(const Buf& b) {
  audio::WavData w;
  w.channels = 1;
  w.sampleRate = kRate;
  w.samples.reserve(b.size());
  // Clamped before the conversion because a value outside the 16-bit range would not survive the
  // cast. The scale is the same both ways: 1 becomes 32767, -1 becomes -32767 and 0.5 becomes
  // 16384.
  for (float x : b) w.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f)));
  return w;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder = argc > 1 ? argv[1] : "resources/Sounds";
  std::error_code ec;
  // A folder that already exists is not an error, so running the tool again overwrites the clips
  // in place. The default path is relative to the current directory.
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::fprintf(stderr, "cannot make the folder %s: %s\n", folder.string().c_str(), ec.message().c_str());
    return 1;
  }
  int failures = 0;
  size_t totalBytes = 0;
  for (const Recipe& r : recipes()) {
    // A new source for each clip means that adding, removing or reordering recipes leaves the
    // other clips unchanged. Within a clip each draw moves the source on, so an extra draw changes
    // everything after it.
    Noise noise(seedOf(r.name));
    Buf b = finish(r.make(noise), r.loop, r.level);
    auto bytes = audio::encodeWav(toWav(b));
    if (bytes.empty() || !io::writeFileAtomic(folder / (r.name + ".wav"), bytes)) {
      std::fprintf(stderr, "failed: %s\n", r.name.c_str());
      ++failures;
      // One failed clip does not stop the rest; it is left out of the total and makes the exit
      // code 1.
      continue;
    }
    totalBytes += bytes.size();
    std::printf("%-18s %6.2f s%s\n", r.name.c_str(), static_cast<double>(b.size()) / kRate, r.loop ? "  loop" : "");
  }
  std::printf("%.2f MB in %s\n", static_cast<double>(totalBytes) / (1 << 20), folder.string().c_str());
  return failures ? 1 : 0;
}
