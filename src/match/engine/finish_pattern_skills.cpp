// Which skills fire in a chance.

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "masterdata/tables/skill_tables.h"
#include "match/engine/finish_pattern.h"
#include "match/engine/game_random.h"
#include "match/engine/match_constants.h"
#include "match/engine/match_simulation.h"
#include "model/field_player.h"
#include "model/team.h"
#include "platform/base/text.h"

namespace {

using Emitter = FinishPattern::Emitter;

// Compared from left to right, so the priority against the keeper decides first: (2, 0, 1) stands
// above (1, 1, 9).
auto Rank(const Emitter& emitter) {
  return std::tuple(emitter->vs_keeper_priority, emitter->prop_lead_to_shot, emitter->intensity);
}

int Seq(const Emitter& emitter) { return SkillLogicIdDataManager::GetSeqFromID(emitter->skill_logic_id); }

bool IsOpenTo(const std::array<int, 18>& positions, const FieldPlayer& player) {
  const auto position = static_cast<size_t>(player.mPositionType);
  return position < positions.size() && positions[position] == 1;
}

// Types fall into bands. Those from kKick up to kHead are closed to headers, those from kHead up
// to 2 * kHead are closed to kicks, and the rest suit both. Any other shot type lets every skill
// through.
bool SuitsShot(const SkillEmittersData& emitter, FinishPattern::ShotType shot_type) {
  const int type = emitter.prop_type;
  constexpr int kKick = SkillEmittersData::PROP_TYPE_KICK, kHead = SkillEmittersData::PROP_TYPE_HEAD;
  if (shot_type == FinishPattern::ShotType::Head) return type < kKick || type >= kHead;
  if (shot_type == FinishPattern::ShotType::Kick) return type < kHead || type >= 2 * kHead;
  return true;
}

// 1 at full energy, 0 at the threshold, and negative below it.
float StaminaFactor(const Player& player) {
  const float threshold = dynamic_cast<const FieldPlayer*>(&player)
                              ? MatchConstantFloat("STAMINA_USE_SKILLS_THRESHOLD")
                              : MatchConstantFloat("STAMINA_USE_SKILLS_THRESHOLD_GK");
  // Such a threshold would make the divisor below zero or negative. Otherwise, with a maximum of
  // 100 and a threshold of 40, an energy of 70 gives 1 - 30 / 60 = 0.5.
  if (threshold >= player.mMaxEnergy) return 1;
  return 1 - (player.mMaxEnergy - player.mEnergy) / (player.mMaxEnergy - threshold);
}

}  // namespace

auto FinishPattern::PlacesOf(int pattern, int step, ShotType shot_type) -> SkillPlaces {
  const int cut_scene_id = FinishPatternUtil::FinishPatternIDtoCutSceneID(pattern);
  return {{cut_scene_id, OffenseSkillEmitStep(step), shot_type}, {cut_scene_id, DefenseSkillEmitStep(step), shot_type}};
}

// Joins the lists position by position. The sorts applied to them later are stable, so this order
// settles what they leave equal.
auto FinishPattern::EmittersAt(const SkillPlace& place) -> Emitters {
  Emitters all;
  for (const auto& position :
       SkillEmitPositionsDataManager::GetSkillEmitPositionsData(place.cut_scene_id, place.emit_step)) {
    std::ranges::move(SkillEmittersDataManager::GetSkillEmittersData(position->id), std::back_inserter(all));
  }
  return all;
}

bool FinishPattern::isContainEmitGroup1(const SkillEmittersData& emitter, const Player& player) {
  const auto* field_player = dynamic_cast<const FieldPlayer*>(&player);
  return field_player ? IsOpenTo(emitter.mPropFieldPlayerGroup1, *field_player) : emitter.group1_GK == 1;
}

bool FinishPattern::isContainEmitGroup2(const SkillEmittersData& emitter) {
  return std::ranges::count(emitter.mPropFieldPlayerGroup2, 1) > 0;
}

int FinishPattern::getAttackStepFromSkillStep(int emit_step) {
  if (const int step = GetAttackStepFromOffenseSkillEmitStep(emit_step)) return step;
  return std::max<int>(GetAttackStepFromDefenseSkillEmitStep(emit_step), AS_01);
}

