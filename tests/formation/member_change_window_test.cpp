/*
 * Drives the window that compares a footballer with the one he may be swapped for. The fixture
 * loads the sample tables, instantiates the window from its template and makes footballers backed
 * by owned data. The tests then open and close the base and next halves and read which halves are
 * active, where they stand and whether they show keeper or field rows. Halves that are put away
 * are either switched off or moved aside to x = -1280, so activity and position are checked
 * separately.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/game_state_manager.h"
#include "formation/member_change_window.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/team_define.h"
#include "platform/scene/layout.h"
#include "platform/scene/node.h"
#include "squad/status_widgets.h"
#include "tests/support/game_test.h"
#include "tools/harness/content.h"

namespace {

using platform::Node;

class MemberChangeWindowTest : public GameTest {
 protected:
  MemberChangeWindowTest() {
    harness::LoadSampleTables();
    window_ = platform::Instantiate("Scene/Formation/Window/MemberChangeWindow")->Get<MemberChangeWindow>();
    // The resting place is read once here, because UpdatePos moves the window and the tests
    // measure each shift from this point.
    start_ = window_->node()->local_position();
    Step(2);
  }
  // Makes a footballer of class T from the first master row of the matching kind, so a GoalKeeper
  // gets a keeper's row and other classes a field player's. The id keys squad_, so reusing one
  // within a test would replace the earlier entry.
  template <class T>
  Ref<Player> Make(int64_t id, int level = 10) {
    constexpr bool keeper = std::is_same_v<T, GoalKeeper>;
    const auto row =
        PcFootballerDataManager::First([](const PcFootballerData& r) { return r.IsGoalKeeper() == keeper; });
    auto owned = std::make_shared<OwnedFootballerData>(id, 1, OwnedFootballerType::Pc, row->id);
    owned->level = level;
    owned->SetupCommon();
    squad_[id] = owned;
    // The whole map is handed over each time, so footballers made earlier stay in the squad beside
    // the new one.
    GameStateManager::mOwnedFootballerData.mValue(squad_);
    const Ref<T> player = Node::Create("Footballer")->Add<T>();
    player->SetParameter(owned);
    return player;
  }
  Ref<Node> Half(const char* name) const { return window_->node()->Find(name); }
  // Whether a half shows the keeper's rows: "Old", "Next" (the dragged footballer beside the target) or "Target".
  bool KeeperRows(const char* half) const {
    const Ref<Node> node = std::string_view(half) == "Target"
                               ? window_->node()->Find("Next")->Get<ChangeTargetMemberParam>()->mNextPlayer->node()
                               : window_->node()->Find(half);
    // Both flags are checked, so a half showing both sets of rows, or neither, does not count as
    // the keeper's.
    const auto values = node->Get<ParamSet>();
    return values->eKeeper->active() && !values->eField->active();
  }

  Ref<MemberChangeWindow> window_;
  Vec3 start_;
  OwnedFootballerMap squad_;
};

TEST_F(MemberChangeWindowTest, TheHalvesAreHiddenOnceTheirRowsAreMadeAndKeepAwayFromTheFinger) {
  EXPECT_FALSE(Half("Old")->active());
  EXPECT_FALSE(Half("Next")->active());
  // A finger left of centre puts the window at start + 2 and one right of centre at start - 452, a
  // jump of 454. Going from 10 to 400 stays on the right, so the position must hold.
  window_->UpdatePos({-10, 0});
  EXPECT_FLOAT_EQ(window_->node()->local_position().x, start_.x + 2);
  window_->UpdatePos({10, 0});
  EXPECT_FLOAT_EQ(window_->node()->local_position().x, start_.x - 452);
  window_->UpdatePos({400, 0});
  EXPECT_FLOAT_EQ(window_->node()->local_position().x, start_.x - 452) << "the same side does not move it";
}

TEST_F(MemberChangeWindowTest, RowsFollowTheComparedKindAndLeavingBringsTheFirstHalfBack) {
  const auto field = Make<FieldPlayer>(1), other = Make<FieldPlayer>(2), keeper = Make<GoalKeeper>(3);
  window_->OpenBaseWindow(field);
  EXPECT_TRUE(Half("Old")->active());
  EXPECT_FALSE(KeeperRows("Old"));
  EXPECT_FALSE(Half("Next")->active());

  window_->OpendNextWindow(keeper, false);
  EXPECT_FALSE(Half("Next")->active()) << "a keeper and a field player meet only on the role cards";
  window_->OpendNextWindow(other, false);
  ASSERT_TRUE(Half("Next")->active());
  EXPECT_EQ(Half("Next")->local_position(), Vec3(16, 0, 0));
  EXPECT_EQ(Half("Old")->local_position(), Vec3(-1280, 0, 0));
  EXPECT_FALSE(KeeperRows("Target"));

  // Closing swaps the two places: the old half returns to 0 and the next half goes to -1280,
  // though it is not required to be switched off.
  window_->CloseNextWindow();
  EXPECT_EQ(Half("Old")->local_position(), Vec3(0, 0, 0));
  EXPECT_EQ(Half("Next")->local_position(), Vec3(-1280, 0, 0));

  window_->OpendNextWindow(keeper, true);
  EXPECT_FALSE(KeeperRows("Target")) << "a keeper on a role is compared in the dragged field player's rows";
  EXPECT_FALSE(KeeperRows("Next"));

  window_->OpenBaseWindow(keeper);
  EXPECT_TRUE(KeeperRows("Old"));
  window_->OpendNextWindow(field, true);
  EXPECT_TRUE(KeeperRows("Target")) << "a field player on a role is compared in the dragged keeper's rows";

  window_->CloseWindow();
  EXPECT_FALSE(Half("Old")->active());
  EXPECT_FALSE(Half("Next")->active());
}

TEST_F(MemberChangeWindowTest, ARowComparedBeforeShowsNoArrowOnceNothingIsCompared) {
  // Levels 40 and 1 put a clear gap between the two, so comparing strong with weak must raise the
  // up arrow.
  const auto strong = Make<FieldPlayer>(1, 40), weak = Make<FieldPlayer>(2, 1);
  // The compared half's rows carry the arrows.
  const Ref<ParameterLabel> row = window_->node()->FindDeep("Target")->Get<ChangeMemberParam>()->eParamLabel;
  ASSERT_TRUE(row && row->eParam);
  for (const auto& footballer : {strong, weak}) footballer->node()->tag = TeamDefine::FIELD_PLAYER_TAG;
  row->eParam->SetView(false);
  const Ref<Node> arrow = row->eParam->GetParamNumber(0)->node()->Find(ParamNumber::ARROW_BASE_OBJ);
  ASSERT_TRUE(arrow);
  PlayerParameter::GetPlayerParameters(strong, false);
  row->SetUp(0, strong, PlayerInformationText::StatusLabel::FP_KICK_POWER, weak, false);
  EXPECT_TRUE(arrow->active());
  EXPECT_TRUE(arrow->Find(ParamNumber::ARROW_UP_OBJ)->active());
  // The same row is set up again with nobody to compare, so an arrow left over from the call above
  // would be caught.
  row->SetUp(0, strong, PlayerInformationText::StatusLabel::FP_KICK_POWER, nullptr, false);
  EXPECT_FALSE(arrow->active());
}

}  // namespace
