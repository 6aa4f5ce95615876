// The duels of a chance, the fouls that end them, and what they cost.

#include <algorithm>
#include <utility>

#include "masterdata/tables/skill_tables.h"
#include "match/engine/finish_pattern.h"
#include "match/engine/game_random.h"
#include "match/engine/match_constants.h"
#include "match/engine/match_simulation.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/team.h"
#include "platform/base/text.h"

using platform::ToInt;

namespace {

using Emitter = FinishPattern::Emitter;

int IntensityOf(const Emitter& skill) { return skill ? skill->intensity : 0; }

// Both flags must be exactly 1 to count. A missing answer protects nobody, so a damaging skill
// with no skill against it hurts.
bool Hurts(const Emitter& skill, const Emitter& answer) {
  return skill && skill->prop_give_damage == 1 && !(answer && answer->prop_avoid_damage == 1);
}

// Energy never falls below 1: 30 less a cost of 12 leaves 18, but 5 less 12 leaves 1.
void Tire(Player& player, int cost) { player.mEnergy = std::max(player.mEnergy - static_cast<float>(cost), 1.f); }

// Takes out one entry at most, and an id that is not in the list changes nothing.
void RemoveFirst(ChanceResultLog::Members& members, int member_id) {
  if (const auto found = std::ranges::find(members, member_id); found != members.end()) members.erase(found);
}

}  // namespace

bool FinishPattern::vsFieldPlayer(int pattern, int step, ShotType shot_type, bool is_contact_play) {
  // For KickOrHead the choice between kick and header is made along with the rows. The real type
  // is read from m_WhichTypeOfShot afterwards, and it has to replace shot_type before PlacesOf
  // looks for skills.
  const bool chooses = shot_type == ShotType::KickOrHead;
  const Selections rows = chooses ? selectKickOrHead(step) : RowsOf(pattern, step, shot_type);
  // Without rows the step is lost at once, and m_LastPassBonus keeps the margin of the last duel
  // that was played.
  if (rows.empty()) return false;
  if (chooses) shot_type = m_WhichTypeOfShot;

  Duel duel{.attacker = AppointedPasser(pattern, step)};
  if (duel.attacker) {
    setPlayerRole(PlayerRole::LastPasser, duel.attacker->mMemberID);
    // vsKeeper reads this flag later in the chance: while it is set, the shooter is not swapped
    // for a team mate who has a skill.
    m_IsUserSelectedKicker = true;
  }
  // Has to come before the contact cost below. The energies logged here are those before the cost,
  // and recalculationResult puts them back and then charges the cost again.
  BeginStep(step, rows, duel);
  if (is_contact_play) {
    reducePlayerEnergy(duel.attacker);
    reducePlayerEnergy(duel.defender);
    m_contactAttackStep = step;
  }

  const SkillPlaces places = PlacesOf(pattern, step, shot_type);
  const Selection attacker_row = RowOfStep(step, SELECTION_ATTACKER_INDEX);
  const Selection defender_row = RowOfStep(step, SELECTION_DEFENDER_INDEX);
  Emitter attack_skill = TrySkill(places.attack, duel.attacker, attacker_row);
  Emitter defence_skill = TrySkill(places.defence, duel.defender, defender_row);
  // BringInTeamMate overwrites the player in `duel`, so the first cast is kept to know whose id
  // must leave the log.
  const Duel first_cast = duel;
  // A team mate comes in only when the first cast has no skill to show. Success also proves that
  // the first cast was not null, so his id can be read below.
  if (!attack_skill && BringInTeamMate(places.attack, duel.attacker, attacker_row)) {
    RemoveFirst(m_ChanceResultLog.m_OffencePlayer, first_cast.attacker->mMemberID);
    attack_skill = m_SkillEmitData[places.attack.emit_step];
  }
  if (!defence_skill && BringInTeamMate(places.defence, duel.defender, defender_row)) {
    RemoveFirst(m_ChanceResultLog.m_DefencePlayer, first_cast.defender->mMemberID);
    defence_skill = m_SkillEmitData[places.defence.emit_step];
  }
  skillContinuous(attack_skill, duel.attacker);
  skillContinuous(defence_skill, duel.defender);

  // An interception skips the numbers: no strengths are drawn, and the carried margin and this
  // step's entry in m_degreesOfSuccess stay as they were. The caller sees a lost duel, and BuildUp
  // checks the flag to hand the ball over.
  m_IsIntercepted = defence_skill && defence_skill->prop_intercept >= 1;
  if (!m_IsIntercepted) return calculateVsFeeldPlayerResult(duel, step);
  m_InterceptorID = duel.defender->mMemberID;
  m_EmitInterceptSkillID = duel.defender->GetSkillDataIDByLogicID(defence_skill->skill_logic_id);
  return false;
}

