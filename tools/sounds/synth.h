// A small synthesiser: notes, drums and filtered noise, added to a mono track. Times are in seconds.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace sounds {

inline constexpr int kSampleRate = 22050;

inline double Sine(double cycles) { return std::sin(2 * std::numbers::pi * cycles); }
inline double Hertz(double midi_note) { return 440 * std::exp2((midi_note - 69) / 12); }
// Rises smoothly to 1 at `peak` and falls back to 0 at `end`.
double Swell(double t, double peak, double end);

// A tone that starts with many harmonics and mellows.
struct Instrument {
  double richness;  // How much of each harmonic the next one keeps.
  double mellowing;
  double attack;
  double decay;  // Per second, while the note is held.
  double release;
  double chorus = 0;  // The detuning of a second voice.
};

inline constexpr Instrument kKeys = {0.45, 5, 0.004, 2.2, 0.12, 0.0015};
inline constexpr Instrument kPluck = {0.68, 14, 0.003, 6, 0.08};
inline constexpr Instrument kBell = {0.3, 9, 0.002, 5, 0.3, 0.002};
inline constexpr Instrument kBrass = {0.66, 0.9, 0.03, 0.6, 0.1, 0.003};
inline constexpr Instrument kFlute = {0.25, 1, 0.04, 0.5, 0.12};
inline constexpr Instrument kPad = {0.5, 0.2, 0.25, 0.1, 0.45, 0.004};
inline constexpr Instrument kBass = {0.58, 4, 0.006, 1.8, 0.05};

class Track {
 public:
  enum class Ending { Fade, Loop };

  // In a loop, whatever rings past the end comes round to the start, so that there is no seam.
  explicit Track(double seconds, Ending ending = Ending::Fade);

  // `wave` is called for each sample in turn, with the time since `start`.
  void Add(double start, double seconds, const std::function<double(double)>& wave);
  void Note(const Instrument& instrument, double start, double seconds, double midi_note, double level);
  // A sine that drops from one pitch to another as it dies away.
  void Thump(double start, double from_hertz, double to_hertz, double decay, double level);
  // Noise in a band around `hertz(t)`, which a higher `sharpness` narrows.
  void Noise(double start, double seconds, double sharpness, const std::function<double(double)>& hertz,
             const std::function<double(double)>& level);
  void NoiseBurst(double start, double hertz, double decay, double level);

  void Kick(double start, double level);
  void Snare(double start, double level);
  void Hat(double start, double level);
  void Cymbal(double start, double level);

  double Random(double low, double high);
  void Reverberate(double amount);

  // A 16-bit WAV file whose loudest quarter of a second has the RMS level `loudness`, as far as its peak allows.
  std::string ToWav(double loudness) const;

 private:
  std::vector<float> samples_;
  Ending ending_;
  uint32_t random_state_ = 1;
};

}  // namespace sounds
