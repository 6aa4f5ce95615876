#pragma once

#include <functional>

#include "platform/scene/component.h"

class Player;

// The training screens' window that spends a footballer's ability points, by hand or automatically.
class AllocateWindow : public platform::Component {
 public:
  // With the footballer after each assignment that was saved, and with null when the window closes.
  using EndCallback = std::function<void(const Ref<Player>& player)>;

  // Null while the window cannot be made.
  static Ref<AllocateWindow> InstantiateAllocateWindow();
  static void DeleteAllocateWindow();

  void Init(const Ref<Player>& player, EndCallback callback, bool is_auto);
  // Answers the opener with null, and goes.
  void Close();

  Ref<Player> mPlayer;
  EndCallback mEndCallback;
  bool mIsAuto = false;

  COMPONENT(AllocateWindow)
};
