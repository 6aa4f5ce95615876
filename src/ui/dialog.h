#pragma once

#include <functional>

#include "platform/scene/component.h"

// The base of every dialog.
class Dialog : public platform::Component {
 public:
  using Callback = std::function<void(Ref<Dialog> dialog, int result)>;

  virtual void Finish(int result) {
    if (m_callback) m_callback(this, result);
    if (mIsClose && !IsDestroyed()) node()->Destroy();
  }

  Callback m_callback;
  bool mIsClose = true;
};
