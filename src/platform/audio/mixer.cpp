/*
 * Sums the playing clips into 16-bit stereo for SDL's audio device. The first use of Mixer::Output
 * opens the device and hooks Mix into it; from then on the device's thread pulls sound through Mix
 * while other threads call Play and Stop. One mutex guards the voices and the sum they share. Each
 * voice adds itself to that float sum at the output's rate, and the sum is then limited and
 * rounded.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/mixer_library.h"
#include "platform/base/log.h"
#include "platform/base/shared_library.h"
#include "platform/base/text.h"

namespace platform {
namespace {

constexpr int kBufferFrames = 1024;
// A voice that is cut off fades within 10 ms; a sudden stop would click.
constexpr float kFadePerFrame = 100.0f / Mixer::kSampleRate;

bool OpenDevice() {
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         MixerLibrary::Get().OpenAudioDevice(Mixer::kSampleRate, AUDIO_S16SYS, Mixer::kChannels, kBufferFrames, nullptr,
                                             0) == 0;
}

Mixer* OpenOutput() {
  if (!OpenDevice()) {
    LogInfo(std::string("No sound: ") + SDL_GetError());
    // SDL reads the driver hint when its audio starts, so audio is shut down before the dummy
    // driver is chosen and the device opened again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    OpenDevice();
  }
  // Never freed: the device's thread may still call it while the process exits.
  auto* mixer = new Mixer;
  MixerLibrary::Get().HookMusic(
      [](void* self, Uint8* bytes, int size) {
        // `size` counts bytes: 1024 frames of two 16-bit channels are 4096 bytes, or 2048 samples.
        static_cast<Mixer*>(self)->Mix({reinterpret_cast<int16_t*>(bytes), size / sizeof(int16_t)});
      },
      mixer);
  return mixer;
}

// Leaves ordinary levels alone and bends the peaks of many sounds at once, which would otherwise crackle.
float Limited(float sample) {
  // The curve leaves the knee at slope 1 and never passes 32767, so the result fits 16 bits: a sum
  // of 32767 comes out near 30814.
  constexpr float kKnee = 24576, kRoom = 32767 - kKnee;
  const float excess = std::abs(sample) - kKnee;
  return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

}  // namespace

const MixerLibrary& MixerLibrary::Get() {
  static const MixerLibrary functions = [] {
    static const SharedLibrary library("libSDL2_mixer-2.0.so.0");
    return MixerLibrary{
        .OpenAudioDevice = library.Find<decltype(Mix_OpenAudioDevice)>("Mix_OpenAudioDevice"),
        .HookMusic = library.Find<decltype(Mix_HookMusic)>("Mix_HookMusic"),
        .LoadWAV_RW = library.Find<decltype(Mix_LoadWAV_RW)>("Mix_LoadWAV_RW"),
        .FreeChunk = library.Find<decltype(Mix_FreeChunk)>("Mix_FreeChunk"),
    };
  }();
  return functions;
}

Mixer& Mixer::Output() {
  static Mixer* const mixer = OpenOutput();
  return *mixer;
}

int Mixer::Play(std::shared_ptr<const SoundClip> clip, float volume, bool loop) {
  const std::lock_guard lock(mutex_);
  // Mix leaves voices that are over in the list, so their clips are held until the next Play, and
  // are not released on the device's thread.
  std::erase_if(voices_, [](const Voice& voice) { return voice.IsOver(); });
  voices_.push_back({++last_handle_, std::move(clip), volume, loop});
  return last_handle_;
}

void Mixer::Stop(int handle) {
  const std::lock_guard lock(mutex_);
  // Only marks the voice; AddTo fades it. From volume 1 that takes 441 frames, from 0.5 half as
  // many. An unknown handle changes nothing.
  for (Voice& voice : voices_) voice.stopping |= voice.handle == handle;
}

void Mixer::Mix(std::span<int16_t> output) {
  const std::lock_guard lock(mutex_);
  sum_.assign(output.size(), 0);
  for (Voice& voice : voices_) voice.AddTo(sum_);
  std::ranges::transform(sum_, output.begin(), [](float sample) { return RoundToInt(Limited(sample)); });
}

// An empty clip is over at once, which keeps SampleAt from dividing by zero frames. A looping
// voice wraps before its end, so only stopping finishes it.
bool Mixer::Voice::IsOver() const { return position >= clip->Frames() || (stopping && volume <= 0); }

// A cubic curve through the four nearest frames.
float Mixer::Voice::SampleAt(int channel) const {
  const int64_t frames = clip->Frames(), whole = ToLong(position);
  const auto frame = [&](int64_t index) -> float {
    // Adding `frames` first keeps the index before the start, -1, from staying negative: it
    // becomes the loop's last frame. Without a loop the edge frames repeat.
    index = loop ? (index + frames) % frames : std::clamp<int64_t>(index, 0, frames - 1);
    // The remainder sends a mono clip's one channel to both sides.
    return clip->Samples()[index * clip->Channels() + channel % clip->Channels()];
  };
  const float a = frame(whole - 1), b = frame(whole), c = frame(whole + 1), d = frame(whole + 2);
  const float t = static_cast<float>(position - whole);
  return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

void Mixer::Voice::AddTo(std::span<float> sum) {
  const double step = static_cast<double>(clip->SampleRate()) / kSampleRate;
  for (size_t i = 0; i + kChannels <= sum.size() && !IsOver(); i += kChannels) {
    for (int channel = 0; channel < kChannels; ++channel) sum[i + channel] += volume * SampleAt(channel);
    position += step;
    // The fraction past the end is kept, so the loop's pitch and length stay exact.
    if (loop && position >= clip->Frames()) position = std::fmod(position, clip->Frames());
    if (stopping) volume -= kFadePerFrame;
  }
}

}  // namespace platform
