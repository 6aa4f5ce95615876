#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// A number that hides itself at zero and stops at a limit.
class CountBadge : public platform::Component {
 public:
  static constexpr int DEFAULT_LIMIT = 999;

  // True when it is shown. `force` shows a zero too.
  bool SetCount(int count, bool force = false);
  bool SetCount(int count, const Color& color, bool force = false);
  void SetLimit(int limit);

  Ref<Node> eImage;
  Ref<platform::Text> eText;
  std::string eFormatID;  // A text key with {0}, or empty for the bare number.
  int eLimit = 0;         // 0 is DEFAULT_LIMIT.

 private:
  int m_count = 0;
  bool m_forceDisp = false;

  COMPONENT(CountBadge, OPTIONAL(eImage, eText, eFormatID, eLimit))
};