// Besides answering, this refills m_skillSet with the ratio for this player and skill, or empties
// it. Whoever reads m_skillSet.Value() gets the result of the latest call, so another call in
// between changes what he sees.
bool FinishPattern::CanUse(const Player& player, const SkillEmittersData& emitter) {
  return FinishPatternUtil::GetHigherSkillRatios(m_skillSet, player, emitter.skill_logic_id);
}

// The four arrays describe one slot together and have to change together, as they do in
// ClearSkill. A null player leaves the member and skill ids at 0.
void FinishPattern::RecordSkill(int emit_step, const Emitter& emitter, const Player* player) {
  m_SkillEmitData.at(emit_step) = emitter;
  m_SkillEmitPosData[emit_step] =
      SkillEmitPositionsDataManager::GetSkillEmitPositionsDataFromPositionID(emitter->skill_emit_position_id);
  m_SkillEmitMemberIDArray[emit_step] = player ? player->mMemberID : 0;
  m_SkillEmitSkillIDArray[emit_step] = player ? player->GetSkillDataIDByLogicID(emitter->skill_logic_id) : 0;
}

void FinishPattern::ClearSkill(int emit_step) {
  m_SkillEmitData.at(emit_step) = nullptr;
  m_SkillEmitPosData[emit_step] = nullptr;
  m_SkillEmitMemberIDArray[emit_step] = 0;
  m_SkillEmitSkillIDArray[emit_step] = 0;
}

void FinishPattern::ClearAllSkills() {
  for (int emit_step = 0; emit_step < kEmitSteps; ++emit_step) ClearSkill(emit_step);
}

bool FinishPattern::HasShotSkill(int emit_step) const {
  const Emitter& skill = m_SkillEmitData.at(emit_step);
  return skill && skill->GetBasePropType() == SkillEmittersData::PropType::Shot;
}

auto FinishPattern::CandidatesOf(const Player& player, const SkillPlace& place) -> Emitters {
  Emitters candidates;
  for (const Emitter& emitter : EmittersAt(place)) {
    // The order matters. The last test may record a follow-up, so it runs only once the player is
    // known to have the skill and a position that is open to it.
    if (CanUse(player, *emitter) && isContainEmitGroup1(*emitter, player) &&
        isDecisionPropFlag(emitter, place, &player)) {
      candidates.push_back(emitter);
    }
  }
  return candidates;
}

// A follow-up whose first part has fired needs no luck: passing this test records it.
bool FinishPattern::isDecisionPropFlag(const Emitter& emitter, const SkillPlace& place, const Player* player) {
  if (!SuitsShot(*emitter, place.shot_type)) return false;
  // A skill that continues nothing passes unless it intercepts. An interception needs a cut-scene
  // that allows it and a chance in which nobody has intercepted yet.
  if (emitter->prop_continuous_from < 1) {
    if (emitter->prop_intercept != 1) return true;
    const auto cut_scene = FinishPatternCutScenesDataManager::GetCutSceneData(place.cut_scene_id);
    return !m_IsIntercepted && m_InterceptorID == 0 && cut_scene && cut_scene->interceptable == emitter->prop_intercept;
  }
  const auto is_first_part = [&](const Emitter& fired) { return fired && fired->id == emitter->prop_continuous_from; };
  if (std::ranges::none_of(m_SkillEmitData, is_first_part)) return false;
  updatePropFlag(*emitter, player);
  RecordSkill(place.emit_step, emitter, player);
  return true;
}

// Once a skill with a priority has fired, only a higher one can follow or answer it.
auto FinishPattern::UsableEmitters(Emitters emitters) const -> Emitters {
  // Skills of intensity 0 are dropped here and left to remediesUnbreakable. After a priority of 3
  // has fired, another 3 is dropped as well, while a 4 stays.
  std::erase_if(emitters, [&](const Emitter& emitter) {
    return emitter->intensity <= 0 || (m_VsKeeperPriority != 0 && emitter->vs_keeper_priority <= m_VsKeeperPriority);
  });
  return emitters;
}

auto FinishPattern::getEmitSkillSortData(const Emitters& emitters) const -> Emitters {
  Emitters order = UsableEmitters(emitters);
  if (order.size() < 2) return order;
  std::ranges::stable_sort(order, std::greater(), Rank);
  // Only a tie for first place brings in the sequence number, and it removes all that rank lower.
  // Ranks A, A, B leave the two As, while A, B, B stay as they are.
  if (const auto best = Rank(order[0]); best == Rank(order[1])) {
    std::erase_if(order, [&](const Emitter& emitter) { return Rank(emitter) != best; });
    std::ranges::stable_sort(order, std::greater(), Seq);
  }
  return order;
}

