// A refused request, the store-review prompt after rare signings, and the guided first draw of a new club.

#include "api/command.h"
#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "core/tutorial_data.h"
#include "core/user_data.h"
#include "home/menu_common.h"
#include "home/secretary_manager.h"
#include "masterdata/tables/assistant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/text_data.h"
#include "model/pc_footballer_data.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/ui/button.h"
#include "scout/reveal/scout_director_controller.h"
#include "scout/scout_messanger.h"
#include "scout/scout_pages.h"
#include "scout/scout_scene.h"
#include "services/kelo_review_prompt.h"
#include "shop/item_manager.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

using State = ScoutScene::State;
using Step = ScoutScene::InternalState;
using SceneName = SceneChanger::SceneName;
using Network::StatusCode;

namespace {

// The test goes by the enumerators' numbers, 23 and 33 both included, so inserting or reordering
// values of State means moving these bounds too.
bool IsTutorialState(State state) { return static_cast<int>(state) >= 23 && static_cast<int>(state) <= 33; }

// Inactive buttons are included, so one that appears later is dead as well. The lesson's setup
// runs this first and then brings a single button back through ReplaceClick; the other order would
// leave nothing to press.
void DisableButtonsUnder(const Ref<Node>& root) {
  if (!root) return;
  for (const auto& button : root->GetAllInChildren<platform::Button>(platform::Include::Inactive))
    button->SetInteractable(false);
}

// The button does only this now.
void ReplaceClick(const Ref<platform::Button>& button, std::function<void()> handler) {
  // Handlers sit in two places and both are emptied, or an old action would run beside the new
  // one.
  button->on_click.named_handlers.clear();
  button->on_click.RemoveListeners();
  button->on_click.Add(std::move(handler));
  button->SetInteractable(true);
}

void LockMenuForTutorial() {
  if (!MenuCommon::IsInstance()) return;
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  menu->DisableFooterMenu();
  menu->SetHeaderButtonDisable();
  menu->SetFooterBtnDisable();
  menu->SetBackButtonEnable(false);
}

}  // namespace

// ---- ERROR

void ScoutScene::ErrorReturn(State state) { m_nextState = state; }

