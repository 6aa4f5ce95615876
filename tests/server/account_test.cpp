#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "api/command.h"
#include "api/user_messages.h"
#include "core/award_item.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/user_badges.h"
#include "formation/team_messages.h"
#include "masterdata/language.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/region_tables.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "shop/item_messages.h"
#include "squad/requests/squad_messages.h"
#include "tests/support/open_dialog.h"
#include "tests/support/server_test.h"
#include "tests/support/tables.h"
#include "ui/dialog_manager.h"

namespace Network {
namespace {

using enum StatusCode;

class AccountTest : public ServerTest {
 protected:
  AccountTest() {
    SaveDataManager::Data()->region_id = 1;
    SetTable<RegionDataManager>("id,retry_count\n1,2\n2,2\n3,2\n4,2");
    SetTable<GameConstantDataManager>("name,value\nAPI_MANUAL_RETRY_MAX,3");
  }

  static void UseDevice(const std::string& uuid) {
    NetworkManager::mInstance()->mUUID = uuid;
    NetworkManager::mInstance()->EndSession();
    GameStateManager::SetUserId(0);
  }

  static std::shared_ptr<MessageSignUp> SignUp() {
    const auto dummy = Call<MessageCreateDummyUser>(TakeSuccess);
    NetworkManager::mInstance()->StartSession(dummy->mSessionId);
    Call<MessageSaveUseAgreement>(TakeSuccess);
    const auto form = std::make_shared<UserData>();
    form->club_name = "Robert'); DROP TABLE";
    form->short_club_name = "RDT";
    form->hometown_id = 1;
    form->nationality_id = 1;
    return Call<MessageSignUp>(TakeResult, form);
  }

