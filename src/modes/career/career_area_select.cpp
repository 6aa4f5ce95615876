// The career map's states, its lists and the career and area replies that drive them.
#include "modes/career/career_area_select.h"

#include <algorithm>
#include <array>

#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/tutorial_data.h"
#include "core/unlock_content_stage_manager.h"
#include "core/user_data.h"
#include "home/help/help_window_manager.h"
#include "home/menu_common.h"
#include "masterdata/tables/assistant_tables.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/tutorial_tables.h"
#include "masterdata/text_data.h"
#include "modes/career/career_left_layout.h"
#include "modes/career/career_list.h"
#include "modes/career/career_messages.h"
#include "modes/career/raid_battle_log_window.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/dialog_manager.h"

// Runs the career map from scene entry down to the league list, and keeps track of which area and
// league the player has entered in the normal and the event category. Control follows the replies:
// a fresh start asks for the career status, which settles the category and difficulty, and a
// current or tapped area then asks for its area status, which fills the leagues. CareerDataManager
// holds the selection and the stored replies, while the save record keeps the last choices and the
// marks of new leagues. Current areas have to be repaired before they are stored, and stored
// before the entered leagues are set, because each step reads what the one before it left. The
// blank scene lets the map be left and entered again from the start.
REGISTER_COMPONENT(CareerAreaSelect);
REGISTER_COMPONENT(CareerScene);
REGISTER_COMPONENT(CareerBlankScene);

namespace {

using Type = CareerAreaSelect::Type;
using AREA_TYPE = CareerAreasData::AREA_TYPE;
// The help page of the career, which every list of the map opens.
constexpr int kCareerHelpPage = 61;

Ref<CareerDataManager> Career() { return CareerDataManager::Instance(); }

// Needs both a master row and the present moment inside its time window, so an id without a row
// counts as closed. It does not look at the area's type; callers pass ids they already take for
// event areas.
bool IsValidEventArea(int id) {
  const auto area = CareerAreasDataManager::Get(id);
  return area && GameStateManager::IsWithinTheTime(area->time_zone_type, area->start_at, area->end_at);
}

// A list that was never received gives the same empty result as a list with no panels.
std::vector<int> IdsOf(const std::optional<CareerDataManager::Panels>& list) {
  std::vector<int> ids;
  if (list) {
    for (const auto& panel : *list) ids.push_back(panel->id);
  }
  return ids;
}

// The lesson keeps the player on the first area of the world tour and leads him on into its league: the other tab,
// its lock, the difficulty arrows and the list's own back, which the header's locked return stands for, do nothing
// then, and are drawn so.
void SetLessonControlsLive(const Ref<Node>& root, const Ref<Node>& back, bool live) {
  if (!root) return;
  // A control that is absent from the layout, or has no button on it, is passed over, so the rest
  // are still switched.
  for (const char* name : {"Special", "SpecialLock", "Easier", "Harder"}) {
    const Ref<Node> control = root->FindDeep(name);
    if (const auto button = control ? control->Get<platform::Button>() : nullptr) button->SetInteractable(live);
  }
  if (const auto button = back ? back->Get<platform::Button>() : nullptr) button->SetInteractable(live);
}

}  // namespace

// The scenes.

void CareerScene::OnWake() { RegisterScene(SceneName::CAREER); }

void CareerScene::init() {
  SceneBaseInMenuCommon::init();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER);
  Sound::Play(Sound::BGM::ID_005, true);
  if (eAreaSelect) eAreaSelect->Init();
}

void CareerScene::exit() {
  if (eAreaSelect) eAreaSelect->Exit();
  SceneBaseInMenuCommon::exit();
}

void CareerBlankScene::OnWake() {
  RegisterScene(SceneName::CAREER_BLANK);
  if (MenuCommon::Instance()) MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::HIDE);
}

void CareerBlankScene::OnStep() {
  const auto changer = SceneChanger::Instance();
  // Waits until the change into this scene has finished before asking for the next one. m_isDone
  // then holds later steps back, so one visit starts one change.
  if (m_isDone || !changer || changer->IsSceneChanging()) return;
  m_isDone = true;
  // Coming from the career means the map is to be entered afresh, as GotoCareerBlankToBack does;
  // coming from any other scene leads on to the match.
  if (changer->PrevSceneName() == SceneName::CAREER) {
    changer->SceneChange(SceneName::CAREER, true);
  } else {
    CareerAreaSelect::GotoMatchScene();
  }
}

// Life of the map.

void CareerAreaSelect::OnWake() {}

// The globe waits out of sight until the first list of the world tour.
void CareerAreaSelect::OnStart() {
  CareerEarthManager::SetRawImage(e_EarthImage);
  CareerEarthManager::Hide(false);
}

