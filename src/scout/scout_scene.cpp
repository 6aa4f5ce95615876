/*
 * Runs the scout screen as a state machine: m_nowState names the page or phase, and
 * m_internalState takes it through INIT, MAIN and TERM. OnEnable resets everything and asks the
 * messanger for the lotteries; after that OnStep drives each frame through preproc, RunProc and
 * transition. Click handlers don't switch pages themselves: they set m_nextState or m_back, which
 * a later step acts on. mGachaId, an index into the messanger's list, is the selection that pages
 * and lookups share. Steps stand still during fades and network requests, so a state's INIT can
 * rely on the reply being there.
 */
#include "scout/scout_scene.h"

#include "api/command.h"
#include "api/message.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "core/tutorial_data.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/tutorial_tables.h"
#include "masterdata/text_data.h"
#include "model/team.h"
#include "model/team_data.h"
#include "model/team_manager.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "scout/scout_messanger.h"
#include "scout/scout_pages.h"
#include "social/friend_messages.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

using State = ScoutScene::State;
using Step = ScoutScene::InternalState;

namespace {

// The row is dereferenced straight away, so the name must be a key of the constant table and that
// table must be loaded before any of the getters below is called.
int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

}  // namespace

int ScoutScene::TutorialFiveGachaScheduleId() { return Constant("TUTORIAL_FIVE_GACHA_SCHEDULE_ID"); }
int ScoutScene::DemoItemRarityThreshold() { return Constant("SCOUT_ITEM_DEMO_RARITY_THRESHOLD"); }
// The key strings here and below must match the table's keys letter for letter, whatever their
// spelling; change one only together with the table.
int ScoutScene::SpecialtyIdNone() { return Constant("SPECIALTIEY_ID_NONE"); }
int ScoutScene::SpecialtyIdSpecial() { return Constant("SPECIALTIEY_ID_SP"); }
int ScoutScene::CostTypeTicket() { return Constant("COST_TYPE_TICKET"); }
int ScoutScene::CostTypeGamePoint() { return Constant("COST_TYPE_GAME_POINT"); }
int ScoutScene::CostTypeMoney() { return Constant("COST_TYPE_MONEY"); }
int ScoutScene::CostTypeMedal() { return Constant("COST_TYPE_MEDAL"); }
int ScoutScene::TargetTypePcFootballer() { return Constant("TARGET_TYPE_PC_FOOTBALLER"); }
int ScoutScene::TargetTypeItem() { return Constant("TARGET_TYPE_ITEM"); }
int ScoutScene::TargetTypeMaxFootballer() { return Constant("TARGET_TYPE_MAX_FOOTBALLER"); }
int ScoutScene::AddFootballerToUserFootballer() { return Constant("ADD_FOOTBALLER_TO_USER_FOOTBALLER"); }
int ScoutScene::AddFootballerToClubHouse() { return Constant("ADD_FOOTBALLER_TO_CLUB_HOUSE"); }
int ScoutScene::AddFootballerToBox() { return Constant("ADD_FOOTBALLER_TO_PRESENT_BOX"); }
int ScoutScene::AddFootballerToBox2() { return Constant("ADD_FOOTBALLER_TO_PRESENT_BOX2"); }
int ScoutScene::AddFootballerToBox3() { return Constant("ADD_FOOTBALLER_TO_PRESENT_BOX3"); }
int ScoutScene::AddItemToStacks() { return Constant("ADD_ITEM_TO_STAKS"); }
int ScoutScene::AddItemToBox1() { return Constant("ADD_ITEM_TO_PRESENT_BOX1"); }
int ScoutScene::AddItemToBox2() { return Constant("ADD_ITEM_TO_PRESENT_BOX2"); }
int ScoutScene::ItemCategoryGamePoint() { return Constant("HEAL_ITEM_CATEGORY_GAME_POINT"); }
int ScoutScene::ItemCategoryFreeMoney() { return Constant("HEAL_ITEM_CATEGORY_FREE_MONEY"); }
int ScoutScene::ItemCategoryTollMoney() { return Constant("HEAL_ITEM_CATEGORY_TOLL_MONEY"); }
int ScoutScene::ItemCategoryMedal() { return Constant("HEAL_ITEM_CATEGORY_MEDAL"); }
int ScoutScene::ItemCategoryCoach() { return Constant("HEAL_ITEM_CATEGORY_COACH"); }
int ScoutScene::MaxGamePoint() { return Constant("MAX_GAME_POINT"); }
int ScoutScene::MaxMedal() { return Constant("MAX_MEDAL"); }

bool ScoutScene::IsCategoryFootballer(int target_type) {
  return target_type == TargetTypePcFootballer() || target_type == TargetTypeMaxFootballer();
}
bool ScoutScene::IsCategoryItem(int target_type) { return target_type == TargetTypeItem(); }
bool ScoutScene::IsCategoryCoach(const std::shared_ptr<ItemData>& item) {
  return item && static_cast<int>(item->category) == ItemCategoryCoach();
}
// True when the item's category equals any one of four constants. The keys are looked up in turn
// and the loop stops at the first match; a null item gives false.
bool ScoutScene::IsCategoryTrainer(const std::shared_ptr<ItemData>& item) {
  if (!item) return false;
  const int category = static_cast<int>(item->category);
  for (const char* key : {"HEAL_ITEM_CATEGORY_MISANGA_7", "HEAL_ITEM_CATEGORY_MISANGA_6",
                          "HEAL_ITEM_CATEGORY_MISANGA_5", "HEAL_ITEM_CATEGORY_MISANGA_4"})
    if (category == Constant(key)) return true;
  return false;
}

// The comparison includes the play-gacha step itself: if its id were 12, a status of 12 would
// still count as tutorial and 13 would not.
bool ScoutScene::IsTutorial() {
  return GameStateManager::TutorialStatus() <=
         TutorialsDataManager::GetIdFromName(TutorialData::Define::V260_TUTORIAL_STATUS_PLAY_GACHA);
}

