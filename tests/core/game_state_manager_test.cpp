/*
 * Checks the state that a play session keeps in static slots: how it is filled at the start,
 * changed in play and emptied at the title. The fixture prepares small master tables, a save and a
 * user; a test adjusts that user, starts a session where it needs one, and then moves the clock or
 * calls the state directly. Probe scenes replace the real ones and log their calls, which is how
 * clock turns are counted. Server times are given in UTC, while login days follow the region's
 * time, nine hours ahead, so a new day begins at 19:00 in the times given here.
 */
#include "core/game_state_manager.h"

#include <gmock/gmock.h>

#include "api/cup_records.h"
#include "api/login_bonus_records.h"
#include "api/network_manager.h"
#include "core/item_stack.h"
#include "core/kelo_utility.h"
#include "core/local_time_zone.h"
#include "core/other_user.h"
#include "core/save_data_manager.h"
#include "core/start_game_info.h"
#include "core/tutorial_data.h"
#include "core/user_badges.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/phase_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/tutorial_tables.h"
#include "model/team_data.h"
#include "platform/base/format.h"
#include "platform/render/texture.h"
#include "tests/core/probe_scene.h"
#include "tests/support/expected_errors.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "title/login_bonus_scene.h"
#include "ui/button_exclusive_control.h"

using platform::DateTime;
using platform::TimeSpan;
using testing::ElementsAre;
using State = GameStateManager;

namespace {

// These must match the ids in the tutorials table that the fixture loads, since a user's status is
// compared with those rows.
constexpr int kSignedUp = 10, kCustomised = 20, kScouted = 30, kComplete = 40;

// Gives each test the same tables, save and user. The user is shared by pointer with the start
// info, so a change made through it before Start() reaches the session.
class GameStateTest : public GameTest {
 protected:
  GameStateTest() {
    ProbeScene::ReplaceScenes();
    std::string constants = "name,value\nRECOVERY_TIME_MATCH_POINT,300\nMAX_GAME_POINT,1000";
    for (const char* name : {"COMEBACK_NOTIFICATION_INTERVAL_COUNT", "LOCAL_NOTIFICATION_DEFAULT_FLAG",
                             "LOCAL_NOTIFICATION_DEFAULT_START_TIME", "LOCAL_NOTIFICATION_DEFAULT_END_TIME",
                             "ABROAD_RELEASE_LEVEL_SLOT_NUM"}) {
      constants += platform::Format("\n{0},0", name);
    }
    // Deck types are numbered from 1 in the order of the names, so MAIN is 1 and SPARE_6 is 10;
    // moving a name renumbers those after it.
    int deck_type = 0;
    for (const char* name : {"MAIN", "CUP", "REGULATION_CUP", "GUILD_CUP", "SPARE_1", "SPARE_2", "SPARE_3", "SPARE_4",
                             "SPARE_5", "SPARE_6"}) {
      constants += platform::Format("\nDECK_TYPE_{0},{1}", name, ++deck_type);
    }
    SetTable<GameConstantDataManager>(constants);
    SetTable<ClubLevelDataManager>("id,level,match_point_max\n1,1,10");
    // The correction is in minutes: 540 puts region 3 at UTC+09:00.
    SetTable<RegionDataManager>("id,publisher,time_correction\n3,2,540");
    // The user's region 3 belongs to group 7; the second row is there to be filtered out.
    SetTable<RegionGroupDataManager>("id,region_group,region_id\n1,7,3\n2,8,4");
    SetTable<TutorialsDataManager>(
        "id,parameter_name\n10,V260_TUTORIAL_STATUS_SIGN_UP\n20,V260_TUTORIAL_STATUS_CLUB_CUSTOMIZED\n"
        "30,V260_TUTORIAL_STATUS_PLAY_GACHA\n40,V260_TUTORIAL_STATUS_COMPLETE");
    // The region is set in the save and in the user alike. The time zone tests change the one in
    // the save.
    SaveDataManager::Data()->region_id = 3;
    user->user_id = 77;
    user->region_id = 3;
    user->language_id = 2;
    // Three points are missing from the maximum of 10, which takes 900 seconds at 300 each. With
    // 800 left, the next point is due after 200.
    user->match_point = 7;
    user->seconds_to_recover_match_point = 800;
  }

