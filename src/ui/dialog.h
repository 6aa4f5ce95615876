#pragma once

#include <functional>

#include "platform/scene/component.h"

// The base of every dialog.
class Dialog : public platform::Component {
 public:
  using Callback = std::function<void(Ref<Dialog> dialog, int result)>;
};
