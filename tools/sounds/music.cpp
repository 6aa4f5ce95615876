// Songs are written as text. A bar of melody has eight steps: "1" to "9" and "a" to "f" are degrees of the scale, "-"
// holds the note and "." rests. Each bar has one chord, named by the degree of its root. Accompaniment lines repeat
// every bar and count their degrees from that root.
#include <algorithm>
#include <array>
#include <string_view>

#include "platform/base/text.h"
#include "tools/sounds/clips.h"
#include "tools/sounds/synth.h"

namespace sounds {
namespace {

constexpr double kMusicLoudness = 0.11;
constexpr double kJingleLoudness = 0.15;

using Scale = std::array<int, 7>;
constexpr Scale kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr Scale kMinor = {0, 2, 3, 5, 7, 8, 10};

// Drum lines strike on "x", and softly on "o".
struct Groove {
  std::string_view bass, arpeggio, kick, snare, hat;
};

constexpr Groove kAnthem = {"1-.11-5-", "13585358", "x.....o.x.......", "....x.......x...", "x.o.x.o.x.o.x.o."};
constexpr Groove kDrive = {"11111151", "1585158515851585", "x...x...x...x...", "....x.......x..o", "o.x.o.x.o.x.o.xo"};
constexpr Groove kBounce = {"1..5..8.", ".3.5.3.8", "x.....x...x.....", "....o.......o...", "x.oox.o.x.oox.o."};
constexpr Groove kMarch = {"1-5-1-5-", "1.5.8.5.", "x.......x.......", "o..ox.o.o..ox.oo", ""};
constexpr Groove kLounge = {"1--5--1-", "1.57.5.3", "o.........o.....", "", "..o...x...o...xo"};
constexpr Groove kCalm = {"1-------", "158a8585", "", "", ""};
constexpr Groove kFanfare = {"1-------", "", "x.......", "", ""};

struct Song {
  int number;
  int beats_per_minute;
  int tonic;  // As a MIDI note.
  const Scale& scale;
  const Instrument& lead;
  const Groove& groove;
  std::string_view chords;
  std::string_view melody;
};

// clang-format off
constexpr Song kSongs[] = {
    // Title and home.
    {0, 108, 62, kMajor, kKeys, kAnthem, "15641545",
     "5--8-9a- 9--7-5-. 6--8-9a- b-a-8--. 5--8-9a- c--9-7-. 8-6-8-a- 9-----.."},
    // Training.
    {1, 126, 65, kMajor, kPluck, kBounce, "14151451",
     "5.3.5.8. 6-8-6.4. 5.3.5.8. 7-9-7.5. 8.a.8.5. 6.8.b-a- 9-5-6-7- 8--.5.3."},
    // The teams walk out.
    {2, 104, 58, kMajor, kBrass, kMarch, "11451645",
     "5--58--- a-9-8-5- 6--68-b- 9-----5- 8--8a--- a-9-8-6- b--a8-6- 9---7---"},
    // The match.
    {3, 138, 64, kMinor, kKeys, kDrive, "16371677",
     "5-.5-78- 8--6-... 5-.5-7a- 9--7-... 5-.5-78- a--8-6-. 7-.9-.b- 9---7-.."},
    // Managing the squad.
    {4, 98, 65, kMajor, kKeys, kLounge, "16251425",
     "3--5-7-- 8--6-... 4--6-8-- 7--5-... 3--5-8-- a--8-6-- 6--4-2-3 2-----.."},
    // The career map.
    {5, 112, 67, kMajor, kFlute, kAnthem, "13451645",
     "1-3-5--- 7--65-3- 4-6-8--6 5-----.. 8-7-5-3- 6--53-1- 4--56-8- 7---5---"},
    // Cups and the arena.
    {6, 118, 60, kMajor, kBrass, kAnthem, "64156445",
     "a--86-8- b--a8-6- 8--9a-c- 9-----.. a--86-8- b--ab-d- b-a-8-6- 7---9---"},
    // A legend's challenge.
    {7, 132, 62, kMinor, kBrass, kDrive, "11671145",
     "1--1--5- 4-3-2-3- 6--6--8- 7---4--- 8--8--5- a-9-8-7- 6--4--6- 5---7---"},
    // A win, a draw and a defeat.
    {9, 124, 62, kMajor, kBrass, kMarch, "14151451",
     "8-.88-a- b--a8-6- 5-8-a-c- 9-----5- 8-.88-a- b--cd-b- c--b9-7- 8-----.."},
    {10, 96, 64, kMajor, kKeys, kLounge, "4125",
     "6--8-6-- 5--3-... 4--6-4-2 5-----.."},
    {11, 76, 69, kMinor, kKeys, kCalm, "1645",
     "5---3-2- 1-----3- 4---3-1- 2-----.."},
    // Spare themes: one for waiting, one for a big occasion.
    {13, 88, 67, kMajor, kBell, kCalm, "1345",
     "8---5--- 7---5-3- 6---8--- 5-------"},
    {14, 128, 57, kMinor, kBrass, kMarch, "1637",
     "8--8c--- d-c-a-8- a--9a-c- b---9---"},
};

constexpr Song kJingles[] = {
    // Scouting: the search begins, and someone is found.
    {0, 132, 62, kMajor, kBrass, kDrive, "6455", "6-.68-a- b-.b8-6- 5-7-9-b- c-----.."},
    {1, 144, 62, kMajor, kBrass, kMarch, "451", "4-6-8-b- 5-7-9-c- a-------"},
    // A prize, a promotion, a new level and a new signing.
    {2, 168, 60, kMajor, kBrass, kFanfare, "151", "5558--a- 9--9a-b- c-------"},
    {3, 184, 65, kMajor, kBrass, kFanfare, "451", "4-46-8-- 5-57-9-- a-------"},
    {4, 240, 72, kMajor, kBell, kFanfare, "51", "25795-79 a-------"},
    {5, 208, 67, kMajor, kKeys, kFanfare, "41", "468b-a9- 8-------"},
};
// clang-format on

double BarSeconds(const Song& song) { return 4 * 60.0 / song.beats_per_minute; }
int Degree(char symbol) { return symbol <= '9' ? symbol - '1' : symbol - 'a' + 9; }
int Pitch(const Song& song, int degree) { return song.tonic + song.scale[degree % 7] + 12 * (degree / 7); }

// Calls `play(start, seconds, symbol)` for each note of a line that is spread over `seconds`.
template <typename Play>
void ForEachNote(std::string_view line, double start, double seconds, Play play) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '-' || line[i] == '.') continue;
    const double step = seconds / line.size();
    play(start + i * step, (std::min(line.find_first_not_of('-', i + 1), line.size()) - i) * step, line[i]);
  }
}