void CareerAreaSelect::Init() {
  // Back from the scene that the club information window opened over the map: the map stays as it was, as does the
  // window, and only the header's return follows the list on show again. A map that had not started yet starts.
  if (GameStateManager::mIsClubInformation && m_state != State::INIT) {
    // The header's return is live only on the difficulty and league lists, the types that have a
    // list to go back to here.
    return setReturn(m_type == Type::DIFFICULTY || m_type == Type::LEAGUE);
  }
  // The lesson of the first match leads from the map into its league: the way back stays shut until it is over.
  if (IsMatchingTutorial() && MenuCommon::Instance()) {
    MenuCommon::Instance()->DisableFooterMenu();
    MenuCommon::Instance()->SetBackButtonEnable(false, false);
  }
  m_state = State::INIT;
  CareerEarthManager::Hide(false);
  if (eLeftLayout) {
    eLeftLayout->Reset();
    eLeftLayout->SetHelpButtonEnable(true);
  }
  // Opens the controls on each start, since an earlier lesson may have shut them; initProc shuts
  // them again if the lesson is still running.
  SetLessonControlsLive(node(), eBackButton, true);
  m_selectModeId = DEFAULT_SELECT_MODE_ID;
  Career()->ParamLoad();
}

void CareerAreaSelect::Exit() {
  // The state is kept while the club information is open, because Init tells a map that is already
  // running from one yet to start by m_state not being INIT.
  if (!GameStateManager::mIsClubInformation) m_state = State::INIT;
}

void CareerAreaSelect::initProc() {
  const auto career = Career();
  // A finished league can only be returned to when a category is selected; without one the flag is
  // dropped and the map starts fresh.
  if (career->mIsLeagueClear && career->mSelectTypeNo == CareerDataManager::INVALID) career->mIsLeagueClear = false;
  // Has to come before the mIsLeagueClear test below. GotoCareerBlankToBack sets both flags, and
  // clearing both here sends the player through the fresh start instead of back to the list of an
  // event that has ended.
  if (career->mIsEventLeagueTimeUp) {
    career->mIsEventLeagueTimeUp = false;
    career->mIsLeagueClear = false;
  }
  // The flag is used up before reloading, so the next entry does not take this path again.
  if (career->mIsLeagueClear) {
    career->mIsLeagueClear = false;
    reloadCareer(true);
    return;
  }
  m_state = State::IN;
  m_nextState = State::AREA_TYPE;
  m_type = Type::SELECT;
  m_prevType.clear();
  // A provisional category until the status arrives. It is not saved, because the reply handler
  // still reads the saved category to make the real choice.
  skipCategory(InitializeArea == AreaType::EVENT ? CareerDataManager::EVENT : CareerDataManager::NORMAL, false);
  Network::Send<Network::MessageGetCareerStats>(Bind(&CareerAreaSelect::callbackMessageGetCareerStatsFromInitProc));
  setTitleNameChange(TitleName::CATEGORY);
  m_isScrollAnimFinish = true;
  setTouchable(false);
  if (IsMatchingTutorial() && eLeftLayout) eLeftLayout->SetHelpButtonEnable(false);
  if (IsMatchingTutorial()) SetLessonControlsLive(node(), eBackButton, false);
}

// Reply handlers.

// A current area that is no longer there, or an event area out of its time, is dropped, with its saved choice.
void CareerAreaSelect::repairCurrentAreas(std::optional<int>& normal, std::optional<int>& event) {
  const auto career = Career();
  const auto save = SaveDataManager::Data();
  // Both parameters are references into the reply, so callers that read its current areas
  // afterwards get the repaired values. In the selection and the save record, 0 stands for no
  // area.
  if (event && !IsValidEventArea(*event)) event.reset();
  career->mSelectAreaNo[CareerDataManager::EVENT] = save->career_select_event_area = event.value_or(0);
  // A normal area is only checked for its master row, not for its time as the event area is.
  if (normal && !CareerAreasDataManager::Get(*normal)) normal.reset();
  career->mSelectAreaNo[CareerDataManager::NORMAL] = save->career_select_normal_area = normal.value_or(0);
}

