#include "api/message.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

#include "api/account_messages.h"
#include "api/command.h"
#include "api/error_rules.h"
#include "api/master_messages.h"
#include "api/message_queue.h"
#include "api/network_manager.h"
#include "api/start_up_messages.h"
#include "api/user_messages.h"
#include "core/game.h"
#include "core/game_state_manager.h"
#include "core/reply_records.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/settings.h"
#include "platform/device/device.h"
#include "scout/gacha_messages.h"
#include "shop/exchange/exchange_messages.h"
#include "shop/exchange/user_box_messages.h"
#include "shop/item_messages.h"
#include "shop/item_use_messages.h"
#include "squad/requests/squad_messages.h"
#include "tests/support/expected_errors.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"
#include "tests/support/world_test.h"
#include "ui/dialog_manager.h"

namespace Network {
namespace {

using enum StatusCode;
using testing::HasSubstr;
using testing::Not;

Json LoginReply() {
  return *Json::Parse(R"({"session_id": "fresh", "user_teams": [], "user_footballers": [], "user_formations": [1],
    "entry_cups": null, "use_agreement": 1, "jwt": "chat", "refund_amount": 0, "refund_state": 0, "uuid_hash": ""})");
}

Json WithUser(Json reply, const UserData& user) {
  reply["common"]["user"] = platform::ToJson(user);
  return reply;
}

class MessageTest : public WorldTest {
 protected:
  static platform::TemporaryFolder& Home() {
    static platform::TemporaryFolder home;
    platform::Device::SetHome(home.Path());
    return home;
  }

  MessageTest() {
    platform::Settings::Set("local_save_passphrase", std::string(32, 'x'));
    Game::RegisterScenes();
    GameStateManager::GetInstance();
    SaveDataManager::Data()->region_id = 1;
    SetTable<RegionDataManager>("id,retry_count\n1,2");
    SetTable<GameConstantDataManager>("name,value\nAPI_MANUAL_RETRY_MAX,3");
    SetTable<TextDataManager>(
        "id,text_key,text\n1,MSG_ERROR_01,Error {0}\n2,MSG_COMMON_TEXTMERGE_NEWLINE,{0} {1}\n3,MSG_ERROR_CODE,({0})");
  }
  void TearDown() override {
    WorldTest::TearDown();
    platform::DeleteFolder(home.Path());
  }

  static auto SendAny(Message::Callback callback = TakeSuccess) { return Call<MessageSaveUserNotices>(callback, 7); }
  static bool IsHeadingForTitle() { return GameStateManager::GetInstance()->mIsBackToTitle; }
  std::string TokenOf(size_t index) const { return replies.sent.at(index).body["common"]["token"].AsString(); }

  platform::TemporaryFolder& home = Home();
  PreparedReplies replies;
};

TEST_F(MessageTest, TheBodyOpensWithTheBaseBlockAndLeavesOutWhatIsNotGiven) {
  platform::Clock::UseVirtualTime(1'000'000);
  replies.AddStatus(NOT_ENOUGH_MONEY);
  Call<MessageSaveUser>(TakeResult, MessageSaveUser::Changes{.emblemItemId = 0, .language_id = -1});
  EXPECT_EQ(replies.sent.back().path, "save_user");
  EXPECT_EQ(replies.sent.back().body.Dump(),
            Json::Parse(R"({"common": {"client_type": 2, "client_version": 53, "client_edition": 4, "bundle_version": 0,
                            "token": "1970-01-01 00:00:01.000"}, "emblem_item_id": 0})")
                ->Dump());

  GameStateManager::SetUserId(9);
  replies.Add(R"({"user_badges": null})");
  Call<MessageGetBadge>(0, TakeResult, std::vector<std::string>{"items"});
  const Json& body = replies.sent.back().body;
  EXPECT_EQ(body["common"]["user_id"].AsInt(), 9);
  EXPECT_EQ(body["common"]["check_master_data_name"], Json::Array({"items"}));
  EXPECT_EQ(body["max_team_power"].AsString(), "null");
}

TEST_F(MessageTest, NoTwoRequestsShareATokenWhenTheClockStandsStill) {
  platform::Clock::UseVirtualTime(0);
  for (int i = 0; i < 3; ++i) {
    replies.Add();
    SendAny();
    EXPECT_EQ(TokenOf(i), "1970-01-01 00:00:00.00" + std::to_string(i));
  }
  // Nor those of the run of the game before, once taken over: the server would answer them with its old replies.
  EXPECT_EQ(Message::RecentTokens().back(), "1970-01-01 00:00:00.002");
  Message::TakeOverTokens({"1970-01-01 00:00:00.003", "1970-01-01 00:00:00.004"});
  replies.Add();
  SendAny();
  EXPECT_EQ(TokenOf(3), "1970-01-01 00:00:00.005");
}

