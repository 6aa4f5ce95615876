#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/npc_club_tables.h"
#include "masterdata/tables/rival_club_tables.h"
#include "platform/base/text.h"
#include "tests/support/server_test.h"
#include "tools/catalog/catalog.h"
#include "tools/harness/content.h"

namespace {

class RivalsTest : public ServerTest {
 protected:
  RivalsTest() {
    harness::LoadSampleTables();
    own_id = LogInToSeasonedClub()->mUserData->user_id;
  }
  int own_id = 0;
};

// The rivals are clubs of the content, made before anyone signed up, and the other controls still act on the player.
TEST_F(RivalsTest, RivalsAreClubsOfTheContent) {
  EXPECT_EQ(server.Control("club ashby club_name"), "Ashby Wanderers");
  EXPECT_EQ(server.Control("club ashby level"), "8");
  EXPECT_EQ(server.Control("club ashby total_login_day"), "45");
  EXPECT_EQ(server.Control("club brightcombe guild_name"), "Northern Lights");
  EXPECT_EQ(server.Control("club ashby guild_id"), "0");
  EXPECT_EQ(server.Control("club ashby invitation_id"), "310000000");
  EXPECT_EQ(server.Control("club newest user_id"), std::to_string(own_id));
  EXPECT_LT(platform::ParseInt(server.Control("club ashby user_id")), own_id);
  EXPECT_THROW(server.Control("club nobody level"), std::runtime_error);
}

// A club that the player meets is told apart by its crest: no rival wears one of the crests that a new club chooses
// from, and no two rivals or computer clubs share one.
TEST_F(RivalsTest, EveryClubOfTheContentWearsACrestOfItsOwn) {
  const int first_choice = GameConstantDataManager::Get("INIT_EMBLEM_ITEM_ID")->intValue;
  const int last_choice = GameConstantDataManager::Get("INIT_EMBLEM_ITEM_ID_LAST")->intValue;
  ASSERT_TRUE(DataBase::IManagerBase::Find("rival_clubs")
                  ->Setup(catalog::Catalog(platform::DateTime::UtcNow()).Csv("rival_clubs")));
  ASSERT_FALSE(RivalClubDataManager::AllData().empty());
  std::set<int> worn;
  for (const auto& rival : RivalClubDataManager::AllData()) {
    EXPECT_TRUE(rival->emblem_item_id < first_choice || rival->emblem_item_id > last_choice) << rival->handle;
    EXPECT_TRUE(worn.insert(rival->emblem_item_id).second) << rival->handle;
  }
  for (const auto& club : NpcClubDataManager::AllData())
    EXPECT_TRUE(worn.insert(club->emblem_item_id).second) << club->club_name;
  // The in-country cup's own clubs are too many to wear a crest each, but none wears one that the player may have.
  ASSERT_TRUE(DataBase::IManagerBase::Find("country_clubs")
                  ->Setup(catalog::Catalog(platform::DateTime::UtcNow()).Csv("country_clubs")));
  for (const auto& club : CountryClubDataManager::AllData())
    EXPECT_TRUE(club->emblem_item_id < first_choice || club->emblem_item_id > last_choice) << club->handle;
}

// The clubs that a player meets lend different footballers, so that one man is not on a cup's bench three times when
// the union's members lend, nor twice in the list of a player's friends.
TEST_F(RivalsTest, NoTwoRivalsLendTheSameFootballer) {
  ASSERT_TRUE(DataBase::IManagerBase::Find("rival_clubs")
                  ->Setup(catalog::Catalog(platform::DateTime::UtcNow()).Csv("rival_clubs")));
  std::map<std::string, std::string> lender_of;
  for (const auto& rival : RivalClubDataManager::AllData()) {
    const std::string lent = server.Control("club " + rival->handle + " helper_pc_footballer_id");
    EXPECT_NE(lent, "0") << rival->handle;
    const auto [other, fresh] = lender_of.emplace(lent, rival->handle);
    EXPECT_TRUE(fresh) << rival->handle << " and " << other->second << " both lend footballer " << lent;
    EXPECT_TRUE(std::ranges::count(rival->footballer_ids, platform::ParseInt(lent))) << rival->handle;
  }
}

// A rival acts through the ordinary handlers: what a handler refuses for a player it refuses for a rival, with its
// status code as the answer.
TEST_F(RivalsTest, ARivalActsThroughTheOrdinaryHandlers) {
  EXPECT_EQ(server.Control("as ashby GetUserTeam"), "0");
  EXPECT_EQ(server.Control("as ashby get_user_team"), "0");
  EXPECT_EQ(server.Control("as ashby SaveUserTeam deck_num=1"),
            std::to_string(static_cast<int>(Network::StatusCode::INVALID_REQUEST_PARAMETER)));
  EXPECT_EQ(server.Control("as " + std::to_string(own_id) + " GetUserTeam"), "0");
  EXPECT_THROW(server.Control("as ashby NoSuchCommand"), std::runtime_error);
  EXPECT_THROW(server.Control("as ashby GetUserTeam deck_num"), std::runtime_error);
}

}  // namespace
