/*
 * Runs list windows in which the player picks one of several texts. Add clones a row and gives it
 * the window and its index, and a tap on the row comes back through Select. ChoiceWindow closes on
 * that tap, and its caller can poll IsEnd, IsCancel and GetSelectedIndex; CustomChoiceWindow
 * reports through a callback. ChoiceOkWindow only marks the row and reports when OK or Close is
 * pressed. Closing removes the rows, so they must be added again for the next use.
 */
#include "ui/dialogs/choice_window.h"

#include <span>

#include "core/sound.h"
#include "masterdata/text_data.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/back_button_manager.h"
#include "ui/controls/label_toggle.h"
#include "ui/controls/scroll_utility.h"

REGISTER_COMPONENT(ChoiceWindow);
REGISTER_COMPONENT(ChoicePanel);
REGISTER_COMPONENT(CustomChoiceWindow);
REGISTER_COMPONENT(ChoiceOkWindow);
REGISTER_COMPONENT(ChoiceOkPanel);

namespace {

// The keys must stand in the order of the window's TitleType. A type past the last key gives an
// empty title: with three keys, NUM is 3 and finds none.
std::string TitleText(std::span<const char* const> keys, auto type) {
  const auto index = static_cast<size_t>(type);
  return index < keys.size() ? TextDataManager::Change(keys[index]) : "";
}

}  // namespace

void ChoiceListWindow::SetSubTitle(const std::string& text) {
  e_TextSubTitle->SetText(text);
  e_TextSubTitle->node()->SetActive(!text.empty());
}

void ChoiceListWindow::setEnableScroll(bool on) { e_ScrollRect->vertical_bar->node()->SetActive(on); }

void ChoiceListWindow::Add(const std::string& text) {
  // The size before the row is appended is the new row's index, so the first row gets 0.
  AppendRow(CreateRow(text, static_cast<int>(m_panelList.size())));
}

// The height is measured once, before the first fit, because fitting changes the size that is read
// here. The -1 in m_tallestList marks that this is still to be done.
void ChoiceListWindow::AppendRow(const Ref<Node>& row) {
  m_panelList.push_back(row);
  e_ScrollRect->content->SetAnchoredPosition({0, 0});
  // Two or three rows leave no empty band below them.
  if (m_tallestList < 0) m_tallestList = e_ScrollRect->node()->size().y;
  FitListHeight(*e_ScrollRect, m_tallestList);
}

void ChoiceListWindow::Add(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) Add(text);
}

void ChoiceListWindow::Open() {
  m_isCancel = false;
  // Resets any earlier choice, so a preselected row has to be set after the window is opened.
  m_selectedIndex = 0;
  node()->SetActive(true);
  BackButtonManager::Instance()->AddList(node());
}

void ChoiceListWindow::RemoveRows() {
  // The list is emptied before the rows go, so m_panelList does not keep destroyed nodes.
  for (const Ref<Node>& row : std::exchange(m_panelList, {})) {
    row->SetActive(false);
    row->Destroy();
  }
}

void ChoiceListWindow::OnStep() {
  // The back button takes the same path as the Close button, including its sound and the cancel
  // mark.
  BackButtonManager::Instance()->BackButtonProc(node(), [this] { OnClickCloseBtn(); });
}

void ChoiceWindow::SetTitle(TitleType type) {
  static constexpr const char* kKeys[] = {"MSG_TITLESELECT_T_TITLE", "MSG_SALUTATIONSELECT_T_TITLE",
                                          "MSG_WEBCONTACT_01"};
  e_TextTitle->SetText(TitleText(kKeys, type));
}

Ref<Node> ChoiceWindow::CreateRow(const std::string& text, int index) {
  const Ref<ChoicePanel> row = e_ObjChoicePanel->Clone(e_ScrollRect->content)->Get<ChoicePanel>();
  row->SetWindow(this, index);
  row->SetName(text);
  return row->node();
}

void ChoiceWindow::Select(int index) {
  m_selectedIndex = index;
  closeWindow();
}

void ChoiceWindow::OnClickCloseBtn() {
  Sound::PlayCancelSE();
  // The index still has its value from Open, 0, so a caller must check IsCancel before it uses
  // GetSelectedIndex.
  m_isCancel = true;
  closeWindow();
}

void ChoiceWindow::closeWindow() {
  BackButtonManager::Instance()->DeleteList(node());
  RemoveRows();
  // This is what turns IsEnd true.
  node()->SetActive(false);
}

void ChoicePanel::SetName(const std::string& text) { e_TextName->SetText(text); }

void ChoicePanel::SetWindow(const Ref<ChoiceWindow>& window, int index) {
  m_window = window;
  m_index = index;
}

void ChoicePanel::OnClick() {
  if (!m_window) return;
  Sound::PlayDecideSE();
  m_window->Select(m_index);
}