// Gives the man the team has named for a kick, and only at the step where the kick is taken: AS_01
// for corners, AS_11 for indirect free kicks. At other steps it gives null, and vsFieldPlayer then
// leaves the casting to BeginStep.
Ref<Player> FinishPattern::AppointedPasser(int pattern, int step) const {
  const auto taker_at = [&](int kick_step, Team::TeamRole role) {
    return step == kick_step ? OffenseTeam()->GetRolePlayerData(role) : nullptr;
  };
  switch (PatternId(pattern)) {
    case PatternId::L_CornerKick:
    case PatternId::L_ShortCorner:
      return taker_at(AS_01, Team::TeamRole::LeftCornerKick);
    case PatternId::R_CornerKick:
    case PatternId::R_ShortCorner:
      return taker_at(AS_01, Team::TeamRole::RightCornerKick);
    case PatternId::L_IndirectFreeKick:
    case PatternId::R_IndirectFreeKick:
      return taker_at(AS_11, Team::TeamRole::ShortFreeKick);
    default:
      return nullptr;
  }
}

// Goes by m_WhichTypeOfShot and not by the shot type handed to vsKeeper, so a caller that wants
// the appointed man must set that field first, as ShortRange_FreeKick does.
Ref<Player> FinishPattern::AppointedShooter() const {
  switch (m_WhichTypeOfShot) {
    case ShotType::FreeKick:
      return OffenseTeam()->GetRolePlayerData(Team::TeamRole::LongFreeKick);
    case ShotType::ShortRangeFK:
      return OffenseTeam()->GetRolePlayerData(Team::TeamRole::ShortFreeKick);
    case ShotType::PK:
      return OffenseTeam()->GetRolePlayerData(Team::TeamRole::PK);
    default:
      return nullptr;
  }
}

// Casts the step, and notes its rows and the energies that it starts with.
void FinishPattern::BeginStep(int step, const Selections& rows, Duel& duel) {
  getRolePlayer(rows, duel);
  Selection attacker_row, defender_row;
  setPlayerSelection(duel.attacker, rows, attacker_row, defender_row);
  // Stored attacker first, since RowOfStep and its callers pick a row by side.
  m_PlayerSelections.at(step) = {attacker_row, defender_row};
  // recalculationResult rewinds to these values when a block undoes skills.
  if (duel.attacker) m_attackerEnergyLog[step] = duel.attacker->mEnergy;
  if (duel.defender) m_defenderEnergyLog[step] = duel.defender->mEnergy;
}

// Gives null when the step has no row for that side. A stand-by kicker's step, for instance, is
// stored with one row only.
auto FinishPattern::RowOfStep(int step, int side) const -> Selection {
  const Selections& rows = m_PlayerSelections.at(step);
  return side < std::ssize(rows) ? rows[side] : nullptr;
}

auto FinishPattern::TrySkill(const SkillPlace& place, const Ref<Player>& player, const Selection& row) -> Emitter {
  return place.emit_step != None && player && row ? decisionSkillEmit(place, *player, row->energy_flag != 0) : nullptr;
}