// Keeps every usable skill, unlike getEmitSkillSortData, since the team-mate found later may be
// unable to use the top ones.
auto FinishPattern::getGroup2EmitSkillSortData(const Emitters& emitters) const -> Emitters {
  Emitters order = UsableEmitters(emitters);
  std::ranges::stable_sort(order, std::greater(), [](const Emitter& e) { return std::pair(Rank(e), Seq(e)); });
  return order;
}

auto FinishPattern::decisionSkillEmit(const SkillPlace& place, const Player& player, bool energy_flag) -> Emitter {
  // A reference and not a copy, because CandidatesOf may fill this slot with a follow-up, which
  // the second test of `slot` then finds.
  const Emitter& slot = m_SkillEmitData.at(place.emit_step);
  // A skill already recorded for this step, for instance by skillContinuous, fires without a roll.
  if (slot && slot->id > 0) {
    updatePropFlag(*slot, &player);
    return slot;
  }
  const Emitters candidates = CandidatesOf(player, place);
  if (slot) return slot;

  // Only the best two are tried, and the second only for what its use ratio adds to the first's.
  constexpr size_t kTries = 2;
  const Emitters order = getEmitSkillSortData(candidates);
  Emitter fired;
  bool tried_unbreakable = false;
  int chance = 0;
  int previous_ratio = 0;
  // At full energy, with scales of 100 and no tactics, ratios of 30 and 50 give chances of 30 and
  // then 50 - 30 = 20. A second ratio of 30 or less gets no roll, unless the skill is forced.
  for (size_t i = 0; i < std::min(order.size(), kTries) && !fired; ++i) {
    tried_unbreakable |= order[i]->prop_avoid_damage == 1;
    if (isSkillEmit(order[i], place.emit_step, player, chance, previous_ratio, energy_flag)) fired = order[i];
    // isSkillEmit has just refilled the set through CanUse, so this is the ratio of the skill that
    // was tried.
    previous_ratio = m_skillSet.Value();
  }
  // Runs even when a skill has fired, since that one need not avoid damage.
  if (player.mMemberID == m_TheGoalKeeperID) remediesUnbreakable(player, tried_unbreakable, candidates, energy_flag);
  return fired;
}

bool FinishPattern::isSkillEmit(const Emitter& emitter, int emit_step, const Player& player, int& chance,
                                int previous_ratio, bool energy_flag) {
  if (!CanUse(player, *emitter)) return false;
  // A forced shot skill must still be usable by the player, but it takes no random number and
  // leaves the flags of updatePropFlag alone.
  const bool forced = m_TheGame->mIsEmitShotAndGoal && player.mHisTeam == m_PlayerTeam &&
                      emitter->GetBasePropType() == SkillEmittersData::PropType::Shot;
  if (!forced) {
    if (m_skillSet.Value() <= previous_ratio || !isSkillEmit(*emitter, chance, player, energy_flag)) return false;
    updatePropFlag(*emitter, &player);
  }
  RecordSkill(emit_step, emitter, &player);
  return true;
}

bool FinishPattern::isSkillEmit(const SkillEmittersData& emitter, int& chance, const Player& player, bool energy_flag) {
  // Rolled before the switch for skills is read, so the generator moves on equally with skills on
  // or off. The upper end is excluded: a chance of SKILL_RAND_MAX succeeds on each roll, and one
  // of 0 or less on none.
  const int roll = GameRandom::Range(0, SKILL_RAND_MAX);
  if (m_TheGame->mIsNoneSkill) return false;
  const float stamina = energy_flag ? StaminaFactor(player) : 1;
  const float scale = static_cast<float>(emitter.possibility_scale) / 100;
  // `chance` comes in as the previous try's value and goes out as this one's. A ratio of 60 at
  // half stamina and a scale of 100 gives 30, less what came in.
  chance = platform::ToInt(stamina * static_cast<float>(m_skillSet.Value()) * scale) - chance;
  setTacticsSkillParam2SkillRatio(player, chance);
  return roll < chance;
}

