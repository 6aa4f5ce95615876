/*
 * Declares the dialog that lists footballer level-ups and the row component its list is made of.
 * Rows reach the dialog one at a time through AddParam, as the same row type that the level-up
 * reports carry, and Panels gives callers the row components. Each panel keeps its own state,
 * level and experience counters, and IsLevelupEnd tells whether its gauge is still due to move.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/enum.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"
#include "squad/profile/levelup/level_up_report.h"
#include "ui/dialog.h"

// Declarations are enough here because the panel holds both through shared_ptr, which accepts an
// incomplete type. Code that reads their members has to include the definitions.
struct FootballerLevelData;
struct CommonFootballerData;
namespace PlayerAvatar {
class AvatarController;
}

// One footballer's row: marks, name, old and new level, and an experience gauge that fills level by level.
class LevelUpPanel : public platform::Component {
 public:
  // UP_WAIT is the one state that IsLevelupEnd counts as unfinished. A new state counts as
  // unfinished too until it is added to that test.
  enum class STATE { NONE, UP_WAIT, WAIT, WAIT_ANIME_OFF };
  using Row = LevelUpReportData::ListItemParam;

  void SetParam(const Row& row);
  void SetActive(bool active);
  // A row without a master footballer has nothing to wait for.
  bool IsLevelupEnd() const {
    return mState == STATE::WAIT || mState == STATE::WAIT_ANIME_OFF || mState == STATE::NONE;
  }
  void SetAnimation(const char* state);
  bool SetGaugeSize(int which);
  STATE State() const { return mState; }
  int DrawLevel() const { return drawLevel; }
  int64_t LevelExperience() const { return levelExperience; }

  void OnStart() override;
  void OnStep() override;

  float eGuageRate = 1;

 private:
  void SetFootBaller(const Row& row);
  void CreateAvatarImage(int footballer_id);
  void SetFaceImage(std::shared_ptr<platform::Texture> texture);
  void StepGauge();
  int Requirement(int level) const;
  int64_t ToNext(int level, int64_t progress) const;
  void ShowShownLevel(const Color& color);

  Ref<platform::RawImage> eIconImage, eIconFlag, eIconPosition, eIconSpecialty, eIconRare;
  Ref<platform::Text> eAwakeText;
  Ref<platform::Image> eGaugeBase, eGaugeOrange, eGaugeYellow;
  Ref<Node> e_PanelRect;
  Ref<platform::Text> eNameText, eLevelText, eArrowText, eLevelUpText, eLevelUpTextFlash;
  Ref<platform::Text> eTotalExpText, eTotalNumExpText, eNextLevelText, eNextLevelNumText, eGetExpText, eGetExpNumText;
  Ref<platform::Text> eTitleText;
  std::string e_ArrowTextKey = "MSG_LEVELUP_T_ARROW";
  Ref<PlayerAvatar::AvatarController> m_avatar;
  Ref<platform::Animator> e_Anim;
  Ref<AnimationControler> e_AnimCtrl;

  // Starts null, so code that can run before a row is set has to check it.
  std::shared_ptr<Row> mParam;
  int drawLevel = 0;
  int addExperience = 1;
  int64_t levelExperience = 0;
  float experienceFloat = 0;
  float totalExperienceFloat = 0;
  std::shared_ptr<FootballerLevelData> levelData;
  std::shared_ptr<CommonFootballerData> footballerData;
  // A panel begins in NONE, so IsLevelupEnd is already true before any row has been given to it.
  STATE mState = STATE::NONE;

  // The macro names the members themselves, so renaming one means changing it here as well.
  // Members under OPTIONAL may be left unset and need a null check before use.
  COMPONENT(LevelUpPanel,
            FIELDS(eGaugeOrange, eGaugeYellow, e_PanelRect, eNameText, eLevelText, eArrowText, eLevelUpText,
                   eTotalExpText, eTotalNumExpText, eNextLevelText, eNextLevelNumText),
            OPTIONAL(eIconImage, eIconFlag, eIconPosition, eIconSpecialty, eIconRare, eAwakeText, eGaugeBase,
                     eLevelUpTextFlash, eGetExpText, eGetExpNumText, eTitleText, e_ArrowTextKey, e_Anim, e_AnimCtrl,
                     eGuageRate))
};

// With SystemNotSet at -1 the usable types start at 0, and Kind, being last, equals their number,
// 2. A new type therefore goes before Kind.
ENUM(LevelUpDialogButtonType, SystemNotSet = -1, Ok, OkClose, Kind);

// The footballer rows of one level-up report: several at their final state, or one whose gauge fills.
class LevelUpDialog : public Dialog {
 public:
  MEMBER_ENUM(Status, None, In, Wait, Normal, Out);
  using ButtonType = LevelUpDialogButtonType;
  MEMBER_ENUM(Result, Ok, Close, Kind);
  static constexpr float SKIP_WAIT_TIME = 0.5f;

  void SetButtonType(ButtonType type);
  void UpdateButtonType();
  void SetButtonsLive(bool live);
  void SetTitle(const std::string& title);
  void PlayJingle();
  void AddParam(const LevelUpReportData::ListItemParam& row);
  Ref<Node> GetButton(Result result) const;
  void SetResult(Result result);
  void OnButtonClickOk();
  void OnButtonClickClose();
  Status State() const { return state; }
  // This refers to the live list, so adding a row can invalidate iterators that a caller still
  // holds.
  const std::vector<Ref<LevelUpPanel>>& Panels() const { return m_levelUpPanelList; }

  void OnStart() override;
  void OnStep() override;

  std::string mTitleText;

 private:
  void AddObject(const Ref<Node>& object);
  void CullRows();

  Ref<Node> eButtonOk, eButtonClose;
  Ref<platform::Text> eTitleText, eTextLevelUp, eTextListName;
  // Shown while the gauges still count, so that the report does not read as final before it is.
  Ref<Node> eCountingText;
  Ref<Node> ePanelTemplate, eContentsPanel;
  Ref<platform::ScrollView> eScroll;
  Ref<Node> e_SctollRect, e_RectTransform, eScrollbar;
  float eRowGap = 8;
  std::vector<Ref<LevelUpPanel>> m_levelUpPanelList;
  // Stays at SystemNotSet, outside the usable range of 0 to 1, until a type is chosen.
  ButtonType buttonType = ButtonType::SystemNotSet;
  // The initial 0 has the same value as Result::Ok, so a result that was not set reads as Ok.
  int mResult = 0;
  std::vector<Ref<Node>> objectList;
  float totalHeight = 0;
  // The height that the list's view is laid out with, which it keeps from the fourth row on.
  float m_fullViewHeight = -1;
  Status state = Status::None;
  float m_wait_timer = 0;

  COMPONENT(LevelUpDialog,
            FIELDS(eButtonOk, eButtonClose, eTextLevelUp, ePanelTemplate, eContentsPanel, eScroll, e_SctollRect,
                   e_RectTransform),
            OPTIONAL(eTitleText, eTextListName, eScrollbar, eRowGap, eCountingText),
            HANDLERS(OnButtonClickOk, OnButtonClickClose))
};
