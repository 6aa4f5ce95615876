#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A system dialog. Alerts queue up; the UI shows the current one above everything and answers it.
struct NativeAlert {
  struct Button {
    std::string label;
    std::function<void()> on_click = {};
  };

  static void Show(NativeAlert alert);  // From any thread.
  static std::optional<NativeAlert> Current();
  static bool IsShown();
  // Changes whenever the current alert does.
  static int Revision();
  // Closes the current alert and runs that button's handler. False when there is no such button.
  static bool Press(int button);
  // The back key: closes the current alert if it is cancelable, and runs its on_cancel.
  static bool Cancel();
  static void DismissAll();

  std::string title = {};
  std::string message = {};
  std::vector<Button> buttons = {};
  bool cancelable = false;
  std::function<void()> on_cancel = {};
};

}  // namespace platform