// Settles which category the map opens on, then hands the same message to the category handler,
// which does the rest. The repair runs again there, on values already repaired here.
bool CareerAreaSelect::callbackMessageGetCareerStatsFromInitProc(Network::Message& message) {
  if (!message.mIsSuccess) return false;
  const auto reply = message.As<Network::MessageGetCareerStats>();
  repairCurrentAreas(reply->mCurrentNormalAreaId, reply->mCurrentEventAreaId);
  int category = Career()->mSelectTypeNo;
  const int saved = SaveDataManager::Data()->career_select_type;
  if (saved == CareerDataManager::NORMAL || saved == CareerDataManager::EVENT) {
    // A category requested through InitializeArea wins over the saved one and is used up once
    // read. The cast relies on AreaType and the category numbers agreeing.
    if (InitializeArea != AreaType::NONE) {
      category = static_cast<int>(InitializeArea);
    } else {
      category = saved;
      // True when exactly one category has a current area, and that category is then opened. With
      // EVENT saved, a current normal area and no current event area, the map opens on NORMAL.
      // With both or neither, the saved category stands.
      if (reply->mCurrentNormalAreaId.has_value() != reply->mCurrentEventAreaId.has_value())
        category = reply->mCurrentNormalAreaId ? CareerDataManager::NORMAL : CareerDataManager::EVENT;
    }
    InitializeArea = AreaType::NONE;
  }
  std::vector<int> events;
  for (const auto& area : reply->mOpenEventAreas) events.push_back(area->career_area_id);
  // Overrides every choice above: with no event area open at this moment, the event category would
  // have nothing to list. The lock is only drawn here if the event areas are not already locked by
  // KeloUtility's own rule.
  if (!isExistValidEventArea(events)) {
    category = CareerDataManager::NORMAL;
    if (eListSwitcher && !KeloUtility::IsLockedEventArea()) eListSwitcher->DisplaySpecialAreaLockButtonOnly();
  }
  skipCategory(category, true);
  setupListSwitcher(category, true);
  return callbackMessageGetCareerStatsFromCategory(message);
}

// The first steps of every career status: valid current areas, the stored status, its new areas, and no entered
// league known yet.
void CareerAreaSelect::takeCareerStats(Network::MessageGetCareerStats& reply) {
  // The repair goes first so that a dropped area is never stored as current.
  repairCurrentAreas(reply.mCurrentNormalAreaId, reply.mCurrentEventAreaId);
  Career()->SetCareerStatusResonse(reply.mCurrentNormalAreaId, reply.mCurrentEventAreaId, reply.mOpenNormalAreas,
                                   reply.mOpenEventAreas, reply.mChallengeRaid);
  SaveNewAddedAreas(reply.mOpenNormalAreas, reply.mOpenEventAreas);
  // Passing no league clears the category's entered league only if it has no current area;
  // otherwise a league already known stays. The test reads the stored status, so these calls must
  // follow SetCareerStatusResonse.
  setEntriedLeague(std::nullopt, CareerDataManager::NORMAL);
  setEntriedLeague(std::nullopt, CareerDataManager::EVENT);
}

// Chooses the next list from the category's current area. With one, its area status is requested
// and the league offer follows from that reply; without one, the area list is shown straight away.
bool CareerAreaSelect::callbackMessageGetCareerStatsFromCategory(Network::Message& message) {
  if (!message.mIsSuccess) return false;
  const auto reply = message.As<Network::MessageGetCareerStats>();
  const auto career = Career();
  takeCareerStats(*reply);
  const auto save = SaveDataManager::Data();
  if (career->mSelectTypeNo == CareerDataManager::NORMAL) {
    const std::optional<int> current = reply->mCurrentNormalAreaId;
    if (IsMatchingTutorial()) {
      m_selectModeId = 0;
      difficultyListUpdate();
      if (!current) {
        // Difficulty 0 makes setDifficulty take the lowest open area id, where the 1 used outside
        // the lesson takes the highest.
        skipDifficulty(0, true);
        const auto user = GameStateManager::mUserData.mValue();
        const auto assistant = user ? AssistantDataManager::First([&](const AssistantData& row) {
          return row.item_id == user->assistant_item_id;
        })
                                    : nullptr;
        DialogManager::GetInstance()->CallSecretaryDialog(
            assistant ? assistant->name : TextDataManager::Change("MSG_TOP_S_ADVICE"),
            GameStateManager::GetAssistantMessage("MSG_TUTORIAL_S_SECRETARY00050"), nullptr);
        return true;
      }
    } else if (current.value_or(0) == 0) {
      difficultyListUpdate();
      skipDifficulty(1, true);
      return true;
    }
    // The branches above have returned for a missing area, so current holds a value here.
    career->mSelectAreaNo[CareerDataManager::NORMAL] = save->career_select_normal_area = *current;
    difficultyListUpdate();
    m_selectArea.mId = *current;
    Network::Send<Network::MessageGetAreaStats>(Bind(&CareerAreaSelect::callbackMessageGetAreaStatsFromCategory),
                                                *current);
  } else if (career->mSelectTypeNo == CareerDataManager::EVENT) {
    const std::optional<int> current = reply->mCurrentEventAreaId;
    if (current.value_or(0) == 0) {
      changeObject(Type::EVENT);
      return true;
    }
    career->mSelectAreaNo[CareerDataManager::EVENT] = save->career_select_event_area = *current;
    m_selectArea.mId = *current;
    Network::Send<Network::MessageGetAreaStats>(Bind(&CareerAreaSelect::callbackMessageGetAreaStatsFromCategory),
                                                *current);
  }
  return true;
}

