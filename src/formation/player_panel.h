#pragma once

#include <memory>

#include "avatar/render_player.h"
#include "platform/scene/animator.h"
#include "ui/controls/player_panel_base.h"

class CountBadge;
namespace platform {
class Image;
struct Sprite;
}  // namespace platform
class Player;

namespace FormationPanel {

ENUM(FooterType, Invalid = -1, Rare, Name, All);

// The foot of a panel: the rarity with its star, or the name.
class Footer : public platform::Component {
 public:
  using Type = FooterType;

  void SetParam(const Ref<Player>& player);
  void SetShowType(Type type);
  void CopySetting(const Ref<Footer>& origin);

  Ref<Node> eStar;
  Ref<platform::Text> eRare;
  Ref<Node> eSpeciality;
  Ref<platform::Text> eName;

 private:
  Type m_showType = Type::Name;
  bool m_isExistSpeciality = false;

  COMPONENT(Footer, FIELDS(eRare, eName), OPTIONAL(eStar, eSpeciality))
};

// The head of a panel: position, total, bonus and spare points, or position, spare points and weight.
class HeaderParam : public platform::Component {
 public:
  void SetParam(const Ref<Player>& player);
  void SetShowType(FooterType type);
  void SetTotalParam(const Ref<Player>& player);
  void SetBonusParam(const Ref<Player>& player);

  Ref<platform::Text> ePosition;
  Ref<platform::Text> eTotal;
  Ref<platform::Text> eBonus;
  Ref<platform::Text> eAdditional;
  Ref<platform::Text> eWeight;

 private:
  FooterType m_showType = FooterType::Name;

  COMPONENT(HeaderParam, FIELDS(ePosition, eTotal, eBonus, eWeight), OPTIONAL(eAdditional))
};

// The stamina gauge, or the force gauge of the half-time guide.
class HeaderStamina : public platform::Component {
 public:
  void SetParam(const Ref<Player>& player, bool is_field);
  void SetGaugeParam(bool max);
  void SetForceGaugeParam(float value, bool visible);

  Ref<Node> eGauge;
  Ref<Node> eGaugeFull;
  Ref<Node> eGaugeNotFull;
  Ref<platform::Text> eTiredText;

 private:
  float m_disp_stamina = 0;
  float m_stamina_max = 0;

  COMPONENT(HeaderStamina, FIELDS(eGauge, eGaugeFull, eGaugeNotFull, eTiredText))
};

// The helper mark and the boost gain.
class HeaderType : public platform::Component {
 public:
  void SetParam(const Ref<Player>& player);

  Ref<Node> eFriendIcon;
  Ref<Node> eBarcodeIcon;
  Ref<platform::Image> eBoostGain;
  std::shared_ptr<platform::Sprite> eBoostGainUpSprite;
  std::shared_ptr<platform::Sprite> eBoostGainDownSprite;
  Ref<platform::Text> eBoostGainText;
  Color eBoostUpColor{0.18f, 0.84f, 0.48f, 1};
  Color eBoostDownColor{1, 0.36f, 0.36f, 1};

  COMPONENT(HeaderType, FIELDS(eFriendIcon, eBoostGain, eBoostGainText, eBoostUpColor, eBoostDownColor),
            OPTIONAL(eBarcodeIcon, eBoostGainUpSprite, eBoostGainDownSprite))
};

}  // namespace FormationPanel

// A footballer's card on the formation screen: on the pitch, on the bench, in the reserves, on a role, or following
// the finger. All cards share one view, which the user switches.
class PlayerPanel : public PlayerPanelBase {
 public:
  MEMBER_ENUM(View, Invalid = -1, Status, Type, All);

  static constexpr const char* ANIM_TAG_FRIEND = "Friend_Ef";
  static constexpr const char* ANIM_TAG_BONUS = "Foot_Ef";

  static void ResetView() { mNextView = View::Status; }
  static View NextView();
  static inline View mNextView = View::Status;

