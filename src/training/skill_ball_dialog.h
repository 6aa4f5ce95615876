#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/enum.h"
#include "platform/ui/forward.h"
#include "ui/dialog.h"

ENUM(SkillBallDialogButtonType, SystemNotSet = -1, FootballerClose, SkillClose, Close, Kind);
class AnimationControler;
class SkillBallDialog;
struct OwnedFootballerData;
namespace PlayerAvatar {
class AvatarController;
}
namespace platform {
class Animator;
}

// A footballer of the skill-item dialog's list, and the footballer shown above the five slots.
class ItemUseMisaEraserPanel : public platform::Component {
 public:
  virtual void SetParam(const Ref<SkillBallDialog>& dialog, const std::shared_ptr<OwnedFootballerData>& record);
  void OnButtonClickOk();
  // His profile, in a window of its own.
  void OnButtonClickPanel();
  const std::shared_ptr<OwnedFootballerData>& Record() const { return mOwnedFootballerData; }

  Ref<Node> ePosition, eRareImage, eNationality;
  Ref<platform::Text> ePlayerNameText, eLevelText, ePlayerPowerText, eAwakeText, eBtnOkText;
  std::vector<Ref<Node>> eRareStar;
  Ref<Node> eBtnOk;

 protected:
  std::shared_ptr<OwnedFootballerData> mOwnedFootballerData;
  Ref<SkillBallDialog> mSkillBallDialog;
  Ref<PlayerAvatar::AvatarController> m_avatar;

  COMPONENT(ItemUseMisaEraserPanel,
            OPTIONAL(ePosition, eRareImage, eNationality, ePlayerNameText, eLevelText, ePlayerPowerText, eAwakeText,
                     eBtnOkText, eRareStar, eBtnOk),
            HANDLERS(OnButtonClickOk, OnButtonClickPanel))
};

// A footballer of the list with his five skills; those a ball set are outlined in the label's colour.
class ItemUseSkillBallPanel : public ItemUseMisaEraserPanel {
 public:
  static constexpr int SKILL_PANEL_NUM = 5;

  void SetParam(const Ref<SkillBallDialog>& dialog, const std::shared_ptr<OwnedFootballerData>& record) override;

  std::vector<Ref<Node>> eSkillWindow;
  std::vector<Ref<platform::Text>> eSkillText, eSkillNameText;

  COMPONENT(ItemUseSkillBallPanel, OPTIONAL(eSkillWindow, eSkillText, eSkillNameText))
};

// One of the five slots of the slot form: its label, its skill and the button that chooses it.
class ItemUseSkillBallSkillPanel : public platform::Component {
 public:
  void SetParam(const Ref<SkillBallDialog>& dialog, int slot, const std::string& name);
  void OnButtonClick();
  void SetButtonEnable(bool enable);
  bool IsButtonEnabled() const;
  void SetSkillNameColor(float red, float green, float blue) { SetSkillNameColor(Color{red, green, blue, 1}); }
  void SetSkillNameColor(const Color& color);
  void SetSkillNameOutlineColor(float red, float green, float blue) {
    SetSkillNameOutlineColor(Color{red, green, blue, 1});
  }
  void SetSkillNameOutlineColor(const Color& color);
  void EnableSkillNameOutline(bool by_ball);
  void SetOutlineEnable(bool enable);
  void DisableSkillNameOutlineColor() { SetOutlineEnable(false); }
  void SetErrorText(const std::string& text);
  void DisableErrorText();
  int Id() const { return mId; }

  Ref<platform::Text> eSkillNameText, eSkillText, eBtnText, e_SkillErrorText;
  Ref<platform::Button> eBtnOk;

 private:
  Ref<SkillBallDialog> mSkillBallDialog;
  int mId = -1;

  COMPONENT(ItemUseSkillBallSkillPanel, FIELDS(eBtnOk),
            OPTIONAL(eSkillNameText, eSkillText, eBtnText, e_SkillErrorText), HANDLERS(OnButtonClick))
};

// Greys the graphics it names while its button cannot be pressed.
class SkillBallSelectButton : public platform::Component {
 public:
  void OnStart() override;
  void OnStep() override;

  std::vector<Ref<platform::Graphic>> eTargetGraphics;
  Color eEnabledColor = Color::White();
  Color eDisabledColor{0.5f, 0.5f, 0.5f, 1};

 private:
  void Paint(bool enabled);

  Ref<platform::Button> m_Button;
  bool m_IsEnabled = false;

