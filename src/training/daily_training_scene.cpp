/*
 * Runs the screen of the day's mini-game as a state machine that OnStep advances. INIT waits for
 * the day's game and scores, MANUAL waits for Start, STARTCHECK waits for the server and any
 * changed master tables, and START hands over to the game scene. Replies, dialogs and buttons
 * mostly set flags or the state, which a later step acts on. The last answer is kept in
 * GameStateManager, and setting mDailyTrainingGameId to 0 before a reset is what forces a new
 * request.
 */
#include "training/daily_training_scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "api/master_messages.h"
#include "api/network_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/scene_define.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/training_tables.h"
#include "masterdata/text_data.h"
#include "minigame/minigame_manager.h"
#include "platform/scene/animator.h"
#include "platform/ui/if_present.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "services/rewarded_ads_manager.h"
#include "training/daily_award_list.h"
#include "training/training_messages.h"
#include "ui/back_button_manager.h"
#include "ui/base_dialog.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(DailyTrainingScene);

namespace {

using Define = DailyTrainingDefine;
using platform::SetText;

constexpr float kFadeSeconds = 0.25f;

std::string Now() { return Utility::ToDateText(GameStateManager::GetCurrentTime()); }

// The start request and the separate version check both send this list, so they ask about the same
// tables.
std::vector<std::string> CheckList() { return SceneDefine::m_MasterCheckList().at(size_t(SceneName::DAILY_TRAINING)); }

}  // namespace

// Three kinds share one scene. A type outside the list gives INVALID, which Preload takes as
// nothing to load.
SceneName DailyTrainingDefine::SceneOf(int type) {
  switch (type) {
    case JUST_MEET:
      return SceneName::JUST_MEET;
    case HARD_CHASER:
      return SceneName::HARD_CHASER;
    case SHORT_PASS:
    case FREE_KICK:
    case LONG_FEED:
      return SceneName::FREE_KICK;
    default:
      return SceneName::INVALID;
  }
}

// The bound belongs to the second page: 2.9 seconds gives TEXT01 and 3.0 gives TEXT02.
int DailyTrainingScene::PageAt(float loop_seconds) {
  return loop_seconds < OPERATION_TEXT_SWTCH_SECOND ? TEXT01 : TEXT02;
}

void DailyTrainingScene::OnWake() { RegisterScene(SceneName::DAILY_TRAINING); }

void DailyTrainingScene::init() {
  SceneBaseInMenuCommon::init();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  SetText(e_TitleText, Utility::StringFormat(TextDataManager::Change("MSG_DAILY_T_DAILYTRAINING")));
  SetText(e_HighScoreTitle, TextDataManager::Change("MSG_DAILY_T_HIGHSCORE01"));
  SetText(e_TotalTitle, TextDataManager::Change("MSG_DAILY_T_HIGHSCORE02"));
  SetText(e_PrizeTitle, TextDataManager::Change("MSG_DAILY_T_TITLEAWARD"));
  SetText(e_StartText, TextDataManager::Change("MSG_COMMON_B_START"));
  // Fills the table that turns the server's game number into a GameType. It must be ready before
  // resetDailyGame, which may look a stored game up at once.
  for (int i = 0; i < Define::NUM; ++i) {
    const auto constant = GameConstantDataManager::GetConstantData(Define::m_DailyGameList[size_t(i)]);
    m_DailyTrainingType[size_t(i)] = constant ? constant->intValue : 0;
  }
  Sound::Play(Sound::BGM::ID_001, true);
  // exit resets these schedules, so each entry loads them again before the prize list needs them.
  DailyTrainingScheduleDataManager::LoadIfEmpty();
  // Drops a day turn flagged before this entry, which would otherwise cause a second reset in
  // MANUAL.
  m_clockTurned = false;
  resetDailyGame(false);
  SaveDataManager::Data()->m_DailTrainingLastVisited = Now();
  SaveDataManager::Save();
}

