/*
 * Opens the tactics skill window on a team made by hand and compares what its nodes show with
 * lines of plain text. Add fills the team's EditTacticsSkillList, Open turns that list into panels
 * and rows, and Shown reads them back. The tests step one frame between Open and Shown. One window
 * serves several openings in a row, so what an earlier opening leaves behind is tested too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formation/tactics_skill_window.h"
#include "masterdata/text_data.h"
#include "model/player.h"
#include "model/team.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"

namespace {

using platform::Node;
using Tactics = TacticsSkillData;

class TacticsSkillWindowTest : public GameTest {
 protected:
  TacticsSkillWindowTest() {
    // The texts are short so that the expected lines stay readable: with a count of 2 the pattern
    // "+{0}" gives "+2", and "{0}" gives a player's bare name.
    SetTable<TextDataManager>(
        "id,text_key,text\n1,MSG_FORMATION_D_TACTICS_SKILL_TACTICS_TYPE_CENTER_ATTACK,Centre\n"
        "2,MSG_FORMATION_D_TACTICS_SKILL_TACTICS_TYPE_SIDE_ATTACK,Wing\n"
        "3,MSG_FORMATION_D_TACTICS_SKILL_TACTICS_TYPE_POSSESSION,Possession\n"
        "4,MSG_FORMATION_D_TACTICS_SKILL_TACTICS_TYPE_COUNTER,Counter\n"
        "5,MSG_FORMATION_D_TACTICS_SKILL_INVALID_FOOTBALLER_NUM,+{0}\n"
        "6,MSG_FORMATION_D_TACTICS_SKILL_MY_TEAM_OFFENCE,Own attack\n"
        "7,MSG_FORMATION_D_TACTICS_SKILL_OPPONENT_TEAM_DEFENCE,Their defence\n"
        "8,MSG_FORMATION_D_TACTICS_SKILL_EFFECT_VALUE_SKILL_RATIO_ADD,+{0}%\n"
        "9,MSG_COMMON_T_PLAYERNAME,{0}");
    root_ = Node::Create("Screen");
    window_ = FormationMenu::TacticsSkillWindow::CreateWindow(root_);
    team_ = Node::Create("Team")->Add<Team>();
  }

  // The target also settles the phase: MY_TEAM gets OFFENCE and OPPONENT_TEAM gets DEFENCE. No
  // other pairing is made here, which is why the table needs just two panel titles. Entries are
  // appended, so the first call's entry stays at index 0.
  void Add(Tactics::TriggerTacticsType type, Tactics::TargetTeamType target, const std::string& name,
           bool enable = true, bool duplicate = false) {
    auto skill = std::make_shared<TacticsSkillData>();
    skill->trigger_tactics_type = type;
    skill->trigger_attack_turn_type = target == Tactics::TargetTeamType::MY_TEAM
                                          ? Tactics::TriggerAttackTurnType::OFFENCE
                                          : Tactics::TriggerAttackTurnType::DEFENCE;
    skill->target_team_type = target;
    skill->effect_type = Tactics::EffectType::SKILL_RATIO_ADD;
    skill->gain = 5;
    const Ref<Player> player = Node::Create(name, team_->node())->Add<Player>();
    player->mName = name;
    team_->EditTacticsSkillList.push_back(std::make_shared<EditTacticsSkill>(
        EditTacticsSkill{.player = player, .tacticsSkill = skill, .enable = enable, .duplicate = duplicate}));
  }

  // Each shown panel's title, then its rows as "type footballer count".
  std::vector<std::string> Shown() const {
    std::vector<std::string> lines;
    for (const Ref<Node>& panel : window_->e_TacticsSkillPanelRootObj->Children()) {
      // A node marked for destruction can still be among the children, so a panel of the previous
      // opening would be listed without this check. The rows below are filtered in the same way.
      if (!panel->active() || panel->IsBeingDestroyed()) continue;
      const auto tactics = panel->Get<FormationMenu::TacticsSkillPanel>();
      lines.push_back(tactics->e_TitleText->text());
      for (const Ref<Node>& row : tactics->e_ElementRootObj->Children()) {
        if (!row->active() || row->IsBeingDestroyed()) continue;
        const auto element = row->Get<FormationMenu::TacticsSkillPanelElement>();
        // The separators are added even when a text is empty, so a row without a count ends in a
        // space, as in "Centre Eli ".
        lines.push_back(element->e_TacticsTypeText->text() + " " + element->e_FootballerNameText->text() + " " +
                        element->e_InvalidFootballerNumText->text());
      }
    }
    return lines;
  }

  Ref<Node> root_;
  Ref<FormationMenu::TacticsSkillWindow> window_;
  Ref<Team> team_;
};

TEST_F(TacticsSkillWindowTest, PanelsFollowSideAndPhaseAndRowsTheTacticsOrderWithTheSupersededCount) {
  ASSERT_TRUE(window_);
  using Type = Tactics::TriggerTacticsType;
  using Target = Tactics::TargetTeamType;
  // The order of adding is deliberately not the order expected. Ada comes first but belongs to the
  // second panel, and Eli comes last but leads the first one. Bea and Dan are disabled duplicates
  // of Possession: they get no rows of their own and are counted on the row of Cas as "+2".
  Add(Type::COUNTER, Target::OPPONENT_TEAM, "Ada");
  Add(Type::POSSESSION, Target::MY_TEAM, "Bea", false, true);
  Add(Type::POSSESSION, Target::MY_TEAM, "Cas");
  Add(Type::POSSESSION, Target::MY_TEAM, "Dan", false, true);
  Add(Type::CENTER_ATTACK, Target::MY_TEAM, "Eli");
  window_->Open(team_);
  Step(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Own attack", "Centre Eli ", "Possession Cas +2", "Their defence",
                                               "Counter Ada "}));
  EXPECT_TRUE(window_->e_TacticsSkillScrollWindowObj->active());
  EXPECT_FALSE(window_->e_PassiveSkillScrollWindowObj->active());
  EXPECT_TRUE(window_->e_PassiveSkillTextNotFound->active()) << "nobody brings a passive skill";

  // The passive page was left open; a new opening shows the tactics of the new deck only.
  window_->e_PassiveSkillScrollWindowObj->SetActive(true);
  window_->OnClickOkButton();
  EXPECT_FALSE(window_->node()->active());
  // Only Ada's entry is left, so the "Own attack" panel of the first opening must be gone as well
  // as its rows.
  team_->EditTacticsSkillList.resize(1);
  window_->Open(team_);
  Step(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Their defence", "Counter Ada "}));
  EXPECT_TRUE(window_->e_TacticsSkillTabToggle->is_on());
  EXPECT_FALSE(window_->e_PassiveSkillScrollWindowObj->active());

  // With no entries there is not even a panel title, and the notice for an empty list takes their
  // place.
  team_->EditTacticsSkillList.clear();
  window_->Open(team_);
  Step(1);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(window_->e_TacticsSkillTextNotFound->active());
}

}  // namespace
