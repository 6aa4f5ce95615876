#include "core/not_built.h"
#include "ui/dialog_manager.h"

Ref<Node> DialogManager::CallWebViewDialog(WebViewDialog::ButtonType, const std::string&, const std::string&,
                                           const std::string&, bool, bool, Dialog::Callback) {
  NotBuilt("web pages");
  return nullptr;
}