TEST_F(MessageTest, ABrokenEnvelopeEndsWithItsOwnCode) {
  const std::pair<const char*, StatusCode> cases[] = {
      {"", NOTHING_JSON},
      {"{", WRONG_JSON},
      {"[]", WRONG_JSON},
      {"{}", NOTHING_STATUS_CODE},
      {R"({"result_code": 10000})", WRONG_STATUS_CODE},
      {R"({"result_code": 0})", NOTHING_SERVER_TIME},
      {R"({"result_code": 0, "time": "2030-05-15 12:00:00"})", WRONG_SERVER_TIME},
      {R"({"result_code": 0, "time": "20300515 120000"})", WRONG_JSON}};
  for (const auto& [text, status] : cases) {
    replies.AddRaw(text);
    const auto message = Call<MessageGetIpCountry>(TakeResult);
    EXPECT_TRUE(message->mIsDone && !message->mIsSuccess) << text;
    EXPECT_EQ(message->mStatusCode, status) << text;
  }
}

TEST_F(MessageTest, EvenARefusalRefreshesTheSessionButOnlyATakenReplyFillsTheUserSlot) {
  GameStateManager::mIsServerBasedTime = true;
  NetworkManager::mInstance()->StartServerTimeCheck();
  SaveDataManager::Data()->m_GuildId = 4;
  SaveDataManager::Data()->m_GuildName = "Old Boys";
  UserData user;
  user.medal = 12;
  user.region_id = 3;
  user.language_id = 2;
  const Json reply = WithUser(*Json::Parse(R"({"time": "20310102 030405", "common": {"compulsory_notice": "Rain",
    "unreceived_loginbonus": 1, "check_versions": [{"data_name": "items", "file_url": "", "version": 8}, {}, 5, {}]}})"),
                              user);

  replies.Add(reply, NOT_ENOUGH_MONEY);
  const auto refused = SendAny();
  EXPECT_EQ(GameStateManager::GetCurrentTime().ToString("yyyy-MM-dd HH:mm"), "2031-01-02 03:04");
  EXPECT_EQ(GameStateManager::mCompulsoryNotice, "Rain");
  EXPECT_TRUE(GameStateManager::mUnreceivedLoginBonus);
  ASSERT_EQ(refused->mMasterVersions.size(), 1u);
  EXPECT_EQ(refused->mMasterVersions[0]->version, 8);
  EXPECT_FALSE(GameStateManager::mUserData.mValue());
  ASSERT_TRUE(SaveDataManager::Load());
  EXPECT_EQ(SaveDataManager::Data()->m_FiredGuildName, "Old Boys");
  EXPECT_EQ(SaveDataManager::Data()->region_id, 3);

  EXPECT_EQ(DialogText(), "MSG_GACHA_D_CHECK02");
  AnswerDialog();
  EXPECT_FALSE(IsHeadingForTitle());

  replies.Add(reply);
  SendAny();
  EXPECT_EQ(GameStateManager::mUserData.mValue()->medal, 12);
}

// An empty version list still asks for a master update; no list asks for none.
TEST_F(MessageTest, AReplyTellsWhetherItCarriedAVersionList) {
  replies.Add(*Json::Parse(R"({"time": "20310102 030405", "common": {"check_versions": []}})"));
  const auto empty = SendAny();
  EXPECT_TRUE(empty->mHasMasterVersions);
  EXPECT_TRUE(empty->mMasterVersions.empty());
  replies.Add(*Json::Parse(R"({"time": "20310102 030405", "common": {}})"));
  EXPECT_FALSE(SendAny()->mHasMasterVersions);
}

TEST_F(MessageTest, AFailingTransportIsRetriedSilentlyThenByHandThenGivenUp) {
  replies.AddFailure(CLIENT_NETWORK_ERROR_SEND_END_IE, 9);
  const auto message = SendAny();
  for (const size_t sent : {3u, 6u}) {
    EXPECT_EQ(replies.sent.size(), sent);
    EXPECT_EQ(DialogText(), "MSG_NORECEPTION_D_AGAIN (13404)");
    // The back key must not leave the request pending.
    AnswerDialog(sent == 3 ? BaseDialog::Result::Ok : BaseDialog::Result::Close);
    WaitForTransport();
  }
  EXPECT_EQ(DialogText(), "MSG_NORECEPTION_D_GIVEUP");
  EXPECT_EQ(TokenOf(8), TokenOf(0));
  EXPECT_FALSE(message->mIsDone);
  EXPECT_FALSE(DialogManager::mInstance()->IsNetworkAccess());
  AnswerDialog();
  EXPECT_TRUE(IsHeadingForTitle());
}

