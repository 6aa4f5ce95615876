/*
 * Shows the player's standing in the selected league and leads on to the match, the formation, the
 * table, retirement or back to the career scene. statusInit first runs statusDataLoad,
 * statusDataInit and setAwardData, which fill the shared CareerDataManager, and then writes the
 * texts and pictures from it. The order matters, because statusDataInit acts on the mission list
 * that statusDataLoad leaves. The limit that statusInit works out drives both the countdown in
 * OnStep and the check before a match, a formation or a retirement. Server answers come back to
 * callbackMessage, which makes the scene change for them.
 */
#include "modes/career/league_situation_scene.h"

#include <algorithm>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/sound.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "match/session/match_scene_data.h"
#include "modes/career/career_data_manager.h"
#include "modes/career/career_messages.h"
#include "modes/career/mission_award.h"
#include "modes/career/raid_battle_log_window.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "title/tutorial_manager.h"
#include "ui/back_button_manager.h"
#include "ui/controls/remaining_time.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_image.h"

REGISTER_COMPONENT(LeagueSituationScene);

namespace {

Ref<CareerDataManager> Career() { return CareerDataManager::Instance(); }

std::string Text(const char* key) { return TextDataManager::Change(key); }

}  // namespace

// The missions: an entry that cannot be read ends the list where it stands, unsorted.
void LeagueSituationScene::statusDataLoad() {
  const auto career = Career();
  // Cleared before the text is tested, so a league without missions leaves an empty list and not
  // that of the league before. statusDataInit takes the empty list as its cue for placeholders.
  career->mLeagueAwardList.clear();
  const auto& text = career->mSelectLeague.mAwardItems;
  if (!text) return;
  std::vector<CareerLeagueAwards> missions;
  // The way the reading ends decides what is kept: NotJson adds nothing, Stopped keeps the
  // missions read before the bad entry, and Complete keeps them and sorts them below.
  const DataBase::ListEnd end = DataBase::ReadList(*text, missions, {.never_throw = true});
  if (end == DataBase::ListEnd::NotJson) return;
  for (CareerLeagueAwards mission : missions) {
    const int star = mission.league_evaluation_type;
    // Star n is bit n - 1 of mClear. With mClear 5, binary 101, stars 1 and 3 are cleared, and
    // star 2 is not, since 5 & 2 is 0. The range test comes first because a type of 0 would shift
    // by -1. The mark is only ever set here, so one that came with the record stays.
    if (star >= 1 && star <= STAR_NUM && (career->mSelectLeague.mClear & (1 << (star - 1)))) mission.is_clear = true;
    mission.condition_string = LeagueConditionText(mission.condition_type, mission.condition_value);
    career->mLeagueAwardList.push_back(mission);
  }
  // Stable, so missions with the same star number keep the order of the text.
  if (end == DataBase::ListEnd::Complete)
    std::ranges::stable_sort(career->mLeagueAwardList, {}, &CareerLeagueAwards::league_evaluation_type);
}

void LeagueSituationScene::statusDataInit() {
  const auto career = Career();
  career->UpdateStanding();
  // Also reached when the league's text was no JSON, as that leaves the list empty too.
  if (career->mLeagueAwardList.empty()) {
    for (int k = 1; k <= STAR_NUM; ++k) {
      // Star, condition type and condition value all take k: the third placeholder is star 3 with
      // condition type 3 and value 3, and it is the one marked as cleared.
      CareerLeagueAwards mission{.league_evaluation_type = k, .condition_type = k, .condition_value = k};
      mission.is_clear = k == STAR_NUM;
      mission.condition_string = LeagueConditionText(k, k);
      career->mLeagueAwardList.push_back(mission);
    }
  }
  // Raises 0 or a negative number to 1 and keeps a higher one. statusInit may still replace it
  // with the next opponent's emblem.
  career->mEmblemNo = std::max(career->mEmblemNo, DEFAULT_EMBLEM_NO);
}

