#pragma once

#include <SDL_mixer.h>

namespace platform {

// The sound library's functions that the game calls. It is opened with the first sound, not at the program's start,
// which would wait for it and for the dozen libraries that it brings along, those of its synthesiser among them.
struct MixerLibrary {
  decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
  decltype(&Mix_HookMusic) HookMusic;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&Mix_FreeChunk) FreeChunk;

  // Opened on the first call, on any thread. Throws when the library is missing.
  static const MixerLibrary& Get();
};

}  // namespace platform
