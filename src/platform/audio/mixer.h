#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/sound_clip.h"

namespace platform {

// Sums the clips that are playing. Safe on any thread.
class Mixer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  // The mixer that feeds the sound device, opened on first use. Without a device it plays into the void.
  static Mixer& Output();

  // Returns a handle for Stop.
  int Play(std::shared_ptr<const SoundClip> clip, float volume, bool loop);
  void Stop(int handle);

  // Fills `output` with the next frames, left and right in turn.
  void Mix(std::span<int16_t> output);

 private:
  struct Voice {
    int handle;
    std::shared_ptr<const SoundClip> clip;
    float volume;
    bool loop;
    double position = 0;  // In the clip's frames.
    bool stopping = false;

    bool IsOver() const;
    float SampleAt(int channel) const;
    void AddTo(std::span<float> sum);
  };

  std::mutex mutex_;
  std::vector<Voice> voices_;
  std::vector<float> sum_;
  int last_handle_ = 0;
};

}  // namespace platform
