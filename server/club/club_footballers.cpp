#include <algorithm>
#include <stdexcept>

#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "server/club/club.h"
#include "server/club/stored_record.h"
#include "server/framework/environment.h"
#include "server/framework/refusal.h"
#include "server/framework/registry.h"

namespace server {
namespace {

// Ids rise with time and are never used again.
SCHEMA(R"(CREATE TABLE IF NOT EXISTS footballers (
  id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, footballer_id INTEGER NOT NULL,
  place INTEGER NOT NULL, record TEXT NOT NULL);
  CREATE INDEX IF NOT EXISTS footballers_of_club ON footballers (user_id))");

// The club holds the footballer that the request names; one that it does not hold may have gone in a trade while its
// game showed him, and the refusal then brings the squad as it is.
template <class Condition>
void RequireHeld(const Condition& held) {
  if (held) return;
  Refusal refusal(StatusCode::USER_FOOTBALLER_NOT_FOUND);
  refusal.footballer_gone = true;
  throw refusal;
}

// Reaching a level grants that level's ability points.
void RiseOneLevel(OwnedFootballerData& footballer, int rarity_id) {
  ++footballer.level;
  footballer.ability_bonus_point += FootballerLevelDataManager::Get(rarity_id, footballer.level)->bonus_point;
}

// At his highest level a footballer has that level whole: its gauge reads full and no experience is left to gain, as
// the level-up report and the lists say with their "0 to the next level". It is the gauge's fullness, not experience
// gathered: his total stays what he has earned, so the report's gain is what the coaches gave up to the cap.
void HoldTheTopLevelWhole(OwnedFootballerData& footballer, int rarity_id) {
  if (footballer.level < footballer.LimitedLevelMax()) return;
  const auto top = FootballerLevelDataManager::Get(rarity_id, footballer.level);
  if (top) footballer.level_experience = std::max(footballer.level_experience, top->experience);
}

}  // namespace

std::vector<OwnedFootballerData> Club::Footballers(Place place) const {
  auto footballers = LoadRecords<OwnedFootballerData>(
      db.Rows("SELECT record FROM footballers WHERE user_id = ? AND place = ? ORDER BY id", id(), place));
  for (OwnedFootballerData& footballer : footballers) footballer.user_id = id();
  return footballers;
}

int Club::FootballerCount(Place place) const {
  return db.Value("SELECT COUNT(*) FROM footballers WHERE user_id = ? AND place = ?", id(), place).Int();
}

int Club::Capacity(Place place) const {
  if (place == Place::ClubHouse) return Constant("MAX_FOOTBALLER_STOCK");
  const auto level = ClubLevelDataManager::Get(user.level);
  return level ? level->footballer_cnt_max : 0;
}

OwnedFootballerData Club::Footballer(int64_t owned_id) const {
  const SqlValue record = db.Value("SELECT record FROM footballers WHERE user_id = ? AND id = ?", id(), owned_id);
  RequireHeld(!record.IsNull());
  auto footballer = LoadRecord<OwnedFootballerData>(record);
  footballer.user_id = id();
  return footballer;
}

Place Club::PlaceOf(int64_t owned_id) const {
  const SqlValue place = db.Value("SELECT place FROM footballers WHERE user_id = ? AND id = ?", id(), owned_id);
  RequireHeld(!place.IsNull());
  return static_cast<Place>(place.Int());
}

bool Club::OwnsFootballer(int footballer_id) const {
  return db.Row("SELECT 1 FROM footballers WHERE user_id = ? AND footballer_id = ?", id(), footballer_id).has_value();
}

