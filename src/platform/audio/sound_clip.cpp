/*
 * Turns WAV or Ogg bytes into clips of 16-bit samples with one or two channels. SoundClip::Load
 * and SoundFile::Decode both fetch bytes and pass them to FromBytes, which picks a decoder by how
 * they begin. A WAV keeps its own sample rate, while compressed sound arrives in the mixer's rate
 * and channels. Live clips are also reported to the memory counters by name and size.
 */
#include "platform/audio/sound_clip.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/audio/mixer.h"
#include "platform/audio/mixer_library.h"
#include "platform/base/files.h"
#include "platform/base/resources.h"

namespace platform {
namespace {

[[noreturn]] void ThrowUnreadable(const std::string& name) {
  throw std::runtime_error("The sound \"" + name + "\" cannot be read: " + SDL_GetError());
}

// The stream reads `bytes` in place, so they must outlive the decoding. The loaders close it, as
// `freesrc` is 1.
SDL_RWops* Source(std::string_view bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

std::shared_ptr<SoundClip> DecodeWav(std::string_view bytes, const std::string& name) {
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(Source(bytes), /*freesrc=*/1, &spec, &data, &size)) ThrowUnreadable(name);
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);

  // The constructor takes one or two channels, so a file with more, say six, is converted down to
  // two.
  const Uint8 channels = std::min<Uint8>(spec.channels, 2);
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
      SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, channels, spec.freq),
      SDL_FreeAudioStream);
  // A WAV without samples skips the put and becomes an empty clip instead of an error.
  if (!converter || (size > 0 && SDL_AudioStreamPut(converter.get(), data, size) != 0)) ThrowUnreadable(name);
  // The converter may hold samples back until it knows that the input has ended, so the flush
  // comes before asking how many are available.
  SDL_AudioStreamFlush(converter.get());
  std::vector<int16_t> samples(SDL_AudioStreamAvailable(converter.get()) / sizeof(int16_t));
  if (!samples.empty()) SDL_AudioStreamGet(converter.get(), samples.data(), samples.size() * sizeof(int16_t));
  return std::make_shared<SoundClip>(name, spec.freq, channels, std::move(samples));
}

std::shared_ptr<SoundClip> DecodeCompressed(std::string_view bytes, const std::string& name) {
  Mixer::Output();  // The library decodes into the format of the open device.
  const MixerLibrary& library = MixerLibrary::Get();
  const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(library.LoadWAV_RW(Source(bytes), /*freesrc=*/1),
                                                                   library.FreeChunk);
  if (!chunk) ThrowUnreadable(name);
  // `alen` counts bytes: 176400 of them are 88200 samples, one second of stereo. They are copied,
  // since the chunk and its buffer are freed on return.
  const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
  return std::make_shared<SoundClip>(name, Mixer::kSampleRate, Mixer::kChannels,
                                     std::vector(samples, samples + chunk->alen / sizeof(int16_t)));
}

}  // namespace

namespace {

// The comma drops AddCounter's result; the constant exists so that its initialiser registers the
// counter as the program starts.
[[maybe_unused]] const bool sounds_counted = (Memory::AddCounter([](std::vector<Memory::Holding>& holdings) {
                                                Memory::Holding sounds{.kind = "sounds"};
                                                SoundClip::ForEachLive([&](const SoundClip& clip) {
                                                  sounds.Add(clip.Name(), std::span(clip.Samples()).size_bytes());
                                                });
                                                holdings.push_back(std::move(sounds));
                                              }),
                                              true);

}  // namespace

SoundClip::SoundClip(std::string name, int sample_rate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), sample_rate_(sample_rate), channels_(channels), samples_(std::move(samples)) {
  // Frames divides by the channels and Seconds by the rate, so neither may be zero. The message
  // uses `name_` because `name` has already been moved from.
  if (sample_rate <= 0 || channels < 1 || channels > 2)
    throw std::runtime_error("The sound \"" + name_ + "\" is malformed");
}

std::shared_ptr<SoundClip> SoundClip::FromBytes(std::string_view bytes, std::string name) {
  return bytes.starts_with("OggS") ? DecodeCompressed(bytes, name) : DecodeWav(bytes, name);
}

std::shared_ptr<SoundClip> SoundClip::Load(std::string_view path) {
  // The WAV wins where both exist, and if it is damaged this throws without trying the other.
  for (const char* extension : {".wav", ".ogg"}) {
    if (const auto bytes = Resources::Read(std::string(path) + extension)) {
      // "music/theme" is named "theme". Without a slash, rfind gives npos, which plus 1 wraps to 0
      // and keeps the whole path.
      return FromBytes(*bytes, std::string(path.substr(path.rfind('/') + 1)));
    }
  }
  return nullptr;
}

SoundFile::SoundFile(std::shared_ptr<const ReadOnlyFile> file, std::uint64_t offset, std::size_t size, std::string name)
    : file_(std::move(file)), offset_(offset), size_(size), name_(std::move(name)) {}

std::shared_ptr<SoundClip> SoundFile::Decode() const {
  return SoundClip::FromBytes(file_->ReadAt(offset_, size_), name_);
}

}  // namespace platform
