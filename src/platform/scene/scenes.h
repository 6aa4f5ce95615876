#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace platform {

// A scene that loads in the background. Progress stays at 0.9 until activation is allowed.
struct SceneLoad {
  int index = 0;
  float progress = 0;
  bool allow_activation = true;
  bool done = false;
};

// Scenes are layouts, loaded by index side by side.
class Scenes {
 public:
  static constexpr int kKept = -1;
  static constexpr int kTemplates = -2;

  // The resource path ("Scenes/Title") of each index.
  static void SetCatalog(std::vector<std::string> paths);
  static bool Exists(int index);
  static const std::string& PathOf(int index);

  // Both throw for an index whose layout does not exist. The nodes wake together, when the load is done.
  static void LoadNow(int index);
  static std::shared_ptr<SceneLoad> Load(int index);
  // Destroys the scene's nodes now. False when it is not loaded.
  static bool Unload(int index);
  static bool IsLoaded(int index);
  // Whether a load will go on at the next frame: one held before its activation does not count.
  static bool AnyLoading();

  // The scene that new root nodes join. It starts as 0.
  static int Active();
  static void SetActive(int index);
};

}  // namespace platform
