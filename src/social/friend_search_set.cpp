/*
 * Runs the window in which the player sets up a club search, a sort of the friend list or a sort
 * of the friends on the social network. SetMode copies the last accepted choices into working ones
 * and fills the rows. A click on a row only sets a start state; OnStep then opens the list, and
 * WaitList takes the answer on a later step. Choices are kept as positions in lists, from the
 * category in row 0 down to the town in row 3, so a change in one row resets the rows below it.
 * OnClickOK stores the working choices for the next time, and the GetResult methods turn the
 * positions into types, ids and texts.
 */
#include "social/friend_search_set.h"

#include "core/game_common_manager.h"
#include "core/kelo_utility.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/button.h"
#include "platform/ui/if_present.h"
#include "platform/ui/input_field.h"
#include "ui/back_button_manager.h"
#include "ui/dialogs/choice_window.h"
#include "ui/dialogs/friend_list_settings.h"

REGISTER_COMPONENT(FriendList::FriendSearchSet);

namespace FriendList {
namespace {

using Window = ChoiceOkWindow;

// The order must match the texts that ChoicesOf returns for row 0 of a search, as the two are
// joined by position alone. Picking the second text gives index 1, which is CLUB_NAME here.
constexpr FriendSearchSet::SearchCategory SEARCH_CATEGORY_LIST[] = {
    FriendSearchSet::SearchCategory::INVITATION_ID, FriendSearchSet::SearchCategory::CLUB_NAME,
    FriendSearchSet::SearchCategory::CLUB_LEVEL, FriendSearchSet::SearchCategory::HOME_TOWN,
    FriendSearchSet::SearchCategory::NATIONALITY};
// Tied by position to the row 0 texts of a sort. GetSnsResultSortType also returns the position
// plus one, so a new order would change the numbers it gives.
constexpr FriendSearchSet::SortCategory SORT_CATEGORY_LIST[] = {FriendSearchSet::SortCategory::SORT_LAST_PLAY_TIME,
                                                                FriendSearchSet::SortCategory::FILTER_NATIONALITY,
                                                                FriendSearchSet::SortCategory::SORT_CLUB_LV};
// Matches the two texts of row 1: near and high stand first and mean DOWN, far and low stand
// second and mean UP.
constexpr SortSetting::Rule SORT_RULE_LIST[] = {SortSetting::Rule::DOWN, SortSetting::Rule::UP};

std::string Text(const char* key) { return TextDataManager::Change(key); }

// A country index counts within this filtered list, not within the whole table. Texts and ids must
// both come from here, or a choice would lead to another country.
std::vector<std::shared_ptr<NationalityData>> Countries() {
  return NationalityDataManager::Where([](const NationalityData& row) { return row.choice_flag == 1; });
}

// Null for an index outside the list. Callers turn that into an empty row, an empty value or the
// id 0.
std::shared_ptr<NationalityData> CountryAt(int index) {
  const auto countries = Countries();
  return index >= 0 && index < std::ssize(countries) ? countries[index] : nullptr;
}

std::vector<std::shared_ptr<AreaData>> AreasOf(int nationality_id) {
  return AreaDataManager::Where([&](const AreaData& row) { return row.nationality_id == nationality_id; });
}

std::vector<std::shared_ptr<HometownData>> TownsOf(int area_id) {
  return HometownDataManager::Where([&](const HometownData& row) { return row.area_id == area_id; });
}

// Keeps the order of the rows, so that the index of a chosen text is also the index of its row.
template <class Rows>
std::vector<std::string> Named(const char* key, const Rows& rows) {
  std::vector<std::string> texts;
  for (const auto& row : rows) texts.push_back(Utility::StringFormat(Text(key), row->name));
  return texts;
}

// An index out of range falls back to the first entry: index 7 among the five search categories
// gives INVITATION_ID. The list must not be empty, since entry 0 is then read anyway. The entry is
// returned as a copy, which lets callers pass a temporary list.
template <class List>
auto At(const List& list, int index) {
  return std::data(list)[index >= 0 && index < std::ssize(list) ? index : 0];
}

}  // namespace

// Puts the remembered choices back to the first entry of each list. A set that is already open
// keeps its working copies until the next SetMode.
void FriendSearchSet::StartMode() {
  s_searchLastSelectIndex = {};
  s_sortLastSelectIndex = {};
  s_sortSnsLastSelectIndex = 0;
}

FriendSearchSet::SearchCategory FriendSearchSet::Category() const {
  return At(SEARCH_CATEGORY_LIST, m_searchSelectIndex[0]);
}

FriendSearchSet::SortCategory FriendSearchSet::SortCategoryOf() const {
  return At(SORT_CATEGORY_LIST, m_sortSelectIndex[0]);
}

// Works on copies of the remembered choices, so whatever the player changes before cancelling is
// gone the next time. Setting the state to NONE is also what makes the buttons answer again after
// DECIDED or CANCELED.
void FriendSearchSet::SetMode(Mode mode, Type type) {
  m_mode = mode;
  m_type = type;
  m_state = State::NONE;
  m_searchSelectIndex = s_searchLastSelectIndex;
  m_sortSelectIndex = s_sortLastSelectIndex;
  m_sortSnsSelectIndex = s_sortSnsLastSelectIndex;
  m_searchInputWord = s_searchLastWord;
  const bool search = mode == Mode::SEARCH;
  platform::SetText(e_TextTitle, Text(!search               ? "MSG_FRIENDSHIP_T_SORTTITLE"
                                      : type == Type::TRADE ? "MSG_TRADE_T_TITLE_SEARCH"
                                                            : "MSG_COMMON_T_FREEWORDUSERNAME_TITLE"));
  platform::SetText(
      e_TextInfo,
      Text(search ? (type == Type::FRIEND ? "MSG_FRIENDSHIP_T_SEARCHGUID" : "MSG_FRIENDSHIP_T_FREEMATCHSEARCH")
                  : (type == Type::TRADE ? "MSG_FRIENDSHIP_T_SORTGUIDE02" : "MSG_FRIENDSHIP_T_SORTGUIDE01")));
  platform::SetText(e_TextDecideButton,
                    Text(!search && type != Type::FRIEND ? "MSG_FRIENDSHIP_B_SEARCH02" : "MSG_COMMON_B_OK"));
  // The rows come last because they read the mode, the type, the indexes and the word set above.
  for (int row = 0; row < SETTING_MAX; ++row) RefreshRow(row);
  RefreshSnsRow();
  RefreshDecide();
}

// The list window lives as long as the set is active: it is cloned on the first activation and
// destroyed when the set is turned off. The back button entry of the node is added and removed
// along with it.
void FriendSearchSet::SetActive(bool active) {
  if (active) {
    node()->SetActive(true);
    if (!m_selectWindow && e_SelectWindowTemplate) {
      // Inside the set, so that it lies above it and the menu as the set does.
      m_selectWindow = e_SelectWindowTemplate->Clone(node())->Get<Window>();
      // The copy starts hidden, as no list has been asked for yet.
      m_selectWindow->node()->SetActive(false);
    }
    BackButtonManager::Instance()->AddList(node());
    return;
  }
  BackButtonManager::Instance()->DeleteList(node());
  if (m_selectWindow) m_selectWindow->node()->Destroy();
  // Cleared so that the next activation clones a new window, and so that WaitList sees there is
  // none to wait for.
  m_selectWindow = {};
  node()->SetActive(false);
}

// An empty result means that the row has no list, which RefreshRow answers with an input field or
// by hiding the row. A home town search has lists in rows 0 to 3: category, country, area, town. A
// club name search has one in row 0 alone, which leaves row 1 to the field.
std::vector<std::string> FriendSearchSet::ChoicesOf(int row) const {
  const auto& index = Indexes();
  if (m_mode == Mode::SEARCH) {
    const SearchCategory category = Category();
    const bool place = category == SearchCategory::HOME_TOWN || category == SearchCategory::NATIONALITY;
    switch (row) {
      case 0:
        // In the order of SEARCH_CATEGORY_LIST.
        return {Text("MSG_COMMON_B_SEARCHTYPE08"), Text("MSG_COMMON_B_SEARCHTYPE09"), Text("MSG_COMMON_B_SEARCHTYPE07"),
                Text("MSG_COMMON_B_SEARCHTYPE05"), Text("MSG_COMMON_B_SEARCHTYPE01")};
      case 1:
        return place ? Named("MSG_COMMON_B_SEARCHCOUNTRY", Countries()) : std::vector<std::string>();
      case 2: {
        const auto country = CountryAt(index[1]);
        if (category != SearchCategory::HOME_TOWN || !country) return {};
        return Named("MSG_COMMON_B_SEARCHCITY", AreasOf(country->id));
      }
      default: {
        const auto country = CountryAt(index[1]);
        if (category != SearchCategory::HOME_TOWN || !country) return {};
        const auto areas = AreasOf(country->id);
        // Checked here instead of through At, so an area index out of range gives no towns rather
        // than those of the first area.
        if (index[2] < 0 || index[2] >= std::ssize(areas)) return {};
        return Named("MSG_COMMON_B_SEARCHHOMETOWN", TownsOf(areas[index[2]]->id));
      }
    }
  }
  switch (row) {
    case 0:
      // In the order of SORT_CATEGORY_LIST.
      return {Text("MSG_COMMON_B_SORTTYPE01"), Text("MSG_COMMON_B_SORTTYPE02"), Text("MSG_COMMON_B_SORTTYPE03")};
    case 1:
      switch (SortCategoryOf()) {
        case SortCategory::SORT_LAST_PLAY_TIME:
          return {Text("MSG_COMMON_B_NEAR"), Text("MSG_COMMON_B_FAR")};
        case SortCategory::SORT_CLUB_LV:
          return {Text("MSG_COMMON_B_HIGH"), Text("MSG_COMMON_B_LOW")};
        default:
          return Named("MSG_COMMON_B_SORTCOUNTRY", Countries());
      }
    default:
      return {};
  }
}

// m_sortSnsSelectIndex is a position in this list, so reordering it changes what a remembered
// index shows.
std::vector<std::string> FriendSearchSet::SnsChoices() const {
  return {Text("MSG_SNS_FRIEND_SORT_01"), Text("MSG_SNS_FRIEND_SORT_03"), Text("MSG_SNS_FRIEND_SORT_02")};
}

// Shows a row as a list button, as the input field or not at all, depending on what ChoicesOf
// returns. It reads the current indexes, so they must be changed before the call.
void FriendSearchSet::RefreshRow(int row) {
  // The layout may have fewer buttons than SETTING_MAX, and the loops over the rows rely on this
  // check.
  if (row >= std::ssize(e_ButtonSelect)) return;
  const std::vector<std::string> choices = ChoicesOf(row);
  const Ref<platform::InputField> field = row < std::ssize(e_InputField) ? e_InputField[row] : nullptr;
  platform::SetShown(e_ButtonSelect[row], !choices.empty());
  if (!choices.empty()) {
    platform::SetText(e_TextButtonSelect[row], At(choices, Indexes()[row]));
    platform::SetShown(field, false);
  } else if (row == 1 && m_mode == Mode::SEARCH && field) {
    const SearchCategory category = Category();
    // A club name takes free text, while an invitation id and a club level are typed as whole
    // numbers.
    field->mode =
        category == SearchCategory::CLUB_NAME ? platform::InputField::Mode::Plain : platform::InputField::Mode::Integer;
    // A club name is looked for as it can be written.
    if (category == SearchCategory::CLUB_NAME) {
      GameCommonManager::FollowClubNameRules(*field);
    } else {
      // The same field serves the three typed categories. Without this the rules for club names
      // would stay on it when a number is asked for.
      field->filter = nullptr;
      field->measure = nullptr;
    }
    // The word typed so far comes back when the row is drawn again. After a change of category it
    // is empty, as WaitList has cleared it.
    field->SetTextSilently(m_searchInputWord);
    platform::SetText(e_TextInputFieldEmpty[row],
                      Text(category == SearchCategory::INVITATION_ID ? "MSG_COMMON_T_FREEWORDUSERID"
                           : category == SearchCategory::CLUB_NAME   ? "MSG_COMMON_T_FREEWORDUSERNAME"
                                                                     : "MSG_COMMON_T_FREEWORDCLUBLEVEL"));
    field->node()->SetActive(true);
  } else {
    platform::SetShown(field, false);
  }
  // A row without a choice or a field takes no room.
  if (const Ref<Node> setting = e_ButtonSelect[row]->parent()) {
    // Depends on whether the field is active, so it has to follow the branches above that show or
    // hide it.
    setting->SetActive(!choices.empty() || (field && field->node()->active()));
  }
  // The warning depends on the category, which is chosen in row 0. Redrawing the lower rows cannot
  // change it.
  if (row == 0) RefreshWarning();
}

void FriendSearchSet::RefreshSnsRow() {
  // A layout may come without the button or text for the social network.
  if (!e_SnsButtonSelect || !e_TextSnsSelect) return;
  e_SnsButtonSelect->SetActive(m_mode == Mode::SNS_SORT);
  e_TextSnsSelect->SetText(At(SnsChoices(), m_sortSnsSelectIndex));
}

// Shown for a friendly match search by anything but home town, unless IsLockedCup holds. Called
// through row 0, so SetMode and a new category both bring it up to date.
void FriendSearchSet::RefreshWarning() {
  const bool warn = m_mode == Mode::SEARCH && m_type == Type::FRIENDLY_MATCH && !KeloUtility::IsLockedCup() &&
                    Category() != SearchCategory::HOME_TOWN;
  platform::SetText(e_TextWarn, warn ? Text("MSG_FRIENDSHIP_D_FREEMATCHSEARCH_WARNING") : "");
  platform::SetShown(e_TextWarn, warn);
}

// Asks GetResultSearch for the value, the same test that OnClickOK makes, so the button and the
// click agree. A search with an empty value turns the button off; a sort is always ready.
void FriendSearchSet::RefreshDecide() {
  if (!e_ButtonDecide) return;
  bool ready = true;
  if (m_mode == Mode::SEARCH) {
    SearchSetting setting;
    GetResultSearch(&setting);
    ready = !setting.m_Value.empty();
  }
  // This runs on each step, so the button is touched only when its state really changes.
  if (e_ButtonDecide->interactable() != ready) e_ButtonDecide->SetInteractable(ready);
}

// Accepts a click only while nothing else is going on, which drops a second tap while a list is
// open. The list itself opens in the next OnStep.
void FriendSearchSet::Select(State start) {
  if (m_state != State::NONE) return;
  Sound::PlayDecideSE();
  m_state = start;
}

void FriendSearchSet::OnClickButtonSelectSns() {
  if (m_state != State::NONE) return;
  // The sound depends on mIsSoundLoad, but the selection starts either way.
  if (Sound::mIsSoundLoad) Sound::PlayDecideSE();
  m_state = State::SELECT_SNS_START;
}

// The list of a row, with its titles and the current choice.
void FriendSearchSet::OpenList(int row, bool sns_layout) {
  // OnStep still moves on to the wait state after this return, and WaitList then goes back to NONE
  // without a choice.
  if (!m_selectWindow) return;
  struct Heading {
    Window::TitleType title;
    const char* subtitle;
    const char* info;
  };
  // This heading stays for row 0 of a plain sort and for the list of the social network, which is
  // passed as row -1.
  Heading heading{Window::TitleType::SORT_CATEGORY, "MSG_COMMON_T_SORTLIST_2", "MSG_COMMON_T_SORTGUIDE_2"};
  std::vector<std::string> choices = row < 0 ? SnsChoices() : ChoicesOf(row);
  if (row == 0 && m_mode == Mode::SEARCH) {
    heading = {Window::TitleType::SEARCH_CATEGORY, "MSG_COMMON_T_SEARCHLIST", "MSG_COMMON_T_SEARCHGUIDE"};
  } else if (row == 0 && m_mode == Mode::SNS_SORT) {
    heading = {Window::TitleType::SORT_CATEGORY, "MSG_SNS_FRIEND_SCATEGORY_03", "MSG_SNS_FRIEND_SCATEGORY_02"};
  } else if (row == 1 && m_mode == Mode::SEARCH) {
    // For a nationality search the country is the answer itself, while for a home town it is the
    // first of three steps, so the titles differ. The layout flag matters for the nationality
    // subtitle alone.
    heading =
        Category() == SearchCategory::NATIONALITY
            ? Heading{Window::TitleType::NATIONALITY,
                      sns_layout ? "MSG_COMMON_T_COUNTRYLIST" : "MSG_REGIONSELECT_T_002", "MSG_COMMON_T_COUNTRYGUIDE"}
            : Heading{Window::TitleType::COUTRY, "MSG_COMMON_T_COUNTRYLIST", "MSG_COMMON_T_COUNTRYGUIDE2"};
  } else if (row == 1) {
    // A search has been dealt with above, so row 1 is the second choice of a sort here.
    switch (SortCategoryOf()) {
      case SortCategory::SORT_LAST_PLAY_TIME:
        heading = {Window::TitleType::LAST_PLAY_TIME, "MSG_COMMON_T_SORTLIST2", "MSG_COMMON_T_SORTGUIDE2"};
        break;
      case SortCategory::FILTER_NATIONALITY:
        heading = {Window::TitleType::NATIONALITY, "MSG_COMMON_T_SORTLIST3", "MSG_COMMON_T_SORTGUIDE3"};
        break;
      default:
        heading = {Window::TitleType::CLUB_LEVEL, "MSG_COMMON_T_SORTLIST4", "MSG_COMMON_T_SORTGUIDE4"};
    }
  } else if (row == 2) {
    heading = {Window::TitleType::CITY, "MSG_COMMON_T_CITYLIST", "MSG_COMMON_T_CITYGUIDE"};
  } else if (row == 3) {
    heading = {Window::TitleType::HOMETOWN, "MSG_COMMON_T_HOMETOWNLIST", "MSG_COMMON_T_HOMETOWNGUIDE"};
  }
  // Cleared before the window opens. An end left over from the previous list would make WaitList
  // take the old index for this one.
  m_listEnded = m_listCancelled = false;
  // The callback just notes the answer, and WaitList applies it during OnStep. Any button other
  // than OK counts as a cancel.
  m_selectWindow->OpenWindow([this](Window::ButtonType button, int index) {
    m_listEnded = true;
    m_listCancelled = button != Window::ButtonType::OK;
    m_listIndex = index;
  });
  // The entries go in first, since the selection and the scroll position below refer to them.
  m_selectWindow->Add(choices);
  m_selectWindow->SetTitle(heading.title);
  m_selectWindow->SetSubTitle(Text(heading.subtitle));
  m_selectWindow->SetInfoText(Text(heading.info));
  m_selectWindow->Select(row < 0 ? m_sortSnsSelectIndex : Indexes()[row], false);
  m_selectWindow->SetScrollPosition();
  m_waitRow = row;
}

// Returns at once while the list is open. Once it has ended, the state goes back to NONE even on a
// cancel, so that the buttons work again; the indexes change only on OK.
void FriendSearchSet::WaitList(int row) {
  if (m_selectWindow && !m_listEnded) return;
  m_state = State::NONE;
  if (!m_selectWindow || m_listCancelled) return;
  const int chosen = m_listIndex;
  auto& index = Indexes();
  switch (row) {
    case 0:
      // Choosing the same category again keeps the rows below. A different one resets them,
      // because their positions belong to other lists: {3, 5, 2, 1} with category 1 chosen becomes
      // {1, 0, 0, 0}.
      if (chosen != index[0]) {
        index = {chosen, 0, 0, 0};
        // What was typed for one category does not fit another, such as an invitation id in a
        // search by name.
        if (m_mode == Mode::SEARCH) m_searchInputWord.clear();
      }
      for (int i = 0; i < SETTING_MAX; ++i) RefreshRow(i);
      break;
    case 1:
      // A new country has other areas and towns: {3, 5, 2, 1} with country 8 chosen becomes {3, 8,
      // 0, 0}. The rows from 1 down are drawn again for the same reason.
      if (chosen != index[1]) index = {index[0], chosen, 0, 0};
      for (int i = 1; i < SETTING_MAX; ++i) RefreshRow(i);
      break;
    case 2:
      // Only the town hangs on the area, so the category and the country stay.
      if (chosen != index[2]) index = {index[0], index[1], chosen, 0};
      RefreshRow(2);
      RefreshRow(3);
      break;
    case 3:
      // Nothing depends on the town, so there is nothing to reset.
      index[3] = chosen;
      RefreshRow(3);
      break;
    default:
      if (m_mode == Mode::SNS_SORT) m_sortSnsSelectIndex = chosen;
      RefreshSnsRow();
      for (int i = 0; i < SETTING_MAX; ++i) RefreshRow(i);
  }
}

void FriendSearchSet::OnStep() {
  // OnClickClose acts only in the state NONE, so the back key does not close the set while one of
  // its lists is open.
  if (BackButtonManager::Instance()->IsBackKey(node())) OnClickClose();
  // The word is taken over before RefreshDecide, so the button follows the typing within the same
  // step. A hidden field is not read, as its old text could overwrite the word.
  if (m_mode == Mode::SEARCH && e_InputField.size() > 1 && e_InputField[1] && e_InputField[1]->node()->active())
    m_searchInputWord = e_InputField[1]->text();
  RefreshDecide();
  // A start state lasts for one step: the list opens and the wait begins, and the answer is looked
  // at on the next step at the earliest. The SNS variants differ only in the layout flag and share
  // the wait states.
  switch (m_state) {
    case State::SELECT_0_START:
    case State::SELECT_SNS_0_START:
      // The flag is worked out from m_state before the next line replaces it.
      OpenList(0, m_state == State::SELECT_SNS_0_START);
      m_state = State::SELECT_0_WAIT;
      break;
    case State::SELECT_1_START:
    case State::SELECT_SNS_1_START:
      OpenList(1, m_state == State::SELECT_SNS_1_START);
      m_state = State::SELECT_1_WAIT;
      break;
    case State::SELECT_2_START:
    case State::SELECT_SNS_2_START:
      OpenList(2, m_state == State::SELECT_SNS_2_START);
      m_state = State::SELECT_2_WAIT;
      break;
    case State::SELECT_3_START:
    case State::SELECT_SNS_3_START:
      OpenList(3, m_state == State::SELECT_SNS_3_START);
      m_state = State::SELECT_3_WAIT;
      break;
    case State::SELECT_SNS_START:
      OpenList(-1, true);
      m_state = State::SELECT_SNS_WAIT;
      break;
    case State::SELECT_0_WAIT:
      return WaitList(0);
    case State::SELECT_1_WAIT:
      return WaitList(1);
    case State::SELECT_2_WAIT:
      return WaitList(2);
    case State::SELECT_3_WAIT:
      return WaitList(3);
    case State::SELECT_SNS_WAIT:
      return WaitList(-1);
    // NONE, DECIDED and CANCELED need no work. The last two stay until SetMode starts the set
    // again.
    default:
      break;
  }
}

// The one place where working choices become the remembered ones. A search whose value is empty
// returns with the state still NONE, so the player can go on editing.
void FriendSearchSet::OnClickOK() {
  if (m_state != State::NONE) return;
  Sound::PlayDecideSE();
  if (m_mode == Mode::SEARCH) {
    SearchSetting setting;
    GetResultSearch(&setting);
    if (setting.m_Value.empty()) return;
    s_searchLastSelectIndex = m_searchSelectIndex;
    s_searchLastWord = m_searchInputWord;
  } else {
    // Both sort modes share these indexes, so a sort accepted in one is the starting point of the
    // other.
    s_sortLastSelectIndex = m_sortSelectIndex;
    if (m_mode == Mode::SNS_SORT) s_sortSnsLastSelectIndex = m_sortSnsSelectIndex;
  }
  m_state = State::DECIDED;
}

// Nothing is stored here, so the next SetMode brings back the choices accepted last.
void FriendSearchSet::OnClickClose() {
  if (m_state != State::NONE) return;
  Sound::PlayCancelSE();
  m_state = State::CANCELED;
}

// The type is filled in even when no value could be found, so callers have to look at m_Value.
// With the indexes {3, 0, 1, 2} the category is HOME_TOWN, and the value is the id of the third
// town in the second area of the first country.
void FriendSearchSet::GetResultSearch(SearchSetting* setting) const {
  if (!setting) return;
  *setting = {};
  const auto& index = m_searchSelectIndex;
  switch (Category()) {
    case SearchCategory::INVITATION_ID:
      *setting = {SearchSetting::Type::INVITATION_ID, m_searchInputWord};
      break;
    case SearchCategory::CLUB_NAME:
      *setting = {SearchSetting::Type::CLUB_NAME, m_searchInputWord};
      break;
    case SearchCategory::CLUB_LEVEL:
      *setting = {SearchSetting::Type::CLUB_LEVEL, m_searchInputWord};
      break;
    case SearchCategory::HOME_TOWN: {
      setting->m_Type = SearchSetting::Type::HOME_TOWN;
      const auto country = CountryAt(index[1]);
      // This and the two range checks below leave the value empty, which keeps the decide button
      // off.
      if (!country) break;
      const auto areas = AreasOf(country->id);
      if (index[2] < 0 || index[2] >= std::ssize(areas)) break;
      const auto towns = TownsOf(areas[index[2]]->id);
      if (index[3] < 0 || index[3] >= std::ssize(towns)) break;
      setting->m_Value = std::to_string(towns[index[3]]->id);
      break;
    }
    default: {
      // Without a country the value is the text 0, which is not empty and so passes the test for a
      // ready search.
      const auto country = CountryAt(index[1]);
      *setting = {SearchSetting::Type::NATIONALITY, std::to_string(country ? country->id : 0)};
    }
  }
}

// Fills one of the two and leaves the other at its defaults. Play time and club level order the
// list, whereas a nationality narrows it and so goes into the filter. Nothing is written unless
// both pointers are given.
void FriendSearchSet::GetResultSort(SortSetting* sort, FilterSetting* filter) const {
  if (!sort || !filter) return;
  *sort = {};
  *filter = {};
  const auto& index = m_sortSelectIndex;
  switch (SortCategoryOf()) {
    case SortCategory::SORT_LAST_PLAY_TIME:
      *sort = {SortSetting::Type::LAST_PLAY_TIME, At(SORT_RULE_LIST, index[1])};
      break;
    case SortCategory::SORT_CLUB_LV:
      *sort = {SortSetting::Type::CLUB_LEVEL, At(SORT_RULE_LIST, index[1])};
      break;
    default: {
      const auto country = CountryAt(index[1]);
      *filter = {FilterSetting::Type::NATIONALITY_ID, country ? country->id : 0};
    }
  }
}

// Counts from 1 in the order of SORT_CATEGORY_LIST: 1 for the last play time, 2 for the
// nationality, 3 for the club level.
int FriendSearchSet::GetSnsResultSortType() const { return m_sortSelectIndex[0] + 1; }

// The meaning depends on the type: a country id for the nationality, otherwise the place in row 1
// counted from 1. The indexes {2, 1} give type 3 and value 2, the club level with the low ones
// first.
int FriendSearchSet::GetSnsResultSortValue() const {
  switch (SortCategoryOf()) {
    case SortCategory::FILTER_NATIONALITY: {
      const auto country = CountryAt(m_sortSelectIndex[1]);
      return country ? country->id : 0;
    }
    case SortCategory::SORT_LAST_PLAY_TIME:
    case SortCategory::SORT_CLUB_LV:
      return m_sortSelectIndex[1] + 1;
    default:
      return 0;
  }
}

}  // namespace FriendList