// Takes one step per call: INIT moves on to MAIN, MAIN waits for the error dialog, and TERM cleans
// up and chooses the way out from the status code. The code is read again on each call, so the
// messanger must keep it until TERM is done.
void ScoutScene::procError() {
  const StatusCode code = m_messanger ? m_messanger->mStatusCode() : StatusCode::UNKNOWN_ERROR;
  if (m_internalState == Step::INIT) {
    if (m_messanger->mCommand() == Scout::Messanger::Command::GetMasterVersions) startFadeIn();
    m_internalState = Step::MAIN;
    return;
  }
  if (m_internalState == Step::MAIN) {
    // -1 means no answer yet, so 0 to 3 ends the wait; the messanger's flag ends it when its
    // dialog closes without one.
    if ((s_dialogResult >= 0 && s_dialogResult <= 3) || m_messanger->mErrDialogClose()) m_internalState = Step::TERM;
    return;
  }
  // The reveal scene may still be loading when the request fails. The step stays at TERM and each
  // call returns here until the load is finished, so the scene is ended and deleted before the
  // state changes.
  if (m_directorLoad) {
    const auto changer = SceneChanger::Instance();
    if (!changer->IsLoaded(SceneName::SCOUT_DIRECTOR_CONTROLLER)) return;
    if (!m_director) {
      const Ref<Node> root = changer->GetScene(SceneName::SCOUT_DIRECTOR_CONTROLLER);
      m_director = root ? root->Get<ScoutDirectorController>() : nullptr;
    }
    if (m_director) m_director->End();
    m_director = nullptr;
    changer->DeleteScene(SceneName::SCOUT_DIRECTOR_CONTROLLER);
    m_directorLoad = false;
  }
  // Reading and resetting in one go keeps this answer from ending the next error's wait at once.
  const int answer = std::exchange(s_dialogResult, -1);
  const auto change = [](SceneName scene) { SceneChanger::Instance()->SceneChange(scene, true); };
  const State before = m_beforeState == State::NON ? State::TOP : m_beforeState;
  switch (code) {
    case StatusCode::CAMPAIGN_EXPIRED:
    case StatusCode::TRANSACTION_NOT_FOUND:
    case StatusCode::TRANSACTION_ALREADY_COMMITTED:
    case StatusCode::INVALID_TRANSACTION_STATE:
    case StatusCode::INVALID_TRANSACTION_PARAM:
    case StatusCode::GACHA_EXPIRED:
    case StatusCode::GACHA_EXPIRED_RETRY:
    case StatusCode::GACHA_BOX_NON_RESERT_ERROR:
    case StatusCode::GACHA_MASTER_NOT_MATCH:
    case StatusCode::GACHA_NOT_TO_USE_FREE:
      return change(SceneName::TOP);
    // The common dialog asks nothing of these two: its close returns to where the request was made.
    case StatusCode::NOT_ENOUGH_GAME_POINT:
      if (answer == 1) return change(SceneName::PLAYER_SELL_LIST);
      return ErrorReturn(before);
    case StatusCode::NOT_ENOUGH_MONEY:
      if (answer == 1) ItemManager::ItemShop(ItemShopDialog::DrawType::KELO_POINT, 0, [](bool) {});
      return ErrorReturn(before);
    case StatusCode::GACHA_UPPER_LIMIT_TIME_RETRY:
      return ErrorReturn(State::TOP);
    case StatusCode::GACHA_NOT_TO_USE_PAY:
      if (answer == 1) {
        // Answer 1 turns the refused draw into the free one and goes straight to RECEIVE, so the
        // flag has to be set before that state runs.
        m_IsSelectGachaDayFree = true;
        return ErrorReturn(State::RECEIVE);
      }
      return change(SceneName::TOP);
    case StatusCode::USER_ITEM_NOT_FOUND:
    case StatusCode::NOT_ENOUGH_MEDAL:
    case StatusCode::GACHA_UPPER_LIMIT_LEVEL:
    case StatusCode::GACHA_UPPER_LIMIT_TIME_STEP:
    case StatusCode::GACHA_UPPER_LIMIT_NUMBER:
    case StatusCode::GACHA_UPPER_LIMIT_NUMBER_RETRY:
    case StatusCode::NOT_ENOUGH_ITEM_COUNT:
    case StatusCode::GIFT_NOT_FOUND:
    case StatusCode::ITEM_CANNOT_SELL:
    case StatusCode::ITEM_CANNOT_SELL_ON_TRADE:
    case StatusCode::LIMIT_GAME_POINT:
    case StatusCode::ITEM_CANNOT_SELL_ON_DECK:
    case StatusCode::ITEM_CANNOT_SELL_ON_ABROAD:
      return ErrorReturn(before);
    default:
      // Codes without a case end here, among them UNKNOWN_ERROR, which also stands in when there
      // is no messanger.
      GameStateManager::GotoTitle(false, false);
  }
}

// ---- The review prompt

namespace {

// Picks one of two footballer ids, where an id below 1 means none. An id with a row beats one
// without, then the higher rarity wins, then the lower specialty seq, then the lower id: with
// equal rarity and seq, 120 against 95 gives 95. When neither has a row the second is returned.
int ReviewTarget(int first, int second) {
  if (first < 1) return second >= 1 ? second : first;
  if (second <= 0) return first;
  const auto a = PcFootballerDataManager::Get(first), b = PcFootballerDataManager::Get(second);
  if (!a || !b) return a ? first : second;
  if (a->rarity_id != b->rarity_id) return a->rarity_id > b->rarity_id ? first : second;
  const auto sa = PcFootballerSpecialtiesDataManager::Get(a->other_pc_footballers_specialty_id);
  const auto sb = PcFootballerSpecialtiesDataManager::Get(b->other_pc_footballers_specialty_id);
  // A missing specialty row counts as seq 0 and so wins over a row with a positive seq.
  const int seq_a = sa ? sa->seq : 0, seq_b = sb ? sb->seq : 0;
  if (seq_a != seq_b) return seq_a < seq_b ? first : second;
  return std::min(first, second);
}

}  // namespace