bool FinishPattern::BringInTeamMate(const SkillPlace& place, Ref<Player>& player, const Selection& row) {
  // An id of 0 means that nobody was found, and `player` is then left as he was. On success the
  // caller's reference is overwritten, and the skill has to be read from m_SkillEmitData.
  const int mate = player && row ? selectGroup2(*row, place, TeamOf(*row)) : 0;
  if (mate != 0) player = GetPlayerData(mate);
  return mate != 0;
}

// Draws both strengths and logs them. Gives the attack's total less the defence's.
int FinishPattern::DrawMargin(const Duel& duel, int step, const Emitter& attack_skill, const Emitter& defence_skill) {
  const auto parameter = [&](const Player& player, int side) {
    const Selection row = RowOfStep(step, side);
    return static_cast<float>(row ? calculatePlayerParam(player, *row) : 0);
  };
  const auto draw = [&](int base) {
    // The draw lies between the base and the base times m_randomAdjuster, so a larger base also
    // has a wider spread.
    return ToInt(GameRandom::Range(static_cast<float>(base), static_cast<float>(base) * m_randomAdjuster));
  };
  int attack_base = 0, defence_base = 0;
  if (const Player* attacker = duel.attacker.get()) {
    // The carried margin is added after the boosters, so they do not multiply it, but it does take
    // part in the random draw. With no attacker it is not added.
    attack_base =
        m_LastPassBonus + ToInt(parameter(*attacker, SELECTION_ATTACKER_INDEX) *
                                fiveBackCounterAttackBooster(*attacker) * _1_1_CounterAttackBooster(*attacker));
  }
  if (const Player* defender = duel.defender.get()) {
    defence_base = ToInt(parameter(*defender, SELECTION_DEFENDER_INDEX) * fiveBackTikiTakaDefenseBooster(*defender));
  }
  const int attack = draw(attack_base);
  const int defence = draw(defence_base) + IntensityOf(defence_skill);
  m_SuccessRateLog[step] = {attack - m_LastPassBonus, IntensityOf(attack_skill), defence, defence_skill != nullptr};
  // The stored margin is what MayBeFouled, DecideShot and a later replay read. Passing it on to
  // the next duel is up to the caller: field duels do so, vsKeeper does not.
  return m_degreesOfSuccess[step] = attack + IntensityOf(attack_skill) - defence;
}

bool FinishPattern::calculateVsFeeldPlayerResult(const Duel& duel, int step) {
  // The skills are read from the shared table rather than passed in, so that a replay sees which
  // ones have been cleared since.
  const Emitter attack_skill = m_SkillEmitData[OffenseSkillEmitStep(step)];
  const Emitter defence_skill = m_SkillEmitData[DefenseSkillEmitStep(step)];
  // The margin is settled before the damage below, so a skill that hurts here cannot change the
  // duel it was used in.
  m_LastPassBonus = DrawMargin(duel, step, attack_skill, defence_skill);
  if (Hurts(attack_skill, defence_skill)) damageBySkill(duel.defender);
  if (Hurts(defence_skill, attack_skill)) damageBySkill(duel.attacker);
  // With this flag the result depends only on which side attacks. Margin, logs and skill damage
  // are already in place by now, but the block and the winner's energy cost are passed over.
  if (m_TheGame->mIsYaocho) return m_IsPlayerTeamOffence;

  // A block wins whatever the numbers, and undoes the skills that it stops.
  const bool blocked = defence_skill && defence_skill->GetBasePropType() == SkillEmittersData::PropType::Clear;
  if (blocked && (attack_skill || m_IsPropLeadToShot)) {
    // The replay starts at this step, unless clearPropLeadToShot moves first_step. The flag and
    // the attacker's skill must both be gone before it runs: it calls this function again for the
    // same step, and with either of them left it would end up here once more.
    int first_step = step;
    if (std::exchange(m_IsPropLeadToShot, false)) clearPropLeadToShot(first_step);
    if (attack_skill) ClearSkill(OffenseSkillEmitStep(step));
    recalculationResult(first_step, step);
    return false;
  }

  // A margin of 0 goes to the defender.
  const bool stronger = m_LastPassBonus > 0;
  // The one who is stronger by the numbers pays for the duel, even if a block then takes the win
  // from him. With one side missing nobody pays.
  if (duel.attacker && duel.defender) reducePlayerEnergy(stronger ? duel.attacker : duel.defender);
  return m_IsPropLeadToShot || (stronger && !blocked);
}

