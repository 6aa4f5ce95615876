#pragma once

#include "platform/scene/component.h"

struct CareerRaidsData;

// The raid boss in 3D: his footballer in the boss club's kit.
class RaidBossPlayer : public platform::Component {
 public:
  void Init(const CareerRaidsData& raid);

 private:
  Ref<Node> eFigure;

  COMPONENT(RaidBossPlayer, FIELDS(eFigure))
};
