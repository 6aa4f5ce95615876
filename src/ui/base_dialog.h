#pragma once

#include <string>

#include "platform/base/enum.h"
#include "ui/dialog.h"

// A message with buttons.
class BaseDialog : public Dialog {
 public:
  MEMBER_ENUM(Result, Ok, Yes, No, Close, Left, Right, Ad, Kind);
  MEMBER_ENUM(ButtonType, SystemNotSet = -1, Ok, OkClose, YesNo, YesNoClose, LeftRight, LeftRightClose, YesNoAd,
              YesNoAdClose, Kind);

  std::string pageMessage;
};