// A game loaded ahead and not played goes again when another takes its place or the screen is left.
void DailyTrainingScene::Preload(SceneName game) {
  const SceneName before = std::exchange(m_preloaded, game);
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  // The same scene is kept, as when the day changes from a short pass to a long feed, which both
  // use FREE_KICK. If the old scene can't be deleted but is still loading, the load is cancelled
  // instead.
  if (before != SceneName::INVALID && before != game && !changer->DeleteScene(before) && changer->IsLoading(before))
    changer->LoadingCancel(before);
  if (game != SceneName::INVALID) changer->SceneLoad(game);
}

void DailyTrainingScene::exit() {
  if (e_AwardList) e_AwardList->DeletePrizeList();
  // In GAMES the preloaded scene is the one being opened, so it must survive this exit; in every
  // other state it is dropped.
  if (m_state != State::GAMES) Preload(SceneName::INVALID);
  // The schedules are read again on the way back in.
  if (DailyTrainingScheduleDataManager::Instance()) DailyTrainingScheduleDataManager::Instance()->Reset();
  SceneBaseInMenuCommon::exit();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER);
}

// Returns the machine to INIT. A reload leaves the old content on screen until the new data is
// ready, while a full reset hides it and blanks the texts first.
void DailyTrainingScene::resetDailyGame(bool is_reload) {
  e_NowScore = e_TotalScore = 0;
  m_state = State::INIT;
  m_is_start = m_is_timeover = m_is_gamestart_send = false;
  // A stored game id means the day's answer is already held, so no request is sent and INIT can go
  // on at the next step.
  if (GameStateManager::mDailyTrainingGameId != 0) {
    BuidGetDailyTraining();
    m_is_message_getdaily = true;
  } else {
    SendMessageGetDailyTraining();
  }
  if (is_reload) return;
  if (e_Content) e_Content->SetActive(false);
  const int type = e_Type;
  // Initialize is run with no game to blank the title, text and pictures and to drop the preloaded
  // scene. The old type is set to 0 so that it differs from NUM and the change is noticed. The
  // real type, perhaps just set from the stored answer, is put back afterwards.
  e_Type = Define::NUM;
  m_oldType = 0;
  Initialize();
  e_Type = type;
}

void DailyTrainingScene::BuidGetDailyTraining() {
  e_TotalScore = GameStateManager::mDailyTrainingTotalPoint;
  e_NowScore = GameStateManager::mDailyTrainingMaxPoint;
  m_GameId = GameStateManager::mDailyTrainingGameId;
  // The position in the table is the GameType: if entry 1 holds 8, a game id of 8 gives
  // SHORT_PASS. An id not in the table gives NUM, and then Start does nothing.
  const auto found = std::ranges::find(m_DailyTrainingType, m_GameId);
  e_Type = found == m_DailyTrainingType.end() ? Define::NUM : int(found - m_DailyTrainingType.begin());
}

void DailyTrainingScene::SendMessageGetDailyTraining() {
  m_is_message_getdaily = false;
  Network::Send<Network::MessageGetDailyTraining>(Bind(&DailyTrainingScene::OnGetDailyTraining));
}

bool DailyTrainingScene::OnGetDailyTraining(Network::Message& message) {
  // The reply can arrive after the screen has gone, so the node is checked before any member is
  // touched.
  if (!node()) return true;
  if (!message.mIsSuccess) {
    // For other failures m_is_message_getdaily stays false, so INIT keeps waiting.
    if (message.mStatusCode != Network::StatusCode::DAILY_TRAINING_NOT_FOUND) return false;
    m_is_timeover = true;
    m_state = State::TIMEOVER;
    return true;
  }
  const auto& reply = *message.As<Network::MessageGetDailyTraining>();
  // Stored outside the scene so that the next entry can reuse the answer without asking again.
  GameStateManager::mDailyTrainingTotalPoint = reply.mDailyTotalPoint;
  GameStateManager::mDailyTrainingMaxPoint = reply.mDailyMaxPoint;
  GameStateManager::mDailyTrainingGameId = reply.mDailyTrainingGameType;
  BuidGetDailyTraining();
  m_is_message_getdaily = true;
  return true;
}

