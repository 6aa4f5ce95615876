// Each raid boss club plays in a kit of its own: every part of its kits is an item of the game, since a missing part
// leaves the player's own in its place, and its shirt is not the one a new club starts in.

#include <gtest/gtest.h>

#include "avatar/uniform_item_set.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/item_tables.h"
#include "tests/support/game_test.h"
#include "tools/harness/content.h"

namespace {

class RaidKits : public GameTest {
 protected:
  RaidKits() { harness::LoadSampleTables(); }
};

TEST_F(RaidKits, EveryBossClubWearsKitsOfItsOwnThatExist) {
  const int starting_shirt = GameConstantDataManager::Get("INIT_FIELD_SHIRT_ITEM_ID")->intValue;
  ASSERT_FALSE(CareerRaidsDataManager::AllData().empty());
  for (const auto& raid : CareerRaidsDataManager::AllData()) {
    SCOPED_TRACE(raid->club_name);
    for (const auto& uniform : {raid->field_uniform, raid->keeper_uniform}) {
      ASSERT_TRUE(uniform);
      const auto kit = uniform->ToItemSet();
      for (const int item : {kit->shirt_item_id, kit->pants_item_id, kit->socks_item_id, kit->shoes_item_id}) {
        EXPECT_TRUE(ItemDataManager::Get(item)) << "item " << item;
      }
    }
    const auto field = *raid->field_uniform->ToItemSet();
    EXPECT_NE(field.shirt_item_id, starting_shirt);
  }
}

}  // namespace
