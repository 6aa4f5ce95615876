#pragma once

#include "platform/scene/component.h"

// The board of a decided phase: a tap anywhere on it goes on, through the hub that holds it.
class CupLastRankBoard : public platform::Component {
 public:
  void OnTap();

  COMPONENT(CupLastRankBoard, HANDLERS(OnTap))
};