// Scores are refreshed on every call, but title, text, picture and preload only when e_Type
// differs from m_oldType. Callers change m_oldType beforehand to force that part.
void DailyTrainingScene::Initialize() {
  // Only the display is capped: a best of 12345 shows as 9999 while e_NowScore keeps its value,
  // which the prizes are judged by.
  SetText(e_HighScoreText, Utility::StringFormat(TextDataManager::Change("MSG_DAILY_T_HIGHSCORE03"),
                                                 std::min(e_NowScore, HIGH_SCORE_DISP_LIMIT)));
  SetText(e_TotalText, Utility::StringFormat(TextDataManager::Change("MSG_DAILY_T_HIGHSCORE04"),
                                             std::min(e_TotalScore, TOTAL_SCORE_DISP_LIMIT)));
  if (e_Type != m_oldType) {
    SetText(e_OperationText, "");
    const bool game = e_Type >= 0 && e_Type < Define::NUM;
    SetText(e_TrainingTitle, game ? TextDataManager::Change(Define::m_GameTitleList[size_t(e_Type)]) : "");
    if (game) SetOperationText(TEXT01);
    // One picture per game kind, named by the server's number of the game.
    const std::string wanted =
        game ? Utility::StringFormat("TrPic{0:D2}", m_DailyTrainingType[size_t(e_Type)]) : std::string();
    for (const Ref<Node>& picture : e_GamePicture) {
      if (picture) picture->SetActive(game && picture->name == wanted);
    }
    // Restarted from the beginning to match the first instruction page set above.
    if (e_PictureAnimator && game) e_PictureAnimator->Play("Loop", 0.f);
    Preload(game ? Define::SceneOf(e_Type) : SceneName::INVALID);
  }
  m_oldType = e_Type;
}

void DailyTrainingScene::SetOperationText(int page) {
  m_operationTextSwitch = page;
  if (e_Type < 0 || e_Type >= Define::NUM) return;
  // Game number 3 on page 2 reads the text MSG_DAILY_T_OPERATION03_02.
  SetText(e_OperationText, TextDataManager::Change(Utility::StringFormat(Define::MESSAGE_ID_BASE_OPERATION,
                                                                         m_DailyTrainingType[size_t(e_Type)], page)));
}

// Keeps the instruction page in step with the picture's loop and sets the text only when the page
// changes.
void DailyTrainingScene::UpdateOperationText() {
  if (!e_PictureAnimator || !e_PictureAnimator->node()->IsActiveInTree() || e_Type >= Define::NUM) return;
  const float length = e_PictureAnimator->StateLength();
  // A length of zero would make the fmod below yield NaN.
  if (length <= 0) return;
  // Turns the running position into seconds within the current loop. With a length of 8, a
  // normalized time of 2.25 is 18 seconds, which leaves 2 and shows page 1; 2.5 is 20 seconds,
  // which leaves 4 and shows page 2.
  const float at = std::fmod(e_PictureAnimator->NormalizedTime() * length, length);
  const int page = PageAt(at);
  if (page != m_operationTextSwitch) SetOperationText(page);
}

// Beginner campaigns come ahead of the normal ones, and the comment on today's game follows them.
void DailyTrainingScene::BuidCampaignList() {
  if (!e_Telop) return;
  e_Telop->AllClear();
  std::vector<int> types;
  if (GameStateManager::IsBeginnerCampaignTarget())
    types = CampaignSchedulesDataManager::GetDailyTrainingBeginnerCampaignTypeList();
  for (int type : CampaignSchedulesDataManager::GetDailyTrainingNormalCampaignTypeList()) types.push_back(type);
  e_Telop->AddType(types);
  if (e_Type >= 0 && e_Type < Define::NUM)
    e_Telop->AddString(TextDataManager::Change(Define::m_comment_list[size_t(e_Type)]));
  e_Telop->startTelop(0);
}

