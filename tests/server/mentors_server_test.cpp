#include <gtest/gtest.h>

#include <string>

#include "api/command.h"
#include "platform/base/text.h"
#include "tests/support/server_test.h"
#include "tools/harness/content.h"

namespace {

using Network::Command;
using Network::StatusCode;
using platform::Json;

// The seasoned club is of level 20, so a disciple; the rivals above 20 are teachers.
class MentorsServerTest : public RivalsServerTest {
 protected:
  Json Relation() { return Post(Command::GetTeacherDisciples, R"({"type": 1})"); }
  int Presents(const std::string& club) { return platform::ParseInt(server.Control("presents " + club)); }
};

// A disciple takes a teacher, is cheered once a day into its present box, leaves, and waits a day for another.
TEST_F(MentorsServerTest, ARelationFromApplicationToTheWaitAfterLeaving) {
  const Json candidates = Post(Command::GetTeacherCandidates, R"({"cnt": 20, "type": 4, "value": "1"})");
  ASSERT_FALSE(candidates["teacher_candidates"].items().empty());
  for (const Json& candidate : candidates["teacher_candidates"].items())
    EXPECT_GT(candidate["other_user"]["level"].AsInt(), 20);

  const int presents = Presents("newest");
  const Json joined = Post(Command::ProposeDisciples, With("brightcombe"));
  EXPECT_FALSE(joined["award_items"].items().empty());
  EXPECT_EQ(Presents("newest"), presents + static_cast<int>(joined["award_items"].items().size()));
  EXPECT_EQ(StatusOf(Command::ProposeDisciples, With("stanmoor")), StatusCode::TEACHER_INCONSISTENT);
  EXPECT_EQ(server.Control("club newest teacher_user_id"), std::to_string(Rival("brightcombe")));

  Json relation = Relation();
  EXPECT_EQ(relation["teacher_user"]["club_name"].AsString(), "Brightcombe Albion");
  EXPECT_EQ(relation["student_count"].AsInt(), 1);
  EXPECT_TRUE(relation["cheering_history"].IsNull());

  // The teacher sees its disciple, and cheers it once until the next day.
  EXPECT_EQ(As("brightcombe", "Cheering user_id=@newest"), 0);
  EXPECT_EQ(As("brightcombe", "Cheering user_id=@newest"), static_cast<int>(StatusCode::CHEER_TIME));
  EXPECT_EQ(As("stanmoor", "Cheering user_id=@newest"), static_cast<int>(StatusCode::TEACHER_INCONSISTENT));
  EXPECT_GT(Presents("newest"), presents + 2);
  relation = Relation();
  EXPECT_EQ(relation["cheering_history"]["teacher_club_name"].AsString(), "Brightcombe Albion");
  server.Control("clock +25h");
  EXPECT_EQ(As("brightcombe", "Cheering user_id=@newest"), 0);

  // Leaving starts the wait, in which neither a search nor an application is taken.
  EXPECT_EQ(StatusOf(Command::CancelDisciples, With("brightcombe")), StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::CancelDisciples, With("brightcombe")), StatusCode::TEACHER_INCONSISTENT);
  relation = Relation();
  EXPECT_TRUE(relation["teacher_user"].IsNull());
  EXPECT_NE(relation["re_studied_time"].AsString(), "0000-00-00 00:00:00");
  EXPECT_EQ(StatusOf(Command::GetTeacherCandidates, R"({"type": 2, "value": ""})"), StatusCode::EXCOMMUNICATION_TIME);
  EXPECT_EQ(StatusOf(Command::ProposeDisciples, With("stanmoor")), StatusCode::EXCOMMUNICATION_TIME);
  server.Control("clock +25h");
  EXPECT_EQ(StatusOf(Command::ProposeDisciples, With("stanmoor")), StatusCode::SUCCESS);
}

// The levels decide the sides, a teacher has five places, and a disciple grown past the limit graduates.
TEST_F(MentorsServerTest, LevelsPlacesAndGraduation) {
  EXPECT_EQ(StatusOf(Command::ProposeDisciples, With("ashby")), StatusCode::LEVEL_INCONSISTENT);
  for (const char* young : {"ashby", "harwick", "elm", "torrelinda", "rosenfeld"})
    EXPECT_EQ(As(young, "ProposeDisciples user_id=@stanmoor"), 0) << young;
  EXPECT_EQ(StatusOf(Command::ProposeDisciples, With("stanmoor")), StatusCode::MAX_STUDENTS);
  EXPECT_EQ(As("stanmoor", "CancelDisciples user_id=@elm"), 0);
  EXPECT_EQ(StatusOf(Command::ProposeDisciples, With("stanmoor")), StatusCode::SUCCESS);

  const int presents = Presents("newest");
  server.Control("club newest level 21");
  const Json relation = Relation();
  EXPECT_TRUE(relation["teacher_user"].IsNull());
  EXPECT_EQ(relation["re_studied_time"].AsString(), "0000-00-00 00:00:00");
  EXPECT_GT(Presents("newest"), presents);
  EXPECT_EQ(server.Control("club newest teacher_user_id"), "null");
  EXPECT_EQ(As("stanmoor", "GetTeacherDisciples type=1"), 0);
  EXPECT_EQ(StatusOf(Command::GetTeacherCandidates, R"({"type": 2})"), StatusCode::LEVEL_INCONSISTENT);
}

// A teacher's post earns its award once a day on each network, and the release times say when.
TEST_F(MentorsServerTest, PostsEarnOncePerNetwork) {
  EXPECT_EQ(StatusOf(Command::TeacherDiscipleSpreadResult, R"({"spread_type": 2})"), StatusCode::LEVEL_INCONSISTENT);
  server.Control("club newest level 25");
  Json first = Post(Command::TeacherDiscipleSpreadResult, R"({"spread_type": 2})");
  EXPECT_FALSE(first["award_items"].items().empty());
  EXPECT_NE(first["spread_time"]["twitter_spread_release_time"].AsString(), "0000-00-00 00:00:00");
  EXPECT_EQ(first["spread_time"]["line_spread_release_time"].AsString(), "0000-00-00 00:00:00");
  EXPECT_TRUE(Post(Command::TeacherDiscipleSpreadResult, R"({"spread_type": 2})")["award_items"].items().empty());
  EXPECT_FALSE(Post(Command::TeacherDiscipleSpreadResult, R"({"spread_type": 3})")["award_items"].items().empty());
  EXPECT_EQ(StatusOf(Command::TeacherDiscipleSpreadResult, R"({"spread_type": 9})"),
            StatusCode::INVALID_REQUEST_PARAMETER);
  server.Control("clock +25h");
  EXPECT_FALSE(Post(Command::TeacherDiscipleSpreadResult, R"({"spread_type": 2})")["award_items"].items().empty());
}

}  // namespace
