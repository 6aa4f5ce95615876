/*
 * Declares the computer clubs and the costs and rewards of friendly matches. ClubLayoutData holds
 * what clubs have in common and parses the uniforms; NpcClubData adds an emblem and eleven
 * footballers and can present itself as an OtherUser. The footballers are stored as ids only, so
 * their strength comes from another table at the time of the call.
 */
#pragma once

#include <memory>
#include <string>

#include "avatar/uniform_item_set.h"
#include "masterdata/manager_base.h"

// Declared only, as it is used here just behind shared_ptr.
struct OtherUser;

// The columns that all computer clubs share.
struct ClubLayoutData : DataBase::DataBasis {
  // Fills the two uniform pointers from their text cells. Before it has run they are null, and a
  // user made from the row would have no uniform items.
  void AfterSetup();

  int id = 0;
  std::string club_name;
  std::string short_club_name;
  int nationality_id = 0;
  int club_phrase_id = 0;
  int nickname_id = 0;
  std::string field_uniform_items;
  std::string keeper_uniform_items;
  int formation_id = 0;
  // 1 to 10 is a field position, 11 the keeper and 0 nobody.
  int role_kicker_fk_short_num = 0;
  // Role numbers are one above the index that GetPlayerId takes: 1 is index 0 and 10 is index 9.
  // The keeper's 11 has no index there.
  int role_kicker_fk_long_num = 0;
  int role_kicker_ck_left_num = 0;
  int role_kicker_ck_right_num = 0;
  int role_kicker_pk_num = 0;
  int role_captain_num = 0;

  // Null when the cell is empty.
  std::shared_ptr<UniformAvatarInfomation> field_uniform;
  std::shared_ptr<UniformAvatarInfomation> keeper_uniform;

 protected:
  // The emblem is a parameter because the shared columns have none; a derived club passes its own.
  std::shared_ptr<OtherUser> MakeOtherUser(int emblem_item_id) const;

  RECORD(ClubLayoutData,
         FIELDS(id, club_name, short_club_name, nationality_id, club_phrase_id, nickname_id, field_uniform_items,
                keeper_uniform_items, formation_id, role_kicker_fk_short_num, role_kicker_fk_long_num,
                role_kicker_ck_left_num, role_kicker_ck_right_num, role_kicker_pk_num, role_captain_num),
         DERIVED(field_uniform, keeper_uniform))
};

// A club that the user meets in the career and in cups.
struct NpcClubData : ClubLayoutData {
  // Has to match the number of ids that GetPlayerId lists. A larger value without more columns
  // would let it read past the end of that array.
  static constexpr int kFieldPlayers = 10;

  // The footballer of field position 0 to 9; 0 for any other.
  int GetPlayerId(int index) const;
  // Sums ten field players and the keeper afresh on each call, using a different parameter total
  // for the keeper.
  int GetTotalPower() const;
  std::shared_ptr<OtherUser> GetConvertOtherUser() const { return MakeOtherUser(emblem_item_id); }

  int emblem_item_id = 0;
  int pc_footballer_id1 = 0;
  int pc_footballer_id2 = 0;
  int pc_footballer_id3 = 0;
  int pc_footballer_id4 = 0;
  int pc_footballer_id5 = 0;
  int pc_footballer_id6 = 0;
  int pc_footballer_id7 = 0;
  int pc_footballer_id8 = 0;
  int pc_footballer_id9 = 0;
  int pc_footballer_id10 = 0;
  // Apart from the numbered ten: GetPlayerId never returns it, and GetTotalPower adds it
  // separately.
  int pc_footballer_id_keeper = 0;

  RECORD(NpcClubData, FIELDS(emblem_item_id, pc_footballer_id1, pc_footballer_id2, pc_footballer_id3, pc_footballer_id4,
                             pc_footballer_id5, pc_footballer_id6, pc_footballer_id7, pc_footballer_id8,
                             pc_footballer_id9, pc_footballer_id10, pc_footballer_id_keeper))
};

class NpcClubDataManager : public DataBase::ManagerBase<NpcClubDataManager, NpcClubData> {};

// Club experience, footballer experience and club money each have three columns, in the order win,
// lose, draw; keep to the names, since all are plain ints and a mix-up would compile.
struct FriendMatchData : DataBase::DataBasis {
  int id = 0;
  int match_point_cost = 0;
  int award_win_club_exp = 0;
  int award_lose_club_exp = 0;
  int award_draw_club_exp = 0;
  int award_win_footballer_exp = 0;
  int award_lose_footballer_exp = 0;
  int award_draw_footballer_exp = 0;
  int award_win_club_money = 0;
  int award_lose_club_money = 0;
  int award_draw_club_money = 0;
  std::string drop_guild_point_list;
  int drop_guild_point_rate = 0;

  RECORD(FriendMatchData,
         FIELDS(id, match_point_cost, award_win_club_exp, award_lose_club_exp, award_draw_club_exp,
                award_win_footballer_exp, award_lose_footballer_exp, award_draw_footballer_exp, award_win_club_money,
                award_lose_club_money, award_draw_club_money, drop_guild_point_list, drop_guild_point_rate))
};

class FriendMatchDataManager : public DataBase::ManagerBase<FriendMatchDataManager, FriendMatchData> {};
