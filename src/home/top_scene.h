#pragma once

#include "core/scene_base.h"

class TopScene : public SceneBaseInMenuCommon {
 public:
  // Empty while the top scene is not loaded.
  static Ref<TopScene> Instance();

  void RemoveBodyButton();
};
