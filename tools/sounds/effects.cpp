#include <algorithm>
#include <initializer_list>

#include "tools/sounds/clips.h"
#include "tools/sounds/synth.h"

namespace sounds {
namespace {

// Loudness: taps are heard all the time, so they are the softest.
constexpr double kTap = 0.06;
constexpr double kAccent = 0.1;
constexpr double kAction = 0.14;

void Run(Track& track, const Instrument& instrument, double step, double hold, std::initializer_list<int> notes) {
  double start = 0;
  for (const int note : notes) {
    track.Note(instrument, start, hold, note, 0.3);
    start += step;
  }
}

void Sparkle(Track& track, std::initializer_list<int> notes) {
  Run(track, kBell, 0.055, 0.3, notes);
  track.Cymbal(0, 0.04);
  track.Reverberate(0.6);
}

void Whoosh(Track& track, double seconds, double from_hertz, double to_hertz, double level = 1) {
  track.Noise(
      0, seconds, 2, [=](double t) { return from_hertz * std::pow(to_hertz / from_hertz, t / seconds); },
      [=](double t) { return level * Swell(t, 0.4 * seconds, seconds); });
}

void Strike(Track& track, double power) {
  track.Thump(0, 200 + 120 * power, 85, 38 - 16 * power, 1);
  track.NoiseBurst(0, 700 + 900 * power, 70, 1.5 + power);
  Whoosh(track, 0.15 + 0.3 * power, 1800, 500, 0.25 * power);
  track.Reverberate(0.25 * power);
}

void Glove(Track& track) {
  track.Thump(0, 170, 95, 40, 0.8);
  track.NoiseBurst(0, 1100, 45, 2);
}

// A ball against the frame of the goal, or a keeper's palm turning it onto it.
void Post(Track& track) {
  Glove(track);
  for (const double hertz : {410.0, 1130.0, 2210.0}) track.Thump(0, hertz, hertz, 9 + hertz / 120, 90 / hertz);
  track.Reverberate(0.3);
}

void Net(Track& track) {
  track.Thump(0, 120, 70, 25, 0.4);
  track.NoiseBurst(0, 3200, 9, 0.9);
}

void Studs(Track& track) {
  track.Thump(0, 190, 110, 55, 0.5);
  track.NoiseBurst(0, 2400, 110, 1.3);
  track.NoiseBurst(0.035, 1700, 90, 0.9);
  track.Reverberate(0.5);
}

// Two chambers a little apart, and the flutter of the pea.
void Whistle(Track& track, double start, double seconds) {
  const auto breath = [=](double t) { return std::min({1.0, t / 0.02, (seconds - t) / 0.05}); };
  track.Add(start, seconds, [&](double t) {
    const double wobble = 0.35 * Sine(34 * t) + 5 * std::exp(-40 * t);
    return breath(t) * (0.75 + 0.25 * Sine(34 * t)) * (Sine(2650 * t + wobble) + 0.5 * Sine(2830 * t + wobble));
  });
  track.Noise(start, seconds, 4, [](double) { return 2700; }, breath);
}

struct Mood {
  double vowel_hertz;  // The lower formant: high for "ah", low for "oo".
  double peak;         // When it is loudest.
  double pitch_change;
};

// Many voices on one vowel, over the wash of a full ground.
void Crowd(Track& track, double seconds, Mood mood) {
  for (int voice = 0; voice < 28; ++voice) {
    const double hertz = mood.vowel_hertz * (voice % 3 == 0 ? track.Random(1.5, 2.6) : track.Random(0.6, 1.3));
    const double start = track.Random(0, 0.5 * mood.peak), length = track.Random(0.7, 1) * (seconds - start);
    const double rate = track.Random(0.7, 3), phase = track.Random(0, 1);
    track.Noise(
        start, length, 12,
        [=](double t) { return hertz * (1 + mood.pitch_change * t / length + 0.03 * Sine(rate * t + phase)); },
        [=](double t) { return Swell(t, mood.peak, length) * (1 + 0.35 * Sine(0.6 * rate * t + phase)); });
  }
  track.Noise(
      0, seconds, 0.7, [=](double) { return 1.4 * mood.vowel_hertz; },
      [=](double t) { return 2 * Swell(t, mood.peak, seconds); });
  track.Reverberate(0.8);
}

void Applause(Track& track, double seconds, double level) {
  for (int clap = 0; clap < 130 * seconds; ++clap) {
    const double start = track.Random(0, seconds), hertz = track.Random(900, 2800), force = track.Random(0.3, 1);
    track.NoiseBurst(start, hertz, 130, level * force * Swell(start, 0.2 * seconds, seconds));
  }
}

void Chant(Track& track) {
  for (const double beat : {0.3, 0.8, 1.3, 1.55, 1.8, 2.3, 2.8, 3.3, 3.55, 3.8}) {
    track.Thump(beat, 120, 65, 12, 1.6);
    for (int hand = 0; hand < 12; ++hand) {
      const double lateness = track.Random(0, 0.05);
      track.NoiseBurst(beat + lateness, track.Random(900, 2400), 90, 2);
    }
  }
  Crowd(track, 5, {560, 1.5, 0});
}

void Roar(Track& track) {
  Applause(track, 4, 4);
  Crowd(track, 4, {760, 0.35, 0.08});
}

void Impact(Track& track) {
  track.Thump(0, 130, 50, 7, 1);
  track.Cymbal(0, 0.3);
  track.Reverberate(0.5);
}

struct Effect {
  int number;
  double seconds;
  double loudness;
  void (*make)(Track&);
};

// clang-format off
constexpr Effect kEffects[] = {
    // Menus: confirm, cancel, error, an item appears, a footstep.
    {0, 0.22, kTap, [](Track& t) { Run(t, kKeys, 0.05, 0.04, {81, 88}); }},
    {1, 0.22, kTap, [](Track& t) { Run(t, kKeys, 0.05, 0.04, {76, 69}); }},
    {2, 0.45, kAccent, [](Track& t) { Run(t, kPluck, 0.14, 0.1, {58, 55}); }},
    {3, 0.7, kTap, [](Track& t) { Sparkle(t, {84, 91}); }},
    {4, 0.4, kTap, Studs},
    // Promotion, a counter's tick, a gauge fills, a page turns, time is up, a stamp.
    {6, 3.5, kAccent, [](Track& t) { Applause(t, 3.3, 1); t.Reverberate(0.6); }},
    {7, 0.08, kTap / 2, [](Track& t) { t.Thump(0, 1900, 1400, 90, 1); }},
    {8, 1.1, kAccent, [](Track& t) { Sparkle(t, {72, 76, 79, 84, 88, 91}); }},
    {9, 0.25, kTap, [](Track& t) { Whoosh(t, 0.22, 900, 3200); }},
    {10, 1.3, kAccent, [](Track& t) { Run(t, kBrass, 0.09, 0.55, {60, 67, 72, 76}); t.Reverberate(0.5); }},
    {11, 1.2, kAction, Impact},
    // The referee: kick-off and the end.
    {12, 0.9, kAccent, [](Track& t) { Whistle(t, 0, 0.5); t.Reverberate(0.4); }},
    {13, 2.2, kAccent,
     [](Track& t) { Whistle(t, 0, 0.25); Whistle(t, 0.4, 0.25); Whistle(t, 0.8, 0.9); t.Reverberate(0.4); }},
    // The ball: a shot, a pass, a touch, the net, a save.
    {14, 0.7, kAction, [](Track& t) { Strike(t, 1); }},
    {15, 0.45, kAccent, [](Track& t) { Strike(t, 0.55); }},
    {16, 0.3, kTap, [](Track& t) { Strike(t, 0.15); }},
    {17, 0.7, kAccent, Net},
    {19, 0.7, kAction, Post},
    // The crowd: a murmur, rising hope, a near miss, a cheer, a chant, a full ground, a groan, a goal.
    {21, 3, kTap, [](Track& t) { Crowd(t, 3, {480, 1.2, 0}); }},
    {22, 2.5, kAccent, [](Track& t) { Crowd(t, 2.5, {560, 1, 0.35}); }},
    {23, 2, kAccent, [](Track& t) { Crowd(t, 2, {520, 0.3, -0.15}); }},
    {24, 3, kAccent, [](Track& t) { Crowd(t, 3, {700, 0.4, 0.1}); }},
    {25, 5, kAccent, Chant},
    {26, 3.5, kAccent, [](Track& t) { Applause(t, 3.3, 2.5); Crowd(t, 3.5, {680, 0.7, 0.05}); }},
    {27, 2.8, kAccent, [](Track& t) { Crowd(t, 2.8, {380, 0.4, -0.3}); }},
    {28, 4.2, kAction, Roar},
    // Skills: a burst of speed, a shower of light, an aura.
    {29, 0.6, kAccent, [](Track& t) { Whoosh(t, 0.35, 700, 4500); Run(t, kBell, 0.05, 0.15, {86, 93}); }},
    {30, 1, kAccent, [](Track& t) { Sparkle(t, {98, 91, 95, 86, 93, 98}); }},
    {31, 1.4, kAccent,
     [](Track& t) { Whoosh(t, 1, 200, 1600); Run(t, kPad, 0.06, 0.5, {50, 57, 62, 69}); t.Reverberate(0.6); }},
    // A punch or a bounce, a star, a rare find.
    {32, 0.3, kAccent, Glove},
    {33, 0.9, kAccent, [](Track& t) { t.Thump(0, 220, 90, 20, 0.4); Sparkle(t, {88, 95, 100}); }},
    {35, 1.8, kAction, [](Track& t) { Impact(t); Sparkle(t, {74, 81, 86, 90, 93, 98}); }},
};
// clang-format on

}  // namespace

std::vector<Clip> MakeEffects() {
  std::vector<Clip> clips;
  for (const Effect& effect : kEffects) {
    Track track(effect.seconds);
    effect.make(track);
    clips.push_back({effect.number, track.ToWav(effect.loudness)});
  }
  return clips;
}

}  // namespace sounds
