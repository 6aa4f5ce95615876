/*
 * Builds a footballer from scene nodes for each row of a table and compares the name that
 * ProfileInfo::ShownName returns for him. One viewer, user 7 of language 1, is put into the game
 * state first and stays for the whole run, so the rows differ in the team, the team's user, the
 * lender and the given name. The expected name is either the given one or the master one, followed
 * by the playing year.
 */
#include "ui/controls/profile_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/user_data.h"
#include "model/cup_helper.h"
#include "model/opponent_data.h"
#include "model/owned_footballer_data.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/scene/node.h"
#include "tests/support/game_test.h"
#include "tools/harness/content.h"

namespace {

using TeamType = TeamDefine::TEAM;

// A name that a user gave a footballer is shown to the viewer only where he can read it: on his own footballers, on
// those lent by himself or by a user of his language who named them, and on the clubs of users of his language.
class ProfileInfoTest : public GameTest {};

TEST_F(ProfileInfoTest, AGivenNameIsShownOnlyToViewersWhoCanReadIt) {
  harness::LoadSampleTables();
  auto viewer = std::make_shared<UserData>();
  viewer->user_id = 7;
  viewer->language_id = 1;
  GameStateManager::mUserData.mValue(viewer);
  const auto other_user = [](int id, int language, const std::string& record_name) {
    auto user = std::make_shared<OtherUser>();
    user->user_id = id;
    user->language_id = language;
    // With an empty record name the lender has no footballer record at all, which is not the same
    // as a record with an empty name.
    if (!record_name.empty()) {
      user->helper_user_footballer = std::make_shared<OwnedFootballerData>();
      user->helper_user_footballer->other_user_footballer_name = record_name;
    }
    return user;
  };
  struct Case {
    const char* name;
    std::optional<TeamType> team;  // none: no team
    int source_language;           // the team's user, 0 for none
    std::shared_ptr<OtherUser> lender;
    // Kept apart from the lender, so that a row can have helper data whose user is null.
    bool helper;
    const char* given;
    bool shows_given;
  };
  // The rows separate the rules from one another. User 7 lends with language 2, so his id alone
  // has to let the name through, while user 8 shares the viewer's language and still needs the
  // name on his record.
  const std::vector<Case> cases = {
      {"no team and no lender", std::nullopt, 0, nullptr, false, "Kid", true},
      {"the user's own team", TeamType::PLAYER, 0, nullptr, false, "Kid", true},
      {"a club of a user of his language", TeamType::OPPOSE, 1, nullptr, false, "Kid", true},
      {"a club of a user of another language", TeamType::OPPOSE, 2, nullptr, false, "Kid", false},
      {"a club without a user", TeamType::OTHER, 0, nullptr, false, "Kid", false},
      {"lent by himself", std::nullopt, 0, other_user(7, 2, ""), true, "Kid", true},
      {"lent by a user of his language who named him", std::nullopt, 0, other_user(8, 1, "Kid"), true, "Kid", true},
      {"lent by a user of his language, unnamed on record", std::nullopt, 0, other_user(8, 1, ""), true, "Kid", false},
      {"lent by a user of another language", TeamType::OPPOSE, 2, other_user(8, 2, "Kid"), true, "Kid", false},
      {"a helper without a lender", std::nullopt, 0, nullptr, true, "Kid", true},
      {"no given name", TeamType::PLAYER, 0, nullptr, false, "", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Ref<Player> player = platform::Node::Create("Footballer")->Add<Player>();
    player->mName = "Master";
    player->mPlayingYear = "1998";
    player->mUserFootballerName = test.given;
    if (test.team) {
      const Ref<Team> team = platform::Node::Create("Team")->Add<Team>();
      team->mTeamType = *test.team;
      // A language of 0 leaves the team without a source, as in the row of the club without a
      // user.
      if (test.source_language != 0) {
        team->mTeamSource = std::make_shared<OpponentData>();
        team->mTeamSource->user = std::make_shared<UserData>();
        team->mTeamSource->user->language_id = test.source_language;
      }
      player->mHisTeam = team;
    }
    if (test.helper) {
      player->mHelperData = std::make_shared<CupHelper>();
      player->mHelperData->other_user = test.lender;
    }
    // The year follows whichever name is chosen, so "Kid" gives "Kid 1998", and an empty given
    // name falls back to "Master 1998".
    EXPECT_EQ(ProfileInfo::ShownName(*player), test.shows_given ? "Kid 1998" : "Master 1998");
  }
}

}  // namespace
