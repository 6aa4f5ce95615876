// The attack patterns: who plays each step, with which abilities, and which skills can fire there.

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "tools/world/skills.h"

namespace world {
namespace {

using enum Action;

// These have the numbers of the game's tables.
enum Part {
  Keeper = 1,
  Initiator,
  InitiatorsMan,
  Passer,
  PassersMan,
  Shooter,
  ShootersMan,
  SecondKicker,
  AttackerA,
  OpponentA,
  AttackerB,
  OpponentB,
  AttackerC,
  OpponentC
};
// The values are written to the tables as they stand, so a group added in the middle would
// renumber those after it. Each right-hand group must come directly after its left-hand one, which
// Mirrored relies on.
enum Group {
  LeftSide,
  RightSide,
  CentreMidfield,
  Forwards,
  LeftForward,
  RightForward,
  CentreForward,
  Top,
  SecondTop,
  Holding,
  LeftDefence,
  RightDefence,
  CentreBack,
  LastLine,
  ForeCheck,
  BuildUp,
  MidControl,
  MidPressure,
  LeftControl,
  RightControl,
  LeftBack,
  RightBack,
  Anybody = 99
};
// Written to the shot_type column. The two fouls are kinds of shot here, so that a duel's foul can
// have rows of its own beside the ordinary ones.
enum ShotType { Kick, Head, DivingHead = 3, FreeKickFoul = 8, PenaltyFoul };
enum Tactics { NoTactics, Counter, Possession, Centre, Wings };

constexpr int kFirstKickStep = 11;
// Zero is a real group, LeftSide, so the lack of one needs a value outside the enum.
constexpr int kNoGroup = -1;

// Swaps the wings and leaves central groups as they are: LeftBack becomes RightBack, RightBack
// becomes LeftBack and Top stays Top. Doing it twice gives back the first group.
Group Mirrored(Group group) {
  for (const Group left : {LeftSide, LeftForward, LeftDefence, LeftControl, LeftBack}) {
    if (group == left) return Group(left + 1);
    if (group == left + 1) return left;
  }
  return group;
}

// Groups are named for the pattern's own wing, each from its own team's point of view. A part that an earlier step has
// cast keeps its footballer.
struct Step {
  Action action;
  Part attacker;
  Group attackers;
  // With the two defaults, a step that names no defender is a duel with the keeper, as in the
  // shots below.
  Part defender = Keeper;
  Group defenders = Anybody;
  bool or_header = false;             // The best header of the ball competes with the best kicker.
  std::optional<ShotType> foul = {};  // The kick that a foul in this duel gives.
};

struct Pattern {
  int id;
  // The id of the same move on the other wing, which may be lower than the pattern's own, as with
  // 14 and 13. Both ids share one cut-scene and one list of steps; a pattern without a mirror
  // leaves this empty.
  std::optional<int> mirror;
  const char* scene;
  Tactics tactics;
  bool interceptable;
  int ease;  // The percentage of their weights that the attackers get, tuned so that about one chance in four scores.
  std::vector<Step> steps;
};

// In the patterns below, a contact step comes before this one and has already cast the Shooter, so
// the group given here does not choose the footballer.
const Step kShot{Shot, Shooter, Forwards};
const Step kVolley{Volley, Shooter, Forwards};
const Step kHeader{Header, Shooter, Forwards};
const Step kShotOrHeader{.action = Volley, .attacker = Shooter, .attackers = Forwards, .or_header = true};
// The defender's group is seen from the other team, so these are the opponents' centre backs.
const Step kInTheBox{Contact, Shooter, Forwards, ShootersMan, CentreBack};
const Step kFromDeep{Contact, Shooter, SecondTop, ShootersMan, LastLine};
const Step kMeetCross{Contact, Shooter, Forwards, ShootersMan, CentreBack, true};
const Step kMeetSetPiece{AerialContact, Shooter, Anybody, ShootersMan, LastLine};
const Step kOpenCentre{Pass, Initiator, BuildUp, InitiatorsMan, ForeCheck};
const Step kOpenLeft{Pass, Initiator, LeftControl, InitiatorsMan, MidPressure};

// The opponents' right defence guards this team's left wing, as each side counts from its own
// point of view. For a mirrored pattern both groups are swapped later, so a move is written for
// one wing.
Step OnTheLeft(Action action) { return {action, Passer, LeftSide, PassersMan, RightDefence}; }
Step InTheMiddle(Action action) { return {action, Passer, MidControl, PassersMan, Holding}; }
// The step comes in by value, so the shared constants such as kInTheBox stay without a foul.
Step Fouled(Step step, ShotType kick) { return step.foul = kick, step; }

// The place in this list, from 1, is the cut-scene's id.
const Pattern kOpenPlay[] = {
    {0,
     {},
     "CtoC_Counter",
     Counter,
     true,
     89,
     {{LastPass, Passer, BuildUp, PassersMan, MidPressure}, kInTheBox, kShot}},
    {1,
     {},
     "CtoC_Through",
     Centre,
     true,
     88,
     {{Dribble, Passer, MidControl, InitiatorsMan, MidPressure}, InTheMiddle(LastPass), kInTheBox, kShot}},
    {2,
     {},
     "CtoC_Dribble",
     Centre,
     true,
     97,
     {{Pass, Passer, MidControl, InitiatorsMan, MidPressure},
      {Dribble, Shooter, SecondTop, PassersMan, Holding},
      kInTheBox,
      kShot}},
    {3, {}, "CtoC_Middle", Centre, false, 86, {{LongShot, Shooter, MidControl}}},
    {4,
     {},
     "CtoC_PostPlay",
     Centre,
     true,
     120,
     {{Pass, Shooter, SecondTop, ShootersMan, MidPressure},
      {HoldUp, Passer, Top, PassersMan, CentreBack},
      kFromDeep,
      kShot}},
    {5,
     6,
     "LtoC_Cross",
     Wings,
     true,
     102,
     {kOpenLeft, OnTheLeft(Dribble), OnTheLeft(Cross), kMeetCross, kShotOrHeader}},
    {7,
     8,
     "LtoC_Cross_backpass",
     Wings,
     true,
     104,
     {kOpenLeft, OnTheLeft(Dribble), OnTheLeft(LastPass), kFromDeep, kShot}},
    {9, 10, "LtoC_EarlyCross", Wings, true, 73, {kOpenCentre, OnTheLeft(Cross), kMeetCross, kShotOrHeader}},
    {11,
     12,
     "LtoL_ShortPass",
     Possession,
     true,
     100,
     {kOpenLeft, OnTheLeft(Run), Fouled(OnTheLeft(CutIn), PenaltyFoul), kInTheBox, kShot}},
    {14,
     13,
     "CtoL_OneTwo",
     Centre,
     true,
     135,
     {{Pass, Shooter, SecondTop, InitiatorsMan, MidPressure},
      {LastPass, Passer, Forwards, PassersMan, CentreBack},
      {Contact, Shooter, SecondTop, ShootersMan, LeftDefence},
      kShot}},
    {15,
     16,
     "CtoL_PostPlay",
     Centre,
     true,
     80,
     {kOpenCentre,
      {HoldUp, Passer, Top, PassersMan, CentreBack},
      {Run, Shooter, LeftSide, OpponentA, MidPressure},
      {Contact, Shooter, LeftSide, ShootersMan, RightDefence},
      kShot}},
    {17,
     18,
     "LtoC_CutInDribble",
     Wings,
     true,
     120,
     {{Pass, Passer, LeftControl, InitiatorsMan, MidPressure},
      {Dribble, Shooter, LeftSide, PassersMan, RightDefence},
      kInTheBox,
      kShot}},
    {19,
     20,
     "LtoC_CutInShot",
     Wings,
     true,
     87,
     {kOpenCentre,
      {Pass, Passer, LeftControl, PassersMan, MidPressure},
      {Dribble, Shooter, LeftSide, OpponentA, RightDefence},
      kInTheBox,
      kShot}},
    {21,
     22,
     "LtoL_SideBackAttack",
     Wings,
     true,
     79,
     {kOpenCentre,
      {LastPass, Passer, LeftControl, PassersMan, MidPressure},
      {Run, Shooter, LeftBack, OpponentA, RightSide},
      {Contact, Shooter, LeftBack, ShootersMan, RightDefence},
      kShot}},
    {24,
     23,
     "R_CornerKick",
     NoTactics,
     false,
     91,
     {{Delivery, Passer, RightSide, PassersMan, LeftDefence}, kMeetSetPiece, kHeader}},
    {26,
     25,
     "R_ShortCorner",
     Wings,
     false,
     96,
     {{Pass, Passer, RightSide, PassersMan, LeftSide},
      {Pass, Initiator, RightControl, InitiatorsMan, MidPressure},
      {Delivery, Passer, RightSide, PassersMan, LeftSide},
      kMeetSetPiece,
      kHeader}},
    {27,
     28,
     "LtoR_FarSideVolley",
     Wings,
     true,
     79,
     {kOpenCentre,
      {Pass, AttackerA, LeftControl, OpponentA, MidPressure},
      Fouled(OnTheLeft(Cross), FreeKickFoul),
      {Contact, Shooter, RightSide, ShootersMan, LeftDefence},
      kVolley}},
    {29,
     30,
     "LtoC_GrounderCross",
     Wings,
     true,
     92,
     {{Dribble, Passer, LeftSide, InitiatorsMan, RightSide},
      OnTheLeft(Run),
      {Cross, Passer, LeftSide, OpponentA, CentreBack},
      kInTheBox,
      kShot}},
    {31, 32, "LtoC_Volley", Wings, true, 106, {kOpenLeft, OnTheLeft(Cross), kInTheBox, kVolley}},
    {33,
     34,
     "LtoL_OneTwoThree",
     Possession,
     true,
     105,
     {{Pass, Passer, LeftControl, InitiatorsMan, MidPressure},
      {Pass, Shooter, LeftForward, PassersMan, Holding},
      {LastPass, Passer, LeftControl, PassersMan, Holding},
      {Contact, Shooter, LeftForward, ShootersMan, RightDefence},
      kShot}},
    {35,
     36,
     "CtoL_TwoTopCounter",
     Counter,
     true,
     86,
     {kOpenCentre,
      {LastPass, Passer, Top, PassersMan, CentreBack},
      {Contact, Shooter, LeftForward, ShootersMan, RightDefence},
      kShot}},
    {37,
     38,
     "LtoC_TikiTaka",
     Possession,
     true,
     101,
     {kOpenLeft,
      InTheMiddle(Pass),
      {Pass, Shooter, SecondTop, InitiatorsMan, MidPressure},
      kOpenLeft,
      InTheMiddle(LastPass),
      kInTheBox,
      kShot}},
    {39,
     40,
     "LtoC_Decoy",
     Possession,
     true,
     95,
     {{Dribble, Initiator, LeftSide, InitiatorsMan, RightSide},
      {Pass, Initiator, LeftSide, InitiatorsMan, RightSide},
      {Run, Passer, Top, PassersMan, CentreBack},
      kFromDeep,
      kShot}},
    {41,
     42,
     "RtoC_FourPlayersCounter",
     Counter,
     false,
     71,
     {kOpenCentre,
      {Pass, AttackerB, MidControl, OpponentB, MidPressure},
      {Run, Passer, RightSide, PassersMan, LeftDefence},
      {Cross, Passer, RightSide, PassersMan, LeftDefence},
      {DivingHeader, AttackerA, Top, OpponentA, CentreBack},
      kInTheBox,
      kShot}},
    {43,
     44,
     "LtoR_SideChangeAttack",
     Possession,
     false,
     78,
     {{Pass, Initiator, LeftDefence, InitiatorsMan, ForeCheck},
      {Cross, AttackerA, LeftControl, OpponentA, MidPressure},
      {Dribble, Passer, RightSide, OpponentB, LeftSide},
      {LastPass, Passer, RightSide, PassersMan, LeftDefence},
      Fouled(kInTheBox, PenaltyFoul),
      kShot}},
};

// The cut-scenes of these have the pattern's id. The kicks start at step 11; a foul scene names the two in the foul.
const Pattern kAfterFouls[] = {
    {101, {}, "L_FreeKick", NoTactics, false, 110, {{LongFreeKick, Shooter, Anybody}}},
    {102,
     {},
     "ShortRange_FreeKick",
     NoTactics,
     false,
     96,
     {{ShortFreeKick, Shooter, Anybody}, {LongFreeKick, SecondKicker, Anybody}}},
    {103, {}, "PenaltyKick", NoTactics, false, 98, {{Penalty, Shooter, Anybody}}},
    {104,
     105,
     "L_IndirectFreeKick",
     NoTactics,
     false,
     85,
     {{Delivery, Passer, LeftSide, PassersMan, RightSide}, kMeetSetPiece, kHeader}},
    {201, {}, "Foul", NoTactics, false, 100, {OnTheLeft(Dribble)}},
    {202, {}, "FoulNearPenaltyArea", NoTactics, false, 100, {{Dribble, Shooter, SecondTop, ShootersMan, CentreBack}}},
};

// Depends on the numbering of kAfterFouls: the kicks are 101 to 104 and the foul scenes 201 and
// 202.
bool IsFoulScene(const Pattern& pattern) { return pattern.id > 200; }
// Open play and foul scenes count from 1 and kicks from 11, so the two steps of pattern 102 are 11
// and 12.
int FirstStep(const Pattern& pattern) { return pattern.id > 100 && !IsFoulScene(pattern) ? kFirstKickStep : 1; }
// This test and the next one compare positions in the Action enum, so an action declared after
// Shot counts as a shot, and one after LongFreeKick as a direct kick too.
bool IsShot(Action action) { return action >= Shot; }
bool IsDirectKick(Action action) { return action >= LongFreeKick; }

// AddRow writes one column for each of these names, in this order. A weight under a name that is
// not listed here would be dropped without an error.
constexpr const char* kWeights[] = {"finish", "heading",    "control",       "assist",  "vision",    "defense",
                                    "tackle", "kick_power", "kick_accuracy", "speed",   "toughness", "stamina",
                                    "saving", "jump",       "positioning",   "reaction"};
using Weights = std::map<std::string_view, float>;

// A margin carries over, so the build-up weighs less than the contact duel and the shot. The keeper's side weighs more
// where an attack arrives with a margin to spend.
std::pair<Weights, Weights> WeightsOf(Action action) {
  // The first list of each pair is for the attacker and the second for the defender or keeper. The
  // attacker's weights are given before the pattern's ease is applied.
  switch (action) {
    case Pass:
      // The totals are 0.45 against 0.55, so a pass between equals leans slightly to the defence.
      return {{{"assist", .2f}, {"vision", .15f}, {"control", .1f}},
              {{"defense", .25f}, {"tackle", .2f}, {"stamina", .1f}}};
    case LastPass:
      return {{{"assist", .3f}, {"vision", .3f}}, {{"defense", .35f}, {"vision", .15f}, {"tackle", .1f}}};
    case Cross:
    case Delivery:
      return {{{"assist", .3f}, {"kick_accuracy", .3f}}, {{"defense", .3f}, {"speed", .15f}, {"toughness", .15f}}};
    case Run:
      return {{{"speed", .3f}, {"stamina", .15f}}, {{"speed", .25f}, {"defense", .25f}}};
    case Dribble:
    case CutIn:
      return {{{"control", .3f}, {"speed", .2f}}, {{"tackle", .35f}, {"speed", .2f}}};
    case HoldUp:
      return {{{"toughness", .35f}, {"control", .25f}}, {{"toughness", .25f}, {"defense", .25f}}};
    case DivingHeader:
      return {{{"heading", .35f}, {"speed", .2f}}, {{"heading", .25f}, {"defense", .25f}}};
    // The one kind of ground duel where the attacker's total is above 1: 1.2 against 0.9. The
    // aerial contact below has the same totals, so meeting the ball on the ground or in the air
    // weighs alike.
    case Contact:
      return {{{"finish", .45f}, {"control", .45f}, {"speed", .3f}},
              {{"defense", .4f}, {"tackle", .35f}, {"toughness", .15f}}};
    case AerialContact:
      return {{{"heading", .85f}, {"toughness", .35f}}, {{"heading", .45f}, {"defense", .25f}, {"toughness", .2f}}};
    // The attacker's weights add up to 1 and the keeper's to 2.5, which makes up for the margin
    // brought from the contact. The volley and the header keep the same totals with other
    // abilities.
    case Shot:
      return {{{"finish", .6f}, {"kick_accuracy", .25f}, {"kick_power", .15f}},
              {{"saving", 1.1f}, {"reaction", .8f}, {"positioning", .6f}}};
    case Volley:
      return {{{"finish", .5f}, {"kick_power", .3f}, {"control", .2f}},
              {{"reaction", 1.1f}, {"saving", .9f}, {"jump", .5f}}};
    case Header:
      return {{{"heading", .75f}, {"finish", .25f}}, {{"jump", 1.f}, {"saving", .8f}, {"positioning", .7f}}};
    // These shots open their patterns or follow another kick, with no contact duel before them, so
    // the keeper's total is 1.4 instead of 2.5.
    case LongShot:
    case LongFreeKick:
      return {{{"kick_power", .6f}, {"kick_accuracy", .4f}}, {{"saving", .6f}, {"positioning", .45f}, {"jump", .35f}}};
    case ShortFreeKick:
      return {{{"kick_accuracy", .75f}, {"kick_power", .25f}}, {{"saving", .55f}, {"jump", .45f}, {"reaction", .3f}}};
    // The keeper's total, 0.95, is below the taker's 1, which no other shot here has.
    case Penalty:
      return {{{"finish", .5f}, {"kick_accuracy", .5f}}, {{"reaction", .55f}, {"saving", .4f}}};
  }
  // An action without a case gets empty lists, which AddRow writes as zeros.
  return {};
}

// The other half of a step marked or_header: the contact of kMeetCross becomes an aerial contact,
// and the volley of kShotOrHeader becomes a header.
Action HeadedForm(Action action) { return IsShot(action) ? Header : AerialContact; }

// Builds the rows that say who may fill each part of a step and how the abilities count.
// AddPattern goes through the steps, AddDuel writes the attacker's rows and then the defender's,
// and AddRow fills the columns they have in common. The ids run on across patterns, so one object
// has to gather them all.
class SelectionRows {
 public:
  void AddPattern(const Pattern& pattern, int id, bool mirrored) {
    for (int i = 0; i < std::ssize(pattern.steps); ++i) {
      // A copy, because mirroring changes the groups while the list of patterns is shared by both
      // wings.
      Step step = pattern.steps[i];
      if (mirrored) step.attackers = Mirrored(step.attackers), step.defenders = Mirrored(step.defenders);
      // Looks at the steps before this one, on either side of the duel, since a part once cast
      // keeps its footballer.
      const auto has_played = [&](Part part) {
        return std::any_of(pattern.steps.begin(), pattern.steps.begin() + i,
                           [&](const Step& earlier) { return earlier.attacker == part || earlier.defender == part; });
      };
      // Nobody takes over the part of a footballer who is already in the move.
      const bool open = step.action == Contact && !step.or_header;
      // In pattern 0 the contact is the first step for both Shooter and ShootersMan, so MidControl
      // and LastLine are added as second groups. In pattern 2 the Shooter has dribbled before, so
      // the second group goes to the defender alone.
      const Place place{id, pattern.ease, FirstStep(pattern) + i,
                        open && !has_played(step.attacker) ? MidControl : kNoGroup,
                        open && !has_played(step.defender) ? LastLine : kNoGroup};
      // The ordinary duel. A header or a foul adds further rows under the same pattern and step,
      // told apart by their shot type.
      AddDuel(place, step, step.action, step.action == DivingHeader ? DivingHead : Kick);
      if (step.or_header) AddDuel(place, step, HeadedForm(step.action), Head);
      // A foul is weighed as a dribble whatever the step's own action, so the cross in pattern 27
      // gets dribble weights in these rows.
      if (step.foul) AddDuel(place, step, Dribble, *step.foul);
    }
  }