  static std::shared_ptr<MessageChangeUserTerminal> Transfer(const std::string& id, const std::string& password,
                                                             std::optional<int> rewrite = {}) {
    return Call<MessageChangeUserTerminal>(TakeResult, NetworkManager::mInstance()->mUUID, id, password, "", "", "",
                                           rewrite);
  }
};

TEST_F(AccountTest, ANewDeviceSignsUpOnceAndIsFoundAgainAfterAKill) {
  const auto unknown = LogIn();
  EXPECT_EQ(unknown->mStatusCode, OWNER_NOT_FOUND);
  EXPECT_FALSE(unknown->mRefundUuidHash.empty());

  server.Control("lose-reply sign_up");
  const auto sign_up = SignUp();
  ASSERT_TRUE(sign_up->mIsSuccess) << platform::EnumName(sign_up->mStatusCode);
  EXPECT_EQ(server.Control("count sign_up"), "2");
  ASSERT_EQ(sign_up->mUserTeams.size(), 1u);
  for (const int64_t id : sign_up->mUserTeams[0]->PlayersOnThePitch())
    EXPECT_TRUE(sign_up->mUserFootballers.contains(id));
  for (const int64_t id : sign_up->mUserTeams[0]->subPlayers) EXPECT_TRUE(sign_up->mUserFootballers.contains(id));

  server.Stop();
  server.Start();
  const auto login = LogIn();
  ASSERT_TRUE(login->mIsSuccess);
  EXPECT_EQ(login->mUserData->club_name, "Robert'); DROP TABLE");
  EXPECT_EQ(login->mOwnedFootballers.keys(), sign_up->mUserFootballers.keys());
  EXPECT_EQ(login->mFormations, sign_up->mUserFormations);
  EXPECT_EQ(login->mUseAgreement, 1);
  EXPECT_FALSE(NetworkManager::mInstance()->GetEncryptUserId().empty());
  EXPECT_EQ(Call<MessageCreateDummyUser>(TakeResult)->mStatusCode, USER_ALREADY_EXISTS);
}

// A new club lends one of its own footballers from the start, so that its page, its helper window and its friends'
// lists show the same one.
TEST_F(AccountTest, ANewClubLendsOneOfItsOwnFootballers) {
  const auto sign_up = SignUp();
  ASSERT_TRUE(sign_up->mIsSuccess);
  const auto& user = GameStateManager::mUserData.mValue();
  ASSERT_TRUE(user);
  EXPECT_NE(user->helper_pc_footballer_id, 0);
  EXPECT_TRUE(std::ranges::any_of(sign_up->mUserFootballers.values(), [&](const auto& footballer) {
    return footballer->footballer_id == user->helper_pc_footballer_id;
  }));
}

// The first deck and the arena deck are named in the language that the club plays in.
TEST_F(AccountTest, TheFirstDeckIsNamedInTheClubsLanguage) {
  SaveDataManager::Data()->m_LanguageID(DataBase::Language::FR);
  const auto sign_up = SignUp();
  ASSERT_TRUE(sign_up->mIsSuccess && sign_up->mUserTeams.size() == 1);
  EXPECT_EQ(sign_up->mUserTeams[0]->deck_name, "Équipe A");
  ASSERT_EQ(StatusOf(Command::GetArenaInfo), SUCCESS);
  const auto names = [&] {
    std::map<int, std::string> named;
    const auto teams = Call<MessageGetUserTeam>(TakeSuccess, std::nullopt, std::nullopt);
    for (const auto& deck : teams->mUserTeams) named[deck->deck_num] = deck->deck_name;
    return named;
  };
  EXPECT_EQ(names(), (std::map<int, std::string>{{1, "Équipe A"}, {101, "Arène 1"}}));
  // A club that changes its language renames these decks with it, unless a deck has a name of its own.
  Call<MessageSaveUser>(TakeSuccess, MessageSaveUser::Changes{.language_id = 2});
  EXPECT_EQ(names(), (std::map<int, std::string>{{1, "First team"}, {101, "Arena 1"}}));
}

TEST_F(AccountTest, AnExpiredSessionIsRenewedUnseenAndAForeignOneIsRefused) {
  const std::string first = LogInToSeasonedClub()->mSessionId;
  server.Control("expire-session");
  EXPECT_TRUE(Call<MessageGetUserNicknames>(TakeSuccess)->mIsSuccess);
  EXPECT_NE(NetworkManager::mInstance()->mSessionId, first);
  EXPECT_FALSE(OpenDialog());

  GameStateManager::SetUserId(999);
  EXPECT_EQ(StatusOf(Command::GetBadge), SESSION_ERROR);
  GameStateManager::SetUserId(0);
  NetworkManager::mInstance()->mUUID = "thief";
  EXPECT_EQ(StatusOf(Command::GetBadge), SESSION_ERROR);
}

TEST_F(AccountTest, ARefusedSaveChangesNothing) {
  ASSERT_TRUE(SignUp()->mIsSuccess);
  EXPECT_EQ(StatusOf(Command::SaveUser, R"({"club_name": "Other", "emblem_item_id": 340})"), USER_ITEM_NOT_FOUND);
  EXPECT_EQ(StatusOf(Command::SaveUser, R"({"emblem_item_id": 101})"), USER_ITEM_NOT_FOUND) << "a shirt is no emblem";
  const auto kit = LogIn()->mUserData->field_uniform_items;
  kit->shirt_item_id += 1;
  EXPECT_TRUE(Call<MessageSaveUser>(TakeResult, MessageSaveUser::Changes{.fieldUniformItems = kit})->mIsSuccess);
  kit->socks_item_id = kit->shirt_item_id;
  EXPECT_FALSE(Call<MessageSaveUser>(TakeResult, MessageSaveUser::Changes{.fieldUniformItems = kit})->mIsSuccess);
  EXPECT_EQ(StatusOf(Command::SaveUserNicknames, R"({"id": 9999})"), NICKNAME_NOT_FOUND);

  const auto saved =
      Call<MessageSaveUser>(TakeSuccess, MessageSaveUser::Changes{.emblemItemId = 302, .gameStatus = 1LL << 40});
  ASSERT_TRUE(saved->mIsSuccess);
  EXPECT_EQ(saved->mUserData->club_name, "Robert'); DROP TABLE");
  Call<MessageSaveUserContentStatus>(3, TakeSuccess);
  const auto user = LogIn()->mUserData;
  EXPECT_EQ(user->emblem_item_id, 302);
  EXPECT_EQ(user->game_status, 1LL << 40);
  EXPECT_EQ(user->content_status, 3);
}

// A hostile client's names that no field of the game gives are refused as the field refuses them, not kept for every
// club to see: characters of two UTF-16 units and line breaks. What the field keeps, ⚽ among it, is taken.
TEST_F(AccountTest, ANameThatNoFieldOfTheGameGivesIsRefused) {
  ASSERT_TRUE(SignUp()->mIsSuccess);
  for (const char* name : {"Cerro \U0001F600 FC", "Cerro\\nFC", "Cerro\\u0007FC"}) {
    EXPECT_EQ(StatusOf(Command::SaveUser, fmt::format(R"({{"club_name": "{}"}})", name)), INVALID_REQUEST_PARAMETER)
        << name;
    DialogManager::GetInstance()->AllClose();  // The standard dialog of a malformed request.
    EXPECT_EQ(StatusOf(Command::SaveUser, fmt::format(R"({{"short_club_name": "{}"}})", name)),
              INVALID_REQUEST_PARAMETER)
        << name;
    DialogManager::GetInstance()->AllClose();
  }
  EXPECT_EQ(LogIn()->mUserData->club_name, "Robert'); DROP TABLE");
  EXPECT_EQ(StatusOf(Command::SaveUser, R"({"club_name": "Cerro \u26BD FC"})"), SUCCESS);
  EXPECT_EQ(LogIn()->mUserData->club_name, "Cerro \u26BD FC");
}

TEST_F(AccountTest, ReadingANoticeLowersTheBadge) {
  ASSERT_TRUE(SignUp()->mIsSuccess);
  const auto unread = [] { return Call<MessageGetBadge>(100, TakeSuccess)->mUserBadges->user_notice_cnt; };
  const int before = unread();
  for (const char* name : {"A", "B", "C"}) server.Control(fmt::format("notice 2 {}", name));
  const auto page = Call<MessageGetUserNotices>(TakeSuccess, 1, 1, 1);
  EXPECT_EQ(page->mTotalCount, before + 3);
  ASSERT_EQ(page->mUserNotices.size(), 1u);
  EXPECT_EQ(page->mUserNotices[0]->target_club_name, "B");
  Call<MessageSaveUserNotices>(TakeSuccess, page->mUserNotices[0]->id);
  EXPECT_EQ(unread(), before + 2);
}

TEST_F(AccountTest, RewardsGoWhereTheyFitAndMatchPointsComeBack) {
  ASSERT_TRUE(SignUp()->mIsSuccess);
  const auto grant = [&](const char* award) {
    return static_cast<GetItem::SendType>(std::stoi(server.Control(fmt::format("grant {}", award))));
  };
  // A new footballer joins the squad while it has room and the club house once it is full; a copy of one the club has
  // waits in the present box for its question.
  EXPECT_EQ(grant("1 300 5"), GetItem::SendType::PLAYER_FRAME);
  EXPECT_EQ(grant("1 300 1"), GetItem::SendType::PRESENT_BOX_FOR_DUPLICATION_PLAYER);
  server.Control("squad-fill");
  EXPECT_EQ(grant("1 301 1"), GetItem::SendType::STOCK_YARD);
  EXPECT_EQ(grant("2 1 10"), GetItem::SendType::ADD_TO_POINT);
  EXPECT_EQ(grant("2 71 1"), GetItem::SendType::POSSESSION_ITEM);
  EXPECT_EQ(grant("2 71 2000000000"), GetItem::SendType::PRESENT_BOX_FOR_POSSESSION_ITEM_OVER);

  const int full = LogIn()->mUserData->match_point;
  server.Control("user match_point 0");
  server.Control("user seconds_to_recover_match_point 100000");
  server.Control("clock +2d");
  const auto user = LogIn()->mUserData;
  EXPECT_EQ(user->match_point, full);
  EXPECT_EQ(user->seconds_to_recover_match_point, 0);
  EXPECT_EQ(user->total_login_day, 2);
}

TEST_F(AccountTest, AnUnknownDivisionIsRefused) {
  const auto sign_up = SignUp();
  const std::string uuid = NetworkManager::mInstance()->mUUID;
  EXPECT_EQ(Call<MessageSaveUserActiveDivision>(TakeResult, uuid, 999)->mStatusCode, DIVISION_NOT_MATCH);
  EXPECT_TRUE(Call<MessageSaveUserActiveDivision>(TakeResult, uuid, sign_up->mUserData->division_id)->mIsSuccess);
}

// The start asks for footballers when the first deck's last bench places are empty and too few stand outside it. A
// club that left them empty, sold its reserves and asked again was given two more to sell each time: the places left
// empty now take the squad's reserves at once, and what the club cannot fill is signed straight onto the bench.
TEST_F(AccountTest, TheBenchFillGivesNoFootballerToSell) {
  const auto sign_up = SignUp();
  ASSERT_TRUE(sign_up->mIsSuccess);
  const size_t squad = sign_up->mUserFootballers.size();
  const auto first = sign_up->mUserTeams.front();
  const auto master_of = [&](int64_t id) { return sign_up->mUserFootballers.at(id)->footballer_id; };
  const auto sell = [&](int64_t id) {
    return Call<MessageSellItem>(TakeResult, std::vector{SellItem{2, master_of(id), 1}})->mStatusCode;
  };
  const auto empty_last_places = [&] {
    const auto deck = first->Clone();
    deck->subPlayers[5] = deck->subPlayers[6] = 0;
    deck->WorkToParam();
    const auto saved = Call<MessageSaveUserTeam>(TakeResult, std::nullopt, deck->deck_num, deck, 0, std::nullopt);
    EXPECT_TRUE(saved->mIsSuccess);
    return saved->mUserTeams.front();
  };
  const std::vector<int64_t> taken_off{first->subPlayers[5], first->subPlayers[6]};

  // The two reserves fill the places; those taken off are the reserves now, and may go.
  const auto refilled = empty_last_places();
  ASSERT_THAT(refilled->subPlayers, testing::Each(testing::Ne(0)));
  EXPECT_FALSE(refilled->IsPlayerInTeam(taken_off[0]) || refilled->IsPlayerInTeam(taken_off[1]));
  for (const int64_t id : taken_off) EXPECT_EQ(sell(id), SUCCESS);
  const auto asked = Call<MessageAddUserFootballer>(TakeSuccess);
  EXPECT_EQ(asked->mOwnedFootballers.size(), squad - 2) << "nobody signed";

  // With nobody outside the deck the places take back the footballers taken off, who cannot be sold.
  const std::vector<int64_t> last{refilled->subPlayers[5], refilled->subPlayers[6]};
  EXPECT_THAT(empty_last_places()->subPlayers, testing::ElementsAreArray(refilled->subPlayers));
  for (const int64_t id : last) EXPECT_EQ(sell(id), ITEM_CANNOT_SELL);
  EXPECT_EQ(server.Control("footballers"), std::to_string(squad - 2));

  // A club from before the bench grew: its two are signed onto the bench, once.
  EXPECT_EQ(server.Control("old-bench"), std::to_string(squad - 4));
  for (int time = 0; time < 2; ++time) {
    const auto filled = Call<MessageAddUserFootballer>(TakeSuccess);
    EXPECT_EQ(filled->mOwnedFootballers.size(), squad - 2) << "time " << time;
    EXPECT_THAT(filled->mTeamDataList.front()->subPlayers, testing::Each(testing::Ne(0))) << "time " << time;
  }

  // A reserve in the club house is still the club's: he comes back for the bench before anybody is signed.
  EXPECT_EQ(server.Control("old-bench"), std::to_string(squad - 4));
  const int64_t housed = std::stoll(server.Control(fmt::format("sign newest {}", master_of(taken_off[0]))));
  const auto filled = Call<MessageAddUserFootballer>(TakeSuccess);
  EXPECT_EQ(filled->mOwnedFootballers.size(), squad - 2);
  EXPECT_TRUE(filled->mTeamDataList.front()->IsPlayerInTeam(housed));
  EXPECT_EQ(server.Control("footballers"), std::to_string(squad - 2));
}

TEST_F(AccountTest, APasswordMovesTheClubToAnotherDevice) {
  UseDevice("old");
  const std::string id = std::to_string(LogInToSeasonedClub()->mUserData->invitation_id);
  EXPECT_EQ(Call<MessageSaveUserPassword>(TakeResult, "lowercase1")->mStatusCode, USER_PASSWORD_FORMAT_ERROR);
  EXPECT_TRUE(Call<MessageSaveUserPassword>(TakeResult, "Secret123")->mIsSuccess);

  UseDevice("new");
  ASSERT_TRUE(SignUp()->mIsSuccess);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Transfer(id, "Wrong1234")->mStatusCode, TERMINAL_CHANGE_USER_PASSWORD_IS_NOT_CORRECT);
  EXPECT_FALSE(Transfer(id, "Wrong1234")->mPasswordBannedAt.empty());
  EXPECT_EQ(Transfer(id, "Secret123")->mStatusCode, TERMINAL_CHANGE_USER_PASSWORD_BANNED);

