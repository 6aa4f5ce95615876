#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Decoded sound, ready for the mixer.
class SoundClip {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  SoundClip(std::string name, std::vector<int16_t> samples);

  // WAV or Ogg Vorbis. Throws std::runtime_error.
  static std::shared_ptr<SoundClip> FromBytes(std::string_view bytes, std::string name = {});
  // A built-in clip by its resource path, without the extension. Null when there is none.
  static std::shared_ptr<SoundClip> Load(std::string_view path);

  const std::string& Name() const { return name_; }
  const std::vector<int16_t>& Samples() const { return samples_; }  // Left and right in turn.
  double Seconds() const;

 private:
  std::string name_;
  std::vector<int16_t> samples_;
};

}  // namespace platform
