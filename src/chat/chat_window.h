#pragma once

#include "platform/scene/component.h"

// The window of direct and union chat.
class ChatWindow : public platform::Component {
 public:
  static void Close();
};