// Gains are points on the roll's own scale, not percentages of the chance: 30 with a gain of 5
// becomes 35. The active skills of both teams act on the same value. Without a cut-scene it stays
// as it is.
void FinishPattern::setTacticsSkillParam2SkillRatio(const Player& player, int& chance) const {
  const auto cut_scene = FinishPatternCutScenesDataManager::GetCutSceneData(
      FinishPatternUtil::FinishPatternIDtoCutSceneID(m_refTacticsSkillFinishPatternID));
  if (!cut_scene) return;
  const auto apply = [&](const Team& team, bool attacks, bool is_member) {
    for (const auto& skill : team.FindActiveTacticsSkillList(cut_scene->trigger_tactics_type, attacks, is_member)) {
      if (skill->effect_type == TacticsSkillData::EffectType::SKILL_RATIO_ADD) chance += skill->gain;
      if (skill->effect_type == TacticsSkillData::EffectType::SKILL_RATIO_SUB) chance -= skill->gain;
    }
  };
  const bool mine = m_PlayerTeam->CheckBelongOwnedFootballer(player.OwnedFootballerID());
  apply(*m_PlayerTeam, m_IsPlayerTeamOffence, mine);
  apply(*m_OpposingTeam, !m_IsPlayerTeamOffence, !mine);
}

void FinishPattern::updatePropFlag(const SkillEmittersData& emitter, const Player* player) {
  m_VsKeeperPriority = std::max(m_VsKeeperPriority, emitter.vs_keeper_priority);
  if (emitter.prop_lead_to_shot == 1) m_IsPropLeadToShot = true;
  if (player && player->mMemberID == m_TheGoalKeeperID && emitter.prop_avoid_damage == 1) m_isKeeperUnbreakable = true;
}

// A keeper's second chance to avoid damage: with a save that does so, then with a skill that does nothing else.
void FinishPattern::remediesUnbreakable(const Player& keeper, bool already_tried, const Emitters& candidates,
                                        bool energy_flag) {
  // Takes the skill with the highest ratio, the earlier one on a tie, and rolls for that one
  // alone. If it fires, it is recorded in the Unbreakable slot.
  const auto try_likeliest = [&](auto has_intensity) {
    Emitter likeliest;
    int best_ratio = 0;
    for (const Emitter& emitter : candidates) {
      if (!has_intensity(emitter->intensity) || emitter->prop_avoid_damage != 1) continue;
      if (!CanUse(keeper, *emitter) || m_skillSet.Value() <= best_ratio) continue;
      best_ratio = m_skillSet.Value();
      likeliest = emitter;
    }
    int chance = 0;
    return likeliest && isSkillEmit(likeliest, Unbreakable, keeper, chance, 0, energy_flag);
  };
  if (m_isKeeperUnbreakable) return;
  // The first attempt is left out when one of decisionSkillEmit's tries was already a skill that
  // avoids damage. The second covers the zero-intensity skills that UsableEmitters has removed.
  if (!already_tried && try_likeliest([](int intensity) { return intensity >= 1; })) return;
  try_likeliest([](int intensity) { return intensity == 0; });
}

void FinishPattern::skillContinuous(const Emitter& emitter, const Ref<Player>& player) {
  if (!emitter || emitter->prop_continuous_to < 1) return;
  const Emitter next = SkillEmittersDataManager::GetSkillEmittersDataFromID(emitter->prop_continuous_to);
  const auto position = next ? SkillEmitPositionsDataManager::Get(next->skill_emit_position_id) : nullptr;
  // Fills the next skill's own step in advance. When that step is decided, decisionSkillEmit finds
  // the slot taken and returns it without a roll.
  if (position) RecordSkill(position->skill_emit_step, next, player.get());
}

