#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class Player;

// One half of the comparison window: a footballer's figures, each with an arrow against the compared footballer.
class ChangeMemberParam : public platform::Component {
 public:
  void SetPlayerParams(const Ref<Player>& player, const Ref<Player>& compared, bool is_role_panel);

  Ref<platform::Text> eName;
  Ref<platform::Text> ePosition;
  std::vector<Ref<platform::Text>> eLabels;
  std::vector<Ref<platform::Text>> eValues;

 private:
  Ref<Player> m_player;
  Ref<Player> m_compare_player;

  COMPONENT(ChangeMemberParam, FIELDS(eName, ePosition, eLabels, eValues))
};

// While a card is dragged, shows the dragged footballer, and after a rest on a target both side by side. It keeps to
// the side of the screen that the finger is not on.
class MemberChangeWindow : public platform::Component {
 public:
  void OpenBaseWindow(const Ref<Player>& player);
  void OpendNextWindow(const Ref<Player>& target, bool is_role_panel);
  void CloseNextWindow();
  void CloseWindow();
  void UpdatePos(Vec2 finger);

  void OnWake() override;

  Ref<ChangeMemberParam> eBaseWindow;
  Ref<ChangeMemberParam> eNextWindow;
  Ref<Node> eLine;
  float eLeftOffset = 0;
  float eRightOffset = 0;

 private:
  Ref<Player> m_base;
  Vec3 m_offset{0, 0, 0};
  float m_lastOffset = -1e9f;

  COMPONENT(MemberChangeWindow, FIELDS(eBaseWindow, eNextWindow, eLine, eLeftOffset, eRightOffset))
};