  Table table;

 private:
  // What the duels of one step have in common, including the header and foul versions.
  struct Place {
    int pattern, ease, step, supporting_attackers, supporting_defenders;
  };

  void AddDuel(const Place& place, const Step& step, Action action, ShotType shot_type) {
    auto [attack, defence] = WeightsOf(action);
    // Scales the attacker's side alone, to two decimals: at an ease of 88, a weight of 0.6 becomes
    // round(52.8) / 100 = 0.53. An ease above 100 raises the weights.
    for (auto& [ability, weight] : attack) weight = std::round(weight * static_cast<float>(place.ease)) / 100;
    // A shot costs its energy before it is taken, so tiredness tells in the duels before it instead.
    AddRow(place, shot_type, step.attacker, step.attackers, place.supporting_attackers, attack, !IsShot(action));
    // AddRow leaves the new row last in the table, so these two cells must follow it at once. Each
    // row ends with this pair, as the header expects.
    table.Set("scene_type", IsDirectKick(action) ? 1 : 0).Set("player_type", 0);
    // A direct kick therefore has three rows: an outfield taker, a keeper as taker, and the
    // defending side. The keeper's weight as taker is not scaled by the ease.
    if (IsDirectKick(action)) {
      // For a keeper who has been made the taker.
      AddRow(place, shot_type, step.attacker, step.attackers, kNoGroup, {{"toughness", .7f}}, false);
      table.Set("scene_type", 1).Set("player_type", 1);
    }
    AddRow(place, shot_type, step.defender, step.defenders, place.supporting_defenders, defence, true);
    table.Set("scene_type", 0).Set("player_type", step.defender == Keeper ? 1 : 0);
  }

