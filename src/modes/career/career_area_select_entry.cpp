// From a league of the map into its match: the entry, the retire of another league, and the offer to carry on.
#include <memory>

#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/scene_define.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/regulation_tables.h"
#include "masterdata/text_data.h"
#include "match/session/match_scene_data.h"
#include "modes/career/career_area_select.h"
#include "modes/career/career_messages.h"
#include "modes/career/league_situation_scene.h"
#include "ui/dialog_manager.h"

namespace {

Ref<CareerDataManager> Career() { return CareerDataManager::Instance(); }
// The dialogs here offer yes, no and close, and the last two are handled alike: whatever is not
// Yes is a refusal.
bool IsYes(int result) { return result == static_cast<int>(BaseDialog::Result::Yes); }

}  // namespace

// A tap on the league already entered goes straight to the match request, with no dialog and no
// entry request. A tap on another league opens the entry dialog, and the match then follows from
// the entry's reply.
void CareerAreaSelect::OnButtonClickLeague(const AreaParam& league) {
  Sound::PlayDecideSE();
  // callbackMessageSaveEntryLeague reads the league from this member when the reply arrives, so it
  // has to be set before the dialog can send anything.
  m_selectLeague = league;
  const auto career = Career();
  if (EntriedLeagueId() == league.mId) {
    // GotoMatchScene takes no league but asks the career data for one, so the selection is written
    // there first.
    career->mSelectLeagueNo[career->mSelectTypeNo] = league.mId;
    career->mSelectLeague = league;
    SaveDataManager::Data()->career_select_type = career->mSelectTypeNo;
    SaveDataManager::Save();
    GotoMatchScene();
    return;
  }
  openEntryDialog(league);
}

void CareerAreaSelect::openEntryDialog(const AreaParam& league) {
  const auto row = CareerLeaguesDataManager::Get(league.mId);
  // A regulation_id of 0 means the league has no regulation. That case, a missing league row and a
  // missing regulation row all end in the shorter text, which names the league alone.
  const auto regulation = row && row->regulation_id != 0 ? RegulationDataManager::Get(row->regulation_id) : nullptr;
  std::string text = regulation
                         ? Utility::StringFormat(TextDataManager::Change("MSG_LEAGUE_D_PARTICIPATION02"), league.mName,
                                                 regulation->name)
                         : Utility::StringFormat(TextDataManager::Change("MSG_LEAGUE_D_PARTICIPATION01"), league.mName);
  // OnButtonClickLeague has already dealt with the entered league being the tapped one, so a value
  // here is a different league, which must be retired first. The text then gets a second line
  // naming its area and league.
  const std::optional<int> entered = EntriedLeagueId();
  if (entered) {
    const auto other = CareerLeaguesDataManager::Get(*entered);
    const auto area = other ? CareerAreasDataManager::Get(other->career_area_id) : nullptr;
    text += "\n" + Utility::StringFormat(TextDataManager::Change("MSG_CAREER_D_CONFIRM_RETIRE"),
                                         area ? area->name : std::string(), other ? other->name : std::string());
  }
  // The answer comes after this method has returned, when the reference to the league may no
  // longer hold, so the id is copied. The entered league is captured by value too, so the one
  // retired is the one the text named.
  const int league_id = league.mId;
  DialogManager::GetInstance()->CallAppliDialogBase(
      text, BaseDialog::ButtonType::YesNoClose, Bind([this, league_id, entered](Ref<Dialog>, int result) {
        if (!IsYes(result)) return;
        if (!entered) {
          SendSaveEntryLeague(league_id);
          return;
        }
        // The entry follows only a retire that succeeded.
        SendRetireLeague(*entered, [this, league_id] { SendSaveEntryLeague(league_id); });
      }),
      true, TextDataManager::Change("MSG_CAREER_B_ENTER"), IsMatchingTutorial());
}