// Tutorial states sit 23 above their normal twins, so 25 becomes 2 and 33 becomes 10. Values
// outside 23 to 33 come back unchanged, so a normal state can be passed without checking first.
State ScoutScene::ConvertNormalState(State state) {
  const int value = static_cast<int>(state);
  return value >= 23 && value <= 33 ? static_cast<State>(value - 23) : state;
}

// The inverse of ConvertNormalState: 2 becomes 25 and 10 becomes 33. A state above 10, which has
// no tutorial twin, is returned as it is.
State ScoutScene::ConvertTutorialState(State state) {
  const int value = static_cast<int>(state);
  return value >= 0 && value <= 10 ? static_cast<State>(value + 23) : state;
}

// ---- Life cycle

void ScoutScene::OnWake() {
  RegisterScene(SceneName::SCOUT);
  m_messanger = std::make_shared<Scout::Messanger>();
  m_messanger->SetScoutScene(Ref<ScoutScene>(this));
  initialize();
  // initialize leaves these request flags alone, so they get their first values here.
  m_requestHeaderEnable = m_jumpGacha = m_scrollGacha = false;
  m_jumpGachaScheduleId = 0;
}

// Puts the machine back to STARTUP and INIT and switches the pages off. It does not touch
// m_jumpGacha, m_scrollGacha or their schedule id, because OnEnable fills them just before calling
// it; clearing them here would lose the request. The selection in mGachaId also survives and is
// checked later by checkSelectedGacha.
void ScoutScene::initialize() {
  if (!m_messanger) {
    m_messanger = std::make_shared<Scout::Messanger>();
    m_messanger->SetScoutScene(Ref<ScoutScene>(this));
  }
  m_messanger->Reset();
  m_resulted = m_back = m_refresh = m_reqGetPlayGachas = m_dialogOpen = m_gotoTop = m_retryResume = false;
  m_retryAdditionOpen = m_retryAdditionClose = m_retryScoutReview = m_elevenScoutReview = false;
  m_additionScoutReview = m_UsedMyTicket = m_stepupLimitOver = mRetryBack = m_acceptUnlisted = false;
  m_clockTurned = m_pageClockTurned = false;
  m_reqPage = mElevenNo = mElevenCount = 0;
  m_nowState = m_nextState = m_prevState = State::STARTUP;
  m_requestState = State::NON;
  m_internalState = Step::INIT;
  // The first page after a reset appears without a fade in; the state that shows it clears the
  // flag.
  m_skipFadeIn = true;
  // -1 stands for "no answer yet", so an answer left from an earlier dialog can't be taken for a
  // new one.
  s_dialogResult = -1;
  for (const auto& page : eScoutObject)
    if (page) page->SetActive(false);
}

void ScoutScene::OnEnable() {
  // The lottery's tables stay out of memory elsewhere.
  GachaSchedulesDataManager::LoadIfEmpty();
  GachaStepsDataManager::LoadIfEmpty();
  GachaUnitsDataManager::LoadIfEmpty();
  MaxFootballerDataManager::LoadIfEmpty();
  // Zero means no request. The exchange takes the id and clears it in one go, so a jump is served
  // once and not again when the screen is next enabled. The jump and the scroll request share
  // m_jumpGachaScheduleId; the flags tell procTop which of the two was meant.
  if (GameStateManager::mGachaJumpScheduleId != 0) {
    m_jumpGacha = true;
    m_jumpGachaScheduleId = std::exchange(GameStateManager::mGachaJumpScheduleId, 0);
  }
  if (GameStateManager::mGachaScrollScheduleId != 0) {
    m_scrollGacha = true;
    m_jumpGachaScheduleId = std::exchange(GameStateManager::mGachaScrollScheduleId, 0);
  }
  if (eScoutBackGround) eScoutBackGround->SetActive(false);
  // SetActive(false) and OnQuit empty m_scoutBase, so it has to be filled again on every enable;
  // until then PageAt finds no page.
  m_scoutBase = eScoutObject;
  initialize();
  if (eScoutBackGround) eScoutBackGround->SetActive(true);
  // Must come after initialize, which resets the messanger that carries this request.
  m_messanger->GetPlayGachas();
  if (MenuCommon::IsInstance()) MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER);
}

// Its backdrop, which stays switched off while the screen is parked and until init has set its pages, at the scale that
// it will be drawn at.
std::vector<std::shared_ptr<platform::Texture>> ScoutScene::PicturesItWillShow() {
  std::vector<std::shared_ptr<platform::Texture>> pictures;
  if (!eScoutBackGround) return pictures;
  for (const Ref<platform::Image>& image :
       eScoutBackGround->GetAllInChildren<platform::Image>(platform::Include::Inactive)) {
    // Images without a sprite or texture have nothing to draw and are left out.
    if (image->sprite && image->sprite->texture) pictures.push_back(image->WillShow(image->sprite->texture));
  }
  return pictures;
}

void ScoutScene::OnStart() {
  // m_started is never cleared here, so a repeated start does not begin the music again.
  if (!std::exchange(m_started, true)) Sound::Play(Sound::BGM::ID_000, true);
}

void ScoutScene::SetActive(bool active) {
  SceneBaseInMenuCommon::SetActive(active);
  // The rest is clean-up for switching off only. Pages are deactivated and the list emptied before
  // FreeUnused, so that their textures are no longer in use when it runs.
  if (active) return;
  for (const auto& page : m_scoutBase)
    if (page) page->SetActive(false);
  m_scoutBase.clear();
  if (eScoutBackGround) eScoutBackGround->SetActive(false);
  m_FriendChatRooms.clear();
  m_sellPlayerData = nullptr;
  platform::Texture::FreeUnused();
}

