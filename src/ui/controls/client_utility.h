#pragma once

#include <string_view>

#include "platform/scene/ref.h"
#include "platform/ui/forward.h"

class ClientUtility {
 public:
  // False, and no change, without a graphic or for a text that is no colour.
  static bool ChangeColorByHtmlString(const Ref<platform::Graphic>& graphic, std::string_view html_color);
};