// The reply goes to callbackMessageSaveEntryLeague. It may carry master versions, and the match
// then waits until those tables are loaded.
void CareerAreaSelect::SendSaveEntryLeague(int league_id) {
  Network::Send<Network::MessageSaveEntryLeague>(Bind(&CareerAreaSelect::callbackMessageSaveEntryLeague), league_id,
                                                 SceneDefine::GetCareerSceneMasterCheckList());
}

// On success the entry of the selected category is cleared and then success_action runs. On
// failure neither happens, so an entry chained behind a retire is not sent. An empty
// success_action is allowed.
void CareerAreaSelect::SendRetireLeague(int league_id, std::function<void()> success_action) {
  Network::Send<Network::MessageRetireLeague>(Bind([this, success_action](Network::Message& message) {
                                                if (!message.mIsSuccess) return false;
                                                clearEntriedLeague(Career()->mSelectTypeNo);
                                                if (success_action) success_action();
                                                return true;
                                              }),
                                              league_id);
}

// A failed entry returns before anything is written, so the selection, results and rankings stay
// as they were. On success the career data is filled completely before either way to the match is
// taken, because both end in GotoMatchScene.
bool CareerAreaSelect::callbackMessageSaveEntryLeague(Network::Message& message) {
  if (!message.mIsSuccess) return false;
  const auto reply = message.As<Network::MessageSaveEntryLeague>();
  const auto career = Career();
  career->mSelectLeagueNo[career->mSelectTypeNo] = m_selectLeague.mId;
  career->mUserCareerLeagueResult = reply->mUserCareerLeagueResult;
  career->SetLeagueRanking(reply->mLeagueRankings);
  career->mNextMatchUser = reply->mNextMatchUser;
  career->mSelectLeague = m_selectLeague;
  SaveDataManager::Data()->career_select_type = career->mSelectTypeNo;
  // This comes before Save, so what it changes in the save data goes out in the same write as the
  // category.
  DeleteSavedLeagueId(m_selectLeague.mId, false);
  SaveDataManager::Save();
  // Tables that changed on the server are loaded before the match; the list waits in its league state.
  if (message.mHasMasterVersions) {
    GameTotalDataManager::mInstance()->SetupAll(message.mMasterVersions, true);
    GameStateManager::GetInstance()->SetLoadingCircle(true, true);
    // The handle is kept because leagueUpdate tests it to hold the back key. The reply counts as
    // handled at this point, although the match request is sent later by the task.
    m_masterWait = StartTask(matchAfterMasterSetup());
    return true;
  }
  GotoMatchScene();
  return true;
}

void CareerAreaSelect::leagueUpdate() {
  // The league list goes back as the other lists do, unless a match is being set up.
  if (!m_masterWait) backButtonProc();
}

// The wait ends in the same pass over the tasks as the set-up does, so the match's request takes over from the
// set-up's circle at once: no frame lies between them in which a tap could send a request of its own. A set-up that
// fails says so itself and goes back to the title.
platform::Task CareerAreaSelect::matchAfterMasterSetup() {
  const Ref<GameTotalDataManager> masters = GameTotalDataManager::mInstance();
  // Preparation returns true while the set-up is still running, so the task resumes at the first
  // false.
  co_await platform::While([masters] { return masters->Preparation(); });
  // The circle is taken down before the result is looked at, so that it also goes away on the
  // early exit below.
  GameStateManager::GetInstance()->SetLoadingCircle(false);
  if (!masters->IsSetupSuccess()) co_return;
  if (masters->mIsDlAstMaster) {
    // New bundles are fetched by the title only.
    DialogManager::GetInstance()->CallAppliDialogBase(
        TextDataManager::Change("MSG_COMMON_D_VER_UP_02"), BaseDialog::ButtonType::Ok,
        [](Ref<Dialog>, int) { GameStateManager::GotoTitle(false, false); });
  } else {
    GotoMatchScene();
  }
}

