// Synthesises the "sound" bundle, and the few clips that ship inside the game for its first start.
#include <cstdio>
#include <exception>
#include <set>
#include <string>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "tools/sounds/clips.h"

namespace {

void Write(const std::string& folder, const char* kind, const std::vector<sounds::Clip>& clips,
           const std::set<int>& built_in) {
  for (const auto& [number, wav] : clips) {
    const std::string name = platform::Format("{0}_{1:D3}.wav", kind, number);
    // Once it is downloaded the bundle replaces the built-in set, so it holds those clips too.
    platform::WriteFile(folder + "/bundles/sound/" + name, wav);
    if (built_in.contains(number)) platform::WriteFile(folder + "/assets/Common/Sound/" + name, wav);
  }
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 2 || argv[1][0] == '-') {
    std::fputs("Usage: generate-sounds FOLDER\n", stderr);
    return 2;
  }
  Write(argv[1], "bgm", sounds::MakeMusic(), {0});
  Write(argv[1], "jingle", sounds::MakeJingles(), {});
  Write(argv[1], "se", sounds::MakeEffects(), {0, 1, 2, 26});
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}