// Requests sent behind the logo: a failure neither resends nor tells until the hold ends, and then meets its rules as
// though it had just arrived; a success is taken at once.
TEST_F(MessageTest, AHeldFailureWaitsForTheHoldToEnd) {
  std::vector<StatusCode> heard;
  const auto hear = [&heard](Message& message) { return heard.push_back(message.mStatusCode), true; };
  Message::HoldFailures(true);
  replies.Add();
  EXPECT_TRUE(SendAny(hear)->mIsSuccess);
  EXPECT_EQ(heard, std::vector{SUCCESS});

  // Refused by the server, a reply that cannot be read, and a transport that fails.
  replies.AddStatus(NOT_ENOUGH_MONEY);
  const auto refused = SendAny(hear);
  replies.AddRaw(R"({"result_code": 0, "time": "20300515 120000"})");
  const auto unreadable = Call<MessageGetIpCountry>(hear);
  replies.AddFailure(CLIENT_NETWORK_ERROR_SEND_END_IE, 3);
  const auto lost = SendAny(hear);
  EXPECT_EQ(replies.sent.size(), 4u) << "nothing is sent again while held";
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_FALSE(OpenDialog());
  EXPECT_FALSE(refused->mIsDone || lost->mIsDone);

  // Holds nest, as a change of screen's within the logo's: what is held waits for the last to end.
  Message::HoldFailures(true);
  Message::HoldFailures(false);
  EXPECT_TRUE(Message::AreFailuresHeld());
  EXPECT_EQ(heard.size(), 1u);
  Message::HoldFailures(false);
  EXPECT_EQ(heard, (std::vector{SUCCESS, NOT_ENOUGH_MONEY, WRONG_JSON}));
  WaitForTransport();
  EXPECT_EQ(replies.sent.size(), 6u) << "the lost one is resent twice, silently";
  EXPECT_EQ(DialogText(), "MSG_NORECEPTION_D_AGAIN (13404)");
  EXPECT_FALSE(Message::AreFailuresHeld());
}

TEST_F(MessageTest, SomeCommandsHaveTheirOwnPatience) {
  replies.AddFailure(CLIENT_NETWORK_TIMEOUT);
  EXPECT_EQ(Call<MessageGetBadge>(0, TakeSuccess)->mStatusCode, CLIENT_NETWORK_TIMEOUT);
  EXPECT_FALSE(OpenDialog());

  replies.AddFailure(CLIENT_NETWORK_TIMEOUT);
  const auto login = Call<MessageLogin>(TakeSuccess);
  EXPECT_EQ(DialogText(), "MSG_TIMEOUT_D_AGAIN");
  replies.Add(LoginReply());
  AnswerDialog();
  WaitForTransport();
  EXPECT_TRUE(login->mIsSuccess);

  platform::Device::Override({.reachability = platform::Reachability::None});
  Call<MessageSignUp>(TakeSuccess, nullptr);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(DialogText(), "MSG_NORECEPTION_D_AGAIN");
    AnswerDialog();
  }
}

TEST_F(MessageTest, TheFourthSessionErrorLeadsToTheTitle) {
  for (int i = 0; i < 3; ++i) {
    replies.AddStatus(SESSION_ERROR);
    replies.Add(LoginReply());
  }
  replies.AddStatus(SESSION_ERROR);
  SendAny();
  ASSERT_EQ(replies.sent.size(), 7u);
  EXPECT_EQ(replies.sent[1].body["is_relogin"].AsInt(), 1);
  EXPECT_EQ(TokenOf(6), TokenOf(0));
  EXPECT_EQ(GameStateManager::mWebsocketJwt, "chat");
  EXPECT_EQ(DialogText(), "Error 3");
  AnswerDialog();
  EXPECT_TRUE(IsHeadingForTitle());
}

TEST_F(MessageTest, SystemErrorsNeverReachTheScreen) {
  const auto unexpected = [](Message&) { return ADD_FAILURE(), true; };
  replies.AddRaw(R"({"result_code": 999})");
  SendAny(unexpected)->OnErrorDialog([](Message&, StatusCode status) { return status == UNKNOWN_ERROR; });
  EXPECT_EQ(DialogText(), "Error 1");
  AnswerDialog();
  EXPECT_FALSE(IsHeadingForTitle()) << "the hook has taken over";

  replies.AddStatus(MAINTENANCE);
  SendAny(unexpected);
  AnswerDialog();
  EXPECT_TRUE(IsHeadingForTitle() && GameStateManager::GetInstance()->mIsMaintenance);
}

