/*
 * Turns a deck's numbered id fields into working arrays and back, and answers questions about the
 * deck from those arrays. ParamToWork reads the fields and then derives the reserves from the
 * session's owned footballers, so it has to run again when either changes. WorkToParam goes the
 * other way and leaves the reserves alone. Tables of member pointers give the numbered fields an
 * index that both directions share.
 */
#include "model/team_data.h"

#include <algorithm>
#include <utility>

#include "core/game_state_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "model/owned_footballer_data.h"
#include "model/passive_skill.h"
#include "model/team.h"
#include "platform/base/json_mapper.h"

namespace {

using IdField = std::optional<int64_t> TeamData::*;

// Entry i belongs to fieldPlayers[i], so fieldPlayers[0] is user_footballer_id1. The loops run to
// the size of the array, so the table needs FIELD_PLAYER_NUM entries.
constexpr IdField kFieldPlayerIds[] = {&TeamData::user_footballer_id1, &TeamData::user_footballer_id2,
                                       &TeamData::user_footballer_id3, &TeamData::user_footballer_id4,
                                       &TeamData::user_footballer_id5, &TeamData::user_footballer_id6,
                                       &TeamData::user_footballer_id7, &TeamData::user_footballer_id8,
                                       &TeamData::user_footballer_id9, &TeamData::user_footballer_id10};
constexpr IdField kBenchIds[] = {&TeamData::user_footballer_id_bench1, &TeamData::user_footballer_id_bench2,
                                 &TeamData::user_footballer_id_bench3, &TeamData::user_footballer_id_bench4,
                                 &TeamData::user_footballer_id_bench5, &TeamData::user_footballer_id_bench6,
                                 &TeamData::user_footballer_id_bench7};
// SetDeckFlag and DeckFlag both walk this table; a flag without a row is neither copied nor found.
constexpr std::pair<const char*, int TeamData::*> kDeckFlags[] = {
    {"DECK_TYPE_MAIN", &TeamData::main_deck_flag},
    {"DECK_TYPE_CUP", &TeamData::cup_deck_flag},
    {"DECK_TYPE_REGULATION_CUP", &TeamData::regulation_cup_deck_flag},
    {"DECK_TYPE_GUILD_CUP", &TeamData::guild_cup_deck_flag},
    {"DECK_TYPE_SPARE_1", &TeamData::spare_deck_flag1},
    {"DECK_TYPE_SPARE_2", &TeamData::spare_deck_flag2},
    {"DECK_TYPE_SPARE_3", &TeamData::spare_deck_flag3},
    {"DECK_TYPE_SPARE_4", &TeamData::spare_deck_flag4},
    {"DECK_TYPE_SPARE_5", &TeamData::spare_deck_flag5},
    {"DECK_TYPE_SPARE_6", &TeamData::spare_deck_flag6}};

void ReadSlots(TeamData& team) {
  for (size_t i = 0; i < team.fieldPlayers.size(); ++i)
    team.fieldPlayers[i] = TeamData::ToLong(team.*kFieldPlayerIds[i]);
  team.goalKeeper = TeamData::ToLong(team.user_footballer_id_keeper);
  for (size_t i = 0; i < team.subPlayers.size(); ++i) team.subPlayers[i] = TeamData::ToLong(team.*kBenchIds[i]);
}

// A deck that is not the user's gets no reserves, as the session's footballers do not belong to
// it.
std::vector<int64_t> FootballersOutside(const TeamData& team, bool trade_out) {
  std::vector<int64_t> ids;
  if (!team.m_isUser) return ids;
  for (const auto& [id, owned] : GameStateManager::mOwnedFootballerData.mValue()) {
    if (!team.IsPlayerInTeam(owned->id) && !(trade_out && owned->other_trade >= 1)) ids.push_back(owned->id);
  }
  return ids;
}

void CopyWithoutReserves(const TeamData& from, TeamData& to) {
  std::vector<int64_t> reserves = to.reserves;
  to = from;
  to.reserves = std::move(reserves);
}

}  // namespace

// The slots are read first because the reserves are whoever IsPlayerInTeam does not find in them.
// A bench of 5, 0, 7 closes up to 5, 7, 0, while the numbered fields keep the gap until
// WorkToParam runs.
void TeamData::ParamToWork(bool trade_out) {
  ReadSlots(*this);
  // The loader stops at the first gap, so nobody may stand behind one.
  std::fill(std::remove(subPlayers.begin(), subPlayers.end(), 0), subPlayers.end(), 0);
  reserves = FootballersOutside(*this, trade_out);
}

