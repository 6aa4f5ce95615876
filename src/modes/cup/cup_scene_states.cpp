// The cup hub's life and states: what each state shows, how the hub starts, returns from the deck and match screens,
// and passes from state to state behind a fade or a slide.
#include <array>
#include <utility>

#include "api/cup_records.h"
#include "core/cup_info_all.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "home/menu_common.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "match/scene/stats_window_manager.h"
#include "modes/cup/cup_info_panel.h"
#include "modes/cup/cup_match_list.h"
#include "modes/cup/cup_menu_panel.h"
#include "modes/cup/cup_old_rank_select_challenge.h"
#include "modes/cup/cup_panel_lists.h"
#include "modes/cup/cup_ranking_base.h"
#include "modes/cup/cup_scene.h"
#include "modes/cup/cup_top_panel.h"
#include "modes/cup/cup_ui.h"
#include "platform/render/camera.h"
#include "platform/scene/animator.h"
#include "platform/scene/layout.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "title/simple_tutorial_manager.h"
#include "ui/back_button_manager.h"
#include "ui/base_dialog.h"
#include "ui/controls/animation_controler.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

// Drives the cup hub as one state machine: OnStep runs the work of m_nowState, and SetStateAndObj
// is where a state is entered, its objects shown or hidden and its panels filled according to the
// state left behind. Screens change through a pair of steps: StartFadeOut or StartSlideOut parks
// the target in m_nextState and waits, then StartFadeIn or StartSlideIn enters it. CupInit
// rebuilds everything from GameStateManager::mCurrentCupData and picks the first state; OnEnable
// decides whether a return needs that rebuild or may keep the open menu. The strips share
// e_cupObjAll, whose mainPanelId remembers the centred panel across states. Entry code depends on
// m_prevState holding a real state, never a waiting one.
REGISTER_COMPONENT(CupScene);

namespace {

using OBJ = CupScene::OBJ;
using STATE = CupScene::STATE;

// Both sizes come from the closing member of their enum, so the table grows with any state or
// object added before it.
constexpr int kObjCount = static_cast<int>(OBJ::OBJ_MAX);
constexpr int kStateCount = static_cast<int>(STATE::STATE_MAX);

// The objects that each state shows; every other one is hidden. The waiting states change nothing.
const std::array<std::array<bool, kObjCount>, kStateCount>& ObjFlags() {
  // Built once, on the first call. The rows start all false, so a state without a set() line would
  // hide every object if SetStateAndObj applied its row.
  static const auto table = [] {
    std::array<std::array<bool, kObjCount>, kStateCount> flags{};
    const auto set = [&](STATE state, std::initializer_list<OBJ> shown) {
      for (const OBJ obj : shown) flags[static_cast<size_t>(state)][static_cast<size_t>(obj)] = true;
    };
    set(STATE::INIT, {OBJ::OBJ_TOP, OBJ::OBJ_CAMPAIGN_TELOP});
    set(STATE::LAST_RANK_RESULT, {OBJ::OBJ_TOP, OBJ::OBJ_LAST_RANK, OBJ::OBJ_CAMPAIGN_TELOP});
    set(STATE::CHAMPIONSHIP, {OBJ::OBJ_TOP, OBJ::OBJ_CAMPAIGN_TELOP});
    set(STATE::CUP_SELECT, {OBJ::OBJ_TOP, OBJ::OBJ_CAMPAIGN_TELOP, OBJ::OBJ_GCC_POINT_RANKING});
    set(STATE::CUP_INFO, {OBJ::OBJ_INFO, OBJ::OBJ_CAMPAIGN_TELOP, OBJ::OBJ_GCC_POINT_RANKING});
    set(STATE::CUP_HELP, {OBJ::OBJ_HELP, OBJ::OBJ_GCC_POINT_RANKING});
    set(STATE::OLD_RANK_TOP, {OBJ::OBJ_OLD_RANK_TOP, OBJ::OBJ_CAMPAIGN_TELOP});
    set(STATE::OLD_RANK_SELECT_CUP, {OBJ::OBJ_OLD_RANK_SELECT_CUP, OBJ::OBJ_CAMPAIGN_TELOP});
    set(STATE::OLD_RANK_SELECT_CHALLENGE, {OBJ::OBJ_OLD_RANK_SELECT_CHALLENGE, OBJ::OBJ_CAMPAIGN_TELOP});
    set(STATE::OLD_RANK_PHASE, {OBJ::OBJ_OLD_RANK_PHASE, OBJ::OBJ_CAMPAIGN_TELOP});
    set(STATE::OLD_RANK_RANKING, {OBJ::OBJ_OLD_RANK_RANKING, OBJ::OBJ_CAMPAIGN_TELOP});
    set(STATE::OLD_RANK_MATCH, {OBJ::OBJ_OLD_RANK_MATCH, OBJ::OBJ_CAMPAIGN_TELOP});
    set(STATE::PRE_REGIST, {OBJ::OBJ_TOP, OBJ::OBJ_GCC_POINT_RANKING});
    set(STATE::PHASE_SELECT, {OBJ::OBJ_PHASE, OBJ::OBJ_CAMPAIGN_TELOP, OBJ::OBJ_GCC_POINT_RANKING});
    set(STATE::CUP_MENU, {OBJ::OBJ_MENU, OBJ::OBJ_CAMPAIGN_TELOP});
    set(STATE::RENTAL_FROM_FRIEND, {OBJ::OBJ_MENU, OBJ::OBJ_CAMPAIGN_TELOP});
    set(STATE::RENTAL_TO_FRIEND, {OBJ::OBJ_MENU, OBJ::OBJ_CAMPAIGN_TELOP});
    set(STATE::NOW_RANKING, {OBJ::OBJ_NOW_RANK, OBJ::OBJ_CAMPAIGN_TELOP});
    set(STATE::NOW_RANK_MATCH, {OBJ::OBJ_OLD_RANK_MATCH, OBJ::OBJ_CAMPAIGN_TELOP});
    set(STATE::STAMEN_SETTING, {OBJ::OBJ_MENU});
    set(STATE::MATCH_STATS, {OBJ::OBJ_STATS});
    return flags;
  }();
  return table;
}

void SetReturnToMenuDefault() {
  if (const Ref<MenuCommon> menu = MenuCommon::Instance()) menu->SetOnButtonClickReturnCallback(nullptr);
}

void ChangeMenuType(MenuCommon::MENU_TYPE type) {
  if (const Ref<MenuCommon> menu = MenuCommon::Instance()) menu->ChangeMenuType(type);
}

void FadeIn() { Fader::Instance()->FadeStart(Fader::Type::FADE_IN, Fader::DEFAULT_FADE_TIME, false); }

// The flag must be set before Save, or the saved data would miss it.
void SaveLostEntryCup() {
  SaveDataManager::Data()->m_IsLostEntryCup = true;
  SaveDataManager::Save();
}

}  // namespace

