#include "ui/dialog.h"

#include "platform/base/log.h"
#include "ui/back_button_manager.h"

void Dialog::OnStart() { BackButtonManager::Instance()->AddList(node()); }

void Dialog::Finish(int result) {
  if (m_callback) platform::Guard("a dialog's callback", [&] { Callback{m_callback}(this, result); });
  if (!mIsClose || !node()) return;
  BackButtonManager::Instance()->DeleteList(node());
  node()->Destroy();
}

void Dialog::OnBackKey(const std::function<void()>& action) {
  BackButtonManager::Instance()->BackButtonProc(node(), action);
}
