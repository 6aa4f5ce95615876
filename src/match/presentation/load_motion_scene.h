#pragma once

#include "platform/scene/component.h"

// Teaches both teams the shared match motions.
class LoadMotionScene : public platform::Component {
 public:
  static Task PlayTheScene();

  void OnWake() override;

  COMPONENT(LoadMotionScene)
};