// Both callbacks are optional and are copied into the reply handler, since the caller's arguments
// are gone when the reply comes. A failure without a reply of this type runs neither, so a caller
// can't count on hearing back.
void CareerAreaSelect::CallGetLeagueStats(int league_id, std::function<void(Network::MessageGetLeagueStats&)> success,
                                          std::function<void(Network::MessageGetLeagueStats&)> failed) {
  Network::Send<Network::MessageGetLeagueStats>(Bind([success, failed](Network::Message& message) {
                                                  const auto reply = message.As<Network::MessageGetLeagueStats>();
                                                  if (!message.mIsSuccess || !reply) {
                                                    if (failed && reply) failed(*reply);
                                                    return false;
                                                  }
                                                  // The career data takes the stats before success
                                                  // runs, because the handlers read from the career
                                                  // data as well as from the reply.
                                                  Career()->TakeLeagueStats(*reply);
                                                  if (success) success(*reply);
                                                  return true;
                                                }),
                                                league_id);
}

// Both rows must exist in the master tables. An event area must also be inside its own time
// window, while a normal area has no time limit.
bool CareerAreaSelect::isContinueable(int area_id, int league_id) const {
  const auto area = CareerAreasDataManager::Get(area_id);
  if (!area || !CareerLeaguesDataManager::Get(league_id)) return false;
  if (area->IsEventArea()) return GameStateManager::IsWithinTheTime(area->time_zone_type, area->start_at, area->end_at);
  return true;
}

// A missing row leaves its name empty in the text. offerToContinue has checked both rows through
// isContinueable before it calls this.
void CareerAreaSelect::openContinueMatchDialog(int area_id, int league_id) {
  const auto area = CareerAreasDataManager::Get(area_id);
  const auto league = CareerLeaguesDataManager::Get(league_id);
  const std::string text = Utility::StringFormat(TextDataManager::Change("MSG_CAREER_D_CONFIRM_MATCH"),
                                                 area ? area->name : std::string(), league ? league->name : "");
  DialogManager::GetInstance()->CallAppliDialogBase(
      text, BaseDialog::ButtonType::YesNoClose,
      Bind([this, league_id](Ref<Dialog>, int result) { callbackOpenContinuMatchDialog(result, league_id); }), true,
      TextDataManager::Change("MSG_CAREER_B_PLAY"));
}

// The league's stats are fetched whatever the answer was. Yes leads on to the match, while no and
// close rebuild the lists from fresh career stats.
void CareerAreaSelect::callbackOpenContinuMatchDialog(int result, int league_id) {
  const bool yes = IsYes(result);
  // The list may be gone by the time the stats arrive, so the handler tests this reference before
  // using it.
  const Ref<CareerAreaSelect> self = this;
  CallGetLeagueStats(
      league_id,
      [self, yes](Network::MessageGetLeagueStats& reply) {
        if (!self) return;
        if (yes) {
          self->callbackMessageGetLeagueStatsFromMatchDialog(reply);
        } else {
          self->reloadCareer(false);
        }
      },
      nullptr);
}

// The way back is cut down to the category list and the strip is emptied. OnStep has no case for
// WAIT, so neither the back key nor a list step runs in that state.
void CareerAreaSelect::reloadCareer(bool is_set_callback) {
  m_prevType = {Type::SELECT};
  clearObject();
  setupListSwitcher(Career()->mSelectTypeNo, is_set_callback);
  m_state = State::WAIT;
  Network::Send<Network::MessageGetCareerStats>(Bind(&CareerAreaSelect::callbackMessageGetCareerStats));
}

