#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/award_item.h"
#include "platform/base/enum.h"
#include "platform/ui/forward.h"
#include "ui/dialog.h"

// The three lines of missions of a league in play, each with its mark: cleared or not.
class MissionPanel : public platform::Component {
 public:
  enum class Mission { PATTERN_1, PATTERN_2, PATTERN_3, MAX };

  struct MissionData {
    std::string mText;
    bool mIsClear = false;
  };

  void SetMissionTitle(const std::string& text);
  void SetButtonText(const std::string& text);
  // Fills the first lines; lines beyond the data keep what they showed.
  void SetMissionData(const std::vector<MissionData>* data);

 private:
  Ref<platform::Text> eTitleText, eButtonText;
  std::vector<Ref<platform::RawImage>> eMissionIcon;
  std::vector<Ref<platform::Text>> eMissionText;
  std::vector<std::string> eIconTexture;  // The open mark, then the cleared mark.

  COMPONENT(MissionPanel, FIELDS(eMissionIcon, eMissionText, eIconTexture), OPTIONAL(eTitleText, eButtonText))
};

struct MissionAwardPanelMissionParam {
  int evaluation_type = 0;  // A MissionAwardPanel::EVALUATION_TYPE: the star, or NONE for a prize for entering.
  bool is_clear = false;
  int condition_type = 0;  // The league condition, 0 to 6.
  int condition_value = 0;
  bool is_area = false;
  bool is_last = false;
  std::optional<AwardItem> award_item;
};

// One row of the mission dialog: a mission's star, what it asks and its prize, or a prize for entering.
class MissionAwardPanel : public platform::Component {
 public:
  MEMBER_ENUM(EVALUATION_TYPE, NONE, ONE, TWO, THREE, MAX);

  using MISSION_PARAM = MissionAwardPanelMissionParam;

  void SetParam(const MISSION_PARAM& param);
  void SetStarActive(int num, bool active);
  // What a mission asks, as its row writes it: empty for a prize for entering or an unknown star.
  static std::string ConditionText(const MISSION_PARAM& param);
  // The prize in words: a footballer's name, an item and its count, or a formation; empty for anything else.
  static std::string GetAwardItemName(const std::optional<AwardItem>& param);

 private:
  Ref<Node> ePanelImage, eStarImage;
  Ref<platform::Text> eText0, eText1, eText2;

  COMPONENT(MissionAwardPanel, OPTIONAL(ePanelImage, eStarImage, eText0, eText1, eText2))
};

// Lists every mission and prize for entering of an area or a league, and closes with OK.
class MissionAwardDialog : public Dialog {
 public:
  enum class Result { Ok, Close, Kind };
  enum class ButtonType { SystemNotSet = -1, Ok, OkClose, Kind };
  enum class Status { None, In, Normal, Out };
  static constexpr size_t SCROLL_ROWS = 4;  // More rows than this scroll.

  void AddParam(const MissionAwardPanel::MISSION_PARAM& param);
  void AddObject(const Ref<Node>& obj);
  Ref<Node> GetButton(Result idnt) const;
  void SetResult(Result result);
  const std::vector<Ref<Node>>& Rows() const { return objectList; }
  Status State() const { return state; }

  void OnStart() override;
  void OnStep() override;

  void OnButtonClickOk();
  void OnButtonClickClose();

  ButtonType buttonType = ButtonType::SystemNotSet;

 private:
  Ref<Node> eButtonOk, eButtonClose, ePanelTemplate, eContentsPanel, eScrollbar;
  Ref<platform::ScrollView> eScroll;
  float mOneObjectHeight = 0;
  int mResult = 0;
  std::vector<Ref<Node>> objectList;
  float totalHeight = 0;
  Status state = Status::None;

  COMPONENT(MissionAwardDialog, FIELDS(eButtonOk, ePanelTemplate, eContentsPanel, eScroll),
            OPTIONAL(eButtonClose, eScrollbar), HANDLERS(OnButtonClickOk, OnButtonClickClose))
};
