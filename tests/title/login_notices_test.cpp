#include <gmock/gmock.h>

#include "api/cup_records.h"
#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/user_data.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/format.h"
#include "platform/scene/layout.h"
#include "platform/ui/text.h"
#include "tests/core/probe_scene.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "title/login_bonus_notices.h"
#include "title/login_bonus_scene.h"
#include "tools/harness/driver.h"
#include "ui/controls/remaining_time.h"
#include "ui/fader.h"

namespace {

using Login::CampaignWindow;
using Display = CampaignWindow::DisplayType;

class LoginNoticesTest : public GameTest {
 protected:
  LoginNoticesTest() {
    InstallSampleContent({"campaign", "language_login"});
    user->division_id = 1;
    GameStateManager::mUserData.mValue(user);
  }

  // A window as the scene holds it, for one visit.
  static Ref<CampaignWindow> Window() {
    return platform::BuildTemplate(R"(
      <fill>
        <CampaignWindow eRawImage="#picture" e_CountDownIconObject="#icon" e_CountDownLabelText="#label"
                        e_CountDownValueText="#value" e_CampaignRemainTime="#value" e_ScheduleText="#schedule"/>
        <raw-image id="picture"/><icon id="icon"/><text id="label"/><countdown id="value"/><text id="schedule"/>
      </fill>)",
                                   "test.xml")
        ->Clone()
        ->Get<CampaignWindow>();
  }

  // The ids shown in one visit, in order.
  static std::vector<int> Visit() {
    const Ref<CampaignWindow> window = Window();
    std::vector<int> shown;
    while (window->Init()) shown.push_back(int(shown.size()));
    return shown;
  }

  static void Campaigns(const std::string& rows) {
    SetTable<CampaignSchedulesDataManager>(
        "id,campaign_type,division_id,target_value,image,assetbundle_no,time_zone_type,start_at,end_at,is_display,"
        "display_start_at,display_end_at\n" +
        rows);
  }

  std::shared_ptr<UserData> user = std::make_shared<UserData>();
};

constexpr const char* kRunning = "0,2030-05-14 00:00:00,2030-05-20 00:00:00";

TEST_F(LoginNoticesTest, CampaignsOfOnePeriodShowOnceEach) {
  Campaigns(
      platform::Format("1,1207,0,0,scout_week,1,{0},0,,\n2,1207,1,0,double_money,1,{0},0,,\n"
                       "3,1207,2,0,double_money,1,{0},0,,\n4,1207,0,0,no_such_picture,1,{0},0,,",
                       kRunning));
  EXPECT_EQ(Visit().size(), 2u) << "another division's and one without its picture are left out";
  EXPECT_TRUE(SaveDataManager::IsCampaignDisplayed(1) && SaveDataManager::IsCampaignDisplayed(2));
  EXPECT_TRUE(Visit().empty()) << "the next visit while they run";
}

TEST_F(LoginNoticesTest, OnlyTheFirstOfATypeWithoutSimilarsIsShown) {
  Campaigns(platform::Format("1,1204,0,1201,scout_week,1,{0},0,,\n2,1204,0,1201,double_money,1,{0},0,,", kRunning));
  EXPECT_EQ(Visit().size(), 1u);
  EXPECT_EQ(Visit().size(), 1u) << "a log-in campaign is shown on every visit";

  Campaigns(platform::Format("1,1204,0,0,scout_week,1,{0},0,,", kRunning));
  EXPECT_TRUE(Visit().empty()) << "only on the first play of the day";

  Campaigns(platform::Format("1,1202,0,0,scout_week,1,{0},0,,", kRunning));
  SaveDataManager::Data()->m_CampaignAssetUpdate = true;
  EXPECT_EQ(Visit().size(), 1u);
  SaveDataManager::Data()->m_CampaignAssetUpdate = false;
  EXPECT_TRUE(Visit().empty()) << "a new footballer is announced only after an update";
}

TEST_F(LoginNoticesTest, AFutureDisplayShowsItsScheduleAndARunningOneItsCountdown) {
  Campaigns(platform::Format(
      "1,1207,0,0,scout_week,1,{0},1,2030-05-16 04:00:00,2030-05-18 04:00:00\n"
      "2,1207,0,0,scout_week,1,{0},1,2030-05-14 04:00:00,2030-05-18 04:00:00\n3,1207,0,0,scout_week,1,{0},0,,",
      kRunning));
  const Ref<CampaignWindow> window = Window();
  ASSERT_TRUE(window->Init());
  EXPECT_EQ(window->display_type(), Display::PRE_OPEN);
  EXPECT_TRUE(window->e_ScheduleText->node()->active());
  EXPECT_THAT(window->e_ScheduleText->text(), testing::HasSubstr("16 May"));
  EXPECT_FALSE(window->e_CountDownIconObject->active());
  ASSERT_TRUE(window->Init());
  EXPECT_EQ(window->display_type(), Display::OPEN);
  EXPECT_TRUE(window->e_CountDownIconObject->active() && !window->e_ScheduleText->node()->active());
  ASSERT_TRUE(window->Init());
  EXPECT_EQ(window->display_type(), Display::NONE);
  EXPECT_FALSE(window->e_CountDownIconObject->active() || window->e_ScheduleText->node()->active());
}