// A team-mate without a role takes this one if his skill fires.
int FinishPattern::selectGroup2(const Row& row, const SkillPlace& place, const Team& team) {
  if (row.position_role_group2 < 0) return 0;
  Emitters open;
  for (const Emitter& emitter : EmittersAt(place)) {
    if (isContainEmitGroup2(*emitter) && isDecisionPropFlag(emitter, place, nullptr)) open.push_back(emitter);
  }
  const Emitters order = getGroup2EmitSkillSortData(open);
  if (order.empty()) return 0;

  const auto can_fire = [&](const FieldPlayer& player, const Emitter& emitter) {
    return CanUse(player, *emitter) && IsOpenTo(emitter->mPropFieldPlayerGroup2, player);
  };
  std::vector<Ref<FieldPlayer>> pool;
  for (const int slot : team.RoleSlots(Team::Roles(row.position_role_group2))) {
    const Ref<FieldPlayer> player = team.GetFieldPlayerData(slot);
    if (!player || isSelected(player->mMemberID)) continue;
    if (std::ranges::any_of(order, [&](const Emitter& e) { return can_fire(*player, e); })) pool.push_back(player);
  }
  Ref<FieldPlayer> mate;
  // A sole candidate is taken without a draw. Among several, a draw has to exceed 0, so the role
  // can stay open.
  if (pool.size() == 1) {
    mate = pool[0];
  } else {
    int best = 0;
    for (const Ref<FieldPlayer>& player : pool) {
      const int draw = SelectionDraw(*player, row);
      if (draw > best) best = draw, mate = player;
    }
  }
  if (!mate) return 0;

  // The tries share this value: after a failed ratio of 40, a ratio of 50 gets a chance of 10,
  // leaving energy, scale and tactics aside. The role is given only once a skill has fired.
  int chance = 0;
  for (const Emitter& emitter : order) {
    if (can_fire(*mate, emitter) && isSkillEmit(emitter, place.emit_step, *mate, chance, 0, row.energy_flag != 0)) {
      GiveRole(mate->mMemberID, row);
      return mate->mMemberID;
    }
  }
  return 0;
}

int FinishPattern::getMaxSkillRatioOnTheStep(const SkillPlace& place, const Player& player) {
  int best = 0;
  for (const Emitter& emitter : CandidatesOf(player, place)) {
    // CanUse is asked again because CandidatesOf leaves m_skillSet at the last skill it tested.
    if (CanUse(player, *emitter)) best = std::max(best, m_skillSet.Value());
  }
  return best;
}

// Gives the intensity of the top-ranked skill, which need not be the greatest. With ranks of (2,
// 0, 1) and (1, 0, 5) the answer is 1. Nothing usable gives 0.
int FinishPattern::getMaxSkillIntensityOnTheStep(const SkillPlace& place, const Player& player) {
  const Emitters order = getEmitSkillSortData(CandidatesOf(player, place));
  return order.empty() ? 0 : order[0]->intensity;
}

// Removes every skill that leads to a shot, with its chain, and lowers `lowest_step` to the earliest step touched.
void FinishPattern::clearPropLeadToShot(int& lowest_step) {
  for (int emit_step = 0; emit_step < kEmitSteps; ++emit_step) {
    // A copy, because clearing the chain may empty this very slot before its second link is read.
    const Emitter skill = m_SkillEmitData[emit_step];
    if (!skill || skill->prop_lead_to_shot != 1) continue;
    clearPropLeadToSkill(skill->prop_continuous_to, lowest_step);
    clearPropLeadFromSkill(skill->prop_continuous_from, lowest_step);
    ClearSkill(emit_step);
    lowest_step = std::min(lowest_step, getAttackStepFromSkillStep(emit_step));
  }
}

void FinishPattern::clearPropLeadToSkill(int emitter_id, int& lowest_step) {
  ClearChain(emitter_id, &SkillEmittersData::prop_continuous_to, lowest_step);
}

void FinishPattern::clearPropLeadFromSkill(int emitter_id, int& lowest_step) {
  ClearChain(emitter_id, &SkillEmittersData::prop_continuous_from, lowest_step);
}

// A slot is cleared before its link is followed, so that a circular chain ends too.
void FinishPattern::ClearChain(int emitter_id, int SkillEmittersData::* link, int& lowest_step) {
  // An id below 1 ends the chain. Links are followed only through recorded skills: with 5 leading
  // to 7 and 7 to 9, the 9 stays if 7 is in no slot.
  if (emitter_id < 1) return;
  for (int emit_step = 0; emit_step < kEmitSteps; ++emit_step) {
    const Emitter skill = m_SkillEmitData[emit_step];
    if (!skill || skill->id != emitter_id) continue;
    ClearSkill(emit_step);
    lowest_step = std::min(lowest_step, getAttackStepFromSkillStep(emit_step));
    ClearChain((*skill).*link, link, lowest_step);
  }
}
