/*
 * Checks how unspent bonus points are spread over a footballer's abilities, and which position the
 * training advice is given for. The allocator picks a row of weights from the footballer's
 * position, then places each point by a draw from a seeded random sequence, so the same footballer
 * gets the same result each time. Points already spent count as draws already taken, and the
 * rarity's cap and the points his levels give limit what can be placed. The fixture's tables keep
 * the weights small enough to work out each draw by hand.
 */
#include "training/player_ability_allocator.h"

#include <gtest/gtest.h>

#include <numeric>

#include <fmt/format.h>

#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/field_player.h"
#include "model/owned_footballer_data.h"
#include "platform/scene/node.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "training/position_advice.h"

namespace {

using Allocator = PlayerAbilityAllocator;

// Footballer 1 plays best at left back (position 1) unless his bonuses say otherwise; 2 is a keeper. Ten levels give
// nine points, and an ability holds at most 5.
class PlayerAbilityAllocatorTest : public GameTest {
 protected:
  PlayerAbilityAllocatorTest() {
    SetTable<GameConstantDataManager>("id,name,value\n1,NEW_LOGIC_FOOTBALLER_ID,100\n2,AWAKE_ABILITY_BONUS_POINT,5");
    // Footballer 1 has 30 at both left and right back to force a tie, and the keeper has 90 at
    // left back to show that his bonuses are passed over.
    SetTable<PcFootballerDataManager>(
        "id,rarity_id,position_id,position_bonus_CB,position_bonus_LB,position_bonus_RB\n1,1,3,10,30,30\n2,1,4,0,90,0");
    std::string levels = "id,rarity_id,level,limit_break_number,bonus_point";
    // Level 1 gives no point and levels 2 to 10 give one each, which makes the nine.
    for (int level = 1; level <= 10; ++level) levels += fmt::format("\n{0},1,{0},0,{1}", level, level > 1 ? 1 : 0);
    SetTable<FootballerLevelDataManager>(levels);
    SetTable<LimitBreakDataManager>("id,limit_break_number,ability_rise_ratio\n1,0,0");
    SetTable<RarityDataManager>("id,ability_cap\n1,5");
    // Row 2 (left back) weighs speed and stamina, row 19 (keeper) saving alone.
    SetTable<AbilityAllocationDataManager>(
        "id,ability_speed,ability_stamina,ability_saving\n1,1,0,0\n2,3,1,0\n3,0,1,0\n19,0,0,1");
  }

  // The unspent points and the speed bought by hand are set apart from each other, because the
  // allocator places the first and counts the second as spent.
  static OwnedFootballerData Footballer(int footballer_id, int unspent, int speed = 0) {
    OwnedFootballerData owned(7, 1, OwnedFootballerType::Pc, footballer_id);
    owned.SetupMyTeam(10);
    owned.ability_bonus_point = unspent;
    owned.ability_speed = speed;
    return owned;
  }

  // Places of the three weighted abilities in the array that CalcAbilityAllocation returns.
  static constexpr size_t kSpeed = 9, kStamina = 11, kSaving = 12;
};

TEST_F(PlayerAbilityAllocatorTest, TheDrawForAPointIsTheValueAfterThePointsSpentBeforeIt) {
  // These values pin the generator itself: if its algorithm or the default seed changed, the
  // allocations expected below would change with it.
  Utility::Xorshift::Seed(1 + Allocator::RANDOM_DEFAULT_SEED);
  EXPECT_EQ(Utility::Xorshift::Rand(), 723217730u);
  EXPECT_EQ(Utility::Xorshift::Rand(), 2429734267u);
  EXPECT_EQ(Utility::Xorshift::Rand(), 3871666533u);

  // 723217730 % 4 = 2 and 2429734267 % 4 = 3: the first falls within speed's weight of 3, the second on stamina.
  const auto first = Allocator::CalcAbilityAllocation(Footballer(1, 1));
  ASSERT_TRUE(first);
  EXPECT_EQ((*first)[kSpeed], 1);
  const auto two = Allocator::CalcAbilityAllocation(Footballer(1, 2));
  EXPECT_EQ((*two)[kSpeed], 1);
  EXPECT_EQ((*two)[kStamina], 1);

  // A point spent by hand moves the automatic draws along the same sequence.
  OwnedFootballerData by_hand = Footballer(1, 1, 1);
  // One point of speed is already spent, so the first value is skipped and 2429734267 % 4 = 3
  // decides, which falls on stamina.
  const auto after = Allocator::CalcAbilityAllocation(by_hand);
  EXPECT_EQ((*after)[kStamina], 1) << "the second value of the sequence";
}

TEST_F(PlayerAbilityAllocatorTest, TheRowIsTheBestPositionOrTheKeepersAndCappedAbilitiesTakeNoMore) {
  // Position 1 reads row 2, so a row's id is one above its position.
  EXPECT_EQ(Allocator::RowId(Footballer(1, 0)), 2) << "equal bonuses keep the lower position";
  EXPECT_EQ(Allocator::RowId(Footballer(2, 0)), Allocator::GOAL_KEEPER_ROW) << "whatever his bonuses";

  // Once speed holds 5, its weight no longer takes part and the remaining points go to stamina: 5
  // + 4 = 9.
  const auto nine = Allocator::CalcAbilityAllocation(Footballer(1, 9));
  ASSERT_TRUE(nine);
  EXPECT_EQ((*nine)[kSpeed], 5) << "speed stops at the cap";
  EXPECT_EQ((*nine)[kStamina], 4);
  // Saving is the only weighted ability of the keeper's row, so four of the nine points find no
  // place.
  const auto keeper = Allocator::CalcAbilityAllocation(Footballer(2, 9));
  EXPECT_EQ((*keeper)[kSaving], 5) << "the rest cannot be placed";
  EXPECT_EQ(std::accumulate(keeper->begin(), keeper->end(), 0), 5);

  EXPECT_FALSE(Allocator::CalcAbilityAllocation(Footballer(1, 0))) << "nothing to place";
  // Unspent points that may not be placed give an allocation of zeros, whereas no unspent points
  // give no allocation at all. A caller has to tell the two apart.
  const auto spent_out = Allocator::CalcAbilityAllocation(Footballer(1, 3, 9));
  ASSERT_TRUE(spent_out);
  EXPECT_EQ(std::accumulate(spent_out->begin(), spent_out->end(), 0), 0)
      << "nine points spent of the nine that his levels give";
}

}  // namespace

namespace {

// The advice is for the position of highest aptitude above 0, the lower of equals; without one there is none.
TEST(PositionAdvice, TheAdviceIsForTheBestAptitudeAndNoneWithoutOne) {
  const Ref<FieldPlayer> player = Node::Create("Footballer")->Add<FieldPlayer>();
  EXPECT_EQ(PositionAdvice::GetHigherAptitudeID(player), PositionAdvice::KEEPER_ROW) << "every aptitude 0";
  player->mAptitude[4] = 3;
  player->mAptitude[13] = 3;
  player->mAptitude[7] = 2;
  EXPECT_EQ(PositionAdvice::GetHigherAptitudeID(player), 4);
  // A null player gets the same answer as one without aptitude.
  EXPECT_EQ(PositionAdvice::GetHigherAptitudeID(nullptr), PositionAdvice::KEEPER_ROW);
}

}  // namespace
