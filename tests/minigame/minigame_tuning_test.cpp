#include <gtest/gtest.h>

#include "masterdata/tables/training_tables.h"
#include "minigame/hard_chaser_scene.h"
#include "minigame/just_meet_scene.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"

namespace {

// The training table tunes the hard chaser and the just meet by setting types whose numbers encode where a row goes:
// a row that lands in the wrong cell changes how the game plays without any error.
class MiniGameTuningTest : public GameTest {
 protected:
  MiniGameTuningTest() {
    SetTable<DailyTrainingGameDataManager>(
        "id,daily_training_game_type,setting_type,status1,status2,status3,status4,status5,status6,status7,status8,"
        "status9,status10\n"
        // The hard chaser (type 2): points skip their second value, the second block of combo bonuses, the cell of
        // a great last tap and column 5 (normal to danger) at every level, the normal speeds and the danger patterns.
        "1,2,4,0,99,3,7,11,0,0,0,0,0\n"
        "2,2,6,31,32,33,34,35,36,37,38,39,40\n"
        "3,2,95,11,12,13,14,15,0,0,0,0,0\n"
        "4,2,109,1,2,3,4,5,0,0,0,0,0\n"
        "5,2,113,1,2,3,4,5,6,7,8,9,10\n"
        // The just meet (type 1): points, the middle course by stage, and the low course's slowest and the high
        // course's fourth speed, whose rows run in the reverse order of the courses.
        "6,1,4,0,99,6,12,18,0,0,0,0,0\n"
        "7,1,46,10,20,30,40,50,0,0,0,0,0\n"
        "8,1,48,1,2,3,4,5,0,0,0,0,0\n"
        "9,1,65,6,7,8,9,10,0,0,0,0,0\n");
  }

  ~MiniGameTuningTest() override {
    JustMeetDefine::SCORE_TBL = kScores;
    JustMeetDefine::COURSE_TBL = kCourses;
    JustMeetDefine::DIFFICULT_TBL = kSpeeds;
  }

  static inline const auto kScores = JustMeetDefine::SCORE_TBL;
  static inline const auto kCourses = JustMeetDefine::COURSE_TBL;
  static inline const auto kSpeeds = JustMeetDefine::DIFFICULT_TBL;
};

TEST_F(MiniGameTuningTest, EachRowLandsInItsCellAndAMissingRowKeepsTheBuiltIn) {
  HardChaserScene::Tables chaser;
  const HardChaserScene::Tables built_in;
  chaser.InitMasterData(2);
  EXPECT_EQ(chaser.gamescore, (std::array<int, 4>{0, 3, 7, 11}));
  EXPECT_EQ(chaser.comboscore[9], built_in.comboscore[9]);
  EXPECT_EQ(chaser.comboscore[10], 31);
  EXPECT_EQ(chaser.comboscore[19], 40);
  EXPECT_EQ(chaser.comboscore[20], built_in.comboscore[20]);
  for (int level = 1; level <= 5; ++level) {
    const size_t row = size_t((level - 1) * 4 + 2);
    EXPECT_EQ(chaser.ConditionChanger[row][5], 10 + level) << "level " << level;
    EXPECT_EQ(chaser.ConditionChanger[row][4], built_in.ConditionChanger[row][4]) << "level " << level;
  }
  EXPECT_EQ(chaser.ConditionChanger[0], built_in.ConditionChanger[0]);
  EXPECT_EQ(chaser.GaugeMoveTimeLottery[1], (std::array<int, 5>{1, 2, 3, 4, 5}));
  EXPECT_EQ(chaser.GaugeMoveTimeLottery[0], built_in.GaugeMoveTimeLottery[0]);
  EXPECT_EQ(chaser.GaugeTypeLottery[2], (std::array<int, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(chaser.ChanceBallLottery, built_in.ChanceBallLottery);

  JustMeetDefine::InitMasterData();
  EXPECT_EQ(JustMeetDefine::SCORE_TBL, (std::array<int, 4>{0, 6, 12, 18}));
  using enum JustMeetDefine::COURSE;
  for (int stage = 0; stage < JustMeetDefine::STAGE; ++stage) {
    const auto& courses = JustMeetDefine::COURSE_TBL[size_t(stage)];
    EXPECT_FLOAT_EQ(courses[size_t(MIDDLE)], 0.1f * float(stage + 1)) << "stage " << stage;
    EXPECT_FLOAT_EQ(courses[size_t(HIGH)], kCourses[size_t(stage)][size_t(HIGH)]) << "stage " << stage;
    const auto& speeds = JustMeetDefine::DIFFICULT_TBL[size_t(stage)];
    EXPECT_FLOAT_EQ(speeds[size_t(LOW)][0], 0.01f * float(stage + 1)) << "stage " << stage;
    EXPECT_FLOAT_EQ(speeds[size_t(HIGH)][3], 0.01f * float(stage + 6)) << "stage " << stage;
    EXPECT_FLOAT_EQ(speeds[size_t(HIGH)][0], kSpeeds[size_t(stage)][size_t(HIGH)][0]) << "stage " << stage;
  }
}

}  // namespace