// Plays steps again after skills were removed from them, for the margins, logs and energies that they leave.
void FinishPattern::recalculationResult(int first_step, int current_step) {
  // Goes backwards so that the earliest energy is written last. A player who began step 2 with 80
  // and step 3 with 70 ends up with 80, as he was before the replayed part.
  for (int step = current_step; step >= first_step; --step) {
    const Duel duel = CastOf(step);
    if (duel.attacker) duel.attacker->mEnergy = m_attackerEnergyLog[step];
    if (duel.defender) duel.defender->mEnergy = m_defenderEnergyLog[step];
  }
  // A replay from AS_03 begins with the margin stored for AS_02, and one from AS_01 begins with
  // nothing.
  m_LastPassBonus = first_step > AS_01 ? m_degreesOfSuccess[first_step - 1] : 0;
  for (int step = first_step; step <= current_step; ++step) {
    const Duel duel = CastOf(step);
    // vsFieldPlayer charges the contact cost outside the calculation, so it has to be charged
    // again here after the rewind.
    if (step == m_contactAttackStep) {
      reducePlayerEnergy(duel.attacker);
      reducePlayerEnergy(duel.defender);
    }
    // Strengths are drawn afresh, so even a step that lost no skill can get another margin.
    calculateVsFeeldPlayerResult(duel, step);
  }
}

bool FinishPattern::vsKeeper(int pattern, int step, ShotType shot_type) {
  // Counted before the rows are looked up, so a step that ends early for want of rows or a shooter
  // still counts as a shot.
  countUpShot();
  setPlayerRole(PlayerRole::Keeper, DefenseTeam()->GetGoalKeeperMemberID());
  Duel duel{.attacker = AppointedShooter(), .defender = GetPlayerData(m_TheGoalKeeperID)};
  if (duel.attacker) m_IsUserSelectedKicker = true;
  const Selections rows = RowsOf(pattern, step, shot_type);
  if (rows.empty()) return false;
  BeginStep(step, rows, duel);
  if (!duel.attacker) return false;
  m_ChanceResultLog.m_GroupDefencePlayer.push_back(m_TheGoalKeeperID);
  m_ChanceResultLog.m_GK = m_TheGoalKeeperID;

  const SkillPlaces places = PlacesOf(pattern, step, shot_type);
  const Selection shooter_row = RowOfStep(step, SELECTION_ATTACKER_INDEX);
  Emitter shot_skill = TrySkill(places.attack, duel.attacker, shooter_row);
  const Emitter keeper_skill = TrySkill(places.defence, duel.defender, RowOfStep(step, SELECTION_DEFENDER_INDEX));
  // Only the shooter can make way for a team mate, and not when an appointed man takes part in the
  // chance. The keeper always stays.
  if (!m_IsUserSelectedKicker && !shot_skill && BringInTeamMate(places.attack, duel.attacker, shooter_row)) {
    shot_skill = m_SkillEmitData[places.attack.emit_step];
  }

  // The shot's own cost comes before shooter_energy is noted, so giving that energy back later
  // undoes the keeper's damage but not this cost.
  reducePlayerEnergy(duel.attacker);
  // The returned margin is not needed: DecideShot reads it from m_degreesOfSuccess.
  DrawMargin(duel, step, shot_skill, keeper_skill);
  const float shooter_energy = duel.attacker->mEnergy;
  if (Hurts(shot_skill, keeper_skill) && !m_isKeeperUnbreakable) damageBySkill(duel.defender);
  if (Hurts(keeper_skill, shot_skill)) damageBySkill(duel.attacker);
  if (m_TheGame->mIsYaocho) return m_IsPlayerTeamOffence;

  if (DecideShot(duel, step, shot_skill, keeper_skill, shooter_energy)) return true;
  // The keeper pays for a save, while a goal costs him nothing here.
  if (!m_isKeeperUnbreakable) reducePlayerEnergy(duel.defender);
  return false;
}

