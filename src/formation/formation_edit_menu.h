#pragma once

#include "core/not_built.h"
#include "platform/scene/component.h"

class FormationEditMenu : public platform::Component {
 public:
  void ChangeFormation(int /*formation_index*/, bool /*animate*/) { NotBuilt("formation screen"); }
};
