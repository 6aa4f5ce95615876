#pragma once

#include <string>

#include "api/status_code.h"
#include "platform/scene/component.h"
#include "ui/base_dialog.h"

// Opens dialogs, one of each kind, and blocks the screen while a request is in flight.
class DialogManager : public platform::Component {
 public:
  static Ref<DialogManager> GetInstance();
  static Ref<DialogManager> mInstance() { return GetInstance(); }

  void DestroyAppliDialog();

  Ref<Node> CallAppliDialogBase(const std::string& message, BaseDialog::ButtonType buttonType,
                                Dialog::Callback callback);
  Ref<Node> CallAppliDialogError(const std::string& message, BaseDialog::ButtonType buttonType, bool isClose,
                                 Dialog::Callback callback, Network::StatusCode statusCode, bool is_sound = true,
                                 const std::string& ok_name = {});
  bool IsExistDialogAll() const;
  bool IsExistErrorDialog() const;
  void AllClose();

  bool IsNetworkAccess() const { return countNetworkAccess > 0; }
  void AddNetworkAccess();
  void SubNetworkAccess();

 private:
  int countNetworkAccess = 0;
};
