#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/user_data.h"
#include "platform/base/text.h"
#include "tests/support/server_test.h"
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