void DailyTrainingScene::BuidPrizeList() {
  e_AwardList->DeletePrizeList();
  // The list decides its clear marks while it builds, so the scores have to be handed over first.
  e_AwardList->e_NowScore = e_NowScore;
  e_AwardList->e_TotalScore = e_TotalScore;
  e_AwardList->BuidPrizeList();
}

void DailyTrainingScene::UpdateAdButton() {
  if (!e_AdButton) return;
  const auto ads = RewardedAdsManager::mInstance();
  // Reads the cleared count, so it must run after BuidPrizeList. The button needs every shown
  // prize cleared and an active ad.
  e_AdButton->SetActive(e_AwardList->IsComplete() && ads && ads->IsActive(AD_TYPE::DAILY_TRAINING));
}

void DailyTrainingScene::ClickAdButton() {
  Sound::PlayDecideSE();
  const auto ads = RewardedAdsManager::mInstance();
  if (!ads) return;
  ads->ShowAd(AD_TYPE::DAILY_TRAINING, [self = Ref<DailyTrainingScene>(this)] {
    if (!self) return;
    // Clearing the id makes the reset ask the server again, and the reload keeps the screen
    // visible meanwhile.
    GameStateManager::mDailyTrainingGameId = 0;
    self->resetDailyGame(true);
  });
}

// The arrows page the prize list, which shows them only when it scrolls.
void DailyTrainingScene::ClickPrizeLeftButton() {
  Sound::PlayDecideSE();
  PagePrizes(+1);
}

void DailyTrainingScene::ClickPrizeRightButton() {
  Sound::PlayDecideSE();
  PagePrizes(-1);
}

void DailyTrainingScene::PagePrizes(int direction) {
  const Ref<platform::ScrollView> scroll = e_AwardList ? e_AwardList->e_ScrollRect : nullptr;
  if (!scroll) return;
  // Moves half the range at a time and stops at the ends: from 1 the right arrow gives 0.5, then
  // 0, and from 0.75 the left arrow gives 1 rather than 1.25.
  scroll->SetNormalizedY(std::clamp(scroll->NormalizedPosition().y + 0.5f * static_cast<float>(direction), 0.f, 1.f));
}

void DailyTrainingScene::ClickStartButton() {
  // Only raises the flag; MANUAL acts on it at a later step. The time of play is saved on the
  // press, before the server has accepted the start.
  m_is_start = true;
  Sound::PlayDecideSE();
  SaveDataManager::Data()->m_DailyTrainingLastPlayed = Now();
  SaveDataManager::Save();
}

void DailyTrainingScene::SendMessageStartDailyTraining(int gameid) {
  // Cleared before sending so that STARTCHECK waits for this reply and not for flags left from an
  // earlier try.
  m_is_master_check = m_is_master_setup = m_is_message_startdaily = false;
  GameStateManager::mDailyTrainingGameId = gameid;
  // The daily-training campaigns form one family of campaign types.
  const std::vector<int> campaign_ids =
      CampaignSchedulesDataManager::GetDailyTrainingCampaignScheduleIDs().value_or(std::vector<int>{});
  Network::Send<Network::MessageStartDailyTraining>(Bind(&DailyTrainingScene::OnStartDailyTraining), gameid,
                                                    SceneDefine::GetMessageStartDailyTrainingMasterVersions(),
                                                    campaign_ids, CheckList());
  // The mini-game gets the same campaign ids that were sent with the start request.
  MiniGame::MiniGameManager::SetCampaignScheduleIds(campaign_ids);
}

