// The career map's steps between lists: what each list holds, the strip of panels behind it, and the tabs.
#include <algorithm>
#include <array>

#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "core/save_data_manager.h"
#include "core/tutorial_data.h"
#include "core/unlock_content_stage_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/tutorial_tables.h"
#include "masterdata/text_data.h"
#include "modes/career/area_object.h"
#include "modes/career/career_area_select.h"
#include "modes/career/career_left_layout.h"
#include "modes/career/career_list.h"
#include "modes/career/career_messages.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_manager.h"

namespace {

using Type = CareerAreaSelect::Type;
using State = CareerAreaSelect::State;
using AREA_TYPE = CareerAreasData::AREA_TYPE;
// The clear value an open area must have reached, indexed by area_evaluation_type. Type 2 needs at
// least 3, so an area with a clear of 2 does not meet it.
constexpr std::array kNeededClear = {0, 1, 3, 7};

Ref<CareerDataManager> Career() { return CareerDataManager::Instance(); }

// An absent list and an empty one give the same result, no ids.
std::vector<int> IdsOf(const std::optional<CareerDataManager::Panels>& list) {
  std::vector<int> ids;
  if (list) {
    for (const auto& panel : *list) ids.push_back(panel->id);
  }
  return ids;
}

// Gives null both for an absent list and for an unknown id. The panel is shared with the list, so
// a change to its isAdd through the result changes the career data itself.
std::shared_ptr<CareerDataManager::PanelData> FindPanel(const std::optional<CareerDataManager::Panels>& list, int id) {
  if (!list) return nullptr;
  const auto found = std::ranges::find(*list, id, &CareerDataManager::PanelData::id);
  return found == list->end() ? nullptr : *found;
}

}  // namespace

// With to_back the header's return steps back one list; without it the callback is removed from
// the header. The menu can keep the callback longer than this list lives, so the reference is
// tested when it is called.
void CareerAreaSelect::setReturn(bool to_back) {
  if (!MenuCommon::Instance()) return;
  const Ref<CareerAreaSelect> select = this;
  MenuCommon::Instance()->SetOnButtonClickReturnCallback(to_back ? MenuCommon::CallbackFunc([select] {
    if (select) select->OnButtonClickBack();
  })
                                                                 : MenuCommon::CallbackFunc(nullptr));
}

// The steps.

// The back stack holds the career scene's own node, which holds this list: the key acts as the header's return.
void CareerAreaSelect::backButtonProc() {
  if (const Ref<CareerScene> scene = node()->GetInParents<CareerScene>()) {
    BackButtonManager::Instance()->BackButtonProc(scene->node());
  }
}

// A change of list runs from OUT to IN and then rests in m_nextState. If the list holds new
// entries, ADD_WAIT, ADD_FOCUS, ADD_MOVE and ADD_SCALE come between IN and the resting state.
// changeObject starts at OUT and switchList at IN. One state is handled per call, so each change
// takes effect in the next step.
void CareerAreaSelect::OnStep() {
  switch (m_state) {
    case State::INIT:
      initProc();
      break;
    case State::AREA_TYPE:
    case State::DIFFICULTY_SELECT:
    case State::NORMAL_AREA:
    case State::EVENT_AREA:
      backButtonProc();
      break;
    // The league list has its own update because the back key is held there while the master
    // tables load for a match.
    case State::LEAGUE:
      leagueUpdate();
      break;
    case State::IN:
      inUpdate();
      break;
    case State::OUT:
      outUpdate();
      break;
    case State::ADD_WAIT:
      addWaitUpdate();
      break;
    case State::ADD_FOCUS:
      addFocusUpdate();
      break;
    case State::ADD_MOVE:
      addMoveUpdate();
      break;
    case State::ADD_SCALE:
      addScaleUpdate();
      break;
    case State::SELECT_FOCUS:
      selectFocusUpdate();
      break;
    default:
      break;
  }
}

// Touch is off while changeObject's change runs and while an insertion plays. inUpdate or
// addScaleUpdate turns it on again on reaching the resting state, so a new way out of those states
// has to do the same.
void CareerAreaSelect::setTouchable(bool is_touchable) {
  if (eRaycaster) eRaycaster->interactable = is_touchable;
}

// The enum value is the index into the table, so the two must keep the same order.
void CareerAreaSelect::setTitleNameChange(TitleName title) {
  if (eTitleNameText) eTitleNameText->SetText(TextDataManager::Change(TITLE_NAME_TBL[static_cast<size_t>(title)]));
}

// Only records where to go and starts OUT; outUpdate builds the list in a later step. From NORMAL
// to LEAGUE, for example, NORMAL is pushed on the history, and BACK then returns to NORMAL and
// takes it off again.
void CareerAreaSelect::changeObject(Type type) {
  switch (type) {
    case Type::NORMAL:
    case Type::EVENT:
    case Type::LEAGUE:
    case Type::DIFFICULTY:
      // A list on show, or on its way in, is not entered again: the reply to a second tap on the same row would make
      // it its own way back, and the back key would then stay in it.
      if (type == m_type) return;
      // The list being left is pushed before m_type is overwritten on the lines below.
      m_prevType.push_back(m_type);
      m_state = State::OUT;
      m_type = m_nextType = type;
      m_nextState = type == Type::NORMAL   ? State::NORMAL_AREA
                    : type == Type::EVENT  ? State::EVENT_AREA
                    : type == Type::LEAGUE ? State::LEAGUE
                                           : State::DIFFICULTY_SELECT;
      break;
    case Type::BACK: {
      // With no history BACK does nothing at all: the state is unchanged and touch stays as it is.
      if (m_prevType.empty()) return;
      const Type back = m_prevType.back();
      m_type = m_nextType = back;
      m_state = State::OUT;
      if (back == Type::SELECT) m_nextState = State::AREA_TYPE;
      if (back == Type::NORMAL) m_nextState = State::NORMAL_AREA;
      if (back == Type::EVENT) m_nextState = State::EVENT_AREA;
      if (back == Type::DIFFICULTY) m_nextState = State::DIFFICULTY_SELECT;
      // This removes the first entry equal to the target. It is the same as the last entry as long
      // as the history holds no type twice.
      m_prevType.erase(std::ranges::find(m_prevType, back));
      break;
    }
    default:
      return;
  }
  // outUpdate and inUpdate wait for this flag, so setting it lets the change start with the next
  // step.
  m_isScrollAnimFinish = true;
  setTouchable(false);
}

