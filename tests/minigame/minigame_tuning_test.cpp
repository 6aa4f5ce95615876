#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/game_state_manager.h"
#include "masterdata/tables/training_tables.h"
#include "minigame/hard_chaser_scene.h"
#include "minigame/hard_chaser_widgets.h"
#include "minigame/just_meet_scene.h"
#include "minigame/minigame_hud.h"
#include "minigame/minigame_manager.h"
#include "platform/base/files.h"
#include "platform/base/resources.h"
#include "platform/base/text.h"
#include "platform/scene/node.h"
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

// The sample content must let a person win the hard chaser at its first levels. Two red hits (or three orange ones) in
// the seconds of the chase wear the dribbler down; a person who taps at the cursor can trust a red stretch that the
// cursor takes a quarter of a second or more to cross, and hardly one below a tenth.
using MiniGameContent = GameTest;

TEST_F(MiniGameContent, TheSampleHardChaserStaysWinnableAtItsFirstLevels) {
  ASSERT_TRUE(TrySetTable<DailyTrainingGameDataManager>(
      platform::ReadFile((platform::SourceFolder() / "content/tables/daily_training_games.csv").string())));
  HardChaserScene::Tables tables;
  tables.InitMasterData(2);
  using Gauge = MiniGame::HardChaserGauge;
  const auto longest_red = [](size_t pattern) {
    int run = 0, longest = 0;
    for (const int grade : Gauge::GaugeTypeParam[pattern]) longest = std::max(longest, run = grade == 3 ? run + 1 : 0);
    return longest;
  };
  // The share of a condition's gauges whose longest red stretch lasts at least `seconds` on one pass of the cursor,
  // which crosses the whole gauge in half its time.
  const auto share = [&](size_t condition, float seconds) {
    float total = 0;
    for (size_t pattern = 0; pattern < 10; ++pattern) {
      for (size_t speed = 0; speed < 5; ++speed) {
        const float pass = tables.GaugeMoveTime[speed] / 2 * float(longest_red(pattern)) / float(Gauge::kParts);
        if (pass >= seconds)
          total += float(tables.GaugeTypeLottery[condition][pattern] * tables.GaugeMoveTimeLottery[condition][speed]);
      }
    }
    return total / 10000;
  };
  using Condition = HardChaserScene::GameCondition;
  const auto chance = static_cast<size_t>(Condition::CHANCE), normal = static_cast<size_t>(Condition::NORMAL);
  // Level 1 stays in the chance condition whatever the last tap, and most of its gauges are easy.
  for (size_t grade = 0; grade < 4; ++grade) {
    for (size_t from = 0; from < 3; ++from) {
      for (int draw = 0; draw < 100; ++draw) {
        ASSERT_EQ(MiniGameRules::WeightedPick(std::span(tables.ConditionChanger[grade]).subspan(from * 3, 3), draw), 0)
            << "grade " << grade << " from " << from << " draw " << draw;
      }
    }
  }
  EXPECT_GE(share(chance, 0.25f), 0.6f);
  // The normal condition, where level 3 mostly starts after a first win, still gives a fair share of them.
  EXPECT_GE(share(normal, 0.2f), 0.3f);
}

