/*
 * Describes a training's report as plain data and declares the dialog that displays it. The window
 * takes one PanelParam per slot and passes its parts to the panels at that index in
 * e_ResultPanelList and e_AnimeResultPanelList, of which one is shown. Its Status runs from IN
 * through NORMAL to OUT, where m_result is handed to the dialog's end.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/enum.h"
#include "platform/ui/forward.h"
#include "ui/dialog.h"

// NUM is no look of its own: as a cell's type it gives a transparent ground.
ENUM(TrainingResultCommonWindowPanelInfoType, NORMAL, GET_INFO, NUM);

// One cell of a training's report: a title and a value, on a plain or bright ground, and highlighted or not. A null
// title shows the cell's icon instead.
struct TrainingResultCommonWindowPanelParam {
  using PanelInfoType = TrainingResultCommonWindowPanelInfoType;

  TrainingResultCommonWindowPanelParam(std::optional<std::string> title, std::optional<std::string> value,
                                       PanelInfoType type, bool is_animation)
      : m_TitleText(std::move(title)), m_ValueText(std::move(value)), m_InfoType(type), m_IsAnimation(is_animation) {}

  std::optional<std::string> m_TitleText;
  // Null leaves the panel's value text as it was.
  std::optional<std::string> m_ValueText;
  PanelInfoType m_InfoType = PanelInfoType::NORMAL;
  // Chooses the slot's panel from e_AnimeResultPanelList instead of the plain one.
  bool m_IsAnimation = false;
};

// One look of a report cell.
class TrainingResultCommonPanel : public platform::Component {
 public:
  void SetVisible(bool visible);
  void SetTitle(const std::optional<std::string>& text);
  void SetValue(const std::optional<std::string>& text);
  // Colours the value only; the title keeps its own colour.
  void SetTextColor(const Color& color);
  void SetPanelColor(const Color& color);

  // Carries the ground's colour, and its node is what SetVisible switches.
  Ref<platform::Image> e_ImageBase;
  Ref<Node> e_ObjectTitleIcon;
  Ref<platform::Text> e_TextTitle, e_TextValue;

  COMPONENT(TrainingResultCommonPanel, OPTIONAL(e_ImageBase, e_ObjectTitleIcon, e_TextTitle, e_TextValue))
};

// The report of a finished training: a title, a line of information and up to PANEL_NUM cells. Its OK button shows
// after a moment.
class TrainingResultCommonWindow : public Dialog {
 public:
  using PanelParam = TrainingResultCommonWindowPanelParam;
  using PanelInfoType = TrainingResultCommonWindowPanelInfoType;
  // NONE lasts until OnStart; OK is accepted in NORMAL only.
  MEMBER_ENUM(Status, NONE, IN, NORMAL, OUT, NUM);
  MEMBER_ENUM(Result, OK, NUM);

  static constexpr int PANEL_NUM = 8;
  // In seconds.
  static constexpr float OK_BUTTON_DELAY_TIME_DEFAULT = 0.5f;

  void SetTitle(const std::optional<std::string>& text);
  void SetInfo(const std::optional<std::string>& text);
  void SetOkButtonDelayTime(std::optional<float> seconds);
  void SetPanelParam(const std::vector<PanelParam>* params);
  // Changes one slot and, unlike the list form, neither resets the others nor starts the button's
  // delay.
  void SetPanelParam(int index, const PanelParam* param);
  void SetPanelText(int index, const std::optional<std::string>& title, const std::optional<std::string>& value);
  void SetPanelColor(int index, PanelInfoType type);
  void SetPanelVisible(int index, bool visible, bool highlighted);
  void Reset();
  void setVisibleOkButton(bool visible);
  void OnClickOk();
  void setResult(int result);
  Status State() const { return m_state; }

  void OnStart() override;
  void OnStep() override;

  Ref<platform::Text> e_TextTitle, e_TextInfo, e_TextOkButton;
  Ref<Node> e_ObjectOkButton;
  // Both lists are indexed by slot and may be shorter than PANEL_NUM; a slot without a panel is
  // skipped.
  std::vector<Ref<TrainingResultCommonPanel>> e_ResultPanelList;
  std::vector<Ref<TrainingResultCommonPanel>> e_AnimeResultPanelList;

 private:
  static bool isValidPanelIndex(int index) { return index >= 0 && index < PANEL_NUM; }
  Ref<TrainingResultCommonPanel> Plain(int index) const;
  Ref<TrainingResultCommonPanel> Highlighted(int index) const;
  platform::Task ShowOkButtonLater(float seconds);

  Status m_state = Status::NONE;
  // A Result value or whatever setResult was given; it is read only in OUT.
  int m_result = 0;
  // Read when SetPanelParam is called with a list, so a later change does not affect a wait under
  // way.
  float m_okButtonDelayTime = OK_BUTTON_DELAY_TIME_DEFAULT;

  COMPONENT(TrainingResultCommonWindow, FIELDS(e_ResultPanelList, e_AnimeResultPanelList),
            OPTIONAL(e_TextTitle, e_TextInfo, e_TextOkButton, e_ObjectOkButton), HANDLERS(OnClickOk))
};
