#pragma once

#include "core/scene_changer.h"

class CutScene : public platform::Component {
 public:
  // Set while the game switches from a cut-scene to a scene that is none.
  static inline bool mChangeOutOfGame = false;
  static inline SceneName mScene = SceneName::INVALID;
};
