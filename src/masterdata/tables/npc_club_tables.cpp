/*
 * Turns rows of computer clubs into opponents and adds up their strength. Once a row is set up,
 * its uniform cells are parsed into shared objects, which MakeOtherUser later reduces to plain
 * item ids. Footballers are held as ids and looked up whenever the total is asked for.
 */
#include "masterdata/tables/npc_club_tables.h"

#include <array>
#include <memory>

#include "core/other_user.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/table_support.h"

REGISTER_TABLE(NpcClubDataManager, .name = "npc_clubs", .per_language = true);
REGISTER_TABLE(FriendMatchDataManager, .name = "friendly_matches");

namespace {

// The ids go in by position: shirt, pants, socks, shoes, gloves. Colors are not carried over, and
// a missing uniform stays null.
template <class Items>
std::shared_ptr<Items> ItemsOf(const std::shared_ptr<UniformAvatarInfomation>& uniform) {
  if (!uniform) return nullptr;
  return std::make_shared<Items>(
      Items{{uniform->shirt_id, uniform->pants_id, uniform->socks_id, uniform->shoes_id, uniform->gloves_id}});
}

}  // namespace

void ClubLayoutData::AfterSetup() {
  // The flag is false for the field uniform and true for the keeper's.
  field_uniform = DataBase::TakeUniform(field_uniform_items, false);
  keeper_uniform = DataBase::TakeUniform(keeper_uniform_items, true);
}

std::shared_ptr<OtherUser> ClubLayoutData::MakeOtherUser(int emblem_item_id) const {
  auto user = std::make_shared<OtherUser>();
  user->emblem_item_id = emblem_item_id;
  user->club_name = club_name;
  user->short_club_name = short_club_name;
  user->nationality_id = nationality_id;
  user->club_phrase_id = club_phrase_id;
  user->nickname_id = nickname_id;
  // The row has no column for level or hometown, so every computer club gets 1 for both.
  user->level = 1;
  user->hometown_id = 1;
  user->field_uniform_items = ItemsOf<FieldUniformItems>(field_uniform);
  user->keeper_uniform_items = ItemsOf<KeeperUniformItems>(keeper_uniform);
  return user;
}

int NpcClubData::GetPlayerId(int index) const {
  const std::array ids = {pc_footballer_id1, pc_footballer_id2, pc_footballer_id3, pc_footballer_id4,
                          pc_footballer_id5, pc_footballer_id6, pc_footballer_id7, pc_footballer_id8,
                          pc_footballer_id9, pc_footballer_id10};
  return index >= 0 && index < kFieldPlayers ? ids[index] : 0;
}

int NpcClubData::GetTotalPower() const {
  int total = 0;
  for (int i = 0; i < kFieldPlayers; ++i) {
    // An id without a footballer row adds nothing, so a club with gaps simply totals less.
    if (const auto player = PcFootballerDataManager::Get(GetPlayerId(i)))
      total += player->GetNpcFieldPlayerTotalParam();
  }
  if (const auto keeper = PcFootballerDataManager::Get(pc_footballer_id_keeper))
    total += keeper->GetNpcGoalKeeperTotalParam();
  return total;
}