void LeagueSituationScene::setAwardData() {
  const auto career = Career();
  career->mDropAwardItemList.clear();
  const auto league = CareerLeaguesDataManager::Get(career->GetLeagueId());
  // The list is already empty at this point, so for an unknown league setPrizes switches its icons
  // off.
  if (!league) return;
  std::vector<CareerDropAwardItems> drops;
  // How the reading ended is not looked at: the prizes read up to a bad entry are still shown.
  DataBase::ReadList(league->drop_award_items, drops, {.never_throw = true});
  for (const CareerDropAwardItems& drop : drops) {
    const auto item = GameCommonManager::GetSubsutituteAwardItem(
        std::make_shared<AwardItem>(AwardItem{drop.target_type, drop.target_value, drop.cnt}));
    if (item) career->mDropAwardItemList.push_back(*item);
  }
}

// Reads the league's texts again rather than reusing mLeagueAwardList, and borrows just the clear
// marks from that list. statusDataLoad therefore has to have run for the same league, or the marks
// are missing or belong to another one.
std::optional<std::vector<MissionAwardPanel::MISSION_PARAM>> LeagueSituationScene::MissionInfoParams() {
  const auto career = Career();
  const AreaParam& league = career->mSelectLeague;
  if (!league.mAwardItems) return std::nullopt;
  const auto substitute = [](const AwardItem& item) -> std::optional<AwardItem> {
    const auto award = GameCommonManager::GetSubsutituteAwardItem(std::make_shared<AwardItem>(item));
    return award ? std::optional(*award) : std::nullopt;
  };
  std::vector<MissionAwardPanel::MISSION_PARAM> rows;
  std::vector<CareerLeagueAwards> missions;
  const DataBase::ListEnd missions_end = DataBase::ReadList(*league.mAwardItems, missions, {.never_throw = true});
  // Stricter than statusDataLoad: one bad entry gives up the whole dialog. Text that is no JSON
  // passes, with no mission rows, and the entry prizes can still follow.
  if (missions_end == DataBase::ListEnd::Stopped) return std::nullopt;
  for (const CareerLeagueAwards& mission : missions) {
    // Just the first award of a mission gets into its row. A mission without awards, or whose
    // award has no substitute, keeps its row with an empty award_item.
    rows.push_back({.evaluation_type = mission.league_evaluation_type,
                    .condition_type = mission.condition_type,
                    .condition_value = mission.condition_value,
                    .award_item = mission.league_award_items.empty() ? std::nullopt
                                                                     : substitute(mission.league_award_items.front())});
  }
  // Sorted before the entry prizes are added, so those stay behind the missions whatever their
  // evaluation_type is.
  std::ranges::stable_sort(rows, {}, &MissionAwardPanel::MISSION_PARAM::evaluation_type);
  if (league.mEntryAwardItems) {
    std::vector<AwardItem> entry;
    const DataBase::ListEnd entry_end = DataBase::ReadList(*league.mEntryAwardItems, entry, {.never_throw = true});
    if (entry_end == DataBase::ListEnd::Stopped) return std::nullopt;
    for (const AwardItem& item : entry) rows.push_back({.is_area = league.mIsArea, .award_item = substitute(item)});
  }
  // Looks at the first three rows at most. With evaluation types 1, 2, 0 and 0, the first two are
  // looked up, the third is passed over as no star mission, and the fourth is not reached.
  for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(STAR_NUM); ++i) {
    if (rows[i].evaluation_type == 0) continue;
    // Matched by star number and not by position, because mLeagueAwardList may be unsorted or
    // shorter than the rows.
    const auto found = std::ranges::find(career->mLeagueAwardList, rows[i].evaluation_type,
                                         &CareerLeagueAwards::league_evaluation_type);
    if (found != career->mLeagueAwardList.end()) rows[i].is_clear = found->is_clear;
  }
  return rows;
}

std::string LeagueSituationScene::GoalDifferenceText(int goal_diff) {
  // std::to_string already writes the minus, so a sign is added for positive values alone and 0
  // stays bare.
  return (goal_diff > 0 ? "+" : "") + std::to_string(goal_diff);
}