// After a league: the status again, and the list where the user was.
bool CareerAreaSelect::callbackMessageGetCareerStats(Network::Message& message) {
  if (!message.mIsSuccess) return false;
  const auto reply = message.As<Network::MessageGetCareerStats>();
  const auto career = Career();
  takeCareerStats(*reply);
  // Drops whatever return action the header still carried from before the reload.
  if (MenuCommon::Instance()) MenuCommon::Instance()->SetOnButtonClickReturnCallback(nullptr);
  std::vector<int> events;
  for (const auto& area : reply->mOpenEventAreas) events.push_back(area->career_area_id);
  // The last event area may have closed while the player was in a league, so the selection moves
  // to NORMAL. The move is not saved, which leaves the player's own saved category as it was.
  if (!isExistValidEventArea(events) && career->mSelectTypeNo == CareerDataManager::EVENT) {
    skipCategory(CareerDataManager::NORMAL, false);
    if (!reply->mCurrentNormalAreaId) career->mSelectAreaNo[CareerDataManager::NORMAL] = 0;
    setupListSwitcher(CareerDataManager::NORMAL, false);
  }
  m_selectArea.mId = career->GetAreaId();
  difficultyListUpdate();
  const bool is_event = career->mSelectTypeNo == CareerDataManager::EVENT;
  const auto season = CareerAreasDataManager::MakeList(is_event ? AREA_TYPE::EVENT : AREA_TYPE::NORMAL);
  // The area must also belong to the selected category, since the id comes from the selection and
  // may have no row or belong to the other list.
  if (const auto area = CareerAreasDataManager::Get(m_selectArea.mId);
      area && std::ranges::any_of(season, [&](const auto& row) { return row->id == area->id; })) {
    m_selectModeId = m_selectModeIdCursor = area->career_mode_id;
    // Goes straight to the leagues when no area has been added; otherwise the area list is shown
    // below.
    if (!career->IsAddArea()) {
      Network::Send<Network::MessageGetAreaStats>(Bind(&CareerAreaSelect::callbackMessageGetAreaStats),
                                                  m_selectArea.mId);
      m_type = is_event ? Type::EVENT : Type::NORMAL;
      // Sets the history as if the player had walked here by hand: a normal area lies behind the
      // category and the difficulty, an event area behind the category only.
      m_prevType = is_event ? std::vector{Type::SELECT} : std::vector{Type::SELECT, Type::DIFFICULTY};
      m_state = State::WAIT;
      return true;
    }
  }
  // Without a usable mode, takes that of the open normal area with the highest id.
  if (m_selectModeId < 1) setDifficulty(AreaType::NORMAL, 1, true);
  m_state = State::WAIT;
  m_type = is_event ? Type::SELECT : Type::DIFFICULTY;
  changeObject(is_event ? Type::EVENT : Type::NORMAL);
  return true;
}

// Shared by both area handlers. The entered league is filed under the category selected now, so
// mSelectTypeNo must still be the one the area was requested for.
void CareerAreaSelect::takeAreaStats(Network::Message& message) {
  const auto reply = message.As<Network::MessageGetAreaStats>();
  const auto career = Career();
  career->mAreaStatusResponse.current_league_id(reply->mCurrentLeagueId);
  setEntriedLeague(reply->mCurrentLeagueId, career->mSelectTypeNo);
  career->MergeLeagues(reply->mLeagues);
  SaveNewAddedLeague(reply->mLeagues);
}

bool CareerAreaSelect::callbackMessageGetAreaStats(Network::Message& message) {
  if (!message.mIsSuccess) return false;
  const auto career = Career();
  const int category = career->mSelectTypeNo;
  // The category is used as an index below, so INVALID and MAX are kept out.
  if (category > CareerDataManager::INVALID && category < CareerDataManager::MAX) {
    career->mSelectAreaNo[category] = m_selectArea.mId;
    (category == CareerDataManager::EVENT ? SaveDataManager::Data()->career_select_event_area
                                          : SaveDataManager::Data()->career_select_normal_area) = m_selectArea.mId;
  }
  takeAreaStats(message);
  changeObject(Type::LEAGUE);
  return true;
}

