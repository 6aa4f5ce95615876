#include <gtest/gtest.h>

#include <map>
#include <string>

#include "api/command.h"
#include "platform/base/date_time.h"
#include "platform/base/json.h"
#include "tests/support/server_test.h"

namespace {

using Network::Command;
using platform::DateTime;
using platform::Json;

class ContentDatesTest : public ServerTest {
 protected:
  // Every table's version, which follows its text: a moved date is a new version.
  std::map<std::string, int> Versions() {
    std::map<std::string, int> versions;
    const Json reply = Post(Command::GetMasterVersions);
    for (const Json& entry : reply["versions"].items())
      versions[entry["data_name"].AsString()] = entry["version"].AsInt();
    return versions;
  }

  DateTime PlayedAt(const std::string& club) { return DateTime::Parse(server.Control("club " + club + " played_at")); }
  DateTime Clock() { return DateTime::Parse(server.Control("clock")); }
};

// The schedules are laid out once, around the home's first start: a later start on a later day, and a moved clock,
// serve every campaign, cup, season and event at the dates of the first, so that a countdown only runs down.
TEST_F(ContentDatesTest, SchedulesStayWhereTheHomesFirstStartLaidThem) {
  const std::map<std::string, int> first = Versions();
  ASSERT_TRUE(first.contains("campaign_schedules"));
  for (const char* later : {"2030-05-16 12:00:00", "2030-05-21 03:00:00"}) {
    server.Stop();
    server.Start({"--seed", "1", "--now", later});
    EXPECT_EQ(Versions(), first) << "started again at " << later;
  }
  server.Control("clock +2d");
  EXPECT_EQ(Versions(), first) << "after a moved clock";
}

// Another club's last play is where the home's first start laid it, whenever the server starts again; it moves only
// as the club plays, as the player's own moves with each request and not only with his log-in.
TEST_F(ContentDatesTest, ALastPlayMovesOnlyAsTheClubPlays) {
  LogInToSeasonedClub();
  const DateTime rival = PlayedAt("ashby");
  EXPECT_LT(rival, Clock());
  server.Stop();
  server.Start({"--seed", "1", "--now", "2030-05-16 18:00:00"});
  EXPECT_EQ(PlayedAt("ashby"), rival) << "a start of the server is no play of the rival";
  DateTime before = Clock();
  EXPECT_EQ(server.Control("as ashby GetUserTeam"), "0");
  EXPECT_GE(PlayedAt("ashby"), before);
  EXPECT_LE(PlayedAt("ashby"), Clock());

  const DateTime logged_in = PlayedAt("newest");
  server.Control("clock +3h");
  before = Clock();
  Post(Command::GetUserTeam);
  EXPECT_GE(PlayedAt("newest"), before);
  EXPECT_LE(PlayedAt("newest"), Clock());
  EXPECT_GT(PlayedAt("newest"), logged_in);

  // A club that plays on past the day's change still has its next log-in counted on the new day.
  const int days = std::stoi(server.Control("club newest total_login_day"));
  server.Control("clock +12h");
  Post(Command::GetUserTeam);
  LogIn();
  EXPECT_EQ(std::stoi(server.Control("club newest total_login_day")), days + 1);
}

}  // namespace