// The index counts from 0, while panel names and phases count from 1, so callers add 1 where they
// need a phase: index 2 is phase 3. The at() call throws for an id outside the array, such as
// OBJ_MAX.
int CupScene::CenterPanel(OBJ obj_id) const { return e_cupObjAll.at(static_cast<size_t>(obj_id)).mainPanelId; }

void CupScene::OnWake() {
  RegisterScene(SceneName::CUP);
  // Looked up only when the scene has not filled the field already. Inactive children are included
  // because the grade info may be hidden at this moment.
  if (!e_CupMenuPanelGradeInfo && e_CupMenuPanel)
    e_CupMenuPanelGradeInfo = e_CupMenuPanel->node()->GetInChildren<CupMenuPanelGradeInfo>(platform::Include::Inactive);
  // The share trigger of the scene is kept quiet: the cups have nothing to share.
  mPostTrigger = nullptr;
}

void CupScene::OnStart() {
  // The panels that stay on their strips: the two records (normal and regulation cups, and challenge cups) and the
  // phases of the chosen cup and of a past cup.
  const auto make_panels = [this](OBJ obj, const char* name, int count, void (CupScene::*tap)(int)) {
    // An object without a strip gets no panels and no taps; the later code that looks for those
    // panels checks for their absence.
    const Ref<Node> content = e_cupObjAll.at(static_cast<size_t>(obj)).scrollObjChild;
    if (!content) return;
    // The width is the distance from the first panel to the last, not the sum of the panels: two
    // panels give one PANEL_WIDTH.
    content->SetWidth(static_cast<float>((count - 1) * PANEL_WIDTH));
    for (int n = 0; n < count; ++n) {
      const Ref<Node> panel = platform::Instantiate(PANEL_PREFAB, content);
      // SetStateAndObj finds these panels again by name, counting from 1, so the name and the
      // numbering must stay in step with its Find calls.
      panel->name = name + std::to_string(n + 1);
      panel->SetLocalPosition(Vec3(static_cast<float>(n * PANEL_WIDTH), 0, 0));
      // The handler receives the index from 0, so the panel named with 1 taps as 0. The lambda
      // copies n and tap because both are gone, or changed, by the time a tap arrives.
      if (const Ref<platform::Button> button = panel->Get<platform::Button>())
        button->on_click.Add(Bind([this, n, tap] { (this->*tap)(n); }));
    }
  };
  make_panels(OBJ::OBJ_OLD_RANK_TOP, "OldRankTopPanel", 2, &CupScene::ClickOldRankTopButton);
  make_panels(OBJ::OBJ_PHASE, "CupPhasePanel", PHASE_MAX, &CupScene::ClickPhaseButton);
  make_panels(OBJ::OBJ_OLD_RANK_PHASE, "RankPhasePanel", PHASE_MAX, &CupScene::ClickOldRankPhaseButton);
  m_posCupInfo = nullptr;
  m_registPanelId = -1;
  // INIT makes the next OnStep call CupInit, which builds the strip and chooses the first real
  // state.
  m_nowState = STATE::INIT;
}

void CupScene::OnQuit() { node()->Destroy(); }

