/*
 * Covers the offers made to the player: rewarded adverts, the title screen's support menu and the
 * review prompt. The tests write the tables and save record that decide an offer, then drive the
 * singletons and step frames until a dialog or request appears. For adverts, a scripted outcome
 * settles how the showing ends and prepared replies stand for the server. Results are read from
 * dialog texts, opened addresses and the save record.
 */
#include "core/reply_records.h"
#include "core/save_data_manager.h"
#include "masterdata/language.h"
#include "masterdata/tables/reward_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "platform/base/text.h"
#include "services/kelo_review_prompt.h"
#include "services/rewarded_ads_manager.h"
#include "services/vexmo_manager.h"
#include "services/web_contact_manager.h"
#include "tests/services/services_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"
#include "ui/back_button_manager.h"
#include "ui/dialogs/choice_window.h"
#include "ui/dialogs/three_button_dialog.h"

using Offers = ServicesTest;
using Kind = KeloReviewPrompt::ReviewEventKind;

TEST_F(Offers, AnAdvertIsOfferedWithinItsLimitAndPastItsInterval) {
  SetTable<AdRewardsDataManager>(
      "id,ad_type,reward_limit,interval,publisher_flag,rewards\n1,1,3,60,2,[]\n2,2,0,0,1,[]");
  const auto ads = RewardedAdsManager::mInstance();
  EXPECT_TRUE(ads->IsActive(AD_TYPE::SHOP));
  EXPECT_FALSE(ads->IsActive(AD_TYPE::STAMINA));
  EXPECT_FALSE(ads->IsActive(AD_TYPE::NONE));
  // Writes the moment that many minutes ago as text, since AdStatus keeps its last showing as a
  // string.
  const auto ago = [](double minutes) {
    return GameStateManager::GetTimeZoneTypeTime(1).AddMinutes(-minutes).ToString("yyyy-MM-dd HH:mm:ss");
  };
  // The interval must be exceeded: 60 minutes is still refused and 60.5 is accepted. A count of 3
  // meets the limit of 3 and refuses whatever the time says, while an empty or unreadable time
  // imposes no wait.
  const std::tuple<int, std::string, bool> cases[] = {{2, ago(60), false}, {2, ago(60.5), true}, {3, ago(999), false},
                                                      {2, "", true},       {2, "soon", true},    {3, "", false}};
  for (const auto& [count, last, offered] : cases) {
    GameStateManager::mAdStatuses = {std::make_shared<AdStatus>(AdStatus{1, count, last})};
    EXPECT_EQ(ads->IsActive(AD_TYPE::SHOP), offered) << count << " " << last;
  }
  // The list is static, so the last case would otherwise stay in it after the test.
  GameStateManager::mAdStatuses.clear();
}

TEST_F(Offers, OnlyAFailedAdvertGivesNothing) {
  PreparedReplies replies;
  int rewarded = 0;
  const auto show = [&](const char* operation, Outcome outcome) {
    StandIn::Script(operation, outcome);
    RewardedAdsManager::mInstance()->ShowAd(AD_TYPE::SHOP, [&] { ++rewarded; });
    Step(2);
  };
  const auto take_reward = [&] {
    WaitForTransport();
    EXPECT_EQ(DialogText(), "You received Medals ×2.\n");
    AnswerDialog();
  };
  show("adverts.show", Outcome::Error);
  EXPECT_THAT(replies.sent, IsEmpty());

  // Two replies, because both showings below end in a reward: a cancelled advert and one that
  // could not be made ready.
  for (int i = 0; i < 2; ++i) replies.Add(R"({"rewards": [{"target_type": 2, "target_value": 4, "cnt": 2}]})");
  show("adverts.show", Outcome::Cancel);
  take_reward();
  // Here a dialog comes before the reward's own, hence the extra answer.
  show("adverts.ready", Outcome::Error);
  AnswerDialog();
  take_reward();
  EXPECT_EQ(rewarded, 2);
}

TEST_F(Offers, TheTitlesSupportMenuOpensTheFormWithItsParameters) {
  // Before the log-in the page is in the save record's language, and the form's code goes before the query.
  SetTable<WebViewUrlDataManager>(
      "id,url_type,url,start_at,end_at\n1,25,https://help.example/support/"
      "?language_id=<language_id>,2020-01-01 00:00:00,2040-01-01 00:00:00");
  SaveDataManager::Data()->region_id = 1;
  SaveDataManager::Data()->m_LanguageID(DataBase::Language::EN);
  const auto contact = WebContactManager::Instance();
  contact->ShowChoiceDialog(true);
  EXPECT_EQ(contact->node()->GetAllInChildren<ChoicePanel>().size(), 2u);
  const auto window = contact->node()->GetInChildren<CustomChoiceWindow>();
  window->Select(0);  // The help centre has no address here.
  window->Select(1);
  // The table's "support/?language_id=<language_id>" becomes "support/KLO417?language_id=2&id=":
  // EN fills in 2, and the encoded parameters follow "id=".
  const std::string prefix = "https://help.example/support/KLO417?language_id=2&id=";
  ASSERT_THAT(Device::OpenedUrls(), ElementsAre(testing::StartsWith(prefix)));
  // The escaping was applied last, so it is undone before the decoding.
  const std::string parameters =
      VexmoManager::DecodeVintrel(platform::UnescapeUri(Device::OpenedUrls()[0].substr(prefix.size())));
  // The uuid was encoded by itself before the whole text was, so one decoding leaves it encoded.
  EXPECT_THAT(parameters,
              testing::StartsWith("contact=Title&uuid=" + VexmoManager::EncodeVintrel(VexmoManager::GetAID()) +
                                  "&coachid=&appver=1.0.0&"));
}

TEST_F(Offers, AReviewIsAskedForUntilItIsAnswered) {
  const auto prompt = KeloReviewPrompt::s_Instance();
  const auto asks = [&](Kind kind, int value, int answer) {
    prompt->ShowReviewPrompt(kind, value, 313);
    if (!prompt->IsExistDialog()) return false;
    StepSeconds(1);
    platform::World::Find<ThreeButtonDialog>()->Call("OnButtonClick", answer);
    StepSeconds(1);
    return true;
  };
  EXPECT_FALSE(asks(Kind::AREA_END, 3, -1));
  EXPECT_FALSE(asks(Kind::CUP_END, 4, -1));
  EXPECT_FALSE(asks(Kind::SCOUT_RESULT, 1, -1));
  SaveDataManager::Data()->m_RarePlayerScoutNum = 3;
  EXPECT_TRUE(asks(Kind::SCOUT_RESULT, 1, -1));
  for (const int answer : {0, 1, 2}) {
    EXPECT_TRUE(asks(Kind::AREA_END, 4, answer));
    // Reading the record again shows that the answer was saved and not just held in memory.
    SaveDataManager::Load();
    EXPECT_FALSE(asks(Kind::AREA_END, 4, answer));
    // Changing the stored version makes the prompt due again for the next answer.
    SaveDataManager::Data()->m_ReviewVersion = 2;
  }

  // The loop leaves the version at 2, for which the prompt asked again, so the dialog already open
  // is what holds it back here.
  ThreeButtonDialog::Show({});
  prompt->ShowReviewPrompt(Kind::AREA_END, 4);
  EXPECT_FALSE(BackButtonManager::Instance()->IsRegisterObject(prompt->node()));
}
