#include "chat/chat_window.h"

#include "core/not_built.h"

void ChatWindow::Close() { NotBuilt("chat"); }
