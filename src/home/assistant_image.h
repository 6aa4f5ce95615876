#pragma once

#include "platform/scene/component.h"

class AssistantImage : public platform::Component {
 public:
  // The item id of the assistant on show, or -1.
  static int GetAssistantId();
};
