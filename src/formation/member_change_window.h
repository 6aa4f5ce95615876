#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class Player;
class StatusSet;
class LabelSet;
class ParameterLabel;
class ChangeLineController;

// One half of the comparison window: a footballer's ability rows, each with an arrow against the compared footballer,
// then his skills.
class ChangeMemberParam : public platform::Component {
 public:
  virtual void SetPlayerParams(const Ref<Player>& player, const Ref<Player>& compared, bool is_role_panel);
  // The rows have been made.
  bool StartEnd() const;
  const Ref<Player>& mPlayer() const { return m_player; }

  void OnWake() override;

  Ref<LabelSet> eLabel;
  Ref<ParameterLabel> eParamLabel;
  Ref<platform::Text> mName;
  Ref<platform::Text> mRare;
  Ref<platform::RawImage> ePosition;
  Ref<platform::RawImage> eSpeciality;
  // The field player's background, then the keeper's.
  std::vector<Ref<Node>> eBG;

 protected:
  void setupFieldPlayer(const Ref<Player>& player, bool is_role_panel);
  void setupGoalKeeper(bool is_role_panel);

  Ref<StatusSet> m_statusSet;
  Ref<Player> m_player;
  Ref<Player> m_compare_player;
  int m_id = 0;

 private:
  void setupRows(const Ref<Player>& player, bool keeper, bool is_role_panel);

  COMPONENT(ChangeMemberParam, FIELDS(eParamLabel), OPTIONAL(eLabel, mName, mRare, ePosition, eSpeciality, eBG))
};

// The second half: the dragged footballer's rows beside the target's, which carry the arrows.
class ChangeTargetMemberParam : public ChangeMemberParam {
 public:
  // The second footballer is not used: the dragged one comes from the first half.
  void SetPlayerParams(const Ref<Player>& target, const Ref<Player>& ignored, bool is_role_panel) override;

  void OnWake() override;

  Ref<Node> eNextPlayer;
  Ref<ChangeMemberParam> mNextPlayer;

 private:
  Ref<ChangeMemberParam> m_baseParam;

  COMPONENT(ChangeTargetMemberParam, FIELDS(eNextPlayer, mNextPlayer))
};

// While a card is dragged, shows the dragged footballer, and after a rest on a target both side by side. It keeps to
// the side of the pitch that the finger is not on.
class MemberChangeWindow : public platform::Component {
 public:
  void OpenBaseWindow(const Ref<Player>& player);
  void OpendNextWindow(const Ref<Player>& target, bool is_role_panel);
  void CloseNextWindow();
  void CloseWindow();
  void UpdatePos(Vec2 finger);

  void OnWake() override;

  Ref<Node> eOldPlayerWindow;
  Ref<Node> eNextPlayerWindow;
  Ref<ChangeLineController> eChangeLine;
  float eLeftOffset = -452;
  float eRightOffset = 2;

 private:
  void moveOut(const Ref<Node>& half) const;

  Ref<ChangeMemberParam> m_oldPlayer;
  Ref<ChangeTargetMemberParam> m_nextPlayer;
  float m_WindowOffset = -1e9f;
  Vec3 m_offset{0, 0, 0};
  Vec3 m_frameOutOffset{-1280, 0, 0};
  Vec3 m_nextWindowOffset{16, 0, 0};

  COMPONENT(MemberChangeWindow, FIELDS(eOldPlayerWindow, eNextPlayerWindow, eLeftOffset, eRightOffset),
            OPTIONAL(eChangeLine, m_frameOutOffset, m_nextWindowOffset))
};
