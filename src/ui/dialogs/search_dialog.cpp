/*
 * Builds a search from a tree of choices, keeping one position per level in m_searchSelectIndex.
 * GetSelectParamResult walks the tree along those positions, and the buttons, hints and lists are
 * drawn from what it finds. A press on a level's button records the level and a state; the next
 * OnStep opens the selection window, whose answer stores the new position and redraws from that
 * level down. OK and close likewise set a final state that OnStep turns into Finish. The tree has
 * to be set before SetMode, which draws from it.
 */
#include "ui/dialogs/search_dialog.h"

#include <algorithm>

#include "core/game_common_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/text.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/select_window_dialog.h"

REGISTER_COMPONENT(SearchDialog);
REGISTER_DIALOG_KIND(Search, .mask = DialogMask::Back, .canvas = "CanvasBackDialog");

namespace {

int NationalityIdAt(size_t position) {
  const auto nationalities = NationalityDataManager::MakeChoiceList();
  return position < nationalities.size() ? nationalities[position]->id : 0;
}

// Empty when a position lies past the end of its list.
std::string HometownIdAt(size_t nationality, size_t area, size_t hometown) {
  // Each list depends on the id found in the one before, so the positions are resolved from the
  // outside in.
  const auto areas = AreaDataManager::MakeList(NationalityIdAt(nationality));
  if (area >= areas.size()) return "";
  const auto hometowns = HometownDataManager::MakeList(areas[area]->id);
  return hometown < hometowns.size() ? std::to_string(hometowns[hometown]->id) : "";
}

}  // namespace

void SearchDialog::SetTitle(const std::string& text) { e_TextTitle->SetText(text); }
void SearchDialog::SetInfoText(const std::string& text) { e_TextInfo->SetText(text); }
void SearchDialog::SetDecideButtonText(const std::string& text) { e_TextDecideButton->SetText(text); }

void SearchDialog::SetMode() {
  m_state = State::NONE;
  m_searchSelectIndex = {};
  e_InputField[1]->SetText("");
  RefreshFrom(0);
}

// Changes made before this call are forgotten; a choice has to change after it for closing to ask.
void SearchDialog::SetCloseMessage() {
  m_isSetParam = false;
  m_isCloseMessage = true;
}

void SearchDialog::SetActive(bool active) {
  node()->SetActive(active);
  if (!active) BackButtonManager::Instance()->DeleteList(node());
}

// Recurses up to the top level and comes back down, each level picking its position from the list
// of the entry above. Level -1 gives null, which level 0 takes to mean the top list, while a
// deeper level passes the null on. With positions {3, 1, 0, 0}, level 1 is the second entry in the
// fourth category's list. The result points into m_searchTopClass, so it does not outlive a new
// SetParam.
const SearchClass* SearchDialog::GetSelectParamResult(int level) const {
  if (level < 0 || level >= SETTING_MAX) return nullptr;
  const SearchClass* above = GetSelectParamResult(level - 1);
  if (level > 0 && !above) return nullptr;
  const std::vector<SearchClass>& list = above ? above->m_List : m_searchTopClass.m_List;
  return m_searchSelectIndex[level] < list.size() ? &list[m_searchSelectIndex[level]] : nullptr;
}

int SearchDialog::GetParamIdResult(int level) const {
  const SearchClass* entry = GetSelectParamResult(level);
  return entry ? entry->m_Id : -1;
}

std::optional<std::string> SearchDialog::GetParamIdResult2Text(int level) const {
  const SearchClass* entry = GetSelectParamResult(level);
  return entry ? std::optional(entry->m_Text) : std::nullopt;
}

std::string SearchDialog::GetParamTextResult() const { return e_InputField[1]->text(); }

