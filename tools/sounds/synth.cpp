/*
 * Mixes waves sample by sample into one buffer and packs the result as a 16-bit mono WAV. Notes,
 * thumps and filtered noise all reach the buffer through Track::Add, and the drums are presets of
 * the thump and the noise burst. Levels count only relative to each other, since ToWav scales the
 * whole track. Reverberate works on what the buffer holds at that moment, so sounds added later
 * stay dry.
 */
#include "tools/sounds/synth.h"

#include <algorithm>
#include <array>

#include "platform/base/text.h"

namespace sounds {
namespace {

using platform::RoundToInt;
using platform::ToInt;

// After seven decay times a sound is down to exp(-7), about 0.001 of its level, so cutting it
// there is not heard. A decay of 70 lasts 0.1 s.
constexpr double kSilenceAfterDecays = 7;
constexpr double kPeak = 0.8;

// One cycle, without the harmonics that the sample rate could not carry.
class Wave {
 public:
  Wave(double hertz, double richness) {
    double level = 1 - richness / 2;
    // Each harmonic is `richness` times as loud as the one before: at 0.5 the levels run 0.75,
    // 0.375 and so on, and the eighth is the last above 0.004.
    for (int harmonic = 1; level > 0.004 && harmonic * hertz < 0.4 * kSampleRate; ++harmonic, level *= richness) {
      for (int i = 0; i <= kSize; ++i) table_[i] += level * Sine(static_cast<double>(harmonic * i) / kSize);
    }
  }

  double At(double cycles) const {
    const double position = (cycles - std::floor(cycles)) * kSize;
    // Rounding can bring the position to kSize itself. The clamp and the table's extra last entry
    // keep index + 1 inside the table.
    const int index = std::min(ToInt(position), kSize - 1);
    return table_[index] + (table_[index + 1] - table_[index]) * (position - index);
  }

 private:
  static constexpr int kSize = 256;
  std::array<double, kSize + 1> table_ = {};
};

// A ring that gives back each sample `samples` pushes later. Output must be read before Push,
// which overwrites that slot and moves on.
class Delay {
 public:
  explicit Delay(size_t samples) : line_(samples) {}

  double Output() const { return line_[next_]; }
  void Push(double sample) {
    line_[next_] = sample;
    next_ = (next_ + 1) % line_.size();
  }

 private:
  std::vector<double> line_;
  size_t next_ = 0;
};

// Schroeder's reverberator: damped echoes side by side, then smeared in time.
class Hall {
 public:
  double Echo(double input) {
    double output = 0;
    for (size_t i = 0; i < combs_.size(); ++i) {
      output += combs_[i].Output() / combs_.size();
      // Smoothing what is fed back makes high tones die sooner than low ones. The factor 0.8 has
      // to stay below 1, or the echoes would never fade.
      damped_[i] += 0.6 * (combs_[i].Output() - damped_[i]);
      combs_[i].Push(input + 0.8 * damped_[i]);
    }
    for (Delay& smear : smears_) {
      // An all-pass step: it spreads the echoes in time but leaves the balance of frequencies as
      // it was.
      const double delayed = smear.Output(), fed = output + 0.5 * delayed;
      smear.Push(fed);
      output = delayed - 0.5 * fed;
    }
    return output;
  }

