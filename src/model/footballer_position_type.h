#pragma once

#include "platform/base/enum.h"

// The labels are the paths of the position badges.
ENUM(FootballerPositionType, Non, FW LABEL("Common/Window/Position00"), MF LABEL("Common/Window/Position01"),
     DF LABEL("Common/Window/Position02"), GK LABEL("Common/Window/Position03"), Num);