  void AddRow(const Place& place, int shot_type, int part, int group, int support, const Weights& weights, bool tires) {
    table.NewRow().Set("id", ++rows_).Set("finish_pattern_id", place.pattern).Set("attack_step", place.step);
    table.Set("player_role", part).Set("position_role_group1", group).Set("position_role_group2", support);
    table.Set("shot_type", shot_type).Set("energy_flag", tires ? 1 : 0);
    // Pattern 103 is the penalty kick, and both sides of that duel get the flag.
    table.Set("talent_mental_toughness", place.pattern == 103 ? 1 : 0);
    // Abilities without a weight are written as 0 and not left out, so that the cells stay under
    // their headings.
    for (const char* name : kWeights)
      table.Set(fmt::format("ability_{}", name), weights.contains(name) ? weights.at(name) : 0);
  }

  // Counts over all patterns, which keeps the ids distinct.
  int rows_ = 0;
};

// Builds two linked tables: a position for each side of each step, and an emitter for each skill
// that can fire at that position. It runs once for a cut-scene, so a pattern and its mirror share
// these rows, while SelectionRows runs once for each of the two ids.
class EmitterRows {
 public:
  void AddCutScene(const Pattern& pattern, int cut_scene) {
    for (int i = 0; i < std::ssize(pattern.steps); ++i) {
      for (const bool defends : {false, true}) AddPosition(pattern, cut_scene, i, defends);
    }
  }

