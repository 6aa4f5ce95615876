#pragma once

#include "platform/scene/component.h"

struct UserData;

class AssistantImage : public platform::Component {
 public:
  // The item id of the assistant on show, or -1.
  static int GetAssistantId();
  // With a region, that region's assistant; with 0, the user's own.
  static void SetAssistantId(const std::shared_ptr<UserData>& user, int region_id);
};