// A running campaign's end is told in one coarse number, as the home banner tells it: never a clock of 39 hours
// beside "3 days" on the day before.
TEST_F(LoginNoticesTest, ARunningCampaignsEndIsToldInWholeDaysThenHoursThenMinutes) {
  const struct {
    const char* end;
    const char* text;
  } cases[] = {
      {"2030-05-18 04:00:00", "3 days"},  // 64 hours left
      {"2030-05-17 03:00:00", "2 days"},  // 39 hours left
      {"2030-05-16 11:59:58", "23 h"},    // a second short of a day, with the last second
      {"2030-05-15 17:30:00", "5 h"},    {"2030-05-15 12:12:30", "12 min"},
  };
  int id = 0;
  for (const auto& each : cases) {
    // Each is shown once a period, so each is a campaign of its own.
    Campaigns(platform::Format("{0},1207,0,0,scout_week,1,{1},1,2030-05-14 04:00:00,{2}", ++id, kRunning, each.end));
    const Ref<CampaignWindow> window = Window();
    ASSERT_TRUE(window->Init());
    ASSERT_EQ(window->display_type(), Display::OPEN);
    window->e_CampaignRemainTime->OnStart();
    window->e_CampaignRemainTime->OnStep();
    EXPECT_EQ(window->e_CountDownValueText->text(), each.text) << each.end;
  }
}

TEST_F(LoginNoticesTest, ACupIsAnnouncedOnlyForAnEnteredOne) {
  user->content_status = 99;
  LoginBonusScene::mEntryCups.clear();
  EXPECT_FALSE(Login::CupWindow::IsNotice());
  auto cup = std::make_shared<CurrentCup>();
  cup->cup_type = 3;
  LoginBonusScene::mEntryCups = {cup};
  EXPECT_FALSE(Login::CupWindow::IsNotice()) << "a challenge cup is not announced";
  EXPECT_TRUE(Login::CupWindow::IsChallengeCupNotice());
  cup->cup_type = 2;
  EXPECT_TRUE(Login::CupWindow::IsNotice());
  EXPECT_TRUE(LoginBonusScene::LoadLanguageTexture("HoldingTitle01"));
  LoginBonusScene::mEntryCups.clear();
}

// The cup's notice, the visit's last window, stays while the scene change fades it out to the home: the step that ends
// the visit has no fade of its own, and its window, hidden under a black cover as the change began, left the player
// the bare black for as long as the fade-out. The visit's windows go with its scene, once the black hides them.
TEST_F(LoginNoticesTest, TheCupsNoticeStaysWhileTheSceneChangeFadesItOutToTheHome) {
  ProbeScene::ReplaceScenes({SceneName::LOGIN_BONUS});
  Campaigns("");
  // A club that every mode is open to, entered in today's cup.
  user->content_status = 1000;
  user->language_id = 1;
  auto cup = std::make_shared<CurrentCup>();
  cup->cup_type = 2;
  LoginBonusScene::mEntryCups = {cup};
  SaveDataManager::Data()->m_LoginCupNotice = false;
  platform::Text::SetTranslator(&TextDataManager::Change);
  harness::Driver driver;
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  ASSERT_TRUE(changer->SceneChange(SceneName::LOGIN_BONUS, true));
  driver.WaitFor(harness::Target::Text(TextDataManager::Change("MSG_LOGBO_T_CUP_HELD")));
  const Ref<Node> visit = changer->GetScene(SceneName::LOGIN_BONUS);
  ASSERT_TRUE(visit);
  const Ref<Node> notice = visit->FindDeep("CupWindow"), black = visit->FindDeep("Black");
  ASSERT_TRUE(notice && black);
  int fading_out = 0, shown = 0;
  driver.after_frame = [&] {
    if (!changer->IsSceneChanging() || Fader::Instance()->GetState() != FaderState::FADE_OUT) return;
    ++fading_out;
    shown += notice && notice->IsActiveInTree() && black && !black->IsActiveInTree();
  };
  driver.Tap(harness::Target::Text(TextDataManager::Change("MSG_LOGBO_T_TAP_TO_GO_ON")));
  driver.WaitUntil([&] { return changer->GetNowScene() == SceneName::TOP && !changer->IsSceneChanging(); },
                   "the home comes");
  driver.after_frame = nullptr;
  EXPECT_GT(fading_out, 2);
  EXPECT_EQ(shown, fading_out) << "frames of the scene change's fade-out that showed no notice";
  EXPECT_FALSE(changer->GetScene(SceneName::LOGIN_BONUS)) << "the visit goes with its windows";
  LoginBonusScene::mEntryCups.clear();
}

}  // namespace