// The way in for the tabs: it skips OUT and builds the list at once. The history is left alone, so
// the tab handlers set it themselves before calling.
void CareerAreaSelect::switchList(AreaType area_type, Type list_type) {
  // For normal areas this count already depends on the chosen mode, so the mode has to be settled
  // before the call.
  const int count = static_cast<int>(getSeasonData(static_cast<int>(area_type)).size());
  // changeScrollObject picks its contents by m_type, so the type is set before it is called.
  m_type = m_nextType = list_type;
  m_state = State::IN;
  m_nextState = list_type == Type::EVENT ? State::EVENT_AREA : State::NORMAL_AREA;
  changeScrollObject(count);
  setTitleNameChange(list_type == Type::EVENT ? TitleName::EVENT : TitleName::AREA);
}

// Builds the list that changeObject asked for and hands over to IN. The number passed on is the
// number of slots to try, and a slot that finds no entry is dropped later.
void CareerAreaSelect::outUpdate() {
  if (!m_isScrollAnimFinish) return;
  setTouchable(false);
  m_state = State::IN;
  m_type = m_nextType;
  switch (m_nextType) {
    case Type::SELECT:
      // The two categories, normal and event.
      changeScrollObject(2);
      setTitleNameChange(TitleName::CATEGORY);
      break;
    case Type::NORMAL:
      changeScrollObject(static_cast<int>(getSeasonData(1).size()));
      setTitleNameChange(TitleName::AREA);
      break;
    case Type::EVENT:
      changeScrollObject(static_cast<int>(getSeasonData(2).size()));
      setTitleNameChange(TitleName::EVENT);
      break;
    case Type::LEAGUE:
      changeScrollObject(static_cast<int>(getLeagueData(m_selectArea.mId).size()));
      setTitleNameChange(TitleName::LEAGUE);
      break;
    case Type::DIFFICULTY:
      // getDifficultyData collects its modes from the normal areas, and those are filtered by the
      // chosen mode. Without this reset the list would hold just the mode picked before.
      m_selectModeId = DEFAULT_SELECT_MODE_ID;
      changeScrollObject(static_cast<int>(getDifficultyData().size()));
      setTitleNameChange(TitleName::DIFICULTY);
      break;
    default:
      break;
  }
}

// Waits until each active panel of the strip is idle and its animation has finished; inactive
// panels of the pool don't count. New entries then lead to the insertion steps, with touch still
// off. Otherwise the list comes to rest.
void CareerAreaSelect::inUpdate() {
  if (!m_isScrollAnimFinish) return;
  for (const auto& object : m_objectList) {
    if (object && object->node()->active() && !(object->IsStateNone() && object->IsAnimeFinish())) return;
  }
  if (m_isAddAnimation || m_addAnimeCnt > 0) {
    setTouchable(false);
    m_state = State::ADD_WAIT;
    return;
  }
  setTouchable(true);
  m_state = m_nextState;
}

// The strip is stopped first, since velocity left from a scroll would carry it away from the
// position set here. The height is kept.
void CareerAreaSelect::placeStrip(float x) {
  if (!eScrollRect || !eScrollRect->content) return;
  eScrollRect->StopMovement();
  eScrollRect->content->SetAnchoredPosition({x, eScrollRect->content->anchored_position().y});
}

// addObject must run first, because it sets m_focusNo, from which the target is worked out. With
// an m_focusNo of 2 the strip moves to two pitches left of its start. The speed grows with the
// distance still to go.
void CareerAreaSelect::addWaitUpdate() {
  m_state = State::ADD_FOCUS;
  m_waitTime = WAIT_TIME;
  addObject();
  m_focusPoxX = -Pitch() * static_cast<float>(m_focusNo);
  const float current = eScrollRect && eScrollRect->content ? eScrollRect->content->anchored_position().x : 0;
  m_focusX = (m_focusPoxX - current) * FOCUS_MOVE_SPEED;
  if (eScrollRect) eScrollRect->velocity = {m_focusX, 0};
}

// Whatever distance the velocity covered in the meantime, the strip is now put exactly on the
// target.
void CareerAreaSelect::addFocusUpdate() {
  m_state = State::ADD_MOVE;
  placeStrip(m_focusPoxX);
}

void CareerAreaSelect::addMoveUpdate() { m_state = State::ADD_SCALE; }

