#pragma once

#include "platform/scene/component.h"

class SecretaryManager : public platform::Component {
 public:
  static constexpr const char* CODE_NEW_PAGE = "#%$p#";
};