  server.Control("clock +2h");
  const auto occupied = Transfer(id, "Secret123");
  EXPECT_EQ(occupied->mStatusCode, TERMINAL_CHANGE_UUID_ALREADY_EXIST);
  EXPECT_EQ(occupied->mUserList.at(0)->short_club_name, "RDT");
  EXPECT_EQ(Transfer(id, "Secret123", 1)->mUserList.at(0)->short_club_name, "HBR");
  EXPECT_EQ(LogIn()->mUserData->short_club_name, "HBR");

  UseDevice("old");
  EXPECT_EQ(LogIn()->mStatusCode, OWNER_NOT_FOUND);
  EXPECT_EQ(Transfer(id, "Secret123")->mStatusCode, TERMINAL_CHANGE_USER_BANNED);
}

TEST_F(AccountTest, ASocialLinkMovesItTooButOnlyWhenConfirmed) {
  UseDevice("old");
  LogInToSeasonedClub();
  EXPECT_TRUE(Call<MessageSocialLogin>(TakeResult, 1, "pat.first")->mIsSuccess);
  const auto links = Call<MessageSocialUserLoginCheck>(TakeResult, std::vector<UserSpData>{{1}, {5}})->m_social_logins;
  EXPECT_TRUE(links.at(0).alive && !links.at(1).alive);

  UseDevice("new");
  const auto move = [](const char* token, int confirmed) {
    return Call<MessageSocialChangeUserTerminal>(TakeResult, "new", 1, token, "", "", "", confirmed)->mStatusCode;
  };
  EXPECT_EQ(move("sam.first", 0), SOCIAL_LOGIN_SNS_IDENTIFICATION_UNREGISTERED);
  EXPECT_EQ(move("pat.second", 0), SUCCESS);
  EXPECT_TRUE(Call<MessageGetUserList>(TakeResult)->mUserList.empty());
  EXPECT_EQ(move("pat.second", 1), SUCCESS);
  EXPECT_EQ(Call<MessageGetUserList>(TakeResult)->mUserList.size(), 1u);
}

// The clubs that the server plays have made-up devices and social links, which any game could send: neither a log-in,
// a new user, a look-up nor a move reaches them, and no club moves onto their device. The server still plays them.
TEST_F(AccountTest, NoGameReachesAClubThatTheServerPlaysThroughItsMadeUpDeviceOrLink) {
  UseDevice("rival ashby");
  EXPECT_EQ(LogIn()->mStatusCode, OWNER_NOT_FOUND);
  EXPECT_EQ(Call<MessageCreateDummyUser>(TakeResult)->mStatusCode, OWNER_NOT_FOUND);
  EXPECT_EQ(Call<MessageGetUserList>(TakeResult)->mStatusCode, OWNER_NOT_FOUND);

  UseDevice("new");
  EXPECT_EQ(Call<MessageSocialUserInfo>(TakeResult, 1, "rival-ashby")->mStatusCode,
            SOCIAL_LOGIN_SNS_IDENTIFICATION_UNREGISTERED);
  EXPECT_EQ(Call<MessageSocialChangeUserTerminal>(TakeResult, "new", 1, "rival-ashby", "", "", "", 1)->mStatusCode,
            SOCIAL_LOGIN_SNS_IDENTIFICATION_UNREGISTERED);
  EXPECT_TRUE(Call<MessageGetUserList>(TakeResult)->mUserList.empty());

  UseDevice("old");
  LogInToSeasonedClub();
  ASSERT_TRUE(Call<MessageSocialLogin>(TakeResult, 1, "pat.first")->mIsSuccess);
  EXPECT_EQ(
      Call<MessageSocialChangeUserTerminal>(TakeResult, "rival ashby", 1, "pat.first", "", "", "", 1)->mStatusCode,
      OWNER_NOT_FOUND);
  EXPECT_EQ(LogIn()->mUserData->short_club_name, "HBR");
  EXPECT_EQ(server.Control("as ashby GetUserTeam"), "0");
}

}  // namespace
}  // namespace Network