// Sorts the ways into the hub. A return from a club's page keeps everything; an award flag or a
// state outside the menu rebuilds through CupInit; a return to the menu refreshes only the menu.
// With no MenuCommon nothing is done at all.
void CupScene::OnEnable() {
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  if (!menu) return;
  // Each entry forgets the moments heard before it, and a return from the deck, a match or a club's page keeps the
  // strip that was built: its moments are watched again.
  WatchCupMoments();
  // The tables need no loading on this path, because SetActive skips its teardown under the same
  // flag. Only the menu type, the music and the return button are set again; on the strip the
  // button gets no callback of the hub, elsewhere it gets ClickBackButton.
  if (GameStateManager::mIsClubInformation) {
    menu->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER);
    Sound::Play(Sound::BGM::ID_006, true);
    if (m_nowState == STATE::CUP_SELECT)
      menu->SetOnButtonClickReturnCallback(nullptr);
    else
      menu->SetOnButtonClickReturnCallback(Bind(&CupScene::ClickBackButton));
    return;
  }
  LoadCupMaster();
  const auto& cup = GameStateManager::mCurrentCupData;
  // The flag is cleared before the rebuild, so it forces CupInit once and the next entry follows
  // the usual path.
  if (cup->mAwardNotReceiveJoin) {
    cup->mAwardNotReceiveJoin = false;
    menu->SetOnButtonClickReturnCallback(nullptr);
    CupInit();
    return;
  }
  // Nothing is built yet; OnStep will run CupInit, and doing it here too would build the strip
  // twice.
  if (m_nowState == STATE::INIT) return;
  // The deck and match screens are left from these two states, so only they can be resumed. Any
  // other state starts over from CupInit.
  if (m_nowState != STATE::STAMEN_SETTING && m_nowState != STATE::CUP_MENU) {
    CupInit();
    return;
  }
  // Being outside the period is not enough to leave the menu: the remaining time must also be zero
  // or less. When both hold, the menu is out of date and the hub is rebuilt. STAMEN_SETTING
  // returns without this check.
  if (m_nowState == STATE::CUP_MENU && m_menuClosingTime) {
    platform::TimeSpan remaining;
    const bool within =
        GameStateManager::IsWithinTheTime(m_menuClosingTime->m_time_zone, m_menuClosingTime->m_startTime.value_or(""),
                                          m_menuClosingTime->m_endTime.value_or(""), remaining);
    if (!within && remaining <= platform::TimeSpan()) {
      CupInit();
      return;
    }
  }
  // Back from the deck or the match: the menu of the same phase, with the standing that the match left.
  int phase_num = CenterPanel(OBJ::OBJ_PHASE) + 1;
  // Taken before SetMenuPanel and SetStateAndObj, since both read m_nowCupResult: the first hands
  // it to the menu, the second draws the rank from it.
  m_nowCupResult = cup->mCurrentResult;
  if (!m_nowCupResult || m_nowCupResult->cup_type != static_cast<int>(CUP_TYPE::CHALLENGE_CUP))
    SetPhasePanelCup(phase_num);
  // The menu and its type are set by hand because SetStateAndObj does so only when coming from
  // PHASE_SELECT or CUP_SELECT, and here the state before is CUP_MENU or STAMEN_SETTING.
  SetMenuPanel();
  menu->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  menu->SetOnButtonClickReturnCallback(Bind(&CupScene::ClickBackButton));
  Sound::Play(Sound::BGM::ID_006, true);
  SetStateAndObj(STATE::CUP_MENU);
  GameStateManager::GetInstance()->SetLoadingCircle(false, true);
  FadeIn();
}

// The old activity is read before the base class changes it, so the teardown runs only on a real
// step from active to inactive. Hiding an already hidden hub, or leaving for a club's page, keeps
// the tables and pages.
void CupScene::SetActive(bool active) {
  const bool was_active = IsActiveScene();
  SceneBase::SetActive(active);
  if (!was_active || active || GameStateManager::mIsClubInformation) return;
  SetReturnToMenuDefault();
  CloseInfoWebviewAll();
  DestroyCupMaster();
}

// The award and praise tables only this hub reads are loaded whole while it is shown. The page addresses stay, as
// other screens share them.
void CupScene::LoadCupMaster() {
  // This runs on every ordinary entry, so the tables are filled only if empty. Any table added
  // here that only the hub reads also needs a line in DestroyCupMaster, or it stays loaded after
  // the hub closes.
  CupAwardDataManager::LoadIfEmpty(-1);
  CupPraiseTextsDataManager::LoadIfEmpty(-1);
  RegulationCupAwardDataManager::LoadIfEmpty(-1);
  RegulationCupPraiseTextsDataManager::LoadIfEmpty(-1);
  ChallengeCupAwardsDataManager::LoadIfEmpty(-1);
  ChallengeCupPraiseTextsDataManager::LoadIfEmpty(-1);
  BeginnerCupAwardDataManager::LoadIfEmpty(-1);
  BeginnerCupPraiseTextsDataManager::LoadIfEmpty(-1);
  WebViewUrlDataManager::LoadIfEmpty(-1);
}

void CupScene::DestroyCupMaster() {
  // A generic lambda, as each manager is a different type. A manager that does not exist is passed
  // over.
  const auto reset = [](auto* manager) {
    if (manager) manager->Reset();
  };
  reset(CupAwardDataManager::Instance());
  reset(CupPraiseTextsDataManager::Instance());
  reset(RegulationCupAwardDataManager::Instance());
  reset(RegulationCupPraiseTextsDataManager::Instance());
  reset(ChallengeCupAwardsDataManager::Instance());
  reset(ChallengeCupPraiseTextsDataManager::Instance());
  reset(BeginnerCupAwardDataManager::Instance());
  reset(BeginnerCupPraiseTextsDataManager::Instance());
}

