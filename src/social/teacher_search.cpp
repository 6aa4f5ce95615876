/*
 * Lets the user look for a club to take as teacher and lists the candidates. Init opens the search
 * dialog at once, unless a waiting time still runs, in which case a countdown is shown instead.
 * The dialog works on a tree of choices from getSearchData; OnSearchAnswer turns the answer into a
 * search type and a string and sends them. callbackMessage stores the reply, and setParam builds
 * the rows and the caption. The end of the waiting time is kept in InviteManager, shared with the
 * rest of the invite screens.
 */
#include "social/teacher_search.h"

#include <cmath>
#include <utility>

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/text.h"
#include "platform/scene/world.h"
#include "platform/ui/if_present.h"
#include "platform/ui/scroll_view.h"
#include "social/club_information.h"
#include "social/invite_manager.h"
#include "social/invite_panel.h"
#include "social/invite_scene.h"
#include "social/mentor_messages.h"
#include "social/mentor_view.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/search_dialog.h"

REGISTER_COMPONENT(TeacherSearch);

namespace {

using Network::StatusCode;

const std::vector<std::string> kCampaignTypes = {"CAMPAIGN_TYPE_DISCIPLE_AWARD_UP", "CAMPAIGN_TYPE_DISCIPLE_TELOP"};

using MentorView::Format;
using MentorView::Text;

using MentorView::Constant;

// Makes one entry of the dialog's tree. It stays a leaf unless the caller sets a data mode and
// fills its list, as the area and region builders do.
SearchClass Choice(int id, const std::string& name, const char* no_input, const char* title, const char* subtitle) {
  SearchClass choice;
  choice.m_Id = id;
  choice.m_Text = name;
  choice.m_NoInputText = Text(no_input);
  choice.m_SelectTitle = Text(title);
  choice.m_SelectSubTitle = Text(subtitle);
  return choice;
}

// Makes a top-level entry. Its id comes from the constants table because OnSearchAnswer compares
// the chosen id with the same constants.
SearchClass Category(const char* id_constant, const char* label) {
  SearchClass category;
  category.m_Id = Constant(id_constant);
  category.m_Text = Text(label);
  return category;
}

SearchClass getSearchHometown(const AreaData& area) {
  SearchClass choice =
      Choice(area.id, area.name, "MSG_COMMON_T_CITYGUIDE", "MSG_COMMON_T_SEARCH_TITLE_CITY", "MSG_COMMON_T_CITYLIST");
  choice.m_DataMode = SearchClass::DataMode::DATA_LIST;
  // The hometowns are the last level: their ids are what a hometown search finally sends.
  for (const auto& town : HometownDataManager::MakeList(area.id)) {
    choice.m_List.push_back(Choice(town->id, town->name, "MSG_COMMON_T_HOMETOWNGUIDE",
                                   "MSG_COMMON_T_SEARCH_TITLE_HOMETOWN", "MSG_COMMON_T_HOMETOWNLIST"));
  }
  return choice;
}

// A region's areas, nation after nation.
SearchClass getSearchArea(const RegionData& region) {
  SearchClass choice = Choice(region.id, region.name, "MSG_COMMON_T_COUNTRYGUIDE2", "MSG_COMMON_T_SEARCH_TITLE_COUNTRY",
                              "MSG_COMMON_T_COUNTRYLIST");
  choice.m_DataMode = SearchClass::DataMode::DATA_LIST;
  // Nations get no level of their own; their areas are joined into one list. This fixes the depth
  // at region, area, hometown, on which the result index in OnSearchAnswer depends.
  for (const auto& nation : NationalityDataManager::GetArrayFromRegionId(region.id)) {
    for (const auto& area : AreaDataManager::MakeList(nation->id)) choice.m_List.push_back(getSearchHometown(*area));
  }
  return choice;
}

}  // namespace

void TeacherSearch::OnStart() {
  m_isInit = true;
  Init();
}

void TeacherSearch::Init() {
  Sound::Play(Sound::BGM::ID_001, true);
  // Init is public and may run again, so the state of an earlier search is reset before the texts
  // are set.
  m_searchNum = 0;
  m_isLimitTime = false;
  m_playerSearch.clear();
  e_TitleText->SetText(Text("MSG_FOLLOWERLIST_T_SEARCH_TITLE"));
  e_SearchText->SetText(Text("MSG_FOLLOWSEARCH_HIT"));
  e_NonListText->SetText(Text("MSG_FOLLOWINFO_T_INFO"));
  setPlayerSearchResult("", 0);
  MentorView::StartTicker(e_CampaignTelopScroll, kCampaignTypes, "MSG_FOLLOWSEARCH_T_INFORMATION");
  if (isWaiting()) {
    m_isLimitTime = true;
    // Zero makes the next call write the countdown at once instead of after a full interval.
    m_waitTime = 0;
    updateLimitTimeText();
    Reset();
  } else {
    procSearchDialog();
  }
  platform::SetShown(e_NonListText, true);
  platform::SetShown(e_ScrollBar, false);
}

