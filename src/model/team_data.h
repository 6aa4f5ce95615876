#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/team_define.h"
#include "platform/base/fields.h"

class PassiveSkill;
struct OwnedFootballerData;

// One deck. Screens edit the working arrays, where 0 is an empty slot; the numbered fields are what travels.
struct TeamData {
  void AfterSetup() { ParamToWork(false); }

  // Fills the working arrays. `trade_out` keeps footballers who are offered for trade out of the reserves.
  void ParamToWork(bool trade_out);
  void WorkToParam();

  static int64_t ToLong(std::optional<int64_t> id) { return id.value_or(0); }
  static std::optional<int64_t> ToLongNull(int64_t id) { return id == 0 ? std::nullopt : std::optional(id); }

  void SetIsUser(bool is_user) { m_isUser = is_user; }
  void SetDeckFlag(const TeamData& other);

  // Copies and comparisons leave the reserves out.
  std::shared_ptr<TeamData> Clone() const;
  void CopyFrom(const std::shared_ptr<const TeamData>& source);
  static bool Equals(const std::shared_ptr<const TeamData>& a, const std::shared_ptr<const TeamData>& b);

  bool IsPlayerInTeam(int64_t id) const;
  // `deck_type` is one of the "DECK_TYPE_" game constants.
  bool CheckDeckType(int deck_type) const;
  // The flag of that deck type, or null for a number that is none.
  int* DeckFlag(int deck_type);
  bool IsMainDeck() const { return main_deck_flag == 1; }
  bool IsArenaMainDeck() const { return spare_deck_flag1 == TeamDefine::ARENA_DECK_FLAG_MAIN; }
  bool IsArenaMainOrSubDeck() const { return IsArenaMainDeck() || spare_deck_flag1 == TeamDefine::ARENA_DECK_FLAG_SUB; }

  // Of the session's deck with this number; nothing when it has none.
  std::optional<int> GetTotalTeamPower() const;
  // The field players, then the keeper.
  std::vector<int64_t> PlayersOnThePitch() const;
  std::vector<std::shared_ptr<PassiveSkill>> PassiveSkillsOnThePitch(
      const std::vector<std::shared_ptr<OwnedFootballerData>>& owned) const;
  std::string ToString() const;

  int deck_num = 0;
  std::string deck_name;
  int main_deck_flag = 0;
  int cup_deck_flag = 0;
  int regulation_cup_deck_flag = 0;
  int guild_cup_deck_flag = 0;
  int spare_deck_flag1 = 0;
  int spare_deck_flag2 = 0;
  int spare_deck_flag3 = 0;
  int spare_deck_flag4 = 0;
  int spare_deck_flag5 = 0;
  int spare_deck_flag6 = 0;
  int formation_id = 0;
  std::optional<int64_t> user_footballer_id1;
  std::optional<int64_t> user_footballer_id2;
  std::optional<int64_t> user_footballer_id3;
  std::optional<int64_t> user_footballer_id4;
  std::optional<int64_t> user_footballer_id5;
  std::optional<int64_t> user_footballer_id6;
  std::optional<int64_t> user_footballer_id7;
  std::optional<int64_t> user_footballer_id8;
  std::optional<int64_t> user_footballer_id9;
  std::optional<int64_t> user_footballer_id10;
  std::optional<int64_t> user_footballer_id_keeper;
  std::optional<int64_t> user_footballer_id_bench1;
  std::optional<int64_t> user_footballer_id_bench2;
  std::optional<int64_t> user_footballer_id_bench3;
  std::optional<int64_t> user_footballer_id_bench4;
  std::optional<int64_t> user_footballer_id_bench5;
  std::optional<int64_t> user_footballer_id_bench6;
  std::optional<int64_t> user_footballer_id_bench7;
  std::optional<int64_t> cup_number;
  // 1 to 10 for a field player, 11 for the keeper.
  std::optional<int64_t> role_kicker_fk_short_num;
  std::optional<int64_t> role_kicker_fk_long_num;
  std::optional<int64_t> role_kicker_ck_left_num;
  std::optional<int64_t> role_kicker_ck_right_num;
  std::optional<int64_t> role_kicker_pk_num;
  std::optional<int64_t> role_captain_num;

  std::array<int64_t, TeamDefine::FIELD_PLAYER_NUM> fieldPlayers{};
  int64_t goalKeeper = 0;
  std::array<int64_t, TeamDefine::SUB_PLAYER_NUM> subPlayers{};
  std::vector<int64_t> reserves;
  bool m_isUser = false;

  RECORD(TeamData,
         FIELDS(deck_num, deck_name, main_deck_flag, cup_deck_flag, regulation_cup_deck_flag, guild_cup_deck_flag,
                spare_deck_flag1, spare_deck_flag2, spare_deck_flag3, spare_deck_flag4, spare_deck_flag5,
                spare_deck_flag6, formation_id, user_footballer_id1, user_footballer_id2, user_footballer_id3,
                user_footballer_id4, user_footballer_id5, user_footballer_id6, user_footballer_id7, user_footballer_id8,
                user_footballer_id9, user_footballer_id10, user_footballer_id_keeper, user_footballer_id_bench1,
                user_footballer_id_bench2, user_footballer_id_bench3, user_footballer_id_bench4,
                user_footballer_id_bench5, user_footballer_id_bench6, user_footballer_id_bench7),
         DERIVED(cup_number),
         FIELDS(role_kicker_fk_short_num, role_kicker_fk_long_num, role_kicker_ck_left_num, role_kicker_ck_right_num,
                role_kicker_pk_num, role_captain_num),
         DERIVED(fieldPlayers, goalKeeper, subPlayers, reserves, m_isUser))
};