bool DailyTrainingScene::OnStartDailyTraining(Network::Message& message) {
  if (!node()) return true;
  if (!message.mIsSuccess) {
    // The server's tables differ from those sent, so the versions are asked for before another
    // start is possible.
    if (message.mStatusCode == Network::StatusCode::DAILY_TRAINING_MASTER_NOT_MATCH) {
      m_state = State::MASTER_CHECK;
      return true;
    }
    if (message.mStatusCode == Network::StatusCode::INVALID_REQUEST_BODY) {
      m_is_timeover = true;
      m_state = State::TIMEOVER;
      return true;
    }
    // After the standard dialog the player may press Start again.
    message.OnErrorDialog([self = Ref<DailyTrainingScene>(this)](Network::Message&, Network::StatusCode) {
      // Acts only if the scene is still waiting on the start. Both flags are cleared because a set
      // m_is_gamestart_send would stop the next press from sending a request.
      if (self && self->m_state == State::STARTCHECK) {
        self->m_is_gamestart_send = self->m_is_start = false;
        self->m_state = State::MANUAL;
      }
      return false;
    });
    return false;
  }
  m_is_message_startdaily = true;
  GameStateManager::mDailyTrainingTransactionKey = message.As<Network::MessageStartDailyTraining>()->mTransactionKey;
  // Results of an earlier game are dropped before the new one begins.
  MiniGame::MiniGameManager::Results().clear();
  m_is_master_check = true;
  // The start reply carries master versions too, so no separate check is needed here; a true
  // result makes STARTCHECK wait for the setup.
  m_is_master_setup = GameTotalDataManager::mInstance()->SetupChanged(message.mMasterVersions);
  return true;
}

void DailyTrainingScene::SendMessageMasterCheck() {
  m_is_master_check = m_is_master_setup = false;
  Network::Send<Network::MessageGetMasterVersions>(Bind(&DailyTrainingScene::OnMasterCheck), CheckList());
}

bool DailyTrainingScene::OnMasterCheck(Network::Message& message) {
  // A failure leaves m_is_master_check false, so MASTER_CHECK_WAIT goes on waiting.
  if (!message.mIsSuccess) return false;
  if (!node()) return true;
  const auto& versions = message.As<Network::MessageGetMasterVersions>()->mVersionsList;
  m_is_master_check = true;
  m_is_master_setup = GameTotalDataManager::mInstance()->SetupChanged(versions);
  return true;
}

void DailyTrainingScene::ShowOk(const std::string& key, std::function<void()> on_ok) {
  DialogManager::GetInstance()->CallAppliDialogBase(TextDataManager::Change(key), BaseDialog::ButtonType::Ok,
                                                    [on_ok = std::move(on_ok)](Ref<Dialog>, int) {
                                                      if (on_ok) on_ok();
                                                    });
}