void AddAccompaniment(Track& track, const Song& song, size_t bar, const Groove& groove) {
  const double length = BarSeconds(song), bar_start = bar * length;
  const int root = Degree(song.chords[bar]);
  // Folding each part into its own octave makes the chords move by small steps.
  const auto octave_from = [](int lowest, int pitch) { return lowest + (pitch - lowest + 120) % 12; };
  for (const int degree : {0, 2, 4})
    track.Note(kPad, bar_start, length, octave_from(53, Pitch(song, root + degree)), 0.07);

  const auto play_line = [&](std::string_view line, const Instrument& instrument, int lowest_root, double level) {
    const int shift = octave_from(lowest_root, Pitch(song, root)) - Pitch(song, root);
    ForEachNote(line, bar_start, length, [&](double start, double seconds, char symbol) {
      track.Note(instrument, start, 0.9 * seconds, Pitch(song, root + Degree(symbol)) + shift, level);
    });
  };
  play_line(groove.bass, kBass, 36, 0.3);
  play_line(groove.arpeggio, kPluck, 52, 0.12);

  const auto play_drum = [&](std::string_view line, void (Track::*strike)(double, double), double level) {
    ForEachNote(line, bar_start, length,
                [&](double start, double, char symbol) { (track.*strike)(start, symbol == 'x' ? level : level / 2); });
  };
  play_drum(groove.kick, &Track::Kick, 0.5);
  play_drum(groove.snare, &Track::Snare, 0.25);
  play_drum(groove.hat, &Track::Hat, 0.14);
}

void AddMelody(Track& track, const Song& song) {
  ForEachNote(platform::Replace(song.melody, " ", ""), 0, song.chords.size() * BarSeconds(song),
              [&](double start, double seconds, char symbol) {
                const int pitch = Pitch(song, Degree(symbol));
                track.Note(song.lead, start, 0.92 * seconds, pitch, song.lead.decay > 1 ? 0.3 : 0.18);
                track.Note(kBell, start, seconds, pitch + 12, 0.04);
              });
}

Clip MakeLoop(const Song& song) {
  Track track(song.chords.size() * BarSeconds(song), Track::Ending::Loop);
  for (size_t bar = 0; bar < song.chords.size(); ++bar) AddAccompaniment(track, song, bar, song.groove);
  if (!song.groove.snare.empty()) track.Cymbal(0, 0.1);
  AddMelody(track, song);
  track.Reverberate(0.3);
  return {song.number, track.ToWav(kMusicLoudness)};
}

Clip MakeJingle(const Song& song) {
  constexpr double kRingingSeconds = 0.7;
  const size_t last_bar = song.chords.size() - 1;
  Track track(song.chords.size() * BarSeconds(song) + kRingingSeconds);
  for (size_t bar = 0; bar <= last_bar; ++bar)
    AddAccompaniment(track, song, bar, bar < last_bar ? song.groove : kFanfare);
  track.Cymbal(last_bar * BarSeconds(song), 0.25);
  AddMelody(track, song);
  track.Reverberate(0.4);
  return {song.number, track.ToWav(kJingleLoudness)};
}

}  // namespace

std::vector<Clip> MakeMusic() {
  std::vector<Clip> clips;
  for (const Song& song : kSongs) clips.push_back(MakeLoop(song));
  return clips;
}

std::vector<Clip> MakeJingles() {
  std::vector<Clip> clips;
  for (const Song& song : kJingles) clips.push_back(MakeJingle(song));
  return clips;
}

}  // namespace sounds