// Decides whether this call is the moment for the prompt. An early return leaves
// m_showReviewPrompt unset, so a later call can still succeed; once the results have been counted
// the flag is set, even if nothing rare was signed, and further calls do nothing.
void ScoutScene::StartReview(bool isRetryGacha, bool isElevenGacha, bool isAddition) {
  if (m_showReviewPrompt || mRetryBack) return;
  const auto schedule = SelectedSchedule();
  const auto step = SelectedStep();
  if (!schedule || !step) return;
  const bool multi = step->IsElevenGacha() && !IsGachaResultAllItem(m_messanger->mOriginalGachaResults());
  const bool bonus = !step->addition_item_data.empty();
  bool tap_wait = false;
  switch (schedule->ex_gacha_type) {
    case ExGachaType::NORMAL:
    case ExGachaType::BOX:
    case ExGachaType::STEPUP_LOOP:
    case ExGachaType::STEPUP:
    case ExGachaType::LIMIT:
      if (isRetryGacha) return;
      if (m_prevState != State::BONUS && !isAddition && !isElevenGacha) return;
      // A multiple draw that arrives from BONUS without flags only leaves the mark and returns; a
      // later isElevenGacha call then gets through if the step has no bonus items. With bonus
      // items that call is refused too, and it takes an isAddition call with m_additionScoutReview
      // set.
      if (multi && !isElevenGacha) {
        m_elevenScoutReview = true;
        if (!isAddition) return;
      }
      if (isElevenGacha) {
        if (bonus || !m_elevenScoutReview) return;
      } else if (isAddition) {
        if (!m_additionScoutReview) return;
      } else {
        tap_wait = true;
      }
      break;
    // An isRetryGacha call with m_retryScoutReview set skips the checks below. Otherwise an open
    // transaction key holds the prompt back, and for a multiple draw so does a retry status; the
    // eleven mark is set before that test, so it outlives the early return.
    case ExGachaType::RETRY:
      if (isRetryGacha && m_retryScoutReview) break;
      if (multi) {
        if (!bonus) m_elevenScoutReview = true;
        if (m_messanger->HaveRetryGachaStatus() || !m_messanger->mTransactionKey().empty()) return;
        if (!(isElevenGacha && m_elevenScoutReview) && !(isAddition && m_additionScoutReview)) return;
      } else {
        if (!m_messanger->mTransactionKey().empty()) return;
        tap_wait = !m_additionScoutReview;
        if (m_additionScoutReview && !isAddition) return;
      }
      break;
    default:
      break;
  }
  // rare counts each signing of rarity 7 or more, the same footballer twice as two, and named
  // keeps the best of them by ReviewTarget. Rarities 5, 7 and 8 give rare 2 and name the
  // footballer of rarity 8.
  int rare = 0, named = -1;
  for (const auto& result : m_messanger->mGachaResults()) {
    if (!result || !IsCategoryFootballer(result->target_type)) continue;
    int footballer = result->target_value;
    if (result->target_type == TargetTypeMaxFootballer()) {
      // For this type target_value is a key of another table, which leads to the footballer's own
      // id.
      const auto max = MaxFootballerDataManager::Get(result->target_value);
      if (!max) continue;
      footballer = max->pc_footballer_id;
    }
    const auto row = PcFootballerDataManager::Get(footballer);
    if (!row || row->rarity_id < 7) continue;
    named = ReviewTarget(named, footballer);
    ++rare;
  }
  if (rare >= 1 && SaveDataManager::Data()) {
    const auto prompt = KeloReviewPrompt::s_Instance();
    prompt->CheckVersion();
    // The saved total grows by the number of rare signings, not by one for each draw, and is
    // written before the prompt opens.
    SaveDataManager::Data()->m_RarePlayerScoutNum += rare;
    SaveDataManager::Save();
    prompt->ShowReviewPrompt(KeloReviewPrompt::ReviewEventKind::SCOUT_RESULT, tap_wait, rare, named);
  }
  m_showReviewPrompt = true;
}

// ---- The tutorial

void ScoutScene::OpenSecretary(const std::string& message, std::function<void()> closed, Ref<Node> named) {
  // Without user data or an assistant row the window still opens, with an empty name. The dialog's
  // answer is dropped, so closed runs in the same way whatever it was.
  const auto user = GameStateManager::mUserData.mValue();
  const auto assistant = user ? AssistantDataManager::GetFromItemId(user->assistant_item_id) : nullptr;
  const Ref<Node> dialog = DialogManager::GetInstance()->CallSecretaryDialogClear(
      assistant ? assistant->name : std::string(), message,
      Bind([closed = std::move(closed)](Ref<::Dialog>, int) { closed(); }), false);
  if (dialog && named) dialog->Get<SecretaryManager>()->KeepClearOf({named});
}

