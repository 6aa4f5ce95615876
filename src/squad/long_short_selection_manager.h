#pragma once

#include "platform/scene/component.h"

class PlayerPanelBase;

// What a list does when one of its footballers is tapped or held.
class LongShortSelectionManager : public platform::Component {
 public:
  virtual void LongPress(const Ref<PlayerPanelBase>& /*panel*/) {}
  virtual void ShortPress(const Ref<PlayerPanelBase>& /*panel*/) {}
};
