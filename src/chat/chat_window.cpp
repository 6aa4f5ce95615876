#include "chat/chat_window.h"

#include "core/game_hooks.h"
#include "core/not_built.h"

void ChatWindow::Close() { NotBuilt("chat"); }

bool ChatWindow::IsOpened() {
  NotBuilt("chat");
  return false;
}

void ChatWindow::Open(const std::string&) { NotBuilt("chat", kShowNotice); }

HOOK(GameHooks::OnErrorToTitle) { ChatWindow::Close(); }