  Table positions, emitters;

 private:
  // Ids are built from the place and the skill, so that a follow-up can name one that comes later.
  static int EmitStep(int step, bool defends) {
    // Odd numbers are for the attack and even ones for the defence. Steps 1 to 7 give 1 to 14, and
    // the kicks go on from there: step 11 gives 15 and 16. The longest patterns have seven steps;
    // an eighth would take the numbers of the first kick.
    return (step < kFirstKickStep ? 2 * step - 1 : 2 * step - 7) + defends;
  }
  // Cut-scene 1, step 2, defending: 100 + 4 = 104. The numbers of EmitStep stay well below 100, so
  // cut-scenes do not run into each other.
  static int PositionId(int cut_scene, int step, bool defends) { return cut_scene * 100 + EmitStep(step, defends); }
  // Skill 7 at position 104 is emitter 10407. The skill's id has to stay below 100, or it would
  // reach into the next position.
  static int EmitterId(int position, const Skill& skill) { return position * 100 + skill.id; }
  static bool Suits(const Skill& skill, Action action) { return std::ranges::count(skill.actions, action) > 0; }

  void AddPosition(const Pattern& pattern, int cut_scene, int index, bool defends) {
    constexpr int kKickOnly = 10, kHeadOnly = 20;
    const Step& step = pattern.steps[index];
    const int number = FirstStep(pattern) + index;
    const int position = PositionId(cut_scene, number, defends);
    positions.NewRow().Set("id", position).Set("finish_pattern_cutscene_id", cut_scene);
    positions.Set("skill_emit_step", EmitStep(number, defends));
    // Uses the step's own number and not the emit step, so the first kick of a free kick has the
    // trigger SkillOffense11.
    positions.Set("emit_position_trigger", fmt::format("Skill{}{}", defends ? "Defense" : "Offense", number));

    for (const Skill& skill : Skills()) {
      if (skill.Defends() != defends) continue;
      // An intercepting skill can fire on the first step of an interceptable pattern even when the
      // step's action is not among its own.
      const bool kicked =
          Suits(skill, step.action) || (skill.traits & Intercepts && index == 0 && pattern.interceptable);
      const bool headed = step.or_header && Suits(skill, HeadedForm(step.action));
      // Tells apart the skills of a step where a kick and a header compete: 10 is added for those
      // that suit the kick alone, 20 for the header alone and nothing for both. Steps without a
      // header leave the effect as it is.
      const int only = !step.or_header || kicked == headed ? 0 : kicked ? kKickOnly : kHeadOnly;
      const int type = static_cast<int>(skill.effect) + only;
      if (kicked || headed) {
        // Names an emitter that the next step will add, which works because ids are computed and
        // not counted. For skill 7 at cut-scene 1, step 2, attacking, emitter 10307 points to
        // 10507.
        const int next = skill.traits & FollowsUp ? EmitterId(PositionId(cut_scene, number + 1, defends), skill) : 0;
        // A priority before the shot would decide the shot too.
        AddEmitter(skill, position, type, IsShot(step.action) ? skill.priority : 0, 0, next);
        // Marks a shooting skill that fires before the shot itself. The cell is set right after
        // AddEmitter, in both branches, so that it is the last column of each row.
        emitters.Set("prop_move_trigger",
                     skill.effect == Effect::Shot && !IsShot(step.action) ? "SkillShotBranch" : "");
      } else if (skill.traits & FollowsUp && index > 0 && Suits(skill, pattern.steps[index - 1].action)) {
        // The second half of a follow-up: the skill suited the step before but does not suit this
        // one. It is written as a shot and points back to the emitter of that earlier step.
        const int first_part = EmitterId(PositionId(cut_scene, number - 1, defends), skill);
        AddEmitter(skill, position, static_cast<int>(Effect::Shot), 1, first_part, 0);
        emitters.Set("prop_move_trigger", "");
      }
    }
  }

