/*
 * Turns a resolved chance into a flat record and back. Both directions run through one list of
 * field pairs, so the plain fields can't drift apart between saving and loading. Table rows travel
 * as their ids and are looked up again on loading. The loader depends on IsWellFormed having
 * passed first, as that bounds the skill lists and proves that the selections parse.
 */
#include "match/engine/finish_pattern_data.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/tables/finish_pattern_tables.h"
#include "masterdata/tables/skill_tables.h"
#include "platform/base/text.h"

namespace {

// Calls `pair(record's field, chance's field)` for everything that travels unchanged.
template <class Record, class Chance, class Pair>
void ForEachScalar(Record& record, Chance& chance, Pair pair) {
  // The lambda decides the direction: saving assigns right to left, loading left to right. A new
  // plain field that gets no pair here is silently left behind.
  pair(record.chance_index, chance.m_ChanceIndex);
  pair(record.finish_pattern_id, chance.m_FinishPatternID);
  pair(record.when_it_happend, chance.m_WhenItHappend);
  pair(record.is_player_team_offence, chance.m_IsPlayerTeamOffence);
  pair(record.is_secondkickers_shot, chance.m_IsSecondKickersShot);
  pair(record.which_type_of_shot, chance.m_WhichTypeOfShot);
  pair(record.level_of_success, chance.m_LevelOfSuccess);
  pair(record.result_pk, chance.m_Result_PK);
  pair(record.result_indirect_fk, chance.m_Result_IndirectFK);
  pair(record.is_intercepted, chance.m_IsIntercepted);
  pair(record.emit_intercept_skill_id, chance.m_EmitInterceptSkillID);
  pair(record.reverse_flag, chance.m_ReverseFlag);
  pair(record.initiator_id, chance.m_InitiatorID);
  pair(record.initiator_in_foul_scene_id, chance.m_InitiatorInFoulSceneID);
  pair(record.initiator_opponent_id, chance.m_InitiatorOpponentID);
  pair(record.initiator_opponent_in_foul_scene_id, chance.m_InitiatorOpponentInFoulSceneID);
  pair(record.last_passer_id, chance.m_LastPasserID);
  pair(record.last_passer_in_foul_scene_id, chance.m_LastPasserInFoulSceneID);
  pair(record.last_passer_opponent_id, chance.m_LastPasserOpponentID);
  pair(record.last_passer_opponent_in_foul_scene_id, chance.m_LastPasserOpponentInFoulSceneID);
  pair(record.shooter_id, chance.m_ShooterID);
  pair(record.shooter_pk_id, chance.m_Shooter_PKID);
  pair(record.shooter_in_foul_scene_id, chance.m_ShooterInFoulSceneID);
  pair(record.previous_shooter_id, chance.m_PreviousShooterID);
  pair(record.second_freekicker_id, chance.m_SecondFreeKickerID);
  pair(record.shooter_opponent_id, chance.m_ShooterOpponentID);
  pair(record.shooter_opponent_in_foul_scene_id, chance.m_ShooterOpponentInFoulSceneID);
  pair(record.the_goalkeeper_id, chance.m_TheGoalKeeperID);
  pair(record.other_attacker_a_id, chance.m_OtherAttackerAID);
  pair(record.other_attacker_b_id, chance.m_OtherAttackerBID);
  pair(record.other_attacker_c_id, chance.m_OtherAttackerCID);
  pair(record.other_attacker_d_id, chance.m_OtherAttackerDID);
  pair(record.other_opponent_a_id, chance.m_OtherOpponentAID);
  pair(record.other_opponent_b_id, chance.m_OtherOpponentBID);
  pair(record.other_opponent_c_id, chance.m_OtherOpponentCID);
  pair(record.other_opponent_d_id, chance.m_OtherOpponentDID);
  pair(record.other_attacker_a_in_foul_scene_id, chance.m_OtherAttackerAInFoulSceneID);
  pair(record.other_opponent_a_in_foul_scene_id, chance.m_OtherOpponentAInFoulSceneID);
  pair(record.interceptor_id, chance.m_InterceptorID);
}

// An empty slot becomes 0 instead of being skipped, which keeps every later id at its own
// position.
template <class Rows>
std::vector<int> IdsOf(const Rows& rows) {
  std::vector<int> ids;
  for (const auto& row : rows) ids.push_back(row ? row->id : 0);
  return ids;
}

std::string JoinIds(const std::vector<int>& ids) {
  std::string text;
  // Only the first id finds text empty, so it alone gets no comma before it. An empty list gives
  // an empty text.
  for (const int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
  return text;
}

std::optional<std::vector<int>> ParseIds(std::string_view text) {
  std::vector<int> ids;
  // An empty text is a step with no rows, not an error. Without this return the loop would try to
  // parse one empty piece.
  if (text.empty()) return ids;
  // For "12,0,40", start goes 0, 3, 5 and then 8, which is past the length of 7 and ends the loop.
  // The bound is <= so that a trailing comma still yields a last, empty piece.
  for (size_t start = 0; start <= text.size();) {
    // After the last comma find returns npos, and min turns that into the end of the text.
    const size_t end = std::min(text.find(',', start), text.size());
    if (!platform::TryParse(text.substr(start, end - start), ids.emplace_back())) return std::nullopt;
    start = end + 1;
  }
  return ids;
}

template <class Manager, class Rows>
void LoadRows(const std::optional<std::vector<int>>& ids, Rows& rows) {
  // An absent list changes nothing, and slots past the end of a shorter list keep their rows. An
  // id below 1 empties its slot without a lookup. at() throws if the list is longer than rows, so
  // lengths must be settled beforehand.
  for (size_t i = 0; ids && i < ids->size(); ++i) rows.at(i) = (*ids)[i] < 1 ? nullptr : Manager::Get((*ids)[i]);
}

template <class T, size_t N>
void Replace(const std::optional<std::vector<T>>& list, std::array<T, N>& values) {
  if (!list) return;
  // Clears first, so a list of 3 leaves the other 11 of 14 entries at their defaults, where
  // LoadRows would keep them.
  values = {};
  // The cut to N matters for success_rate_log, whose length IsWellFormed does not check.
  std::copy_n(list->begin(), std::min(list->size(), N), values.begin());
}

}  // namespace

bool FinishPatternData::IsWellFormed() const {
  for (const auto* list : {&skill_emit_data, &skill_emit_pos_data, &skill_emit_member_id, &skill_emit_skill_id}) {
    if (*list && std::ssize(**list) > FinishPattern::kEmitSteps) return false;
  }
  // The count comes first, since begin() + 14 is valid only with 14 or more entries. Later entries
  // are neither parsed here nor read by the loader.
  return std::ssize(player_selections) >= FinishPattern::kAttackSteps &&
         std::all_of(player_selections.begin(), player_selections.begin() + FinishPattern::kAttackSteps,
                     [](const std::string& step) { return ParseIds(step).has_value(); });
}

FinishPatternData FinishPattern::GetFinishPatternData() const {
  FinishPatternData record;
  ForEachScalar(record, *this, [](auto& stored, const auto& own) { stored = own; });
  record.skill_emit_data = IdsOf(m_SkillEmitData);
  record.skill_emit_pos_data = IdsOf(m_SkillEmitPosData);
  record.skill_emit_member_id.emplace(m_SkillEmitMemberIDArray.begin(), m_SkillEmitMemberIDArray.end());
  record.skill_emit_skill_id.emplace(m_SkillEmitSkillIDArray.begin(), m_SkillEmitSkillIDArray.end());
  record.success_rate_log.emplace(m_SuccessRateLog.begin(), m_SuccessRateLog.end());
  // Adds a text for each of the 14 steps, even an empty one, so that position stands for the step.
  for (const Selections& step : m_PlayerSelections) record.player_selections.push_back(JoinIds(IdsOf(step)));
  return record;
}

bool FinishPattern::LoadFinishPatternData(const FinishPatternData& record) {
  // Comes before the first write, which is what leaves the chance unchanged on false.
  if (!record.IsWellFormed()) return false;
  ForEachScalar(record, *this, [](const auto& stored, auto& own) { own = stored; });
  LoadRows<SkillEmittersDataManager>(record.skill_emit_data, m_SkillEmitData);
  LoadRows<SkillEmitPositionsDataManager>(record.skill_emit_pos_data, m_SkillEmitPosData);
  Replace(record.skill_emit_member_id, m_SkillEmitMemberIDArray);
  Replace(record.skill_emit_skill_id, m_SkillEmitSkillIDArray);
  Replace(record.success_rate_log, m_SuccessRateLog);
  for (int step = 0; step < kAttackSteps; ++step) {
    const auto ids = ParseIds(record.player_selections[step]);
    // An empty text keeps the step's present rows. ids holds a value here because IsWellFormed has
    // parsed the same text.
    if (ids->empty()) continue;
    // Sized first, because LoadRows writes only into existing slots.
    m_PlayerSelections[step].resize(ids->size());
    LoadRows<FinishPatternPlayerSelectionManager>(ids, m_PlayerSelections[step]);
  }
  return true;
}