// A deal is noted on the device from its first sending until an answer, which a refusal is too, so that a game closed
// meanwhile tells at its next start what it brought: once, however often it was sent, and without what a later deal
// whose records are of the same kind brought. One whose answer a window names (a purchase, an exchange, a skill item)
// keeps its note past a successful answer until that window has stood in sight for a glance or goes, however it goes;
// a game closed before it could be read leaves the note for the next start.
TEST_F(MessageTest, ADealIsNotedFromItsSendingUntilItsAnswerOrTheWindowThatNamesWhatItBrought) {
  auto& deals = SaveDataManager::Data()->m_UnansweredDeals;
  deals.clear();
  replies.AddRaw(R"({"result_code": 999})");
  Call<MessageExchangeMedalItem>(TakeResult, 1, 1)->OnErrorDialog([](Message&, StatusCode) { return true; });
  AnswerDialog();
  EXPECT_TRUE(deals.empty()) << "a system error is an answer";

  // An earlier medal exchange whose records the home could not read.
  deals.push_back({static_cast<int>(Command::ExchangeMedalItem), "2030-05-15 11:00:00", "{}"});
  replies.AddFailure(CLIENT_NETWORK_TIMEOUT, 3);
  Call<MessageExchangeTicketItem>(TakeResult, 2, 1);
  EXPECT_EQ(replies.sent.size(), 4u);
  EXPECT_EQ(DialogText(), "MSG_TIMEOUT_D_AGAIN");
  ASSERT_EQ(deals.size(), 2u) << "resends are the same deal";
  EXPECT_TRUE(deals[0].until.empty()) << "a later deal is told apart by its records, not by the clocks";
  replies.Add(R"({"exchange_results": [{}, {}]})");
  AnswerDialog();
  WaitForTransport();
  ASSERT_EQ(deals.size(), 2u) << "answered, but what came has not been named yet";
  EXPECT_EQ(deals[0].later_records, 2) << "the earlier exchange's records lie past the two that this one made";
  EXPECT_TRUE(deals[1].counted);
  const Ref<DialogManager> dialogs = DialogManager::GetInstance();
  const auto named = [&](Command command) {
    Message::NoteDealShownWhenSeen(
        dialogs->CallAppliDialogBase("You received it.", BaseDialog::ButtonType::Ok, nullptr), command);
  };
  named(Command::ExchangeTicketItem);
  ASSERT_EQ(deals.size(), 2u) << "a window still open, as when the game is closed now";
  // Put away on the way to the title, unanswered: it has been before the player all the same.
  dialogs->AllClose();
  ASSERT_EQ(deals.size(), 1u);
  EXPECT_EQ(deals[0].sent_at, "2030-05-15 11:00:00");

  // A later medal exchange is one of its own: its window's going leaves the earlier one's note.
  replies.Add();
  Call<MessageExchangeMedalItem>(TakeResult, 1, 1);
  ASSERT_EQ(deals.size(), 2u);
  named(Command::ExchangeMedalItem);
  AnswerDialog();
  ASSERT_EQ(deals.size(), 1u);
  EXPECT_EQ(deals[0].sent_at, "2030-05-15 11:00:00");
  // A window that no answered deal waits for forgets nothing.
  named(Command::ExchangeMedalItem);
  AnswerDialog();
  EXPECT_EQ(deals.size(), 1u);
  // A window that has stood in sight has been before the player, open or not when the game is closed.
  replies.Add();
  Call<MessageExchangeMedalItem>(TakeResult, 1, 1);
  ASSERT_EQ(deals.size(), 2u);
  named(Command::ExchangeMedalItem);
  Step(30);
  EXPECT_TRUE(dialogs->IsExistDialogAll());
  EXPECT_EQ(deals.size(), 1u) << "seen for a glance, but still noted";
  AnswerDialog();
  EXPECT_EQ(deals.size(), 1u);

  // A refused purchase leaves at its answer; a skill item's note waits for its window, as a purchase's does.
  replies.AddStatus(NOT_ENOUGH_GAME_POINT);
  Call<MessagePurchaseShopItem>(TakeResult, 1, 1, 1, std::nullopt, std::nullopt, std::vector<std::string>{});
  EXPECT_EQ(deals.size(), 1u);
  replies.Add(R"({"user_teams": []})");
  Call<MessageUseItemFootballerGiveSkill>(TakeResult, 5, 9, 1);
  ASSERT_EQ(deals.size(), 2u);
  named(Command::GetUseItemFootballerGiveSkill);
  AnswerDialog();
  EXPECT_EQ(deals.size(), 1u);
  deals.clear();
}

TEST_F(MessageTest, AnOldClientKeepsItsDialog) {
  GameStateManager::mUpdateLocation = "https://localhost/update";
  replies.AddStatus(CLIENT_VERSION_ERROR);
  SendAny();
  AnswerDialog();
  AnswerDialog();
  EXPECT_EQ(DialogText(), "MSG_ERROR_04");
  EXPECT_EQ(platform::Device::OpenedUrls().size(), 2u);
}