void DailyTrainingScene::OnStep() {
  switch (m_state) {
    case State::NONE:
    case State::END:
      break;
    case State::INIT:
      // Set by the reply or by the stored answer; until then the step does nothing.
      if (!m_is_message_getdaily) break;
      if (e_error_test) {
        m_is_timeover = true;
        m_state = State::TIMEOVER;
        break;
      }
      e_Content->SetActive(true);
      BuidCampaignList();
      BuidPrizeList();
      // Makes the old type differ from the current one in both cases, so Initialize redraws the
      // game part even when the kind is the same as before.
      m_oldType = Define::NUM;
      if (e_Type == Define::NUM) m_oldType = 0;
      Initialize();
      UpdateAdButton();
      m_state = State::MANUAL;
      break;
    case State::MANUAL:
      // A new day is taken up only while Start is not pressed, no dialog is open and no request is
      // running. Otherwise the flag stays set and is tried again at the next step.
      if (!m_is_start && m_clockTurned && !DialogManager::GetInstance()->IsExistDialogAll() &&
          NetworkManager::mInstance()->m_ProcessCount() == 0) {
        m_clockTurned = false;
        GameStateManager::mDailyTrainingGameId = 0;
        resetDailyGame(true);
        break;
      }
      if (!m_is_start) {
        // The back button is served only here, so it does nothing through this screen once a start
        // is under way.
        BackButtonManager::Instance()->BackButtonProc(node());
        break;
      }
      if (e_Type >= 0 && e_Type < Define::NUM) {
        mScene = Define::SceneOf(e_Type);
        m_state = State::STARTCHECK;
      }
      // The press is used up even when no valid game is known.
      m_is_start = false;
      break;
    case State::STARTCHECKLOOP:
      if (!m_is_start) m_state = State::MANUAL;
      break;
    case State::STARTCHECK: {
      // This state runs on many steps, and the flag keeps the request to one per start.
      if (!m_is_gamestart_send) {
        m_is_gamestart_send = true;
        SendMessageStartDailyTraining(m_GameId);
      }
      // Both flags come from a successful reply; the game must not open before it.
      if (!m_is_message_startdaily || !m_is_master_check) break;
      if (m_is_master_setup) {
        const auto total = GameTotalDataManager::mInstance();
        // Changed tables have to finish setting up before the game can use them.
        if (!total->IsSetupSuccess()) break;
        m_is_master_setup = false;
        // In this case the start is given up and the player returns to the title. END keeps the
        // machine still until OK is pressed.
        if (total->mIsDlAstMaster) {
          m_state = State::END;
          ShowOk("MSG_COMMON_D_VER_UP_02", [] { GameStateManager::GotoTitle(); });
          break;
        }
      }
      m_state = State::START;
      break;
    }
    case State::START:
      // Tried again on each step until the change is accepted; only then does GAMES tell exit to
      // keep the preloaded scene.
      if (SceneChanger::Instance()->SceneChange(mScene, true, kFadeSeconds, kFadeSeconds, true)) {
        m_is_gamestart_send = false;
        m_state = State::GAMES;
      }
      break;
    case State::GAMES:
      // Drops a Start press made while the game is opening.
      m_is_start = false;
      break;
    case State::TIMEOVER:
      if (!m_is_timeover || DialogManager::GetInstance()->IsExistDialogAll()) break;
      // Leaving TIMEOVER before the dialog opens keeps later steps from opening another one.
      m_state = State::END;
      ShowOk("MSG_DAILY_D_SCHEDULEUPDATE", [self = Ref<DailyTrainingScene>(this)] {
        if (!self) return;
        self->m_is_timeover = false;
        // With the id cleared, the full reset asks for the current game instead of showing the
        // stored one.
        GameStateManager::mDailyTrainingGameId = 0;
        self->resetDailyGame(false);
      });
      break;
    case State::MASTER_CHECK:
      SendMessageMasterCheck();
      // Moves on at once so that the check is sent a single time.
      m_state = State::MASTER_CHECK_WAIT;
      break;
    case State::MASTER_CHECK_WAIT: {
      if (!m_is_master_check) break;
      if (!m_is_master_setup) {
        // Nothing needs setting up, so the player may press Start again; the send flag still set
        // from the refused start has to be cleared for that.
        m_is_start = m_is_timeover = m_is_gamestart_send = false;
        m_state = State::MANUAL;
        break;
      }
      const auto total = GameTotalDataManager::mInstance();
      if (!total->IsSetupSuccess()) break;
      m_is_master_setup = false;
      m_state = State::END;
      if (total->mIsDlAstMaster) {
        ShowOk("MSG_COMMON_D_VER_UP_02", [] { GameStateManager::GotoTitle(); });
      } else {
        // The new tables are in place, so the day is read again from the start once the player
        // presses OK.
        ShowOk("MSG_MASTER_CHECK_DAILY_TRAINING", [self = Ref<DailyTrainingScene>(this)] {
          if (!self) return;
          GameStateManager::mDailyTrainingGameId = 0;
          self->resetDailyGame(false);
        });
      }
      break;
    }
  }
  // Runs in every state, so the instructions keep turning while requests and dialogs are pending.
  UpdateOperationText();
}