// Rebuilds the hub from nothing: clears the per-visit fields, remakes the strip, then picks the
// first state from the last results. The strip comes first because SetStateAndObj and the start
// animation work on its finished panels.
void CupScene::CupInit() {
  // All strips go back to their first panel, so no index from the previous visit can point past a
  // strip that has become shorter.
  for (CupObj& obj : e_cupObjAll) {
    obj.mainPanelId = 0;
    obj.scrollPosX = 0;
  }
  m_chgRegistCupInfo = nullptr;
  m_isRankCup = m_isOpenWebview = m_isLastCampaignOnly = false;
  m_lastCupListId = 0;
  m_lastCampaignAwardCount = m_registPanelId = m_lastCampaignListCount = -1;
  m_nextState = STATE::INVALID;
  const auto& cup = GameStateManager::mCurrentCupData;
  // Read again once at rest, as when the day turns, where what the hub holds is not all there is to show.
  m_clockTurned = std::exchange(cup->mReadAgainAtRest, false);
  // Without new cup data the earlier m_posCupInfo and m_lastCupResult stay in use, and the strip
  // is remade from them.
  if (cup->mPossibilityCup) {
    m_lastCupResult = cup->mPossibilityCup->finished_cup_result;
    m_selectCurrentCup = nullptr;
    m_posCupInfo = cup->mPossibilityCup;
  }

  // The two lists run parallel to the panels: entry 0 belongs to the panel at offset 1. They are
  // emptied together with the old panels so that the three cannot disagree.
  m_cupSelectPanelIdList.clear();
  m_cupSelectPanelTypeList.clear();
  InitScroll();
  const Ref<Node> content = e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_TOP)).scrollObjChild;
  if (content) DestroyCupSelectPanel(content);

  // The offset moves on, and the lists grow, only when a panel was really made, which leaves no
  // gaps. With two schedules where the first has one earlier cup and the second makes no panel,
  // the ids are the first one and OLD_CUP_PANEL_ID, and offset ends at 3.
  int offset = 1;
  if (content && m_posCupInfo) {
    for (const int id : m_posCupInfo->cup_schedule_ids) {
      const auto schedule = CupScheduleDataManager::Get(id);
      if (!MakeCupSelectPanelCup(content, schedule, offset, false)) continue;
      m_cupSelectPanelIdList.push_back(id);
      m_cupSelectPanelTypeList.push_back(CUP_TYPE::NORMAL_CUP);
      ++offset;
      // Earlier cups stand directly after the cup they belong to. They carry OLD_CUP_PANEL_ID in
      // place of a schedule id, so that entry must not be used to look up a schedule.
      for (const auto& earlier : CupScheduleDataManager::GetListBeforeCup(schedule)) {
        if (!MakeCupSelectPanelCup(content, earlier, offset, true)) continue;
        m_cupSelectPanelIdList.push_back(OLD_CUP_PANEL_ID);
        m_cupSelectPanelTypeList.push_back(CUP_TYPE::NORMAL_CUP);
        ++offset;
      }
    }
    for (const int id : m_posCupInfo->regulation_cup_schedule_ids) {
      if (!MakeCupSelectPanelRegulationCup(content, RegulationCupScheduleDataManager::Get(id), offset)) continue;
      m_cupSelectPanelIdList.push_back(id);
      m_cupSelectPanelTypeList.push_back(CUP_TYPE::REGULATION_CUP);
      ++offset;
    }
    // The beginner cup follows the regulation cups, whose grade lines it shares.
    if (m_posCupInfo->beginner_cup_schedule_id &&
        MakeCupSelectPanelBeginnerCup(
            content, BeginnerCupScheduleDataManager::Get(*m_posCupInfo->beginner_cup_schedule_id), offset)) {
      m_cupSelectPanelIdList.push_back(*m_posCupInfo->beginner_cup_schedule_id);
      m_cupSelectPanelTypeList.push_back(CUP_TYPE::BEGINNER_CUP);
      ++offset;
    }
    // The challenge cup comes after all other cups, leaving only the records panel behind it.
    if (m_posCupInfo->challenge_cup_schedule_id && MakeCupSelectPanelChallenge(content, offset)) {
      m_cupSelectPanelIdList.push_back(*m_posCupInfo->challenge_cup_schedule_id);
      m_cupSelectPanelTypeList.push_back(CUP_TYPE::CHALLENGE_CUP);
      ++offset;
    }
  }
  if (content) MakeCupSelectPanelOldRank(content, offset);
  // The records panel gets a type but no id, so the type list ends one entry longer than the id
  // list. An index valid for the first can be past the end of the second.
  m_cupSelectPanelTypeList.push_back(CUP_TYPE::INVALID);
  ++offset;
  // With two cup panels offset is 3 when the records panel is made and 4 here, so the count is 3
  // and the strip becomes two PANEL_WIDTH wide. A single panel gives a width of 0.
  m_selectPanelNum = offset - 1;
  if (content)
    content->SetSize(
        {m_selectPanelNum >= 2 ? static_cast<float>((m_selectPanelNum - 1) * PANEL_WIDTH) : 0.f, content->size().y});

  // The point ranking exists only beside a cup of a championship series.
  if (const Ref<Node> gcc = e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_GCC_POINT_RANKING)).baseObj) {
    bool any = false;
    for (const int id : m_cupSelectPanelIdList) {
      const auto row = RegulationCupScheduleDataManager::Get(id);
      any = any || (row && row->gcc_schedule_id >= 0);
    }
    if (const Ref<Node> button = gcc->Find("Button")) button->SetActive(any);
  }
  WatchCupMoments();
  ChangeMenuType(MenuCommon::MENU_TYPE::OTHER);
  SetReturnToMenuDefault();
  if (const Ref<Node> telop = e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_CAMPAIGN_TELOP)).baseObj) {
    SetCampaignTelop(telop->Find("SafeArea/Campaign"));
    SetCampaignTelop(telop->Find("SafeArea/CampaignStretch"));
  }

  // The first state: a decided phase to announce, the campaign rewards alone, or the strip.
  bool played = false;
  // The first result with a played match decides the opening state and ends the search;
  // m_lastCupListId keeps its index. Missing results are passed over.
  for (size_t i = 0; i < m_lastCupResult.size(); ++i) {
    const auto& result = m_lastCupResult[i];
    if (!result) continue;
    // A cup entered but not played is not announced. If the cup data says that the entry was lost,
    // this is written to the save data and the search goes on.
    if (!result->IsPlayMatch()) {
      if (m_posCupInfo && m_posCupInfo->IsLoseCup(result->cup_type, result->target_schedule_value)) SaveLostEntryCup();
      continue;
    }
    played = true;
    m_lastCupListId = static_cast<int>(i);
    // Places 1 to 3, or a win without playing, go to the championship scene: place 2 does, place 4
    // gets the result board. The board is filled by SetLastRank before the state shows it.
    if ((result->phase_ranking >= 1 && result->phase_ranking <= 3) || result->is_win_without_playing) {
      SetStateAndObj(STATE::CHAMPIONSHIP);
    } else {
      SetLastRank();
      SetStateAndObj(STATE::LAST_RANK_RESULT);
    }
    break;
  }
  if (!played) {
    if (m_posCupInfo && !m_posCupInfo->campaign_item.empty()) {
      // With no result to announce, the campaign rewards borrow the result board. Both counters
      // move from the -1 of the reset above to 0, and m_isLastCampaignOnly marks that there is no
      // ranking behind the board.
      m_lastCampaignListCount = 0;
      m_isLastCampaignOnly = true;
      m_lastRankState = LAST_RANK_STATE::CAMPAIGN_GET;
      m_lastCampaignAwardCount = 0;
      LastResultSetCampaignAwardGet();
      if (const Ref<Node> board = e_lastResultAnimObj.obj) {
        // The secretary hands the rewards over on the bare board: there is no place, title, telop or band to show.
        for (const char* part : LAST_RANK_RESULT_PARTS) cup_ui::ShowAt(board, part, false);
      }
      SetStateAndObj(STATE::LAST_RANK_RESULT);
      if (e_lastResultAnimObj.obj) e_lastResultAnimObj.obj->SetActive(true);
      if (e_lastResultAnimObj.anim) e_lastResultAnimObj.anim->Play(LAST_RANK_IN_ANIM_NAME_2, 0.f);
      if (e_lastResultAnimObj.animCtrl) e_lastResultAnimObj.animCtrl->m_IsFinish = false;
    } else {
      // Neither a played result nor a campaign reward: the hub opens straight on the strip.
      SetStateAndObj(STATE::CUP_SELECT);
    }
  }

  Sound::Play(Sound::BGM::ID_006, true);
  StartAnimTopPanel(CenterPanel(OBJ::OBJ_TOP), -1, true, true);
  GameStateManager::GetInstance()->SetLoadingCircle(false, true);
  GameStateManager::GetInstance()->ClearCupResultNaviFlg();
  if (const Ref<MenuCommon> menu = MenuCommon::Instance()) menu->UpdateBadgeInfo();
  // CHAMPIONSHIP has just started loading its own scene, so the hub is not faded in beneath it.
  if (m_nowState != STATE::CHAMPIONSHIP) FadeIn();
  SimpleTutorialManager::CheckShow(SimpleTutorialManager::Mode::Cup, nullptr);
}