TEST(ErrorRuleTest, SomeStatusesDependOnTheCommand) {
  using FollowUp = Message::StatusCallback;
  const std::tuple<StatusCode, Command, std::string, FollowUp> cases[] = {
      {SUCCESS, Command::GetUser, "MSG_ERROR_01", FollowUp::RETURN_TITLE},
      {USER_NOT_FOUND, Command::GetUser, "MSG_ERROR_05", FollowUp::RETURN_TITLE},
      {USER_NOT_FOUND, Command::ProposeFriendships, "MSG_COMMON_D_FRIENDREQUEST11", FollowUp::NORMAL},
      {USER_ITEM_NOT_FOUND, Command::SaveUser, "MSG_ERROR_10", FollowUp::RETURN_TITLE},
      {USER_ITEM_NOT_FOUND, Command::UseItem, "MSG_ERROR_11", FollowUp::NORMAL},
      {ARENA_RANKING_MATCH_EXPIRED, Command::SaveArenaLeagueMatch, "", FollowUp::NON},
      {TERMINAL_CHANGE_USER_BANNED, Command::ChangeUserTerminal, "", FollowUp::NON},
      {GACHA_EXPIRED, Command::PlayGacha, "MSG_ERROR_20", FollowUp::RETURN_TOP_MENU},
      // A mode that the server found the club below the level of says what opens it; the same codes elsewhere keep
      // their own text.
      {REQUIREMENTS_NOT_ACHIEVED, Command::GetArenaMatchOpponents, "MSG_COMMON_D_LOCKED", FollowUp::RETURN_TOP_MENU},
      {REQUIREMENTS_NOT_ACHIEVED, Command::PlayArenaGacha, "MSG_COMMON_D_LOCKED", FollowUp::RETURN_TOP_MENU},
      {REQUIREMENTS_NOT_ACHIEVED, Command::UseAbroadTicket, "MSG_COMMON_D_LOCKED", FollowUp::RETURN_TOP_MENU},
      {REQUIREMENTS_NOT_ACHIEVED, Command::ReceiveAchievementAward, "MSG_ERROR_62", FollowUp::RETURN_TOP_MENU},
      {REQUIREMENTS, Command::AcceptGuildScoutProposals, "MSG_COMMON_D_LOCKED", FollowUp::NORMAL},
      {REQUIREMENTS, Command::GuildSignUp, "MSG_COMMON_D_LOCKED", FollowUp::NORMAL},
      {REQUIREMENTS, Command::ForcedWithdrawGuilds, "MSG_ERROR_34", FollowUp::NORMAL},
      // A cup's code also means a cup out of season: without a club below the cups' level it says so.
      {CUP_NOT_OPEN, Command::SaveUserTeam, "MSG_CUPMENU_D_06", FollowUp::RETURN_TOP_MENU}};
  for (const auto& [status, command, key, follow_up] : cases) {
    const ErrorRule rule = ErrorRule::For(status, command);
    EXPECT_EQ(rule.text_key ? rule.text_key : "", key);
    EXPECT_EQ(rule.follow_up, follow_up) << key;
  }
}

// A footballer that the club no longer has, as one that another club took in a trade while a screen showed him: a
// reply that brings the squad as it is says so and goes home, where the screens are built from it again; without the
// squad the club's data cannot be trusted and the game starts again from the title (each in a test of its own, since
// a request that fails while the way home is under way tells it only once the home has come).
TEST_F(MessageTest, AFootballerWhoHasLeftIsToldAndTheGameGoesHomeWithTheSquad) {
  Json with_squad = *Json::Parse(R"({"time": "20310102 030405", "common": {}})");
  with_squad["common"]["user_footballers"] =
      Json::Array({platform::ToJson(OwnedFootballerData(5, 0, OwnedFootballerType::Pc, 1))});
  replies.Add(with_squad, USER_FOOTBALLER_NOT_FOUND);
  EXPECT_TRUE(SendAny()->mSquadCame);
  EXPECT_EQ(DialogText(), "MSG_ERROR_FOOTBALLER_GONE");
  AnswerDialog();
  EXPECT_FALSE(IsHeadingForTitle());
}

TEST_F(MessageTest, AFootballerWhoHasLeftWithoutTheSquadLeadsBackToTheTitle) {
  replies.AddStatus(USER_FOOTBALLER_NOT_FOUND);
  EXPECT_FALSE(SendAny()->mSquadCame);
  EXPECT_EQ(DialogText(), "MSG_ERROR_05");
  AnswerDialog();
  EXPECT_TRUE(IsHeadingForTitle());
}

