/*
 * Declares the managers of the pitch, bench and reserve cards. An index picks the card, -1 to 9 on
 * the pitch and 0 to 6 on the bench, and one outside the range is ignored. The pitch and bench
 * classes turn their node lists into fixed arrays of cards on waking, while the reserves keep no
 * cards of their own and go through their scroll control.
 */
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class Player;
class PlayerPanel;
class Team;
class TheGame;
class ScrollPlayerGridViewControl;
namespace PlayerSort {
class SettingData;
}

// The eleven cards on the pitch. A formation slot's point becomes a card's place, and six role icons stay beside the
// cards of those who hold the roles.
class FieldPlayerManager : public platform::Component {
 public:
  static constexpr Vec2 ROLE_ICON_BASE_POSITION{-90, -45};
  // The step in y between icons on the same card: the second stands 17 from the first, the third
  // 34.
  static constexpr float ROLE_ICON_HEIGHT_DIFF = 17;
  // The offset starts again after this many icons, so a stack reaches at most 85 from its base.
  static constexpr int ROLE_ICON_ROWS = 6;

  // Index -1 is the keeper, 0 to 9 the field slots.
  void SetPos(Vec2 _move, std::function<void()> _end, bool _anim, int _index);
  void ResetPanelPosition(bool _opponent);
  void SetPlayer(const Ref<Player>& player, int _index);
  void UpdateBoost(const Ref<TheGame>& game, const Ref<Team>& team);
  void UpdateParam(const Ref<TheGame>& game, const Ref<Team>& team);
  // Rewrites the bonus alone and does not apply the passive skills.
  void UpdateBonusParam();
  void ResetPanel();
  void SetShowRoleText(bool show);
  void SetHeaderStaminaEnable(bool enable);
  Ref<PlayerPanel> Panel(int index) const;

  void OnWake() override;
  void OnStart() override;
  void OnLateStep() override;

  std::vector<Ref<Node>> ePlayer;
  Ref<Node> eGoalKeeper;
  // Added to the field cards' places too, not only to the keeper's.
  Vec2 eGoalKeeperOffset{0, 0};
  bool mIsOpponentPos = false;
  Vec2 eOwnedOffset{0, 0};
  Vec2 eOpponentOffset{0, 0};
  // Card units to one formation unit. ResetPanelPosition divides by it, so it must not be zero.
  float ePositionScale = 20;
  Ref<Node> e_CaptainIcon;
  Ref<Node> e_LeftCornerKickIcon;
  Ref<Node> e_RightCornerKickIcon;
  Ref<Node> e_ShortFreeKickIcon;
  Ref<Node> e_LongFreeKickIcon;
  Ref<Node> e_PKIcon;

 private:
  void updateRoleTextPosition();

  // Indexed by the same role number as the team's mRolePositions.
  std::array<Ref<Node>, 6> m_rolePanelRectTransforms;
  std::array<Ref<PlayerPanel>, 10> m_fieldPlayer;
  Ref<PlayerPanel> m_goalKeeper;

  COMPONENT(FieldPlayerManager, FIELDS(ePlayer, eGoalKeeper, eGoalKeeperOffset, eOwnedOffset, eOpponentOffset,
                                       ePositionScale, e_CaptainIcon, e_LeftCornerKickIcon, e_RightCornerKickIcon,
                                       e_ShortFreeKickIcon, e_LongFreeKickIcon, e_PKIcon))
};

// Reports where its own node stands on the screen, as the formation camera sees it; measured once.
class ChangeLineController : public platform::Component {
 public:
  Ref<platform::Camera> eCamera;

 private:
  COMPONENT(ChangeLineController, OPTIONAL(eCamera))
};

// The seven bench places, filled from the front.
class BenchManager : public platform::Component {
 public:
  void SetPlayer(const Ref<Player>& player, int index);
  // Also dims or restores the frame image, which the overload for a single place leaves alone.
  void SetDisp(bool on);
  void SetDisp(int index, bool enable);
  void SetPanelObjectActive(int index, bool active, bool dispgauge);
  int GetBenchNum() const;
  void ResetPanel();
  void UpdateParam();
  void SetHeaderStaminaEnable(bool enable);
  void SetInactive();
  Ref<PlayerPanel> Panel(int index) const;

  void OnWake() override;
  void OnEnable() override;

  Ref<Node> eBenchObject;
  std::vector<Ref<Node>> ePlayer;
  Ref<platform::Graphic> eFrameImage;
  Color eOffColor{0.07f, 0.14f, 0.24f, 0.6f};

 private:
  // The frame's colour as found on waking.
  Color m_baseColor;
  std::array<Ref<PlayerPanel>, 7> m_bench;

  COMPONENT(BenchManager, FIELDS(eBenchObject, ePlayer, eOffColor), OPTIONAL(eFrameImage))
};

// Every owned footballer who is neither on the pitch nor on the bench, sorted and filtered as the user chose.
class ReserveManager : public platform::Component {
 public:
  // Adds one footballer to what is already listed; a fresh list needs ResetList first, as
  // SetSortList does.
  void SetPlayer(const Ref<Player>& player);
  // Takes nodes that carry a Player, and may be called while the list is hidden.
  void SetSortList(const std::vector<Ref<Node>>& objects);
  void DeletePlayer(const Ref<Node>& panel);
  void MovePlayer(const Ref<Player>& player);
  void SetMemberNum(int count, bool is_filtering);
  void CheckEmpty() { checkEmptyMsg(); }
  void ResetScrollPosition();
  void UpdateSortFiltering(bool is_filtering);
  void UpdateMaskAll(bool isClubhouse);
  void UpdateParam() { ScrollUpdate(); }
  // Gives -1 when there is no scroll control.
  int GetPlayerIndex(const Ref<Player>& player) const;
  void ChangePlayer(int index, const Ref<Player>& player);
  int PlayerCount() const;
  void ResetList();

  void OnWake() override;
  void OnEnable() override;
  void OnDestroy() override;

  Ref<Node> ePlayerPanel;
  Ref<ScrollPlayerGridViewControl> eScroll;
  Ref<platform::Text> eMemberNumText;
  Ref<platform::Text> e_EmptyText;
  Ref<Node> eLockerRoomBtn;
  Ref<Node> e_SortFilteringObj;

 private:
  void ScrollUpdate();
  void checkEmptyMsg();

  // This and the next field hold the last values given to SetMemberNum, so that DeletePlayer can
  // redo the text.
  int m_count = 0;
  bool m_is_filtering = false;
  // Set by SetSortList; while it is true, OnEnable refreshes the cards.
  bool m_sortChange = false;
  // The mode last given to UpdateMaskAll.
  bool m_isClubHouse = false;

  COMPONENT(ReserveManager, FIELDS(ePlayerPanel, eScroll, eMemberNumText),
            OPTIONAL(eLockerRoomBtn, e_SortFilteringObj, e_EmptyText))
};