// Enters a state at once, with no fade or slide. The previous state is recorded first, then
// objects are switched, then the entry work runs, since that work depends on where the hub came
// from and fills panels that should already be shown.
void CupScene::SetStateAndObj(STATE new_state) {
  // WAIT_RESPONSE is not recorded, so the state before the request remains the previous one. A
  // move from CUP_SELECT through WAIT_RESPONSE to PHASE_SELECT still counts as coming from
  // CUP_SELECT.
  if (m_nowState != STATE::WAIT_RESPONSE) m_prevState = m_nowState;
  m_nowState = new_state;
  const STATE prev = m_prevState;
  const int state_index = static_cast<int>(new_state);
  // Only states from 0 to MATCH_STATS apply a row of the table. A new state with a screen of its
  // own must be placed within this range, or its row is ignored.
  if (state_index >= 0 && state_index <= static_cast<int>(STATE::MATCH_STATS)) {
    const auto& flags = ObjFlags()[static_cast<size_t>(state_index)];
    for (int i = 0; i < kObjCount; ++i) {
      const Ref<Node>& base = e_cupObjAll[static_cast<size_t>(i)].baseObj;
      // Objects already as wanted are left alone, so the Disable calls below run only at the
      // moment an object goes from shown to hidden. OLD_RANK_MATCH and NOW_RANK_MATCH show the
      // same list, and a move between them does not disable it.
      if (!base || base->active() == flags[static_cast<size_t>(i)]) continue;
      base->SetActive(flags[static_cast<size_t>(i)]);
      if (flags[static_cast<size_t>(i)]) continue;
      switch (static_cast<OBJ>(i)) {
        case OBJ::OBJ_OLD_RANK_SELECT_CHALLENGE:
          if (e_oldRankSelectChallenge) e_oldRankSelectChallenge->Disable();
          break;
        case OBJ::OBJ_OLD_RANK_RANKING:
          if (e_oldRanking) e_oldRanking->Disable();
          break;
        case OBJ::OBJ_OLD_RANK_MATCH:
          if (e_matchList) e_matchList->Disable();
          break;
        case OBJ::OBJ_NOW_RANK:
          if (e_nowRanking) e_nowRanking->Disable();
          break;
        default:
          break;
      }
    }
  }

  // All entry work hangs on the menu's existence: without it the objects are switched and the
  // title set, but no panel is filled and no championship scene is loaded.
  if (MenuCommon::Instance()) {
    switch (new_state) {
      case STATE::CHAMPIONSHIP:
        SceneChanger::Instance()->SceneLoad(SceneName::CHAMPIONSHIP_CONTROLLER);
        m_championshipState = CHAMPIONSHIP_STATE::START;
        MenuCommon::Instance()->SetOnButtonClickReturnCallback(nullptr);
        break;
      case STATE::CUP_SELECT:
        if (prev == STATE::CUP_MENU || prev == STATE::CUP_INFO) ChangeMenuType(MenuCommon::MENU_TYPE::OTHER);
        StartAnimTopPanel(CenterPanel(OBJ::OBJ_TOP), -1, true, true);
        SetBadgeSelectAll();
        break;
      case STATE::CUP_INFO:
        SetCupInfo();
        break;
      case STATE::OLD_RANK_TOP: {
        // The captions are written only when coming from the strip; on the way back from a deeper
        // record screen the panels still have them.
        if (prev == STATE::CUP_SELECT) {
          const Ref<Node> strip = e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_OLD_RANK_TOP)).scrollObjChild;
          const std::pair<const char*, const char*> texts[] = {{"MSG_CUPRECORD_T_03", "MSG_CUPRECORD_T_05"},
                                                               {"MSG_CUPRECORD_T_04", "MSG_CUPRECORD_T_06"}};
          for (int n = 0; n < 2 && strip; ++n) {
            const Ref<Node> panel = strip->Find("OldRankTopPanel" + std::to_string(n + 1));
            const Ref<CupTopPanel> top = panel ? panel->Get<CupTopPanel>() : nullptr;
            if (!top) continue;
            top->SetPattern(CupTopPanel::PATTERN::TITLE_BIG);
            if (top->e_Text_Title_Big) top->e_Text_Title_Big->SetText(TextDataManager::Change(texts[n].first));
            if (top->e_Text_Main_Info_4) top->e_Text_Main_Info_4->SetText(TextDataManager::Change(texts[n].second));
          }
        }
        if (prev == STATE::OLD_RANK_SELECT_CHALLENGE) ChangeMenuType(MenuCommon::MENU_TYPE::OTHER);
        StartAnimRankTopPanel(CenterPanel(OBJ::OBJ_OLD_RANK_TOP), -1, true, true);
        break;
      }
      case STATE::OLD_RANK_SELECT_CUP: {
        // The list of past cups is built only on the way in from the record's top. Coming back
        // from the phases keeps the panels and the scroll position.
        if (prev != STATE::OLD_RANK_TOP) break;
        const Ref<Node> content = e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_OLD_RANK_SELECT_CUP)).scrollObjChild;
        if (!content) break;
        DestroyRankCupPanel(content);
        m_rankCupPanelNum = 0;
        for (size_t i = 0; i < m_oldCupResultNormal.size(); ++i) {
          const auto& result = m_oldCupResultNormal[i];
          // A missing result, or one without a schedule value, is looked up with id 0.
          const int schedule = result ? result->target_schedule_value.value_or(0) : 0;
          // The result is checked before its cup type is read, so a missing one falls to the
          // regulation branch rather than being dereferenced.
          const bool made =
              result && result->cup_type == static_cast<int>(CUP_TYPE::NORMAL_CUP)
                  ? MakePanelRankCupSelectCup(content, static_cast<int>(i) + 1, CupScheduleDataManager::Get(schedule))
                  : MakePanelRankCupSelectRegulationCup(content, static_cast<int>(i) + 1,
                                                        RegulationCupScheduleDataManager::Get(schedule));
          if (made) ++m_rankCupPanelNum;
        }
        // The same rule as for the hub's strip: three panels made give two PANEL_WIDTH, one or
        // none gives 0.
        content->SetSize({m_rankCupPanelNum >= 2 ? static_cast<float>((m_rankCupPanelNum - 1) * PANEL_WIDTH) : 0.f,
                          content->size().y});
        StartAnimRankCupPanel(CenterPanel(OBJ::OBJ_OLD_RANK_SELECT_CUP), -1, true, true);
        break;
      }
      case STATE::OLD_RANK_PHASE: {
        const CupObj& strip = e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_OLD_RANK_PHASE));
        // On the way back from a ranking the panels exist already, so only their rank icons and
        // the position are refreshed. Coming from the choice of a cup, SetRankPhasePanel prepares
        // them instead.
        if (prev == STATE::OLD_RANK_RANKING) {
          ChangeMenuType(MenuCommon::MENU_TYPE::OTHER);
          // An index outside the past results gives no result; the icon loop then does nothing,
          // while the strip is still put back in place.
          const auto result = m_rankCupPanelId >= 0 && m_rankCupPanelId < static_cast<int>(m_oldCupResultNormal.size())
                                  ? m_oldCupResultNormal[static_cast<size_t>(m_rankCupPanelId)]
                                  : nullptr;
          for (int n = 1; n <= m_phasePanelNum && strip.scrollObjChild && result; ++n) {
            const Ref<Node> panel = strip.scrollObjChild->Find("RankPhasePanel" + std::to_string(n));
            const Ref<CupTopPanel> top = panel ? panel->Get<CupTopPanel>() : nullptr;
            if (top && top->e_Ranking) GameCommonManager::SetRankingIconImage(top->e_Ranking, result->GetRanking(n));
          }
          if (strip.scrollObjChild)
            strip.scrollObjChild->SetAnchoredPosition({-static_cast<float>(strip.mainPanelId * PANEL_WIDTH), 0});
        } else if (prev == STATE::OLD_RANK_SELECT_CUP) {
          SetRankPhasePanel();
        }
        break;
      }
      case STATE::PHASE_SELECT: {
        if (prev != STATE::OLD_RANK_RANKING && prev != STATE::CUP_MENU) break;
        ChangeMenuType(MenuCommon::MENU_TYPE::OTHER);
        const CupObj& strip = e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_PHASE));
        if (!strip.scrollObjChild) break;
        // The strip moves left by one PANEL_WIDTH for each panel before the centred one, so
        // mainPanelId 2 puts it at minus two widths.
        strip.scrollObjChild->SetAnchoredPosition({-static_cast<float>(strip.mainPanelId * PANEL_WIDTH), 0});
        for (int n = 1; n <= m_phasePanelNum && m_nowCupResult; ++n) {
          const Ref<Node> panel = strip.scrollObjChild->Find("CupPhasePanel" + std::to_string(n));
          const Ref<CupTopPanel> top = panel ? panel->Get<CupTopPanel>() : nullptr;
          if (top && top->e_Ranking)
            GameCommonManager::SetRankingIconImage(top->e_Ranking, m_nowCupResult->GetRanking(n));
        }
        break;
      }
      case STATE::CUP_MENU: {
        // Other states that return here, such as the rentals, find the menu as they left it. Only
        // the rank below is drawn again on each entry.
        if (prev == STATE::PHASE_SELECT || prev == STATE::CUP_SELECT) {
          SetMenuPanel();
          ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
        }
        // Without a result the rank is 0, which counts as having no place among the first three.
        const int rank = m_nowCupResult ? m_nowCupResult->GetRanking(m_nowCupResult->GetCurrentPhase()) : 0;
        const Ref<Node> menu_obj = e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_MENU)).baseObj;
        if (!menu_obj) break;
        if (const Ref<Node> icon = menu_obj->Find("SafeArea/FrameWindow/Aspect/Scaler/ScorePanel/RankingIcon"))
          GameCommonManager::SetRankingIconImage(icon, rank);
        if (const Ref<Node> label = menu_obj->Find("SafeArea/FrameWindow/Aspect/Scaler/ScorePanel/RankingText")) {
          // Places 1 to 3 are told by the icon alone, so the text is hidden for them. Every other
          // rank, 0 included, shows text, and a rank above RANK_OUT_BOARDER shows a fixed message
          // in place of its number.
          label->SetActive(rank < 1 || rank > 3);
          if (const auto text = label->Get<platform::Text>(); text && (rank < 1 || rank > 3))
            text->SetText(rank > RANK_OUT_BOARDER ? TextDataManager::Change("MSG_PHASERESULT_T_07") : GetRankStr(rank));
        }
        break;
      }
      default:
        break;
    }
  }
  SetScreenTitle(m_nowState);
}

