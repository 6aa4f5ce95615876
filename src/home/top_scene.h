#pragma once

#include "core/scene_base.h"

class TopScene : public SceneBaseInMenuCommon {
 public:
  // Set by a link in a web page: what the scene opens next.
  bool mTraningOpen = false;
  bool mAchievementOpen = false;

  void LoadAndBindBodyButton();
  // Has the secretary, if there is one, run ResetArrowActiveId.
  void ResetSecretaryArrow();

  // Empty while the top scene is not loaded.
  static Ref<TopScene> Instance();

  void RemoveBodyButton();

  void OnWake() override { RegisterScene(SceneName::TOP); }

  COMPONENT(TopScene)
};
