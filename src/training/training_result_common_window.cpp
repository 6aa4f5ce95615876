/*
 * Fills a dialog with the cells of a training's report and carries it from opening to its end.
 * CallTrainingResultDialog creates the window, sets the texts and the button's delay, then calls
 * SetPanelParam, which fills the cells and starts the wait for the button with the delay held at
 * that moment. Each slot has a plain and a highlighted panel at the same index: both receive the
 * content, and SetPanelVisible shows one of them. OnClickOk and setResult only record the result
 * and set OUT; OnStep then finishes the dialog.
 */
#include "training/training_result_common_window.h"

#include "core/sound.h"
#include "masterdata/text_data.h"
#include "platform/scene/node.h"
#include "platform/scene/task.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(TrainingResultCommonPanel);
REGISTER_COMPONENT(TrainingResultCommonWindow);
REGISTER_DIALOG_KIND(TrainingResult, .mask = DialogMask::Appli, .canvas = "CanvasDialog");

namespace {

// The cells' grounds by PanelInfoType, and the value's colour in the plain and the highlighted look.
Color PanelColor(TrainingResultCommonWindowPanelInfoType type) {
  switch (type) {
    case TrainingResultCommonWindowPanelInfoType::NORMAL:
      return Color::Named("raised");
    case TrainingResultCommonWindowPanelInfoType::GET_INFO:
      return Color::Named("line");
    // A value without a look of its own gets a fully transparent ground.
    default:
      return Color{0, 0, 0, 0};
  }
}
const Color& ValueColor(bool highlighted) {
  // Looked up once, on the first call; being static, they outlive the reference returned.
  static const Color plain = Color::Named("text");
  static const Color bright = Color::Named("gold");
  return highlighted ? bright : plain;
}

}  // namespace

// The cell

void TrainingResultCommonPanel::SetVisible(bool visible) {
  // Visibility is switched on the ground image's node, so a panel without that image ignores the
  // call.
  if (e_ImageBase) e_ImageBase->node()->SetActive(visible);
}

void TrainingResultCommonPanel::SetTitle(const std::optional<std::string>& text) {
  // Text and icon replace each other. An empty string still counts as a title and hides the icon.
  if (!text) {
    if (e_TextTitle) e_TextTitle->node()->SetActive(false);
    if (e_ObjectTitleIcon) e_ObjectTitleIcon->SetActive(true);
    return;
  }
  if (e_TextTitle) {
    e_TextTitle->SetText(*text);
    e_TextTitle->node()->SetActive(true);
  }
  if (e_ObjectTitleIcon) e_ObjectTitleIcon->SetActive(false);
}

void TrainingResultCommonPanel::SetValue(const std::optional<std::string>& text) {
  // Unlike a null title, a null value changes nothing: the text set before stays.
  if (e_TextValue && text) e_TextValue->SetText(*text);
}

void TrainingResultCommonPanel::SetTextColor(const Color& color) {
  if (e_TextValue) e_TextValue->color = color;
}

void TrainingResultCommonPanel::SetPanelColor(const Color& color) {
  if (e_ImageBase) e_ImageBase->color = color;
}

// The window

Ref<TrainingResultCommonPanel> TrainingResultCommonWindow::Plain(int index) const {
  // The list may hold fewer panels than PANEL_NUM, so both bounds are tested; callers must expect
  // null.
  return isValidPanelIndex(index) && index < static_cast<int>(e_ResultPanelList.size())
             ? e_ResultPanelList[static_cast<size_t>(index)]
             : nullptr;
}

Ref<TrainingResultCommonPanel> TrainingResultCommonWindow::Highlighted(int index) const {
  return isValidPanelIndex(index) && index < static_cast<int>(e_AnimeResultPanelList.size())
             ? e_AnimeResultPanelList[static_cast<size_t>(index)]
             : nullptr;
}

void TrainingResultCommonWindow::SetTitle(const std::optional<std::string>& text) {
  if (e_TextTitle && text) e_TextTitle->SetText(*text);
}

void TrainingResultCommonWindow::SetInfo(const std::optional<std::string>& text) {
  if (e_TextInfo && text) e_TextInfo->SetText(*text);
}

void TrainingResultCommonWindow::SetOkButtonDelayTime(std::optional<float> seconds) {
  // Null keeps the delay already held, which is the default until one is set.
  if (seconds) m_okButtonDelayTime = *seconds;
}

void TrainingResultCommonWindow::SetPanelParam(const std::vector<PanelParam>* params) {
  // Hides all slots first, so that a shorter list leaves no cells of an earlier one in view.
  Reset();
  if (params) {
    // Entries past PANEL_NUM are dropped: of 10, the first 8 are shown.
    for (size_t i = 0; i < params->size() && i < static_cast<size_t>(PANEL_NUM); ++i)
      SetPanelParam(static_cast<int>(i), &(*params)[i]);
  }
  // Runs for a null list too, since Reset has hidden the button and it would otherwise not return.
  StartTask(ShowOkButtonLater(m_okButtonDelayTime));
}

