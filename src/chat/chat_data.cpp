#include "chat/chat_data.h"

#include "core/not_built.h"

bool ChatData::IsNewArrival() {
  NotBuilt("chat");
  return false;
}

bool ChatData::IsNewArrivalGuild() {
  NotBuilt("chat");
  return false;
}