// The rematch and study screens fill the same text with the ticket's name, so the dialog names it too.
TEST_F(MessageTest, AMissingTicketIsNamedInsteadOfNumbered) {
  SetTable<GameConstantDataManager>("name,value\nHEAL_ITEM_CATEGORY_REVENGE_TICKET,3");
  SetTable<ItemDataManager>("id,name,category,seq\n5,Rematch Ticket,3,1\n16,Study Ticket,8,2");
  SetTable<TextDataManager>("id,text_key,text\n1,MSG_MATCH_BEFORE_D_USE_ITEM_CHECK2,You need a {0}.");
  for (const auto& [status, text] : {std::pair{NOT_ENOUGH_REVENGE_TICKET, "You need a Rematch Ticket."},
                                     std::pair{NOT_ENOUGH_ABROAD_TICKET, "You need a Study Ticket."}}) {
    EXPECT_EQ(ErrorRule::For(status, Command::UseItem).Text(status), text);
  }
}

TEST_F(MessageTest, ASecondSendIsRefusedButTheQueueWaitsOutResends) {
  replies.Add();
  Send<MessageSaveUserNotices>(TakeResult, 1);
  {
    const ExpectedError refused("NetworkManager already access");
    EXPECT_FALSE(SendAny()->mIsDone);
  }

  replies.sent.clear();
  replies.AddFailure(CLIENT_NETWORK_ERROR_SEND_END);
  replies.AddStatus(SESSION_ERROR);
  replies.Add(LoginReply());
  for (int i = 0; i < 3; ++i) replies.Add();
  const Ref<MessageQueue> queue = Node::Create("MessageQueue")->Add<MessageQueue>();
  queue->Run();
  std::vector<int> done;
  for (const int id : {1, 2, 3}) {
    queue->Enqueue(
        std::make_shared<MessageSaveUserNotices>([&done, id](Message&) { return done.push_back(id), true; }, id));
  }
  EXPECT_EQ(queue->Count(), 2);
  Step(30);
  EXPECT_EQ(done, (std::vector{1, 2, 3}));

  // A graceful stop lets the request in flight end and keeps the others for the next run.
  done.clear();
  for (int i = 0; i < 3; ++i) replies.Add();
  for (const int id : {4, 5, 6}) {
    queue->Enqueue(
        std::make_shared<MessageSaveUserNotices>([&done, id](Message&) { return done.push_back(id), true; }, id));
  }
  const platform::TaskHandle stopping = queue->StartTask(queue->GracefulStop());
  Step(30);
  EXPECT_FALSE(stopping);
  EXPECT_EQ(done, (std::vector{4}));
  EXPECT_EQ(queue->Count(), 2);
  queue->Run();
  Step(30);
  EXPECT_EQ(done, (std::vector{4, 5, 6}));
}

TEST_F(MessageTest, TheFirstLogInStampsFootballersWithTheRepliesUser) {
  platform::Device::SetLaunchUrl("com.ostrel.kpxapp://open?a=1&param=xyz&b");
  UserData user;
  user.user_id = 77;
  Json reply = WithUser(LoginReply(), user);
  const Json footballer = platform::ToJson(OwnedFootballerData(5, 0, OwnedFootballerType::Pc, 1));
  reply["user_footballers"].Add(footballer);
  replies.Add(reply);
  EXPECT_EQ(Call<MessageLogin>(TakeResult)->mOwnedFootballers.at(5)->user_id, 77);
  EXPECT_EQ(replies.sent.back().body["boot_param"].AsString(), "xyz");
  EXPECT_FALSE(replies.sent.back().body.Has("is_relogin"));

  for (const Json& second : {footballer, Json(), Json::Object()}) {
    Json broken = reply;
    broken["user_footballers"].Add(second);
    replies.Add(broken);
    EXPECT_EQ(Call<MessageLogin>(TakeResult)->mStatusCode, WRONG_JSON);
  }
}

