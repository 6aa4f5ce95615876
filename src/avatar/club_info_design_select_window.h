#pragma once

#include "core/session_types.h"
#include "platform/scene/component.h"

class ClubInfoDesignSelectWindow : public platform::Component {
 public:
  MEMBER_ENUM(Mode, INVALID = -1, EMBLEM, SECRETARY, FP_UNIFORM_SHIRT, FP_UNIFORM_PANTS, FP_UNIFORM_SOCKS,
              GK_UNIFORM_SHIRT, GK_UNIFORM_PANTS, GK_UNIFORM_SOCKS, NUM);

  void Init(Mode mode, const ItemStackList& items);
  void SetActive(bool active) { node()->SetActive(active); }

  // The master id of the footballer who models the club's field-player or keeper kit.
  static int GetPreviewFootballerID(bool isFieldPlayer);
};
