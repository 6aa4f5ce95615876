/*
 * Checks, through requests to a test server, how a footballer is sent abroad, how he returns and
 * how his ability points are spent. The tests send typed messages with Call and read the replies,
 * while server.Control moves the clock or sets up a footballer's state from outside the game.
 * Squad, Growing and Tickets ask the server anew at each call, so they reflect what earlier steps
 * changed, whereas a footballer kept in a variable serves as the state to compare with. Steps
 * within a test build on each other: a refusal is expected for one cause at a time, so earlier
 * obstacles are removed first.
 */
#include <algorithm>

#include <fmt/format.h>

#include "api/command.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/owned_footballer_data.h"
#include "squad/requests/squad_messages.h"
#include "tests/support/server_test.h"
#include "tools/harness/content.h"
#include "training/training_messages.h"

namespace Network {
namespace {

using enum StatusCode;
using Footballer = std::shared_ptr<OwnedFootballerData>;

constexpr int kTrial = 1, kStandard = 2;

class StudyAbroadTest : public ServerTest {
 protected:
  StudyAbroadTest() {
    harness::LoadSampleTables();
    LogInToSeasonedClub();
  }

  // Sorted by id so that Growing counts through the squad in a fixed order, whatever order the
  // reply's container has.
  static std::vector<Footballer> Squad() {
    const auto team = Call<MessageGetUserTeam>(TakeSuccess, std::nullopt, std::nullopt);
    std::vector<Footballer> squad;
    for (const auto& [id, footballer] : team->mUserFootballers) squad.push_back(footballer);
    std::ranges::sort(squad, {}, [](const Footballer& footballer) { return footballer->id; });
    return squad;
  }

  // A footballer who can still grow.
  static Footballer Growing(size_t skip = 0) {
    for (const Footballer& footballer : Squad()) {
      // The level test comes first, so skip counts down only on footballers who can grow:
      // Growing(1) passes over the first of them and returns the second. Being abroad does not
      // exclude anyone.
      if (footballer->level < footballer->LimitedLevelMax() && skip-- == 0) return footballer;
    }
    ADD_FAILURE() << "no footballer below his level cap";
    return nullptr;
  }

  // TakeResult lets a refusal come back as a reply whose status the tests can compare. The version
  // list is empty, so no table version is put up for comparison.
  static std::shared_ptr<MessageUseAbroadTicket> Send(const Footballer& footballer, int slot, int course) {
    return Call<MessageUseAbroadTicket>(TakeResult, static_cast<int>(footballer->id), slot, course,
                                        std::vector<MasterVersion>{}, std::nullopt);
  }

