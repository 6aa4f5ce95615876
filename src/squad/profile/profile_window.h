#pragma once

#include <functional>
#include <memory>

#include "platform/scene/component.h"

class Player;
struct AwardSubInfo;
struct UserBox;

class ProfileWindow : public platform::Component {
 public:
  using PlayerCallback = std::function<void(const Ref<Player>& changed)>;
  enum class Type { DEFAULT = 0, FRIEND = 6, OPPOSING_TEAM = 7, AWARD = 12 };

  // Inactive until it is shown. Empty when it cannot be made.
  static Ref<ProfileWindow> InstantiateProfileWindow();
  static void DeleteProfileWindow(const Ref<ProfileWindow>& window = nullptr);

  void Init(const Ref<Player>& player, PlayerCallback callback, Type type);
  void Init(int target_type, int target_value, int cnt, PlayerCallback callback, Type type, bool disable_trade,
            std::shared_ptr<UserBox> user_box, std::shared_ptr<AwardSubInfo> sub_info);
};