// TOP, DETAIL and RESULT have procedures of their own; the states between them run the normal ones
// through monitorStateProc. TUTORIAL_TAIL has no case, so a tutorial parked there does nothing
// more.
void ScoutScene::procTutorial() {
  switch (m_nowState) {
    case State::TUTORIAL_TOP:
      return procTutorialTop();
    case State::TUTORIAL_DETAIL:
      return procTutorialDetail();
    case State::TUTORIAL_VERSION_CHECK:
      return monitorStateProc(&ScoutScene::procVersionCheck);
    case State::TUTORIAL_DAYFREE_CHECK:
      return monitorStateProc(&ScoutScene::procCheckDayFree);
    case State::TUTORIAL_HELD:
      return monitorStateProc(&ScoutScene::procHeld);
    case State::TUTORIAL_COST:
      return monitorStateProc(&ScoutScene::procCost);
    case State::TUTORIAL_RECEIVE:
      return monitorStateProc(&ScoutScene::procReceive);
    case State::TUTORIAL_ACQUISITION:
      return monitorStateProc(&ScoutScene::procAcquisition);
    case State::TUTORIAL_STEP_UP:
      return monitorStateProc(&ScoutScene::procStepUp);
    case State::TUTORIAL_BONUS:
      return monitorStateProc(&ScoutScene::procBonus);
    case State::TUTORIAL_RESULT:
      return procTutorialResult();
    default:
      return;
  }
}

void ScoutScene::procTutorialTop() {
  if (m_internalState == Step::INIT) {
    m_TutorialState = TutorialState::Initialize;
    procTop();
    return;
  }
  if (m_internalState != Step::MAIN) return;
  const int index = m_messanger->IndexOf(TutorialFiveGachaScheduleId());
  if (index == Scout::Messanger::INVALID_GACHA_ID) {
    // Without its lottery the tutorial cannot go on: the title tries again.
    m_internalState = Step::TERM;
    // Parks the tutorial: with m_nowState at TUTORIAL_TAIL, procTutorial falls through to its
    // default, and the way on is the dialog's handler, which goes to the title.
    m_nextState = State::NON;
    DialogManager::GetInstance()->CallAppliDialogError(
        TextDataManager::Change("MSG_GACHA_D_CHECK05"), BaseDialog::ButtonType::Ok,
        [](Ref<::Dialog>, int) { GameStateManager::GotoTitle(); }, StatusCode::SUCCESS);
    m_nowState = State::TUTORIAL_TAIL;
    return;
  }
  ClickScoutButton(index, false);
  // Set after the click, so that the tutorial's state stands over any next state that the click
  // chose.
  m_nextState = State::TUTORIAL_DETAIL;
}

void ScoutScene::procTutorialDetail() {
  if (m_internalState == Step::INIT) {
    // The page is made and given the lottery afresh, also after a notice that led back here.
    m_prevState = State::TOP;
    m_skipFadeIn = false;
    preprocInternalInit(State::DETAIL);
    m_TutorialState = TutorialState::OpenSecretary;
  }
  procDetail();
  // WaitSecretaty is set before the message opens, so it opens once while procDetail goes on
  // running in each call. The page is locked down only when the message closes, through
  // setupDetailTutorial.
  if (m_internalState == Step::MAIN && m_TutorialState == TutorialState::OpenSecretary) {
    m_TutorialState = TutorialState::WaitSecretaty;
    const auto detail = GetScoutDetail();
    OpenSecretary(GameStateManager::GetAssistantMessage("MSG_TUTORIAL_S_SECRETARY00030"), Bind([this] {
                    setupDetailTutorial();
                    m_TutorialState = TutorialState::BeginScount;
                  }),
                  detail && detail->eButtonScout ? detail->eButtonScout->node() : nullptr);
  }
}

bool ScoutScene::setupDetailTutorial() {
  const auto detail = GetScoutDetail();
  if (!detail) return false;
  LockMenuForTutorial();
  DisableButtonsUnder(detail->node());
  if (const Ref<platform::Button> button = detail->eButtonScout) {
    if (const Ref<Node> marker = button->node()->Find("TapHere")) marker->SetActive(true);
    ReplaceClick(button, Bind([this] {
                   // The confirmation points at its own OK: the lesson's mark here is done with.
                   if (const auto page = GetScoutDetail(); page && page->eButtonScout)
                     if (const Ref<Node> marker = page->eButtonScout->node()->Find("TapHere")) marker->SetActive(false);
                   if (const auto page = GetScoutDetail()) page->ClickScoutButton();
                   m_nextState = State::TUTORIAL_VERSION_CHECK;
                 }));
  }
  return true;
}