void LeagueSituationScene::OnWake() { RegisterScene(SceneName::LEAGUE_SITUATION); }

void LeagueSituationScene::init() {
  SceneBaseInMenuCommon::init();
  Sound::Play(Sound::BGM::ID_005, true);
  statusInit();
  if (const auto menu = MenuCommon::Instance()) {
    menu->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
    menu->SetOnButtonClickReturnCallback(Bind(&LeagueSituationScene::OnButtonClickBack));
    // Remembers whether this scene did the loading, so that exit() resets the data just in that
    // case and leaves alone what was set up before.
    m_loadedWebViewUrls = !WebViewUrlDataManager::IsSetup();
    if (m_loadedWebViewUrls) WebViewUrlDataManager::Load();
  }
}

void LeagueSituationScene::exit() {
  // The callback is bound to this scene, so it must not stay in the menu once the scene is left.
  if (MenuCommon::Instance()) MenuCommon::Instance()->SetOnButtonClickReturnCallback(nullptr);
  SceneBaseInMenuCommon::exit();
  // Reads and clears the flag in one step, so a second exit() does not reset the data again.
  if (std::exchange(m_loadedWebViewUrls, false)) WebViewUrlDataManager::Instance()->Reset();
}

void LeagueSituationScene::statusInit() {
  statusDataLoad();
  statusDataInit();
  setAwardData();
  const auto career = Career();
  const auto league = CareerLeaguesDataManager::Get(career->GetLeagueId());
  SetShown(eLegendInfoButton, league && league->IsAdventRaid());
  SetText(eLeagueStep,
          Utility::StringFormat(Text("MSG_MATCH_BEFORE_T_MATCHCLASS_01"), career->GetAreaName().value_or(""),
                                career->GetLeagueName().value_or(""), career->mLeagueStepNum, career->mLeagueStepMax));
  setRanking();
  SetText(eScoreText, Utility::StringFormat(Text("MSG_COMMON_T_RESULT02"), career->mWin, career->mDraw, career->mLose));
  SetText(eGdText, Utility::StringFormat(Text("MSG_COMMON_T_RESULT05_GD_PTS"), GoalDifferenceText(career->mGoalDiff),
                                         career->mPoint));
  const auto& result = career->mUserCareerLeagueResult;
  // Without a result the streak is 0. The banner and its text appear from two wins in a row: 1
  // hides both, 2 shows both.
  const int streak = result ? result->consecutive_victory : 0;
  SetShown(eStreakBase, streak >= 2);
  SetShown(eWinningText, streak >= 2);
  if (streak >= 2) SetText(eWinningText, Utility::StringFormat(Text("MSG_GAME_T_WINNINGSTREAK_INFO"), streak));
  SetText(eSubTitleText, Text("MSG_RANKING_T_LEAGUERECORD"));
  SetText(eButtonTextGiveUp, Text("MSG_COMMON_B_RETIRE"));
  SetText(eButtonTextStarters, Text("MSG_COMMON_B_SMFORMATION"));
  SetText(eButtonTextNext, Text("MSG_COMMON_B_NEXT"));
  SetText(eInfoButtonText, Text("MSG_GAME_B_RANKING"));
  setMissions();
  SetText(eLeagueNext, Text("MSG_GAME_T_NEXTGAME"));
  SetText(eLeagueMatch,
          Text(career->IsCareerLeagueOfficalGame() ? "MSG_GAME_T_REGULARMATCH" : "MSG_COMMON_T_EXHIBITIONMATCH"));
  // Emptied when there is no next opponent, so that the name from an earlier match does not linger
  // in the shared data.
  career->mTeamName = career->mNextMatchUser ? career->mNextMatchUser->club_name : std::string();
  SetText(eTeamName, Utility::StringFormat(Text("MSG_GAME_T_NEXTOPPONENT"), career->mTeamName));
  // Unlike the name, the emblem keeps its earlier number without an opponent; statusDataInit has
  // made sure that it is at least 1.
  if (career->mNextMatchUser) career->mEmblemNo = career->mNextMatchUser->emblem_item_id;
  if (eIconImage) GameCommonManager::SetEmblemItemImage(eIconImage, career->mEmblemNo, true);
  setPrizes();
  platform::TimeSpan remaining;
  m_isTime = career->GetLeagueLimitTime(remaining, 0);
  // The remaining time becomes a fixed end. With 90 minutes left at 12:00 the end is 13:30, and at
  // 12:20 getRemainingTime gives 70 minutes. Without a limit m_endTime is not set here, so test
  // m_isTime before using it.
  if (m_isTime) m_endTime = GameStateManager::GetCurrentTime() + remaining;
  SetShown(eTimePanel, m_isTime);
  updateTime();
}