// Skills decide a shot before strength does. `shooter_energy` is what he had before the keeper's skill hurt him.
bool FinishPattern::DecideShot(const Duel& duel, int step, const Emitter& shot_skill, const Emitter& keeper_skill,
                               float shooter_energy) {
  // With no keeper skill, a shot skill or a positive m_VsKeeperPriority scores whatever the
  // margin. Otherwise the margin must be above 0, and the scorer pays the energy cost a second
  // time.
  if (!keeper_skill) {
    if (shot_skill || m_VsKeeperPriority > 0) return true;
    if (m_degreesOfSuccess[step] <= 0) return false;
    reducePlayerEnergy(duel.attacker);
    return true;
  }
  // Against a keeper's skill, a shot without one is saved however large the margin. Equal
  // priorities also favour the keeper: 3 against 3 is a save, 4 against 3 a goal.
  if (!shot_skill || shot_skill->vs_keeper_priority <= keeper_skill->vs_keeper_priority) return false;

  // The keeper's skill is overpowered: all goes on as if it had not fired.
  ClearSkill(DefenseSkillEmitStep(step));
  // DrawMargin had counted the intensity for the defence, so it is given back: a margin of -3
  // against an intensity of 8 becomes 5.
  m_degreesOfSuccess[step] += keeper_skill->intensity;
  // vsKeeper holds this damage back while m_isKeeperUnbreakable is set. Now that his skill is
  // beaten it is dealt after all; in other cases vsKeeper has already settled it.
  if (shot_skill->prop_give_damage == 1 && m_isKeeperUnbreakable) damageBySkill(duel.defender);
  // The old energy is restored rather than the damage added back, because Tire stops at 1: 5 less
  // 12 gives 1, and adding 12 would make it 13.
  if (keeper_skill->prop_give_damage == 1 && shot_skill->prop_avoid_damage == 0)
    duel.attacker->mEnergy = shooter_energy;
  return true;
}

// The better the attacker stands against his defender, the likelier the foul.
bool FinishPattern::isFouled(int pattern, int step, ShotType shot_type) {
  const Selections rows = RowsOf(pattern, step, shot_type);
  // A foul needs a row for each side.
  if (rows.size() < 2) return false;
  Duel duel;
  getRolePlayer(rows, duel);
  if (!duel.attacker || !duel.defender) return false;

  int attack = 0, defence = 0;
  // The rows may come in either order, so each is asked which side it belongs to.
  for (const Selection& row : rows) {
    if (isOffencePlayerSelection(*row)) {
      attack = calculatePlayerParam(*duel.attacker, *row);
    } else {
      defence = calculatePlayerParam(*duel.defender, *row);
    }
  }
  // A carried 20 with attack 60 against defence 55 gives a rate of 25, if the limits allow it, and
  // rolls below 25 are fouls. The lower limit is applied last, so it would win if the two crossed.
  const int rate = std::max(std::min(m_LastPassBonus + attack - defence, MatchConstantInt("MAX_FAUL_RATE")),
                            MatchConstantInt("MIN_FAUL_RATE"));
  if (GameRandom::Range(0, 100) >= rate) return false;

  // The two foul scenes replace the open play, so its skills are never seen.
  if (PatternId(pattern) == PatternId::Foul || PatternId(pattern) == PatternId::FoulNearPenaltyArea) {
    ClearAllSkills();
  } else {
    createRootSceneEmitSkillLog();
  }
  m_isFouled = true;
  m_PlayerSelections.at(step) = rows;
  LogFoul(duel.defender->mMemberID, shot_type);
  // The kick that follows starts level and gains nothing from the open play.
  m_LastPassBonus = 0;
  return true;
}