void ScoutScene::OnQuit() {
  for (const auto& page : m_scoutBase)
    if (page) page->SetActive(false);
  m_scoutBase.clear();
}

// ---- The driver

void ScoutScene::OnStep() {
  if (m_nowState == State::NON) return;
  const Ref<MenuCommon> menu = MenuCommon::IsInstance() ? MenuCommon::Instance() : nullptr;
  // Set anew in each step, since it depends on the state. In TOP the callback is null and the menu
  // keeps its own return action; elsewhere it leads to OnButtonClickReturn. During TERM it is left
  // alone, as the state is about to change.
  if (menu && m_internalState != Step::TERM) {
    if (m_nowState == State::TOP) {
      menu->SetOnButtonClickReturnCallback(nullptr);
    } else {
      menu->SetOnButtonClickReturnCallback(Bind([this] { OnButtonClickReturn(); }));
    }
  }
  const bool fading = Fader::IsInstance() && Fader::Instance()->IsFade();
  // Nothing moves during a fade or a request. This is what lets a fade out finish before the next
  // page is switched on, and a reply arrive before a state reads its result.
  if (fading || m_messanger->IsConnect()) {
    // Going back has faded the screen out, and the fade in comes from procTop, which is not
    // reached while the request lasts. If a dialog comes up in that time, the fade in is started
    // here with time 0 so that the dialog isn't left under a dark screen; m_topFade keeps it to
    // one time per way back.
    if (m_messanger->IsConnect() && DialogManager::GetInstance()->IsExistBaseDialog() && m_nowState == State::TOP &&
        m_internalState == Step::INIT && m_topFade) {
      Fader::Instance()->FadeStart(Fader::Type::FADE_IN, 0, true);
      m_topFade = false;
    }
    // A draw's reply has come and the screen fades out to its reveal, whose scene may have come in only now.
    const bool reveal_next =
        (m_nowState == State::ACQUISITION && m_internalState == Step::INIT) ||
        (m_nowState == State::RETRY_GO && m_internalState == Step::TERM && m_nextState == m_nowState);
    if (fading && reveal_next && m_directorLoad) GiveTheDrawToTheReveal();
    return;
  }
  // A flagged master download takes the whole step; no state runs in it.
  if (m_messanger->mMasterDownload()) return m_messanger->MasterDownload();
  // Comes before the next line, so a back key that sets m_back at once is acted on in this same
  // step.
  backButtonProc();
  // Example: a click in DETAIL sets m_nextState to TOP. The next free step turns MAIN into TERM
  // here, procDetail runs once in TERM, and transition then enters TOP at INIT. A change asked for
  // during INIT waits until MAIN is reached, whereas m_back cuts in at any phase.
  if ((m_nextState != m_nowState && m_internalState == Step::MAIN) || m_back) m_internalState = Step::TERM;
  preproc();
  RunProc(m_nowState);
  transition();
}

void ScoutScene::RunProc(State state) {
  switch (state) {
    case State::STARTUP:
      return procStartup();
    case State::TOP:
      return procTop();
    case State::DETAIL:
      return procDetail();
    case State::VERSION_CHECK:
      return procVersionCheck();
    case State::DAYFREE_CHECK:
      return procCheckDayFree();
    case State::HELD:
      return procHeld();
    case State::COST:
      return procCost();
    case State::RECEIVE:
      return procReceive();
    case State::ACQUISITION:
      return procAcquisition();
    case State::STEP_UP:
      return procStepUp();
    case State::BONUS:
      return procBonus();
    case State::RESULT:
      return procResult();
    case State::RELEASE_CONFIRM:
      return procReleaseConfirm();
    case State::GAME_POINT_OVER:
      return procGamePointOver();
    case State::MEDAL_OVER:
      return procMedalOver();
    case State::RELEASE:
      return procRelease();
    case State::RELEASED:
      return procReleased();
    case State::RETRY:
      return procRetry();
    case State::RETRY_GO:
      return procRetryGo();
    case State::SEND:
      return procSend();
    case State::BOX_RESET:
      return procResetBox();
    case State::ERROR:
      return procError();
    case State::CANDIDATE:
      return procCandidate();
    case State::HISTORY:
      return procHistory();
    default:
      // The range is the one ConvertNormalState maps back to 0 to 10. Any other value, NON
      // included, does nothing.
      if (static_cast<int>(state) >= 23 && static_cast<int>(state) <= 33) procTutorial();
  }
}

void ScoutScene::transition() {
  // The header buttons work only while a state rests in MAIN with no change pending. preproc
  // switches them on again in the first MAIN step if the state asked for it.
  if (!(m_nextState == m_nowState && m_internalState == Step::MAIN)) SetHeaderButtonEnable(false);
  // Going back overrides whatever m_nextState held. It also works when TOP is already the current
  // state, which the comparison below would not see as a change; that is how the list is loaded
  // again from within itself.
  if (m_back) {
    startFadeOut();
    m_nextState = State::TOP;
    m_back = m_skipFadeIn = mRetryBack = false;
    m_topFade = m_reqGetPlayGachas = true;
    return ChangeNow();
  }
  if (m_nextState != m_nowState && m_internalState == Step::TERM) {
    // Every ordinary entry to TOP fetches the lotteries again, so the list does not rest on data
    // from before a draw.
    if (m_nextState == State::TOP) m_reqGetPlayGachas = true;
    ChangeNow();
  }
}

void ScoutScene::ChangeNow() {
  m_prevState = m_nowState;
  m_nowState = m_nextState;
  m_internalState = Step::INIT;
}