// After a category choice that names a current area: its leagues, and the offer to carry on.
bool CareerAreaSelect::callbackMessageGetAreaStatsFromCategory(Network::Message& message) {
  // A failed status after a category choice leaves the standard error to be shown, and the area list in place.
  if (!message.mIsSuccess) {
    changeObject(Career()->mSelectTypeNo == CareerDataManager::EVENT ? Type::EVENT : Type::NORMAL);
    return false;
  }
  const auto reply = message.As<Network::MessageGetAreaStats>();
  const auto career = Career();
  // Makes sure there is a list before takeAreaStats merges the received leagues.
  if (!career->mAreaStatusResponse.leagues) career->mAreaStatusResponse.leagues.emplace();
  takeAreaStats(message);
  // The clamp keeps the index within 0 to 2 whatever the category holds.
  const int area = career->mSelectAreaNo[std::clamp(career->mSelectTypeNo, 0, 2)];
  if (const auto row = CareerAreasDataManager::Get(area)) {
    m_selectArea = AreaParam{.mId = row->id, .mName = row->name, .mIsArea = true};
    // Event areas leave the difficulty as it was, so a later switch to the normal list still has a
    // mode.
    if (!row->IsEventArea()) m_selectModeId = m_selectModeIdCursor = row->career_mode_id;
    // The history is emptied and m_type set to the step before the list, so the area list is
    // entered as from its own parent.
    m_prevType.clear();
    m_type = career->mSelectTypeNo == CareerDataManager::EVENT ? Type::SELECT : Type::DIFFICULTY;
    changeObject(career->mSelectTypeNo == CareerDataManager::EVENT ? Type::EVENT : Type::NORMAL);
  }
  const std::optional<int> league = reply->mCurrentLeagueId;
  // Without a current league the category's area list stays on show.
  if (league.value_or(0) == 0) return true;
  // The area list is already on show by now, so a league that cannot be continued merely leaves
  // the player there.
  if (!isContinueable(area, *league)) return false;
  // The lesson does not ask: it runs the dialog's handler directly with the answer Yes.
  if (IsMatchingTutorial()) {
    callbackOpenContinuMatchDialog(static_cast<int>(BaseDialog::Result::Yes), *league);
  } else {
    openContinueMatchDialog(area, *league);
  }
  return true;
}

// An empty list gives false, the same as a list whose areas are all closed.
bool CareerAreaSelect::isExistValidEventArea(const std::vector<int>& area_ids) {
  return std::ranges::any_of(area_ids, IsValidEventArea);
}

// Only the cursor goes back to the default; m_selectModeId keeps its value until a difficulty is
// set.
void CareerAreaSelect::skipCategory(int category, bool is_save) {
  Career()->mSelectTypeNo = category;
  if (is_save) SaveDataManager::Data()->career_select_type = category;
  m_selectModeIdCursor = DEFAULT_SELECT_MODE_ID;
}

void CareerAreaSelect::skipDifficulty(int difficulty, bool is_use_saved) {
  const bool is_event = Career()->mSelectTypeNo == CareerDataManager::EVENT;
  setDifficulty(is_event ? AreaType::EVENT : AreaType::NORMAL, difficulty, is_use_saved);
  changeObject(is_event ? Type::EVENT : Type::NORMAL);
}

// For normal areas with is_use_saved, the number is a way of choosing an area, whose mode then
// replaces it. With open ids 3, 7 and 5, difficulty 1 picks area 7 and difficulty 0 picks area 3.
// A negative number, or no usable open list, falls back to the saved area. In the other cases the
// number itself becomes the mode.
void CareerAreaSelect::setDifficulty(AreaType area_type, int difficulty, bool is_use_saved) {
  if (area_type == AreaType::NORMAL && is_use_saved) {
    const auto& open = Career()->mCareerStatusResponse.mOpenNormalAreas;
    int area_id = SaveDataManager::Data()->career_select_normal_area;
    if (difficulty >= 0 && open && !open->empty() && open->front()->id > 0) {
      const std::vector<int> ids = IdsOf(open);
      area_id = difficulty > 0 ? std::ranges::max(ids) : std::ranges::min(ids);
    }
    // If the picked area has no row or is out of its time, difficulty stays as passed in.
    if (const auto area = CareerAreasDataManager::Get(area_id);
        area && GameStateManager::IsWithinTheTime(area->time_zone_type, area->start_at, area->end_at))
      difficulty = area->career_mode_id;
  }
  m_selectModeId = m_selectModeIdCursor = difficulty;
}

void CareerAreaSelect::difficultyListUpdate() {
  const auto career = Career();
  if (career->mSelectTypeNo != CareerDataManager::NORMAL) return;
  const CareerDataManager::Panels panels = getDifficultyData();
  auto& list = career->mDifficultyDataList;
  // Read before the loop, because the first push would change the answer. The first fill thus
  // marks nothing as added; with modes 1 and 2 held and 1, 2, 3 received, only 3 is appended and
  // marked. Panels already held are kept and none are removed.
  const bool was_empty = list.empty();
  for (const auto& panel : panels) {
    if (std::ranges::any_of(list, [&](const auto& p) { return p->career_mode_id == panel->career_mode_id; })) continue;
    panel->isAdd = !was_empty;
    list.push_back(panel);
  }
}

int CareerAreaSelect::DifficultyCount() const { return static_cast<int>(Career()->mDifficultyDataList.size()); }

