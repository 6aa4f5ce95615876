#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/save_data_manager.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/resources.h"
#include "platform/base/settings.h"
#include "platform/device/device.h"

// What every fuzz target shares. A target is tests/fuzz/NAME.cpp with LLVMFuzzerTestOneInput and fuzz::Seeds, which
// are written into the corpus folder when that is empty.
namespace fuzz {

inline std::string_view Bytes(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Reads every byte, so that the sanitizers see a view that reaches too far.
inline void Touch(std::string_view bytes) {
  static volatile char sink;
  for (const char byte : bytes) sink = static_cast<char>(sink ^ byte);
}

// No display and no sound device, a home of its own, the sample pass phrases, a save record, and only errors printed.
inline void Prepare() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  static const platform::TemporaryFolder home;
  platform::Device::SetHome(home.Path());
  platform::Settings::Load(platform::SourceFolder() / "content/settings.json");
  SaveDataManager::Data(std::make_shared<SaveData>());
  platform::SetPrintedLogLevel(platform::LogLevel::Error);
}

// File name to contents.
std::map<std::string, std::string> Seeds();

// Work that a target does once before its first input, such as making the club that it plays against, so that no
// input's time limit pays for it. A target may leave it out.
[[gnu::weak]] void SetUp();

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  namespace fs = std::filesystem;
  fuzz::Prepare();
  for (int i = 1; i < *argc; ++i) {
    const fs::path folder = (*argv)[i];
    if ((*argv)[i][0] == '-' || !fs::is_directory(folder)) continue;
    if (!fs::is_empty(folder)) break;
    for (const auto& [name, bytes] : fuzz::Seeds()) platform::WriteFile((folder / name).string(), bytes);
    break;
  }
  if (fuzz::SetUp) fuzz::SetUp();
  return 0;
}
