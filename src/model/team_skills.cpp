/*
 * Works out which skills are in force for a team and keeps the results in the team's lists.
 * Passive skills are handled for both sides in one call: all boosts are taken back first, then
 * each side's skills are applied against the other's. Tactics skills start as candidates from the
 * players on the pitch, are folded until one remains for a trigger, and are then indexed by
 * trigger for quick lookup. A digest of the folded list tells whether the stored lists have to be
 * replaced. The lookup reads that index, so it reflects the last update and not later changes of
 * the line-up.
 */
#include "model/team_skills.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/utility.h"
#include "masterdata/tables/skill_tables.h"
#include "match/engine/the_game.h"
#include "model/cup_helper.h"
#include "model/passive_skill.h"
#include "model/team.h"

namespace {

using Candidates = std::vector<std::shared_ptr<EditTacticsSkill>>;

// One skill can have several tactics rows, and each row becomes a candidate of its own: a player
// with one skill of three rows brings three. Ids without master data are skipped.
Candidates CandidatesOf(const Team::PlayerList& players) {
  Candidates candidates;
  for (const Ref<Player>& player : players) {
    for (const int id : player->GetSkillDataIDList()) {
      const auto skill = SkillDataManager::Get(id);
      if (!skill) continue;
      for (const auto& row : TacticsSkillDataManager::FindData(skill->skill_id))
        candidates.push_back(std::make_shared<EditTacticsSkill>(EditTacticsSkill{player, row}));
    }
  }
  return candidates;
}

// Disables each candidate that `yields` to an enabled one of its kind.
void Fold(const Candidates& candidates, bool mark_duplicate, auto yields) {
  for (const auto& a : candidates) {
    for (const auto& b : candidates) {
      if (a == b || !a->enable || !b->enable || !a->tacticsSkill->EqualsTrigger(b->tacticsSkill)) continue;
      if (!yields(*a, *b)) continue;
      a->enable = false;
      a->duplicate = mark_duplicate;
    }
  }
}

// A gain of 5 yields to a gain of 8. At equal gain, a candidate yields here just to the same
// footballer of the same user; equal rows of different footballers are left to the second fold.
bool IsWeakerOrRepeated(const EditTacticsSkill& a, const EditTacticsSkill& b) {
  if (a.tacticsSkill->gain != b.tacticsSkill->gain) return a.tacticsSkill->gain < b.tacticsSkill->gain;
  return a.player->m_PcFootballerID == b.player->m_PcFootballerID && a.player->UserID() == b.player->UserID();
}

// The place of his lender among the match's helpers, or -1.
int HelperOrder(const Ref<TheGame>& game, const Player& player) {
  for (int i = 0; game && i < std::ssize(game->m_CupHelpers); ++i) {
    if (game->m_CupHelpers[i] && game->m_CupHelpers[i]->UserID() == player.UserID()) return i;
  }
  return -1;
}

// A duplicate row 12 adds {12}, and an enabled row 15 of footballer 900 adds {15:900:True}. A row
// folded for its weaker gain adds nothing, so a change in such rows alone does not replace the
// lists.
std::string DigestOf(const Candidates& candidates) {
  std::string text;
  for (const auto& each : candidates) {
    const std::string row = std::to_string(each->tacticsSkill->id);
    if (each->duplicate) text += "{" + row + "}";
    if (each->enable) text += "{" + row + ":" + std::to_string(each->player->m_OwnedFootballerID) + ":True}";
  }
  return Utility::BytesToHexString(Utility::CalcSha256(text));
}

// Takes back all boosts, lists the nationality boosts anew, and gives the skills on the pitch.
PassiveSkill::List ResetSide(Team& team, bool is_users_side) {
  // This runs over Players() and not just the eleven, so that a man who is no longer on the pitch
  // does not keep an old boost.
  for (const Ref<Player>& player : team.Players()) player->mPassiveSkill->Unboost();
  const Team::PlayerList eleven = team.PlayersOnThePitch();
  team.EnabledPassiveSkillList.clear();
  team.EnabledNationalityBoostSkillList =
      NationalityBoostSkillDataManager::EnableNationalityBoostSkillDatas(is_users_side, eleven);
  PassiveSkill::List skills;
  for (const Ref<Player>& player : eleven) skills.push_back(player->mPassiveSkill);
  return skills;
}

void ApplySide(Team& team, const PassiveSkill::List& own, const PassiveSkill::List& other, int other_formation_id,
               const std::optional<Team::HalfTime>& half_time) {
  PassiveSkill::Situation situation{.my_formation_id = team.mFormationID,
                                    .op_formation_id = other_formation_id,
                                    .is_halftime = half_time.has_value(),
                                    .my_goals = half_time ? half_time->my_goals : 0,
                                    .opponent_goals = half_time ? half_time->opponent_goals : 0,
                                    .is_player_team = team.mTeamType == TeamDefine::TEAM::PLAYER};
  for (const auto& skill : own) {
    // Worked out anew for each skill: if the first half had footballers 11 and 12, the owner 13 is
    // a substitute. Outside half-time nobody is.
    situation.is_substitute =
        half_time && std::ranges::count(half_time->my_first_half, skill->OwnerFootballerID()) == 0;
    skill->ApplyIfConditionsAreMet(own, other, situation, team.EnabledNationalityBoostSkillList,
                                   &team.EnabledPassiveSkillList);
  }
}

}  // namespace