void SearchDialog::GetResultSearch(FriendList::SearchSetting& search) const {
  using Type = FriendList::SearchSetting::Type;
  const auto& chosen = m_searchSelectIndex;
  switch (static_cast<SearchCategory>(chosen[0])) {
    case SearchCategory::INVITATION_ID:
      search = {Type::INVITATION_ID, GetParamTextResult()};
      break;
    case SearchCategory::CLUB_NAME:
      search = {Type::CLUB_NAME, GetParamTextResult()};
      break;
    case SearchCategory::CLUB_LEVEL:
      search = {Type::CLUB_LEVEL, GetParamTextResult()};
      break;
    case SearchCategory::HOME_TOWN:
      // The positions are looked up in the master data lists and not in the tree, so both have to
      // stand in the same order: {3, 0, 2, 1} means the first nationality, its third area and that
      // area's second hometown.
      search = {Type::HOME_TOWN, HometownIdAt(chosen[1], chosen[2], chosen[3])};
      break;
    case SearchCategory::NATIONALITY:
      search = {Type::NATIONALITY, std::to_string(NationalityIdAt(chosen[1]))};
      break;
    default:
      search = {};
  }
}

// Null when the level offers no list.
const std::vector<SearchClass>* SearchDialog::ChoicesAt(int level) const {
  const std::vector<SearchClass>* list = &m_searchTopClass.m_List;
  // Every entry on the way down has to be in list mode. An m_List under another mode is not
  // offered, though GetSelectParamResult would still walk into it.
  for (int above = 0; above < level; ++above) {
    const SearchClass* entry = GetSelectParamResult(above);
    if (!entry || entry->m_DataMode != DataMode::DATA_LIST) return nullptr;
    list = &entry->m_List;
  }
  return list->empty() ? nullptr : list;
}

void SearchDialog::RefreshFrom(int level) {
  using Mode = platform::InputField::Mode;
  // A choice decides what lies below it, so the levels from here down are redrawn and those above
  // stay. Level 0 has no entry above it, and so no word field.
  for (; level < SETTING_MAX; ++level) {
    const SearchClass* above = GetSelectParamResult(level - 1);
    const bool is_word = above && above->m_DataMode == DataMode::DATA_TEXT;
    e_ButtonSelect[level]->node()->SetActive(ChoicesAt(level) != nullptr);
    e_TextButtonSelect[level]->SetText(GetParamIdResult2Text(level).value_or(""));
    e_InputField[level]->node()->SetActive(is_word);
    if (!is_word) continue;
    e_InputField[level]->placeholder->SetText(above->m_NoInputText);
    // The word stops, and says so, at the width that the end of editing would cut it to.
    GameCommonManager::FollowTextRules(*e_InputField[level], 2 * above->m_CharacterLimit);
    if (level == 1)
      e_InputField[level]->mode = above->m_InputMode == SearchClass::InputMode::NUMBER ? Mode::Integer : Mode::Plain;
  }
}

void SearchDialog::OnClickButtonSelect(int level) {
  // Once a press waits for OnStep or a window is open, further presses are dropped, so m_settingNo
  // still names the right level when the answer comes.
  if (m_state != State::NONE) return;
  Sound::PlayDecideSE();
  m_settingNo = level;
  m_state = State::SELECT_START;
}

void SearchDialog::OpenWindow() {
  SearchTopClass texts{m_searchTopClass.m_Title, m_searchTopClass.m_SubTitle, m_searchTopClass.m_Text};
  if (const SearchClass* entry = GetSelectParamResult(m_settingNo); entry && m_settingNo > 0) {
    texts = {entry->m_SelectTitle, entry->m_SelectSubTitle, entry->m_NoInputText};
  }
  std::vector<SelectWindowDialog::DataParam> rows;
  if (const auto* choices = ChoicesAt(m_settingNo)) {
    // A row's id is its position, counted from 0, so that GetToggleId gives OnWindowAnswer an
    // index for m_searchSelectIndex directly.
    for (const SearchClass& choice : *choices)
      rows.push_back({static_cast<int>(rows.size()), choice.m_Text, texts.m_Text});
  }
  m_state = State::SELECT_WAIT;
  DialogManager::mInstance()->CallSelectDialog(
      rows, static_cast<int>(m_searchSelectIndex.at(m_settingNo)), SelectWindowDialog::TitleType::Free,
      SelectWindowDialog::ButtonType::OkClose, Bind(&SearchDialog::OnWindowAnswer), true, texts.m_Title,
      texts.m_SubTitle);
}