  // Hands over the session's data first, then starts play and waits for the scene switch to
  // finish, so the scene returned is the one that the player lands on.
  SceneName Start(int tutorial_status = kComplete) {
    user->v260_tutorial_status = tutorial_status;
    State::StartGame(info);
    State::StartGame();
    FinishSwitch();
    return SceneChanger::Instance()->GetNowScene();
  }

  // Raises both flags before passing the time on, so that the game's clock runs from the server's
  // time and not from the device's.
  static void SetServerTime(const std::string& time) {
    NetworkManager::mIsServerTimeCheck = State::mIsServerBasedTime = true;
    State::UpdateServerTime(time);
  }

  std::pair<int, int> PointsAndSeconds() const { return {user->match_point, user->seconds_to_recover_match_point}; }

  // Declared before the start info, whose initializer copies this pointer; members are built in
  // the order of declaration.
  const std::shared_ptr<UserData> user = std::make_shared<UserData>();
  const std::shared_ptr<StartGameInfo> info = std::make_shared<StartGameInfo>(StartGameInfo{.mUserData = user});
};

TEST_F(GameStateTest, TheFirstSceneFollowsTheTutorial) {
  // The order of the entries matters. Status 30 comes twice and leads to the login bonus first but
  // to TOP later, so an earlier start leaves something behind that ExitGame(false) does not clear.
  const std::pair<int, SceneName> starts[] = {{kSignedUp, SceneName::INITIAL_REGISTRATION},
                                              {kCustomised, SceneName::SCOUT},
                                              {kScouted, SceneName::LOGIN_BONUS},
                                              {0, SceneName::INITIAL_REGISTRATION},
                                              {kScouted, SceneName::TOP},
                                              {kComplete, SceneName::LOGIN_BONUS}};
  for (const auto& [status, scene] : starts) {
    EXPECT_EQ(Start(status), scene) << status;
    State::ExitGame(false);
  }
}

TEST_F(GameStateTest, ASessionFillsTheSlotsAndTheTitleClearsThem) {
  user->hometown_id = 12;
  info->mFormations = {1, 2};
  info->mLoginBonusAll = std::make_shared<LoginBonusAll>();
  info->mEntryCups = {std::make_shared<EntryCup>()};
  // The local sounds are set up before the start, so that there is music to be playing when the
  // session is checked.
  Sound::GetInstance()->StartTask(Sound::GetInstance()->SetupLocalSound());
  Step(10);
  Start();
  EXPECT_TRUE(State::IsInGame() && Sound::IsPlayBgm() && user->CompletedTutorial());
  EXPECT_EQ(State::mUserId, 77);
  // The previous value is the user too, not null, so a comparison with it right after the start
  // finds no change.
  EXPECT_EQ(State::mUserData.mPrevValue(), user);
  EXPECT_THAT(State::mUserRegionGroup, ElementsAre(7));
  EXPECT_EQ(LoginBonusScene::mLoginBonusAll, info->mLoginBonusAll);
  EXPECT_TRUE(LoginBonusScene::mEntryCups.at(0)->is_login_api);
  EXPECT_TRUE(SaveDataManager::Data()->m_TutorialEventData->GetEventFlag(70));
  // Reads the save back from storage, so the next check proves that the hometown was written and
  // not just set in memory.
  ASSERT_TRUE(SaveDataManager::Load());
  EXPECT_EQ(SaveDataManager::Data()->m_HometownId, 12);

  // Set before going to the title to show that the game mode outlives the slots cleared there.
  State::mGameMode = State::GameMode::Career;
  State::GotoTitle(true, false);
  EXPECT_FALSE(State::IsInGame() || Sound::IsPlayBgm() || State::mUserData.mValue() || State::mUserData.mPrevValue());
  EXPECT_TRUE(State::mFomationData.mValue().empty());
  EXPECT_EQ(State::mGameMode, State::GameMode::Career);
  EXPECT_TRUE(State::GetInstance()->mIsBackToTitle && State::GetInstance()->m_IsCashDelete);
  // The switch passes through RETURN_TO_TITLE, so the title is current only after some time has
  // run.
  StepSeconds(2);
  EXPECT_EQ(SceneChanger::Instance()->GetNowScene(), SceneName::TITLE);
  EXPECT_EQ(SceneChanger::Instance()->PrevSceneName(), SceneName::RETURN_TO_TITLE);
}

TEST_F(GameStateTest, MatchPointsComeBackOneAtATime) {
  Start();
  PassSeconds(199);
  EXPECT_EQ(PointsAndSeconds(), std::pair(7, 601));
  // The total of 601 seconds covers three points; what remains for the nearest one is 601 - 2 *
  // 300 = 1.
  EXPECT_EQ(State::GetOneHealSec(State::CostType::Match), 1);
  PassSeconds(1);
  EXPECT_EQ(PointsAndSeconds(), std::pair(8, 600));
  // Past the end of the month, and by a whole number of minutes.
  PassSeconds(20 * 24 * 3600);
  EXPECT_EQ(PointsAndSeconds(), std::pair(10, 0));

  // A cost above the 10 points held is refused and takes nothing, as the next spending shows: 2
  // from 10 leaves 8, with 2 * 300 seconds to recover.
  EXPECT_FALSE(State::UserDataAddCostMatch(-11, false));
  EXPECT_TRUE(State::UserDataAddCostMatch(-2, false));
  EXPECT_EQ(PointsAndSeconds(), std::pair(8, 600));
  // Points above the maximum are cut to 10 when the user is updated.
  user->match_point = 14;
  State::mUserData.UpdateData(user);
  EXPECT_EQ(PointsAndSeconds(), std::pair(10, 0));
}

TEST_F(GameStateTest, AnUnknownClubLevelIsLoggedAndSurvived) {
  // Stands ahead of the start, because the missing level is logged while the session begins.
  const ExpectedError error("club_levels has no level 99");
  user->level = 99;
  EXPECT_EQ(Start(), SceneName::LOGIN_BONUS);
  // A point would be due after 200 seconds, but without a level row there is no maximum to fill up
  // to, and the count stays at 7.
  PassSeconds(400);
  EXPECT_EQ(user->match_point, 7);
}

TEST_F(GameStateTest, TheClockFollowsTheServer) {
  EXPECT_EQ(State::GetCurrentTime(), DateTime(2030, 5, 15, 12));
  SetServerTime("2020/01/01 00:00:00");
  // An empty time is ignored: the clock goes on from the one before it, and 90 seconds later shows
  // 00:01:30.
  State::UpdateServerTime("");
  PassSeconds(90);
  EXPECT_EQ(State::GetCurrentTime(), DateTime(2020, 1, 1, 0, 1, 30));
}

// Every time is shown in the time of the club's region and counted from the game's clock, in which its days begin:
// the region's 04:00 is shown as 04:00, and the clock shows the server's time, not the device's.
TEST_F(GameStateTest, TimesAreShownInTheRegionsTimeByTheGameClock) {
  SetServerTime("2030-05-15 19:30:00");
  // 19:30 and nine hours make 04:30 on the next day.
  EXPECT_EQ(LocalTimeZone::Now(), DateTime(2030, 5, 16, 4, 30));
  EXPECT_EQ(LocalTimeZone::ConvertToLocalTime(DateTime(2030, 5, 15, 19, 0)), DateTime(2030, 5, 16, 4, 0));
  EXPECT_EQ(LocalTimeZone::GetTimeZoneName(), "UTC+09:00");
  SetTable<RegionDataManager>("id,publisher,time_correction\n3,2,-300");
  EXPECT_EQ(LocalTimeZone::GetTimeZoneName(), "UTC-05:00");
  SetTable<RegionDataManager>("id,publisher,time_correction\n3,2,0");
  // A correction of zero gives the bare name, without an offset.
  EXPECT_EQ(LocalTimeZone::GetTimeZoneName(), "UTC");
  // Without a region, the device's zone stands in.
  SaveDataManager::Data()->region_id = 0;
  const DateTime utc(2030, 5, 15, 19, 0);
  EXPECT_EQ(LocalTimeZone::ConvertToLocalTime(utc), utc + platform::LocalZone::At(utc).utc_offset);
}

TEST_F(GameStateTest, PeriodsAreJudgedInTheirTimeZone) {
  // Types 2 and 3 find their zones through the user's hometown: phase 4 is an hour ahead of UTC
  // and phase 5 five hours behind.
  SetTable<PhaseGroupsDataManager>("id,hometown_id,phase_id4,phase_id5\n1,12,4,5");
  SetTable<PhasesDataManager>("id,time_correction\n4,60\n5,-300");
  user->hometown_id = 12;
  // Fills the user slot directly; no session is needed to judge a period.
  State::mUserData.InitialData(user);
  for (const auto& [type, hour] :
       {std::pair(0, 12), std::pair(1, 21), std::pair(2, 13), std::pair(3, 7), std::pair(9, 12)}) {
    const std::string now = platform::Format("2030-05-15 {0}:00", hour);
    // At 12:00 UTC the region's clock shows 21, the two phases 13 and 7, and the unknown type 9
    // falls back to UTC.
    EXPECT_EQ(State::GetTimeZoneTypeTime(type).Hour(), hour);
    EXPECT_TRUE(State::IsWithinTheTime(type, now, "9999-12-31 23:59:59"));
    EXPECT_TRUE(State::IsWithinTheTime(type, "2030-01-01", now));
    // Both ends belong to a period, as the two checks above show, yet one that starts and ends at
    // the same moment counts as empty.
    EXPECT_FALSE(State::IsWithinTheTime(type, now, now));
    EXPECT_FALSE(State::IsWithinTheTime(type, now + ":01", "2031-01-01"));
  }
  TimeSpan remaining;
  EXPECT_FALSE(State::IsWithinTheTime(State::UTC, "2030-05-15 12:05", "2030-05-15 12:10", remaining));
  // Counted from 12:00 to the end at 12:10, although the period has not begun yet.
  EXPECT_EQ(remaining, TimeSpan(0, 10, 0));
  EXPECT_TRUE(State::IsInLimitTime(TimeSpan(90, 0, 0, 0)));
  // The limit is 90 days inclusive, so one second more is outside it.
  EXPECT_FALSE(State::IsInLimitTime(TimeSpan(90, 0, 0, 1)));
}

TEST_F(GameStateTest, ALoginDayBeginsAtFourNationalTime) {
  // The hours before 04:00 belong to the day before. From 02:00 to 05:00 on one date is thus a new
  // login day, while 23:00 to 03:30 across midnight is not. A last login later than now is no new
  // day either.
  const struct {
    const char *last, *now;
    bool other;
  } cases[] = {{"05-14 23:00", "05-15 03:30", false}, {"05-14 23:00", "05-15 04:00", true},
               {"05-15 02:00", "05-15 05:00", true},  {"05-14 03:30", "05-15 03:00", true},
               {"05-15 01:00", "05-15 03:00", false}, {"05-16 10:00", "05-15 10:00", false}};
  // Turns a time nine hours ahead of UTC into the server's form: "05-15 04:00" becomes
  // 2030-05-14T19:00:00.
  const auto utc = [](const char* national) {
    return DateTime::Parse(std::string("2030-") + national).AddHours(-9).ToString("s");
  };
  for (const auto& test : cases) {
    SetServerTime(utc(test.now));
    EXPECT_EQ(State::IsOtherLoginDay(utc(test.last)), test.other) << test.last << " to " << test.now;
  }
  // No last login counts as another day, but a text that is not a time does not.
  EXPECT_TRUE(State::IsOtherLoginDay(""));
  EXPECT_FALSE(State::IsOtherLoginDay("never"));
}

// A day that begins while the game runs counts once, whether the clock runs past 04:00 or a reply moves it on by days;
// a reply that sets the clock back is followed quietly, and the day then begins again when the clock passes it.
TEST_F(GameStateTest, TheLoginDaysThatBeginInPlayAreCounted) {
  Start();
  SetServerTime("2030-05-15 18:59:50");  // 03:59:50 in the region's time.
  // Lets the game take in the new clock before the count is read, so that the jump to this time is
  // not counted among the steps.
  PassSeconds(0);
  const int turns = State::LoginDayTurns();
  // The second step reaches 19:00:05 and counts one. The reply then sets the clock back to
  // 18:59:58, and passing 19:00 again counts a second. The jump to the 18th crosses several days
  // but adds one, and the same time given again adds nothing.
  const struct {
    const char* server_time;  // None: the clock runs on.
    int seconds;
    int begun;
  } steps[] = {{nullptr, 5, 0},
               {nullptr, 10, 1},
               {nullptr, 3600, 1},
               {"2030-05-15 18:59:58", 1, 1},
               {nullptr, 5, 2},
               {"2030-05-18 12:00:00", 1, 3},
               {"2030-05-18 12:00:00", 1, 3}};
  for (const auto& step : steps) {
    if (step.server_time) SetServerTime(step.server_time);
    PassSeconds(step.seconds);
    EXPECT_EQ(State::LoginDayTurns() - turns, step.begun)
        << (step.server_time ? step.server_time : "") << " +" << step.seconds;
  }
}

// The screen shown hears the clock turn once for each day that begins and each moment that it watches as the clock
// passes it; a moment already passed when it is given, or one passed before the screen's entry, is no turn.
TEST_F(GameStateTest, TheScreenShownHearsTheDayBeginAndTheMomentsThatItWatches) {
  const SceneName shown = Start();
  SetServerTime("2030-05-15 18:50:00");  // 03:50 in the region's time.
  PassSeconds(0);
  const Ref<SceneBase> screen = SceneChanger::Instance()->ShownController();
  ASSERT_TRUE(screen);
  // Drops what the probe logged while the scene was entered, so that the counts begin at zero.
  ProbeScene::calls.clear();
  const auto turns = [shown] {
    return std::ranges::count(ProbeScene::calls, SceneChanger::GetSceneString(shown) + ".OnClockTurn");
  };
  // Already passed at 18:50, so it must give no turn; the next two lie ahead.
  screen->WatchMoment(DateTime::Parse("2030-05-15 18:40:00"));
  screen->WatchMoment(DateTime::Parse("2030-05-15 18:55:00"));
  screen->WatchMoment(DateTime::Parse("2030-05-15 19:30:00"));
  // While a tap's work holds the buttons, a turn waits for it to let go.
  const struct {
    // The clock reaches 18:56:40 in the second step, past the moment at 18:55, and 19:01:40 in the
    // third, past the start of the day. The moment at 19:30 passes while the buttons are held, and
    // its turn comes in the first step after they are let go. The jump to the 18th gives one turn
    // for several days.
    const char* server_time;  // None: the clock runs on.
    int seconds;
    long turned;
    bool held = false;
  } steps[] = {{nullptr, 200, 0},     {nullptr, 200, 1}, {nullptr, 300, 2},  {nullptr, 1800, 2, true},
               {nullptr, 1, 2, true}, {nullptr, 1, 3},   {nullptr, 3600, 3}, {"2030-05-18 12:00:00", 1, 4},
               {nullptr, 60, 4}};
  ButtonExclusiveControl& buttons = *ButtonExclusiveControl::GetInstance();
  for (const auto& step : steps) {
    if (step.server_time) SetServerTime(step.server_time);
    // The cast drops the result of Lock, since both branches of the conditional must be void.
    step.held ? (void)buttons.Lock(ButtonExclusiveControl::Layer::Global)
              : buttons.Unlock(ButtonExclusiveControl::Layer::Global);
    PassSeconds(step.seconds);
    EXPECT_EQ(turns(), step.turned) << (step.server_time ? step.server_time : "") << " +" << step.seconds;
  }
  // A new entry forgets the moments watched and the days that went before it.
  screen->WatchMoment(DateTime::Parse("2030-05-18 12:30:00"));
  // The clock stands at 12:01:01 and the next hour takes it past 12:30, but the moment was given
  // before this call and is forgotten, so the count stays at 4.
  screen->StartHearingClock();
  PassSeconds(3600);
  EXPECT_EQ(turns(), 4);
}

// The server's clock counts whole seconds and holds that what ends at a moment runs through that second: the game hears
// a moment once its clock is past that second, and a reply given in the moment's own second, whose time sets the game's
// clock back onto it, leaves the moment to be watched again.
TEST_F(GameStateTest, AMomentIsPassedOnceTheClockIsPastItsWholeSecond) {
  const SceneName shown = Start();
  SetServerTime("2030-05-16 10:00:00");
  PassSeconds(0);
  const Ref<SceneBase> screen = SceneChanger::Instance()->ShownController();
  ASSERT_TRUE(screen);
  ProbeScene::calls.clear();
  const auto turns = [shown] {
    return std::ranges::count(ProbeScene::calls, SceneChanger::GetSceneString(shown) + ".OnClockTurn");
  };
  const DateTime end = DateTime::Parse("2030-05-16 10:00:30");
  screen->WatchMoment(end);
  PassSeconds(30);
  EXPECT_EQ(turns(), 0) << "in the moment's own second";
  PassSeconds(1);
  EXPECT_EQ(turns(), 1);
  // The screen asked the server at the turn, and its answer came in the moment's second.
  SetServerTime("2030-05-16 10:00:30");
  // The first watch was used up by its turn, so the moment is given again, now that the clock is
  // back at 10:00:30.
  screen->WatchMoment(end);
  PassSeconds(0);
  EXPECT_EQ(turns(), 1);
  PassSeconds(1);
  EXPECT_EQ(turns(), 2);
}

TEST_F(GameStateTest, ItemStacksChangeByCategoryOrOneByOne) {
  const auto stack = [](int id, int category, int count) { return std::make_shared<ItemStack>(id, category, count); };
  // An update replaces what was held in its category and leaves the others alone. The third call
  // therefore drops item 1 and puts item 2 behind item 8, which is the order checked below.
  State::mItemStack.UpdateData(ItemStackList{stack(1, 3, 5), stack(2, 3, 1)}, 3);
  State::mItemStack.UpdateData(ItemStackList{stack(8, 4, 3)}, 4);
  State::mItemStack.UpdateData(ItemStackList{stack(2, 3, 6)}, 3);
  EXPECT_THAT(State::mItemStack.mValue().keys(), ElementsAre(8, 2));
  EXPECT_TRUE(State::mItemStack.mPrevValue().empty());

  // Item 8 falls to zero and leaves the list, item 2 goes from 6 to 2, the unknown item 50 is
  // ignored, and item 9 is added as new.
  State::DecItemStack(8, 3);
  State::DecItemStack(2, 4);
  State::DecItemStack(50, 1);
  State::IncItemStack(9, 2);
  EXPECT_THAT(State::mItemStack.mValue().keys(), ElementsAre(2, 9));
  EXPECT_EQ(State::HaveItemStack(2), 2);
  EXPECT_EQ(State::GetHaveCategoryItemStack(3).size(), 1u);
}

TEST_F(GameStateTest, DeckChoicesFallBackToTheMainDeck) {
  // Without teams the defaults are deck 1 for the union and 101 for the arena.
  EXPECT_EQ(State::GetCurrentUnionMainDeckNum(), 1);
  EXPECT_EQ(State::GetCurrentArenaMainDeckNum(), 101);
  State::mTeamData.InitialData({std::make_shared<TeamData>(TeamData{.deck_num = 2, .main_deck_flag = 1}),
                                std::make_shared<TeamData>(TeamData{.deck_num = 3, .cup_deck_flag = 1}),
                                std::make_shared<TeamData>(TeamData{.deck_num = 4})});
  SaveData& saved = *SaveDataManager::Data();
  saved.m_Regist_deck_num_cup_schedule_id = 50;
  saved.m_Cup_main_deck_num = 4;
  saved.m_Regulation_cup_main_deck_num = 9;
  // The saved deck 4 holds for schedule 50, the one it was stored with. Schedule 51 takes deck 3,
  // which has the cup flag. The saved regulation deck 9 is no team here and none is flagged for
  // that cup, so main deck 2 is used.
  EXPECT_EQ(State::GetCupDeckNum(50), 4);
  EXPECT_EQ(State::GetCupDeckNum(51), 3);
  EXPECT_EQ(State::GetRegulationCupDeckNum(50), 2);
}

TEST_F(GameStateTest, LimitsAndLocks) {
  user->game_point = 900;
  user->content_status = 3;
  State::mUserData.InitialData(user);
  // 900 and 100 make exactly the limit of 1000, which is still allowed.
  EXPECT_FALSE(State::IsOverMoney(100));
  // 2^32 is zero in its low 32 bits, so a sum kept in 32 bits would come out as 900 and miss the
  // excess.
  EXPECT_TRUE(State::IsOverMoney(int64_t{1} << 32));
  EXPECT_FALSE(KeloUtility::IsLockedAbroad());
  EXPECT_TRUE(KeloUtility::IsLockedArena());
  // The content status alone leaves the arena locked; a badge with an arena class opens it.
  State::mUserBadge = std::make_shared<UserBadges>(UserBadges{.arena_class = 1});
  EXPECT_FALSE(KeloUtility::IsLockedArena());
}

TEST_F(GameStateTest, TheCupHubClearsTheResultMarksButTheBeginnerCups) {
  State::GetInstance()->ClearCupResultNaviFlg();  // Without badges: nothing to clear.
  State::mUserBadge = std::make_shared<UserBadges>(UserBadges{
      .is_cup_award = 1, .is_regulation_cup_award = 1, .is_challenge_cup_award = 1, .is_beginner_cup_award = 1});
  State::GetInstance()->ClearCupResultNaviFlg();
  EXPECT_EQ(State::mUserBadge->is_cup_award + State::mUserBadge->is_regulation_cup_award +
                State::mUserBadge->is_challenge_cup_award,
            0);
  EXPECT_EQ(State::mUserBadge->is_beginner_cup_award, 1);
}

TEST_F(GameStateTest, AClubConvertsAndClones) {
  user->guild_id = 5;
  user->field_uniform_items->socks_item_id = 31;
  const auto clone = user->Clone();
  // A clone leaves the guild behind and gets a kit object of its own, so changing its kit does not
  // touch the original.
  EXPECT_EQ(clone->guild_id, 0);
  EXPECT_NE(clone->field_uniform_items, user->field_uniform_items);
  // The way through the other user's form and back keeps the guild and the kit and leaves the club
  // level's row filled in.
  const auto back = user->GetConvertOtherUser()->GetConvertUserData();
  EXPECT_EQ(back->guild_id, 5);
  EXPECT_EQ(back->emblem_item_id, 0);
  EXPECT_EQ(back->field_uniform_items->socks_item_id, 31);
  EXPECT_TRUE(back->clubLevelData);
}

TEST_F(GameStateTest, AnOversizedKitPartIsClipped) {
  constexpr platform::Pixel kRed{255, 0, 0, 255};
  std::vector<std::shared_ptr<platform::Texture>> parts(5);
  // The other four parts stay null, so red in the atlas can come from the glove alone.
  parts[State::GLOVE] = std::make_shared<platform::Texture>(100, 300, kRed);
  const State::BodyAtlas atlas = State::AtlasBodyTex(parts);
  constexpr int kScale = State::BODY_ATLAS_SCALE, kSide = State::BODY_ATLAS_TEXELS;
  // The part of 100 by 300 is cut to its place of 64 by 192, and each pixel kept fills a square of
  // kScale by kScale.
  EXPECT_EQ(std::ranges::count(atlas, kRed), 64 * 192 * kScale * kScale) << "each place is the part's pixel";
  // The index is row times kSide plus column: the row just before the last 64 * kScale rows, at
  // column 192 * kScale. This pins where the glove lies, which the count alone does not.
  EXPECT_EQ(atlas[(kSide - 1 - 64 * kScale) * kSide + 192 * kScale], kRed);
}

}  // namespace