// Waits for the inserted panel to finish. If addObject found no entry to insert, m_scaleAreaObj is
// null and the insertion ends at once.
void CareerAreaSelect::addScaleUpdate() {
  if (m_scaleAreaObj && !(m_scaleAreaObj->IsStateNone() && m_scaleAreaObj->IsAnimeFinish())) return;
  m_isAddAnimation = false;
  m_state = m_nextState;
  setTouchable(true);
  m_addAnimeCnt = 0;
  m_scaleAreaObj = nullptr;
  // The flags are cleared in the career data, so the same entries don't play their insertion again
  // when the list is next built.
  clearPanelInsertion(m_type);
  // The difficulty panels are kept in a list of their own, which clearPanelInsertion doesn't
  // cover.
  if (m_type == Type::DIFFICULTY) {
    for (const auto& panel : Career()->mDifficultyDataList) panel->isAdd = false;
  }
}

void CareerAreaSelect::selectFocusUpdate() {
  m_state = m_nextState;
  placeStrip(m_focusPoxX);
}

// Clears the whole list, not just the panel that was animated, so several new entries count as
// shown together. For the category and difficulty lists it does nothing.
void CareerAreaSelect::clearPanelInsertion(Type type) {
  const auto career = Career();
  std::optional<CareerDataManager::Panels>* list = nullptr;
  if (type == Type::LEAGUE) list = &career->mAreaStatusResponse.leagues;
  if (type == Type::EVENT) list = &career->mCareerStatusResponse.mOpenEventAreas;
  if (type == Type::NORMAL) list = &career->mCareerStatusResponse.mOpenNormalAreas;
  // The second test is on the optional: the server may not have sent this list yet.
  if (!list || !*list) return;
  for (const auto& panel : **list) panel->isAdd = false;
}

// What is listed.

bool CareerAreaSelect::IsUnlocked(const CareerAreasData& area, const CareerDataManager::Panels& open_areas) {
  // With no open areas no condition can be met.
  if (open_areas.empty()) return false;
  // Two counters are needed: seen tells that some condition matched an open area, and satisfied
  // how many were met. With conditions on areas 5 (type 1) and 6 (type 2), clears of 1 and 3 give
  // 2 of 2 and unlock it. If area 6 isn't open the result is 1 of 2, and the area stays locked.
  int seen = 0;
  int satisfied = 0;
  for (const auto& open : open_areas) {
    for (const UnlockAreaEvaluations& condition : area.unlock_area_list) {
      if (condition.career_area_id != open->id) continue;
      ++seen;
      const int type = condition.area_evaluation_type;
      // The range test has to come first, as the type is then used as an index. An unknown type or
      // too low a clear locks the area whatever the other conditions say.
      if (type < 0 || type > 3 || open->clear < kNeededClear[static_cast<size_t>(type)]) return false;
      ++satisfied;
    }
  }
  // An empty condition list would pass the second test with 0 of 0, so the first one keeps it from
  // unlocking.
  return seen > 0 && satisfied >= static_cast<int>(area.unlock_area_list.size());
}

// Type 1 lists the normal areas and type 2 the event areas, in the order of the master list. An
// area without unlock evaluations is listed as it is, while another must pass IsUnlocked against
// the open areas of its own type. The strip's helpers address areas by their position in this
// result.
std::vector<std::shared_ptr<const CareerAreasData>> CareerAreaSelect::getSeasonData(int type) const {
  const auto career = Career();
  std::vector<std::shared_ptr<const CareerAreasData>> list;
  for (const auto& area : CareerAreasDataManager::MakeList(type == 2 ? AREA_TYPE::EVENT : AREA_TYPE::NORMAL)) {
    if (static_cast<int>(area->area_type) != type) continue;
    // The default mode means no filter; any other mode leaves only its own normal areas.
    if (type == 1 && m_selectModeId != DEFAULT_SELECT_MODE_ID && area->career_mode_id != m_selectModeId) continue;
    if (area->unlock_area_evaluations.empty()) {
      list.push_back(area);
      continue;
    }
    if (type != 1 && type != 2) continue;
    const auto& open =
        type == 1 ? career->mCareerStatusResponse.mOpenNormalAreas : career->mCareerStatusResponse.mOpenEventAreas;
    if (open && IsUnlocked(*area, *open)) list.push_back(area);
  }
  return list;
}

// A league with an unlock_league_id of 0 is always listed. Another one appears once the league it
// names has a clear other than 0: a league that names 12 waits until the panel of 12 shows one.
// The panels come from the last area status, so that must have arrived first.
std::vector<std::shared_ptr<const CareerLeaguesData>> CareerAreaSelect::getLeagueData(int area_id) const {
  const auto& leagues = Career()->mAreaStatusResponse.leagues;
  std::vector<std::shared_ptr<const CareerLeaguesData>> list;
  for (const auto& league : CareerLeaguesDataManager::MakeList(area_id)) {
    if (league->unlock_league_id == 0) {
      list.push_back(league);
      continue;
    }
    const auto unlocking = FindPanel(leagues, league->unlock_league_id);
    if (leagues && !leagues->empty() && unlocking && unlocking->clear != 0) list.push_back(league);
  }
  return list;
}