// Runs a normal state's procedure for its tutorial twin. During the call the state fields hold
// normal values, and afterwards they are turned back: if procCost, run for TUTORIAL_COST, asks for
// RECEIVE, m_nextState ends as TUTORIAL_RECEIVE. Anything the procedure writes to m_prevState is
// dropped.
void ScoutScene::monitorStateProc(ProcFunc proc) {
  const State saved_prev = m_prevState;
  if (IsTutorialState(m_prevState)) m_prevState = ConvertNormalState(m_prevState);
  const State tutorial = m_nowState;
  const State normal = ConvertNormalState(tutorial);
  if (m_internalState == Step::INIT) preprocInternalInit(normal);
  // The normal procedure sees its own numbering.
  if (m_nextState == tutorial) m_nextState = normal;
  m_nowState = normal;
  (this->*proc)();
  m_nowState = tutorial;
  // An unchanged state gets its exact old value back, so ConvertTutorialState matters only when
  // the procedure has moved on.
  m_nextState = m_nextState == normal ? tutorial : ConvertTutorialState(m_nextState);
  m_prevState = saved_prev;
}

void ScoutScene::procTutorialResult() {
  // The page is built once: EndScout is set at the end and WaitTopScene after the OK, so later
  // calls return even while the step is still INIT.
  if (m_internalState != Step::INIT || m_TutorialState == TutorialState::EndScout ||
      m_TutorialState == TutorialState::WaitTopScene)
    return;
  if (const auto save = SaveDataManager::Data(); save && save->m_TutorialEventData) {
    if (const auto user = GameStateManager::mUserData.mValue()) {
      save->m_TutorialEventData->ReceiveUserSaveData(user->v260_tutorial_status);
      save->m_TutorialEventData->ReceiveFirstFlagData(user->game_status);
    }
  }
  preprocInternalInit(State::RESULT);
  ShowPage(SCENE_RESULT, true);
  if (const auto result = GetScoutResult()) {
    result->Refresh();
    // Any draw of more than one opens this window, so five results show it as well as eleven.
    result->ShowEleven(m_messanger->mOriginalGachaResults().size() > 1);
  }
  setupResultTutorial();
  m_TutorialState = TutorialState::EndScout;
}

bool ScoutScene::setupResultTutorial() {
  const auto result = GetScoutResult();
  if (!result) return false;
  const Ref<platform::Button> ok = result->ElevenOkButton();
  // Leaves before anything is locked: with the other buttons disabled and no OK there would be no
  // way on.
  if (!ok) return false;
  // The reveal's way back home is the lesson's OK alone: the header's buttons stay as locked, and look it.
  LockMenuForTutorial();
  DisableButtonsUnder(result->node());
  if (const Ref<Node> marker = ok->node()->Find("TapHere")) marker->SetActive(true);
  // The lesson's OK sounds like the window's own.
  ReplaceClick(ok, Bind([this] {
                 Sound::PlayDecideSE();
                 if (const auto page = GetScoutResult()) page->ShowEleven(false);
                 onElevenOkTutorial();
               }));
  return true;
}

void ScoutScene::onElevenOkTutorial() {
  if (const auto result = GetScoutResult()) {
    LockMenuForTutorial();
    // This also covers the OK that was just pressed, so it cannot be pressed again while the
    // secretary speaks.
    DisableButtonsUnder(result->node());
  }
  if (TeamManager::IsExistInstance())
    if (const Ref<Team> team = TeamManager::FindPlayerTeam()) team->Refresh();
  // Both texts go into one window, split by the page code, so the closing handler runs once for
  // the whole message.
  const std::string message = GameStateManager::GetAssistantMessage("MSG_TUTORIAL_S_SECRETARY00040") +
                              SecretaryManager::CODE_NEW_PAGE +
                              GameStateManager::GetAssistantMessage("MSG_TUTORIAL_S_SECRETARY00043");
  OpenSecretary(message, [] { SceneChanger::Instance()->SceneChange(SceneName::TOP, true); });
  m_TutorialState = TutorialState::WaitTopScene;
}
