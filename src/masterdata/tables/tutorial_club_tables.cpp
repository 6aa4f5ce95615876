/*
 * Turns tutorial rows into the objects used for real players: a footballer row becomes an owned
 * footballer with a master record of its own, and a club row becomes another user or user data. A
 * club refers to its footballers by id, and those ids are looked up in the footballer table when
 * its power is added up.
 */
#include "masterdata/tables/tutorial_club_tables.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/other_user.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/table_support.h"
#include "model/owned_footballer_data.h"

REGISTER_TABLE(TutorialFootballerDataManager, .name = "tutorial_footballers", .per_language = true);
REGISTER_TABLE(TutorialClubDataManager, .name = "tutorial_clubs", .per_language = true);
REGISTER_TABLE(TutorialCupOpponentDataManager, .name = "tutorial_cup_opponents");

void TutorialFootballerData::SetupOwnedFootballerData(std::shared_ptr<OwnedFootballerData>& ownData) const {
  ownData = std::make_shared<OwnedFootballerData>(id, 0, OwnedFootballerType::Pc, 0);
  ownData->level = 1;
  ownData->skill_id1 = skill_id1;
  ownData->skill_id2 = skill_id2;
  ownData->skill_id3 = skill_id3;
  ownData->setplay_skill_id = setplay_skill_id;
  ownData->passive_skill_id = passive_skill_id;
}

// The order matters: SetupOwnedFootballerData creates the object and sets level 1, which the level
// lookup below then reads. The dynamic data comes last because it is built from the owned
// footballer, whose master and level records are linked by then.
std::shared_ptr<OwnedFootballerData> TutorialFootballerData::GetOwnedFootballerData() const {
  const Values values = {.rarity_id = rarity_id,
                         .position_id = position_id,
                         .nationality_id = nationality_id,
                         .name = name,
                         .playing_year = playing_year,
                         .abilities = UnlevelAbilities(),
                         .skills = {skill_id1, skill_id2, skill_id3, setplay_skill_id, passive_skill_id}};
  std::shared_ptr<OwnedFootballerData> owned;
  SetupOwnedFootballerData(owned);
  owned->pcData = std::make_shared<PcFootballerData>(values, GetPersonAvatarInfomation().get());
  // Both pointers share one record, so a change through either shows in the other.
  owned->commonData = owned->pcData;
  owned->levelData = FootballerLevelDataManager::Get(rarity_id, owned->level);
  owned->LimitedLevelMax(FootballerLevelDataManager::UnlimitedLevelMax(rarity_id));
  owned->dynamicData = std::make_shared<DynamicFootballerData>(*owned);
  return owned;
}

int TutorialFootballerDataManager::GetNameLength(std::string_view name) {
  return PcFootballerDataManager::GetNameLength(name);
}

int TutorialClubData::GetPlayerId(int index) const {
  const std::array ids = {tutorial_footballer_id1, tutorial_footballer_id2, tutorial_footballer_id3,
                          tutorial_footballer_id4, tutorial_footballer_id5, tutorial_footballer_id6,
                          tutorial_footballer_id7, tutorial_footballer_id8, tutorial_footballer_id9,
                          tutorial_footballer_id10};
  return index >= 0 && index < std::ssize(ids) ? ids[index] : 0;
}

// Field players and the keeper are rated by different totals. An id without a footballer row adds
// nothing, so a club with gaps still gets a sum.
int TutorialClubData::GetTotalPower() const {
  int total = 0;
  for (int i = 0; i < NpcClubData::kFieldPlayers; ++i) {
    if (const auto player = TutorialFootballerDataManager::Get(GetPlayerId(i)))
      total += player->GetFieldPlayerTotalParam();
  }
  if (const auto keeper = TutorialFootballerDataManager::Get(tutorial_footballer_id_keeper))
    total += keeper->GetGoalKeeperTotalParam();
  return total;
}

// The emblem goes in through MakeOtherUser; name, level and hometown are set on the result
// afterwards.
std::shared_ptr<OtherUser> TutorialClubData::GetConvertOtherUser() const {
  const std::shared_ptr<OtherUser> user = MakeOtherUser(emblem_id);
  user->short_club_name = club_name;
  user->level = level;
  user->hometown_id = hometown_id;
  return user;
}

// Starts from the converted OtherUser, so the club's values need to be copied in one place,
// GetConvertOtherUser.
std::shared_ptr<UserData> TutorialClubData::GetConvertUserData() const {
  return GetConvertOtherUser()->GetConvertUserData();
}