void CustomChoiceWindow::Select(int index) {
  m_selectedIndex = index;
  // Closing comes before the callback, so rows that the callback adds for a next list are not
  // removed here. With the flag off the window stays open, and each further tap reports again.
  if (m_flagForceClose) closeWindow();
  OnSelect(index);
}

void CustomChoiceWindow::OnSelect(int index) {
  if (m_selectIndexCallback) m_selectIndexCallback(index);
}

void CustomChoiceWindow::ForceClose() {
  if (m_closeCallback) m_closeCallback();
  closeWindow();
}

void ChoiceOkWindow::OpenWindow(CloseCallback callback) {
  m_closeCallback = std::move(callback);
  Open();
}

void ChoiceOkWindow::SetTitle(TitleType type) {
  // In the order of TitleType. SNS_DISPLAY, at index 10, uses the same text as SORT_CATEGORY, at
  // index 5.
  static constexpr const char* kKeys[] = {"MSG_COMMON_T_SEARCH_TITLE_NATIONALITY", "MSG_COMMON_T_SEARCH_TITLE_CATEGORY",
                                          "MSG_COMMON_T_SEARCH_TITLE_COUNTRY",     "MSG_COMMON_T_SEARCH_TITLE_CITY",
                                          "MSG_COMMON_T_SEARCH_TITLE_HOMETOWN",    "MSG_COMMON_T_SORT_TITLE_CATEGORY",
                                          "MSG_COMMON_T_SORT_TITLE_LASTDATE",      "MSG_COMMON_T_SORT_TITLE_CLUBLV",
                                          "MSG_COMMON_T_TITLE_LANGUAGE",           "MSG_COMMON_T_TITLE_STANCE",
                                          "MSG_COMMON_T_SORT_TITLE_CATEGORY",      "MSG_TICKET_D_REFINE_TITLE"};
  e_TextTitle->SetText(TitleText(kKeys, type));
}

void ChoiceOkWindow::SetInfoText(const std::string& text) {
  e_TextInfo->SetText(text);
  e_TextInfo->node()->SetActive(!text.empty());
}

Ref<Node> ChoiceOkWindow::CreateRow(const std::string& text, int index) {
  const Ref<ChoiceOkPanel> row = e_ObjChoiceOkPanel->Clone(e_ScrollRect->content)->Get<ChoiceOkPanel>();
  row->SetWindow(this, index);
  row->SetName(text);
  return row->node();
}

void ChoiceOkWindow::Select(int index, bool play_sound) {
  // The exchange returns the old index, so the sound plays only on a change: from 0 to 2 it does,
  // from 2 to 2 it does not. As the new index is stored before the loop, a toggle that answers
  // SetOn with the same Select stays silent.
  if (std::exchange(m_selectedIndex, index) != index && play_sound) Sound::PlayDecideSE();
  for (int i = 0; i < std::ssize(m_panelList); ++i) m_panelList[i]->Get<ChoiceOkPanel>()->SetOn(i == index);
}

void ChoiceOkWindow::SetScrollPosition() {
  // An empty list or an index outside it leaves the scroll position alone.
  if (m_selectedIndex >= 0 && m_selectedIndex < std::ssize(m_panelList))
    ScrollRowToTop(*e_ScrollRect, *m_panelList[m_selectedIndex]);
}

void ChoiceOkWindow::OnClickOkBtn() {
  Sound::PlayDecideSE();
  closeWindow(ButtonType::OK);
}

void ChoiceOkWindow::OnClickCloseBtn() {
  Sound::PlayCancelSE();
  m_isCancel = true;
  closeWindow(ButtonType::CLOSE);
}

void ChoiceOkWindow::closeWindow(ButtonType button) {
  BackButtonManager::Instance()->DeleteList(node());
  RemoveRows();
  // A copy is called, because a callback that sets a new m_closeCallback would otherwise destroy
  // the function that is running. The index is passed for CLOSE as well, so the receiver has to
  // look at the button first.
  if (m_closeCallback) CloseCallback{m_closeCallback}(button, m_selectedIndex);
  node()->SetActive(false);
}

void ChoiceOkPanel::SetName(const std::string& text) { e_TextName->SetText(text); }

void ChoiceOkPanel::SetWindow(const Ref<ChoiceOkWindow>& window, int index) {
  m_window = window;
  m_index = index;
}

void ChoiceOkPanel::SetOn(bool on) {
  e_Toggle->SetOn(on);
  // The chosen row cannot be tapped off, so a choice remains until another row is tapped.
  e_Toggle->SetInteractable(!on);
}

void ChoiceOkPanel::OnToggleValueChanged() {
  // The handler runs for rows going off too; only the one going on reports, while both refresh
  // their labels.
  if (e_Toggle->is_on() && m_window) m_window->Select(m_index, true);
  e_LabelToggle->UpdateView();
}
