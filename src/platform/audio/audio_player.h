#pragma once

#include <memory>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/scene/component.h"

namespace platform {

// Plays its clip, and any number of one-shots over it. What counts as playing follows the engine's clock, so it is the
// same with and without a sound device; under virtual time nothing is heard. Disabling it stops everything.
class AudioPlayer : public Component {
 public:
  // Starts `clip` from its beginning, in place of what an earlier Play started.
  void Play();
  void PlayOneShot(const std::shared_ptr<SoundClip>& shot, float volume_scale = 1);
  void Stop();  // One-shots too.
  bool IsPlaying() const { return PlayingCount() > 0; }
  int PlayingCount() const;

  void OnDisable() override { Stop(); }

  // Read when a sound starts.
  std::shared_ptr<SoundClip> clip;
  bool loop = false;
  float volume = 1;

 private:
  struct Playback {
    int voice = 0;  // 0 when the mixer does not have it.
    double end_time = 0;
  };

  static Playback Begin(const std::shared_ptr<SoundClip>& sound, float level, bool repeat);
  static void End(Playback& playback);

  Playback main_;
  std::vector<Playback> shots_;

  COMPONENT(AudioPlayer, FIELDS(loop, volume))
};

}  // namespace platform