// Gives one panel per mode found among the listed normal areas, in order of first appearance.
// Areas with modes 3, 3 and 5 give two panels, with id 1 for mode 3 and id 2 for mode 5. The mode
// filter of getSeasonData applies here too, so callers reset m_selectModeId to the default to get
// all modes.
CareerDataManager::Panels CareerAreaSelect::getDifficultyData() const {
  CareerModesDataManager::LoadIfEmpty();
  CareerDataManager::Panels panels;
  for (const auto& area : getSeasonData(1)) {
    if (std::ranges::any_of(panels, [&](const auto& p) { return p->career_mode_id == area->career_mode_id; })) continue;
    const auto mode = CareerModesDataManager::Get(area->career_mode_id);
    // A mode without a master row is passed over and uses up no id.
    if (!mode) continue;
    auto panel = std::make_shared<CareerDataManager::PanelData>();
    // The id is the position in this list, not the mode. changeScrollDifficultyObject uses it to
    // match fresh panels with the remembered ones.
    panel->id = static_cast<int>(panels.size()) + 1;
    panel->career_mode_id = area->career_mode_id;
    panel->name = mode->name;
    panel->text = mode->text;
    panel->panel_image = mode->panel_image;
    panel->panel_image_assetbundle_no = mode->panel_image_assetbundle_no;
    panel->background_image = mode->background_image;
    panel->background_assetbundle_no = mode->background_image_assetbundle_no;
    panel->clear = DEFAULT_CLEAR_NUM;
    panels.push_back(panel);
  }
  return panels;
}

// When the entered event area is no longer among the listed ones, its entry is cleared. With no
// entered event area there is nothing to do.
void CareerAreaSelect::RefreshCurrentEventAreas() {
  const auto entered = Career()->mCareerStatusResponse.mCurrentEventAreaId;
  if (!entered) return;
  const auto areas = getSeasonData(2);
  if (std::ranges::none_of(areas, [&](const auto& area) { return area->id == *entered; }))
    clearEntriedLeague(CareerDataManager::EVENT);
}

// The strip.

Ref<AreaObject> CareerAreaSelect::getObject() {
  // Panels are pooled. A free one is neither in use nor active, and it is activated before it is
  // handed out, so that the next call doesn't pick it again.
  for (const auto& object : m_objectList) {
    if (object && !object->mIsUse && !object->node()->active()) {
      object->node()->SetActive(true);
      return object;
    }
  }
  // Without a strip to hold it no panel can be made, so callers must expect null.
  if (!eScrollRect || !eScrollRect->content) return nullptr;
  const Ref<Node> created = Node::Create("AreaObject", eScrollRect->content);
  created->SetSize({AreaObject::PANEL_WIDTH, 8});
  const auto object = created->Add<AreaObject>();
  m_objectList.push_back(object);
  return object;
}

// The panels are switched off rather than destroyed, so that getObject can hand them out again.
void CareerAreaSelect::clearObject() {
  for (const auto& object : m_objectList) {
    if (object) object->SetActive(false);
  }
  if (eScrollRect && eScrollRect->content) eScrollRect->content->SetWidth(0);
}

void CareerAreaSelect::sortObjectsByX() {
  // References to destroyed panels go first, because the sort below asks each remaining one for
  // its position.
  std::erase_if(m_objectList, [](const auto& object) { return !object; });
  // Positions are compared as whole numbers, so 100.2 and 100.9 count as equal, and the stable
  // sort keeps such panels in their present order.
  std::ranges::stable_sort(m_objectList, {}, [](const auto& object) { return static_cast<int>(object->GetPosX()); });
}

// The normal areas are searched first, so an id found in both lists gives the normal one.
std::shared_ptr<CareerDataManager::PanelData> CareerAreaSelect::getResponseSeasonData(int id) const {
  const auto& status = Career()->mCareerStatusResponse;
  if (auto found = FindPanel(status.mOpenNormalAreas, id)) return found;
  return FindPanel(status.mOpenEventAreas, id);
}

Ref<AreaObject> CareerAreaSelect::FindAreaObject(const AreaParam* param) const {
  if (!param) return nullptr;
  for (const auto& object : m_objectList) {
    if (object && object->GetId() == param->mId) return object;
  }
  return nullptr;
}