void ScoutScene::preproc() {
  // While a reload of the list is due, the set-up is put off: procTop sends the request first, and
  // the set-up runs in the INIT step after the reply.
  if (m_nowState == State::TOP && m_reqGetPlayGachas) return;
  if (m_internalState == Step::INIT) return preprocInternalInit(m_nowState);
  // The exchange makes this happen once per entry, not in each MAIN step.
  if (m_internalState == Step::MAIN && std::exchange(m_requestHeaderEnable, false)) SetHeaderButtonEnable(true);
}

// Runs just before the state's own proc, and again in each further step that the state stays in
// INIT, so what it does must bear repeating. m_prevState still names the state that was left.
void ScoutScene::preprocInternalInit(State state) {
  const Ref<MenuCommon> menu = MenuCommon::IsInstance() ? MenuCommon::Instance() : nullptr;
  const auto menu_type = [&](MenuCommon::MENU_TYPE type) {
    if (menu) menu->ChangeMenuType(type);
  };
  switch (state) {
    case State::TOP:
      menu_type(MenuCommon::MENU_TYPE::OTHER);
      if (menu) menu->SetFooterBtnDisable();
      m_requestHeaderEnable = true;
      m_resulted = false;
      // The pages are emptied once the player's team is ready. After CANDIDATE the list has stayed
      // on show beneath, and emptying it would undo that.
      if (!isPlayerLoading() && !m_reqGetPlayGachas && m_prevState != State::CANDIDATE) {
        destroy(SCENE_TOP);
        rebuild(SCENE_TOP);
      }
      break;
    case State::DETAIL:
      menu_type(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
      m_requestHeaderEnable = true;
      m_resulted = false;
      // Coming back from the day-free check or the cost step, the detail page is still the right
      // one and keeps its contents.
      if (m_prevState != State::DAYFREE_CHECK && m_prevState != State::COST) {
        destroy(SCENE_DETAIL);
        rebuild(SCENE_DETAIL);
      }
      break;
    case State::CANDIDATE:
      m_resulted = false;
      // No destroy here, unlike the other pages: it would switch off the list over which the
      // candidates lie.
      rebuild(SCENE_CANDIDATE);
      break;
    case State::HISTORY:
      menu_type(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
      m_requestHeaderEnable = true;
      m_resulted = false;
      destroy(SCENE_HISTORIES);
      rebuild(SCENE_HISTORIES);
      break;
    case State::ACQUISITION:
      m_resulted = false;
      break;
    case State::STEP_UP:
    case State::BONUS:
      menu_type(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
      m_requestHeaderEnable = m_resulted = true;
      // The reveal is over and the results are shown: a later start has nothing of this draw to tell.
      Network::Message::NoteDealShown(Network::Command::PlayGacha);
      // Only the reveal brings new results. Entered from another state, the page already holds
      // this draw and is kept.
      if (m_prevState == State::ACQUISITION) {
        destroy(SCENE_RESULT);
        rebuild(SCENE_RESULT);
      }
      break;
    case State::RESULT:
      menu_type(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
      m_requestHeaderEnable = m_resulted = true;
      // Repeated from the case above because a resumed draw comes to RESULT straight from TOP,
      // without passing STEP_UP or BONUS.
      Network::Message::NoteDealShown(Network::Command::PlayGacha);
      // On a resume nothing has filled the result page yet, so it is rebuilt here; otherwise it
      // stays as it stands.
      if (m_retryResume && m_prevState != State::DAYFREE_CHECK && m_prevState != State::COST) {
        destroy(SCENE_RESULT);
        rebuild(SCENE_RESULT);
      }
      break;
    default:
      break;
  }
}

// Not symmetrical: false also disables the footer menu, while true does not bring it back.
void ScoutScene::SetHeaderButtonEnable(bool is_active) {
  if (!MenuCommon::IsInstance()) return;
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  menu->SetHeaderCoinChatButtonEnable(is_active);
  menu->SetEmblemButtonEnable(is_active);
  menu->SetHeaderGaugeEnable(is_active);
  if (!is_active) menu->DisableFooterMenu();
}

bool ScoutScene::HeaderWindowOpen() const {
  return MenuCommon::IsInstance() && MenuCommon::Instance()->IsHeaderButton();
}

// ---- Pages

Ref<Scout::ScoutBase> ScoutScene::PageAt(int page) const {
  // Gives null for a negative index, one past the end or an unset page, and for every index while
  // m_scoutBase is empty. Callers test for null rather than for the range.
  return page >= 0 && page < std::ssize(m_scoutBase) ? m_scoutBase[page] : nullptr;
}

// The pages live in the layout: "destroying" one empties it, and rebuilding it fills it again when it is shown.
void ScoutScene::destroy(int keep) {
  // The page passed in is the one spared, not the one emptied. Followed by rebuild of the same
  // page, it leaves all of them switched off.
  for (int i = 0; i < std::ssize(m_scoutBase); ++i)
    if (i != keep && m_scoutBase[i]) m_scoutBase[i]->SetActive(false);
}

void ScoutScene::rebuild(int page) {
  // Only switches the page off; the state's INIT switches it on again, and that off-and-on is what
  // fills it afresh.
  if (const auto live = PageAt(page)) live->SetActive(false);
}

void ScoutScene::allScreenDisable() {
  for (const auto& page : m_scoutBase)
    if (page) page->SetActive(false);
  platform::Texture::FreeUnused();
}

void ScoutScene::ShowPage(int page, bool show) {
  if (const auto live = PageAt(page)) live->SetActive(show);
}

Ref<Scout::ScoutTop> ScoutScene::GetScoutTop() const {
  const auto page = PageAt(SCENE_TOP);
  return page ? page->node()->Get<Scout::ScoutTop>() : nullptr;
}
Ref<Scout::ScoutDetail> ScoutScene::GetScoutDetail() const {
  const auto page = PageAt(SCENE_DETAIL);
  return page ? page->node()->Get<Scout::ScoutDetail>() : nullptr;
}
Ref<Scout::ScoutResult> ScoutScene::GetScoutResult() const {
  const auto page = PageAt(SCENE_RESULT);
  return page ? page->node()->Get<Scout::ScoutResult>() : nullptr;
}

// Null when mGachaId names no listed lottery, so the lookups below and their callers have to
// check.
std::shared_ptr<UserGacha> ScoutScene::SelectedGacha() const { return m_messanger->At(mGachaId); }

std::shared_ptr<GachaSchedulesData> ScoutScene::SelectedSchedule() const {
  const auto gacha = SelectedGacha();
  return gacha ? GachaSchedulesDataManager::Get(gacha->gacha_schedule_id) : nullptr;
}

// Uses the step the lottery stands at now, as opposed to DrawnStep, which takes the messanger's
// mStepId. With gacha->step at 3 and mStepId at 2, this gives the row of step 3 and DrawnStep that
// of step 2.
std::shared_ptr<GachaStepsData> ScoutScene::SelectedStep() const {
  const auto gacha = SelectedGacha();
  return gacha ? GachaStepsDataManager::GetGachaStepsDataWithGroupId(gacha->gacha_schedule_id, gacha->step) : nullptr;
}

std::shared_ptr<GachaStepsData> ScoutScene::DrawnStep() const {
  const auto gacha = SelectedGacha();
  return gacha ? GachaStepsDataManager::GetGachaStepsDataWithGroupId(gacha->gacha_schedule_id, m_messanger->mStepId)
               : nullptr;
}

// ---- Helpers

bool ScoutScene::isPlayerLoading() const {
  const Ref<Team> team = TeamManager::IsExistInstance() ? TeamManager::FindPlayerTeam() : nullptr;
  // With no team there is nothing to wait for; answering true would hold TOP in INIT without end.
  if (!team) return false;
  return !team->TeamSetUp;
}

// True means "not yet": the caller returns and asks again in the next step. The busy sign stays up
// for as long as that goes on and is taken down by the call that finds the team ready.
bool ScoutScene::WaitForTeam() {
  if (isPlayerLoading()) {
    RaiseNetworkAccess();
    return true;
  }
  LowerNetworkAccess();
  return false;
}

// The dialog manager keeps a count, so each Add needs exactly one Sub. m_networkAccess lets this
// scene hold one at most: a click followed by WaitForTeam raises it twice but adds once, and a
// LowerNetworkAccess without a raise does nothing.
void ScoutScene::RaiseNetworkAccess() {
  if (std::exchange(m_networkAccess, true)) return;
  DialogManager::GetInstance()->AddNetworkAccess();
}

void ScoutScene::LowerNetworkAccess() {
  if (!std::exchange(m_networkAccess, false)) return;
  DialogManager::GetInstance()->SubNetworkAccess();
}

// mGachaId is an index into a list that has just been fetched again, so the check goes by schedule
// id. If that lottery is gone, both halves of the selection are dropped, and the -1 makes
// ClickBackButton go straight back to the list.
void ScoutScene::checkSelectedGacha() {
  if (!m_SelectedGacha) return;
  if (m_messanger->IndexOf(m_SelectedGacha->gacha_schedule_id) == Scout::Messanger::INVALID_GACHA_ID) {
    mGachaId = -1;
    m_SelectedGacha = nullptr;
  }
}

void ScoutScene::startFadeIn() {
  if (Fader::IsInstance()) Fader::Instance()->FadeStart(Fader::Type::FADE_IN, Fader::DEFAULT_FADE_TIME);
}

void ScoutScene::startFadeOut() {
  if (Fader::IsInstance()) Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, Fader::DEFAULT_FADE_TIME);
}

void ScoutScene::Dialog(const std::string& text, int button_type, bool tap_here) {
  DialogManager::GetInstance()->CallAppliDialogBase(text, static_cast<BaseDialog::ButtonType>(button_type),
                                                    &ScoutScene::CallBackDialogCommon, true, {}, tap_here,
                                                    platform::TextAlign::Center);
}

// Static, so it can be passed as a plain function and leaves the answer in a static field. States
// poll that field in their steps instead of acting inside the dialog's callback.
void ScoutScene::CallBackDialogCommon(Ref<::Dialog>, int _result) { s_dialogResult = _result; }

// ---- Return button and back key

void ScoutScene::OnButtonClickReturn() {
  // Leaving a result that can still be drawn again asks for confirmation first. Answer 1 sets
  // mRetryBack, so a further press passes this test and goes on to ClickBackButton; transition
  // clears it on the way back to the list.
  if (m_nowState != State::HISTORY && m_nowState == State::RESULT && !mRetryBack && IsRetryScout()) {
    s_dialogResult = -1;
    DialogManager::GetInstance()->CallAppliDialogBase(TextDataManager::Change("MSG_GACHARESULT_D_RETRY_CONFIRM"),
                                                      BaseDialog::ButtonType::YesNoClose,
                                                      Bind([this](Ref<::Dialog>, int result) {
                                                        if (result == 1) {
                                                          ClickOkButton(false);
                                                          mRetryBack = true;
                                                        } else {
                                                          mRetryBack = false;
                                                        }
                                                      }));
    return;
  }
  ClickBackButton();
}

void ScoutScene::ClickBackButton() {
  // The candidates lie over the list, which stays as it was: going back closes them as their own button does. The way
  // back to a list that is loaded again fades out, and nothing would fade in over a list that is merely shown again.
  if (m_nowState == State::CANDIDATE) return ClickCandidateCloseButton();
  // Nothing is selected, so none of the lookups below would give anything; the list is simply
  // loaded again.
  if (mGachaId < 0) {
    m_back = true;
    return;
  }
  if (!SelectedGacha()) return;
  // Has to stand before the switch, which ignores BONUS altogether. A panel open on the result
  // page takes the press first, the eleven view ahead of the addition view, and the page itself
  // stays.
  if (m_nowState == State::BONUS || m_nowState == State::RESULT) {
    if (const auto result = GetScoutResult()) {
      if (result->IsElevenShown()) return result->ClickElevenBackOkButton();
      if (result->IsAdditionShown()) return result->ClickAdditionBackOkButton();
    }
  }
  // These states are in the middle of a check, a request or a reveal, so a return press is ignored
  // and they end by their own steps.
  switch (m_nowState) {
    case State::VERSION_CHECK:
    case State::HELD:
    case State::COST:
    case State::RECEIVE:
    case State::ACQUISITION:
    case State::STEP_UP:
    case State::BONUS:
    case State::RELEASE_CONFIRM:
    case State::GAME_POINT_OVER:
    case State::MEDAL_OVER:
    case State::RELEASE:
    case State::RELEASED:
    case State::RETRY:
    case State::RETRY_GO:
    case State::SEND:
    case State::BOX_RESET:
    case State::ERROR:
      return;
    default:
      break;
  }
  // With a transaction key held and the retries used up, the way out leads through SEND instead of
  // to the list. With retry_num 3, a count of 3 goes to SEND while 2 falls through to m_back. An
  // empty key also falls through.
  if (m_nowState == State::RESULT && SelectedSchedule() && SelectedStep() && !m_messanger->mTransactionKey().empty() &&
      m_messanger->mRetryNum() >= SelectedSchedule()->retry_num) {
    m_nextState = State::SEND;
    return;
  }
  m_back = true;
}

void ScoutScene::backButtonProc() {
  if (m_messanger->mConnect() || m_internalState != Step::MAIN) return;
  // procTop is about to leave for a waiting draw or serve a jump, so a back key now would compete
  // with it.
  if (m_nowState == State::TOP && (m_messanger->HaveRetryGachaStatus() || m_jumpGacha || m_scrollGacha)) return;
  // The upper bound is 34, one more than the 33 at which RunProc stops handing states to
  // procTutorial.
  if (static_cast<int>(m_nowState) >= 23 && static_cast<int>(m_nowState) <= 34) return;
  BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] {
                                                  // ClickBackButton ignores this state too, but
                                                  // returning here also keeps the decide sound from
                                                  // playing.
                                                  if (m_nowState == State::ACQUISITION) return;
                                                  Sound::PlayDecideSE();
                                                  // With the eleven view closed, the key acts like the
                                                  // on-screen button and may ask about the retry. With
                                                  // it open, ClickBackButton closes that view first.
                                                  if (m_nowState == State::RESULT) {
                                                    const auto result = GetScoutResult();
                                                    if (result && !result->IsElevenShown())
                                                      return OnButtonClickReturn();
                                                  }
                                                  if (m_nowState == State::TOP) {
                                                    if (MenuCommon::IsInstance())
                                                      MenuCommon::Instance()->DefaultOnButtonClickReturn();
                                                    return;
                                                  }
                                                  ClickBackButton();
                                                }));
}

