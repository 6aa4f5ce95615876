#include "ui/dialog_manager.h"

#include "core/not_built.h"
#include "core/singleton.h"

Ref<DialogManager> DialogManager::GetInstance() {
  static Ref<DialogManager> instance;
  if (!instance) instance = Node::Create("DialogManager", CommonObject::Instance()->node())->Add<DialogManager>();
  return instance;
}

Ref<Node> DialogManager::CallAppliDialogBase(const std::string&, BaseDialog::ButtonType, Dialog::Callback) {
  NotBuilt("dialogs");
  return nullptr;
}

Ref<Node> DialogManager::CallAppliDialogError(const std::string& message, BaseDialog::ButtonType, bool isClose,
                                              Dialog::Callback callback, Network::StatusCode, bool,
                                              const std::string&) {
  NotBuilt("dialogs");
  const Ref<BaseDialog> dialog = Node::Create("Error", node())->Add<BaseDialog>();
  dialog->pageMessage = message;
  dialog->mIsClose = isClose;
  dialog->m_callback = std::move(callback);
  return dialog->node();
}

void DialogManager::AllClose() { NotBuilt("dialogs"); }

void DialogManager::AddNetworkAccess() {
  ++countNetworkAccess;
  NotBuilt("dialogs");
}

void DialogManager::SubNetworkAccess() {
  --countNetworkAccess;
  NotBuilt("dialogs");
}

void DialogManager::DestroyAppliDialog() { NotBuilt("dialogs"); }

bool DialogManager::IsExistDialogAll() const { return NotBuilt("dialogs"), false; }
bool DialogManager::IsExistErrorDialog() const { return NotBuilt("dialogs"), false; }