int CareerAreaSelect::SwitchDifficulty(bool is_forward) {
  std::vector<int> modes;
  for (const auto& panel : Career()->mDifficultyDataList) modes.push_back(panel->career_mode_id);
  // The panels stand in the order they were added, so the modes are sorted to make the arrows step
  // by number.
  std::ranges::sort(modes);
  const auto current = std::ranges::find(modes, m_selectModeId);
  // Returns 0 when there is nothing to step to: fewer than two modes, none selected, or a selected
  // mode that is not listed.
  if (modes.size() < 2 || m_selectModeId <= 0 || current == modes.end()) return 0;
  // The modes form a ring. With 1, 2 and 3, going forward from 3 gives index 3, which wraps to 0
  // and mode 1; going back from 1 gives -1, which wraps to 2 and mode 3.
  int index = static_cast<int>(current - modes.begin()) + (is_forward ? 1 : -1);
  if (index < 0) index = static_cast<int>(modes.size()) - 1;
  if (index >= static_cast<int>(modes.size())) index = 0;
  m_selectModeId = m_selectModeIdCursor = modes[index];
  switchList(AreaType::NORMAL, Type::NORMAL);
  return m_selectModeId;
}

// New marks.

void CareerAreaSelect::SaveNewAddedAreas(const std::vector<std::shared_ptr<UserCareerArea>>& normal,
                                         const std::vector<std::shared_ptr<UserCareerArea>>& event) {
  // The lists are rebuilt from each reply, so an area loses its mark once a league in it has been
  // entered.
  m_newNormalAreaIds.clear();
  for (const auto& area : normal) {
    if (area->total_entry_league_num == 0) m_newNormalAreaIds.push_back(area->career_area_id);
  }
  m_newEventAreaIds.clear();
  m_outEventAreaIds.clear();
  for (const auto& area : event) {
    // Event areas without a master row are skipped. The others are split by time, so that
    // RefreshNewEventAreas can bring in a closed one when it opens, without another request.
    if (!CareerAreasDataManager::Get(area->career_area_id) || area->total_entry_league_num != 0) continue;
    (IsValidEventArea(area->career_area_id) ? m_newEventAreaIds : m_outEventAreaIds).push_back(area->career_area_id);
  }
}

void CareerAreaSelect::RefreshNewEventAreas() {
  // An area whose time has run out is erased here and not moved to the waiting list; the next
  // status reply decides about it again.
  std::erase_if(m_newEventAreaIds, [](int id) { return !IsValidEventArea(id); });
  std::vector<int> still_out;
  for (const int id : m_outEventAreaIds) {
    if (!CareerAreasDataManager::Get(id)) continue;
    // Moves an area over once it opens: with 21 and 22 waiting and 21 now open, 21 joins the new
    // list and 22 goes on waiting. The search avoids a second entry.
    if (IsValidEventArea(id)) {
      if (std::ranges::find(m_newEventAreaIds, id) == m_newEventAreaIds.end()) m_newEventAreaIds.push_back(id);
    } else {
      still_out.push_back(id);
    }
  }
  m_outEventAreaIds = still_out;
}

// The marks of never-entered leagues are kept in the save record, so that they outlast the game.
void CareerAreaSelect::SaveNewAddedLeague(const std::vector<std::shared_ptr<UserCareerLeague>>& leagues) {
  if (leagues.empty()) return;
  // The first league's area stands for the whole list, so the leagues passed in are expected to
  // belong to one area.
  const auto first = CareerLeaguesDataManager::Get(leagues.front()->career_league_id);
  if (!first) return;
  auto& markers = SaveDataManager::CareerNewLeagueList();
  auto marker = std::ranges::find(markers, first->career_area_id, &SaveData::CareerNewLeague::m_AreaId);
  if (marker == markers.end()) {
    markers.push_back({.m_AreaId = first->career_area_id});
    // The search had ended at the end of the list, so the iterator has to be pointed at the entry
    // just added.
    marker = std::prev(markers.end());
  }
  marker->m_LeagueIds.clear();
  for (const auto& league : leagues) {
    if (league->entry_league_num == 0) marker->m_LeagueIds.push_back(league->career_league_id);
  }
  // An area with no unentered league keeps no entry. The save below runs in either case, so the
  // removal is stored too.
  if (marker->m_LeagueIds.empty()) markers.erase(marker);
  SaveDataManager::Save();
}

void CareerAreaSelect::DeleteSavedLeagueId(int league_id, bool is_save) {
  const auto league = CareerLeaguesDataManager::Get(league_id);
  if (!league) return;
  auto& markers = SaveDataManager::CareerNewLeagueList();
  const auto marker = std::ranges::find(markers, league->career_area_id, &SaveData::CareerNewLeague::m_AreaId);
  if (marker == markers.end()) return;
  const auto id = std::ranges::find(marker->m_LeagueIds, league_id);
  // The id is overwritten with 0 instead of being erased: 301, 302 becomes 0, 302 when 301 is
  // deleted. The next SaveNewAddedLeague for the area rebuilds the list.
  if (id != marker->m_LeagueIds.end()) *id = 0;
  // Passing false leaves the change in memory until a later save, which lets a caller clear
  // several marks with one write.
  if (is_save) SaveDataManager::Save();
}