// With a league result, rank 0 is a hyphen over the plain picture and a rank past the three medals is its number over
// it; without one, a rank past the medals shows its number alone.
void LeagueSituationScene::setRanking() {
  const auto career = Career();
  const int rank = career->mRank;
  // The smaller of the two counts, so a scene with fewer than four pictures hides the icon for a
  // missing one instead of reading past the list.
  const int pictures = std::min(static_cast<int>(eRankingTexture.size()), RANKING_TEX_NUM);
  const auto picture = [&](int index) {
    if (!eRankingIcon) return;
    const bool shown = index >= 0 && index < pictures;
    eRankingIcon->node()->SetActive(shown);
    if (shown) eRankingIcon->texture = platform::Texture::Load(eRankingTexture[static_cast<size_t>(index)]);
  };
  // No value hides the text altogether, which is how a medal stands alone.
  const auto text = [&](const std::optional<std::string>& value) {
    SetShown(eRanking, value.has_value());
    if (value) SetText(eRanking, *value);
  };
  // With a result, rank 2 shows picture 2 and no text, and rank 7 shows picture 0 with its number.
  // Without one, rank 7 hides the picture and shows the number. A negative rank goes the way of
  // rank 7 in both cases.
  if (career->mUserCareerLeagueResult) {
    if (rank == 0) {
      picture(0);
      text(Text("MSG_COMMON_T_HYPHEN"));
    } else if (rank > 0 && rank < RANKING_TEX_NUM) {
      picture(rank);
      text(std::nullopt);
    } else {
      picture(0);
      text(GameCommonManager::GetRankString(rank));
    }
  } else if (rank >= 0 && rank < RANKING_TEX_NUM) {
    // Rank 0 comes here too when there is no result: picture 0, without the hyphen.
    picture(rank);
    text(std::nullopt);
  } else {
    picture(-1);
    text(GameCommonManager::GetRankString(rank));
  }
}

void LeagueSituationScene::setMissions() {
  if (!eMissionPanel) return;
  const auto career = Career();
  std::vector<MissionPanel::MissionData> lines;
  for (const CareerLeagueAwards& mission : career->mLeagueAwardList) {
    // Takes the first three missions in list order; a shorter list gives fewer lines.
    if (lines.size() == static_cast<size_t>(STAR_NUM)) break;
    lines.push_back({.mText = mission.condition_string, .mIsClear = mission.is_clear});
  }
  // The panel gets a pointer to a local list that ends with this method, so it has to take what it
  // needs during the call.
  eMissionPanel->SetMissionData(&lines);
  eMissionPanel->SetMissionTitle(Text("MSG_GAME_T_LEAGUEMISSION"));
  eMissionPanel->SetButtonText(Text("MSG_COMMON_B_AWARD"));
}

