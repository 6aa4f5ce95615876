/*
 * Forces SDL's offscreen and dummy drivers through the environment, which must happen before SDL
 * initialises.
 */
#include "tools/harness/headless.h"

#include <cstdlib>

#include "platform/base/resources.h"

namespace harness {

void PrepareHeadless() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::Resources::AddFolder(platform::SourceFolder() / "tests/assets");
}

}  // namespace harness
