/*
 * Defines the skills that a single footballer can have, deals them out by role and rarity, and
 * writes them as tables with French translations. Each skill is one row of a constant table, and
 * an id and a level joined into one key stand for it elsewhere. Dealing skills to a footballer
 * also appends his skill balls to two tables that live as long as the program, and the function
 * for team skills appends to the same two. WriteSkills saves those tables too, so it has to run
 * after the last footballer has been dealt with, or his balls are missing from the output.
 */
#include "tools/world/skills.h"

#include <algorithm>
#include <string>

namespace world {
namespace {

using enum Action;

// The ids are written to the tables, so a new skill takes a free number and leaves the others
// alone. The block from 40 holds the set-play skills, a keeper's among them, and has to stay below
// 50, where the team skills begin in the same numbering.
enum Id {
  PowerShot = 1,
  PlacedFinish,
  BulletHeader,
  Thunderbolt,
  SweetVolley,
  SnapShot,
  Slalom,
  ThroughBall,
  KillerPass,
  PinpointCross,
  BurstOfPace,
  StepOver,
  TargetMan,
  LateArrival,
  CloseControl,
  Interception = 20,
  SlidingTackle,
  ShotBlock,
  TightMarking,
  AerialClearance,
  LastDitchCover,
  WingLock,
  ReflexSave = 30,
  FlyingSave,
  IronWall,
  WonderSave,
  Curler = 40,
  Knuckleball,
  IceCold,
  DeadlyDelivery,
  PenaltyStopper,
};

// KeyOf leaves two digits for the level, so this can't pass 99. The highest level that SetSkills
// deals is 7, on the first ball of a footballer of rarity 7.
constexpr int kLevels = 10;
// AddBall takes every id from here up for a set-play skill, so a normal skill needs a number below
// it.
constexpr int kFirstSetPlaySkill = Curler;
// Footballer 57 has the items 10571 to 10574, as ten times his id is added to this.
constexpr int kFirstBallItem = 10000;
constexpr int kSkillBallCategory = 11;
// A footballer's balls are his tenth of the item ids from here: 1 to 3 for his own skills, 4 for a team skill.
constexpr int kTeamSkillBall = 4;

// It has to stand above kSkills, whose rows copy it while they are initialised: the objects of one
// source file are set up in the order of their definitions.
const std::vector<Action> kAllShots = {Shot, Volley, Header, LongShot, LongFreeKick, ShortFreeKick, Penalty};

// The priorities decide which save answers which shot. Reflex Save at 2 answers Power Shot at 1
// but not Thunderbolt at 3, Wonder Save at 4 tops every shot here, and Iron Wall at 0 answers no
// skill shot. Interception lists no actions, because its trait alone says when it fires.
const Skill kSkills[] = {
    {PowerShot,
     "Power Shot",
     Effect::Shot,
     {Shot, LongShot},
     10,
     45,
     1,
     GivesDamage,
     "A fierce strike that scores unless the keeper answers with a skill, and tires him either way."},
    {PlacedFinish,
     "Placed Finish",
     Effect::Shot,
     {Shot, Volley},
     12,
     40,
     1,
     0,
     "Passes the ball into the corner. It scores unless the keeper answers with a skill."},
    {BulletHeader,
     "Bullet Header",
     Effect::Shot,
     {Header, DivingHeader},
     14,
     45,
     1,
     0,
     "Buries a cross or a corner with his head, unless a skill stops him."},
    {Thunderbolt,
     "Thunderbolt",
     Effect::Shot,
     {LongShot},
     16,
     60,
     3,
     GivesDamage,
     "A shot from distance that only a Wonder Save keeps out."},
    {SweetVolley,
     "Sweet Volley",
     Effect::Shot,
     {Volley},
     16,
     55,
     3,
     0,
     "Meets a dropping ball perfectly. Only a Wonder Save keeps it out."},
    {SnapShot,
     "Snap Shot",
     Effect::Shot,
     {CutIn, Shot},
     10,
     35,
     1,
     0,
     "Shoots before the keeper is set, even when everybody expects one more pass."},
    {Slalom,
     "Slalom",
     Effect::AttackUp,
     {Contact},
     6,
     50,
     0,
     LeadsToShot | FollowsUp,
     "Weaves past the last defender and finishes the move himself. Only a block or a keeper's skill stops him."},
    {ThroughBall,
     "Through Ball",
     Effect::AttackUp,
     {Pass, LastPass},
     16,
     30,
     0,
     0,
     "A pass between the lines that gives the attack a head start."},
    {KillerPass,
     "Killer Pass",
     Effect::AttackUp,
     {LastPass},
     12,
     35,
     0,
     LeadsToShot,
     "A final pass so good that a shot is certain, unless a defender blocks it."},
    {PinpointCross,
     "Pinpoint Cross",
     Effect::AttackUp,
     {Cross},
     22,
     40,
     0,
     0,
     "Drops a cross exactly where the striker wants it."},
    {BurstOfPace,
     "Burst of Pace",
     Effect::AttackUp,
     {Run, Dribble},
     18,
     30,
     0,
     0,
     "Leaves his marker standing, with or without the ball."},
    {StepOver,
     "Step-over",
     Effect::AttackUp,
     {Dribble, CutIn, Contact},
     14,
     30,
     0,
     0,
     "Sends a defender the wrong way in a one-on-one."},
    {TargetMan,
     "Target Man",
     Effect::AttackUp,
     {HoldUp, AerialContact},
     22,
     35,
     0,
     GivesDamage,
     "Outmuscles his marker on the ground and in the air, and wears him down."},
    {LateArrival,
     "Late Arrival",
     Effect::AttackUp,
     {Contact},
     8,
     40,
     0,
     ComesIn,
     "Arrives unmarked from midfield and takes over the chance."},
    {CloseControl,
     "Close Control",
     Effect::AttackUp,
     {Pass, Dribble, HoldUp},
     18,
     20,
     0,
     AvoidsDamage,
     "Keeps the ball under pressure, and rides hard tackles without losing energy."},

    {Interception,
     "Interception",
     Effect::DefenceUp,
     {},
     12,
     30,
     0,
     Intercepts,
     "Reads the opening pass, wins the ball and turns the chance into a counter-attack."},
    {SlidingTackle,
     "Sliding Tackle",
     Effect::DefenceUp,
     {Dribble, CutIn, Contact},
     16,
     35,
     0,
     GivesDamage,
     "A hard, clean tackle that also costs the attacker energy."},
    {ShotBlock,
     "Shot Block",
     Effect::Clear,
     {Contact},
     12,
     30,
     0,
     0,
     "Throws himself in front of the shooter. It stops the shot and cancels the attack's skills."},
    {TightMarking,
     "Tight Marking",
     Effect::DefenceUp,
     {Pass, LastPass, Run, HoldUp},
     16,
     25,
     0,
     0,
     "Gives his man no room to pass or turn."},
    {AerialClearance,
     "Aerial Clearance",
     Effect::Clear,
     {AerialContact, DivingHeader},
     18,
     35,
     0,
     0,
     "Gets his head to a high ball first and clears it, whatever the attack tries."},
    {LastDitchCover,
     "Last-ditch Cover",
     Effect::Clear,
     {Contact},
     6,
     30,
     0,
     ComesIn,
     "Races across to stop a shot, even when the shooter is not his man."},
    {WingLock,
     "Wing Lock",
     Effect::DefenceUp,
     {Cross, Dribble},
     20,
     30,
     0,
     0,
     "Shuts down the flank and gets in the way of crosses."},

    {ReflexSave,
     "Reflex Save",
     Effect::Save,
     {Shot, Volley, Header},
     10,
     40,
     2,
     0,
     "Stops a shot from close range, even most skill shots."},
    {FlyingSave,
     "Flying Save",
     Effect::Save,
     {LongShot, Header, LongFreeKick, ShortFreeKick},
     16,
     40,
     2,
     0,
     "Tips long shots, headers and free kicks round the post."},
    {IronWall, "Iron Wall", Effect::Save, kAllShots, 24, 0, 0, AvoidsDamage, "Faces a shot without losing any energy."},
    {WonderSave, "Wonder Save", Effect::Save, kAllShots, 5, 70, 4, 0, "A rare save that no shot can beat."},

    {Curler,
     "Curler",
     Effect::Shot,
     {ShortFreeKick},
     20,
     50,
     3,
     0,
     "Bends a free kick near the box over the wall and into the top corner."},
    {Knuckleball,
     "Knuckleball",
     Effect::Shot,
     {LongFreeKick},
     16,
     50,
     1,
     GivesDamage,
     "A long free kick that swerves so much that it hurts even when it is saved."},
    {IceCold,
     "Ice Cold",
     Effect::Shot,
     {Penalty},
     40,
     50,
     1,
     0,
     "Sends the keeper the wrong way from the penalty spot."},
    {DeadlyDelivery,
     "Deadly Delivery",
     Effect::AttackUp,
     {Delivery},
     28,
     40,
     0,
     0,
     "Whips corners and wide free kicks into the danger zone."},
    {PenaltyStopper, "Penalty Stopper", Effect::Save, {Penalty}, 20, 50, 2, 0, "Guesses right against a penalty."},
};

// What suits a role: its normal skills, then its set-play skills.
struct Repertoire {
  // Every role stands in exactly one entry. SetSkills uses the entry it finds without a test for
  // none, so a new role needs a place here first.
  std::vector<Role> roles;
  // At least three different skills, because SetSkills takes three neighbours. With only two, the
  // ball meant to bring a new skill would repeat the first.
  std::vector<int> normal;
  // Never empty, since SetSkills picks one for every footballer.
  std::vector<int> set_play;
};

// The length and order of a list steer what the dice pick, so adding or moving a skill changes
// what the footballers of those roles get on the next run.
const Repertoire kRepertoires[] = {
    {{CB}, {ShotBlock, AerialClearance, SlidingTackle, TightMarking, LastDitchCover}, {Knuckleball}},
    {{LB, RB, LWB, RWB},
     {WingLock, SlidingTackle, PinpointCross, BurstOfPace, Interception},
     {DeadlyDelivery, Knuckleball}},
    {{DMF}, {Interception, TightMarking, SlidingTackle, Thunderbolt}, {Knuckleball, IceCold}},
    {{CMF}, {ThroughBall, CloseControl, Interception, LateArrival, Thunderbolt}, {Curler, DeadlyDelivery, Knuckleball}},
    {{LM, RM}, {PinpointCross, BurstOfPace, StepOver, ThroughBall}, {DeadlyDelivery, Curler}},
    {{LAM, RAM, CAM}, {KillerPass, ThroughBall, SnapShot, LateArrival, CloseControl}, {Curler, DeadlyDelivery}},
    {{LW, RW}, {StepOver, BurstOfPace, Slalom, PinpointCross, SweetVolley}, {Curler, DeadlyDelivery}},
    {{SS}, {Slalom, KillerPass, SnapShot, PlacedFinish}, {Curler, IceCold}},
    {{CF}, {TargetMan, BulletHeader, PowerShot, SweetVolley}, {IceCold}},
    {{FW, ST}, {PlacedFinish, PowerShot, BurstOfPace, SweetVolley, BulletHeader}, {IceCold, Knuckleball}},
    {{GK}, {ReflexSave, FlyingSave, IronWall, WonderSave}, {PenaltyStopper}},
};

// Filled with one row each per ball. The first row decides a table's columns, so AddBall and
// AddTeamSkillBall set the same columns of `balls` in the same order, and both leave the item's
// row to AddBallItem.
Table balls, ball_items;

// The id has to be in kSkills, because the result of the search is used as it is.
const Skill& SkillOf(int id) { return *std::ranges::find(kSkills, id, &Skill::id); }

// Power Shot at level 3 is 1 * 100 + 3 = 103.
int KeyOf(int skill_id, int level) { return skill_id * 100 + level; }

std::string NameOf(const Skill& skill, int level) { return fmt::format("{} Lv.{}", skill.name, level); }
// The level's number stays on the line of its "niv.", as English writes "Lv.5" in one piece.
std::string FrenchNameOf(const Skill& skill, int level) {
  // Only the name is looked up in French and the level is added afterwards, so one translation
  // serves all ten levels.
  return fmt::format("{} niv.\u00A0{}", French(skill.name), level);
}

// The item of a ball, which names the only footballer who may use it.
void AddBallItem(int item_id, std::string_view footballer, int rarity, std::string_view skill,
                 std::string_view french_skill, std::string_view text, const char* image, int price) {
  // The sentence is translated with its gaps still open, so the French list needs it once and not
  // for each footballer. The French has to take the same two values, the name and the skill's
  // text.
  constexpr std::string_view kDescription = "A skill ball that only {} can use. {}";
  ball_items.NewRow().Set("id", item_id);
  ball_items.Translated("name", fmt::format("{} ({})", skill, footballer),
                        fmt::format("{} ({})", french_skill, footballer));
  ball_items.Set("category", kSkillBallCategory).Set("rarity_id", rarity);
  // The French pattern is known only at run time, so fmt can't check it while compiling. A
  // malformed one throws when the first ball is made.
  ball_items.Translated("description", fmt::format(fmt::runtime(kDescription), footballer, text),
                        fmt::format(fmt::runtime(French(kDescription)), footballer, French(text)));
  ball_items.Set("image", image).Set("assetbundle_no", 1).Set("max_stack", 99).Set("can_sell", 1);
  ball_items.Set("sell_price", price).Set("sell_result_item_id", 1).Set("seq", item_id);
}

// `item_id` is also the id of the ball's own row, so a ball and its item share one number.
void AddBall(int item_id, int footballer_id, std::string_view footballer, int rarity, int skill_id, int level) {
  constexpr int kNormalBall = 1, kSetPlayBall = 2;
  const Skill& skill = SkillOf(skill_id);
  const bool set_play = skill_id >= kFirstSetPlaySkill;
  balls.NewRow().Set("id", item_id).Set("item_id", item_id).Set("skill_primary_id", KeyOf(skill_id, level));
  balls.Set("footballer_id", footballer_id).Set("skill_ball_type", set_play ? kSetPlayBall : kNormalBall);
  balls.Set("normal_slot_no", 0);
  // The set-play test comes first in the choice of image, so Penalty Stopper, which is a keeper's
  // skill too, gets the set-play one. The price follows the level: a ball of level 3 sells for
  // 300.
  AddBallItem(item_id, footballer, rarity, NameOf(skill, level), FrenchNameOf(skill, level), skill.text,
              set_play            ? "skill_ball_setplay"
              : skill.IsKeepers() ? "skill_ball_keeper"
                                  : "skill_ball_normal",
              100 * level);
}

}  // namespace

std::span<const Skill> Skills() { return kSkills; }

// It takes the fourth of the footballer's item ids, so it may be called only once for each man, or
// two balls share an id.
void AddTeamSkillBall(int footballer_id, std::string_view footballer, int rarity, const TeamSkill& skill) {
  constexpr int kTacticsBall = 4, kBoostBall = 5, kTeamSlot = 3;
  const int item_id = kFirstBallItem + footballer_id * 10 + kTeamSkillBall;
  // A team skill's ball points to level 1, so skill 52 gives the key 5201. WriteSlotSkills writes
  // the row of that key.
  balls.NewRow().Set("id", item_id).Set("item_id", item_id).Set("skill_primary_id", KeyOf(skill.id, 1));
  balls.Set("footballer_id", footballer_id).Set("skill_ball_type", skill.boost ? kBoostBall : kTacticsBall);
  balls.Set("normal_slot_no", kTeamSlot);
  AddBallItem(item_id, footballer, rarity, skill.name, French(skill.name), skill.text, "skill_ball_normal", 300);
}

// Everybody has one skill, silver footballers two and often a set-play skill. The third slot is for team skills.
void SetSkills(Table& footballers, int footballer_id, std::string_view name, int rarity, Role role) {
  const Repertoire& repertoire = *std::ranges::find_if(
      kRepertoires, [&](const Repertoire& entry) { return std::ranges::count(entry.roles, role); });
  // The seed depends on the footballer alone, so his skills don't change with the order in which
  // footballers are made. A new roll belongs after the last one, or it changes those behind it.
  Dice dice(5000 + footballer_id);
  const int first = dice.Roll(0, static_cast<int>(repertoire.normal.size()) - 1);
  // Treats the list as a ring. With four skills and `first` at 3, normal(0), normal(1) and
  // normal(2) are the entries 3, 0 and 1.
  const auto normal = [&](int n) { return repertoire.normal[(first + n) % repertoire.normal.size()]; };
  // Picked whatever his rarity, since his third ball teaches it even when his own set-play column
  // stays 0.
  const int set_play = dice.Pick(repertoire.set_play);
  // The whole-number division pairs the rarities, and the top one gets an extra level: rarities 1
  // to 7 give 1, 1, 2, 2, 3, 3 and 5.
  const int level = (rarity + 1) / 2 + (rarity == kRarities);
  footballers.Set("skill_id1", KeyOf(normal(0), level));
  // Rarity 3 has level 2, so `level - 1` is at least 1 here and the key has a row. 0 stands for no
  // skill.
  footballers.Set("skill_id2", rarity >= 3 ? KeyOf(normal(1), level - 1) : 0);
  // The chance grows from 36 percent at rarity 3 to 84 at rarity 7.
  footballers.Set("setplay_skill_id", rarity >= 3 && dice.Chance(rarity * 12) ? KeyOf(set_play, level) : 0);

  // His balls: a better first skill, a new one, and a set-play skill.
  const int item_id = kFirstBallItem + footballer_id * 10;
  AddBall(item_id + 1, footballer_id, name, rarity, normal(0), level + 2);
  AddBall(item_id + 2, footballer_id, name, rarity, normal(2), level);
  AddBall(item_id + 3, footballer_id, name, rarity, set_play, level + 1);
}

void WriteSkills(const std::string& folder) {
  Table skills, texts, logics;
  for (const Skill& skill : kSkills) {
    // The id is set before any translated column, because the French text is filed under the id of
    // its row.
    logics.NewRow().Set("id", skill.id).Set("seq", skill.id).Translated("name", skill.name, French(skill.name));
    texts.NewRow().Set("id", skill.id).Set("seq", skill.id).Translated("name", skill.name, French(skill.name));
    texts.Translated("text", skill.text, French(skill.text));
    // For the chance set below, Power Shot with a ratio of 10 gets 10 at level 1, 10 + 10 / 9 = 11
    // at level 2 and 20 at level 10. Wonder Save with a ratio of 5 counts with 9 instead, so each
    // level adds 1, up to 14. Dividing last matters: 16 / 9 first would be 1, and a ratio of 16
    // would end at 25, not 32.
    for (int level = 1; level <= kLevels; ++level) {
      const int key = KeyOf(skill.id, level);
      skills.NewRow().Set("id", key).Set("skill_id", skill.id).Set("level", level);
      // A level's successor is the next key, as from 103 to 104, and 0 ends the chain at level 10.
      skills.Set("next_skill_id", level < kLevels ? key + 1 : 0);
      skills.Translated("name", NameOf(skill, level), FrenchNameOf(skill, level));
      skills.Translated("short_name", skill.name, French(skill.name));
      // The top level fires about twice as often as the first, and every level adds something.
      skills.Set("possibility", skill.ratio + (level - 1) * std::max(skill.ratio, 9) / 9);
      skills.Set("skill_logic_id", skill.id).Set("skill_type", skill.IsKeepers() ? 2 : 1);
      skills.Set("seq", key).Set("skill_text_id", skill.id);
    }
  }
  // WriteTeamSkills fills tables of the same three names under the file name "team", so the ids of
  // the two sets must not meet.
  skills.Write(folder, "skills", "match");
  texts.Write(folder, "skill_texts", "match");
  logics.Write(folder, "skill_logics", "match");
  balls.Write(folder, "skill_balls", "match");
  ball_items.Write(folder, "items", "skill_balls");
}

}  // namespace world
