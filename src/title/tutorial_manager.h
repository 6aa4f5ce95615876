#pragma once

#include "platform/scene/component.h"

// Guides the player to one button and masks the rest.
class TutorialManager : public platform::Component {
 public:
  static bool IsExistInstance();
  static Ref<TutorialManager> GetInstance();
  void EndButton();
  void EndMask();
};