void TeamData::WorkToParam() {
  for (size_t i = 0; i < fieldPlayers.size(); ++i) this->*kFieldPlayerIds[i] = ToLongNull(fieldPlayers[i]);
  user_footballer_id_keeper = ToLongNull(goalKeeper);
  for (size_t i = 0; i < subPlayers.size(); ++i) this->*kBenchIds[i] = ToLongNull(subPlayers[i]);
  // Equals compares the cup number, so a deck that had one no longer equals a copy taken before
  // this call.
  cup_number.reset();
}

void TeamData::SetDeckFlag(const TeamData& other) {
  for (const auto& [name, flag] : kDeckFlags) this->*flag = other.*flag;
}

// The clone's reserves are empty, since the new deck's own list is the one that is kept.
std::shared_ptr<TeamData> TeamData::Clone() const {
  auto clone = std::make_shared<TeamData>();
  CopyWithoutReserves(*this, *clone);
  return clone;
}

void TeamData::CopyFrom(const std::shared_ptr<const TeamData>& source) {
  if (source) CopyWithoutReserves(*source, *this);
}

// Members declared DERIVED are compared one by one beside the JSON. Two nulls count as different.
bool TeamData::Equals(const std::shared_ptr<const TeamData>& a, const std::shared_ptr<const TeamData>& b) {
  return a && b && platform::ToJson(*a) == platform::ToJson(*b) && a->cup_number == b->cup_number &&
         a->fieldPlayers == b->fieldPlayers && a->goalKeeper == b->goalKeeper && a->subPlayers == b->subPlayers &&
         a->m_isUser == b->m_isUser;
}

// Id 0 matches an empty slot, so ask only about real ids.
bool TeamData::IsPlayerInTeam(int64_t id) const {
  return id == goalKeeper || std::ranges::count(fieldPlayers, id) > 0 || std::ranges::count(subPlayers, id) > 0;
}

bool TeamData::CheckDeckType(int deck_type) const {
  // The cast is needed because DeckFlag hands out a writable pointer; here it is only read.
  const int* flag = const_cast<TeamData*>(this)->DeckFlag(deck_type);
  return flag && *flag == 1;
}

int* TeamData::DeckFlag(int deck_type) {
  for (const auto& [name, flag] : kDeckFlags) {
    if (GameConstantDataManager::Get(name)->intValue == deck_type) return &(this->*flag);
  }
  return nullptr;
}

// The list has eleven entries even when places are empty, and those appear as 0.
std::vector<int64_t> TeamData::PlayersOnThePitch() const {
  std::vector<int64_t> ids(fieldPlayers.begin(), fieldPlayers.end());
  ids.push_back(goalKeeper);
  return ids;
}

PassiveSkill::List TeamData::PassiveSkillsOnThePitch(
    const std::vector<std::shared_ptr<OwnedFootballerData>>& owned) const {
  std::vector<int64_t> missing = PlayersOnThePitch();
  std::vector<std::shared_ptr<OwnedFootballerData>> eleven;
  PassiveSkill::List skills;
  for (const auto& footballer : owned) {
    // Erasing the id ticks the footballer off, so a second record with the same id is skipped. The
    // result follows the order of `owned`, not that of the pitch.
    if (!footballer || std::erase(missing, footballer->id) == 0) continue;
    eleven.push_back(footballer);
    skills.push_back(std::make_shared<PassiveSkill>(footballer));
  }
  const auto boosts = NationalityBoostSkillDataManager::EnableNationalityBoostSkillDatas(true, eleven);
  const PassiveSkill::Situation situation{.my_formation_id = formation_id, .is_player_team = m_isUser};
  // This needs a loop of its own: each skill is given the whole list and the boosts of the whole
  // eleven, so all of them must be collected first.
  for (const auto& skill : skills) skill->ApplyIfConditionsAreMet(skills, {}, situation, boosts, nullptr);
  return skills;
}

std::string TeamData::ToString() const { return platform::ValueOf(*this).Print(); }

// Looks the deck up by number, so changes made only to a separate clone do not count.
std::optional<int> TeamData::GetTotalTeamPower() const {
  const auto deck = GameStateManager::GetTeamData(deck_num);
  if (!deck) return {};
  int param = 0, bonus = 0, boost = 0;
  return Team::GetPower(deck, GameStateManager::mOwnedFootballerData.mValue().values(), param, bonus, boost, true);
}