// Moves the open play's cast to the InFoul fields and leaves the plain ones empty for the kick. It
// must run before the kick sets m_ShooterID and m_LastPasserID anew, since it copies them. A
// penalty's fouler goes to m_PKFoul, another foul's to m_FKFoul.
void FinishPattern::LogFoul(int fouler_id, ShotType shot_type) {
  ChanceResultLog& log = m_ChanceResultLog;
  log.m_ShooterBeforeFoul = m_ShooterID;
  log.m_LastPassBeforeFoul = m_LastPasserID;
  log.m_Shooter = log.m_LastPasser = log.m_ShooterOpponent = 0;
  log.m_OffencePlayerInFoul = std::exchange(log.m_OffencePlayer, {});
  log.m_DefencePlayerInFoul = std::exchange(log.m_DefencePlayer, {});
  log.m_GroupOffencePlayerInFoul = std::exchange(log.m_GroupOffencePlayer, {});
  log.m_GroupDefencePlayerInFoul = std::exchange(log.m_GroupDefencePlayer, {});
  (shot_type == ShotType::PK ? log.m_PKFoul : log.m_FKFoul) = fouler_id;
}

// What saving a hard shot takes out of the keeper.
void FinishPattern::breakTheKeeper(int shooter_id) {
  const Ref<GoalKeeper> keeper = GetGoalKeeperData(m_TheGoalKeeperID);
  if (m_isKeeperUnbreakable || !keeper) return;
  int power = 0;
  // A goalkeeper who shoots is rated by his toughness. An id that fits neither kind of player
  // leaves the power at 0.
  if (const Ref<FieldPlayer> shooter = GetFieldPlayerData(shooter_id)) {
    power = shooter->ShotPower() + shooter->mShotBonus;
  } else if (const Ref<GoalKeeper> shooting_keeper = GetGoalKeeperData(shooter_id)) {
    power = shooting_keeper->Toughness() + shooting_keeper->mToughnessBonus;
  }
  // The lookup goes by difference: toughness 70 against power 90 looks up -20. If no level covers
  // the value, the keeper loses nothing.
  if (const auto level = KeeperShotDamageLevelsDataManager::GetDataFromRange(keeper->Toughness() - power)) {
    Tire(*keeper, GameRandom::Range(level->damage_min, level->damage_max));
  }
}

void FinishPattern::reducePlayerEnergy(const Ref<Player>& player) {
  if (const Ref<FieldPlayer> field_player = player.As<FieldPlayer>()) {
    reduceFieldPlayerEnergy(*field_player);
  } else if (const Ref<GoalKeeper> keeper = player.As<GoalKeeper>()) {
    reduceGoalKeeperEnergy(*keeper);
  }
}

void FinishPattern::reduceFieldPlayerEnergy(FieldPlayer& player) {
  const int stamina = player.Stamina() + player.mStaminaBonus;
  // High stamina makes effort cheap: with a total of 500, stamina 50 costs 450 / 50 = 9 and
  // stamina 100 costs 4. Stamina below 1 costs nothing, which also avoids a division by zero.
  Tire(player, stamina >= 1 ? (player.mTotal - stamina) / stamina : 0);
}

void FinishPattern::reduceGoalKeeperEnergy(GoalKeeper& keeper) {
  const int stamina = MatchConstantInt("GK_VIRTUAL_STAMINA");
  // Keepers share one stamina constant, so a better total costs more: with a constant of 40, a
  // total of 300 costs 600 / 40 = 15.
  Tire(keeper, stamina != 0 ? keeper.Total() * 2 / stamina : 0);
}

void FinishPattern::damageBySkill(const Ref<Player>& player) {
  if (player) Tire(*player, MatchConstantInt("DAMAGE_BY_SKILLS"));
}
