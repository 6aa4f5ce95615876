/*
 * Checks the items that change a footballer: ability resets, limit breaks, awakening and skill
 * balls. A test picks a footballer from Squad, notes how many of an item are held, uses the item
 * through its message, and compares the footballer in the reply with the one read before. The
 * squad and item stacks are asked from the server at each call, so a footballer read earlier
 * serves as the state before the change. The steps build on one another: awakening, for one, is
 * open only after the last limit break.
 */
#include <algorithm>

#include <fmt/format.h>

#include "api/command.h"
#include "formation/team_messages.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/skill_ball_tables.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "shop/item_messages.h"
#include "shop/item_use_messages.h"
#include "squad/profile/growth/growth_messages.h"
#include "squad/profile/profile_window.h"
#include "squad/requests/squad_messages.h"
#include "tests/support/server_test.h"
#include "tools/harness/content.h"

namespace Network {
namespace {

using enum StatusCode;
using Footballer = std::shared_ptr<OwnedFootballerData>;

// Reads the master tables, so it can be called only once they are loaded; the fixture's
// constructor sees to that.
int Limit() { return GameConstantDataManager::Get("LIMIT_BREAK_LIMIT_NUMBER")->intValue; }

class FootballerGrowthTest : public ServerTest {
 protected:
  FootballerGrowthTest() {
    harness::LoadSampleTables();
    LogInToSeasonedClub();
  }

  // Asks the server anew at each call. A test that changes a footballer through a control must
  // call it again to see the change.
  static std::vector<Footballer> Squad() {
    const auto team = Call<MessageGetUserTeam>(TakeSuccess, std::nullopt, std::nullopt);
    EXPECT_TRUE(team->mIsSuccess);
    std::vector<Footballer> squad;
    for (const auto& [id, footballer] : team->mUserFootballers) squad.push_back(footballer);
    return squad;
  }

  // The sample club's reserve who stands a break short of the last.
  static Footballer NearTheLimit() {
    for (const Footballer& footballer : Squad()) {
      // One break short lets a test use a single item to reach the limit, and a second to be
      // refused there.
      if (footballer->limit_break == Limit() - 1 && footballer->pcData->other_can_rename) return footballer;
    }
    // Marks the test as failed but does not stop it, so callers must still assert the result
    // before using it.
    ADD_FAILURE() << "no footballer one break short of the limit";
    return nullptr;
  }

  static int Held(int item_id) {
    const auto stacks = Call<MessageGetUserItemStacks>(TakeResult, std::nullopt);
    const auto found = std::ranges::find(stacks->mItems, item_id, [](const auto& stack) { return stack->item_id; });
    // An item with no stack counts as zero held, so callers need not tell the two apart.
    return found == stacks->mItems.end() ? 0 : (*found)->cnt;
  }