// A person who plays each game's first level as its instruction says, tapping once he sees his cue, with a reaction of
// 150 to 250 ms, wins the bronze award of the sample schedule in most plays: on the chaser's gauge his cue is the
// cursor entering the best stretch of the gauge, in the just meet the ring turning green. The chase, the cross paths
// and the scene's timings are those of the game's scenes.
TEST_F(MiniGameContent, APersonWithAHumanReactionWinsBronzeAtTheFirstLevels) {
  ASSERT_TRUE(TrySetTable<DailyTrainingGameDataManager>(
      platform::ReadFile((platform::SourceFolder() / "content/tables/daily_training_games.csv").string())));
  std::mt19937 random(2030);
  const auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  const auto draw = [&] { return std::uniform_int_distribution<int>(0, 99)(random); };
  const auto reaction = [&] { return uniform(0.15f, 0.25f); };
  using GRADE = MiniGameDefine::GRADE;

  HardChaserScene::Tables chaser;
  chaser.InitMasterData(2);
  // The dribbler reaches the shooting line 16 m from the kick-off at 2.1 m a second; the scene's stamina, its tackle
  // threshold and its pause after a tap.
  constexpr float kShootingLine = 16 / (20 / 9.52f);
  constexpr int kStamina = 18, kClearStamina = 6;
  constexpr float kButtonTimeSpan = 0.6f, kGaugeFade = 0.3f;
  using Gauge = MiniGame::HardChaserGauge;
  const auto chaser_play = [&] {
    int score = 0, combo = 0, level = 1;
    const auto add = [&](int points, int combo_add) {
      combo = combo_add < 0 ? 0 : combo + combo_add;
      const int bonus = combo == 0 ? 0 : chaser.comboscore[size_t(std::min(combo - 1, 99))];
      score += MiniGameRules::EarnedPoints(points, bonus, false, 1);
    };
    for (int attempt = 0; attempt < 3; ++attempt) {
      int stamina = kStamina, last = 0;
      size_t condition = 1;
      float clock = 0;
      bool won = false, over = false;
      while (!over) {
        const auto& row = chaser.ConditionChanger[size_t((level - 1) * 4 + last)];
        const int next = MiniGameRules::WeightedPick(std::span<const int>(row).subspan(condition * 3, 3), draw());
        if (next >= 0) condition = size_t(next);
        const auto pattern =
            size_t(std::max(MiniGameRules::WeightedPick(chaser.GaugeTypeLottery[condition], draw()), 0));
        const int speed = std::max(MiniGameRules::WeightedPick(chaser.GaugeMoveTimeLottery[condition], draw()), 0);
        const float parts_per_second = 2.f * Gauge::kParts / chaser.GaugeMoveTime[size_t(speed)];
        const auto& grades = Gauge::GaugeTypeParam[pattern];
        // His cue: the first part of the best grade's widest stretch, on the cursor's way in from its end.
        const int best = *std::ranges::max_element(grades);
        int cue = 0, widest = 0;
        for (int part = 0, run = 0; part < Gauge::kParts; ++part) {
          run = grades[size_t(part)] == best ? run + 1 : 0;
          if (run > widest) widest = run, cue = part - run + 1;
        }
        const bool from_left = draw() <= 49;
        const auto position = [&](float seconds) {
          const float way = std::fmod(seconds * parts_per_second, 2.f * Gauge::kParts);
          const float x = way <= Gauge::kParts ? way : 2.f * Gauge::kParts - way;
          return from_left ? x : Gauge::kParts - x;
        };
        const auto on_stretch = [&](float seconds) {
          const float x = position(seconds);
          return x >= float(cue) && x < float(cue + widest);
        };
        // Seen once the gauge has faded in: the cursor's next way into the stretch.
        float seen = kGaugeFade;
        while (on_stretch(seen)) seen += 0.001f;
        while (!on_stretch(seen)) seen += 0.001f;
        const float tap = seen + reaction();
        if (clock + tap >= kShootingLine) break;
        const int grade = grades[size_t(std::clamp(int(position(tap)), 0, Gauge::kParts - 1))];
        add(chaser.gamescore[size_t(grade)], grade > 0 ? 1 : -1);
        stamina = std::max(stamina - chaser.staminaDamage[size_t(grade)], 0);
        last = grade;
        clock += tap + kButtonTimeSpan;
        if (stamina < 1) {
          add(chaser.gamescore[3], 1);
          won = over = true;
        } else if (clock >= kShootingLine) {
          break;
        }
      }
      if (!over) {
        won = stamina <= kClearStamina;
        add(chaser.gamescore[won ? 1 : 0], won ? 1 : -1);
      }
      level = HardChaserScene::NextLevel(level, won);
    }
    return score;
  };

  JustMeetDefine::InitMasterData();
  const auto meet_play = [&] {
    int score = 0, stage = 1;
    for (int attempt = 0; attempt < 3; ++attempt) {
      const auto& courses = JustMeetDefine::COURSE_TBL[size_t(stage)];
      const int course = std::max(MiniGameRules::WeightedPick(courses, uniform(0, 1)), 0);
      const int speed =
          MiniGameRules::WeightedPick(JustMeetDefine::DIFFICULT_TBL[size_t(stage)][size_t(course)], uniform(0, 1));
      const float time_scale = JustMeetDefine::SPEED_TBL[size_t(std::max(speed, 0))];
      // Every cross path of the scene takes 1 s at the time factor 1; the ring turns green at the first good window.
      const float flight = 1.0f * time_scale;
      const float green = JustMeetDefine::TIME_TBL[0] * time_scale / JustMeetDefine::SPEED_TBL[0];
      const float tap = green + reaction();
      auto grade = tap < flight ? JustMeetDefine::GradeOfTap(tap, time_scale) : std::nullopt;
      const GRADE got = grade.value_or(GRADE::MISS);
      score += JustMeetDefine::SCORE_TBL[size_t(got)];
      if (got >= GRADE::GOOD) stage = std::min(stage + 1, 4);
    }
    return score;
  };

  // The bronze award of each game in the sample schedule.
  const struct {
    const char* game;
    std::function<int()> play;
    int bronze;
  } kGames[] = {{"hard chaser", chaser_play, 30}, {"just meet", meet_play, 40}};
  for (const auto& game : kGames) {
    constexpr int kPlays = 200;
    int wins = 0;
    for (int play = 0; play < kPlays; ++play) wins += game.play() >= game.bronze;
    EXPECT_GE(wins, kPlays * 7 / 10) << game.game;
    std::printf("%s: %d of %d plays won bronze\n", game.game, wins, kPlays);
  }
}