  void SetPlayer(const Ref<Player>& player, Category category, bool isDisp) override;
  void SetParam();
  void UpdateParam() override;
  void UpdateBonusParam();
  void SetPanelObjectActive(bool active, bool dispgauge);
  void SetForceGauge(float value);
  void UpdateMask(bool isClubhouse);
  Ref<PlayerPanelBase> Clone() override;
  void ExchangeViewPlayer(const Ref<PlayerPanelBase>& other) override;
  void CopyFaceImage(const Ref<PlayerPanel>& other);
  void RequestFaceImage();
  void ResetImage();
  // Replays the friend and foot effects from the shared clock's times, so that every card pulses in step.
  void SwitchEnable();
  virtual void Reset() { ResetImage(); }
  std::optional<std::shared_ptr<platform::Texture>> ShownFace() const override;

  bool IsStudyingAbroad() const { return m_isStudyingAbroad; }
  bool IsTrading() const { return m_isTrading; }
  // A visible mask locks the card: it can be neither lifted nor dropped on.
  bool IsMasked() const;
  Ref<FormationPanel::Footer> mFooter() const { return eFooter ? eFooter->Get<FormationPanel::Footer>() : nullptr; }
  Ref<FormationPanel::HeaderParam> mHeaderParam() const {
    return eHeaderParam ? eHeaderParam->Get<FormationPanel::HeaderParam>() : nullptr;
  }
  Ref<FormationPanel::HeaderStamina> mHeaderStamina() const {
    return eHeaderStamina ? eHeaderStamina->Get<FormationPanel::HeaderStamina>() : nullptr;
  }
  Ref<FormationPanel::HeaderType> mHeaderType() const {
    return eHeaderType ? eHeaderType->Get<FormationPanel::HeaderType>() : nullptr;
  }

  void OnEnable() override;
  void OnStep() override;
  void OnDestroy() override;

  Ref<Node> eFootEffect;
  Ref<Node> eFriendEffect;
  Ref<Node> eFooter;
  Ref<Node> eHeaderParam;
  Ref<Node> eHeaderType;
  Ref<Node> eHeaderStamina;
  Ref<CountBadge> eBadge;
  Ref<platform::RawImage> eFaceImage;
  Ref<Node> eDefaultFace;
  Ref<platform::Graphic> e_FrameBaseImage;
  Ref<Node> e_PlayerFrame;
  Ref<platform::RawImage> e_NationalityFlag;
  Ref<platform::Animator> mFriendEffect;
  Ref<platform::Animator> mFootEffect;
  Color e_EmptyFrameColor{0.11f, 0.2f, 0.34f, 0.6f};
  Color e_PlayerFrameColor{0.11f, 0.2f, 0.34f, 1};

 protected:
  void setPlayerStatus();
  void setBadge();
  void setEffect();
  void setNationality();
  void setPositionFrame(int category);
  void makeMask();

  bool m_isSetupTypeInfo = false;
  Ref<Node> m_mask;
  Ref<platform::Text> m_maskText;
  bool m_isStudyingAbroad = false;
  bool m_isTrading = false;
  View mCurrentView = View::Invalid;
  uint32_t m_requestHandle = RenderPlayer::REQUEST_HANDLE_NULL;
  bool m_faceRequest = false;
  bool m_exchange = false;
  int m_frameCategory = 0;
  std::shared_ptr<platform::Texture> m_faceImage;

 private:
  // A part that is hidden is shown for the call, so that it is filled all the same.
  template <class F>
  static void WhileShown(const Ref<Node>& part, F&& fill);

  COMPONENT(PlayerPanel,
            FIELDS(eFooter, eHeaderParam, eHeaderStamina, eFaceImage, e_FrameBaseImage, e_EmptyFrameColor,
                   e_PlayerFrameColor),
            OPTIONAL(eFootEffect, eFriendEffect, eBadge, e_PlayerFrame, e_NationalityFlag, eHeaderType, eDefaultFace,
                     mFriendEffect, mFootEffect))
};