bool TeacherSearch::isWaiting() { return MentorView::IsReStudyWait(InviteManager::Instance()->mReStudiedTime); }

void TeacherSearch::OnStep() {
  InviteManager& invite = *InviteManager::Instance();
  // The change is held back while the club window is open, so the scene does not switch underneath
  // it. Clearing the flag first makes one change cause one switch.
  if (invite.m_IsChange && !ClubInformation::IsInstance()) {
    invite.m_IsChange = false;
    ChangeWindow();
  }
  updateLimitTimeText();
}

void TeacherSearch::ChangeWindow() {
  if (e_InviteScene) e_InviteScene->ChangeWindowStart();
}

// Hours run past a day: a wait of a day and two hours shows 26 hours.
void TeacherSearch::updateLimitTimeText() {
  if (!m_isLimitTime) return;
  // Called at each step, but the text is renewed only once per WAIT_TIME. Real time is used for
  // the interval, and the remaining time is worked out anew from the end time, so no error builds
  // up.
  m_waitTime -= platform::Time::RealDelta();
  if (m_waitTime > 0) return;
  m_waitTime = WAIT_TIME;
  const std::string& until = InviteManager::Instance()->mReStudiedTime;
  platform::TimeSpan remaining;
  // One call answers both questions: whether the wait still runs, and how much of it is left.
  if (!until.empty()) m_isLimitTime = MentorView::IsReStudyWait(until, &remaining);
  // When the wait is over the usual hint returns. As the flag is now false, later steps stop at
  // the top and the search button opens the dialog again.
  if (!m_isLimitTime) return e_NonListText->SetText(Text("MSG_FOLLOWINFO_T_INFO"));
  // Cut down, not rounded: 1.5 hours gives 1, and the remaining half hour appears as minutes.
  const int hours = static_cast<int>(std::trunc(remaining.TotalHours()));
  e_NonListText->SetText(Format("MSG_FOLLOWSEARCH_T_TME",
                                Format("MSG_COMMON_TIMEDISPLAY", hours, remaining.Minutes(), remaining.Seconds()),
                                std::string()));
}

// During the wait the button only explains that no search is possible.
void TeacherSearch::OnButtonClickSearch() {
  Sound::PlayDecideSE();
  m_isLimitTime ? procLimitDialog() : procSearchDialog();
}

void TeacherSearch::procLimitDialog() { MentorView::ShowDialog(Text("MSG_FOLLOWSEARCH_D_CANNOT"), false); }

void TeacherSearch::procSearchDialog() {
  DialogManager::GetInstance()->CallSearchDialog(Text("MSG_TEACHERSEARCH_T_SEARCHTITLE"),
                                                 Text("MSG_TEACHERSEARCH_T_SEARCHTEXT1"), Text("MSG_COMMON_B_OK"),
                                                 getSearchData(), Bind(&TeacherSearch::OnSearchAnswer), true, true);
}

