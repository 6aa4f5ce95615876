#pragma once

#include <vector>

#include "core/not_built.h"
#include "platform/scene/node.h"
#include "squad/player_sort_setting.h"

namespace PlayerSort {

class Sort {
 public:
  // The footballer objects that pass the settings' filters, in their order.
  static std::vector<Ref<Node>> Get(const std::vector<Ref<Node>>& objects, const SettingData& /*settings*/) {
    NotBuilt("squad lists");
    return objects;
  }
};

}  // namespace PlayerSort