  COMPONENT(SkillBallSelectButton, OPTIONAL(eTargetGraphics, eEnabledColor, eDisabledColor))
};

// The picker of a skill item's use: a list of footballers to choose one from, or the five skill slots of one
// footballer with only those the item may act on pressable. It only picks; its opener confirms and asks the server.
class SkillBallDialog : public Dialog {
 public:
  using ButtonType = SkillBallDialogButtonType;
  MEMBER_ENUM(Result, Footballer, Skill, Close, Kind);
  MEMBER_ENUM(Status, None, In, Normal, Out);
  MEMBER_ENUM(SkillSlot, Logic01, Logic02, Logic03, Setplay, Passive, Max);

  static constexpr int ErrorInvalidArguments = -1;
  static constexpr int ErrorLevelDeficit = -2;
  static constexpr int ErrorInvalidTargetPlayer = -3;
  static constexpr int ErrorInvalidDuplicateTactics = -4;

  void SetTitleText(const std::string& text);
  void SetMessage(const std::string& text);
  void SetParameterOwnedFootballerDataList(ButtonType type,
                                           const std::vector<std::shared_ptr<OwnedFootballerData>>& records,
                                           int item_id);
  void SetParameterOwnedFootballerData(ButtonType type, const std::shared_ptr<OwnedFootballerData>& record,
                                       int item_id);
  void SetButtonType(ButtonType type);
  // The slot a ball may go into: 0 any logic slot, 1 to 5 that slot, below 0 none (the Error constants).
  static int CheckUseableSkillBall(const std::shared_ptr<OwnedFootballerData>& record, int item_id, int& override_slot);

  // The slot chosen, 0 to 4, or the footballer's id; -1 before a choice.
  int GetSelectId() const { return mSelectId; }
  const std::shared_ptr<OwnedFootballerData>& GetOwnedFootballerData() const { return mFootballerData; }
  std::array<int, 5> GetOwnedFootballerSkillList() const;
  Ref<Node> GetButton(Result result) const;
  int RowCount() const { return static_cast<int>(mPanelList.size()); }
  Ref<ItemUseMisaEraserPanel> RowAt(int index) const;
  Status State() const { return state; }
  ButtonType Type() const { return mButtonType; }

  void OnButtonClickFootballer(int id);
  void OnButtonClickSkill(int slot);
  void OnButtonClickClose();

  void OnStart() override;
  void OnStep() override;

  Ref<Node> eButtonClose;
  Ref<platform::Text> eTitleText, eMessageInfoText;
  Ref<Node> eListWindow;
  Ref<platform::Text> eTextListWindow;
  Ref<Node> eScrollWindow;
  Ref<platform::ScrollView> scrollArea;
  Ref<Node> eItemUseSkillBallPanelTemplate, eItemUseMisaEraserPanelTemplate;
  Ref<Node> eItemUseSkillBallPanel, eItemUseMisaEraserPanel;
  Ref<Node> eUseSkillBall;
  Ref<ItemUseMisaEraserPanel> ePlayerInfo;
  std::vector<Ref<ItemUseSkillBallSkillPanel>> eItemUseSkillBallSkillPanel;
  Ref<platform::Text> ePlayerTextTitle;

 private:
  void UpdateButtonType();
  void AddRow(const Ref<Node>& row_template, const std::shared_ptr<OwnedFootballerData>& record);
  void SetResult(Result result);

  std::vector<Ref<ItemUseMisaEraserPanel>> mPanelList;
  std::vector<std::shared_ptr<OwnedFootballerData>> mFootballerDataList;
  std::shared_ptr<OwnedFootballerData> mFootballerData;
  ButtonType mButtonType = ButtonType::SystemNotSet;
  Result mResult = Result::Kind;
  int mSelectId = -1;
  Status state = Status::None;
  Ref<platform::Animator> m_Anim;
  Ref<AnimationControler> m_AnimCtrl;

  COMPONENT(SkillBallDialog,
            OPTIONAL(eButtonClose, eTitleText, eMessageInfoText, eListWindow, eTextListWindow, eScrollWindow,
                     scrollArea, eItemUseSkillBallPanelTemplate, eItemUseMisaEraserPanelTemplate,
                     eItemUseSkillBallPanel, eItemUseMisaEraserPanel, eUseSkillBall, ePlayerInfo,
                     eItemUseSkillBallSkillPanel, ePlayerTextTitle),
            HANDLERS(OnButtonClickClose))
};