// ---- STARTUP, TOP, DETAIL, CANDIDATE, HISTORY

void ScoutScene::procStartup() {
  if (m_internalState == Step::INIT) {
    m_internalState = Step::MAIN;
  } else if (m_internalState == Step::MAIN) {
    // Setting TERM here, without waiting for OnStep to do it, lets transition enter the new state
    // in this same step.
    m_nextState = IsTutorial() ? State::TUTORIAL_TOP : State::TOP;
    m_internalState = Step::TERM;
  }
}

void ScoutScene::procTop() {
  const auto top = GetScoutTop();
  if (m_internalState == Step::INIT) {
    if (WaitForTeam()) return;
    // The request goes out and INIT is left unfinished. OnStep then waits for the reply, and the
    // next pass comes through here with the flag down and reads mSuccess.
    if (m_reqGetPlayGachas) {
      m_messanger->GetPlayGachas();
      m_reqGetPlayGachas = false;
      return;
    }
    if (!m_messanger->mSuccess()) {
      m_internalState = Step::TERM;
      m_beforeState = State::TOP;
      m_nextState = State::ERROR;
      return;
    }
    if (m_skipFadeIn) {
      m_skipFadeIn = false;
      checkSelectedGacha();
    } else if (m_prevState == State::CANDIDATE) {
      // The list was never hidden and its buttons never disabled, so there is nothing to fade in,
      // scroll or enable.
      m_internalState = Step::MAIN;
      return;
    } else {
      allScreenDisable();
      startFadeIn();
      checkSelectedGacha();
      // The list opens at the entry the player came from: the history entry, or the lottery last
      // selected.
      Scout::ScoutTop::SetJumpGachaId(m_prevState == State::HISTORY ? Scout::ScoutTop::HISTORY_ID : mGachaId);
      m_messanger->mScheduleId = 0;
    }
    Scout::ScoutTop::ApplyScroll();
    // The tutorial opens its lottery without showing the list.
    if (const auto page = m_nowState == State::TOP ? PageAt(SCENE_TOP) : nullptr) {
      page->SetActive(true);
      if (m_prevState != State::CANDIDATE) Scout::Messanger::GetGachaCampaignScheduleIDs();
    }
    if (top) top->AllButtonEnable();
    m_retryScoutReview = m_elevenScoutReview = m_additionScoutReview = m_showReviewPrompt = false;
    m_internalState = Step::MAIN;
    return;
  }
  if (m_internalState == Step::MAIN) {
    // The cancel sent further down has been answered by the time a step gets here. From this point
    // each branch returns, so one matter is handled per step, in this order.
    if (std::exchange(m_acceptUnlisted, false)) {
      if (!m_messanger->mSuccess()) {
        m_internalState = Step::TERM;
        m_beforeState = State::TOP;
        m_nextState = State::ERROR;
        return;
      }
      // The reply brought the lotteries and the squad as they are now.
      if (top) top->Refresh();
      return;
    }
    // A day that begins, or a free scout's window that opens or closes, while the list rests: its labels and counts
    // are made again for the hour, once no window stands over it.
    if (m_clockTurned && top && !DialogManager::GetInstance()->IsExistDialogAll()) {
      m_clockTurned = false;
      top->FollowClock();
      return;
    }
    if (m_messanger->HaveRetryGachaStatus()) {
      // A draw that waits is shown again, also after a restart.
      const auto& retry = m_messanger->mRetryGachaStatus();
      mGachaId = m_messanger->IndexOf(retry->gacha_schedule_id);
      m_messanger->mScheduleId = retry->gacha_schedule_id;
      if (mGachaId != Scout::Messanger::INVALID_GACHA_ID) {
        mElevenCount = static_cast<int>(m_messanger->mGachaResults().size());
        // Tells preprocInternalInit to build the result page, as no reveal went before it.
        m_retryResume = true;
        if (const auto row = GachaSchedulesDataManager::Get(retry->gacha_schedule_id)) {
          // The retry's deadline goes on running across a restart, so the timer is set again from
          // the stored end time, read in the lottery's own time zone.
          m_messanger->TimerSetLimitRetry(m_messanger->mRetryEndTime(), row->time_zone_type);
          m_messanger->TimerStart();
        }
        m_retryAdditionOpen = m_retryAdditionClose = false;
        m_nextState = State::RESULT;
      } else {
        // Its lottery is not listed, so it cannot be shown again, and every later draw would be sent as its retry and
        // refused: it is accepted as it stands, as at its deadline, and the list stays.
        m_messanger->TimerOff();
        m_acceptUnlisted = m_messanger->CancelRetryGacha(retry->gacha_schedule_id);
      }
      return;
    }
    // Reached only when no draw is waiting. A waiting draw returns above with these flags still
    // set, so the jump is served once the player is back in TOP.
    if (m_jumpGacha || m_scrollGacha) {
      const int index = m_messanger->IndexOf(m_jumpGachaScheduleId);
      Scout::ScoutTop::SetJumpGachaId(index);
      if (m_jumpGacha && index != Scout::Messanger::INVALID_GACHA_ID) {
        mGachaId = index;
        m_SelectedGacha = m_messanger->At(index);
        m_nextState = State::DETAIL;
        // Covers the time until the detail page stands; procDetail's INIT lowers it.
        RaiseNetworkAccess();
      } else if (index != Scout::Messanger::INVALID_GACHA_ID) {
        mGachaId = index;
        if (top) top->Refresh();
      }
      // Cleared even if the lottery isn't listed, or the search would be repeated in every step.
      m_jumpGacha = m_scrollGacha = false;
    }
    return;
  }
  // The candidates open over a list that stays lit. For any other state the screen goes dark, and
  // OnStep holds that state's INIT back until the fade is over.
  if (m_nextState != State::CANDIDATE) {
    startFadeOut();
    if (top) top->AllButtonDisable();
  }
}