OwnedFootballerData Club::AddFootballer(int footballer_id, int level, Place place) {
  const auto master = PcFootballerDataManager::Get(footballer_id);
  if (!master) throw std::runtime_error("the content has no footballer " + std::to_string(footballer_id));
  const int64_t owned_id = db.Insert("INSERT INTO footballers VALUES (NULL, ?, ?, ?, '')", id(), footballer_id, place);

  OwnedFootballerData footballer(owned_id, id(), OwnedFootballerType::Pc, footballer_id);
  footballer.skill_id1 = master->skill_id1;
  footballer.skill_id2 = master->skill_id2;
  footballer.skill_id3 = master->skill_id3;
  footballer.setplay_skill_id = master->setplay_skill_id;
  footballer.passive_skill_id = master->passive_skill_id;
  footballer.other_can_present = master->other_can_present;
  footballer.other_can_trade = master->other_can_trade;
  footballer.level = OwnedFootballerData::LEVEL_1;
  const int target_level = std::min(level, FootballerLevelDataManager::LevelMax(master->rarity_id));
  while (footballer.level < target_level) {
    footballer.experience += FootballerLevelDataManager::Get(master->rarity_id, footballer.level)->experience;
    RiseOneLevel(footballer, master->rarity_id);
  }
  footballer.limit_break = FootballerLevelDataManager::Get(master->rarity_id, footballer.level)->limit_break_number;
  footballer.SetupCommon();
  HoldTheTopLevelWhole(footballer, master->rarity_id);
  Store(footballer);
  return footballer;
}

void Club::Store(const OwnedFootballerData& footballer) {
  RequireHeld(db.Run("UPDATE footballers SET record = ? WHERE user_id = ? AND id = ?", RecordText(footballer), id(),
                     footballer.id));
}

void Club::Move(int64_t owned_id, Place place) {
  if (PlaceOf(owned_id) == place) return;
  Require(FootballerCount(place) < Capacity(place),
          place == Place::Squad ? StatusCode::TOO_MANY_USER_FOOTBALLERS : StatusCode::TOO_MANY_USER_STOCKS);
  Require(place == Place::Squad || !IsInDeck(owned_id), StatusCode::CANNOT_SEND_STOCK_ON_DECK);
  db.Run("UPDATE footballers SET place = ? WHERE id = ?", place, owned_id);
}

void Club::RemoveFootballer(int64_t owned_id) {
  Require(!IsInDeck(owned_id), StatusCode::ITEM_CANNOT_SELL_ON_DECK);
  const OwnedFootballerData gone = Footballer(owned_id);
  db.Run("DELETE FROM footballers WHERE user_id = ? AND id = ?", id(), owned_id);
  ForgetHelperIfGone(gone);
}

void Club::ForgetHelperIfGone(const OwnedFootballerData& gone) {
  if (gone.footballer_type == OwnedFootballerType::Pc && user.helper_pc_footballer_id == gone.footballer_id &&
      !OwnsFootballer(gone.footballer_id))
    user.helper_pc_footballer_id = 0;
}

void Club::AddExperience(OwnedFootballerData& footballer, int experience) {
  Require(experience >= 0 && footballer.commonData);
  const int rarity_id = footballer.commonData->rarity_id;
  const int cap = footballer.LimitedLevelMax();
  while (experience > 0 && footballer.level < cap) {
    const int needed = FootballerLevelDataManager::Get(rarity_id, footballer.level)->experience;
    const int taken = std::clamp(needed - footballer.level_experience, 0, experience);
    experience -= taken;
    footballer.experience += taken;
    footballer.level_experience += taken;
    if (footballer.level_experience < needed) break;
    footballer.level_experience = 0;
    RiseOneLevel(footballer, rarity_id);
  }
  footballer.SetupCommon();
  HoldTheTopLevelWhole(footballer, rarity_id);
  Store(footballer);
}

void Club::BreakLimit(OwnedFootballerData& footballer) {
  Require(footballer.commonData != nullptr);
  // The whole level held at the old cap is only its gauge's fullness: none of it was gathered towards the next level,
  // so with the cap raised he starts that level from nothing, as every level is started, and the next experience lifts
  // him no level for free.
  if (footballer.level >= footballer.LimitedLevelMax()) footballer.level_experience = 0;
  ++footballer.limit_break;
  footballer.SetupCommon();
  HoldTheTopLevelWhole(footballer, footballer.commonData->rarity_id);
  Store(footballer);
}

}  // namespace server
