#pragma once

#include <string>

#include "platform/scene/component.h"

// The window of direct and union chat.
class ChatWindow : public platform::Component {
 public:
  static bool IsOpened();
  // A room id that is not empty is joined first.
  static void Open(const std::string& forceOpenRoomId);

  static void Close();
};
