#pragma once

#include "platform/scene/component.h"

class ClubInfoDesignSelectWindow : public platform::Component {
 public:
  // The master id of the footballer who models the club's field-player or keeper kit.
  static int GetPreviewFootballerID(bool isFieldPlayer);
};