// Hands the hub's current choice to the menu, so the selected cup, m_nowCupResult and the phase
// count must be up to date before the call.
void CupScene::SetMenuPanel() {
  if (!e_CupMenuPanel) return;
  // Each lookup names a fallback, INVALID for the type and 0 for the id, for positions the list
  // does not hold; the records panel, for one, has no id entry.
  const CUP_TYPE type = PanelEntry(m_cupSelectPanelTypeList, m_cupSelectPanelId, CUP_TYPE::INVALID);
  const int centre = CenterPanel(OBJ::OBJ_TOP);
  const int cup_id = PanelEntry(m_cupSelectPanelIdList, centre, 0);
  e_CupMenuPanel->Init(type, cup_id, m_phasePanelNum, m_selectCurrentCup, m_nowCupResult, m_menuClosingTime);
}

void CupScene::CloseInfoWebviewAll() {
  for (const Ref<CupInfoPanel>& panel : m_cupInfoPanelList) {
    if (!panel) continue;
    // The page is closed while its panel is still active, and only then is the panel hidden.
    panel->CloseInfoWebviewAll();
    panel->node()->SetActive(false);
  }
}

// Runs the work of the current state once per step. Cases that break go on to the back button at
// the end; those that return early leave it unhandled for that step.
void CupScene::OnStep() {
  switch (m_nowState) {
    case STATE::INIT:
      CupInit();
      break;
    case STATE::LAST_RANK_RESULT:
      UpdateLastRankResult();
      break;
    case STATE::CHAMPIONSHIP:
      UpdateChampionship();
      break;
    case STATE::CUP_SELECT:
      UpdateCupSelect();
      break;
    case STATE::CUP_INFO:
      UpdateCupInfo();
      break;
    case STATE::OLD_RANK_TOP:
      UpdateRankTop();
      break;
    case STATE::OLD_RANK_SELECT_CUP:
      UpdateRankCupSelect();
      break;
    case STATE::OLD_RANK_SELECT_CHALLENGE:
      UpdateRankSelectChallenge();
      break;
    case STATE::OLD_RANK_PHASE:
      UpdateRankPhaseSelect();
      break;
    case STATE::OLD_RANK_RANKING:
      UpdateRankRanking();
      break;
    case STATE::OLD_RANK_MATCH:
    case STATE::NOW_RANK_MATCH:
      UpdateRankMatch();
      break;
    case STATE::PHASE_SELECT:
      UpdatePhaseSelect();
      break;
    case STATE::RENTAL_FROM_FRIEND:
    case STATE::RENTAL_TO_FRIEND:
      UpdateRental();
      break;
    case STATE::NOW_RANKING:
      UpdateNowRanking();
      break;
    case STATE::WAIT_SLIDE_OUT:
      // With no controller there was nothing to animate, so the next state is entered on the first
      // step after StartSlideOut.
      if (!m_slideOutCtrl || m_slideOutCtrl->m_IsFinish) StartSlideIn();
      break;
    case STATE::WAIT_FADE_OUT:
      if (!Fader::Instance()->IsFade()) StartFadeIn();
      break;
    case STATE::WAIT_RESPONSE:
      if (m_isSetupMasterCup) {
        const Ref<GameTotalDataManager> masters = GameTotalDataManager::GetInstance();
        // While the master data is still being set up, the return also keeps the back button from
        // acting.
        if (!masters->IsSetupSuccess()) return;
        // Cleared before either outcome, so the continuation or the dialog is started once and not
        // again on each later step.
        m_isSetupMasterCup = false;
        // If master data was downloaded, the hub does not continue with what it holds: the player
        // confirms a dialog and goes back to the title.
        if (!masters->mIsDlAstMaster) {
          NextAfterGetCupInfo();
          return;
        }
        DialogManager::GetInstance()->CallAppliDialogBase(
            TextDataManager::Change("MSG_COMMON_D_VER_UP_02"), BaseDialog::ButtonType::Ok,
            [](Ref<Dialog>, int) { GameStateManager::GotoTitle(false, false); }, true, {}, false,
            platform::TextAlign::Top);
        return;
      }
      break;
    default:
      break;
  }
  BackButtonManager::Instance()->BackButtonProc(node());
}

