/*
 * Builds the formation screen's panels by hand on bare nodes, feeds them small tables, and checks
 * what they show and send. The text templates are cut down to a few characters, so an expected
 * string such as "80/77" shows which template was picked and what was filled in. Panel tests call
 * the component directly and read its labels or node positions. Tests with a server queue their
 * replies first, set off the request, then answer the dialogs in the order they open. Game mode,
 * chosen cup and team data sit in static state of GameStateManager, so they are set before the
 * component's Init or click that reads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/cup_info_all.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "formation/club_house_panel.h"
#include "formation/deck_switch.h"
#include "formation/panel_managers.h"
#include "formation/player_panel.h"
#include "formation/start_button.h"
#include "formation/tactical_manager.h"
#include "formation/tactics_skill_window.h"
#include "formation/team_messages.h"
#include "formation/team_status.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/regulation_tables.h"
#include "masterdata/tables/team_skill_tables.h"
#include "masterdata/tables/tutorial_tables.h"
#include "masterdata/text_data.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"
#include "tools/harness/screen_query.h"
#include "ui/dialog_manager.h"

namespace {

using platform::Node;
using platform::Rect;

// Shared base of the fixtures here. The tables are filled in the constructor, before a derived
// fixture creates its component, so the component finds its texts and constants from the start.
class FormationPanelsTest : public GameTest {
 protected:
  FormationPanelsTest() {
    SetTable<TextDataManager>(
        "id,text_key,text\n1,MSG_FORMATION_T_HEADER_SUM_TEAMPARAM_01,{0}\n"
        "2,MSG_FORMATION_T_HEADER_SUM_TEAMPARAM_01_SUBTOTAL_01,{0}\n"
        "3,MSG_FORMATION_T_HEADER_SUM_TEAMPARAM_01_SUBTOTAL_02,+{0}\n"
        "4,MSG_FORMATION_T_HEADER_SUM_TEAMRARE_01_TOTAL,{0}/{1}\n5,MSG_COMMON_T_TEAM_WEIGHT_TOTAL,{0}/{1}\n"
        "6,MSG_COMMON_T_TEAM_WEIGHT_TOTAL_OVER_LIMIT,over {0}/{1}\n7,MSG_COMMON_T_TEAM_WEIGHT_NO_DATA,-\n"
        "8,MSG_FORMATION_D_MATCH_ENTRY_01,Broken:\n9,MSG_FORMATION_D_REGULATION_06,level<={0} {1}\n"
        "10,MSG_FORMATION_D_REGULATION_24,X\n11,MSG_COMMON_FONTCOLOR_YELLOW,[{0}]\n12,MSG_PHASEMENU_D_02,Reward first\n"
        "13,MSG_FORMATION_D_DECKCHECK_11,{0} is empty\n14,MSG_FORMATION_D_DECKCHECK_COPY,Copy {0}?\n"
        "15,MSG_FORMATION_DECKCREATE_THUMBNAIL_01,Create\n16,MSG_FORMATION_T_DEFAULT_NAME_02,Deck 2");
    // Two of these numbers come back in the tests: 7 is the regulation_check_type in the refused
    // save, which makes it a level limit, and 2 is the deck_type an entry to a normal cup must
    // send.
    SetTable<GameConstantDataManager>(
        "name,value\nREGULATION_TYPE_LEVEL_LIMIT,7\nREGULATION_TYPE_NORMAL,1\nDECK_TYPE_CUP,2\n"
        "DECK_TYPE_REGULATION_CUP,3\nDECK_TYPE_MAIN,1\nDRAW_OPPPSING_STATUS,0");
  }

  // Makes a child node with a text on it. The name matters for the status figures, since their
  // animated copies are told apart by it.
  static Ref<platform::Text> Label(const Ref<Node>& parent, const std::string& name) {
    return Node::Create(name, parent)->Add<platform::Text>();
  }
};

// The header's figures

class TeamStatusTest : public FormationPanelsTest {
 protected:
  // The labels can be assigned only after the component exists, so the node is switched off and on
  // again to let the component be enabled with its labels in place.
  TeamStatusTest() {
    status_ = Node::Create("Status")->Add<TeamStatus>();
    const Ref<Node> root = status_->node();
    status_->eBaseParam = Label(root, "Base");
    status_->eBonusParam = Label(root, "Bonus");
    status_->eTotalParam = Label(root, "Total");
    status_->eCost = Label(root, "Cost");
    status_->eWeight = Label(root, "Weight");
    status_->node()->SetActive(false);
    status_->node()->SetActive(true);
    team_ = Node::Create("Team")->Add<Team>();
  }
  // The base is not given but follows as total minus bonus: Show(1200, 200) must read 1000 in the
  // base figure and +200 in the bonus.
  void Show(int total, int bonus) {
    team_->mTotalParameter = total;
    team_->mTotalBonus = bonus;
    status_->SetParam(team_, TeamDefine::TEAM::PLAYER);
  }

  // The animated copies beside the figures, the flashes on them among them.
  std::vector<Ref<platform::Text>> Copies() const {
    // Walks the whole tree under the status and keeps the visible, non-empty texts whose node name
    // contains "Text". The figures are named "Base", "Bonus" and so on, so they stay out. Any node
    // with "Text" in its name must carry a text component, because it is used unchecked.
    std::vector<Ref<platform::Text>> copies;
    // A lambda cannot call itself by name, so it is handed itself as a parameter to recurse.
    const auto gather = [&](const Ref<Node>& parent, auto& self) -> void {
      for (int i = 0; i < parent->ChildCount(); ++i) {
        const Ref<Node> child = parent->Child(i);
        if (child->name.find("Text") != std::string::npos && !child->IsBeingDestroyed() && child->active() &&
            !child->Get<platform::Text>()->text().empty())
          copies.push_back(child->Get<platform::Text>());
        self(child, self);
      }
    };
    gather(status_->node(), gather);
    return copies;
  }

  // The corners are sorted after the transform, so a mirrored node still gives a rectangle with
  // positive width and height, which Overlap relies on.
  static Rect WorldRect(const Ref<Node>& node) {
    const Rect local = node->LocalRect();
    const Vec2 a = Vec2(node->ToWorld(Vec3(local.min(), 0))), b = Vec2(node->ToWorld(Vec3(local.max(), 0)));
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
  }
  // Strict comparisons: boxes that merely share an edge, such as x 0 to 10 and x 10 to 20, do not
  // overlap.
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }

  Ref<TeamStatus> status_;
  Ref<Team> team_;
};

TEST_F(TeamStatusTest, AChangeAnimatesIntoTheFiguresAndTheNewestOneStays) {
  Show(1200, 200);
  EXPECT_EQ(status_->eBaseParam->text(), "1000") << "the first showing is plain";
  // The total grows by 50 with the bonus unchanged, so the base goes from 1000 to 1050. Base and
  // total get a "+50" copy and the bonus gets none, hence two copies below.
  Show(1250, 200);
  EXPECT_EQ(status_->eBonusParam->text(), "+200");
  EXPECT_EQ(status_->eBaseParam->text(), "1000") << "the gain rises into the figure first";
  Step(1);
  ASSERT_EQ(Copies().size(), 2u) << "one for the base and one for the total";
  for (const Ref<platform::Text>& copy : Copies()) {
    EXPECT_EQ(copy->text(), "+50");
    // Alpha is forced to 1 for the comparison because the copy is still fading in; its colour
    // alone has to match.
    EXPECT_EQ(copy->color.WithAlpha(1), status_->e_AddFontColor);
    EXPECT_LT(copy->color.a, 0.5f) << "it fades in";
  }
  StepSeconds(0.2f);
  // Base 1100 and total 1300 must remain at the end. If the first gain's ending still wrote its
  // own result, the base would fall back to 1050.
  Show(1300, 200);  // A newer change, while the first one still rises.
  StepSeconds(1.5f);
  EXPECT_EQ(status_->eBaseParam->text(), "1100");
  EXPECT_EQ(status_->eTotalParam->text(), "1300");

  EXPECT_TRUE(Copies().empty()) << "no copy outlives its animation";

  // Here the bonus falls from 200 to 150 and the total from 1300 to 1250, while the base stays at
  // 1100. The "-50" therefore belongs to the bonus and the total.
  Show(1250, 150);  // A loss writes the figure at once and drops out of it.
  StepSeconds(0.2f);
  EXPECT_EQ(status_->eBonusParam->text(), "+150");
  // Copies of several figures can be alive at the same time in no promised order, so the loops ask
  // whether one of them carries the text.
  bool dropped = false, flashed = false;
  for (const Ref<platform::Text>& copy : Copies()) dropped |= copy->text() == "-50";
  EXPECT_TRUE(dropped);
  // One second after the loss, the copy to look for repeats the new figure, "+150", instead of the
  // difference.
  StepSeconds(0.8f);
  for (const Ref<platform::Text>& copy : Copies()) flashed |= copy->text() == "+150";
  EXPECT_TRUE(flashed) << "the new figure flashes as the loss leaves it";
  StepSeconds(1.5f);
  EXPECT_TRUE(Copies().empty());
  EXPECT_FLOAT_EQ(status_->eBaseParam->node()->local_scale().x, 1) << "the pulse ends at the figure's scale";
}

// At every frame of a gain and of a loss, as the window draws it, the box reads: a number that lands on a figure or
// leaves it is never drawn over that figure, not even faintly while one fades out and the other in, and the glow of a
// figure just written lies exactly on its digits, not larger round them.
TEST_F(TeamStatusTest, EveryFrameOfAChangeReadsAsOneNumberPerFigure) {
  // The status is moved under a canvas because this test looks at what is painted, not just at the
  // labels' values.
  const Ref<Node> canvas = Node::Create("Canvas");
  canvas->Add<platform::Canvas>();
  status_->node()->SetParent(canvas);
  const std::tuple<Ref<platform::Text>, Vec3, Vec2> places[] = {{status_->eBaseParam, {0, 0, 0}, {64, 24}},
                                                                {status_->eBonusParam, {70, 0, 0}, {56, 24}},
                                                                {status_->eTotalParam, {132, 0, 0}, {100, 30}}};
  for (const auto& [text, place, size] : places) {
    text->node()->SetLocalPosition(place);
    text->node()->SetSize(size);
    text->font_size = 14;
  }
  status_->eUpTextPos = {0, 12, 0};
  status_->eUpTextAnimScale = {1.4f, 1.4f, 1};
  status_->eDownTextPos = {0, 12, 0};
  status_->eDownTextAnimScale = {1.15f, 1.15f, 1};
  // Starts from base 4751, bonus 608 and total 5359. The first showing has no animation, so the
  // loop begins with the figures at rest.
  Show(4751 + 608, 608);
  Step(2);
  // A gain of all three (a substitute in before the match), a loss of all three, and a gain with a loss of the bonus.
  for (const auto& [total, bonus] : {std::pair{5359 + 92, 620}, std::pair{5200, 590}, std::pair{5225, 587}}) {
    // Worked through from that start: 5451 with 620 is base +80, bonus +12, total +92; 5200 with
    // 590 is -221, -30 and -251; 5225 with 587 is +28, -3 and +25. The last one leaves base 4638,
    // as checked at the end.
    Show(total, bonus);
    int glows = 0;
    // The run of 100 frames has to outlast the whole animation, because afterwards no copy may be
    // left. A longer animation needs a larger count.
    for (int frame = 0; frame < 100; ++frame) {
      StepLooking([&] {
        for (const auto& [figure, place, size] : places) {
          // Distinct texts seen over one figure in this frame. Being a set, it counts a glow
          // reading "+620" on a figure reading "+620" once, while "+12" over "+608" makes two and
          // fails.
          std::set<std::string> read;
          for (const harness::Painted& each : harness::PaintedNow()) {
            const Ref<Node> node = each.graphic->node();
            const Ref<platform::Text> label = node->Get<platform::Text>();
            // The figure, and the copies of it ("BaseText" for "Base") that land on it, leave it or glow on it.
            if (!label || label->text().empty() || each.alpha < 0.02f) continue;
            if (node != figure->node() && !node->name.starts_with(figure->node()->name + "Text")) continue;
            // A copy that has moved clear of the figure's box may read differently; it is the
            // overlap that makes two numbers unreadable.
            if (!Overlap(WorldRect(node), WorldRect(figure->node()))) continue;
            read.insert(label->text());
            // A copy parented to the figure itself is the glow. It must match the figure's box to
            // within half a unit and use the same font size, so a pulse may scale both together
            // but not the glow alone.
            if (node->parent() == figure->node()) {
              ++glows;
              const Rect glow = WorldRect(node), digits = WorldRect(figure->node());
              EXPECT_NEAR(glow.x, digits.x, 0.5f) << "frame " << frame;
              EXPECT_NEAR(glow.width, digits.width, 0.5f) << "frame " << frame << ": the glow grows round the digits";
              EXPECT_EQ(label->font_size, figure->font_size);
            }
          }
          // The message is evaluated only on failure, when the set holds at least two texts, so
          // begin and rbegin are never read from an empty set. They name the first and last in
          // sort order.
          EXPECT_LE(read.size(), 1u) << "frame " << frame << " of " << total << ": \"" << *read.begin() << "\" and \""
                                     << *read.rbegin() << "\" over each other";
        }
      });
    }
    // Without this count the glow checks above would pass unnoticed if no glow were ever drawn.
    EXPECT_GT(glows, 0) << "the figures written still glow";
    EXPECT_TRUE(Copies().empty());
    for (const auto& [figure, place, size] : places) EXPECT_FLOAT_EQ(figure->color.a, 1) << figure->text();
  }
  EXPECT_EQ(status_->eBaseParam->text(), "4638");
  EXPECT_EQ(status_->eBonusParam->text(), "+587");
}

TEST_F(TeamStatusTest, CostAndWeightShowTheirLimits) {
  // With neither a cost nor a limit the label is blank rather than "0/0".
  status_->SetupCostLabel(0, 0);
  EXPECT_EQ(status_->eCost->text(), "");
  status_->SetupCostLabel(80, 77);
  EXPECT_EQ(status_->eCost->text(), "80/77");
  EXPECT_GT(status_->eCost->color.r, status_->eCost->color.g) << "over the limit";
  // Reaching the limit exactly is still allowed: 77 of 77 goes back to white, which also shows
  // that the colour of the earlier 80 is reset. The weight does the same at 300 of 300.
  status_->SetupCostLabel(77, 77);
  EXPECT_EQ(status_->eCost->color, Color::White());
  // A weight limit of 0 means there is none to show, so the no-data text "-" takes its place in
  // the template.
  status_->SetupWeightLabel(300, 0);
  EXPECT_EQ(status_->eWeight->text(), "300/-");
  status_->SetupWeightLabel(301, 300);
  EXPECT_EQ(status_->eWeight->text(), "over 301/300");
  status_->SetupWeightLabel(300, 300);
  EXPECT_EQ(status_->eWeight->text(), "300/300");
}

// The pitch

TEST_F(FormationPanelsTest, PitchPlacesAreScaledFromTheKeeper) {
  const Ref<Node> root = Node::Create("Players");
  std::vector<Ref<Node>> cards;
  // Eleven cards: the first ten become the field players and the last one the keeper.
  for (int i = 0; i < 11; ++i) cards.push_back(Node::Create("Card" + std::to_string(i), root));
  for (const Ref<Node>& card : cards) card->Add<PlayerPanel>();
  // The manager takes its panels when it wakes, as a layout gives them.
  root->SetActive(false);
  const Ref<FieldPlayerManager> field = root->Add<FieldPlayerManager>();
  field->ePlayer.assign(cards.begin(), cards.begin() + 10);
  field->eGoalKeeper = cards[10];
  field->eGoalKeeperOffset = {300, 0};
  root->SetActive(true);
  int ends = 0;
  // The place is given in pitch units and comes out 30 times as large across and 20 times upwards:
  // 6 * 30 = 180 and -2.5 * 20 = -50.
  field->SetPos({6, -2.5f}, [&] { ++ends; }, false, 0);
  EXPECT_EQ(Vec2(cards[0]->local_position()), Vec2(180, -50));
  // Index -1 addresses the keeper. His place is simply added to his offset: 300 + 5 and 0 + 5.
  field->SetPos({5, 5}, nullptr, false, -1);
  EXPECT_EQ(Vec2(cards[10]->local_position()), Vec2(305, 5)) << "the keeper is not scaled";
  // Index 10 is one past the last field card, and the call must cope with it. Of the two calls
  // that pass the counter, exactly one may have run it.
  field->SetPos({1, 1}, [&] { ++ends; }, false, 10);
  EXPECT_EQ(ends, 1);
}

// Passive skills

TEST_F(FormationPanelsTest, EqualPassiveSkillsFoldIntoTheStrongestAndBoostsIntoTheLargest) {
  SetTable<PassiveSkillPatternDataManager>("id,trigger_type\n1,0");
  // Builds an enabled skill from the values that decide the folding. The gain is a percentage, so
  // 104 strengthens and 92 weakens; the group is the position the skill applies to, with 0 for the
  // owner alone.
  const auto passive = [](int id, int gain, int group, PassiveSkillData::TargetTeamType target, int trigger = 0) {
    auto data = std::make_shared<PassiveSkillData>();
    data->id = id;
    data->gain = gain;
    data->target_team_type = target;
    data->passive_skill_pattern_id = 1;
    auto skill = std::make_shared<EnabledPassiveSkill>(nullptr, data, true);
    skill->applicablePositionId = group;
    skill->trigger_type = static_cast<PassiveSkillPatternData::TRIGGER_TYPE>(trigger);
    return skill;
  };
  using Target = PassiveSkillData::TargetTeamType;
  // Six skills go in and three come out. 104 and 108 share group and target, so 108 stays; 92 and
  // 90 share theirs, so 90 stays; the owner's 110 stands alone. The one with an invalid target is
  // dropped, and though it is in group 1 it does not add to the duplicate count of the 108.
  const auto weak = passive(1, 104, 1, Target::MY_TEAM), strong = passive(2, 108, 1, Target::MY_TEAM),
             own = passive(3, 110, 0, Target::MY_TEAM), low = passive(4, 92, 2, Target::OPPONENT_TEAM),
             lower = passive(5, 90, 2, Target::OPPONENT_TEAM), odd = passive(6, 100, 1, Target::INVALID);
  const auto shown = FormationMenu::PassiveSkillPanel::MergePassives({weak, strong, own, low, lower, odd});
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], own) << "skills for the owner alone come first and never fold";
  EXPECT_EQ(shown[1], strong);
  EXPECT_EQ(shown[2], lower) << "a lower percentage weakens more";
  EXPECT_EQ(strong->duplicateCnt, 1);

  // The primary id decides which boosts belong together, and the owner decides whether a folded
  // one counts as a duplicate.
  const auto boost = [](int id, int primary, int gain, int64_t owner) {
    auto data = std::make_shared<NationalityBoostSkillData>();
    data->id = id;
    data->skill_primary_id = primary;
    data->gain = gain;
    return std::make_shared<EnabledNationalityBoostSkill>(
        EnabledNationalityBoostSkill{.nationalityBoostSkill = data, .ownedFootballerID = {1, owner}});
  };
  const auto big = boost(10, 7, 8, 1), small = boost(11, 7, 5, 2), twin = boost(12, 7, 5, 1);
  // The strongest is passed second, so taking the first of the group would fail. Of the two folded
  // boosts, the one of owner 2 counts; the other belongs to owner 1, like the winner.
  const auto boosts = FormationMenu::PassiveSkillPanel::MergeBoosts({small, big, twin});
  ASSERT_EQ(boosts.size(), 1u);
  EXPECT_EQ(boosts[0], big);
  EXPECT_EQ(big->duplicateCnt, 1) << "his own second boost does not count";
}

// The club house

TEST_F(FormationPanelsTest, OnlyARefusalForADeckMemberGetsTheClubHousesOwnDialog) {
  DialogManager::GetInstance();
  // The placeholders {0} and {4} must both come out empty, since the dialog is expected to read
  // just "In a deck".
  SetTable<TextDataManager>("id,text_key,text\n1,MSG_FORMATION_D_DECKCHECK_03,In a deck{0}{4}");
  // The return value tells who speaks: false leaves the refusal to the request's own dialog, true
  // means the panel has opened one itself.
  EXPECT_FALSE(ClubHousePanel::ErrorMessage(Network::StatusCode::TOO_MANY_USER_STOCKS));
  EXPECT_FALSE(OpenDialog()) << "the request's own dialog says it";
  EXPECT_TRUE(ClubHousePanel::ErrorMessage(Network::StatusCode::CANNOT_SEND_STOCK_ON_DECK));
  Step(2);
  EXPECT_EQ(DialogText(), "In a deck");
}

// Saving and decks

class StartButtonTest : public FormationPanelsTest {
 protected:
  StartButtonTest() {
    GameStateManager::GetInstance();
    start_ = Node::Create("Start")->Add<FormationMenu::StartButton>();
  }
  // A complete deck: footballers 1 to 10 on the field and 11 in goal, without repeats. WorkToParam
  // comes last because it works from the filled slots. Deck number 1 is slot 0 of the deck switch.
  static std::shared_ptr<TeamData> FullDeck() {
    auto deck = std::make_shared<TeamData>(TeamData{.deck_num = 1, .formation_id = 1});
    for (int slot = 0; slot < 10; ++slot) deck->fieldPlayers[slot] = slot + 1;
    deck->goalKeeper = 11;
    deck->WorkToParam();
    return deck;
  }

  PreparedReplies replies_;
  Ref<FormationMenu::StartButton> start_;
};

TEST_F(StartButtonTest, ARefusedSaveSaysWhyOrLeavesTheDialogToTheRequest) {
  GameStateManager::mCurrentCupData->mSelectCupType = CUP_TYPE::INVALID;
  SetTable<RegulationDataManager>("id,club_level_max\n1,30");
  // Type 7 is the level limit in the constants, and rule 1 sets the maximum to 30. That gives
  // "level<=30 X", which the yellow template wraps in brackets after "Broken:".
  replies_.Add(R"({"regulation_check": [{"regulation_check_type": 7, "data": "max"}], "user_teams": [],
                  "get_campaign_items": []})",
               Network::StatusCode::CUP_REGULATION_VIOLATION);
  // Starts at -1 so that a callback that never ran can be told from one called with false, which
  // makes it 0.
  int after = -1;
  const auto save = Call<Network::MessageSaveUserTeam>(
      [&](Network::Message& message) { return start_->SaveTeamError(message, [&](bool done) { after = done; }); },
      std::nullopt, 1, FullDeck(), 0, std::nullopt);
  EXPECT_EQ(DialogText(), "Broken:[level<=30 X]") << "the server's violation as the check's broken line";
  AnswerDialog();
  EXPECT_EQ(after, 0);

  // Two replies are queued: the first refuses the save, the second answers the request for the
  // cups that follows. This time no callback is passed, so the handler must manage without one.
  replies_.Add("{}", Network::StatusCode::CUP_AWARD_NOT_RECEIVED_JOIN);
  replies_.Add(R"({"current_cups": [], "cup_schedule_ids": [], "regulation_cup_schedule_ids": []})");
  Call<Network::MessageSaveUserTeam>([&](Network::Message& message) { return start_->SaveTeamError(message, nullptr); },
                                     std::nullopt, 1, FullDeck(), 0, std::nullopt);
  EXPECT_EQ(DialogText(), "Reward first");
  EXPECT_TRUE(GameStateManager::mCurrentCupData->mAwardNotReceiveJoin);
}

TEST_F(StartButtonTest, AFailedCreationPutsTheMarkerBackOnTheLoadedDeck) {
  const auto main = FullDeck();
  main->deck_name = "First";
  main->main_deck_flag = 1;
  GameStateManager::UpdateTeamData({main});
  const Ref<Node> root = Node::Create("Switch");
  std::vector<Ref<Node>> markers;
  // emplace_back returns the marker just added, so its name label is created directly beneath it.
  for (int slot = 0; slot < 5; ++slot) Label(markers.emplace_back(Node::Create("Deck", root)), "Name");
  const auto decks = root->Add<FormationMenu::DeckSwitchBtn>();
  decks->eMarker = markers;
  decks->eStart = start_;
  decks->Init(1, true);
  // One deck is loaded, so slot 1 is empty. Stepping there moves the marker at once and only then
  // asks, which is why a failure later has to move it back.
  decks->OnClickDeckRight();
  EXPECT_EQ(decks->mCurrentID(), 1) << "the marker stands on the empty slot";
  EXPECT_EQ(DialogText(), "Deck 2 is empty");
  AnswerDialog(BaseDialog::Result::Ok);
  EXPECT_EQ(DialogText(), "Copy 2?");
  // Queued before the Yes that sends the request. The list of violations is empty, so the dialog
  // shows the heading "Broken:" with nothing after it.
  replies_.Add(R"({"regulation_check": [], "user_teams": [], "get_campaign_items": []})",
               Network::StatusCode::CUP_REGULATION_VIOLATION);
  AnswerDialog(BaseDialog::Result::Yes);
  WaitForTransport();
  EXPECT_EQ(DialogText(), "Broken:");
  AnswerDialog();
  EXPECT_EQ(decks->mCurrentID(), 0);
}

// A sideways swipe beyond the threshold steps to the next or previous deck, except in the lesson of the first match.
TEST_F(StartButtonTest, ASwipeStepsTheDecksOutsideTheFirstMatchsLesson) {
  // The single tutorial row puts the end of the first match at status 500. The cases below use 0
  // for a user still before it and 500 for one who has reached it.
  SetTable<TutorialsDataManager>("id,parameter_name,next_tutorial_id\n500,V260_TUTORIAL_STATUS_MATCH_END,0");
  const auto user = std::make_shared<UserData>();
  GameStateManager::mUserData.mValue(user);
  const auto main = FullDeck();
  main->main_deck_flag = 1;
  GameStateManager::UpdateTeamData({main});
  const Ref<Node> root = Node::Create("Switch");
  std::vector<Ref<Node>> markers;
  for (int slot = 0; slot < 5; ++slot) Label(markers.emplace_back(Node::Create("Deck", root)), "Name");
  const auto decks = root->Add<FormationMenu::DeckSwitchBtn>();
  decks->eMarker = markers;
  decks->eStart = start_;
  decks->Init(1, true);
  const auto swipe = root->Add<FormationMenu::DeckSwitchSwipe>();
  swipe->eDeckController = decks;
  // Returns the slot reached by a drag of dx. It is read before the dialog is closed, because
  // closing returns the marker to slot 0. The drag also drifts 20 units vertically, which must not
  // count.
  const auto swiped = [&](float dx) {
    swipe->OnBeginDrag({.position = {300, 200}});
    swipe->OnEndDrag({.position = {300 + dx, 180}});
    const int slot = decks->mCurrentID();
    if (OpenDialog()) AnswerDialog(BaseDialog::Result::Close);
    return slot;
  };
  // A drag of exactly 20 does nothing, 21 steps. To the left goes on to slot 1; to the right goes
  // back from slot 0 and wraps round to 4, the last of five.
  for (const auto& [status, dx, slot] :
       {std::tuple{0, -60.f, 0}, {0, 60.f, 0}, {500, -20.f, 0}, {500, 20.f, 0}, {500, -21.f, 1}, {500, 21.f, 4}}) {
    // Changes the object already handed to GameStateManager, so the next swipe sees the new status
    // without loading the user again.
    user->v260_tutorial_status = status;
    EXPECT_EQ(swiped(dx), slot) << status << " " << dx;
    EXPECT_EQ(decks->mCurrentID(), 0) << "closing the offer of the empty deck goes back";
  }
}

}  // namespace

namespace {

// The regulation button outside a match lists every cup taking entries, the first one of the table too.
TEST_F(FormationPanelsTest, TheRegulationListStartsWithTheFirstOpenCup) {
  SetTable<TextDataManager>(
      "id,text_key,text\n1,MSG_FORMATION_D_REGULATION_26,Open cups:\n2,MSG_FORMATION_D_REGCHECK_02,<{0}>\n"
      "3,MSG_FORMATION_D_REGULATION_21,met;\n4,MSG_FORMATION_D_REGULATION_BLANK_LINE,|\n"
      "5,MSG_FORMATION_D_REGULATION_25,No cups\n6,MSG_FORMATION_D_REGULATION_14,cost<={0} {1};\n"
      "7,MSG_COMMON_B_OK,ok");
  SetTable<RegulationDataManager>("id,pitch_limit_total_specialty\n1,-1");
  // Spring and Summer are expected and Autumn is not, so the test's clock has to stand between 10
  // and 30 May 2030, when both of the first two take entries.
  SetTable<CupScheduleDataManager>(
      "id,name,entry_start_at,entry_end_at\n1,Spring Cup,2030/05/01 00:00:00,2030/05/30 00:00:00\n"
      "2,Summer Cup,2030/05/10 00:00:00,2030/06/30 00:00:00\n3,Autumn Cup,2030/09/01 00:00:00,2030/09/30 00:00:00");
  SetTable<RegulationCupScheduleDataManager>("id,name\n1,Old");
  GameStateManager::mGameMode = GameStateManager::GameMode::Top;
  const Ref<Node> root = Node::Create("Tactics");
  const auto window = Node::Create("Window", root)->Add<FormationMenu::RegulationWindow>();
  window->eMessage = Label(window->node(), "Message");
  const auto tactics = root->Add<FormationMenu::TacticalManager>();
  tactics->eRegWindow = window;
  tactics->Init(nullptr, FormationMenu::Type::Edit);
  tactics->OnClickRegulationBtn();
  // For each open cup the report joins the name, the "met" line, the cost rule and the blank-line
  // text, here "|". The rule's own limit is -1, so the 77 comes from outside the regulation table.
  EXPECT_EQ(window->eMessage->text(), "\nOpen cups:<Spring Cup>met;cost<=77 ok;|<Summer Cup>met;cost<=77 ok;|");
}

// Without a window the regulation button makes one from its template under the formation menu, once.
TEST_F(FormationPanelsTest, TheRegulationWindowComesFromItsTemplateAndGoesWithTheTactics) {
  SetTable<TextDataManager>("id,text_key,text\n1,MSG_FORMATION_D_REGULATION_25,No cups");
  SetTable<CupScheduleDataManager>("id,name");
  SetTable<RegulationCupScheduleDataManager>("id,name");
  GameStateManager::mGameMode = GameStateManager::GameMode::Top;
  // The tactics node needs a parent, since the new window becomes its sibling under the menu.
  const Ref<Node> menu = Node::Create("FormationMenu", Node::Create("Formation"));
  const auto tactics = Node::Create("Tactics", menu)->Add<FormationMenu::TacticalManager>();
  tactics->Init(nullptr, FormationMenu::Type::Edit);
  tactics->OnClickRegulationBtn();
  const Ref<Node> window = menu->Find("RegulationWindow(Clone)");
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->active());
  const auto regulation = window->Get<FormationMenu::RegulationWindow>();
  EXPECT_EQ(regulation->eMessage->text(), "\nNo cups");
  ASSERT_TRUE(regulation->eScrollRect);
  const auto scroll = regulation->eScrollRect->Get<platform::ScrollView>();
  EXPECT_FALSE(scroll->vertical) << "a short report stands still";
  // Sixty line breaks make the text taller than the window, so scrolling must be switched on by
  // the text's height at each call.
  regulation->CallRegulationWindow(std::string(60, '\n') + "end", nullptr);
  EXPECT_TRUE(scroll->vertical) << "a long one scrolls";
  regulation->OnClickReturn();
  tactics->OnClickRegulationBtn();
  // The two children are the tactics node and the one window; a second click that made another
  // would give three.
  EXPECT_EQ(menu->ChildCount(), 2) << "the window is made once";
  // Switching the tactics off removes the window as well. A frame is stepped first because the
  // removal is not looked for until then.
  tactics->node()->SetActive(false);
  Step(1);
  EXPECT_FALSE(menu->Find("RegulationWindow(Clone)"));
}

}  // namespace

namespace {

TEST_F(StartButtonTest, AnEntrySavesTheDeckAsTheCupsAndRemembersTheEntry) {
  SetTable<TextDataManager>(
      "id,text_key,text\n1,MSG_FORMATION_D_DECKCHECK_05,Saved\n2,MSG_FORMATION_D_MATCH_ENTRY_02,Entered {0}\n"
      "3,MSG_FORMATION_D_REGULATION_14,cost<={0} {1};\n4,MSG_COMMON_B_OK,ok");
  SetTable<RegulationDataManager>("id,pitch_limit_total_specialty\n1,-1");
  SetTable<CupScheduleDataManager>("id,name\n4,Spring Cup");
  auto deck = FullDeck();
  deck->main_deck_flag = 1;
  GameStateManager::UpdateTeamData({deck});
  GameStateManager::mGameMode = GameStateManager::GameMode::Cup;
  GameStateManager::mCurrentCupData->mSelectCupType = CUP_TYPE::NORMAL_CUP;
  // Schedule 4 is the row named Spring Cup. The mode and the chosen cup are in place before Init
  // and the entry.
  GameStateManager::mCurrentCupData->mSelectCupScheId = 4;
  start_->Init(nullptr, FormationMenu::Type::Entry);

  // The order matters: the first reply answers the save, the second the cups, listing the very cup
  // that was chosen (type 1, schedule 4).
  replies_.Add(R"({"get_campaign_items": [], "regulation_check": [], "user_teams": []})");
  replies_.Add(R"({"current_cups": [{"cup_type": 1, "target_schedule_value": 4}]})");
  bool entered = false;
  ASSERT_TRUE(start_->EntryAction([&](bool done) { entered = done; }));
  WaitForTransport();
  // The first request sent is the save. It must carry the cup's deck type 2 and the chosen cup,
  // although the deck was loaded as the main one.
  const platform::Json& sent = replies_.sent.at(0).body;
  EXPECT_EQ(sent["deck_type"].AsInt(), 2);
  EXPECT_EQ(sent["cup_type"].AsInt(), 1);
  EXPECT_EQ(sent["target_schedule_value"].AsInt(), 4);
  EXPECT_EQ(DialogText(), "Saved");
  // The dialogs come one after the other: closing "Saved" opens the entry message, and the
  // callback is checked once that is closed too.
  AnswerDialog();
  EXPECT_EQ(DialogText(), "Entered Spring Cup");
  AnswerDialog();
  EXPECT_TRUE(entered);
  EXPECT_TRUE(start_->mIsCompletedEntry());
  EXPECT_EQ(SaveDataManager::Data()->m_EntryCupType, 1);
  EXPECT_EQ(SaveDataManager::Data()->m_EntryTargetScheduleValue, 4);
  EXPECT_EQ(TeamManager::GetInstance()->mEditTeam->mEntryCupType, 1);
  // The mode is static and would otherwise carry over into the next test.
  GameStateManager::mGameMode = GameStateManager::GameMode::None;
}

}  // namespace
