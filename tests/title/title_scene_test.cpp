// What a journey cannot arrange: odd log-in replies, a damaged save file, and the ways back into the title.
#include "title/title_scene.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/command.h"
#include "api/network_manager.h"
#include "api/status_code.h"
#include "core/game.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/utility.h"
#include "formation/team_messages.h"
#include "home/top_scene.h"
#include "home/web/web_view_dialog.h"
#include "masterdata/language.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "model/team_data.h"
#include "platform/base/enum.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/device/stand_in.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/server_test.h"
#include "title/login_bonus_scene.h"
#include "title/pass_setting.h"
#include "title/sns_device_change.h"
#include "title/sns_next.h"
#include "title/sns_select.h"
#include "tools/harness/driver.h"
#include "tools/harness/headless.h"
#include "tools/harness/screen_query.h"
#include "training/training_messages.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

namespace {

using harness::Target;
using Network::Command;
using platform::Json;

class TitleTest : public ServerTest {
 protected:
  TitleTest() {
    harness::PrepareHeadless();
    server.Control("seasoned-club");
  }

  void Tap(const std::string& text) { driver.Tap(Target::Text(text)); }
  void TapNode(const std::string& path) { driver.Tap(Target::Path(path)); }
  void Expect(const std::string& text) { driver.WaitFor(Target::Text(text), 10); }

  void WaitForScene(SceneName scene) {
    const Ref<SceneChanger> changer = SceneChanger::Instance();
    driver.WaitUntil([&] { return changer->GetNowScene() == scene && !changer->IsSceneChanging(); },
                     "the scene did not come");
  }

  // The log-in shows its campaigns and the news page before the home screen.
  void WaitForHome() {
    const Ref<SceneChanger> changer = SceneChanger::Instance();
    for (int second = 0; second < 60; ++second) {
      if (changer->GetNowScene() == SceneName::TOP && !changer->IsSceneChanging()) return;
      // A window may still be sliding in, and then it takes no tap.
      try {
        if (driver.Shows(Target::Path("WebViewDialog/Close"))) {
          TapNode("WebViewDialog/Close");
          continue;
        }
        if (driver.Shows(Target::Text("Tap to continue"))) {
          Tap("Tap to continue");
          continue;
        }
      } catch (const std::exception&) {
      }
      driver.Wait(1);
    }
    WaitForScene(SceneName::TOP);
  }

  void CloseNews() {
    driver.Wait(5);
    if (DialogManager::mInstance()->IsExistWebViewDialog()) TapNode("CanvasDialog/Close");
    driver.Wait(1);
  }

  void OpenTitle() {
    Game::Boot();
    driver.WaitFor(Target::Text("Language"));
    Tap("OK");
    Tap("Download");
    CloseNews();
  }

  void EnterGame() {
    TapNode("Title/Start");
    WaitForHome();
    driver.Wait(3);
  }

  // Presses Start, and lets the real log-in reply arrive with these keys changed.
  void StartWithLogin(const std::map<std::string, int>& changes) {
    const Json status = Post(Command::GetApplicationStatus);
    Json login = Post(Command::Login, Json::Object({{"uuid", NetworkManager::mInstance()->mUUID}}).Dump());
    for (const auto& [key, value] : changes) login[key] = value;
    PreparedReplies replies;
    replies.Add(status);
    replies.Add(login);
    driver.after_frame = [&] {
      if (replies.sent.size() == 2) NetworkManager::mInstance()->responder = nullptr;
    };
    TapNode("Title/Start");
    driver.StepUntil([&] { return replies.sent.size() == 2; }, 10);
    driver.after_frame = nullptr;
  }