void ScoutScene::procDetail() {
  const auto detail = GetScoutDetail();
  if (m_internalState == Step::INIT) {
    // Kept because the next line overwrites m_prevState, while the day-free test further down
    // still needs it. preproc has already used the real value in this step.
    const State before = m_prevState;
    m_prevState = State::TOP;
    if (!m_skipFadeIn) allScreenDisable();
    const auto gacha = SelectedGacha();
    const auto schedule = SelectedSchedule();
    if (gacha && schedule && !gacha->step_end_time.empty()) {
      m_messanger->TimerSetLimitStepUp(gacha->step_end_time, schedule->time_zone_type);
      // One timer serves both the step-up limit and a waiting retry. Without a step-up end time it
      // is stopped, unless a retry still counts on it.
      m_messanger->TimerStart();
    } else if (!m_messanger->HaveRetryGachaStatus()) {
      m_messanger->TimerOff();
    }
    if (const auto page = PageAt(SCENE_DETAIL)) {
      if (!m_skipFadeIn) page->SetActive(true);
      if (detail && gacha) {
        // With m_skipFadeIn set, a page still on show keeps its contents and only gets the Reset
        // below. If it is switched off it must be shown and given its lottery in any case.
        if (!m_skipFadeIn || !page->node()->active()) {
          page->SetActive(true);
          detail->SetGachaId(mGachaId);
        }
        if (before == State::DAYFREE_CHECK) detail->UpdateDayFree();
        detail->Reset();
      }
      if (detail) detail->SetMask(false);
    }
    LowerNetworkAccess();
    if (!m_skipFadeIn) startFadeIn();
    m_skipFadeIn = false;
    m_internalState = Step::MAIN;
  } else if (m_internalState == Step::MAIN) {
    // The answer is put back to -1 so that it is consumed once. If the dialog told of a step-up
    // that ran out, the lotteries are fetched again, since their steps and prices may have
    // changed.
    if (m_dialogOpen && s_dialogResult == 0) {
      m_dialogOpen = false;
      s_dialogResult = -1;
      if (std::exchange(m_stepupLimitOver, false)) m_messanger->GetPlayGachas();
      SetRetryCountdown();
    }
    // A free scout's window that opens or closes while the page rests: its notice and prices are those of the hour.
    if (detail && TakePageClockTurn()) detail->UpdateDayFree();
    if (detail) detail->BadgeUpdate();
  }
  timerCheck();
}

