/*
 * Checks sound at three levels: the samples a mixer writes, the count of sounds a player has
 * running as the clock moves, and the generated clip files on disk. The first two use a clip of
 * constant level, so the expected sums and durations can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/audio/audio_player.h"
#include "platform/audio/mixer.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/resources.h"

namespace platform {
namespace {

// One channel at half the mixer's rate, so a frame of the clip fills two stereo output frames,
// which is four samples.
std::shared_ptr<SoundClip> Steady(int frames, int16_t level) {
  return std::make_shared<SoundClip>("steady", Mixer::kSampleRate / 2, 1, std::vector<int16_t>(frames, level));
}

TEST(Audio, MixesOverlapsLoopsAndStops) {
  Mixer mixer;
  const int loop = mixer.Play(Steady(3, 100), 1, true);
  // Ten frames become 10 * 2 * 2 = 40 samples of 2000 * 0.5 = 1000, on top of the loop's 100. The
  // loop lasts only three frames, so it has to restart without a gap to keep the sum at 1100.
  mixer.Play(Steady(10, 2000), 0.5f, false);
  std::vector<int16_t> output(2000);
  mixer.Mix(output);
  EXPECT_EQ(std::ranges::count(output, 1100), 40);  // Twice the frames, on both sides.
  EXPECT_EQ(output.back(), 100);

  mixer.Stop(loop);
  mixer.Mix(output);
  // Stopping does not cut the sound at once: the next mix still starts at the old level and has
  // reached silence by its end.
  EXPECT_EQ(output.front(), 100);
  EXPECT_EQ(output.back(), 0);
}

TEST(Audio, APlayerFollowsTheEngineClock) {
  Clock::UseVirtualTime(0);
  const Ref<AudioPlayer> player = Node::Create("Speaker")->Add<AudioPlayer>();
  // Half the sample rate in frames, at half the sample rate, lasts one second.
  player->clip = Steady(Mixer::kSampleRate / 2, 1);
  player->loop = true;
  player->Play();
  // A second Play adds no second sound, while a one-shot plays beside the loop. After 1.1 seconds
  // the one-shot has run out and the loop remains.
  player->Play();
  player->PlayOneShot(player->clip);
  EXPECT_EQ(player->PlayingCount(), 2);
  Clock::Advance(1'100'000);
  EXPECT_EQ(player->PlayingCount(), 1);
  player->SetEnabled(false);
  EXPECT_FALSE(player->IsPlaying());
}

TEST(Audio, GeneratedClipsAreAudibleUnclippedAndEndWithoutAClick) {
  const std::filesystem::path folder = GeneratedFolder() / "bundles/sound";
  const std::vector<std::string> names = ListFiles(folder);
  EXPECT_EQ(names.size(), 13u + 6 + 32);
  for (const std::string& name : names) {
    const std::vector<int16_t> samples = SoundClip::FromBytes(ReadFile(folder / name), name)->Samples();
    const int peak = std::ranges::max(samples);
    EXPECT_TRUE(peak > 2000 && peak < 30000) << name << " peaks at " << peak;
    EXPECT_LT(std::abs(samples.back() - samples.front()), 1500) << name;
  }
  // A name without a clip gives null; bytes that are no sound throw, even when they begin with a
  // known file mark.
  EXPECT_NE(SoundClip::Load("Common/Sound/se_026"), nullptr);
  EXPECT_EQ(SoundClip::Load("Common/Sound/se_027"), nullptr);
  EXPECT_THROW(SoundClip::FromBytes("RIFF junk"), std::runtime_error);
  EXPECT_THROW(SoundClip::FromBytes("OggS junk"), std::runtime_error);
}

}  // namespace
}  // namespace platform
