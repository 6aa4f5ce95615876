#pragma once

#include "platform/scene/component.h"

// The window in which a new club chooses its emblem, secretary and kits. It switches itself off when that is done.
class ClubCustomization : public platform::Component {
 public:
  void OnStart() override;

  COMPONENT(ClubCustomization)
};
