/*
 * Adds a new-footballer field, 0 by default, to an award item.
 */
#pragma once

#include "core/award_item.h"
#include "platform/scene/component.h"

class AwardPanel : public platform::Component {
 public:
  struct ITEM_PARAM : AwardItem {
    int is_new_footballer = 0;
  };
};
