#include <algorithm>

#include <fmt/format.h>

#include "api/account_messages.h"
#include "api/master_messages.h"
#include "api/network_manager.h"
#include "api/user_messages.h"
#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/skill_ball_tables.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "shop/item_messages.h"
#include "squad/profile/profile_window.h"
#include "squad/requests/squad_messages.h"
#include "tests/support/server_test.h"
#include "tools/harness/content.h"
#include "training/training_messages.h"
#include "ui/dialog_manager.h"

namespace Network {
namespace {

using enum StatusCode;
using Footballer = std::shared_ptr<OwnedFootballerData>;
using Tickets = std::optional<std::vector<UserTicket>>;

constexpr int kBronze = 21;
constexpr int kGold = 23;

class CoachingServerTest : public ServerTest {
 protected:
  CoachingServerTest() { harness::LoadSampleTables(); }

  // A new device signs up as a new club, as the registration does.
  void SignUpNewClub() {
    SaveDataManager::Data()->region_id = 1;
    const auto dummy = Call<MessageCreateDummyUser>(TakeSuccess);
    NetworkManager::mInstance()->StartSession(dummy->mSessionId);
    Call<MessageSaveUseAgreement>(TakeSuccess);
    const auto form = std::make_shared<UserData>();
    form->club_name = "Coaching Town";
    form->short_club_name = "CTO";
    form->hometown_id = 1;
    form->nationality_id = 1;
    const auto sign_up = Call<MessageSignUp>(TakeResult, form);
    ASSERT_TRUE(sign_up->mIsSuccess) << platform::EnumName(sign_up->mStatusCode);
    ASSERT_TRUE(LogIn()->mIsSuccess);
  }

  // The version of the coach table that the server hands out now.
  static std::vector<MasterVersion> Versions() {
    const auto reply = Call<MessageGetMasterVersions>(TakeSuccess, std::vector<std::string>{"coaches"});
    const auto coaches = reply->GetVersionData("coaches");
    return {{"coaches", coaches ? coaches->version : 0}};
  }

  static int Held(int item_id) {
    const auto stacks = Call<MessageGetUserItemStacks>(TakeResult, std::nullopt);
    const auto found = std::ranges::find(stacks->mItems, item_id, [](const auto& stack) { return stack->item_id; });
    return found == stacks->mItems.end() ? 0 : (*found)->cnt;
  }

  int Money() { return std::stoi(server.Control("user game_point")); }

  // A footballer of the squad below his highest level.
  static Footballer Growable() {
    const auto team = Call<MessageGetUserTeam>(TakeSuccess, std::nullopt, std::nullopt);
    for (const auto& [id, footballer] : team->mUserFootballers) {
      if (footballer->level < footballer->LimitedLevelMax() && !footballer->IsTrade()) return footballer;
    }
    ADD_FAILURE() << "no footballer can grow";
    return nullptr;
  }

