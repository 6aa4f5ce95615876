// The cards of the helper setting screen: the footballer card itself, the list entries of the own club's footballers
// and of the friends' or union members' helpers, and the scene-wide timing of their effect.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"
#include "ui/controls/player_face_panel.h"

class RentalPlayer;
class FieldPlayer;
class GoalKeeper;
class Player;
struct CupHelper;
struct GuildHelper;
struct OtherUser;
struct OwnedFootballerData;
namespace platform {
class Animator;
}

namespace RentalPlayerSetting {

class InnerPanelEnable;
class PanelEffectManage;

// One footballer's card: inside a list entry, as a place, and as the ghost under the finger. Each part of its layout
// may be missing and is then skipped.
class PlayerPanel : public PlayerFacePanel {
 public:
  static constexpr const char* ANIM_TAG_FRIEND = "Friend_Ef";
  static constexpr std::array<const char*, 5> MEMBER = {"Scene/Friend/Sprite/member01", "Scene/Friend/Sprite/member02",
                                                        "Scene/Friend/Sprite/member03", "Scene/Friend/Sprite/member04",
                                                        "Scene/Friend/Sprite/member05"};
  static constexpr std::array<const char*, 6> FRIEND_NUM = {"",
                                                            "Scene/Coaching/Sprite/CoachCheckNum_01",
                                                            "Scene/Coaching/Sprite/CoachCheckNum_02",
                                                            "Scene/Coaching/Sprite/CoachCheckNum_03",
                                                            "Scene/Coaching/Sprite/CoachCheckNum_04",
                                                            "Scene/Coaching/Sprite/CoachCheckNum_05"};

  static inline Ref<PanelEffectManage> mEffectManage;

  void SetRentalPlayer(const Ref<RentalPlayer>& rental, bool is_union);
  // Rebuilds the card from its helper; an empty card shows the place.
  void UpdateParam() override;
  // The own helper's mark, with its text.
  void UpdateRental(const std::string& text);
  // A friend's or member's place number.
  void UpdateRental();
  void SetFriendEffect(bool is_rental);
  void SwitchEnable();
  // The card's footballer, refreshed from the helper's record; null without one.
  Ref<Player> GetPlayer();
  void ImageRefresh() { RequestFaceImage(); }
  void ResetHelper();
  void finalize() override;
  // The view exchange at a drop, which also tells the scene what it chose.
  void ExchangeViewPlayer(const Ref<PlayerPanelBase>& other) override;
  static void GetFieldPlayerParameter(const Ref<FieldPlayer>& player, const std::shared_ptr<OwnedFootballerData>& f);
  static void GetGoalKeeperParameter(const Ref<GoalKeeper>& player, const std::shared_ptr<OwnedFootballerData>& f);

  int mRental() const { return m_rental; }
  void mRental(int rental) { m_rental = rental; }

  std::shared_ptr<CupHelper> m_Helper;
  int m_Index = -1;
  int m_ReserveIndex = -1;
  Ref<RentalPlayer> m_rental_player;
  bool m_is_union = false;

  void OnStart() override;
  void OnDestroy() override;

 private:
  void SetEffect();
  void Clear();
  void ShowMark();
  // A texture by resource path, or null.
  static std::shared_ptr<platform::Texture> LoadTexture(const char* path);

  int m_rental = 0;
  Ref<FieldPlayer> m_field_player;
  Ref<GoalKeeper> m_goal_keeper;
  Ref<Node> m_figure;  // The avatar that the face is rendered from.

  Ref<InnerPanelEnable> ePanel;
  Ref<Node> eBase, eFrame, eFooter, eParam;
  Ref<platform::RawImage> eBaseRawImage;
  Ref<platform::Image> eImageRarity;
  Ref<platform::Text> eRarityText;
  Ref<platform::RawImage> eImageSpeciality;
  Ref<platform::Text> eNameText, ePositionText, eParamText;
  Ref<Node> eFriendFrame;
  Ref<platform::RawImage> eFriendNum;
  Ref<Node> e_HelperTextFrame;
  Ref<platform::Text> e_HelperText;
  Ref<Node> eFriendEffect;
  Ref<platform::Animator> eFriendEffectAnim;
  Ref<Node> eGrayPanel;