// A prize is white once the league has dropped it, grey until then.
void LeagueSituationScene::setPrizes() {
  const auto career = Career();
  SetText(ePrizeText, Text("MSG_GAME_T_PRIZE"));
  const auto panel = career->GetSelectLeagueData(false);
  const std::string drops = panel ? panel->league_drops : std::string();
  for (size_t i = 0; i < ePrizeIcon.size() && i < static_cast<size_t>(DISP_PRIZE_ICON_NUM); ++i) {
    const auto& icon = ePrizeIcon[i];
    if (!icon) continue;
    // Icons beyond the last prize are switched off, since they may still show a prize from an
    // earlier call.
    if (i >= career->mDropAwardItemList.size()) {
      icon->SetEnable(false);
      continue;
    }
    icon->SetEnable(true);
    icon->SetParam(career->mDropAwardItemList[i]);
    // Character i of league_drops stands for prize i. With "101" the first and third are white and
    // the second is grey; a position past the end of the string, or a league without panel data,
    // counts as not yet dropped.
    const bool got = i < drops.size() && drops[i] == '1';
    const float shade = got ? 1.f : 0.5f;
    icon->SetColor(shade, shade, shade, 1.f);
    if (const auto mark = icon->node()->Find("Got")) mark->SetActive(got);
  }
}

platform::TimeSpan LeagueSituationScene::getRemainingTime() const {
  // Turns negative once the end has passed, so callers have to allow for that.
  return m_endTime - GameStateManager::GetCurrentTime();
}

void LeagueSituationScene::updateTime() {
  if (!m_isTime) return;
  // m_updateTime begins at 0, so the first call fills the display at once. After that it is
  // refreshed about once in UPDATE_TIME seconds.
  m_updateTime -= platform::Time::RealDelta();
  if (m_updateTime > 0) return;
  m_updateTime = UPDATE_TIME;
  if (!e_RemainTime) return;
  e_RemainTime->SetType(RemainingTime::RemainingType::DETAIL_DAY_2, RemainingTime::WarningType::HOUR_1);
  e_RemainTime->SetTimer(getRemainingTime(), true);
}

void LeagueSituationScene::OnStep() {
  // The back button and the menu's return button both end in OnButtonClickBack, so leaving has the
  // same effect either way.
  BackButtonManager::Instance()->BackButtonProc(node(), Bind(&LeagueSituationScene::OnButtonClickBack));
  updateTime();
}

bool LeagueSituationScene::isTimeUp() {
  // Exactly 0 seconds left counts as closed, and a league without a limit never does.
  if (!m_isTime || getRemainingTime().TotalSeconds() > 0) return false;
  // Asking has this side effect, so a caller has to return at once on true and must not call it
  // merely to look.
  finishEventDialog();
  return true;
}

void LeagueSituationScene::finishEventDialog() {
  DialogManager::GetInstance()->CallAppliDialogBase(
      Text("MSG_GAME_D_FINISHEVENT"), BaseDialog::ButtonType::Ok,
      [](Ref<Dialog>, int) {
        // Fetches the career data anew and captures nothing, so the answer does not depend on this
        // scene. Both flags are written before the scene change, so the career scene finds them
        // set.
        const auto career = Career();
        career->mIsLeagueClear = true;
        career->mIsEventLeagueTimeUp = true;
        SceneChanger::Instance()->SceneChange(SceneName::CAREER, true);
      },
      true, {}, false, platform::TextAlign::Top);
}

void LeagueSituationScene::OnButtonClickGetReady() {
  Sound::PlayDecideSE();
  if (isTimeUp()) return;
  // Nothing changes scene yet: callbackMessage does so once the opponent has arrived.
  Network::Send<Network::MessageGetCareerMatchOpponent>(Bind(&LeagueSituationScene::callbackMessage),
                                                        Career()->GetLeagueId());
  TutorialManager::GetInstance()->EndButton();
}

void LeagueSituationScene::OnButtonClickStarters() {
  Sound::PlayDecideSE();
  if (isTimeUp()) return;
  // Written before the scene change, so the mode is already Career when the formation opens.
  GameStateManager::mGameMode = GameStateManager::GameMode::Career;
  SceneChanger::Instance()->SceneChange(SceneName::FORMATION, true);
}