// Reports a clock turn once. While any dialog is open the flag is kept, so the page is refreshed
// after the dialog closes rather than behind it.
bool ScoutScene::TakePageClockTurn() {
  if (!m_pageClockTurned || DialogManager::GetInstance()->IsExistDialogAll()) return false;
  m_pageClockTurned = false;
  return true;
}

void ScoutScene::procCandidate() {
  if (m_internalState == Step::INIT) {
    if (const auto page = PageAt(SCENE_CANDIDATE)) {
      page->SetActive(true);
      if (const auto candidate = page->node()->Get<Scout::ScoutCandidate>()) candidate->SetGachaId(mGachaId);
    }
    // Pairs with the raise in ClickDetailButton.
    LowerNetworkAccess();
    m_internalState = Step::MAIN;
  } else if (m_internalState == Step::TERM) {
    ShowPage(SCENE_CANDIDATE, false);
  }
}

void ScoutScene::procHistory() {
  if (m_internalState == Step::INIT) {
    allScreenDisable();
    ShowPage(SCENE_HISTORIES, true);
    // ClickHistoriesButton sent the request before the state changed, so this is already the page
    // number of the reply.
    m_reqPage = m_messanger->mNowPage();
    startFadeIn();
    m_internalState = Step::MAIN;
  } else if (m_internalState == Step::MAIN) {
    // m_refresh is set along with the request for another page, and the step runs after its reply.
    // Switching the page off and on fills it with the new rows, and the old pictures are freed in
    // between.
    if (std::exchange(m_refresh, false)) {
      ShowPage(SCENE_HISTORIES, false);
      platform::Texture::FreeUnused();
      ShowPage(SCENE_HISTORIES, true);
      m_reqPage = m_messanger->mNowPage();
    }
  } else {
    // Whatever ended the state, the history leads back to the list.
    m_nextState = State::TOP;
  }
}