EnabledPassiveSkill::EnabledPassiveSkill(const Ref<Player>& player, std::shared_ptr<PassiveSkillData> skill,
                                         bool isPlayerTeam)
    : player(player), passiveSkill(std::move(skill)), isPlayerTeam(isPlayerTeam) {
  // The parameter was moved from in the initializer list, so the body has to read the member.
  const auto pattern = passiveSkill->GetPassiveSkillPatternData();
  const auto positions = pattern->ApplicablePositions();
  trigger_type = pattern->trigger_type;
  // With positions {2, 3} and a skill that is not for its owner, the id becomes 2. Otherwise it
  // keeps its default of 0.
  if (pattern->apply_oneself != 1 && !positions.empty()) applicablePositionId = static_cast<int>(positions.front());
}

// One call serves both teams, so it is not to be repeated from the opponent's side. Without an
// opponent the team counts as the user's and the other formation is -1.
void Team::ApplyPassiveSkills(const Ref<Team>& opponent, const std::optional<HalfTime>& half_time) {
  const bool is_users_side = !opponent || mTeamType == TeamDefine::TEAM::PLAYER;
  const PassiveSkill::List own = ResetSide(*this, is_users_side);
  // Both sides are reset before either is applied. A later reset would take back what the first
  // side's skills had just given to the other.
  const PassiveSkill::List other = opponent ? ResetSide(*opponent, !is_users_side) : PassiveSkill::List();
  ApplySide(*this, own, other, opponent ? opponent->mFormationID : -1, half_time);
  if (!opponent) return;
  ApplySide(*opponent, other, own, mFormationID, half_time ? std::optional(half_time->Reversed()) : std::nullopt);
}

void Team::UpdateActiveTacticsSkillList() {
  Candidates candidates = CandidatesOf(PlayersOnThePitch());
  // The weaker rows go first and unmarked, so the second fold marks as duplicates just those that
  // lose at equal gain.
  Fold(candidates, false, IsWeakerOrRepeated);
  Fold(candidates, true, [&](const EditTacticsSkill& first, const EditTacticsSkill& second) {
    const Player& a = *first.player;
    const Player& b = *second.player;
    if (first.tacticsSkill->gain != second.tacticsSkill->gain) return false;
    // At equal gain the higher footballer id wins: 100 yields to 200. For the same footballer, a
    // helper yields to the user's own man, and of two helpers the one later in the match's list
    // yields.
    if (a.m_PcFootballerID != b.m_PcFootballerID) return a.m_PcFootballerID < b.m_PcFootballerID;
    return a.IsHelper() && (!b.IsHelper() || HelperOrder(theGame(), a) > HelperOrder(theGame(), b));
  });
  // Sorted before hashing, to keep the mere order of places on the pitch out of the digest.
  std::ranges::stable_sort(candidates, {}, [](const auto& each) {
    return std::pair(each->tacticsSkill->id, each->player->m_OwnedFootballerID);
  });

  std::string digest = DigestOf(candidates);
  // The flag is raised here but not lowered. While it is still up from before, the lists are
  // rebuilt even if the digest is the same.
  IsUpdatedTacticsSkill |= digest != m_editTacticsSkillListHash;
  if (!IsUpdatedTacticsSkill) return;

  m_editTacticsSkillListHash = std::move(digest);
  EditTacticsSkillList = std::move(candidates);
  m_activeTacticsSkillDic.clear();
  for (const auto& each : EditTacticsSkillList) {
    const TacticsSkillData& row = *each->tacticsSkill;
    // Disabled rows and rows without a valid trigger stay in EditTacticsSkillList, but
    // FindActiveTacticsSkillList will not find them.
    if (!each->enable || row.trigger_tactics_type == TacticsSkillData::TriggerTacticsType::INVALID) continue;
    m_activeTacticsSkillDic[{row.trigger_tactics_type, row.trigger_attack_turn_type, row.target_team_type}].push_back(
        each->tacticsSkill);
  }
}

const Team::TacticsSkills& Team::FindActiveTacticsSkillList(TacticsSkillData::TriggerTacticsType tactics,
                                                            bool is_my_team_attack, bool is_my_team_member) const {
  using enum TacticsSkillData::TriggerAttackTurnType;
  using enum TacticsSkillData::TargetTeamType;
  // The method returns a reference, so the empty answer must outlive the call. A found list is
  // valid until UpdateActiveTacticsSkillList next clears the index.
  static const TacticsSkills kNone;
  const auto found = m_activeTacticsSkillDic.find(
      {tactics, is_my_team_attack ? OFFENCE : DEFENCE, is_my_team_member ? MY_TEAM : OPPONENT_TEAM});
  return found != m_activeTacticsSkillDic.end() ? found->second : kNone;
}

bool Team::CheckBelongOwnedFootballer(const OwnedFootballerID& id) const {
  return std::ranges::any_of(PlayersOnThePitch(),
                             [&](const auto& player) { return player->OwnedFootballerID() == id; });
}
