#pragma once

#include <array>

#include "platform/scene/component.h"

// Guides the player to one button and masks the rest.
class TutorialManager : public platform::Component {
 public:
  MEMBER_ENUM(TopButtons, EMBLEM, LEVEL, MATCH_COST, TRAINING_COST, COIN, CHAT, NEWS, SCHEDULE, PRESENT, ACHIEVEMENT,
              COMMUNITY, MENU, TOPMENU, MATCH, TRAINING, SCOUT, SHOP, TEAM, OTHER, All);
  // By TopButtons: 1 is locked.
  using ButtonMask = std::array<int, static_cast<size_t>(TopButtons::All)>;

  ButtonMask GetButtonDisableValue() const;
  bool IsButtonDisable() const;
  void SetMask(const Ref<Node>& object);
  void SetMaskClear(const Ref<Node>& object);
  // Both give the copy that they put on the overlay.
  Ref<Node> SetMaskObject(const Ref<Node>& object);
  Ref<Node> SetButton(const Ref<Node>& object, bool is_clear);

  static bool IsExistInstance();
  static Ref<TutorialManager> GetInstance();
  void EndButton();
  void EndMask();
};