  static int Tickets() {
    const auto reply = Call<MessageGetAbroadTraining>(TakeSuccess);
    int held = 0;
    // The tickets may lie in several stacks, so the count is their sum.
    for (const auto& stack : reply->mUserItemStacks) held += stack->cnt;
    return held;
  }
};

// A stay pays its tickets, keeps the footballer away until the server's clock reaches its end, and brings him back
// once with the course's experience.
TEST_F(StudyAbroadTest, AStayRunsOnTheServersClockAndReturnsTheFootballerOnceWithHisExperience) {
  const Footballer footballer = Growing();
  const int tickets = Tickets();
  // Moving the clock by nothing just reads it. The two readings bracket the moment of sending:
  // with 12:00:00 before and 12:00:01 after, an end from 13:44:59 to 13:45:01 passes.
  const auto before = platform::DateTime::Parse(server.Control("clock +0m"));
  const auto sent = Send(footballer, 1, kStandard);
  const auto after = platform::DateTime::Parse(server.Control("clock +0m"));
  ASSERT_TRUE(sent->mIsSuccess) << platform::EnumName(sent->mStatusCode);
  EXPECT_EQ(sent->mUserFootballer->other_abroad, 1);
  ASSERT_EQ(sent->mUserAbroads.size(), 1u);
  EXPECT_EQ(sent->mUserAbroads[0]->abroad_slot, 1);
  EXPECT_EQ(sent->mUserAbroads[0]->user_footballer_id, footballer->id);
  // The server's clock runs on while the test runs.
  const auto end = platform::DateTime::Parse(sent->mUserAbroads[0]->abroad_end_time);
  // The standard course lasts two hours, and this week's campaign takes a quarter of an hour off.
  EXPECT_TRUE(end >= before.AddMinutes(105) - platform::TimeSpan::FromSeconds(1) && end <= after.AddMinutes(105))
      << sent->mUserAbroads[0]->abroad_end_time;
  EXPECT_EQ(Tickets(), tickets - 3);

  // Slot 2 is free, so the refusal can only concern the footballer. The next line turns this
  // round, with another footballer and the taken slot.
  EXPECT_EQ(Send(footballer, 2, kTrial)->mStatusCode, CANNOT_ABROAD_ON_ABROAD);
  EXPECT_EQ(Send(Growing(1), 1, kTrial)->mStatusCode, INVALID_REQUEST_BODY) << "the slot is taken";
  EXPECT_EQ(Call<MessageGetAbroadFootballer>(TakeResult, 1)->mStatusCode, INVALID_REQUEST_BODY) << "still away";

  // Two hours outlast the shortened stay of 105 minutes, so the slot can now be collected.
  server.Control("clock +2h");
  const auto back = Call<MessageGetAbroadFootballer>(TakeResult, 1);
  ASSERT_TRUE(back->mIsSuccess) << platform::EnumName(back->mStatusCode);
  EXPECT_EQ(back->mUserFootballer->other_abroad, 0);
  // Another of the week's campaigns doubles what a stay gives.
  EXPECT_EQ(back->mUserFootballer->experience, footballer->experience + 2 * 600);
  EXPECT_GT(back->mUserFootballer->level, footballer->level);
  EXPECT_EQ(back->mFootballerExpCampaignCoefficient, 2);
  EXPECT_TRUE(back->mUserAbroads.empty());
  // Asked again, as a game that was closed before the answer came asks at its next visit: the same return, with
  // nothing given twice, and him as that answer gave him, though he has been coached since.
  const std::string id = std::to_string(footballer->id);
  // The extra 500 tells a repeated answer from a fresh one. Starting at 0 experience, the first
  // return answers 1200 and coaching makes it 1700; the second must still answer 1200 and leave
  // 1700 stored, where a second payment would make 2900.
  const int64_t coached = back->mUserFootballer->experience + 500;
  server.Control(fmt::format("footballer {} experience {}", id, coached));
  const auto again = Call<MessageGetAbroadFootballer>(TakeResult, 1);
  ASSERT_TRUE(again->mIsSuccess) << platform::EnumName(again->mStatusCode);
  EXPECT_EQ(again->mUserFootballer->id, footballer->id);
  EXPECT_EQ(again->mUserFootballer->experience, back->mUserFootballer->experience) << "as first answered";
  EXPECT_EQ(again->mUserFootballer->level, back->mUserFootballer->level);
  EXPECT_EQ(server.Control(fmt::format("footballer {} experience", id)), std::to_string(coached)) << "only once";
  EXPECT_EQ(again->mFootballerExpCampaignCoefficient, 2);
  // The repeated answer belongs to the slot that had a stay. The earlier attempt on slot 2 was
  // refused, so there is nothing to return.
  EXPECT_EQ(Call<MessageGetAbroadFootballer>(TakeResult, 2)->mStatusCode, INVALID_REQUEST_BODY) << "nobody went";
}

TEST_F(StudyAbroadTest, AStayIsRefusedWhatTheScreenIsToldOf) {
  const Footballer footballer = Growing();
  EXPECT_EQ(Call<MessageUseAbroadTicket>(TakeResult, static_cast<int>(footballer->id), 1, kTrial,
                                         std::vector<MasterVersion>{{"abroad_trainings", 99999}}, std::nullopt)
                ->mStatusCode,
            ABROAD_MASTER_NOT_MATCH);
  server.Control(fmt::format("footballer {} other_trade 1", footballer->id));
  EXPECT_EQ(Send(footballer, 1, kTrial)->mStatusCode, CANNOT_ABROAD_ON_TRADE);
  // Cleared again, or the trade would remain a possible cause of the next refusal.
  server.Control(fmt::format("footballer {} other_trade 0", footballer->id));
  // He stays at his cap from here on, so the later Growing() calls pass him over and find someone
  // whose level is no obstacle.
  server.Control(fmt::format("footballer {} level {}", footballer->id, footballer->LimitedLevelMax()));
  EXPECT_EQ(Send(footballer, 1, kTrial)->mStatusCode, TRAINING_FOOTBALLER_MAX_LEVEL);

  // The value of sell_items is itself JSON inside a string, hence the escaped quotes; the doubled
  // braces are fmt's way to write one. With 7 tickets the inner text ends in "sell_target_cnt":
  // 7}], which sells all of them.
  const std::string sale = fmt::format(
      R"({{"sell_items": "[{{\"sell_target_type\": 1, \"sell_target_value\": 41, \"sell_target_cnt\": {}}}]"}})",
      Tickets());
  ASSERT_EQ(StatusOf(Command::SellItem, sale), SUCCESS);
  EXPECT_EQ(Send(Growing(), 1, kTrial)->mStatusCode, NOT_ENOUGH_ABROAD_TICKET);
  // No tickets are left at this point, yet the answer names the bad request: the slot is judged
  // before the tickets.
  EXPECT_EQ(Send(Growing(), 4, kTrial)->mStatusCode, INVALID_REQUEST_BODY) << "there are three slots";
}

// The advert cuts one stay short that allows it; with no such stay it rewards nothing.
TEST_F(StudyAbroadTest, TheAdvertEndsOneRunningStay) {
  const auto advert = [&] { return StatusOf(Command::SaveUserAdStatus, R"({"ad_type": 4, "watch_time": "x"})"); };
  EXPECT_EQ(advert(), AD_ABROAD_NO_PLAYER);
  ASSERT_TRUE(Send(Growing(), 1, kTrial)->mIsSuccess);
  // Growing() would pick the footballer just sent away, as his level is still below the cap, so
  // the second stay skips him.
  ASSERT_TRUE(Send(Growing(1), 2, kTrial)->mIsSuccess);
  EXPECT_EQ(advert(), SUCCESS);
  // The clock has not been moved, so only the advert can have ended this stay. Of the two, it is
  // the one begun last that ends.
  EXPECT_TRUE(Call<MessageGetAbroadFootballer>(TakeResult, 2)->mIsSuccess);
  EXPECT_EQ(Call<MessageGetAbroadFootballer>(TakeResult, 1)->mStatusCode, INVALID_REQUEST_BODY)
      << "one advert, one early return";
}

class AllocationTest : public StudyAbroadTest {};

// Points go only where they may: no more than are unspent, no ability past its rarity's cap.
TEST_F(AllocationTest, AssignedPointsAreSavedWithinTheUnspentPointsAndTheCap) {
  const Footballer footballer = Growing();
  server.Control(fmt::format("footballer {} ability_bonus_point 5", footballer->id));
  const auto assign = [&](int speed, int stamina) {
    std::array<std::optional<int>, MessageAssignBonusPoints::kAbilities> points{};
    // The optionals start out empty; filling them gives each ability an explicit 0, and then only
    // speed and stamina are set.
    points.fill(0);
    points[9] = speed;
    points[11] = stamina;
    return Call<MessageAssignBonusPoints>(TakeResult, static_cast<int>(footballer->id), points);
  };
  // 4 + 2 asks for 6 of the 5 unspent points.
  EXPECT_EQ(assign(4, 2)->mStatusCode, NOT_ENOUGH_BONUS_POINT);
  // The sum is 1, which the 5 points would cover, so the negative value has to be refused by
  // itself.
  EXPECT_EQ(assign(-1, 2)->mStatusCode, INVALID_REQUEST_BODY);
  const int cap = RarityDataManager::Get(footballer->commonData->rarity_id)->ability_cap;
  // One below the cap, 2 points would overshoot by one although 5 are unspent, while the 1 point
  // assigned later lands exactly on it.
  server.Control(fmt::format("footballer {} ability_speed {}", footballer->id, cap - 1));
  EXPECT_EQ(assign(2, 0)->mStatusCode, LIMIT_BONUS_POINT);

  const auto saved = assign(1, 3);
  ASSERT_TRUE(saved->mIsSuccess) << platform::EnumName(saved->mStatusCode);
  EXPECT_EQ(saved->mOwnedFootballer->ability_speed, cap);
  EXPECT_EQ(saved->mOwnedFootballer->ability_stamina, footballer->ability_stamina + 3);
  // 5 - (1 + 3) leaves 1, which also shows that the three refused requests spent nothing.
  EXPECT_EQ(saved->mOwnedFootballer->ability_bonus_point, 1);
}

}  // namespace
}  // namespace Network