// ---- Navigation

void ScoutScene::ClickScoutButton(int kind, bool _is_se) {
  if (HeaderWindowOpen()) return;
  const auto gacha = m_messanger->At(kind);
  if (!gacha) return;
  // The list on screen is out of date for this lottery, so it isn't opened. Once the dialog is
  // answered, m_back forces a reload even though TOP is already current, and mGachaId makes the
  // list open at the same entry.
  if (IsDayFreeGacha2DayEndTimeOver(gacha)) {
    DialogManager::GetInstance()->CallAppliDialogBase(TextDataManager::Change("MSG_GACHA_D_CHECK38"),
                                                      BaseDialog::ButtonType::Ok,
                                                      Bind([this, kind](Ref<::Dialog>, int) {
                                                        mGachaId = kind;
                                                        m_nextState = State::TOP;
                                                        m_back = true;
                                                      }));
    if (_is_se) Sound::PlayDecideSE();
    return;
  }
  SetHeaderButtonEnable(false);
  m_nextState = State::DETAIL;
  // Both forms are stored: the index for the lookups, and the object so that checkSelectedGacha
  // can find the lottery by schedule id after a reload.
  mGachaId = kind;
  m_SelectedGacha = gacha;
  RaiseNetworkAccess();
  if (_is_se) Sound::PlayDecideSE();
  // Emptied before the request, so a failed reply leaves no rooms rather than those of an earlier
  // click.
  m_FriendChatRooms.clear();
  Network::Send<Network::MessageGetFriendChatRooms>(Bind([this](Network::Message& message) {
    if (message.mIsSuccess) {
      const auto& rooms = message.As<Network::MessageGetFriendChatRooms>()->m_FriendChatRooms;
      m_FriendChatRooms.insert(m_FriendChatRooms.end(), rooms.begin(), rooms.end());
    }
    // A failure is of no matter here.
    return true;
  }));
}

void ScoutScene::ClickDetailButton(int kind) {
  if (HeaderWindowOpen()) return;
  SetHeaderButtonEnable(false);
  mGachaId = kind;
  m_nextState = State::CANDIDATE;
  RaiseNetworkAccess();
  Sound::PlayDecideSE();
}

void ScoutScene::ClickHistoriesButton() {
  if (HeaderWindowOpen()) return;
  SetHeaderButtonEnable(false);
  m_beforeState = m_nowState;
  m_messanger->GachaFootballerHistories(1);
  m_nextState = State::HISTORY;
  Sound::PlayDecideSE();
}

void ScoutScene::ClickNextPageButton() {
  if (HeaderWindowOpen()) return;
  m_beforeState = m_nowState;
  // Clamped to the last page: on page 3 of 3, min(4, 3) gives 3, which equals the current page, so
  // no request is sent and only the sound plays. m_refresh is set only when the request was taken
  // up; otherwise the old rows stay.
  m_reqPage = std::min(m_messanger->mNowPage() + 1, m_messanger->mMaxPage());
  if (m_reqPage != m_messanger->mNowPage() && m_messanger->GachaFootballerHistories(m_reqPage)) m_refresh = true;
  Sound::PlayDecideSE();
}

void ScoutScene::ClickPrevPageButton() {
  if (HeaderWindowOpen()) return;
  m_beforeState = m_nowState;
  // The mirror image of the above: on the first page the result equals the current page and
  // nothing is fetched.
  m_reqPage = std::max(m_messanger->mNowPage() - 1, m_messanger->mMinPage());
  if (m_reqPage != m_messanger->mNowPage() && m_messanger->GachaFootballerHistories(m_reqPage)) m_refresh = true;
  Sound::PlayDecideSE();
}

// Also reached from ClickBackButton. It sets m_nextState and not m_back, because m_back would fade
// the screen out and procTop starts no fade in after CANDIDATE.
void ScoutScene::ClickCandidateCloseButton() {
  if (HeaderWindowOpen()) return;
  m_nextState = State::TOP;
  Sound::PlayCancelSE();
}

void ScoutScene::ClickCandidateOkButton() {
  if (HeaderWindowOpen()) return;
  m_nextState = State::TOP;
  Sound::PlayDecideSE();
}

// Sets only m_nextState, so transition reloads the list without the fade out that m_back would
// start.
void ScoutScene::ClickQuitButton() {
  if (HeaderWindowOpen()) return;
  m_nextState = State::TOP;
  Sound::PlayDecideSE();
}

REGISTER_COMPONENT(ScoutScene);