// Covers the screen and remembers the target. The objects change only in StartFadeIn, after OnStep
// sees the fade has ended, so the switch is not visible.
void CupScene::StartFadeOut(STATE next_state) {
  m_nextState = next_state;
  if (m_nowState != STATE::WAIT_RESPONSE) m_prevState = m_nowState;
  m_nowState = STATE::WAIT_FADE_OUT;
  Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, Fader::DEFAULT_FADE_TIME, false);
}

void CupScene::StartFadeIn() {
  // Puts the real state back over WAIT_FADE_OUT, because SetStateAndObj records m_nowState as the
  // previous one. From CUP_MENU to PHASE_SELECT, this makes the entry code see CUP_MENU; otherwise
  // its checks on the previous state would fail.
  m_nowState = m_prevState;
  SetStateAndObj(m_nextState);
  // Cleared only after SetStateAndObj has taken the target from it.
  m_nextState = STATE::INVALID;
  FadeIn();
}

void CupScene::StartSlideOut(OBJ obj_id, STATE next_state) {
  CupObj& obj = e_cupObjAll.at(static_cast<size_t>(obj_id));
  // Dropped first, so that a controller from an earlier slide is not waited for when this object
  // is hidden or has no animation.
  m_slideOutCtrl = nullptr;
  if (obj.baseObj && obj.baseObj->active() && obj.anim && obj.animCtrl) {
    obj.anim->SetTrigger("Out");
    // A finish left over from the last animation would end the wait on the next step, before the
    // slide had been seen.
    obj.animCtrl->m_IsFinish = false;
    m_slideOutCtrl = obj.animCtrl;
  }
  m_nextState = next_state;
  if (m_nowState != STATE::WAIT_RESPONSE) m_prevState = m_nowState;
  m_nowState = STATE::WAIT_SLIDE_OUT;
}

