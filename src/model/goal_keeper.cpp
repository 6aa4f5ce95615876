/*
 * Fills a keeper's six abilities from an owned record, a master record or an NPC's, gives the
 * captain's bonus to the best of them, and keeps first-half copies. The loops run over kAbilities,
 * whose row numbers double as the values of the captaincy enum and the positions in each six-value
 * array. Abilities have to be set before the bonus, because the choice compares their boosted
 * values.
 */
#include "model/goal_keeper.h"

#include <algorithm>

#include "masterdata/tables/constant_tables.h"
#include "match/engine/player_game_back_up_data.h"
#include "model/ability_lists.h"
#include "model/pc_footballer_data.h"

REGISTER_COMPONENT(GoalKeeper);

namespace {

using Abilities = std::array<int, 6>;
using Sort = GoalKeeper::AbilitySortForCaptaincyBonus;
using V = GoalKeeperValues;
using B = PlayerGameBackUpData;

using Ability = HalfTimeAbility<V>;

// In captaincy order.
constexpr Ability kAbilities[] = {
    {&V::mToughness, &V::mToughnessBonus, &V::mToughnessFirstHalf, &V::mToughnessBonusFirstHalf,
     &B::mToughnessFirstHalf, &B::mToughnessBonusFirstHalf},
    {&V::mSaving, &V::mSavingBonus, &V::mSavingFirstHalf, &V::mSavingBonusFirstHalf, &B::mSavingFirstHalf,
     &B::mSavingBonusFirstHalf},
    {&V::mJump, &V::mJumpBonus, &V::mJumpFirstHalf, &V::mJumpBonusFirstHalf, &B::mJumpFirstHalf,
     &B::mJumpBonusFirstHalf},
    {&V::mPositioning, &V::mPositioningBonus, &V::mPositioningFisrtHalf, &V::mPositioningBonusFisrtHalf,
     &B::mPositioningFisrtHalf, &B::mPositioningBonusFisrtHalf},
    {&V::mReaction, &V::mReactionBonus, &V::mReactionFisrtHalf, &V::mReactionBonusFisrtHalf, &B::mReactionFisrtHalf,
     &B::mReactionBonusFisrtHalf},
    {&V::mCoarching, &V::mCoarchingBonus, &V::mCoarchingFisrtHalf, &V::mCoarchingBonusFisrtHalf,
     &B::mCoarchingFisrtHalf, &B::mCoarchingBonusFisrtHalf},
};

int MaxBonus() { return GameConstantDataManager::Get("GK_MAX_TACTICAL_BONUS")->intValue; }

// The earliest wins a tie.
Sort Best(const Abilities& values) { return static_cast<Sort>(std::ranges::max_element(values) - values.begin()); }

// Matches by index alone, so the array must be in captaincy order: added[0] goes to toughness,
// added[5] to mCoarching.
void Add(GoalKeeper& keeper, const Abilities& added) {
  for (size_t i = 0; i < added.size(); ++i) keeper.*kAbilities[i].value += added[i];
}

}  // namespace

int GoalKeeper::Total() const { return Jump() + Saving() + Toughness() + Positioning() + Reaction() + Coarching(); }

int GoalKeeper::OrgTotal() const { return mJump + mSaving + mToughness + mPositioning + mReaction + mCoarching; }

int GoalKeeper::mBonusTotal() const {
  return mJumpBonus + mSavingBonus + mToughnessBonus + mPositioningBonus + mReactionBonus + mCoarchingBonus;
}

void GoalKeeper::ReuseReset() {
  Player::ReuseReset();
  for (const Ability& ability : kAbilities) this->*ability.first_half = this->*ability.first_half_bonus = 0;
}

void GoalKeeper::SetAbilities(const AbilityList& abilities) {
  // KeeperAbilities picks six of the 17 values and has to return them in the order of kAbilities,
  // or they would land in the wrong fields.
  const Abilities values = KeeperAbilities(abilities);
  for (size_t i = 0; i < values.size(); ++i) this->*kAbilities[i].value = values[i];
}

void GoalKeeper::SetParameter(const std::shared_ptr<OwnedFootballerData>& owned) {
  // Returning before the base call means that an incomplete record changes nothing at all.
  if (!owned || !owned->dynamicData) return;
  Player::SetParameter(owned);
  SetAbilities(AbilitiesOf(*owned->dynamicData));
}