void SearchDialog::OnWindowAnswer(Ref<Dialog> window, int result) {
  m_state = State::NONE;
  if (result != static_cast<int>(SelectWindowDialog::Result::Ok) || IsDestroyed()) return;
  const size_t position = window.As<SelectWindowDialog>()->GetToggleId();
  // std::exchange stores the new position and returns the old one. Only a real change resets the
  // deeper levels, whose positions belonged to another list: moving level 1 from 2 to 5 puts
  // levels 2 and 3 back to 0. Confirming the same row keeps them.
  if (std::exchange(m_searchSelectIndex[m_settingNo], position) != position) {
    std::fill(m_searchSelectIndex.begin() + m_settingNo + 1, m_searchSelectIndex.end(), 0);
    m_isSetParam = true;
  }
  RefreshFrom(m_settingNo);
}

void SearchDialog::OnClickOK() {
  // An empty word holds OK back only if the category takes a word and m_isEmptyClose is false; the
  // press is then dropped without a sound.
  const SearchClass* category = GetSelectParamResult(0);
  const bool lacks_word = category && category->m_DataMode == DataMode::DATA_TEXT && GetParamTextResult().empty();
  if (m_state != State::NONE || (lacks_word && !m_isEmptyClose)) return;
  Sound::PlayDecideSE();
  m_state = State::DECIDED;
}

void SearchDialog::OnClickClose() {
  if (m_state != State::NONE) return;
  Sound::PlayCancelSE();
  if (!m_isCloseMessage || !m_isSetParam) {
    m_state = State::CANCELED;
    return;
  }
  // The state stays NONE while the question is open, so an answer other than Yes returns to the
  // dialog with nothing to undo.
  const auto on_answer = Bind([this](Ref<Dialog>, int result) {
    if (result == static_cast<int>(BaseDialog::Result::Yes)) m_state = State::CANCELED;
  });
  DialogManager::mInstance()->CallAppliDialogBase(TextDataManager::Change("MSG_COMMON_D_WINDOWCLOSE"),
                                                  BaseDialog::ButtonType::YesNoClose, on_answer, true, {}, false,
                                                  platform::TextAlign::Top);
}

void SearchDialog::OnInputTextEnd(int level) {
  const SearchClass* above = GetSelectParamResult(level - 1);
  // A limit of 0 means none; without this return the loop below would strip the word to nothing.
  if (!above || above->m_CharacterLimit < 1) return;
  std::string word =
      platform::Replace(LanguageDataManager::Return4byteStringDelete(e_InputField.at(level)->text()), "\n", "");
  // The limit is in full-width characters and the count is held to twice that, as in RefreshFrom:
  // a limit of 10 allows a count of 20. One UTF-16 unit at a time goes from the end.
  while (Utility::GetCharCount(word) > 2 * above->m_CharacterLimit)
    word = platform::Utf16Substring(word, 0, platform::Utf16Length(word) - 1);
  e_InputField[level]->SetText(word);
}

void SearchDialog::OnStep() {
  if (m_state == State::SELECT_START) OpenWindow();
  if (IsEndSetting()) return Finish(static_cast<int>(IsDecided() ? Result::OK : Result::CLOSE));
  OnBackKey([this] { OnClickClose(); });
}

Ref<Node> DialogManager::CallSearchDialog(const std::string& title, const std::string& message,
                                          const std::string& button_text, SearchTopClass param,
                                          Dialog::Callback callback, bool is_close_message, bool is_empty_close) {
  const Ref<SearchDialog> dialog = CreateDialog<SearchDialog>(CallType::Search, "Common/Dialog/SearchWindow");
  dialog->SetParam(std::move(param));
  dialog->SetTitle(title);
  dialog->SetInfoText(message);
  dialog->SetDecideButtonText(button_text);
  dialog->SetMode();
  dialog->SetIsEmptyClose(is_empty_close);
  if (is_close_message) dialog->SetCloseMessage();
  return StartDialog(CallType::Search, dialog, std::move(callback));
}