// The daily-training screen's picture of the chaser draws the gauge that a first try meets most often in the sample
// schedule, part for part in the game's colours: a player who reads it finds the same bands when he plays.
TEST_F(MiniGameContent, TheChasersPictureShowsTheGaugeOfAFirstTry) {
  ASSERT_TRUE(TrySetTable<DailyTrainingGameDataManager>(
      platform::ReadFile((platform::SourceFolder() / "content/tables/daily_training_games.csv").string())));
  HardChaserScene::Tables chaser;
  chaser.InitMasterData(2);
  using Gauge = MiniGame::HardChaserGauge;
  // Level 1, no tap yet, from the normal condition of an attempt's start.
  const auto normal = static_cast<size_t>(HardChaserScene::GameCondition::NORMAL);
  std::array<double, Gauge::kPatterns> odds{};
  for (size_t condition = 0; condition < 3; ++condition) {
    for (size_t pattern = 0; pattern < Gauge::kPatterns; ++pattern)
      odds[pattern] += double(chaser.ConditionChanger[0][normal * 3 + condition]) *
                       double(chaser.GaugeTypeLottery[condition][pattern]);
  }
  const auto likeliest = size_t(std::ranges::max_element(odds) - odds.begin());

  const std::string picture =
      platform::ReadFile((platform::SourceFolder() / "assets/Scene/DailyTraining/Sprite/TrPic02_1.svg").string());
  const auto hex = [](const Color& color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", int(std::lround(color.r * 255)), int(std::lround(color.g * 255)),
                  int(std::lround(color.b * 255)));
    return std::string(text);
  };
  std::vector<int> drawn;
  const std::string cell = "height=\"28\" fill=\"";
  for (size_t at = picture.find(cell); at != std::string::npos; at = picture.find(cell, at + 1)) {
    const std::string fill = picture.substr(at + cell.size(), 7);
    int grade = -1;
    for (size_t index = 0; index < Gauge::GaugePartsColor.size(); ++index)
      if (hex(Gauge::GaugePartsColor[index]) == fill) grade = int(index);
    drawn.push_back(grade);
  }
  const auto& shown = Gauge::GaugeTypeParam[likeliest];
  EXPECT_EQ(drawn, std::vector<int>(shown.begin(), shown.end())) << "pattern " << likeliest;
}

