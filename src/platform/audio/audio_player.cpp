/*
 * Starts and stops mixer voices, and notes for each when it ends by the clock, so that counting
 * what plays needs no word from the mixer.
 */
#include "platform/audio/audio_player.h"

#include <algorithm>
#include <limits>

#include "platform/audio/mixer.h"
#include "platform/base/clock.h"

namespace platform {

REGISTER_COMPONENT(AudioPlayer);

void AudioPlayer::Play() {
  End(main_);
  main_ = Begin(clip, volume, loop);
}

void AudioPlayer::PlayOneShot(const std::shared_ptr<SoundClip>& shot, float volume_scale) {
  // Shots that have ended are dropped here, before a new one joins, so the list does not grow with
  // every shot.
  std::erase_if(shots_, [](const Playback& old) { return old.end_time <= Clock::MonotonicSeconds(); });
  shots_.push_back(Begin(shot, volume * volume_scale, false));
}

void AudioPlayer::Stop() {
  End(main_);
  for (Playback& shot : shots_) End(shot);
  shots_.clear();
}

int AudioPlayer::PlayingCount() const {
  const auto running = [now = Clock::MonotonicSeconds()](const Playback& playback) { return playback.end_time > now; };
  return running(main_) + static_cast<int>(std::ranges::count_if(shots_, running));
}

AudioPlayer::Playback AudioPlayer::Begin(const std::shared_ptr<SoundClip>& sound, float level, bool repeat) {
  if (!sound) return {};
  // A clip of 88200 frames at 44100 Hz, begun at second 10, ends at 12; a repeating one ends only
  // when End resets it.
  return {Clock::IsVirtual() ? 0 : Mixer::Output().Play(sound, level, repeat),
          repeat ? std::numeric_limits<double>::infinity() : Clock::MonotonicSeconds() + sound->Seconds()};
}

void AudioPlayer::End(Playback& playback) {
  if (playback.voice != 0) Mixer::Output().Stop(playback.voice);
  playback = {};
}

}  // namespace platform