// Builds the whole tree anew for each dialog. The categories differ in depth: nationality has one
// list below it, hometown has three nested ones, club name takes typed text, and friend and union
// need nothing further.
SearchTopClass TeacherSearch::getSearchData() const {
  SearchTopClass top{Text("MSG_FOLLOWSEARCH_T_SEARCHTITLE"),
                     Text("MSG_FOLLOWSEARCH_T_SEARCHSUBTITLE"),
                     Text("MSG_FOLLOWSEARCH_T_SEARCHTEXT1"),
                     {}};

  SearchClass nationality = Category("TEACHER_SEARCH_TYPE_NATIONAL", "MSG_COMMON_B_SEARCHTYPE01");
  nationality.m_DataMode = SearchClass::DataMode::DATA_LIST;
  nationality.m_NoInputText = Text("MSG_COMMON_T_COUNTRYGUIDE");
  nationality.m_SelectTitle = Text("MSG_COMMON_T_SEARCH_TITLE_NATIONALITY");
  nationality.m_SelectSubTitle = Text("MSG_COMMON_T_COUNTRYGUIDE");
  for (const auto& nation : NationalityDataManager::MakeChoiceList()) {
    nationality.m_List.push_back(Choice(nation->id, nation->name, "MSG_COMMON_T_COUNTRYGUIDE",
                                        "MSG_COMMON_T_SEARCH_TITLE_NATIONALITY", "MSG_REGIONSELECT_T_002"));
  }
  top.m_List.push_back(std::move(nationality));

  SearchClass hometown = Category("TEACHER_SEARCH_TYPE_HOMETOWN", "MSG_COMMON_T_HOMETOWN");
  hometown.m_DataMode = SearchClass::DataMode::DATA_LIST;
  hometown.m_NoInputText = Text("MSG_COMMON_T_COUNTRYGUIDE");
  hometown.m_SelectTitle = Text("MSG_COMMON_T_SEARCH_TITLE_NATIONALITY");
  hometown.m_SelectSubTitle = Text("MSG_COMMON_T_COUNTRYGUIDE");
  // Each region brings its areas and their hometowns along, so this branch walks through much of
  // the region master data.
  for (const auto& region : RegionDataManager::MakeList()) hometown.m_List.push_back(getSearchArea(*region));
  top.m_List.push_back(std::move(hometown));

  SearchClass club_name = Category("TEACHER_SEARCH_TYPE_CLUB_NAME", "MSG_COMMON_B_SEARCHTYPE09");
  club_name.m_DataMode = SearchClass::DataMode::DATA_TEXT;
  club_name.m_PresetText = m_playerSearch;
  club_name.m_NoInputText = Text("MSG_COMMON_T_FREEWORDUSERNAME");
  club_name.m_InputMode = SearchClass::InputMode::FREE;
  club_name.m_CharacterLimit = Constant("LENGTH_CLUB_NAME");
  top.m_List.push_back(std::move(club_name));

  top.m_List.push_back(Category("TEACHER_SEARCH_TYPE_FRIEND", "MSG_TEACHERSEARCH_B_SEARCHTYPE3"));
  top.m_List.push_back(Category("TEACHER_SEARCH_TYPE_UNION", "MSG_FOLLOWSEARCH_B_SEARCHTYPE4"));
  return top;
}

void TeacherSearch::OnSearchAnswer(Ref<Dialog> dialog, int result) {
  // Cancelling leaves the former search and its rows as they are.
  if (result != static_cast<int>(SearchDialog::Result::OK) || !dialog) return;
  const auto search = dialog.As<SearchDialog>();
  // Result 0 is the category, and the following numbers are the levels below it.
  m_searchType = search->GetParamIdResult(0);
  // Friend and union searches set no string, so the text of an earlier search must not be left to
  // be sent with them.
  m_playerSearch.clear();
  if (m_searchType == Constant("TEACHER_SEARCH_TYPE_CLUB_NAME")) {
    m_playerSearch = search->GetParamTextResult();
  } else if (m_searchType == Constant("TEACHER_SEARCH_TYPE_NATIONAL")) {
    // The nation is the first level below its category. An id of 12 is sent as the text "12",
    // which setParam turns back into a number.
    m_playerSearch = std::to_string(search->GetParamIdResult(1));
  } else if (m_searchType == Constant("TEACHER_SEARCH_TYPE_HOMETOWN")) {
    // The levels are 1 for the region, 2 for the area and 3 for the hometown; only the last is
    // sent.
    m_playerSearch = std::to_string(search->GetParamIdResult(3));
  }
  // An empty club name is answered here with no hits, without asking the server. The list has to
  // exist though empty, because setParam stops at a null one before it writes the result.
  if (m_searchType == Constant("TEACHER_SEARCH_TYPE_CLUB_NAME") && m_playerSearch.empty()) {
    m_TeacherCandidates = std::make_shared<std::vector<std::shared_ptr<TeacherCandidates>>>();
    return setParam();
  }
  Network::Send<Network::MessageGetTeacherCandidates>(
      Bind(&TeacherSearch::callbackMessage), Constant("SEARCH_TEACHER_LIST_NUMBER"), m_searchType, m_playerSearch, 0);
}