  static std::shared_ptr<MessageUseCoach> Coach(const Footballer& footballer, const Tickets& tickets,
                                                std::vector<MasterVersion> versions = Versions()) {
    return Call<MessageUseCoach>(TakeResult, static_cast<int>(footballer->id), tickets, versions);
  }
};

// A new club's first session: the starter coaches raise a starting footballer's level, once, for their cost.
TEST_F(CoachingServerTest, ANewClubCoachesAFootballerWithTheCoachesItStartsWithAndAResendSpendsThemOnce) {
  SignUpNewClub();
  ASSERT_EQ(Held(kBronze), 5);
  const Footballer before = Growable();
  const int money = Money();
  server.Control("lose-reply use_coach");
  const auto coached = Coach(before, std::vector<UserTicket>{{kBronze, 2}});
  ASSERT_TRUE(coached->mIsSuccess) << platform::EnumName(coached->mStatusCode);
  EXPECT_EQ(server.Control("count use_coach"), "2");
  const Footballer& after = coached->mUserFootballer;
  EXPECT_EQ(after->id, before->id);
  EXPECT_GT(after->level, before->level);
  EXPECT_EQ(after->experience, before->experience + 2 * 150);
  EXPECT_EQ(Money(), money - 2 * 100);
  EXPECT_EQ(Held(kBronze), 3);
  EXPECT_EQ(server.Control(fmt::format("footballer {} level", before->id)), std::to_string(after->level));
}

// A new club can train every way in its first session: study abroad is open, its week's campaign runs, the tickets are
// there, and a skill ball waits that one of its own footballers can learn from.
TEST_F(CoachingServerTest, ANewClubCanSendAFootballerAbroadAndHoldsASkillBallForOneOfItsOwn) {
  SignUpNewClub();
  EXPECT_GE(std::stoi(server.Control("user content_status")), 3) << "study abroad opens with the third stage";
  const Footballer footballer = Growable();
  const auto before = platform::DateTime::Parse(server.Control("clock +0m"));
  const auto sent = Call<MessageUseAbroadTicket>(TakeResult, static_cast<int>(footballer->id), 1, 1,
                                                 std::vector<MasterVersion>{}, std::nullopt);
  ASSERT_TRUE(sent->mIsSuccess) << platform::EnumName(sent->mStatusCode);
  const auto end = platform::DateTime::Parse(sent->mUserAbroads.at(0)->abroad_end_time);
  EXPECT_LE(end, before.AddMinutes(16)) << "the week's campaign cuts the trial's half hour by a quarter of an hour";

  const auto team = Call<MessageGetUserTeam>(TakeSuccess, std::nullopt, std::nullopt);
  const auto stacks = Call<MessageGetUserItemStacks>(TakeResult, std::nullopt);
  const bool fits = std::ranges::any_of(stacks->mItems, [&](const auto& stack) {
    const auto ball = SkillBallDataManager::GetFromSkillBallItemId(stack->item_id);
    return ball && std::ranges::any_of(team->mUserFootballers, [&](const auto& owned) {
             return owned.second->footballer_id == ball->footballer_id;
           });
  });
  EXPECT_TRUE(fits);
}

// Coached to his highest level, a footballer has that level whole: its gauge reads full, with nothing left to the next.
// A limit break that raises his cap then has him start that level from nothing, as he earned none of it: the next
// experience fills its gauge and lifts him no level for free.
TEST_F(CoachingServerTest, AFootballerCoachedToHisHighestLevelHoldsThatLevelWholeUntilALimitBreak) {
  LogInToSeasonedClub();
  server.Control("grant 2 23 10");
  server.Control("user game_point 500000");
  const Footballer before = Growable();
  const auto coached = Coach(before, std::vector<UserTicket>{{kGold, 10}});
  ASSERT_TRUE(coached->mIsSuccess) << platform::EnumName(coached->mStatusCode);
  const Footballer& after = coached->mUserFootballer;
  ASSERT_EQ(after->level, after->LimitedLevelMax());
  const auto top = FootballerLevelDataManager::Get(after->commonData->rarity_id, after->level);
  ASSERT_TRUE(top);
  EXPECT_GT(top->experience, 0);
  EXPECT_EQ(after->level_experience, top->experience);
  // The full gauge is no experience earned: his total rose by what each level up to the cap asked, and no more.
  int64_t earned = before->experience - before->level_experience;
  for (int level = before->level; level < after->level; ++level)
    earned += FootballerLevelDataManager::Get(after->commonData->rarity_id, level)->experience;
  EXPECT_EQ(after->experience, earned);

  ASSERT_LT(after->limit_break, GameConstantDataManager::Get("LIMIT_BREAK_LIMIT_NUMBER")->intValue);
  const int spirit = ProfileWindow::GetSpilitItemData(after->commonData)->id;
  server.Control(fmt::format("grant 2 {} 1", spirit));
  const auto broken = Call<MessageUseItemLimitBreak>(TakeResult, static_cast<int>(after->id), spirit);
  ASSERT_TRUE(broken->mIsSuccess) << platform::EnumName(broken->mStatusCode);
  const Footballer& raised = broken->mOwnedFootballer;
  EXPECT_EQ(raised->limit_break, after->limit_break + 1);
  ASSERT_GT(raised->LimitedLevelMax(), after->level);
  EXPECT_EQ(raised->level, after->level);
  EXPECT_EQ(raised->level_experience, 0);
  EXPECT_EQ(raised->experience, after->experience);

  ASSERT_GT(top->experience, 150) << "one bronze coach fills part of the level";
  server.Control("grant 2 21 1");
  const auto again = Coach(raised, std::vector<UserTicket>{{kBronze, 1}});
  ASSERT_TRUE(again->mIsSuccess) << platform::EnumName(again->mStatusCode);
  EXPECT_EQ(again->mUserFootballer->level, raised->level);
  EXPECT_EQ(again->mUserFootballer->level_experience, 150);
}

TEST_F(CoachingServerTest, ARefusedCoachingSpendsNothing) {
  LogInToSeasonedClub();
  const Footballer footballer = Growable();
  const int gold = Held(kGold);
  const struct {
    const char* name;
    std::string setup;
    Tickets tickets;
    std::vector<MasterVersion> versions;
    StatusCode expected;
  } cases[] = {
      {"short of money", "user game_point 100", std::vector<UserTicket>{{kGold, 1}}, Versions(), NOT_ENOUGH_GAME_POINT},
      {"an old coach table", "", std::vector<UserTicket>{{kGold, 1}}, {{"coaches", -1}}, COACH_MASTER_NOT_MATCH},
      {"no coaches", "", std::vector<UserTicket>{}, Versions(), INVALID_REQUEST_PARAMETER},
      {"no list", "", std::nullopt, Versions(), INVALID_REQUEST_PARAMETER},
      {"an item that is no coach", "", std::vector<UserTicket>{{11, 1}}, Versions(), INVALID_REQUEST_PARAMETER},
      {"eleven coaches", "", std::vector<UserTicket>{{kGold, 6}, {kBronze, 5}}, Versions(), INVALID_REQUEST_PARAMETER},
      {"the highest level", fmt::format("footballer {} level {}", footballer->id, footballer->LimitedLevelMax()),
       std::vector<UserTicket>{{kGold, 1}}, Versions(), TRAINING_FOOTBALLER_MAX_LEVEL},
  };
  for (const auto& c : cases) {
    server.Control("user game_point 500000");
    if (!c.setup.empty()) server.Control(c.setup);
    const int money = Money();
    EXPECT_EQ(Coach(footballer, c.tickets, c.versions)->mStatusCode, c.expected) << c.name;
    EXPECT_EQ(Held(kGold), gold) << c.name;
    EXPECT_EQ(Money(), money) << c.name;
    // A malformed request has the standard dialog opened.
    DialogManager::GetInstance()->AllClose();
  }
}

}  // namespace
}  // namespace Network
