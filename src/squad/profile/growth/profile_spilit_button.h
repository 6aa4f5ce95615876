#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// The profile's limit-break button, with one mark per limit break made.
class ProfileSpilitButton : public platform::Component {
 public:
  static constexpr Color ACTIVE_COLOR{1, 1, 1, 1};
  static constexpr Color INACTIVE_COLOR{0.3f, 0.3f, 0.3f, 1};

  // A count outside 0 to the number of marks changes nothing.
  void SetLimitBreakImage(int limit_break_count);
  void SetActive(bool is_active);

  void OnWake() override;

  std::vector<Ref<platform::Image>> eLimitBreakImages;

  COMPONENT(ProfileSpilitButton, OPTIONAL(eLimitBreakImages))
};
