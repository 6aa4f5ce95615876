#include "masterdata/tables/reward_tables.h"
#include "platform/base/settings.h"
#include "services/external_achievement_manager.h"
#include "services/flurry_manager.h"
#include "services/gpg_bridge.h"
#include "services/kelo_flurry_manager.h"
#include "services/social_network.h"
#include "services/tracking_manager.h"
#include "tests/services/services_test.h"
#include "tests/support/tables.h"

using Reporting = ServicesTest;

TEST_F(Reporting, OneAnalyticsSessionFollowsPauseAndResume) {
  KeloFlurryManager::Create();
  // The second Create must not open a second session: the journal shows one start before the
  // pause.
  KeloFlurryManager::Create();
  platform::World::Pause(true);
  platform::World::Pause(false);
  EXPECT_THAT(StandIn::Journal("analytics.on"),
              ElementsAre("analytics.onStartSession()", "analytics.onEndSession()", "analytics.onStartSession()"));
}

TEST_F(Reporting, EventsGoOutUnderTheirLabelsAndOtherArgumentsSendNothing) {
  // Of the thirteen calls in this test six may log. The exact list below therefore also proves
  // that the other seven stay silent.
  for (const int footer : {-1, 0, 3, 7, 8}) KeloFlurryManager::FlurryLogEventFooterMenuButton(footer);
  KeloFlurryManager::FlurryLogEventCommunitySubMenu(5);
  KeloFlurryManager::FlurryLogCup(1, 4, true);
  KeloFlurryManager::FlurryLogCup(1, 2, false);
  KeloFlurryManager::FlurryLogEventPhase(3, 1, 2);
  KeloFlurryManager::FlurryLogEventPhase(4, 2, 0);
  KeloFlurryManager::FlurryLogEventMatchMenu(1, 3);
  KeloFlurryManager::FlurryLogEventMatchMenu(3, 1);
  KeloFlurryManager::FlurryLogEventTopBanner(12);
  EXPECT_THAT(StandIn::Journal("analytics.logEvent"),
              ElementsAre("analytics.logEvent(Scout v2.0)", "analytics.logEvent(Community)",
                          "analytics.logEvent(Continental Phase (Pre-registration period))",
                          "analytics.logEvent([SRC]Stage 4)", "analytics.logEvent([GlP]Match Menu Screen)",
                          R"(analytics.logEvent(Top Banner v2.0, {"banner_id":"12"}))"));
}

TEST_F(Reporting, AFailingAnalyticsCallNeverReachesTheScreen) {
  // The scripted error is spent on the first call, so the same event is recorded the second time.
  StandIn::Script("analytics.logEvent", Outcome::Error);
  EXPECT_EQ(Halvane::FlurryManager::instance()->LogEvent("a"), Halvane::FlurryEventRecourdStatus::None);
  EXPECT_EQ(Halvane::FlurryManager::instance()->LogEvent("a"), Halvane::FlurryEventRecourdStatus::FlurryEventRecorded);
}

TEST_F(Reporting, MilestonesCarryTheirTokens) {
  const auto tracking = TrackingServices::TrackingManager::sInstance();
  EXPECT_FALSE(tracking->IsInited());
  tracking->Init();
  EXPECT_TRUE(tracking->IsInited());
  // Levels 10 and 200 are milestones; 0, 15 and 210 send nothing.
  for (const int level : {0, 10, 15, 200, 210}) tracking->TrackEventClubLevelUp(level);
  tracking->TrackEventCreateClub();
  for (const int tier : {2, 54}) tracking->TrackEventBilling(480, tier, "EUR");
  // Builds the expected line from the settings, so the tokens themselves are not repeated here.
  const auto track = [](const std::string& name, const std::string& rest = "") {
    return "attribution.track(" + platform::Settings::Get("attribution_event_" + name) + rest + ")";
  };
  EXPECT_THAT(StandIn::Journal("attribution.track"),
              ElementsAre(track("levelup_club_10"), track("levelup_club_200"), track("create_club"),
                          track("billing", ", 480 JPY"), track("billing", ", 480 JPY")));
}

TEST_F(Reporting, AchievementsUnlockOnlyWhatThePlatformLists) {
  // The bridge's list is static. Clearing it first makes the single "games.list" call expected at
  // the end independent of earlier tests.
  Halvane::GpgPlugin::GpgBridge::s_achievement.reset();
  SetTable<ExternalAchievementsDataManager>("id,publisher,external_name,achievement_id\n1,2,first_win,1");
  // The cancelled sign-in stands between two successes to show that it clears the saved flag, and
  // the last success leaves the player signed in for the reports below.
  for (const Outcome outcome : {Outcome::Success, Outcome::Cancel, Outcome::Success}) {
    StandIn::Script("games.login", outcome);
    ExternalAchievementManager::SignIn(&ExternalAchievementManager::ProcessAuthenticate);
    Step();
    SaveDataManager::Load();
    EXPECT_EQ(SaveDataManager::Data()->m_IsExternalAchievementLogin, outcome == Outcome::Success);
  }
  std::vector<bool> results;
  for (const char* id : {"unknown", "first_win"}) {
    ExternalAchievementManager::ReportProgress(id, true, [&](bool success) { results.push_back(success); });
    Step(3);
  }
  // The unknown id still gets its callback, with false, but does not reach "games.report".
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_THAT(StandIn::Journal("games.report"), ElementsAre("games.report(first_win, -1)"));
  EXPECT_EQ(StandIn::Calls("games.list").size(), 1u);
}

TEST_F(Reporting, KeysAreSettingsAndStayOutOfTheJournal) {
  // Each accepts an empty list, so the services that use keys must start first to put lines in the
  // journal.
  KeloFlurryManager::Create();
  TrackingServices::TrackingManager::sInstance()->Init();
  SocialNetwork::Instance()->TwitterInitialize();
  for (const char* name : {"analytics_api_key", "attribution_app_token", "microblog_consumer_key_android",
                           "microblog_consumer_secret_android"}) {
    const std::string key = platform::Settings::Get(name, "");
    // Tells a setting that is absent, for which Get returns the fallback, from one that leaked.
    EXPECT_NE(key, "") << name;
    EXPECT_THAT(StandIn::Journal(""), testing::Each(testing::Not(HasSubstr(key)))) << name;
  }
}
