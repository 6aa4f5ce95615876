#pragma once

#include "platform/base/enum.h"

// The labels are the paths of the position badges.
ENUM(FootballerPositionType, Non, FW LABEL("Common/Window/Position00"), MF LABEL("Common/Window/Position01"),
     DF LABEL("Common/Window/Position02"), GK LABEL("Common/Window/Position03"), Num);

// The number that a footballer of the position wears on his own: 9, 7, 5, and 1 for the keeper.
constexpr int UsualShirtNumber(FootballerPositionType position, int otherwise) {
  switch (position) {
    case FootballerPositionType::FW:
      return 9;
    case FootballerPositionType::MF:
      return 7;
    case FootballerPositionType::DF:
      return 5;
    case FootballerPositionType::GK:
      return 1;
    default:
      return otherwise;
  }
}
