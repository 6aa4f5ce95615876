/*
 * Holds a chance as plain values, ids and lists, so that it can travel without Nodes, teams or
 * table rows. FinishPattern fills it and reads it back, and IsWellFormed guards the reading. Ids
 * are not checked against the tables.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "match/engine/finish_pattern.h"
#include "platform/base/fields.h"

// A resolved chance as the server sends it.
struct FinishPatternData {
  // False for fewer than 14 selections, one that is no list of integers, or a skill list of over 22 entries.
  bool IsWellFormed() const;

  int chance_index = 0;
  int finish_pattern_id = 0;
  int when_it_happend = 0;
  // Starts as false, while a new chance starts as true, so loading a record left at its defaults
  // makes the opposing team attack.
  bool is_player_team_offence = false;
  bool is_secondkickers_shot = false;
  FinishPattern::ShotType which_type_of_shot{};
  FinishPattern::Result level_of_success{};
  FinishPattern::Result result_pk{};
  FinishPattern::Result result_indirect_fk{};
  bool is_intercepted = false;
  int emit_intercept_skill_id = 0;
  bool reverse_flag = false;
  // By emit step. An absent list leaves what the chance has.
  std::optional<std::vector<int>> skill_emit_data;
  // In these two row lists a shorter list leaves the chance's later slots alone; in the two id
  // lists below, the later slots become 0.
  std::optional<std::vector<int>> skill_emit_pos_data;
  std::optional<std::vector<int>> skill_emit_member_id;
  std::optional<std::vector<int>> skill_emit_skill_id;
  // By attack step. Any length is accepted: entries past 14 are dropped, and slots beyond a
  // shorter list go back to their defaults.
  std::optional<std::vector<FinishPattern::SuccessRateLog>> success_rate_log;
  int initiator_id = 0;
  int initiator_in_foul_scene_id = 0;
  int initiator_opponent_id = 0;
  int initiator_opponent_in_foul_scene_id = 0;
  int last_passer_id = 0;
  int last_passer_in_foul_scene_id = 0;
  int last_passer_opponent_id = 0;
  int last_passer_opponent_in_foul_scene_id = 0;
  int shooter_id = 0;
  int shooter_pk_id = 0;
  int shooter_in_foul_scene_id = 0;
  int previous_shooter_id = 0;
  int second_freekicker_id = 0;
  int shooter_opponent_id = 0;
  int shooter_opponent_in_foul_scene_id = 0;
  int the_goalkeeper_id = 0;
  int other_attacker_a_id = 0;
  int other_attacker_b_id = 0;
  int other_attacker_c_id = 0;
  int other_attacker_d_id = 0;
  int other_opponent_a_id = 0;
  int other_opponent_b_id = 0;
  int other_opponent_c_id = 0;
  int other_opponent_d_id = 0;
  int other_attacker_a_in_foul_scene_id = 0;
  int other_opponent_a_in_foul_scene_id = 0;
  int interceptor_id = 0;
  // In that example the middle slot is empty, and the chance gets three slots. An empty text
  // leaves the step's rows as they are, and texts after the 14th are ignored.
  std::vector<std::string> player_selections;  // By attack step: the ids of its selection rows, such as "12,0,40".

  // A new field has to be named here as well as declared above. A plain one also needs its pair in
  // ForEachScalar to reach the chance.
  RECORD(FinishPatternData,
         FIELDS(chance_index, finish_pattern_id, when_it_happend, is_player_team_offence, is_secondkickers_shot,
                which_type_of_shot, level_of_success, result_pk, result_indirect_fk, is_intercepted,
                emit_intercept_skill_id, reverse_flag, skill_emit_data, skill_emit_pos_data, skill_emit_member_id,
                skill_emit_skill_id, success_rate_log, initiator_id, initiator_in_foul_scene_id, initiator_opponent_id,
                initiator_opponent_in_foul_scene_id, last_passer_id, last_passer_in_foul_scene_id,
                last_passer_opponent_id, last_passer_opponent_in_foul_scene_id, shooter_id, shooter_pk_id,
                shooter_in_foul_scene_id, previous_shooter_id, second_freekicker_id, shooter_opponent_id,
                shooter_opponent_in_foul_scene_id, the_goalkeeper_id, other_attacker_a_id, other_attacker_b_id,
                other_attacker_c_id, other_attacker_d_id, other_opponent_a_id, other_opponent_b_id, other_opponent_c_id,
                other_opponent_d_id, other_attacker_a_in_foul_scene_id, other_opponent_a_in_foul_scene_id,
                interceptor_id, player_selections))
};