  harness::Driver driver;
};

TEST(TitleSizeTest, MegabytesRoundUpToATenth) {
  const std::pair<int64_t, const char*> cases[] = {
      {1, "0.1"}, {1 << 20, "1.0"}, {(1 << 20) + 1, "1.1"}, {int64_t{3} * INT32_MAX, "6144.0"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(TitleScene::MegabytesText(bytes), text);
}

TEST_F(TitleTest, StartUpReachesAnalyticsAttributionAndPush) {
  platform::StandIn::Reset();
  OpenTitle();
  for (const char* call : {"analytics.onStartSession", "attribution.start", "push.register"})
    EXPECT_EQ(platform::StandIn::Calls(call).size(), 1u) << call;
}

TEST_F(TitleTest, ADamagedSaveFileIsReportedAndReplaced) {
  platform::WriteFile(Utility::GetDocumentPath() + SaveDataManager::SAVE_FILENAME, "not a save file");
  Game::Boot();
  Expect("were damaged");
  Tap("OK");
  // The texts let go with the damaged file are read again before the title shows any of them, not a frame later.
  for (int frame = 0; frame < 60; ++frame) {
    driver.Step(1);
    ASSERT_EQ(harness::FindRawKey(), std::nullopt) << "at frame " << frame;
  }
  Tap("Download");
  CloseNews();
  EnterGame();
  EXPECT_TRUE(SaveDataManager::Load());
}

TEST_F(TitleTest, AWarningAndARefundNoticeLeadOnIntoTheGame) {
  OpenTitle();
  StartWithLogin({{"limit_level", 2}, {"refund_amount", 120}, {"refund_state", 1}});
  Expect("broken the terms of use again");
  Tap("OK");
  Expect("120 unused paid coins");
  // The notice stands a line clear of the top of its scroll view, and two of its foot.
  int notices = 0;
  for (const Ref<platform::Text>& text : platform::World::FindAll<platform::Text>()) {
    const std::string& notice = text->text();
    if (notice.find("120 unused") == std::string::npos) continue;
    ++notices;
    EXPECT_TRUE(notice.starts_with("\n") && !notice.starts_with("\n\n") && notice.ends_with(".\n\n")) << notice;
  }
  EXPECT_EQ(notices, 1);
  TapNode("Refund/Close");
  WaitForHome();
}

TEST_F(TitleTest, AnUnknownLimitLevelIsNoObstacle) {
  OpenTitle();
  StartWithLogin({{"limit_level", 77}});
  WaitForHome();
}

// A second deck's bench is filled from the first deck's footballers that it lacks (the server keeps the first full).
TEST_F(TitleTest, AShortBenchIsFilledOnTheWayBackIn) {
  OpenTitle();
  EnterGame();
  const auto first = GameStateManager::mTeamData.mValue().front();
  const auto deck = first->Clone();
  deck->deck_num = first->deck_num + 1;
  const auto& owned = GameStateManager::mOwnedFootballerData.mValue();
  const auto reserve =
      std::ranges::find_if(owned, [&](const auto& entry) { return !first->IsPlayerInTeam(entry.first); });
  ASSERT_NE(reserve, owned.end());
  const int64_t kept = deck->subPlayers[5] = reserve->first;
  deck->subPlayers[6] = 0;
  deck->WorkToParam();
  ASSERT_TRUE(Call<Network::MessageSaveUserTeam>(TakeResult, 0, deck->deck_num, deck, 0, std::nullopt)->mIsSuccess);

  GameStateManager::GotoTitle();
  WaitForScene(SceneName::TITLE);
  EnterGame();
  const auto filled = GameStateManager::GetTeamData(deck->deck_num);
  EXPECT_EQ(filled->subPlayers[5], kept);
  EXPECT_NE(filled->subPlayers[6], 0);
  EXPECT_EQ(server.Control("count save_user_team"), "2");
}

// A footballer away studying abroad cannot sit on a bench: a club from before the bench grew whose only reserves are
// abroad is not sent to the bench error at every start, but has its places filled by the server, without them.
TEST_F(TitleTest, ReservesAwayStudyingAbroadAreLeftOffTheBench) {
  OpenTitle();
  EnterGame();
  server.Control("old-bench 2");
  std::vector<int64_t> abroad;
  for (const std::string& id : platform::Split(server.Control("reserves"), ' ')) {
    const auto sent = Call<Network::MessageUseAbroadTicket>(
        TakeResult, std::stoi(id), static_cast<int>(abroad.size()) + 1, 1, std::vector<MasterVersion>{}, std::nullopt);
    ASSERT_TRUE(sent->mIsSuccess) << platform::EnumName(sent->mStatusCode);
    abroad.push_back(std::stoll(id));
  }
  ASSERT_EQ(abroad.size(), 2u);

  GameStateManager::GotoTitle();
  WaitForScene(SceneName::TITLE);
  EnterGame();
  EXPECT_FALSE(DialogManager::mInstance()->IsExistErrorDialog());
  const auto first = GameStateManager::mTeamData.mValue().front();
  for (const int64_t id : first->subPlayers) EXPECT_NE(id, 0);
  for (const int64_t id : abroad) EXPECT_FALSE(first->IsPlayerInTeam(id)) << id;
  EXPECT_EQ(server.Control("count add_user_footballer"), "1");
}

TEST_F(TitleTest, MaintenanceAndALanguageChangeEndOnAWorkingTitle) {
  OpenTitle();
  EnterGame();
  GameStateManager::GotoTitle(false, true);
  WaitForScene(SceneName::TITLE);
  CloseNews();
  EnterGame();

  // As the settings screen saves a new language.
  SaveDataManager::Data()->m_LanguageID(DataBase::Language::FR);
  SaveDataManager::Data()->m_OldLanguageID(DataBase::Language::FR);
  GameStateManager::ChangeRegion();
  WaitForScene(SceneName::TITLE);
  Expect("Mo de données");
  TapNode("CanvasDialog/Yes");
  CloseNews();
  EnterGame();
}

TEST_F(TitleTest, WithoutANewsPageTheTitleStillStarts) {
  OpenTitle();
  EnterGame();
  SaveDataManager::Data()->m_WebViewUrls.clear();
  WebViewUrlDataManager::Instance()->Reset();
  {
    PreparedReplies replies;
    replies.Add(R"({"versions": []})");
    GameStateManager::GotoTitle(false, true);
    WaitForScene(SceneName::TITLE);
    driver.StepUntil([&] { return !replies.sent.empty(); }, 10);
    driver.Wait(2);
    EXPECT_FALSE(DialogManager::mInstance()->IsExistWebViewDialog());
  }
  EnterGame();
}

// The home screen's entry: a link that waits to be followed goes before a pending bonus, which waits for the next one.
TEST_F(TitleTest, AWaitingLinkGoesBeforeAPendingBonusAndFreesTheScreen) {
  OpenTitle();
  EnterGame();
  TopScene::Instance()->OnButtonClickNews();
  driver.WaitFor(Target::Path("NewsDialog"), 10);
  TopScene::mAchievementOpen = true;
  GameStateManager::mUnreceivedLoginBonus = true;
  driver.Wait(1);
  driver.Back();
  driver.WaitFor(Target::Path("AchievementDialog"), 10);
  driver.Wait(1);
  EXPECT_FALSE(TopScene::mAchievementOpen);
  EXPECT_TRUE(GameStateManager::mUnreceivedLoginBonus);
  EXPECT_FALSE(DialogManager::mInstance()->IsNetworkAccess());
  EXPECT_EQ(SceneChanger::Instance()->GetNowScene(), SceneName::TOP);
  GameStateManager::mUnreceivedLoginBonus = false;
}

// An error that the log-in told at the title stays in front as the log-in bonus comes: the day's second visit, with no
// campaign due, shows the news with the scene, under the change's own fade, and the error's OK, tapped as soon as the
// player can, answers it. The news opened only once the bare backdrop had faded in, beneath the error, and took that
// tap as one made on it before it was seen: the error stayed on the screen over the news.
TEST_F(TitleTest, TheLogInsErrorIsAnsweredAsTheLogInBonusComesWithItsNews) {
  OpenTitle();
  EnterGame();
  GameStateManager::GotoTitle(false, true);
  WaitForScene(SceneName::TITLE);
  CloseNews();
  // The title's news unseen, as when Start is tapped while the title gets ready: the log-in shows it.
  LoginBonusScene::mNewsReadAtTitle = false;
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  const Ref<DialogManager> dialogs = DialogManager::mInstance();
  bool told = false;
  bool was_black = false;
  std::optional<bool> news_as_it_shows;
  std::vector<int> answers;
  driver.after_frame = [&] {
    if (!changer->IsSceneChanging() || changer->GetNextScene() != SceneName::LOGIN_BONUS) return;
    if (!std::exchange(told, true)) {
      dialogs->CallAppliDialogError(
          "failed", BaseDialog::ButtonType::Ok, true, [&](Ref<Dialog>, int result) { answers.push_back(result); },
          Network::StatusCode::MAINTENANCE);
    }
    const bool black = Fader::Instance()->IsBlack();
    if (was_black && !black && !news_as_it_shows) news_as_it_shows = dialogs->IsExistWebViewDialog();
    was_black = was_black || black;
  };
  TapNode("Title/Start");
  driver.StepUntil([&] { return told; }, 30);
  driver.Tap(Target::Path("CanvasError/Ok"));
  driver.Wait(1);
  driver.after_frame = nullptr;
  EXPECT_EQ(news_as_it_shows, std::optional(true)) << "the news comes with the scene as it fades in";
  EXPECT_EQ(answers, std::vector<int>{0});
  EXPECT_FALSE(dialogs->IsExistErrorDialog());
  EXPECT_TRUE(dialogs->IsExistWebViewDialog());
  WaitForHome();
}

// The log-in's news is shown before the home screen is loaded: its link to the achievements opens them once the home
// screen is there.
TEST_F(TitleTest, TheLogInNewsLinkToTheAchievementsOpensThem) {
  OpenTitle();
  platform::Settings::Set("app_url_scheme_1", "app");
  TopScene::mAchievementOpen = false;
  // The title's news unseen, as when Start is tapped while the title gets ready: the log-in shows it.
  LoginBonusScene::mNewsReadAtTitle = false;
  TapNode("Title/Start");
  for (int second = 0; second < 60 && !driver.Shows(Target::Path("WebViewDialog/Close")); ++second) {
    try {
      if (driver.Shows(Target::Text("Tap to continue"))) Tap("Tap to continue");
    } catch (const std::exception&) {
    }
    driver.Wait(1);
  }
  const auto page = platform::World::Find<WebViewDialog>();
  ASSERT_TRUE(page);
  EXPECT_NE(SceneChanger::Instance()->GetNowScene(), SceneName::TOP);
  page->TriggerOpenURL("app://achievement");
  driver.WaitFor(Target::Path("AchievementDialog"), 30);
  EXPECT_FALSE(TopScene::mAchievementOpen);
}

TEST_F(TitleTest, TheDivisionDialogListsTheDevicesClub) {
  OpenTitle();
  EnterGame();
  std::optional<int> result;
  DialogManager::mInstance()->CallDivisionDialog([&](Ref<Dialog>, int answer) { result = answer; });
  Expect("Level 20");
  EXPECT_FALSE(driver.Shows(Target::Text("Switch")));
  TapNode("DivisionSelect/Close");
  driver.Wait(0.5f);
  EXPECT_EQ(result, 0);
}

TEST_F(TitleTest, AClubIsMadeTransferableByPasswordAndByLink) {
  OpenTitle();
  EnterGame();
  SNSSelect::CreateInstance();
  Tap("Transfer ID and password");
  Tap("OK");
  for (const auto& [password, answer] : {std::pair{"Short1", "8 to 16 characters long"},
                                         {"with space A1", "Use only letters and digits"},
                                         {"nocapital1", "Use only letters and digits"},
                                         {"Secret123", "*********"}}) {
    TapNode("PassSetting/Password");
    driver.ClearText();
    driver.Type(password);
    TapNode("PassSetting/Ok");
    Expect(answer);
    TapNode("BaseDialog/Ok");
  }
  EXPECT_EQ(server.Control("count save_user_password"), "1");

  SNSSelect::CreateInstance();
  Tap("Social account");
  Tap("OK");
  Tap("Confirm");
  Expect("is now linked");
  Tap("OK");
  driver.Wait(0.5f);
  EXPECT_EQ(server.Control("count social_login"), "2");
  EXPECT_FALSE(SNSNext::IsInstance());
  EXPECT_FALSE(SNSSelect::IsInstance());
}

// Once the binding request has been sent, a club list that finds the account already registered ends the transfer;
// and when the player agrees to replace this device's club, the Apple path goes on to the club list as well.
TEST_F(TitleTest, ReplacingThisDevicesClubLeadsBackToTheClubList) {
  using Type = SNSDeviceChange::SnsChangeType;
  using enum Network::StatusCode;
  OpenTitle();
  Ref<SNSDeviceChange> transfer;
  for (const Ref<Node>& root : platform::World::Roots()) {
    if (!transfer) transfer = root->GetInChildren<SNSDeviceChange>(platform::Include::Inactive);
  }
  ASSERT_TRUE(transfer);
  const std::string club_list = R"({"user_list": [{"user_id": 7, "division_id": 1, "emblem_item_id": 0,
      "club_name": "Harbour Rovers", "short_club_name": "HR", "level": 12, "nationality_id": 1, "hometown_id": 1,
      "tutorial_status": 0, "language_id": 1, "region_id": 1, "invitation_id": 1, "push_notification": "",
      "played_at": "2030-05-15 12:00:00"}]})";
  const std::string moved = R"({"terminal_changed_at": null, "password_banned_at": null, "user_list": [],
                                "division_list": []})";
  const auto answer = [&](const char* text, const char* window) { driver.Tap(Target{.text = text, .path = window}); };
  {
    PreparedReplies replies;
    replies.Add(moved);
    replies.Add(club_list);
    replies.Add(moved, TERMINAL_CHANGE_UUID_ALREADY_EXIST);
    replies.AddStatus(SOCIAL_LOGIN_SNS_IDENTIFICATION_NUM_ALREADY_EXIST);
    transfer->SnsDeviceChangeStart(Type::FACEBOOK);
    answer("OK", "CanvasDialog");
    answer("Confirm", "SystemAlert");
    Expect("Harbour Rovers");
    answer("OK", "CanvasDialog");
    answer("OK", "CanvasError");
    Expect("The club was not transferred.");
    Tap("OK");
    driver.Wait(0.5f);
    ASSERT_EQ(replies.sent.size(), 4U);
    EXPECT_EQ(replies.sent[2].body["is_rewriting"].AsInt(), 1);
    EXPECT_EQ(replies.sent[3].path, "social_user_info");
    EXPECT_FALSE(transfer->IsRunning());
  }
  {
    PreparedReplies replies;
    replies.Add(moved, TERMINAL_CHANGE_UUID_ALREADY_EXIST);
    replies.Add(club_list);
    transfer->SnsDeviceChangeStart(Type::APPLE);
    answer("OK", "CanvasDialog");
    answer("Confirm", "SystemAlert");
    answer("OK", "CanvasError");
    Expect("Harbour Rovers");
    Tap("No");
    Expect("Nothing has been changed");
    Tap("OK");
    driver.Wait(0.5f);
    ASSERT_EQ(replies.sent.size(), 2U);
    EXPECT_EQ(replies.sent[0].body["sns_type"].AsInt(), SNSDeviceChange::kApple);
    EXPECT_EQ(replies.sent[1].path, "social_user_info");
    EXPECT_EQ(replies.sent[1].body["sns_type"].AsInt(), SNSDeviceChange::kFacebook);
    EXPECT_FALSE(transfer->IsRunning());
  }
}

}  // namespace

// Back on the home screen, its requests follow one another behind one mask: a tap between two of them would meet the
// screen in one frame and the mask in the next, and be lost.
TEST_F(TitleTest, TheHomeScreenHoldsItsMaskFromItsFirstRequestToItsLast) {
  OpenTitle();
  EnterGame();
  TapNode("Footer/Scout");
  WaitForScene(SceneName::SCOUT);
  driver.WaitFor(Target::Path("Top/Go"));
  std::string masks;
  driver.after_frame = [&] {
    if (SceneChanger::Instance()->GetNowScene() != SceneName::TOP) return;
    const char mask = DialogManager::mInstance()->IsNetworkAccess() ? '#' : '.';
    if (masks.empty() || masks.back() != mask) masks += mask;
  };
  TapNode("Return");
  WaitForScene(SceneName::TOP);
  driver.Wait(5);
  driver.after_frame = nullptr;
  EXPECT_EQ(masks.substr(masks.find('#')), "#.");
}
