#pragma once

// The chat rooms and their messages.
class ChatData {
 public:
  static bool IsNewArrival();
  static bool IsNewArrivalGuild();
};