  COMPONENT(PlayerPanel, OPTIONAL(ePanel, eBase, eFrame, eFooter, eParam, eBaseRawImage, eImageRarity, eRarityText,
                                  eImageSpeciality, eNameText, ePositionText, eParamText, eFriendFrame, eFriendNum,
                                  e_HelperTextFrame, e_HelperText, eFriendEffect, eFriendEffectAnim, eGrayPanel))
};

// What the two kinds of list entry share: their inner card, made from a template, and a tap that opens the profile.
class ListEntry : public platform::Component {
 public:
  std::shared_ptr<OwnedFootballerData> GetFootballer() const;
  std::shared_ptr<CupHelper> GetHelper() const;
  const Ref<PlayerPanel>& GetPlayerPanel() const { return m_player_panel; }
  void ImageRefresh();
  void ClickPlayerPanel();
  void SetDisable(bool shown);
  void OnDestroy() override;

  Ref<RentalPlayer> eRentalPlayer;
  Ref<Node> ePlayer, eDisable, eRentalPlayerPanel;

 protected:
  void MakeInnerCard(int index, const std::shared_ptr<CupHelper>& helper, bool is_union, const std::string& name);
  virtual bool IsOwnFootballer() const = 0;

  Ref<Node> m_panel;
  Ref<PlayerPanel> m_player_panel;

  COMPONENT(ListEntry, FIELDS(eRentalPlayer, ePlayer, eRentalPlayerPanel), OPTIONAL(eDisable),
            HANDLERS(ClickPlayerPanel))
};

// An own footballer in the list of the lending window.
class HelperPanel : public ListEntry {
 public:
  void Init(int index, const std::shared_ptr<OwnedFootballerData>& footballer);

  Ref<platform::RawImage> eSpeciality;
  Ref<platform::Image> ePosition, eRarity;
  Ref<platform::Text> eName, eLevel, eAwake;

 private:
  bool IsOwnFootballer() const override { return true; }

  COMPONENT(HelperPanel, OPTIONAL(eSpeciality, ePosition, eRarity, eName, eLevel, eAwake), HANDLERS(ClickPlayerPanel))
};

// Another club and its helper, with its standing in the current cup.
class RentalPanel : public ListEntry {
 public:
  void Init(int index, const std::shared_ptr<CupHelper>& helper);
  void Init(int index, const std::shared_ptr<GuildHelper>& helper);

  Ref<platform::Text> eName, eLevel, eHome, eRank, eStanding, eScore;
  Ref<platform::RawImage> eNationality;
  Ref<Node> e_Division, eImageKo;

 private:
  void ShowClub(const CupHelper& helper);
  bool IsOwnFootballer() const override { return false; }

  COMPONENT(RentalPanel, OPTIONAL(eName, eLevel, eHome, eRank, eStanding, eScore, eNationality, e_Division, eImageKo),
            HANDLERS(ClickPlayerPanel))
};

// The reference animator whose time every card's effect takes, and the frames by position.
class PanelEffectManage : public platform::Component {
 public:
  Ref<Node> GetPositionFrame(int category) const;
  float mFriendEffFrame() const;
  void OnWake() override { PlayerPanel::mEffectManage = this; }

  Ref<platform::Animator> mFriendEffect;
  std::vector<Ref<Node>> ePositionFrames;

  COMPONENT(PanelEffectManage, OPTIONAL(mFriendEffect, ePositionFrames))
};

// Keeps a card's effect in step whenever the card shows again.
class InnerPanelEnable : public platform::Component {
 public:
  void OnEnable() override;
  void OnStart() override;

  Ref<PlayerPanel> eTarget;

  COMPONENT(InnerPanelEnable, OPTIONAL(eTarget))
};

// The own club as another club would see it, from the session's user record.
std::shared_ptr<OtherUser> OwnClub();
// A footballer of the club's own, wrapped as a helper of its own club.
std::shared_ptr<CupHelper> OwnHelper(const std::shared_ptr<OwnedFootballerData>& footballer);

}  // namespace RentalPlayerSetting