void CupScene::StartSlideIn() {
  // As in StartFadeIn, the waiting state must not become the previous one.
  m_nowState = m_prevState;
  const STATE before = m_prevState;
  SetStateAndObj(m_nextState);
  m_nextState = STATE::INVALID;
  OBJ slide = OBJ::OBJ_MAX;
  if (m_nowState == STATE::CUP_MENU && (before == STATE::PHASE_SELECT || before == STATE::CUP_SELECT)) {
    slide = OBJ::OBJ_MENU;
  } else if (m_nowState == STATE::PHASE_SELECT && (before == STATE::CUP_MENU || before == STATE::CUP_SELECT)) {
    // The phases are filled for both ways in, before their slide starts. This comes on top of what
    // SetStateAndObj did when entering from CUP_MENU.
    SetPhasePanel();
    slide = OBJ::OBJ_PHASE;
  } else if (m_nowState == STATE::CUP_SELECT && (before == STATE::PHASE_SELECT || before == STATE::CUP_MENU)) {
    slide = OBJ::OBJ_TOP;
  }
  // Any other pair of states has no slide in; the new state is simply shown.
  if (slide == OBJ::OBJ_MAX) return;
  CupObj& obj = e_cupObjAll.at(static_cast<size_t>(slide));
  if (obj.anim && obj.animCtrl) {
    obj.anim->SetTrigger(SLIDE_IN_ANIM_NAME);
    obj.animCtrl->m_IsFinish = false;
  }
}
