#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/component.h"

struct CupHelper;

class Player : public platform::Component {
 public:
  bool IsHelper() const { return mHelperData != nullptr; }

  int64_t m_OwnedFootballerID = 0;
  std::shared_ptr<CupHelper> mHelperData;
};
