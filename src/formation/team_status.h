#pragma once

#include "core/not_built.h"
#include "model/team_define.h"
#include "platform/scene/component.h"

class Team;

// The totals in the formation screen's header.
class TeamStatus : public platform::Component {
 public:
  void SetParam(const Ref<Team>& /*team*/, TeamDefine::TEAM /*side*/) { NotBuilt("formation screen"); }
};