void CareerAreaSelect::callbackMessageGetLeagueStatsFromMatchDialog(Network::MessageGetLeagueStats& reply) {
  const auto career = Career();
  const auto& status = career->mAreaStatusResponse;
  // The server's current league replaces the selected one only if it belongs to the category on
  // show; otherwise the selection stands.
  if (status.currentLeagueID && status.CurrentLeagueCategory == career->mSelectTypeNo)
    career->mSelectLeagueNo[career->mSelectTypeNo] = *status.currentLeagueID;
  // The selected league is rebuilt from its master row, with the clear value from the server's
  // panel or 0 without one. If the row is missing, the earlier mSelectLeague is kept.
  if (const auto league = CareerLeaguesDataManager::Get(career->GetLeagueId())) {
    const auto panel = career->GetResponseLeagueData(league->id);
    career->mSelectLeague = AreaParam{.mId = league->id,
                                      .mName = league->name,
                                      .mClear = panel ? panel->clear : 0,
                                      .mPanelImage = league->panel_image,
                                      .mAssetbundleNo = league->panel_image_assetbundle_no,
                                      .mAwardItems = league->league_awards,
                                      .mPanelType = AreaParam::PanelType::LEAGUE};
  }
  career->mUserCareerLeagueResult = reply.mUserCareerLeagueResult;
  career->SetLeagueRanking(reply.mLeagueRankings);
  career->mNextMatchUser = reply.mNextMatchUser;
  SaveDataManager::Data()->career_select_type = career->mSelectTypeNo;
  GotoMatchScene();
}

// This only asks for the opponent; the scene changes in callbackGetCareerMatchOpponent. The
// callback is passed without Bind and uses no member of the list, so the reply doesn't depend on
// this object.
void CareerAreaSelect::GotoMatchScene() {
  Network::Send<Network::MessageGetCareerMatchOpponent>(&CareerAreaSelect::callbackGetCareerMatchOpponent,
                                                        Career()->GetLeagueId());
}

// Reads mNextMatchUser, which the entry reply and the league stats reply fill in, so it has to run
// after them. Without such a user the team name becomes empty.
void CareerAreaSelect::setForLeagueSituation_statusInit() {
  LeagueSituationScene::statusDataLoad();
  LeagueSituationScene::statusDataInit();
  LeagueSituationScene::setAwardData();
  const auto career = Career();
  career->mTeamName = career->mNextMatchUser ? career->mNextMatchUser->club_name : std::string();
  if (career->mNextMatchUser) career->mEmblemNo = career->mNextMatchUser->emblem_item_id;
}

bool CareerAreaSelect::callbackGetCareerMatchOpponent(Network::Message& message) {
  if (!message.mIsSuccess) {
    // An expired event area is answered here with its own dialog, which leads back to the career
    // scene, and counts as handled. Other failures return false.
    if (message.mStatusCode != Network::StatusCode::CAREER_EVENT_AREA_EXPIRED) return false;
    DialogManager::GetInstance()->CallAppliDialogError(
        TextDataManager::Change("MSG_GAME_D_FINISHEVENT_02"), BaseDialog::ButtonType::Ok,
        [](Ref<Dialog>, int) { GotoCareerBlankToBack(); }, message.mStatusCode);
    return true;
  }
  const auto reply = message.As<Network::MessageGetCareerMatchOpponent>();
  setForLeagueSituation_statusInit();
  const auto career = Career();
  career->SetOpponentData(reply->mOtherUser, reply->mUserTeam, reply->mUserFootballers, reply->mTransactionKey,
                          reply->mParamCorrectionSeed);
  // Mode, match type and opponent are kept outside this scene and are set before SceneChange, so
  // they are in place when the match scene starts.
  GameStateManager::mGameMode = GameStateManager::GameMode::Career;
  GameStateManager::mIsCareerMatchType = career->IsCareerLeagueOfficalGame()
                                             ? GameStateManager::CareerMatchType::Official
                                             : GameStateManager::CareerMatchType::Friend;
  MatchSceneData::GetInstance()->m_OpponentOtherUser = reply->mOtherUser;
  SceneChanger::Instance()->SceneChange(SceneName::MATCH, true);
  return true;
}