bool TeacherSearch::callbackMessage(Network::Message& message) {
  const auto reply = message.As<Network::MessageGetTeacherCandidates>();
  if (!reply) return false;
  InviteManager& invite = *InviteManager::Instance();
  if (message.mIsSuccess) {
    m_TeacherCandidates = std::make_shared<std::vector<std::shared_ptr<TeacherCandidates>>>(reply->mTeacherCandidates);
    // Stored before setParam runs, since the rows are given this time.
    invite.mReStudiedTime = reply->mReStudiedTime;
    setParam();
    return true;
  }
  // A refusal because of the waiting time is explained with the time at which it ends. If that
  // time is not known, the failure counts as not handled.
  if (message.mStatusCode == StatusCode::EXCOMMUNICATION_TIME && !invite.mReStudiedTime.empty()) {
    DialogManager::GetInstance()->CallAppliDialogError(
        MentorView::LocalDateTime("MSG_FOLLOWSEARCH_T_TME", invite.mReStudiedTime), BaseDialog::ButtonType::Ok, nullptr,
        StatusCode::EXCOMMUNICATION_TIME, true);
    return true;
  }
  return false;
}

void TeacherSearch::setParam() {
  // The old rows go even when there is no list to replace them.
  Reset();
  if (!m_TeacherCandidates) return;
  for (const auto& candidate : *m_TeacherCandidates) {
    if (!candidate) continue;
    const Ref<Node> row = e_PanelTemplate->Clone(e_ContentRectTransform);
    row->SetActive(true);
    // Remembered so that Reset can remove the row before the next result.
    m_objectList.push_back(row);
    if (const Ref<InvitePanel> panel = row->Get<InvitePanel>()) {
      panel->SetParam(candidate->other_user, candidate->student_count, InviteManager::Instance()->mReStudiedTime,
                      InvitePanel::PanelType::TEACHER, this, nullptr);
    }
  }
  std::string label;
  int number = 0;
  // The search string must be read here: setPlayerSearchResult at the end overwrites it with the
  // caption. Text that is no number, or an id without a master row, leaves the caption of a
  // nationality or hometown search empty.
  const bool is_number = platform::TryParse(m_playerSearch, number);
  if (m_searchType == Constant("TEACHER_SEARCH_TYPE_CLUB_NAME")) {
    label = Format("MSG_FRIENDSHIP_T_SEARCH", m_playerSearch);
  } else if (m_searchType == Constant("TEACHER_SEARCH_TYPE_FRIEND")) {
    label = Text("MSG_TEACHERSEARCH_B_SEARCHTYPE3");
  } else if (m_searchType == Constant("TEACHER_SEARCH_TYPE_UNION")) {
    label = Text("MSG_FOLLOWSEARCH_B_SEARCHTYPE4");
  } else if (m_searchType == Constant("TEACHER_SEARCH_TYPE_NATIONAL")) {
    if (const auto nation = is_number ? NationalityDataManager::Get(number) : nullptr)
      label = Format("MSG_COMMON_B_SEARCHCOUNTRY", nation->name);
  } else if (m_searchType == Constant("TEACHER_SEARCH_TYPE_HOMETOWN")) {
    if (const auto town = is_number ? HometownDataManager::Get(number) : nullptr)
      label = Format("MSG_COMMON_B_SEARCHCOUNTRY", town->name);
  }
  if (e_ScrollRect) e_ScrollRect->SetNormalizedY(1);
  // The same text field serves for the hint, the countdown and the message about no hits, so it is
  // shown only while the list is empty.
  const bool empty = m_TeacherCandidates->empty();
  platform::SetShown(e_NonListText, empty);
  if (empty) e_NonListText->SetText(Text("MSG_FRIENDSHIP_T_NOSEARCH02"));
  setPlayerSearchResult(label, static_cast<int>(m_TeacherCandidates->size()));
}

// Writes the caption and number of hits. From here on m_playerSearch holds the label rather than
// the value that was sent, so callers must have finished with that value.
void TeacherSearch::setPlayerSearchResult(const std::string& label, int count) {
  m_searchNum = count;
  m_playerSearch = label;
  e_PlayerSearchText->SetText(Text("MSG_FOLLOWSEARCH_T_TEXT1") + Text("MSG_COMMON_T_PARTITION4INDEX") +
                              Format("MSG_FRIENDSHIP_T_SEARCH", label));
  e_SearchNum->SetText(Format("MSG_FOLLOWSEARCH_HIT2", count));
}

// Removes the rows that setParam cloned and forgets them, so a repeated call does nothing more.
// Rows that are already gone are skipped.
void TeacherSearch::Reset() {
  for (const Ref<Node>& row : m_objectList) {
    if (!row) continue;
    row->SetActive(false);
    row->Destroy();
  }
  m_objectList.clear();
}
