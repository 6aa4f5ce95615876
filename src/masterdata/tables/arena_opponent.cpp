/*
 * Turns a computer club into an opponent as strong as an arena class asks. GetOpponent picks the
 * class's configuration, converts the club into a user and a deck, and asks for the deck's
 * footballers. MakeCorrection then works out one correction for the whole team, and Raise applies
 * it to each footballer in place. The correction carries data both ways: it goes in with the
 * club's ids and power, and the amounts to add are read from it afterwards.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "masterdata/tables/arena_tables.h"
#include "model/npc_param_correction.h"
#include "model/opponent_data.h"
#include "model/pc_footballer_data.h"

namespace {

using Correction = NpcParamCorrection::NpcParamCorrectionData;
using Dynamic = DynamicFootballerData;

// One seed for all, so that a club is the same opponent for everybody.
constexpr int kCorrectionSeed = 1;

// The order is the pairing: amount 0 goes to finish and amount 11 to stamina, so moving an entry
// sends amounts to the wrong ability.
constexpr std::array kFieldAbilities = {&Dynamic::finish, &Dynamic::heading,    &Dynamic::control,
                                        &Dynamic::assist, &Dynamic::vision,     &Dynamic::defense,
                                        &Dynamic::tackle, &Dynamic::kick_power, &Dynamic::kick_accuracy,
                                        &Dynamic::speed,  &Dynamic::toughness,  &Dynamic::stamina};
constexpr std::array kKeeperAbilities = {&Dynamic::toughness,   &Dynamic::saving,   &Dynamic::jump,
                                         &Dynamic::positioning, &Dynamic::reaction, &Dynamic::coarching};

// Both arrays share N, so a list of abilities whose length differs from its amounts does not
// compile.
template <size_t N>
void AddAbilities(Dynamic& target, const std::array<int Dynamic::*, N>& abilities, const std::array<int, N>& amounts) {
  for (size_t i = 0; i < N; ++i) target.*abilities[i] += amounts[i];
}

// TeamPower sums the footballers' totals, so this has to run before Raise changes any of them.
Correction MakeCorrection(const ArenaNpcClubData& club, const Opponent& opponent,
                          const ArenaNpcConfiguration& strength) {
  Correction correction;
  correction.ClubPower = strength.club_power;
  // Slot i keeps the club's player i, and Raise later uses the same index to find that player's
  // amounts.
  for (int i = 0; i < NpcClubData::kFieldPlayers; ++i) correction.FootballerID[i] = club.GetPlayerId(i);
  correction.FootballerIDKeeper = club.pc_footballer_id_keeper;
  for (const auto& footballer : opponent.user_footballers) correction.TeamPower += footballer->GetTotal();
  correction.Skill1Level = strength.skill1_level;
  correction.Skill2Level = strength.skill2_level;
  correction.Skill3Level = strength.skill3_level;
  correction.SetplaySkillLevel = strength.setplay_skill_level;
  NpcParamCorrection().SetNpcParamCorrection(correction, club.formation_id, kCorrectionSeed);
  return correction;
}

// A skill level of 0 in the configuration leaves that skill as it is.
void Raise(OwnedFootballerData& footballer, const Correction& correction) {
  if (correction.Skill1Level > 0) footballer.SetNpcSkill1Level(correction);
  if (correction.Skill2Level > 0) footballer.SetNpcSkill2Level(correction);
  if (correction.Skill3Level > 0) footballer.SetNpcSkill3Level(correction);
  if (correction.SetplaySkillLevel > 0) footballer.SetNpcSetplaySkillLevel(correction);
  if (!footballer.commonData || !footballer.dynamicData) return;

  if (footballer.commonData->IsGoalKeeper()) {
    AddAbilities(*footballer.dynamicData, kKeeperAbilities, correction.GoalkeeperParam.Param);
    return;
  }
  // An id that is not in the list gives a slot equal to the size, and no abilities are added. An
  // id in the third place gives slot 2 and so FieldPlayerParam[2].
  const size_t slot =
      std::ranges::find(correction.FootballerID, footballer.footballer_id) - correction.FootballerID.begin();
  if (slot < correction.FootballerID.size())
    AddAbilities(*footballer.dynamicData, kFieldAbilities, correction.FieldPlayerParam[slot].Param);
}

// The result is also empty when the class row has no configuration for that type.
std::optional<ArenaNpcConfiguration> StrengthOf(const ArenaClassData& arena_class,
                                                ArenaClassesDataManager::ArenaNpcType type) {
  switch (type) {
    case ArenaClassesDataManager::ArenaNpcType::Npc:
      return arena_class.npc_opponent_configuration_result;
    case ArenaClassesDataManager::ArenaNpcType::Promotion:
      return arena_class.promotion_opponent_configuration_result;
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<Opponent> ArenaClassesDataManager::GetOpponent(const Row& arena_class_data, ArenaNpcType arena_npc_type,
                                                               int arena_npc_clubs_id) {
  const auto club = ArenaNpcClubDataManager::Get(arena_npc_clubs_id);
  const auto strength = arena_class_data ? StrengthOf(*arena_class_data, arena_npc_type) : std::nullopt;
  if (!club || !strength) return nullptr;

  auto opponent = std::make_shared<Opponent>();
  opponent->other_user = club->GetConvertOtherUser();
  opponent->other_user->level = strength->club_level;
  opponent->other_user->friend_count.reset();
  opponent->user_team = club->GetConvertTeamData();
  opponent->user_footballers = NpcFootballersOf::Ask(opponent->user_team, 0).values();
  // An opponent without footballers is refused here, before their powers are summed.
  if (opponent->user_footballers.empty()) return nullptr;

  const Correction correction = MakeCorrection(*club, *opponent, *strength);
  for (const auto& footballer : opponent->user_footballers) Raise(*footballer, correction);
  return opponent;
}