  static std::shared_ptr<MessageUseItemLimitBreak> Break(const Footballer& footballer, int item_id) {
    return Call<MessageUseItemLimitBreak>(TakeResult, static_cast<int>(footballer->id), item_id);
  }
};

// A status reset item turns the points spent on a footballer's abilities back into unspent points, once for each item.
TEST_F(FootballerGrowthTest, AStatusResetGivesBackTheSpentAbilityPoints) {
  // Adds up the points in all seventeen abilities, leaving out the unspent ability_bonus_point,
  // which is where a reset must put them.
  const auto Spent = [](const OwnedFootballerData& footballer) {
    return footballer.ability_finish + footballer.ability_heading + footballer.ability_control +
           footballer.ability_assist + footballer.ability_vision + footballer.ability_deffense +
           footballer.ability_tackle + footballer.ability_kick_power + footballer.ability_kick_accuracy +
           footballer.ability_speed + footballer.ability_toughness + footballer.ability_stamina +
           footballer.ability_saving + footballer.ability_jump + footballer.ability_positioning +
           footballer.ability_reaction + footballer.ability_coaching;
  };
  const Footballer first = Squad().front();
  // The control sets a value and does not add to it. The reset needs spent points to give back,
  // and these two lines make sure of at least six.
  server.Control(fmt::format("footballer {} ability_speed 4", first->id));
  server.Control(fmt::format("footballer {} ability_saving 2", first->id));
  // `first` still holds the values from before the controls, so the same footballer is looked up
  // again by id.
  Footballer chosen;
  for (const Footballer& footballer : Squad()) {
    if (footballer->id == first->id) chosen = footballer;
  }
  // The old speed and saving are taken off because they were overwritten: a footballer with 10
  // spent, 3 of them in speed and 1 in saving, ends with 10 + 6 - 3 - 1 = 12.
  ASSERT_EQ(Spent(*chosen), Spent(*first) + 6 - first->ability_speed - first->ability_saving);
  server.Control("grant 2 51 1");
  // Counted after the grant, so there is at least one to use and the reset must lower the count by
  // exactly one.
  const int held = Held(51);
  const auto reset = Call<MessageUseItemFootballerStatusReset>(TakeResult, static_cast<int>(chosen->id), 51);
  ASSERT_TRUE(reset->mIsSuccess) << platform::EnumName(reset->mStatusCode);
  EXPECT_FALSE(reset->mUserTeams.empty());
  const auto after = std::ranges::find(reset->mUserFootballers, chosen->id, [](const auto& f) { return f->id; });
  ASSERT_NE(after, reset->mUserFootballers.end());
  EXPECT_EQ(Spent(**after), 0);
  // Points are moved, not made: with 5 unspent and 12 spent before, 17 must be unspent after.
  EXPECT_EQ((*after)->ability_bonus_point, chosen->ability_bonus_point + Spent(*chosen));
  EXPECT_EQ(Held(51), held - 1);
  // Nothing is left to give back, and an item of another kind resets nothing.
  EXPECT_EQ(Call<MessageUseItemFootballerStatusReset>(TakeResult, static_cast<int>(chosen->id), 51)->mStatusCode,
            INVALID_REQUEST_PARAMETER);
  // The refused second reset must not use up an item.
  EXPECT_EQ(Held(51), held - 1);
}

TEST_F(FootballerGrowthTest, ALimitBreakSpendsItsItemAndStopsAtTheLimit) {
  const Footballer footballer = NearTheLimit();
  ASSERT_TRUE(footballer);
  // The item that breaks a limit depends on the footballer, so the window's own lookup chooses it.
  const int item = ProfileWindow::GetSpilitItemData(footballer->commonData)->id;
  const int held = Held(item);
  // Picks whichever of 61 and 62 is not certain to be the right one: 62 when the right item is 61,
  // and otherwise 61.
  const int other = item == 61 ? 62 : 61;
  EXPECT_EQ(Break(footballer, other)->mStatusCode, INVALID_REQUEST_PARAMETER);

  const auto broken = Break(footballer, item);
  ASSERT_TRUE(broken->mIsSuccess);
  EXPECT_EQ(broken->mOwnedFootballer->limit_break, Limit());
  // `footballer` was read before the break, so this compares the new level cap with the old one.
  EXPECT_GT(broken->mOwnedFootballer->LimitedLevelMax(), footballer->LimitedLevelMax());
  EXPECT_EQ(Held(item), held - 1);
  // Only the id and the item are sent, so the older copy of the footballer will do; the server
  // judges by its own record, now at the limit.
  EXPECT_EQ(Break(footballer, item)->mStatusCode, NOT_ENOUGH_LIMIT_BREAK);
  EXPECT_EQ(Held(item), held - 1);
}

TEST_F(FootballerGrowthTest, AwakeningNeedsTheLastBreakAndEnoughPointsAndStopsAtItsLimit) {
  const Footballer footballer = NearTheLimit();
  ASSERT_TRUE(footballer);
  const auto awaken = [&](std::vector<MessageAwakening::ItemCount> items) {
    return Call<MessageAwakening>(TakeResult, static_cast<int>(footballer->id), std::move(items));
  };
  // The footballer is still a break short, and that is the reason given. The break on the next
  // line opens the way to the checks on items and points.
  EXPECT_EQ(awaken({{32, 1}})->mStatusCode, NOT_ENOUGH_LIMIT_BREAK);
  ASSERT_TRUE(Break(footballer, ProfileWindow::GetSpilitItemData(footballer->commonData)->id)->mIsSuccess);

  const int sparks = Held(31);
  EXPECT_EQ(awaken({{31, 1}})->mStatusCode, NOT_ENOUGH_AWAKE_POINT);  // 50 of 100.
  EXPECT_EQ(Held(31), sparks);
  EXPECT_EQ(awaken({{61, 1}, {1, 1}})->mStatusCode, INVALID_REQUEST_PARAMETER);  // Club money has no points.
  EXPECT_EQ(awaken({{31, 999}})->mStatusCode, NOT_ENOUGH_ITEM_COUNT);

  // Two sparks of 50 points make exactly the 100 that the first level needs.
  const auto first = awaken({{31, 2}});
  ASSERT_TRUE(first->mIsSuccess);
  EXPECT_EQ(first->m_OwnedFootballer->awake_level, 1);
  EXPECT_EQ(first->m_OwnedFootballer->ability_bonus_point,
            footballer->ability_bonus_point + GameConstantDataManager::Get("AWAKE_ABILITY_BONUS_POINT")->intValue);
  const auto sparks_left = std::ranges::find(first->m_UserItemStacks, 31, &UserItemStack::item_id);
  ASSERT_NE(sparks_left, first->m_UserItemStacks.end());
  EXPECT_EQ(sparks_left->cnt, sparks - 2);
  EXPECT_GT(first->m_UserItemStacks.size(), 3u);  // Every category, not only the spent ones.

  // The highest awake level belongs to the footballer's specialty, so it is looked up and not
  // written as a number.
  const int limit =
      PcFootballerSpecialtiesDataManager::Get(footballer->commonData->other_pc_footballers_specialty_id)->awake_limit;
  // Level 1 is already reached, so the loop starts at 2: with a limit of 5 it awakens four times,
  // and the call after it is the one too many.
  for (int level = 2; level <= limit; ++level) ASSERT_TRUE(awaken({{32, 5}})->mIsSuccess) << level;
  EXPECT_EQ(awaken({{32, 5}})->mStatusCode, LIMIT_OVER_AWAKE_LEVEL);
}

TEST_F(FootballerGrowthTest, ASkillBallFillsASlotOfItsOwnFootballerAndASpoitTakesItOut) {
  Footballer owner;
  std::shared_ptr<SkillBallData> ball;
  // Stops at the first footballer who has a normal skill ball of his own in the master table, so
  // `owner` and `ball` belong together.
  for (const Footballer& footballer : Squad()) {
    ball = SkillBallDataManager::First([&](const SkillBallData& row) {
      return row.footballer_id == footballer->footballer_id && row.IsNormalSkillBall();
    });
    if (ball) {
      owner = footballer;
      break;
    }
  }
  ASSERT_TRUE(owner && ball);
  // Kept in a variable because the search below returns an iterator into it.
  const auto squad = Squad();
  // Expects the squad to hold a second, different footballer; the result is used without a check.
  const Footballer stranger =
      *std::ranges::find_if(squad, [&](const Footballer& f) { return f->footballer_id != owner->footballer_id; });
  const auto give = [&](const Footballer& footballer) {
    return fmt::format(R"({{"user_footballer_id": {}, "item_id": {}, "normal_skill_slot_number": 3}})", footballer->id,
                       ball->item_id);
  };
  // Sent as a raw command, since only the status matters; the same ball and slot succeed for the
  // owner below, so the footballer is what is refused.
  EXPECT_EQ(StatusOf(Command::GetUseItemFootballerGiveSkill, give(stranger)), INVALID_REQUEST_PARAMETER);

  const auto given = Call<MessageUseItemFootballerGiveSkill>(TakeResult, owner->id, ball->item_id, 3);
  ASSERT_TRUE(given->mIsSuccess);
  const auto after = *std::ranges::find(given->mUserFootballers, owner->id, &OwnedFootballerData::id);
  // The slot records both the skill and the item it came from; the item id is what marks a slot
  // filled by a ball.
  EXPECT_EQ(after->skill_id3, ball->skill_primary_id);
  EXPECT_EQ(after->skill_ball_item_id3, ball->item_id);
  EXPECT_FALSE(given->mUserTeam.empty());

  const auto spoit =
      ItemDataManager::First([](const ItemData& item) { return item.category == ItemCategoryId::SKILL_SPOIT; });
  ASSERT_TRUE(spoit);
  const auto removed =
      Call<MessageUseItemFootballerDelSkill>(TakeResult, owner->id, spoit->id, ball->skill_ball_type, 3);
  ASSERT_TRUE(removed->mIsSuccess);
  const auto restored = *std::ranges::find(removed->mUserFootballers, owner->id, &OwnedFootballerData::id);
  // Taking the ball out does not leave the slot empty: it returns to the skill of the footballer's
  // master row, and the ball's item id goes back to 0.
  EXPECT_EQ(restored->skill_id3, restored->commonData->skill_id3);
  EXPECT_EQ(restored->skill_ball_item_id3, 0);
}

// A refused parameter opens the error dialog, so each test meets one.
TEST_F(FootballerGrowthTest, ASpoitFindsNoBallInASlotOfTheMasterSkill) {
  // No ball has been given in this test, so slot 2 holds nothing that a spoit could take out.
  const Footballer footballer = Squad().front();
  const auto spoit =
      ItemDataManager::First([](const ItemData& item) { return item.category == ItemCategoryId::SKILL_SPOIT; });
  ASSERT_TRUE(spoit);
  EXPECT_EQ(StatusOf(Command::UseItemFootballerDelSkill,
                     fmt::format(R"({{"user_footballer_id": {}, "item_id": {}, "skill_ball_type": 1, )"
                                 R"("normal_skill_slot_number": 2}})",
                                 footballer->id, spoit->id)),
            INVALID_REQUEST_PARAMETER);
}

}  // namespace
}  // namespace Network
