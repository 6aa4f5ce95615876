/*
 * Checks two parts of the board in front of the formation screen: the opponent's record and the
 * heading with the score. Both are driven by tables of cases that set the static game mode, and
 * for the record the kind of career or arena match, then call the component and compare which
 * nodes are active and what they read. One component serves all the cases of a test, so a case
 * also shows that what the previous one left behind is undone. The destructor puts the static
 * modes back for later tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game_state_manager.h"
#include "formation/front_board.h"
#include "masterdata/text_data.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "union/cup/union_cup_data_manager.h"

namespace {

using FormationMenu::Type;
using platform::Node;
using GameMode = GameStateManager::GameMode;
using CareerType = GameStateManager::CareerMatchType;

class FrontBoardTest : public GameTest {
 protected:
  // The opponent has to be registered with TeamManager before a panel's Init, since the panel is
  // given just the screen type and finds him there.
  FrontBoardTest() {
    SetTable<TextDataManager>(
        "id,text_key,text\n1,MSG_FORMATION_T_ENEMY_TEAM_01,vs {0}\n2,MSG_COMMON_T_RESULT02,{0}W {1}D {2}L\n"
        "3,MSG_COMMON_T_RESULT04_PTS,{0} pts\n4,MSG_COMMON_T_RESULT03_GD,GD {0}\n"
        "5,MSG_MATCH_BEFORE_T_UNION_SCORE_01,Best of the week\n6,MSG_MATCH_BEFORE_T_UNION_SCORE_02,{0} points\n"
        "7,MSG_COMMON_T_HYPHEN,-\n8,MSG_FORMATION_T_FORMATION_HEADLINE,Line-up\n"
        "9,MSG_ARENA_T_FORMATION_HEADLINE,Arena line-up\n10,MSG_FORMATION_T_FORMATION_HEADLINE_02,Before the match\n"
        "11,MSG_FORMATION_T_FORMATION_HEADLINE_03,Cup entry\n12,MSG_FORMATION_T_HEADER_STATE_05,Half time");
    opponent_ = Node::Create("Opponent")->Add<Team>();
    opponent_->mTeamName = "Fenwick";
    // Three wins, two draws and one loss. The initializers follow the order of the fields, with
    // the loss before the draw, while the line shown puts the draw second: "3W 2D 1L". The
    // distinct values reveal a swap.
    opponent_->mResult = {.mWin = 3, .mLoose = 1, .mDraw = 2, .mWinPts = 11, .mGoalPts = 4};
    TeamManager::GetInstance()->mOpposingTeam = opponent_;
  }

  // These modes are static and outlive the fixture, so a test that leaves the arena or guild mode
  // set would change what the next one sees.
  ~FrontBoardTest() override {
    GameStateManager::mGameMode = GameMode::None;
    GameStateManager::mIsCareerMatchType = CareerType::Official;
    GameStateManager::mArenaMatchType = ArenaMatchType::None;
  }

  static Ref<platform::Text> Label(const Ref<Node>& parent, const char* name) {
    return Node::Create(name, parent)->Add<platform::Text>();
  }

  Ref<Team> opponent_;
};

// What the opponent's panel tells of his record follows the kind of match.
TEST_F(FrontBoardTest, TheOpponentsRecordFollowsTheKindOfMatch) {
  const Ref<Node> panel = Node::Create("EnemyInfo");
  const auto info = panel->Add<FormationMenu::EnemyInfo>();
  info->eTeamName = Label(panel, "Name");
  info->eRecordObj = Node::Create("Record", panel);
  info->eRecord = Label(info->eRecordObj, "Line");
  info->eVictory = Label(info->eRecordObj, "Points");
  info->ePenalty = Label(info->eRecordObj, "Goals");
  info->eUnionScore = Label(info->eRecordObj, "Union");

  // Nothing hides the whole record. Line shows wins, draws and losses alone; Detail adds points
  // and goal difference; UnionScore uses the line for a caption and shows the weekly points below.
  enum class Shows { Nothing, Line, Detail, UnionScore };
  // Rows that differ in one field show what decides. A career raid hides the record at Select but
  // shows it in full at Briefing, and in the arena Promotion hides it while League and Practice
  // give the line.
  const struct {
    GameMode mode;
    CareerType career;
    ArenaMatchType arena;
    Type type;
    Shows shows;
  } cases[] = {
      {GameMode::Career, CareerType::Official, ArenaMatchType::None, Type::Select, Shows::Detail},
      {GameMode::Career, CareerType::Raid, ArenaMatchType::None, Type::Select, Shows::Nothing},
      {GameMode::Career, CareerType::Friend, ArenaMatchType::None, Type::Score, Shows::Nothing},
      {GameMode::Career, CareerType::Raid, ArenaMatchType::None, Type::Briefing, Shows::Detail},
      {GameMode::FriendlyMatch, CareerType::Official, ArenaMatchType::None, Type::Briefing, Shows::Nothing},
      {GameMode::Arena, CareerType::Official, ArenaMatchType::Promotion, Type::Select, Shows::Nothing},
      {GameMode::Arena, CareerType::Official, ArenaMatchType::League, Type::Select, Shows::Line},
      {GameMode::Arena, CareerType::Official, ArenaMatchType::Practice, Type::Select, Shows::Line},
      {GameMode::Cup, CareerType::Official, ArenaMatchType::None, Type::Briefing, Shows::Detail},
      {GameMode::Guild, CareerType::Official, ArenaMatchType::None, Type::Select, Shows::UnionScore},
  };
  // The order gives some rows their worth: the raid briefing follows two hidden records, so Init
  // must switch the record on again and not merely off.
  for (const auto& [mode, career, arena, type, shows] : cases) {
    GameStateManager::mGameMode = mode;
    GameStateManager::mIsCareerMatchType = career;
    GameStateManager::mArenaMatchType = arena;
    info->Init(type);
    const std::string what = std::string(platform::EnumName(mode)) + " " + std::string(platform::EnumName(career)) +
                             " " + std::string(platform::EnumName(arena)) + " " + std::string(platform::EnumName(type));
    EXPECT_EQ(info->eTeamName->text(), "vs Fenwick") << what;
    EXPECT_EQ(info->eRecordObj->active(), shows != Shows::Nothing) << what;
    // With the record's parent inactive its children are not seen, so their state is left open.
    if (shows == Shows::Nothing) continue;
    const bool detail = shows == Shows::Detail;
    EXPECT_EQ(info->eVictory->node()->active(), detail) << what;
    EXPECT_EQ(info->ePenalty->node()->active(), detail) << what;
    EXPECT_EQ(info->eUnionScore->node()->active(), shows == Shows::UnionScore) << what;
    // Standing alone, the line sits 20 units lower, at -118 instead of -98. The union score keeps
    // the upper place because it has a second line beneath.
    EXPECT_EQ(info->eRecord->node()->local_position(), shows == Shows::Line ? Vec3(-1, -118, 0) : Vec3(-1, -98, 0))
        << what;
    if (shows == Shows::UnionScore) {
      EXPECT_EQ(info->eRecord->text(), "Best of the week") << what;
      EXPECT_EQ(info->eUnionScore->text(), "- points") << "no weekly points yet";
    } else {
      EXPECT_EQ(info->eRecord->text(), "3W 2D 1L") << what;
      if (detail) EXPECT_EQ(info->eVictory->text(), "11 pts") << what;
      if (detail) EXPECT_EQ(info->ePenalty->text(), "GD 4") << what;
    }
  }
  // The weekly points are read during Init, so the panel is initialised again to turn "- points"
  // into "412 points".
  UnionCupDataManager::GetInstance()->mOpponentWeekMaxPoint = 412;
  GameStateManager::mGameMode = GameMode::Guild;
  info->Init(Type::Select);
  EXPECT_EQ(info->eUnionScore->text(), "412 points");
}

// The board's heading names the screen's mode; only half time shows the score, and another club's deck no board.
TEST_F(FrontBoardTest, TheHeadingNamesTheModeAndOnlyHalfTimeShowsTheScore) {
  const Ref<Node> root = Node::Create("Board");
  const auto board = root->Add<FormationMenu::FrontBoardManager>();
  board->eRootBoard = Node::Create("Root", root);
  board->eScoreBoard = Node::Create("Score", board->eRootBoard);
  board->eLabelText = Label(board->eRootBoard, "Heading");
  board->e_HalfTimeLabelText = Label(board->eRootBoard, "HalfTime");

  // Called before ShowScore has given any screen type, to pin down the starting state.
  board->SetBoard();
  EXPECT_TRUE(board->eRootBoard->active()) << "before any mode the board shows";
  EXPECT_FALSE(board->eScoreBoard->active());

  // At Edit the mode changes the heading, with the arena having its own; Select, Rematch and
  // Briefing share one. The Score row has to stay last, because the check after the loop expects
  // its half-time text to be still there.
  const struct {
    GameMode mode;
    Type type;
    const char* heading;  // Null: the heading is hidden and the half-time label shows.
  } cases[] = {{GameMode::Top, Type::Edit, "Line-up"},
               {GameMode::Arena, Type::Edit, "Arena line-up"},
               {GameMode::Arena, Type::Select, "Before the match"},
               {GameMode::Cup, Type::Rematch, "Before the match"},
               {GameMode::Cup, Type::Briefing, "Before the match"},
               {GameMode::Cup, Type::Entry, "Cup entry"},
               {GameMode::Career, Type::Score, nullptr}};
  for (const auto& [mode, type, heading] : cases) {
    GameStateManager::mGameMode = mode;
    // ShowScore comes first, as it passes the screen type that SetBoard then goes by; SetBoard
    // itself takes no argument.
    board->ShowScore(type);
    board->SetBoard();
    const std::string what = std::string(platform::EnumName(mode)) + " " + std::string(platform::EnumName(type));
    EXPECT_TRUE(board->eRootBoard->active()) << what;
    EXPECT_EQ(board->eScoreBoard->active(), heading == nullptr) << what;
    EXPECT_EQ(board->eLabelText->node()->active(), heading != nullptr) << what;
    EXPECT_EQ(board->e_HalfTimeLabelText->node()->active(), heading == nullptr) << what;
    if (heading) EXPECT_EQ(board->eLabelText->text(), heading) << what;
    if (!heading) EXPECT_EQ(board->e_HalfTimeLabelText->text(), "Half time") << what;
  }

  // The root is hidden as a whole and the labels are not rewritten, so the half-time label still
  // holds the text of the last case.
  board->ShowScore(Type::Survey);
  board->SetBoard();
  EXPECT_FALSE(board->eRootBoard->active()) << "another club's deck shows no board";
  EXPECT_EQ(board->e_HalfTimeLabelText->text(), "Half time") << "the labels stay as they were";
}

}  // namespace