// A footballer of no owner passes for a computer club's, so each reply that brings the squad stamps it as the
// player's own: the scout's draw and its acceptance, the name and protection, the club house, the skill items, the
// status reset, the sale, the user box and the club's own save.
TEST_F(MessageTest, TheSquadThatARequestBringsBackIsThePlayersOwn) {
  using List = std::vector<std::shared_ptr<OwnedFootballerData>>;
  const auto squad = [](const std::shared_ptr<List>& list) { return list ? *list : List{}; };
  const std::vector<std::pair<const char*, std::function<List()>>> cases = {
      {R"({"gacha_results": [], "transaction_key": "", "retry_end_time": "", "retry_num": 0, "user_gachas": [],
           "user_tickets": [], "user_teams": []})",
       [&] {
         return squad(Call<MessagePlayGacha>(TakeResult, std::nullopt, 1, 1, std::nullopt, std::vector<MasterVersion>{},
                                             std::vector<int>{}, false)
                          ->mUserFootballers);
       }},
      {R"({"gacha_results": [], "user_gachas": [], "user_tickets": [], "user_teams": []})",
       [&] { return squad(Call<MessageCancelRetryGacha>(TakeResult, "k", 1)->mUserFootballers); }},
      {"{}",
       [] { return Call<MessageSaveUserFootballer>(TakeResult, 5, std::nullopt, 7, std::nullopt)->mUserFootballers; }},
      {R"({"user_teams": []})",
       [] { return Call<MessageSendUserFootballerStocks>(TakeResult, std::vector{5})->mUserFootballers; }},
      {R"({"user_teams": []})",
       [] { return Call<MessageUseItemFootballerGiveSkill>(TakeResult, 5, 9, 1)->mUserFootballers; }},
      {R"({"user_teams": null})",
       [] { return Call<MessageUseItemFootballerDelSkill>(TakeResult, 5, 9, 1, 1)->mUserFootballers; }},
      {R"({"user_teams": []})",
       [] { return Call<MessageUseItemFootballerStatusReset>(TakeResult, 5, 9)->mUserFootballers; }},
      {R"({"user_teams": [], "get_items": []})",
       [] { return Call<MessageSellItem>(TakeResult, std::vector<SellItem>{})->mUserFootballers; }},
      {R"({"user_teams": null, "receive_item_results": null, "absorb_result": null})",
       [&] { return squad(Call<MessageReceiveUserBoxItem>(TakeResult, std::vector{3})->mUserFootballers); }},
      {R"({"get_items": [], "get_awards": [], "user_teams": []})",
       [] { return Call<MessageSaveUser>(TakeResult, MessageSaveUser::Changes{})->mUserFootballers; }},
  };
  GameStateManager::SetUserId(42);
  for (const auto& [keys, send] : cases) {
    Json reply = *Json::Parse(keys);
    reply["user_footballers"] = Json::Array({platform::ToJson(OwnedFootballerData(5, 0, OwnedFootballerType::Pc, 1))});
    replies.Add(reply);
    const List footballers = send();
    SCOPED_TRACE(replies.sent.back().path);
    ASSERT_EQ(footballers.size(), 1u);
    EXPECT_EQ(footballers[0]->user_id, 42);
  }
}

TEST_F(MessageTest, AdvertStatusesKeepTheirPlaces) {
  replies.Add(R"({"rewards": null, "ad_statuses": {"3": {"ad_type": 3, "cnt": 2, "last_watch_time": null}}})");
  EXPECT_TRUE(Call<MessageSaveUserAdStatus>(3, "", TakeResult)->mIsSuccess);
  ASSERT_EQ(GameStateManager::mAdStatuses.size(), 4u);
  EXPECT_FALSE(GameStateManager::mAdStatuses[0]);
  EXPECT_EQ(GameStateManager::mAdStatuses[2]->cnt, 2);

  replies.Add(R"({"user_badges": null, "ad_statuses": {"5": null}})");
  EXPECT_EQ(Call<MessageGetBadge>(0, TakeResult)->mStatusCode, WRONG_JSON);
}

TEST_F(MessageTest, ThePackReplyKeepsSizesAndWebAddresses) {
  SaveDataManager::assetbundle_id = {5, 7};
  SaveDataManager::assetbundle_ver = {2};
  Json reply = *Json::Parse(R"({"assetbundle_dl_size": -4, "packs": [{"file_url": "p.zip", "size": "90"}], "versions": [
    {"data_name": "items", "version": 2, "file_url": "i", "size": 10},
    {"data_name": "tips", "version": 3, "file_url": "t", "size": "abc"}]})");
  const std::string url = "https://localhost/?say=\"hi\"," + std::string(200, 'x');
  ::WebViewUrlData row;
  row.id = 6;
  row.url = url;
  // Every text of the reply stays in its own cell of the saved rows.
  row.end_at = "2999-12-31 23:59:59,\n7,1";
  reply["web_view_urls"].Add(platform::ToJson(row));
  replies.Add(reply);
  const auto packs = Call<MessageGetMasterPacks>(TakeResult);
  ASSERT_TRUE(packs->mIsSuccess);
  EXPECT_EQ(replies.sent.back().body["assetbundles"], Json::Array());
  EXPECT_EQ(packs->mAssetbundleDlSize, 0);
  EXPECT_EQ(packs->mPacksDlSizeList, std::vector{90});
  EXPECT_EQ(packs->mVersionsDlSizes.keys(), std::vector{packs->GetVersionData("items")});
  EXPECT_EQ(WebViewUrlDataManager::Get(6)->url, url);
  EXPECT_EQ(WebViewUrlDataManager::Get(6)->end_at, row.end_at);
  EXPECT_FALSE(WebViewUrlDataManager::Get(7));

  reply["web_view_urls"] = Json::Array({platform::ToJson(::WebViewUrlData())});
  replies.Add(reply);
  Call<MessageGetMasterVersions>(TakeResult, std::nullopt);
  EXPECT_TRUE(WebViewUrlDataManager::Get(6)) << "a list that short replaces nothing";
}