bool CareerAreaSelect::IsNewAddedLeague(int league_id) const {
  const auto league = CareerLeaguesDataManager::Get(league_id);
  if (!league) return false;
  const auto& markers = SaveDataManager::CareerNewLeagueList();
  const auto marker = std::ranges::find(markers, league->career_area_id, &SaveData::CareerNewLeague::m_AreaId);
  return marker != markers.end() && std::ranges::find(marker->m_LeagueIds, league_id) != marker->m_LeagueIds.end();
}

// An area counts as new if it was never entered, or if one of its leagues still carries a saved
// mark.
bool CareerAreaSelect::IsNewAddedArea(int area_id) const {
  if (std::ranges::find(m_newNormalAreaIds, area_id) != m_newNormalAreaIds.end() ||
      std::ranges::find(m_newEventAreaIds, area_id) != m_newEventAreaIds.end())
    return true;
  return std::ranges::any_of(CareerLeaguesDataManager::MakeList(area_id),
                             [this](const auto& league) { return IsNewAddedLeague(league->id); });
}

// Entered leagues.

void CareerAreaSelect::setEntriedLeague(std::optional<int> league, int category) {
  // The entered league depends on the stored current area: without an area it is cleared, even
  // when a league is passed. With an area, a given league replaces the old one and an empty one
  // changes nothing.
  const auto career = Career();
  if (category == CareerDataManager::EVENT) {
    if (!career->mCareerStatusResponse.mCurrentEventAreaId) {
      career->EntriedEventLeagueId.reset();
    } else if (league) {
      career->EntriedEventLeagueId = league;
    }
  } else if (category == CareerDataManager::NORMAL) {
    if (!career->mCareerStatusResponse.mCurrentNormalAreaId) {
      career->EntriedNormalLeagueId.reset();
    } else if (league) {
      career->EntriedNormalLeagueId = league;
    }
  }
}

// Area and league are cleared together, so no entered league is left behind without its area. The
// selected area in mSelectAreaNo is not touched.
void CareerAreaSelect::clearEntriedLeague(int category) {
  const auto career = Career();
  if (category == CareerDataManager::NORMAL) {
    career->mCareerStatusResponse.mCurrentNormalAreaId.reset();
    career->EntriedNormalLeagueId.reset();
  } else if (category == CareerDataManager::EVENT) {
    career->mCareerStatusResponse.mCurrentEventAreaId.reset();
    career->EntriedEventLeagueId.reset();
  }
}

std::optional<int> CareerAreaSelect::EntriedAreaId() const {
  const auto& status = Career()->mCareerStatusResponse;
  // Any category other than EVENT reads the normal side, as in EntriedLeagueId.
  return CurrentCategoryType() == CareerDataManager::EVENT ? status.mCurrentEventAreaId : status.mCurrentNormalAreaId;
}

std::optional<int> CareerAreaSelect::EntriedLeagueId() const {
  const auto career = Career();
  return CurrentCategoryType() == CareerDataManager::EVENT ? career->EntriedEventLeagueId
                                                           : career->EntriedNormalLeagueId;
}

std::optional<int> CareerAreaSelect::FindEntrirdLeagueId(std::optional<int> area_id,
                                                         std::optional<int> league_id) const {
  // A league that is given wins without any check against the area.
  if (league_id) return league_id;
  if (!area_id) return std::nullopt;
  const auto career = Career();
  // area_id holds a value by now, so a category without a current area cannot match it.
  if (career->mCareerStatusResponse.mCurrentNormalAreaId == area_id) return career->EntriedNormalLeagueId;
  if (career->mCareerStatusResponse.mCurrentEventAreaId == area_id) return career->EntriedEventLeagueId;
  return std::nullopt;
}

// Runs the action once the entered league is known. If a current area has no known league, its
// status is fetched first; otherwise the action runs at once. The normal category is looked at
// first, and only one area is requested per call.
void CareerAreaSelect::SetEntriedLeagueIdForRetire(bool is_area, std::function<void()> action) {
  const auto career = Career();
  const auto& status = career->mCareerStatusResponse;
  int category = CareerDataManager::INVALID;
  std::optional<int> area;
  if (status.mCurrentNormalAreaId && !career->EntriedNormalLeagueId) {
    category = CareerDataManager::NORMAL;
    area = status.mCurrentNormalAreaId;
  } else if (status.mCurrentEventAreaId && !career->EntriedEventLeagueId) {
    category = CareerDataManager::EVENT;
    area = status.mCurrentEventAreaId;
  }
  if (!is_area || category == CareerDataManager::INVALID) {
    if (action) action();
    return;
  }
  Network::Send<Network::MessageGetAreaStats>(
      Bind([this, category, action](Network::Message& message) {
        // On failure the action is not run, so whatever it was to do does not happen.
        if (!message.mIsSuccess) return false;
        setEntriedLeague(message.As<Network::MessageGetAreaStats>()->mCurrentLeagueId, category);
        if (action) action();
        return true;
      }),
      *area);
}