// Rebuilds both the strip and the list from m_type. For each slot a helper fills in one entry and
// returns the index at which the next slot continues. Categories count up from 1, while the other
// lists count down from their last entry, so the last master row comes first.
void CareerAreaSelect::changeScrollObject(int num) {
  clearObject();
  const auto career = Career();
  int index = 0;
  switch (m_type) {
    case Type::SELECT:
      index = 1;
      break;
    case Type::NORMAL:
      index = static_cast<int>(getSeasonData(1).size()) - 1;
      break;
    case Type::EVENT:
      index = static_cast<int>(getSeasonData(2).size()) - 1;
      break;
    case Type::LEAGUE:
      index = static_cast<int>(getLeagueData(m_selectArea.mId).size()) - 1;
      break;
    case Type::DIFFICULTY:
      index = static_cast<int>(getDifficultyData().size()) - 1;
      break;
    default:
      break;
  }
  // The helpers count the new entries into these two, so they start from zero for each build.
  // inUpdate reads them later to decide whether an insertion plays.
  m_addAnimeCnt = 0;
  m_isAddAnimation = false;
  std::vector<AreaParam> contents;
  std::vector<int> insert_order_list;
  float x = 0;
  int focus = 0;
  const float view_width = eScrollRect ? eScrollRect->node()->size().x : 0;
  // The selected type can be INVALID. It is used below as an index, so it is kept between 0 and 2.
  const int category = std::clamp(career->mSelectTypeNo, 0, 2);
  for (int i = 0; i < num; ++i) {
    const Ref<AreaObject> object = getObject();
    if (!object) break;
    // The panel width is measured once, on the first panel, and kept for later builds.
    if (m_contentsOneWidth <= 0) m_contentsOneWidth = object->node()->size().x;
    AreaParam param;
    bool is_add = true;
    switch (m_type) {
      case Type::SELECT:
        index = changeScrollCategoryObject(index, object, param);
        break;
      case Type::NORMAL:
      case Type::EVENT:
        index = changeScrollNormalEventObject(index, object, param, insert_order_list, is_add);
        break;
      case Type::LEAGUE:
        index = changeScrollLeagueObject(index, object, param, is_add);
        break;
      case Type::DIFFICULTY:
        index = changeScrollDifficultyObject(index, object, param, is_add);
        break;
      default:
        break;
    }
    if (m_type == Type::SELECT && career->mSelectTypeNo != CareerDataManager::INVALID &&
        param.mId == career->mSelectTypeNo)
      focus = i;
    if ((m_type == Type::NORMAL || m_type == Type::EVENT) && career->mSelectAreaNo[category] == param.mId) focus = i;
    if (m_type == Type::SELECT || m_type == Type::NORMAL || m_type == Type::EVENT) setReturn(false);
    if (m_type == Type::DIFFICULTY && param.mId == m_selectModeIdCursor) focus = i;
    if (m_type == Type::LEAGUE) {
      if (param.mId == career->mSelectLeagueNo[category]) focus = i;
      param.mIsInvalidMatch = object->IsEnable();
    }
    if (m_type == Type::DIFFICULTY || m_type == Type::LEAGUE) {
      setReturn(true);
      career->mSelectLeagueNo[category] = 0;
    }
    // The left margin is half the view less half a panel: with a view of 1000 and a panel of 200
    // that is 400. The same margin is added again at the end of the content width, so the last
    // panel can be scrolled to the same place as the first.
    if (i == 0) x += view_width * 0.5f - m_contentsOneWidth * 0.5f;
    // An exhausted slot is left out of the list: its row would be empty.
    if (!is_add) continue;
    contents.push_back(param);
    object->node()->SetAnchoredPosition({x, 0});
    x += Pitch();
  }
  if (eBackButton) eBackButton->SetActive(m_type == Type::LEAGUE || m_type == Type::DIFFICULTY);
  if (eListSwitcher) {
    // New entries come before the entered league: with any new ones their count is the start item.
    // -1 stays when there is neither a new entry nor an entered league in the list.
    int start_item = m_addAnimeCnt != 0 ? m_addAnimeCnt : -1;
    const auto entered_normal = career->EntriedNormalLeagueId;
    const auto entered_event = career->EntriedEventLeagueId;
    if (m_type == Type::LEAGUE && m_addAnimeCnt == 0 && (entered_normal || entered_event)) {
      // The search runs over the contents and not the strip's slots, because dropped slots have no
      // row and would shift the position.
      for (size_t i = 0; i < contents.size(); ++i) {
        if ((entered_normal && contents[i].mId == *entered_normal) ||
            (entered_event && contents[i].mId == *entered_event)) {
          start_item = static_cast<int>(i);
          break;
        }
      }
    }
    RefreshCurrentEventAreas();
    eListSwitcher->SwitchList(static_cast<int>(m_type), contents, start_item, m_addAnimeCnt > 0, insert_order_list);
    // In the tutorial the first row gets the tap hint, and the list can't be scrolled, so that row
    // stays where the hint points.
    if (IsMatchingTutorial()) {
      if (const auto first = eListSwitcher->CurrentScrollListFirstItem()) {
        if (const auto panel = first->Get<CareerAreaItemPanel>()) panel->EnableTapHere(true);
      }
      if (eListSwitcher->ScrollRect()) eListSwitcher->ScrollRect()->vertical = false;
    }
  }
  if (eScrollRect && eScrollRect->content) {
    const Ref<Node> content = eScrollRect->content;
    content->SetWidth(x + 76.8f + (view_width * 0.5f - m_contentsOneWidth * 0.5f));
    // The strip moves left by one pitch per entry before the focused one: a focus of 2 gives minus
    // two pitches.
    content->SetAnchoredPosition({focus != 0 ? -(static_cast<float>(focus) * Pitch()) : 0.f, 0});
    eScrollRect->StopMovement();
  }
}

// Here the index is the category itself, 1 for normal and 2 for event. It also becomes the row's
// id, which changeScrollObject compares with the selected type.
int CareerAreaSelect::changeScrollCategoryObject(int index, const Ref<AreaObject>& area_obj, AreaParam& param) {
  param.mId = index;
  param.mName = index == 1   ? TextDataManager::Change("MSG_CATEGORY_T_NORMAL")
                : index == 2 ? TextDataManager::Change("MSG_CATEGORY_T_EVENT")
                             : std::string();
  param.mPanelImage = index == 1 ? WORLDTOUR_PANEL_FILE_NAME : index == 2 ? EVENT_PANEL_FILE_NAME : "";
  param.mAssetbundleNo = 1;
  param.mPanelType = AreaParam::PanelType::CATEGORY;
  param.mClear = DEFAULT_CLEAR_NUM;
  area_obj->SetParam(&param);
  area_obj->SetEnable(index == 2 && KeloUtility::IsLockedEventArea() ? false : getSeasonData(index).empty());
  return index + 1;
}

