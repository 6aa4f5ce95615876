#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "tools/world/world.h"

namespace world {

// What the attacker tries at one step of a move. It decides which abilities count and which skills can fire.
enum class Action {
  Pass,
  LastPass,
  Cross,
  Delivery,  // From a corner or a free kick.
  Run,
  Dribble,
  HoldUp,
  CutIn,         // The last passer may shoot himself.
  DivingHeader,  // A decoy may score himself.
  Contact,
  AerialContact,
  Shot,
  Volley,
  Header,
  LongShot,
  LongFreeKick,
  ShortFreeKick,
  Penalty,
};

// The numbers are the base kinds of the emitter table.
enum class Effect { Shot = 1, AttackUp, Clear, Save, DefenceUp };

enum Trait {
  LeadsToShot = 1,
  AvoidsDamage = 2,
  GivesDamage = 4,
  Intercepts = 8,  // Fires at the opening duel of a move that can be intercepted, and nowhere else.
  FollowsUp = 16,  // Goes on into a shot at the next step.
  ComesIn = 32,    // Also fires for a team-mate who was not in the duel.
};

// A skill is also its own logic, text and emitter family.
struct Skill {
  bool Defends() const { return effect != Effect::Shot && effect != Effect::AttackUp; }
  bool IsKeepers() const { return effect == Effect::Save; }

  int id;
  const char* name;
  Effect effect;
  std::vector<Action> actions;
  int ratio;  // In percent, at level 1.
  int intensity;
  int priority;  // Against the keeper: his skill answers a shot only when its priority is higher.
  int traits;
  const char* text;
};

std::span<const Skill> Skills();

// Sets the skill columns of a footballer's row, and adds his skill balls to those that WriteSkills writes.
void SetSkills(Table& footballers, int footballer_id, std::string_view name, int rarity, Role role);

// A tactics skill or a nationality boost, which lies in a footballer's third slot.
struct TeamSkill {
  int id;
  const char* name;
  std::string text;
  bool boost;
};
// Adds a ball of a team skill for a footballer, which teaches it in his third slot.
void AddTeamSkillBall(int footballer_id, std::string_view footballer, int rarity, const TeamSkill& skill);

}  // namespace world