// Without the table's rows the built-in weights hold: every draw is whole, and the first gauge of a game is easy.
TEST(MiniGameTuning, TheBuiltInWeightsAreWholeAndTheFirstGaugeIsEasy) {
  const HardChaserScene::Tables tables;
  const auto sum = [](std::span<const int> weights) { return std::accumulate(weights.begin(), weights.end(), 0); };
  for (size_t row = 0; row < tables.ConditionChanger.size(); ++row) {
    for (size_t from = 0; from < 3; ++from)
      EXPECT_EQ(sum(std::span(tables.ConditionChanger[row]).subspan(from * 3, 3)), 100) << row << " from " << from;
  }
  for (size_t condition = 0; condition < 3; ++condition) {
    EXPECT_EQ(sum(tables.GaugeMoveTimeLottery[condition]), 100) << condition;
    EXPECT_EQ(sum(tables.GaugeTypeLottery[condition]), 100) << condition;
  }
  // Level 1 before any tap, from whatever condition: always the chance condition, the slowest cursor in half the
  // draws and one of the first four patterns in four draws of five.
  using Condition = HardChaserScene::GameCondition;
  const auto chance = static_cast<size_t>(Condition::CHANCE);
  int slowest = 0, first_four = 0;
  for (int draw = 0; draw < 100; ++draw) {
    for (size_t from = 0; from < 3; ++from)
      EXPECT_EQ(MiniGameRules::WeightedPick(std::span(tables.ConditionChanger[0]).subspan(from * 3, 3), draw), 0);
    slowest += MiniGameRules::WeightedPick(tables.GaugeMoveTimeLottery[chance], draw) == 0;
    first_four += MiniGameRules::WeightedPick(tables.GaugeTypeLottery[chance], draw) < 4;
  }
  EXPECT_EQ(slowest, 50);
  EXPECT_EQ(first_four, 80);
  EXPECT_FLOAT_EQ(tables.GaugeMoveTime[0], 1.8f);

  for (const auto& stage : JustMeetDefine::DIFFICULT_TBL) {
    for (const auto& course : stage) EXPECT_NEAR(std::accumulate(course.begin(), course.end(), 0.f), 1, 1e-5f);
  }
}

// A game day begins at 04:00: the day's total on the screen starts again on the first play of a new day, once.
using MiniGameDayTest = GameTest;

TEST_F(MiniGameDayTest, TheDaysTotalStartsAgainOnceWhenAPlayBeginsOnANewGameDay) {
  // On to 03:59 of the next day, the game's national time.
  const platform::DateTime now = GameStateManager::GetTimeZoneTypeTime(1);
  PassSeconds(platform::ToInt((now.Date().AddDays(1).AddHours(4).AddMinutes(-1) - now).TotalSeconds()));
  const Ref<Node> scene = Node::Create("Scene");
  const auto manager = scene->Add<MiniGame::MiniGameManager>();
  const auto header = Node::Create("Header", scene)->Add<MiniGame::Header>();
  header->eTotal = Node::Create("Total", header->node())->Add<MiniGame::ScorePoint>();
  manager->eHeader = header;
  header->Init(500, false, 0, true, true);

  manager->Reset();
  EXPECT_EQ(header->Total(), 500) << "the same game day as the scene's start";
  PassSeconds(2 * 60);
  manager->Reset();
  EXPECT_EQ(header->Total(), 0) << "04:01 is a new game day";
  header->Init(300, false, 0, true, true);
  PassSeconds(60 * 60);
  manager->Reset();
  EXPECT_EQ(header->Total(), 300) << "a further play on that day keeps it";
  PassSeconds(20 * 60 * 60);
  manager->Reset();
  EXPECT_EQ(header->Total(), 300) << "01:01 the next morning still belongs to that game day";
}

}  // namespace