// Walks down from index to the next area that can be shown and returns the index below it. Take
// three areas where the middle one has unlock evaluations but no panel from the server: the slots
// show positions 2 and 0, and the third slot finds nothing and is dropped.
int CareerAreaSelect::changeScrollNormalEventObject(int index, const Ref<AreaObject>& area_obj, AreaParam& param,
                                                    std::vector<int>& insert_order_list, bool& is_add) {
  const bool is_event = m_type == Type::EVENT;
  const auto areas = getSeasonData(is_event ? 2 : 1);
  const auto career = Career();
  const auto& open =
      is_event ? career->mCareerStatusResponse.mOpenEventAreas : career->mCareerStatusResponse.mOpenNormalAreas;
  for (; index >= 0 && index < static_cast<int>(areas.size()); --index) {
    const auto& area = areas[static_cast<size_t>(index)];
    const auto panel = FindPanel(open, area->id);
    if (panel) {
      // An event area without unlock evaluations plays no insertion. The flag is cleared on the
      // shared panel, so addObject won't choose it either.
      if (is_event && area->unlock_area_evaluations.empty()) panel->isAdd = false;
      if (panel->isAdd) {
        m_isAddAnimation = true;
        ++m_addAnimeCnt;
        insert_order_list.push_back(area->id);
      }
    }
    // By its conditions the area may be open, but it is held back until the server has sent its
    // panel.
    if (!panel && !area->unlock_area_evaluations.empty()) continue;
    param.mId = area->id;
    param.mMode = 0;
    param.mName = Utility::StringFormat(TextDataManager::Change("MSG_AREA_T_PANELNAME"), area->name);
    param.mPanelImage = area->panel_image;
    param.mAssetbundleNo = area->panel_image_assetbundle_no;
    param.mPanelType = is_event ? AreaParam::PanelType::AREA_EVENT : AreaParam::PanelType::AREA;
    param.mAwardItems = area->area_awards;
    param.mEntryAwardItems.reset();
    param.mIsArea = true;
    const auto response = getResponseSeasonData(area->id);
    param.mClear = response ? response->clear : 0;
    if (is_event) param.mSpecialAreaDescText = area->text;
    area_obj->SetParam(&param);
    area_obj->SetEnable(is_event && KeloUtility::IsLockedEventArea() && index != static_cast<int>(areas.size()) - 1);
    return index - 1;
  }
  // Nothing is left for this slot: the panel is switched off and changeScrollObject adds no row
  // for it.
  is_add = false;
  area_obj->SetActive(false);
  return -1;
}

// Fills one slot with a league and returns the index below it. New leagues are counted for the
// insertion and are shown in this pass as well.
int CareerAreaSelect::changeScrollLeagueObject(int index, const Ref<AreaObject>& area_obj, AreaParam& param,
                                               bool& is_add) {
  const auto leagues = getLeagueData(m_selectArea.mId);
  const auto& known = Career()->mAreaStatusResponse.leagues;
  // Ends a slot that has no league: no row is added, and the index is returned as it stands.
  const auto exhausted = [&] {
    is_add = false;
    area_obj->SetActive(false);
    return index;
  };
  if (index < 0 || index >= static_cast<int>(leagues.size())) return exhausted();
  // As long as the server has sent no league panels, the leagues are shown from the master rows
  // alone.
  if (known && !known->empty()) {
    const auto panel = FindPanel(known, leagues[static_cast<size_t>(index)]->id);
    if (panel && panel->isAdd) {
      m_isAddAnimation = true;
      ++m_addAnimeCnt;
    } else if (!panel) {
      if (--index < 0) return exhausted();
    }
  }
  const auto& league = leagues[static_cast<size_t>(index)];
  param.mId = league->id;
  param.mMode = 0;
  param.mName = Utility::StringFormat(TextDataManager::Change("MSG_LEAGUE_T_PANEL_LEAGUE"), league->name);
  param.mPanelImage = league->panel_image;
  param.mAssetbundleNo = league->panel_image_assetbundle_no;
  param.mPanelType = AreaParam::PanelType::LEAGUE;
  param.mAwardItems = league->league_awards;
  param.mEntryAwardItems = league->entry_award_items;
  param.mIsArea = false;
  const auto response = Career()->GetResponseLeagueData(league->id);
  param.mClear = response ? response->clear : 0;
  area_obj->SetParam(&param);
  area_obj->SetEnable(false);
  return index - 1;
}

int CareerAreaSelect::changeScrollDifficultyObject(int index, const Ref<AreaObject>& area_obj, AreaParam& param,
                                                   bool& is_add) {
  const auto data = getDifficultyData();
  auto& list = Career()->mDifficultyDataList;
  // On first use the remembered list takes over the present panels. Later calls build fresh
  // panels, which is why the two are matched by id below and the isAdd flag is read from the
  // remembered one.
  if (list.empty()) list = data;
  for (; index >= 0 && index < static_cast<int>(data.size()); --index) {
    const auto& entry = data[static_cast<size_t>(index)];
    const auto known = std::ranges::find(list, entry->id, &CareerDataManager::PanelData::id);
    if (known == list.end()) continue;
    // A new mode is counted but left out of this pass; addObject puts its panel in the strip
    // afterwards. The index moves past it, so later slots don't count it again.
    if ((*known)->isAdd) {
      m_isAddAnimation = true;
      ++m_addAnimeCnt;
      continue;
    }
    param.mId = entry->id;
    param.mMode = entry->career_mode_id;
    param.mName = Utility::StringFormat(TextDataManager::Change("MSG_AREA_T_PANELNAME"), entry->name);
    param.mPanelImage = entry->panel_image.value_or("");
    param.mAssetbundleNo = entry->panel_image_assetbundle_no;
    param.mPanelType = AreaParam::PanelType::DIFFICULTY;
    param.mClear = DEFAULT_CLEAR_NUM;
    area_obj->SetEnable(false);
    area_obj->SetParam(&param);
    return index - 1;
  }
  is_add = false;
  area_obj->SetActive(false);
  return index;
}