// The web pages know the club by its id sealed with the session, in a form that travels in an address unescaped.
TEST_F(MessageTest, TheSealedUserIdNeedsASessionChangesWithItAndIsSafeInAnAddress) {
  auto user = std::make_shared<UserData>();
  user->user_id = 123456;
  platform::Settings::Set("webview_passphrase", "pages");
  GameStateManager::mUserData.mValue(user);
  const auto network = NetworkManager::mInstance();
  network->EndSession();
  EXPECT_EQ(network->GetEncryptUserId(), "");
  std::vector<std::string> sealed;
  for (const char letter : {'a', 'b'}) {
    network->StartSession(std::string(40, letter));
    sealed.push_back(network->GetEncryptUserId());
    EXPECT_FALSE(sealed.back().empty());
    EXPECT_TRUE(std::ranges::all_of(sealed.back(), [](char c) {
      return std::isalnum(c) || c == '.' || c == '-' || c == '_';
    })) << sealed.back();
  }
  EXPECT_NE(sealed[0], sealed[1]);
  GameStateManager::mUserData.mValue(nullptr);
  EXPECT_EQ(network->GetEncryptUserId(), "") << "nobody to name";
}

// A path is the command's name in lower case, its words joined by "_"; seven commands are named otherwise.
TEST(CommandTest, EveryPathFollowsItsNameButTheSevenThatDoNot) {
  const std::map<Command, std::string> named_otherwise{
      {Command::GetUseItemFootballerGiveSkill, "use_item_footballer_give_skill"},
      {Command::GetUseItemFootballerDelSkill, "use_item_footballer_del_skill"},
      {Command::StartArenaLeagueMatch, "start_arena_match"},
      {Command::SaveArenaLeagueMatch, "save_arena_match"},
      {Command::GetSocialFriendShips, "get_social_friendships"},
      {Command::SetDispSocialFriends, "set_disp_social_friend"},
      {Command::SaveUserAtiveDomain, "save_user_active_domain"}};
  const auto by_rule = [](const std::string& name) {
    std::string path;
    for (size_t i = 0; i < name.size(); ++i) {
      const bool upper = std::isupper(static_cast<unsigned char>(name[i]));
      const bool after_word = i > 0 && !std::isupper(static_cast<unsigned char>(name[i - 1]));
      const bool ends_run = i > 0 && i + 1 < name.size() && std::isupper(static_cast<unsigned char>(name[i - 1])) &&
                            std::islower(static_cast<unsigned char>(name[i + 1]));
      if (upper && (after_word || ends_run)) path += '_';
      path += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    }
    return path;
  };
  ASSERT_EQ(static_cast<int>(Command::Kind), 201);
  for (int value = 0; value < static_cast<int>(Command::Kind); ++value) {
    const Command command{value};
    const auto other = named_otherwise.find(command);
    EXPECT_EQ(UrlAttributeExtensions::GetUrl(command),
              other != named_otherwise.end() ? other->second : by_rule(platform::EnumName(command)))
        << value;
  }
  EXPECT_EQ(static_cast<int>(Command::SaveUserTeam), 19);
  EXPECT_EQ(static_cast<int>(Command::UseItemLimitBreak), 193);
  EXPECT_EQ(UrlAttributeExtensions::GetUrl(Command::UseItemFootballerDelSkill),
            UrlAttributeExtensions::GetUrl(Command::GetUseItemFootballerDelSkill));
}

TEST(JsonHelperTest, RecordsAreMadeWholeOrNotAtAll) {
  std::shared_ptr<Nickname> nickname;
  EXPECT_TRUE(JsonHelper::FromJson(*Json::Parse(R"({"n": {"id": 2.5, "created_at": null, "x": 1}})"), nickname, "n"));
  EXPECT_EQ(nickname->id, 2);
  for (const char* text :
       {R"({"id": 1})", R"({"id": "3", "created_at": ""})", R"({"id": 4294967296, "created_at": ""})"}) {
    EXPECT_FALSE(JsonHelper::FromJson(*Json::Parse(text), nickname) || nickname) << text;
  }
  Json written;
  EXPECT_FALSE(JsonHelper::TryObjectToJson(written, Nickname(), Json::Object({{"id", 1}})));
}

TEST(JsonHelperTest, DumpsHoldNoSecrets) {
  const std::string dump = JsonUtility::DumpLog(*Json::Parse(R"({"password": "SECRET", "name": "Rovers",
    "list": [{"jwt": "SECRET", "session_id": "SECRET", "access_token": "SECRET"}, "https://host/a?key=SECRET"]})"));
  EXPECT_THAT(dump, HasSubstr("  key[name] = [Rovers] String"));
  EXPECT_THAT(dump, Not(HasSubstr("SECRET")));
}

}  // namespace
}  // namespace Network