// Event areas.

bool CareerAreaSelect::ChangeInvalidEventAreaToNormalArea() {
  // Reports whether the event category has run out of open areas, and shows the lock in that case.
  // The category itself is not changed here; that is left to the caller acting on true.
  const std::vector<int> ids = IdsOf(Career()->mCareerStatusResponse.mOpenEventAreas);
  if (isExistValidEventArea(ids)) return false;
  if (eListSwitcher && !KeloUtility::IsLockedEventArea()) eListSwitcher->DisplaySpecialAreaLockButtonOnly();
  return true;
}

bool CareerAreaSelect::GetSpecialAreaRemainingTime(platform::TimeSpan& remain_time, int area_id) const {
  remain_time = {};
  const auto area = CareerAreasDataManager::Get(area_id);
  if (!area || !area->IsEventArea()) return false;
  // The return value tells whether this is an event area, not whether time is left: an event area
  // without remaining time gives true and a zero span.
  if (!Career()->GetLeagueLimitTime(remain_time, area_id)) remain_time = {};
  return true;
}

// Returns true when the player may go on, which includes areas that are not event areas. The
// parameter may name an area or a league, and a league is first traced to its area.
bool CareerAreaSelect::CheckSpecialAreaRemainingTime(const AreaParam& param) {
  int area_id = param.mId;
  if (!param.mIsArea) {
    const auto league = CareerLeaguesDataManager::Get(param.mId);
    area_id = league ? league->career_area_id : 0;
  }
  const auto area = CareerAreasDataManager::Get(area_id);
  if (!area || !area->IsEventArea()) return true;
  platform::TimeSpan remain;
  if (Career()->GetLeagueLimitTime(remain, area_id)) return true;
  DialogManager::GetInstance()->CallAppliDialogBase(TextDataManager::Change("MSG_GAME_D_FINISHEVENT_02"),
                                                    BaseDialog::ButtonType::Ok,
                                                    [](Ref<Dialog>, int) { GotoCareerBlankToBack(); });
  return false;
}

bool CareerAreaSelect::IsMatchingTutorial() {
  const auto user = GameStateManager::mUserData.mValue();
  // The lesson counts as running while the stored status is below the id of its end step; without
  // user data it counts as not running.
  return user && user->v260_tutorial_status <
                     TutorialsDataManager::GetIdFromName(TutorialData::Define::V260_TUTORIAL_STATUS_MATCH_END);
}

void CareerAreaSelect::GotoCareerBlankToBack() {
  const auto career = Career();
  // Both flags are set for the next initProc, where the time-up flag cancels the league-clear one
  // and the map starts fresh. The blank scene in between makes the career scene be entered anew.
  career->mIsLeagueClear = true;
  career->mIsEventLeagueTimeUp = true;
  SceneChanger::Instance()->SceneChange(SceneName::CAREER_BLANK, true);
}

// Taps.

void CareerAreaSelect::OnButtonClickArea(const AreaParam& area) {
  Sound::PlayDecideSE();
  // Must be set before the request, because the reply handler takes the area from m_selectArea and
  // not from the message.
  m_selectArea = area;
  Network::Send<Network::MessageGetAreaStats>(Bind(&CareerAreaSelect::callbackMessageGetAreaStats), area.mId);
}

void CareerAreaSelect::OnButtonClickBack() {
  // Only the league list answers this button; on other lists the tap is ignored without a sound.
  if (m_type != Type::LEAGUE) return;
  Sound::PlayCancelSE();
  changeObject(Type::BACK);
}

void CareerAreaSelect::OnButtonClickHelp() {
  Sound::PlayDecideSE();
  StartTask(HelpWindowManager::mInstance()->Open(kCareerHelpPage));
}

void CareerAreaSelect::OpenRaidLog(std::optional<int> area_id, std::optional<int> league_id) {
  if (!eRaidBattleLogWindow) return;
  eRaidBattleLogWindow->SetTextTitle(TextDataManager::Change("MSG_LEGENDLIST_T_TITLE"));
  eRaidBattleLogWindow->SetTextSubTitle(
      TextDataManager::Change(area_id ? "MSG_LEGENDLIST_T_AREAHEADLINE" : "MSG_LEGENDLIST_T_LEAGUEHEADLINE"));
  eRaidBattleLogWindow->OpenWindow(area_id, league_id);
}