// The newly opened entry joins the strip beside the entries below it; the list shows it with its own insertion.
void CareerAreaSelect::addObject() {
  // Called from addWaitUpdate once the list has come to rest. It takes the first entry marked as
  // new, places its panel in the strip and leaves its position in m_focusNo.
  const Ref<AreaObject> object = getObject();
  if (!object) return;
  const auto career = Career();
  std::shared_ptr<CareerDataManager::PanelData> entry;
  AreaParam param;
  if (m_type == Type::NORMAL || m_type == Type::EVENT) {
    const auto areas = getSeasonData(m_type == Type::EVENT ? 2 : 1);
    // The mark alone isn't enough: the entry must also be in the list on show, which for normal
    // areas leaves out those of other modes.
    const auto is_listed_new = [&](const auto& panel) {
      return panel->isAdd && std::ranges::any_of(areas, [&](const auto& area) { return area->id == panel->id; });
    };
    for (const auto* list :
         {&career->mCareerStatusResponse.mOpenNormalAreas, &career->mCareerStatusResponse.mOpenEventAreas}) {
      // The first match is kept, so the normal areas are searched before the event areas.
      if (entry || !*list) continue;
      const auto found = std::ranges::find_if(**list, is_listed_new);
      if (found != (*list)->end()) entry = *found;
    }
    param.mIsArea = true;
    param.mPanelType = m_type == Type::EVENT ? AreaParam::PanelType::AREA_EVENT : AreaParam::PanelType::AREA;
  } else if (m_type == Type::LEAGUE && career->mAreaStatusResponse.leagues) {
    const auto leagues = getLeagueData(m_selectArea.mId);
    const auto found = std::ranges::find_if(*career->mAreaStatusResponse.leagues, [&](const auto& panel) {
      return panel->isAdd && std::ranges::any_of(leagues, [&](const auto& league) { return league->id == panel->id; });
    });
    if (found != career->mAreaStatusResponse.leagues->end()) entry = *found;
    param.mPanelType = AreaParam::PanelType::LEAGUE;
  } else if (m_type == Type::DIFFICULTY) {
    const auto found =
        std::ranges::find_if(career->mDifficultyDataList, [](const auto& panel) { return panel->isAdd; });
    if (found != career->mDifficultyDataList.end()) entry = *found;
    param.mPanelType = AreaParam::PanelType::DIFFICULTY;
    param.mClear = DEFAULT_CLEAR_NUM;
  }
  // With nothing to insert the panel goes back to the pool and the focus is the start of the
  // strip.
  if (!entry) {
    object->SetActive(false);
    m_focusNo = 0;
    return;
  }
  float insert_x = 0;
  bool qualified = false;
  // The new panel goes to the leftmost panel with a smaller id. With ids 4, 2 and 1 at 100, 200
  // and 300, a new id 3 is placed at 200. One larger id stands before it, so m_focusNo becomes 1.
  // If no smaller id is in use, both stay 0.
  for (const auto& other : m_objectList) {
    if (!other || other == object || !other->mIsUse || other->GetId() >= entry->id) continue;
    if (!qualified || other->GetPosX() < insert_x) insert_x = other->GetPosX();
    qualified = true;
  }
  object->node()->SetAnchoredPosition({insert_x, 0});
  param.mId = entry->id;
  param.mName = entry->name;
  param.mPanelImage = entry->panel_image.value_or("");
  param.mAssetbundleNo = entry->panel_image_assetbundle_no;
  param.mClear = entry->clear;
  object->SetParam(&param);
  object->SetEnable(false);
  // addScaleUpdate waits for this panel before it ends the insertion.
  m_scaleAreaObj = object;
  int before = 0;
  for (const auto& other : m_objectList) {
    if (other && other->mIsUse && other != object && other->GetId() > entry->id) ++before;
  }
  m_focusNo = qualified ? before : 0;
  // The content grows by one pitch to make room for the extra panel.
  if (eScrollRect && eScrollRect->content) eScrollRect->content->SetWidth(eScrollRect->content->size().x + Pitch());
  if (eScrollRect) eScrollRect->StopMovement();
  sortObjectsByX();
}

// Tabs.

void CareerAreaSelect::setupListSwitcher(int category, bool is_set_callback) {
  if (!eListSwitcher) return;
  // The tab is switched on each call, whereas the handlers below are installed just once. On the
  // first call the switch therefore comes before this method has installed any.
  eListSwitcher->SwitchTab(category == CareerDataManager::EVENT ? static_cast<int>(AreaType::EVENT)
                                                                : static_cast<int>(AreaType::NORMAL));
  // Reloads pass false, as the handlers are already in place by then. The flag also guards against
  // installing them a second time.
  if (!is_set_callback || m_isSwitcherReady) return;
  m_isSwitcherReady = true;
  eListSwitcher->SetOnPrevSwitchTabCallback(Bind([this](CareerListSwitcher::TabMode tab, std::function<void()> next) {
    onPrevSwitchTabCallback(std::move(next), tab == CareerListSwitcher::TabMode::SPECIALAREA);
  }));
  eListSwitcher->SetOnClickTabCallback(
      Bind([this] { onWorldTourTabCallback(); }), Bind([this] { onEventTabCallback(); }),
      Bind([this](bool invalid) { onClickLockButtonCallback(invalid); }), KeloUtility::IsLockedEventArea());
}