  void AddEmitter(const Skill& skill, int position, int type, int priority, int from, int to) {
    // The four body effects, as bits: a blaze, an aura, afterimages, and a burst where the ball is won.
    const bool shoots = type % 10 == static_cast<int>(Effect::Shot);
    // The first test that holds decides. An intercepting skill gets 8 even if it also defends, and
    // a shot gets 1 whatever the skill's traits. The remainder above drops the 10 or 20 added for
    // kick or header, so effects must stay below 10.
    const int body = shoots || skill.IsKeepers()             ? 1
                     : skill.traits & Intercepts             ? 8
                     : skill.Defends() || Suits(skill, Pass) ? 2
                                                             : 4;
    const auto flag = [&](Trait trait) { return skill.traits & trait ? 1 : 0; };
    emitters.NewRow().Set("id", EmitterId(position, skill)).Set("skill_logic_id", skill.id);
    emitters.Set("skill_emit_position_id", position).Set("vs_keeper_priority", priority);
    emitters.Set("intensity", skill.intensity).Set("possibility_scale", 100);
    emitters.Set("effect_ball", skill.Defends() ? 0 : 1).Set("effect_player", body).Set("prop_type", type);
    emitters.Set("prop_lead_to_shot", flag(LeadsToShot)).Set("prop_intercept", flag(Intercepts));
    emitters.Set("prop_avoid_damage", flag(AvoidsDamage)).Set("prop_give_damage", flag(GivesDamage));
    // Zero on either side means that there is no linked emitter.
    emitters.Set("prop_continuous_from", from)
        .Set("prop_continuous_to", to)
        .Set("group1_GK", skill.IsKeepers() ? 1 : 0);
    // A keeper's skill is open to the GK column alone, and other skills to all the outfield roles.
    for (const char* role : kRoleNames) emitters.Set(fmt::format("group1_{}", role), skill.IsKeepers() ? 0 : 1);
    for (const char* role : kRoleNames) emitters.Set(fmt::format("group2_{}", role), flag(ComesIn));
  }
};

// Searches by a pattern's own id and not by its mirror: pattern 5 is the sixth in the list, so it
// gives 6. An id that is not found would give one past the last cut-scene.
int CutSceneOf(int pattern_id) {
  return static_cast<int>(std::ranges::find(kOpenPlay, pattern_id, &Pattern::id) - kOpenPlay) + 1;
}

}  // namespace

// Collects everything in memory and writes the five tables at the end. Each pattern gives one
// cut-scene, one pattern row and set of selections for each of its ids, and, unless it is a foul
// scene, one set of skill emitters.
void WritePatterns(const std::string& folder) {
  // Pattern ids, which CutSceneOf turns into cut-scene ids: 0 becomes 1 and 35 becomes 21.
  constexpr int kCounter = 0, kTwoTopCounter = 35;
  Table patterns, cut_scenes;
  SelectionRows selections;
  EmitterRows skills;
  const auto add = [&](const Pattern& pattern, int cut_scene) {
    cut_scenes.NewRow().Set("id", cut_scene).Set("scene_name", pattern.scene);
    cut_scenes.Set("interceptable", pattern.interceptable ? 1 : 0);
    // The counter-attack that follows an interception: the one with two forwards after a wing
    // attack, the plain one after anything else.
    cut_scenes.Set("cutscene_id_after_intercept", CutSceneOf(pattern.tactics == Wings ? kTwoTopCounter : kCounter));
    cut_scenes.Set("trigger_tactics_type", static_cast<int>(pattern.tactics));
    // The first value is present in each pass; the second is empty for a pattern without a mirror
    // and is skipped.
    for (const auto id : {std::optional(pattern.id), pattern.mirror}) {
      if (!id) continue;
      patterns.NewRow().Set("id", *id).Set("scene_name", pattern.scene).Set("finish_pattern_cutscene_id", cut_scene);
      patterns.Set("reverser_flag", id == pattern.mirror ? 1 : 0);
      selections.AddPattern(pattern, *id, id == pattern.mirror);
    }
    // Foul scenes show a foul and have no skills to fire, but they still need their cut-scene and
    // selection rows.
    if (!IsFoulScene(pattern)) skills.AddCutScene(pattern, cut_scene);
  };
  for (const Pattern& pattern : kOpenPlay) add(pattern, CutSceneOf(pattern.id));
  // These use their own id as the cut-scene's, from 101 up, far above the places in the open-play
  // list.
  for (const Pattern& pattern : kAfterFouls) add(pattern, pattern.id);

  patterns.Write(folder, "finish_patterns", "match");
  cut_scenes.Write(folder, "finish_pattern_cutscenes", "match");
  selections.table.Write(folder, "finish_pattern_player_selections", "match");
  skills.positions.Write(folder, "skill_emit_positions", "match");
  skills.emitters.Write(folder, "skill_emitters", "match");
}

}  // namespace world