 private:
  std::array<Delay, 6> combs_ = {Delay(653), Delay(739), Delay(821), Delay(907), Delay(983), Delay(1087)};
  std::array<double, 6> damped_ = {};
  std::array<Delay, 3> smears_ = {Delay(277), Delay(173), Delay(113)};
};

// Brings the loudest quarter second to `loudness` (root mean square), unless that would lift the
// highest sample above kPeak. With a peak of 2, a loudest stretch of 0.5 and a loudness of 0.1,
// the gain is min(0.4, 0.2) = 0.2.
double GainFor(const std::vector<float>& samples, double loudness) {
  const size_t window = kSampleRate / 4;
  double peak = 0, energy = 0, most_energy = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    peak = std::max<double>(peak, std::abs(samples[i]));
    // A running sum: the sample that leaves the window is taken off as the new one comes in.
    energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
    most_energy = std::max(most_energy, energy);
  }
  return std::min(kPeak / peak, loudness / std::sqrt(most_energy / window));
}

// Negative samples work too, as their low bytes are the two's complement: -2 in two bytes gives FE
// FF.
std::string LittleEndian(uint32_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

std::string Chunk(const std::string& name, const std::string& content) {
  return name + LittleEndian(content.size(), 4) + content;
}

}  // namespace

// Rises smoothly from 0 to 1 at `peak`, falls back to 0 at `end` and stays 0 outside. With a peak
// at 1 and an end at 3, t = 2.5 has height 0.25 and gives about 0.16.
double Swell(double t, double peak, double end) {
  const double height = std::clamp(t < peak ? t / peak : (end - t) / (end - peak), 0.0, 1.0);
  return height * height * (3 - 2 * height);
}

Track::Track(double seconds, Ending ending) : samples_(RoundToInt(seconds * kSampleRate)), ending_(ending) {}

// Calls `wave` once per sample, in order, with the time since `start`; Note and Noise keep state
// between calls and rely on that. In a 10 s loop, a sound of 0.5 s at 9.8 s has its last 0.3 s at
// the beginning.
void Track::Add(double start, double seconds, const std::function<double(double)>& wave) {
  const size_t first = RoundToInt(start * kSampleRate), count = RoundToInt(seconds * kSampleRate);
  for (size_t i = 0; i < count && (ending_ == Ending::Loop || first + i < samples_.size()); ++i) {
    samples_[(first + i) % samples_.size()] += wave(static_cast<double>(i) / kSampleRate);
  }
}

void Track::Note(const Instrument& instrument, double start, double seconds, double midi_note, double level) {
  const double hertz = Hertz(midi_note);
  const Wave bright(hertz, instrument.richness), mellow(hertz, instrument.richness / 2);
  const double decay_step = std::exp(-instrument.decay / kSampleRate);
  const double mellowing_step = std::exp(-instrument.mellowing / kSampleRate);
  double brightness = 1;
  Add(start, seconds + instrument.release, [&](double t) {
    // `level` is this call's own copy, so it can serve as the running envelope, one small factor
    // per sample.
    level *= decay_step;
    brightness *= mellowing_step;
    const auto voice = [&](double cycles) { return std::lerp(mellow.At(cycles), bright.At(cycles), brightness); };
    const double tone =
        voice(hertz * t) + (instrument.chorus > 0 ? 0.4 * voice(hertz * t * (1 + instrument.chorus)) : 0);
    // Stays 1 while the note is held, then falls to 0 over the release. Halfway through the
    // release, its square leaves a quarter of the level.
    const double released = std::min(1.0, 1 - (t - seconds) / instrument.release);
    return level * tone * std::min(1.0, t / instrument.attack) * released * released;
  });
}

void Track::Thump(double start, double from_hertz, double to_hertz, double decay, double level) {
  const double drop = 2.5 * decay;
  Add(start, kSilenceAfterDecays / decay, [&](double t) {
    // The phase is the integral of the gliding frequency, so the pitch slides without jumps. A
    // kick (150 to 52 Hz, decay 16) has come down to about 88 Hz after 0.025 s.
    return level * std::exp(-decay * t) *
           Sine(to_hertz * t + (from_hertz - to_hertz) * (1 - std::exp(-drop * t)) / drop);
  });
}

void Track::Noise(double start, double seconds, double sharpness, const std::function<double(double)>& hertz,
                  const std::function<double(double)>& level) {
  // A state-variable filter in its trapezoidal form, which stays stable while the band moves.
  double band_state = 0, low_state = 0;
  Add(start, seconds, [&](double t) {
    const double g = std::tan(std::numbers::pi * hertz(t) / kSampleRate);
    const double band = (band_state + g * (Random(-1, 1) - low_state)) / (1 + g * (g + 1 / sharpness));
    low_state += 2 * g * band;
    band_state = 2 * band - band_state;
    // A sharper filter rings louder at its centre, and the root evens out the power of the noise.
    return level(t) * band / std::sqrt(sharpness);
  });
}

void Track::NoiseBurst(double start, double hertz, double decay, double level) {
  Noise(
      start, kSilenceAfterDecays / decay, 0.9, [=](double) { return hertz; },
      [=](double t) { return level * std::exp(-decay * t) * std::min(1.0, t * 1000); });
}

void Track::Kick(double start, double level) { Thump(start, 150, 52, 16, level); }

void Track::Snare(double start, double level) {
  Thump(start, 240, 180, 35, 0.45 * level);
  NoiseBurst(start, 2600, 22, 1.3 * level);
}

void Track::Hat(double start, double level) { NoiseBurst(start, 8000, 70, level); }
void Track::Cymbal(double start, double level) { NoiseBurst(start, 6500, 3.5, level); }

// Noise draws a number for every sample, so adding or moving a noisy sound changes the random
// values of those that follow.
double Track::Random(double low, double high) {
  random_state_ = random_state_ * 1664525 + 1013904223;
  return low + (high - low) * std::ldexp(random_state_, -32);
}

void Track::Reverberate(double amount) {
  Hall hall;
  // A first time round fills the hall with the end of the loop.
  if (ending_ == Ending::Loop) {
    // The echoes are dropped here and the samples stay as they are; only the hall's state matters.
    for (const float sample : samples_) hall.Echo(sample);
  }
  for (float& sample : samples_) sample += amount * hall.Echo(sample);
}

std::string Track::ToWav(double loudness) const {
  const double gain = GainFor(samples_, loudness) * INT16_MAX;
  // A track that does not loop fades out over its last sixth, which also hides a cut-off echo: 1.2
  // s fades for 0.2 s. A loop keeps its level so that its end joins its start.
  const double fade_length = samples_.size() / 6.0;
  std::string data;
  for (size_t i = 0; i < samples_.size(); ++i) {
    const double fade = ending_ == Ending::Loop ? 1 : std::min(1.0, (samples_.size() - 1 - i) / fade_length);
    data += LittleEndian(RoundToInt(samples_[i] * gain * fade), 2);
  }
  constexpr int kPcm = 1, kChannels = 1, kFrameSize = 2;
  const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) + LittleEndian(kSampleRate, 4) +
                             LittleEndian(kSampleRate * kFrameSize, 4) + LittleEndian(kFrameSize, 2) +
                             LittleEndian(8 * kFrameSize, 2);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace sounds