platform::Task TrainingResultCommonWindow::ShowOkButtonLater(float seconds) {
  co_await platform::Seconds(seconds);
  setVisibleOkButton(true);
}

void TrainingResultCommonWindow::SetPanelParam(int index, const PanelParam* param) {
  if (!param) {
    SetPanelVisible(index, false, false);
    return;
  }
  // Text and colours go to both panels of the slot, so that either can be the one shown.
  SetPanelText(index, param->m_TitleText, param->m_ValueText);
  if (const auto plain = Plain(index)) plain->SetTextColor(ValueColor(false));
  if (const auto bright = Highlighted(index)) bright->SetTextColor(ValueColor(true));
  SetPanelColor(index, param->m_InfoType);
  SetPanelVisible(index, true, param->m_IsAnimation);
}

void TrainingResultCommonWindow::SetPanelText(int index, const std::optional<std::string>& title,
                                              const std::optional<std::string>& value) {
  for (const auto& panel : {Plain(index), Highlighted(index)}) {
    if (!panel) continue;
    panel->SetTitle(title);
    panel->SetValue(value);
  }
}

void TrainingResultCommonWindow::SetPanelColor(int index, PanelInfoType type) {
  for (const auto& panel : {Plain(index), Highlighted(index)}) {
    if (panel) panel->SetPanelColor(PanelColor(type));
  }
}

void TrainingResultCommonWindow::SetPanelVisible(int index, bool visible, bool highlighted) {
  const auto plain = Plain(index);
  const auto bright = Highlighted(index);
  if (plain) plain->SetVisible(visible && !highlighted);
  if (bright) bright->SetVisible(visible && highlighted);
  // Where the two variants share a cell of their own, a hidden slot takes no room in the list.
  const Ref<Node> cell = plain ? plain->node()->parent() : nullptr;
  // The last test matters where the panels sit directly under the window: hiding one slot would
  // otherwise switch off the whole window.
  if (cell && bright && bright->node()->parent() == cell && cell != node()) cell->SetActive(visible);
}

void TrainingResultCommonWindow::Reset() {
  if (e_TextOkButton) e_TextOkButton->SetText(TextDataManager::Change("MSG_COMMON_B_OK"));
  setVisibleOkButton(false);
  for (int i = 0; i < PANEL_NUM; ++i) SetPanelVisible(i, false, false);
}

void TrainingResultCommonWindow::setVisibleOkButton(bool visible) {
  if (e_ObjectOkButton) e_ObjectOkButton->SetActive(visible);
}

void TrainingResultCommonWindow::OnClickOk() {
  // Ignores taps before the first step and after the choice, so a double tap plays the sound and
  // sets the result once.
  if (m_state != Status::NORMAL) return;
  Sound::PlayDecideSE();
  m_state = Status::OUT;
  m_result = static_cast<int>(Result::OK);
}

void TrainingResultCommonWindow::setResult(int result) {
  // Ends the dialog from any state and without the sound, unlike OnClickOk.
  m_state = Status::OUT;
  m_result = result;
}

void TrainingResultCommonWindow::OnStart() {
  Dialog::OnStart();
  const Vec3 at = node()->local_position();
  // Moves the window to the middle of its parent's coordinates but keeps its depth.
  node()->SetLocalPosition({0, 0, at.z});
  m_state = Status::IN;
}

void TrainingResultCommonWindow::OnStep() {
  switch (m_state) {
    case Status::IN:
      // IN lasts a single step; the back key is listened for from the next one.
      m_state = Status::NORMAL;
      break;
    case Status::NORMAL:
      OnBackKey([this] { OnClickOk(); });
      break;
    case Status::OUT:
      Finish(m_result);
      // Still here and not closing means that Finish did not end the dialog: going back to NORMAL
      // lets OK be pressed again instead of finishing on every step.
      if (node() && !mIsClose) m_state = Status::NORMAL;
      break;
    default:
      break;
  }
}

Ref<Node> DialogManager::CallTrainingResultDialog(const std::string& title, const std::string& message,
                                                  const std::vector<TrainingResultCommonWindowPanelParam>& param_list,
                                                  Dialog::Callback callback, std::optional<float> button_delay_time) {
  const Ref<TrainingResultCommonWindow> dialog =
      CreateDialog<TrainingResultCommonWindow>(CallType::TrainingResult, "Common/Training/TrainingResultWindow");
  dialog->SetTitle(title);
  dialog->SetInfo(message);
  dialog->SetOkButtonDelayTime(button_delay_time);
  // The list is read during this call, so the pointer need not outlive it; the waiting task
  // carries only the delay.
  dialog->SetPanelParam(&param_list);
  return StartDialog(CallType::TrainingResult, dialog, std::move(callback));
}
