#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/memory.h"

namespace platform {

class ReadOnlyFile;

// Decoded sound. It keeps its own sample rate, which makes loading cheap; the mixer converts as it plays.
class SoundClip : public Counted<SoundClip> {
 public:
  // With two channels, left and right take turns in `samples`.
  SoundClip(std::string name, int sample_rate, int channels, std::vector<int16_t> samples);

  // WAV or Ogg Vorbis. Throws std::runtime_error.
  static std::shared_ptr<SoundClip> FromBytes(std::string_view bytes, std::string name = {});
  // A built-in clip by its resource path, without the extension. Null when there is none.
  static std::shared_ptr<SoundClip> Load(std::string_view path);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sample_rate_; }
  int Channels() const { return channels_; }
  const std::vector<int16_t>& Samples() const { return samples_; }
  int64_t Frames() const { return static_cast<int64_t>(samples_.size()) / channels_; }
  double Seconds() const { return static_cast<double>(Frames()) / sample_rate_; }

 private:
  std::string name_;
  int sample_rate_;
  int channels_;
  std::vector<int16_t> samples_;
};

// A sound that lies in a file, read and decoded each time it is asked for: for music, of which only the piece that
// plays needs to be held decoded.
class SoundFile {
 public:
  SoundFile(std::shared_ptr<const ReadOnlyFile> file, std::uint64_t offset, std::size_t size, std::string name);

  const std::string& Name() const { return name_; }
  // Throws std::runtime_error, as SoundClip::FromBytes does, also when the file cannot be read.
  std::shared_ptr<SoundClip> Decode() const;

 private:
  std::shared_ptr<const ReadOnlyFile> file_;
  std::uint64_t offset_;
  std::size_t size_;
  std::string name_;
};

}  // namespace platform