void GoalKeeper::SetParameter(const std::shared_ptr<CommonFootballerData>& master) {
  if (!master) return;
  Player::SetParameter(master);
  const auto owned = GetOwnedFootballer();
  // With an owned record he gets the abilities of his level, otherwise the master's unleveled
  // ones.
  SetAbilities(owned ? LeveledAbilitiesOf(*owned) : master->UnlevelAbilities());
}

void GoalKeeper::SetNPCParameter(const std::shared_ptr<PcFootballerData>& master, const Correction& correction) {
  if (!master) return;
  Player::SetNPCParameter(master, correction);
  SetAbilities(master->UnlevelAbilities());
  // The correction comes last, since SetAbilities overwrites the fields that it adds to.
  Add(*this, correction.GoalkeeperParam.Param);
}

void GoalKeeper::SetParameterByLevel(const std::shared_ptr<CommonFootballerData>& master, int level,
                                     const std::shared_ptr<MaxFootballerData>& max, int limit_break) {
  // At level 1 without a limit break the abilities already set stay, and max is not added either.
  // Level 1 with a limit break of 1 does go on.
  if (!master || (level <= 1 && limit_break <= 0)) return;
  SetAbilities(AbilitiesAt(master, level, limit_break));
  AddAbility(max);
}

void GoalKeeper::AddAbility(const std::shared_ptr<MaxFootballerData>& max) {
  if (max) Add(*this, KeeperAbilities(AbilitiesOf(*max)));
}

void GoalKeeper::SetBonusCaptaincy(int bonus) {
  mCaptaincyBonus = bonus;
  addCaptaincyBonus();
}

void GoalKeeper::addCaptaincyBonus() {
  // Below 1 no ability is chosen and the bonus fields stay as they are; CancelBonusCaptaincy is
  // what takes a bonus back.
  if (mCaptaincyBonus < 1) return;
  // Boosts can change the choice: saving 70 beats jump 68, but not if a boost lifts jump to 75.
  // The result is kept so that the bonus can be found again when it is cancelled.
  m_captaincyBonusParameter = Best({Toughness(), Saving(), Jump(), Positioning(), Reaction(), Coarching()});
  // Assigned, not added, so a repeated call with the same best ability does not pile up. With a
  // cap of 20, a bonus of 25 gives 20.
  this->*kAbilities[static_cast<size_t>(m_captaincyBonusParameter)].bonus = std::min(mCaptaincyBonus, MaxBonus());
}

void GoalKeeper::CancelBonusCaptaincy() {
  const auto index = static_cast<size_t>(m_captaincyBonusParameter);
  // Clears just the ability chosen last; the check keeps a value outside the six rows from
  // indexing the table.
  if (index < std::size(kAbilities)) this->*kAbilities[index].bonus = 0;
  mCaptaincyBonus = 0;
}

int GoalKeeper::GetApplyCaptaincyBonus(int captaincy_bonus) {
  const int cap = MaxBonus();
  // With a cap of 20, 15 stays 15 and 25 becomes 20. A cap below 0 turns a larger bonus into 0.
  return captaincy_bonus <= cap ? captaincy_bonus : std::max(cap, 0);
}

bool GoalKeeper::IsCaptaincyBonusIsCoachingForTopScene(const std::shared_ptr<OwnedFootballerData>& owned,
                                                       int captain_bonus) {
  // Compares the record's values without boosts, unlike addCaptaincyBonus. Coaching is last in the
  // order and loses ties, so it must be strictly higher than the other five.
  return captain_bonus >= 1 && owned && owned->dynamicData &&
         Best(KeeperAbilities(AbilitiesOf(*owned->dynamicData))) == Sort::Coaching;
}

void GoalKeeper::SaveParametersInFirstHalf() { SaveFirstHalf<V>(*this, kAbilities); }

void GoalKeeper::SetBackupData(const PlayerGameBackUpData& entry) {
  Player::SetBackupData(entry);
  TakeFirstHalf<V>(*this, kAbilities, entry);
}

void GoalKeeper::OnCopiedFrom(const Component& source) {
  Player::OnCopiedFrom(source);
  // Assigns the whole values base at once, so a field added to GoalKeeperValues is copied too. The
  // cast requires the source to be a GoalKeeper.
  GoalKeeperValues::operator=(static_cast<const GoalKeeper&>(source));
}