// The tab changes only when next is called. For the event tab, each listed event area must be
// known to the server's open areas: with 7 and 9 listed but only 7 open, the career stats are
// fetched first. If that request fails, or during the tutorial, next isn't called and the tab
// stays.
void CareerAreaSelect::onPrevSwitchTabCallback(std::function<void()> next, bool is_event) {
  if (IsMatchingTutorial()) return;
  const auto& open = Career()->mCareerStatusResponse.mOpenEventAreas;
  if (is_event && open) {
    const std::vector<int> known = IdsOf(open);
    const auto running = getSeasonData(2);
    if (std::ranges::any_of(running,
                            [&](const auto& area) { return std::ranges::find(known, area->id) == known.end(); })) {
      Network::Send<Network::MessageGetCareerStats>(Bind([this, next](Network::Message& message) {
        if (!message.mIsSuccess) return false;
        const auto reply = message.As<Network::MessageGetCareerStats>();
        // The new status has to be stored before next runs, because the event tab's handler reads
        // the open event areas from it.
        Career()->SetCareerStatusResonse(reply->mCurrentNormalAreaId, reply->mCurrentEventAreaId,
                                         reply->mOpenNormalAreas, reply->mOpenEventAreas, reply->mChallengeRaid);
        SaveNewAddedAreas(reply->mOpenNormalAreas, reply->mOpenEventAreas);
        if (next) next();
        return true;
      }));
      // The reply calls next itself, so going on from here would run it twice.
      return;
    }
  }
  if (next) next();
}

void CareerAreaSelect::onWorldTourTabCallback() {
  skipCategory(CareerDataManager::NORMAL, false);
  const auto career = Career();
  if (career->mDifficultyDataList.empty()) {
    // The remembered modes must cover all normal areas, so the mode filter is lifted while they
    // are collected and then put back.
    const int kept = m_selectModeId;
    m_selectModeId = DEFAULT_SELECT_MODE_ID;
    career->mDifficultyDataList = getDifficultyData();
    m_selectModeId = kept;
  }
  // With no mode chosen yet the first one is taken. This comes before switchList, whose area list
  // is filtered by the mode.
  if (m_selectModeId == DEFAULT_SELECT_MODE_ID) setDifficulty(AreaType::NORMAL, 1, true);
  // The tab jumps straight to the areas, so the history is written as if the category and
  // difficulty lists had been passed. Going back then leads to the difficulties first.
  m_prevType = {Type::SELECT, Type::DIFFICULTY};
  switchList(AreaType::NORMAL, Type::NORMAL);
  RefreshNewEventAreas();
  if (eListSwitcher) eListSwitcher->UpdateNewBadge(IsExistNewAddedNormalArea(), IsExistNewAddedEventArea());
  ChangeInvalidEventAreaToNormalArea();
  offerToContinue(career->mSelectAreaNo[CareerDataManager::NORMAL]);
}

void CareerAreaSelect::onEventTabCallback() {
  RefreshNewEventAreas();
  if (eListSwitcher) eListSwitcher->UpdateNewBadge(IsExistNewAddedNormalArea(), IsExistNewAddedEventArea());
  // Checked before anything is switched: without a valid event area the dialog leads back to the
  // career scene and the tab's list isn't built.
  if (!isExistValidEventArea(IdsOf(Career()->mCareerStatusResponse.mOpenEventAreas))) {
    DialogManager::GetInstance()->CallAppliDialogBase(TextDataManager::Change("MSG_GAME_D_FINISHEVENT_SPECIAL"),
                                                      BaseDialog::ButtonType::Ok,
                                                      [](Ref<Dialog>, int) { GotoCareerBlankToBack(); });
    return;
  }
  skipCategory(CareerDataManager::EVENT, false);
  // Events have no difficulty list, so the way back leads straight to the categories.
  m_prevType = {Type::SELECT};
  switchList(AreaType::EVENT, Type::EVENT);
  offerToContinue(Career()->mSelectAreaNo[CareerDataManager::EVENT]);
}

// The remembered area of a tab: when a league of it is entered, the offer to carry on.
void CareerAreaSelect::offerToContinue(int area_id) {
  // 0 means that no area is remembered for this tab.
  if (area_id == 0) return;
  Network::Send<Network::MessageGetAreaStats>(Bind([this, area_id](Network::Message& message) {
                                                if (!message.mIsSuccess) return false;
                                                const auto league =
                                                    message.As<Network::MessageGetAreaStats>()->mCurrentLeagueId;
                                                // The first test covers both a missing league and an
                                                // id of 0, which also makes it valid to read the
                                                // value after it. isContinueable then rules out
                                                // unknown rows and events outside their time.
                                                if (league.value_or(0) != 0 && isContinueable(area_id, *league))
                                                  openContinueMatchDialog(area_id, *league);
                                                return true;
                                              }),
                                              area_id);
}

// One handler serves both reasons for a locked tab: the events are over, or the stage isn't
// unlocked yet. If there is no unlock text the dialog opens with an empty message.
void CareerAreaSelect::onClickLockButtonCallback(bool is_invalid_event) {
  if (IsMatchingTutorial()) return;
  const std::string text =
      is_invalid_event
          ? TextDataManager::Change("MSG_GAME_D_FINISHEVENT_SPECIAL")
          : UnlockContentStageManager::GetUnlockConditionText(UnlockContentStageManager::UnlockStage::STAGE_2)
                .value_or("");
  DialogManager::GetInstance()->CallAppliDialogBase(text, BaseDialog::ButtonType::Ok, nullptr);
}