void LeagueSituationScene::OnButtonClickGiveUp() {
  Sound::PlayDecideSE();
  if (isTimeUp()) return;
  DialogManager::GetInstance()->CallAppliDialogBase(
      Utility::StringFormat(Text("MSG_GAME_D_RETIRE"), Career()->GetLeagueName().value_or("")),
      BaseDialog::ButtonType::YesNoClose, Bind([this](Ref<Dialog>, int result) {
        // Both No and closing the dialog end here, and the league goes on.
        if (result != static_cast<int>(BaseDialog::Result::Yes)) return;
        Network::Send<Network::MessageRetireLeague>(Bind(&LeagueSituationScene::callbackMessage),
                                                    Career()->GetLeagueId());
      }),
      true, {}, false, platform::TextAlign::Top);
}

void LeagueSituationScene::OnButtonClickRaking() {
  Sound::PlayDecideSE();
  SceneChanger::Instance()->SceneChange(SceneName::LEAGUE_RANKING, true);
}

void LeagueSituationScene::OnButtonClickLegendInfo() {
  Sound::PlayDecideSE();
  if (!eRaidBattleLogWindow) return;
  eRaidBattleLogWindow->SetTextTitle(Text("MSG_LEGENDLIST_T_TITLE"));
  eRaidBattleLogWindow->SetTextSubTitle(Text("MSG_LEGENDLIST_T_LEAGUEHEADLINE"));
  eRaidBattleLogWindow->OpenWindow(std::nullopt, Career()->GetLeagueId());
}

void LeagueSituationScene::OnButtonClickMissionInfo() {
  Sound::PlayDecideSE();
  auto rows = MissionInfoParams();
  // An empty list opens no dialog, and the test has to come before back(), which needs at least
  // one row.
  if (!rows || rows->empty()) return;
  rows->back().is_last = true;
  DialogManager::GetInstance()->CallMissionAwardDialog(*rows, [](Ref<Dialog>, int) {});
}

void LeagueSituationScene::OnButtonClickBack() {
  // Sets the flag apart from the other ways to the career scene, which set it to true: going back
  // does not end the league.
  Career()->mIsLeagueClear = false;
  SceneChanger::Instance()->SceneChange(SceneName::CAREER, true);
  TutorialManager::GetInstance()->EndButton();
}

// Takes the answers to both requests, the opponent and the retirement. It returns true when it has
// dealt with the message, and false for another kind or a failure it does not know.
bool LeagueSituationScene::callbackMessage(Network::Message& message) {
  const auto career = Career();
  if (!message.mIsSuccess) {
    if (!message.As<Network::MessageGetCareerMatchOpponent>() ||
        message.mStatusCode != Network::StatusCode::CAREER_EVENT_AREA_EXPIRED)
      return false;
    // The server can report the area as expired although isTimeUp let the request through, for the
    // clock may run out in between. The player then gets the same text as in finishEventDialog.
    DialogManager::GetInstance()->CallAppliDialogError(
        Text("MSG_GAME_D_FINISHEVENT"), BaseDialog::ButtonType::Ok,
        [](Ref<Dialog>, int) {
          Career()->mIsLeagueClear = true;
          SceneChanger::Instance()->SceneChange(SceneName::CAREER, true);
        },
        message.mStatusCode);
    return true;
  }
  if (message.As<Network::MessageRetireLeague>()) {
    career->mIsLeagueClear = true;
    SceneChanger::Instance()->SceneChange(SceneName::CAREER, true);
    return true;
  }
  const auto reply = message.As<Network::MessageGetCareerMatchOpponent>();
  if (!reply) return false;
  // Stored before the scene change, so the match finds its opponent in the career data.
  career->SetOpponentData(reply->mOtherUser, reply->mUserTeam, reply->mUserFootballers, reply->mTransactionKey,
                          reply->mParamCorrectionSeed);
  SceneChanger::Instance()->SceneChange(SceneName::MATCH, true);
  GameStateManager::mGameMode = GameStateManager::GameMode::Career;
  // Official and exhibition matches share this path, and this value is what tells them apart
  // afterwards.
  GameStateManager::mIsCareerMatchType = career->IsCareerLeagueOfficalGame()
                                             ? GameStateManager::CareerMatchType::Official
                                             : GameStateManager::CareerMatchType::Friend;
  MatchSceneData::GetInstance()->m_OpponentOtherUser = reply->mOtherUser;
  return true;
}
