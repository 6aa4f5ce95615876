/*
 * Computes a field player's twelve abilities, the bonuses that his position, the keeper's coaching
 * and the captain add to them, and the total of it all. Setters fill the base values; Positioning
 * then picks a position type for the slot, writes the bonuses, adds the captain's and sums up. The
 * static functions get their figures from an owned record and a deck, with no built player,
 * through the same GetBonusPoint and coaching formulas. kAbilities ties both halves together: its
 * order is the index used by every twelve-element array here.
 */
#include "model/field_player.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "avatar/avatar_controller.h"
#include "core/game_state_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/formation_tables.h"
#include "match/engine/player_game_back_up_data.h"
#include "model/ability_lists.h"
#include "model/passive_skill.h"
#include "model/team_manager.h"
#include "platform/base/text.h"

REGISTER_COMPONENT(FieldPlayer);

namespace {

using Abilities = FieldPlayer::Abilities;
using V = FieldPlayerValues;
using B = PlayerGameBackUpData;

using Ability = HalfTimeAbility<V>;

// In captaincy order.
constexpr Ability kAbilities[] = {
    {&V::mAgility, &V::mAgilityBonus, &V::mAgilityFirstHalf, &V::mAgilityBonusFirstHalf, &B::mAgilityFirstHalf,
     &B::mAgilityBonusFirstHalf},
    {&V::mHeader, &V::mHeaderBonus, &V::mHeaderFirstHalf, &V::mHeaderBonusFirstHalf, &B::mHeaderFirstHalf,
     &B::mHeaderBonusFirstHalf},
    {&V::mControl, &V::mControlBonus, &V::mControlFirstHalf, &V::mControlBonusFirstHalf, &B::mControlFirstHalf,
     &B::mControlBonusFirstHalf},
    {&V::mAssist, &V::mAssistBonus, &V::mAssistFirstHalf, &V::mAssistBonusFirstHalf, &B::mAssistFirstHalf,
     &B::mAssistBonusFirstHalf},
    {&V::mVision, &V::mVisionBonus, &V::mVisionFirstHalf, &V::mVisionBonusFirstHalf, &B::mVisionFirstHalf,
     &B::mVisionBonusFirstHalf},
    {&V::mDefense, &V::mDefenseBonus, &V::mDefenseFirstHalf, &V::mDefenseBonusFirstHalf, &B::mDefenseFirstHalf,
     &B::mDefenseBonusFirstHalf},
    {&V::mTackle, &V::mTackleBonus, &V::mTackleFirstHalf, &V::mTackleBonusFirstHalf, &B::mTackleFirstHalf,
     &B::mTackleBonusFirstHalf},
    {&V::mShotPower, &V::mShotBonus, &V::mShotPowerFirstHalf, &V::mShotBonusFirstHalf, &B::mShotPowerFirstHalf,
     &B::mShotBonusFirstHalf},
    {&V::mShotAccuracy, &V::mShotAccuracyBonus, &V::mShotAccuracyFirstHalf, &V::mShotAccuracyBonusFirstHalf,
     &B::mShotAccuracyFirstHalf, &B::mShotAccuracyBonusFirstHalf},
    {&V::mSpeed, &V::mSpeedBonus, &V::mSpeedFirstHalf, &V::mSpeedBonusFirstHalf, &B::mSpeedFirstHalf,
     &B::mSpeedBonusFirstHalf},
    {&V::mToughness, &V::mToughnessBonus, &V::mToughnessFirstHalf, &V::mToughnessBonusFirstHalf,
     &B::mToughnessFirstHalf, &B::mToughnessBonusFirstHalf},
    {&V::mStamina, &V::mStaminaBonus, &V::mStaminaFirstHalf, &V::mStaminaBonusFirstHalf, &B::mStaminaFirstHalf,
     &B::mStaminaBonusFirstHalf},
};
// Defence is singled out because it is the one bonus that coaching raises.
constexpr size_t kDefence = static_cast<size_t>(FieldPlayer::AbilitySortForCaptaincyBonus::Defence);

int MaxBonus() { return GameConstantDataManager::Get("FP_MAX_TACTICAL_BONUS")->intValue; }

float CoachingFactor() { return MatchConstantDataManager::GetFloatValue("DEFENSE_LINE_COACHING_FACTOR"); }

int Sum(const Abilities& values) { return std::accumulate(values.begin(), values.end(), 0); }

// Relies on the back line's types standing first in the enum. The test for 0 keeps out -1, which
// means that no type was found.
bool IsBackLine(int type) { return type >= 0 && type <= static_cast<int>(Formation::PositionBonus::RightSideBack); }

// All 0 for a type without a row, which so earns no bonus.
std::array<float, 12> RatesOf(int type) {
  const auto row = PositionBonusDataManager::Get(Formation::GetPositionBonusID(type));
  return row ? BonusRates(*row) : std::array<float, 12>();
}

Abilities BonusPoints(const Abilities& values, int aptitude, int type) {
  const std::array<float, 12> rates = RatesOf(type);
  Abilities bonuses;
  for (size_t i = 0; i < bonuses.size(); ++i) bonuses[i] = FieldPlayer::GetBonusPoint(values[i], aptitude, rates[i]);
  return bonuses;
}

// The back line shares the keeper's coaching.
int WithCoaching(int bonus, int keeper_coaching, int line_size) {
  // For example, a coaching of 80 with a factor of 0.5 and four in the line gives each defender
  // 10, so a bonus of 20 becomes 30. The line size must be above 0.
  const float share = static_cast<float>(keeper_coaching) * CoachingFactor() / static_cast<float>(line_size);
  return std::min(MaxBonus(), bonus + platform::ToInt(share));
}

int WithDeckCoaching(int bonus, int keeper_coaching, const TeamData& deck) {
  // Decks number formations from 1, Formation from 0.
  return WithCoaching(bonus, keeper_coaching, Formation::GetLastLineNum(deck.formation_id - 1));
}

// The best ability; of equals the one with the highest bonus, and then the earliest.
size_t getAbilityToApplyCaptaincyBonus(const Abilities& status, const Abilities& bonuses) {
  size_t best = 0;
  for (size_t i = 1; i < status.size(); ++i) {
    // The pair compares ability first and bonus second: of 90 with bonus 5 and 90 with bonus 8 the
    // second wins. The strict comparison leaves a full tie with the earlier one.
    if (std::pair(status[i], bonuses[i]) > std::pair(status[best], bonuses[best])) best = i;
  }
  return best;
}

// How much of the captain's bonus fits under the cap.
int getApplyCaptaincyBonus(int param_bonus, int captaincy_bonus) {
  // Under a cap of 50, a bonus of 45 leaves room for 5 of a captain's 10. The inner maximum keeps
  // the result from going negative when the bonus is already over the cap.
  return std::min(captaincy_bonus, std::max(MaxBonus() - param_bonus, 0));
}

PositionBonusDataManager::Rows OptionsOfSlot(int formation_id, int slot) {
  const auto formation = FormationDataManager::Get(formation_id);
  // An unknown formation or a slot off the pitch yields no options, which BestType turns into -1.
  if (!formation || slot < 0 || slot >= TeamDefine::FIELD_PLAYER_NUM) return {};
  return PositionBonusDataManager::GetBonusData(formation->position_bonus[slot]);
}

// A single option is taken untried. Otherwise the first with the highest total above 0, or -1.
int BestType(const PositionBonusDataManager::Rows& options, auto total_of_type) {
  // Row ids run one above the position types. total_of_type is not called in this case, so a
  // caller cannot count on its side effects.
  if (options.size() == 1) return options[0]->id - 1;
  int best_type = -1;
  int best_total = 0;
  for (const auto& option : options) {
    const int total = total_of_type(option->id - 1);
    // Of equal totals the earlier option stays, and a total of 0 never wins.
    if (total <= best_total) continue;
    best_total = total;
    best_type = option->id - 1;
  }
  return best_type;
}

// The static calculations read both linked records, so an owned record lacking either earns 0.
bool IsLinked(const FieldPlayer::Owned& owned) { return owned && owned->commonData && owned->dynamicData; }

// With a deck, the defence bonus is that of the back line.
Abilities RecordBonuses(const OwnedFootballerData& owned, int type, const FieldPlayer::Skill& skill,
                        const TeamData* deck, int keeper_coaching) {
  Abilities values = FieldAbilities(AbilitiesOf(*owned.dynamicData));
  // The skill comes before the bonuses, which are worked out from the boosted values.
  for (int& value : values) value = skill ? skill->Boosted(value) : value;
  Abilities bonuses = BonusPoints(values, owned.commonData->GetPositionBonus(type), type);
  if (deck) bonuses[kDefence] = WithDeckCoaching(bonuses[kDefence], keeper_coaching, *deck);
  return bonuses;
}

int RecordTotal(const FieldPlayer::Owned& owned, int type, const FieldPlayer::Deck& deck, int keeper_coaching,
                const FieldPlayer::Skill& skill) {
  // Only back line types need the deck, for the size of the line that shares the coaching.
  return IsBackLine(type) ? FieldPlayer::GetThisDefendersTotalBonus(owned, type, deck, keeper_coaching, skill)
                          : FieldPlayer::GetThisPlayersTotalBonus(owned, type, skill);
}

}  // namespace

Abilities FieldPlayer::BoostedAbilities() const {
  Abilities values;
  for (size_t i = 0; i < values.size(); ++i) values[i] = Boosted(this->*kAbilities[i].value);
  return values;
}

Abilities FieldPlayer::Bonuses() const {
  Abilities bonuses;
  for (size_t i = 0; i < bonuses.size(); ++i) bonuses[i] = this->*kAbilities[i].bonus;
  return bonuses;
}

int FieldPlayer::PlayerPower() const { return Sum(BoostedAbilities()); }

// The sum before any boost and without bonuses, unlike PlayerPower, which boosts each ability
// first.
int FieldPlayer::OrgPlayerPower() const {
  int total = 0;
  for (const auto& ability : kAbilities) total += this->*ability.value;
  return total;
}

int FieldPlayer::Aptitude() const {
  // The cast turns a negative type into a huge index, so one comparison rejects both ends.
  const auto type = static_cast<size_t>(mPositionType);
  return type < mAptitude.size() ? mAptitude[type] : 0;
}

void FieldPlayer::ReuseReset() {
  Player::ReuseReset();
  mAptitude = {};
  mPositionType = {};
  mFormationID = mTotal = mBonusTotal = 0;
  m_isPositioningEnd = mIsNoGame = false;
  // The ability values are left alone; the next SetParameter or SetNPCParameter overwrites them.
  for (const Ability& ability : kAbilities) this->*ability.bonus = this->*ability.first_half_bonus = 0;
}

void FieldPlayer::SetAbilities(const AbilityList& abilities) {
  // Takes the first twelve of the seventeen by position, so kAbilities must keep the order of the
  // list. The remaining five are not read here.
  for (size_t i = 0; i < std::size(kAbilities); ++i) this->*kAbilities[i].value = abilities[i];
}

void FieldPlayer::SetAptitudes(const CommonFootballerData& master) {
  for (int type = 0; type < std::ssize(mAptitude); ++type) mAptitude[type] = master.GetPositionBonus(type);
}

void FieldPlayer::SetParameter(const Owned& owned) {
  // An incomplete record changes nothing, not even what Player would take from it.
  if (!IsLinked(owned)) return;
  Player::SetParameter(owned);
  SetAbilities(AbilitiesOf(*owned->dynamicData));
  SetAptitudes(*owned->commonData);
}

void FieldPlayer::SetParameter(const std::shared_ptr<CommonFootballerData>& master) {
  if (!master) return;
  Player::SetParameter(master);
  const Owned owned = GetOwnedFootballer();
  // An owned footballer brings his levelled values without the allocated points; otherwise the
  // master's unlevelled ones serve.
  SetAbilities(owned ? LeveledAbilitiesOf(*owned) : master->UnlevelAbilities());
  SetAptitudes(*master);
}

void FieldPlayer::SetNPCParameter(const std::shared_ptr<PcFootballerData>& master, const Correction& correction,
                                  int index) {
  if (!master) return;
  Player::SetNPCParameter(master, correction);
  SetAbilities(master->UnlevelAbilities());
  const Abilities& added = correction.FieldPlayerParam.at(index).Param;
  // Added on top of the values just set, so SetAbilities must run first.
  for (size_t i = 0; i < added.size(); ++i) this->*kAbilities[i].value += added[i];
  SetAptitudes(*master);
}

void FieldPlayer::SetParameterByLevel(const std::shared_ptr<CommonFootballerData>& master, int level,
                                      const std::shared_ptr<MaxFootballerData>& max, int limit_break) {
  // At level 1 without limit breaks the abilities already set are kept, and the points in `max`
  // are not added either.
  if (!master || (level <= 1 && limit_break <= 0)) return;
  SetAbilities(AbilitiesAt(master, level, limit_break));
  // Has to follow SetAbilities, which overwrites. AddAbility accumulates, so a second call on the
  // same values would count the points twice.
  AddAbility(max);
}

void FieldPlayer::AddAbility(const std::shared_ptr<MaxFootballerData>& max) {
  if (!max) return;
  const Abilities added = FieldAbilities(AbilitiesOf(*max));
  for (size_t i = 0; i < added.size(); ++i) this->*kAbilities[i].value += added[i];
}

void FieldPlayer::Positioning() {
  m_isPositioningEnd = false;
  Positioning(mPositionID);
  m_isPositioningEnd = true;
}

void FieldPlayer::Positioning(int index) {
  if (index < TeamDefine::INDEX_START_BENCH) {
    // Position bonuses come first: SetBonus overwrites every bonus, and the captain's share goes
    // to an ability chosen with those bonuses in view.
    SetBonus(index);
    addCaptaincyBonus();
  } else {
    // Comes before Reset_Bonus because, while mPositionID is still on the pitch, a captain's bonus
    // of 0 makes SetCaptaincyBonus write the position bonuses again.
    SetCaptaincyBonus(0, false);
    Reset_Bonus();
  }
  CalcTotal();
}

void FieldPlayer::SetBonus(int position_id) {
  const int type = GetPositionBonusID(position_id);
  if (type >= 0 && type < std::ssize(mAptitude)) {
    // Needed even though GetPositionBonusID may have tried this type: after several trials it
    // clears the bonuses, and a single option is never tried.
    setBonus(type);
  } else {
    Reset_Bonus();  // Or the captain's bonus would pile up with every placement.
  }
}

int FieldPlayer::GetPositionBonusID(int position_id) {
  // The player holds the formation counted from 0, while the table counts from 1.
  const auto options = OptionsOfSlot(mFormationID + 1, position_id);
  const int type = BestType(options, [&](int option) {
    // Each option is tried on the player himself, so this is no plain query: it overwrites the
    // bonuses, mPositionType and the totals. The trial totals leave out the captain, whose share
    // is added after the choice.
    setBonus(option);
    CalcTotal();
    return mTotal;
  });
  if (options.size() > 1) Reset_Bonus();
  return type;
}

void FieldPlayer::setBonus(int type) {
  // Set before the bonuses are computed, since Aptitude reads it.
  mPositionType = static_cast<Formation::PositionBonus>(type);
  if (IsBackLine(type)) {
    defenseBonus();
  } else if (type < std::ssize(mAptitude)) {
    SetPosBonus();
  }
}

void FieldPlayer::SetPosBonus() {
  const Abilities bonuses = BonusPoints(BoostedAbilities(), Aptitude(), static_cast<int>(mPositionType));
  // Assigns rather than adds, so repeated placement does not pile up and an earlier captain's
  // share disappears.
  for (size_t i = 0; i < bonuses.size(); ++i) this->*kAbilities[i].bonus = bonuses[i];
}

void FieldPlayer::defenseBonus() {
  SetPosBonus();
  // In a match the coaching comes from the built team's keeper. Outside one it comes from the
  // keeper's record in the deck being edited; without that deck the plain position bonus stands.
  if (!mIsNoGame) {
    mDefenseBonus = getDefenseLineBonus(mDefenseBonus);
  } else if (const Deck deck = TeamManager::mInstance()->mEditTeam->m_CurrentTeamData()) {
    const Owned keeper = GameStateManager::mOwnedFootballerData.mValue().get(deck->goalKeeper);
    mDefenseBonus = WithDeckCoaching(mDefenseBonus, IsLinked(keeper) ? keeper->dynamicData->coarching : 0, *deck);
  }
}

int FieldPlayer::getDefenseLineBonus(int position_bonus) const {
  if (!mHisTeam) return 0;
  const Ref<GoalKeeper> keeper = mHisTeam->GetGoalKeeperData();
  const int line_size = static_cast<int>(mHisTeam->RoleSlots(Team::Roles::LastLine).size());
  // The keeper's coaching counts with its bonus as it stands at this moment, so he has to be
  // placed before the defenders for it to reach them. The minimum of 1 keeps an empty line from
  // dividing by zero.
  return WithCoaching(position_bonus, keeper ? keeper->Coarching() + keeper->mCoarchingBonus : 0,
                      std::max(line_size, 1));
}

void FieldPlayer::Reset_Bonus() {
  for (const Ability& ability : kAbilities) this->*ability.bonus = 0;
}

void FieldPlayer::CalcTotal() {
  // The totals are stored, not derived on demand, so a change to an ability or a bonus shows in
  // them only after this runs.
  mBonusTotal = Sum(Bonuses());
  mTotal = PlayerPower() + mBonusTotal;
}

void FieldPlayer::UpdateUniformNumber(int index) {
  const auto avatar = AvatarCtrl();
  if (avatar && avatar->Model()) avatar->UpdateUniformNumber(index + Team::UNIFORM_NUMBER_OFFSET);
}

void FieldPlayer::SetCaptaincyBonus(int captaincy_bonus, bool calc_total_flag) {
  mCaptaincyBonus = captaincy_bonus;
  const bool on_pitch = mPositionID >= 0 && mPositionID < TeamDefine::FIELD_PLAYER_NUM;
  // Rebuilding the position bonuses is what removes the previous captain's share. A new bonus of 1
  // or more without the flag is merely stored, and Positioning adds it later.
  if (calc_total_flag || (captaincy_bonus < 1 && on_pitch)) SetBonus(mPositionID);
  if (calc_total_flag) addCaptaincyBonus();
  CalcTotal();
}

void FieldPlayer::addCaptaincyBonus() {
  if (mCaptaincyBonus < 1) return;
  // The whole bonus goes to one ability, the player's best after boosts; what exceeds the cap is
  // lost.
  int& bonus = this->*kAbilities[getAbilityToApplyCaptaincyBonus(BoostedAbilities(), Bonuses())].bonus;
  bonus = std::min(bonus + mCaptaincyBonus, MaxBonus());
}

int FieldPlayer::GetBonusPoint(int parameter, int aptitude, float rate) {
  // A rate of 0 means no bonus at all; the formula below would still give a tenth of the ability
  // plus 1.
  if (rate == 0) return 0;
  const auto value = static_cast<float>(parameter);
  // An ability of 80 with aptitude 50 and rate 0.5 earns 8 + 20 + 1 = 29.
  const float bonus = value * 0.1f + static_cast<float>(aptitude) * (value * rate) * 0.01f + 1;
  const int cap = MaxBonus();
  return bonus > static_cast<float>(cap) ? cap : platform::ToInt(bonus);
}

int FieldPlayer::GetThisPlayersTotalBonus(const Owned& owned, int type, const Skill& skill) {
  // No deck is passed, so coaching stays out of the defence bonus.
  return IsLinked(owned) ? Sum(RecordBonuses(*owned, type, skill, nullptr, 0)) : 0;
}

int FieldPlayer::GetThisDefendersTotalBonus(const Owned& owned, int type, const Deck& deck, int keeper_coaching,
                                            const Skill& skill) {
  return IsLinked(owned) && deck ? Sum(RecordBonuses(*owned, type, skill, deck.get(), keeper_coaching)) : 0;
}

int FieldPlayer::GetPositionBonusID(const Owned& owned, const Deck& deck, int position_id, int keeper_coaching) {
  if (!deck) return -1;
  // Ranks the options from records alone and changes no player. No skill is passed, so boosts have
  // no say in the choice of type.
  return BestType(OptionsOfSlot(deck->formation_id, position_id),
                  [&](int type) { return RecordTotal(owned, type, deck, keeper_coaching, nullptr); });
}

int FieldPlayer::GetBonusTotalPoint(const Owned& owned, const Skill& skill, const Deck& deck, int position_id,
                                    int keeper_coaching, bool is_top_scene) {
  // The row holds what Formation would, and reading it does not start the team manager.
  const auto formation = deck ? FormationDataManager::Get(deck->formation_id) : nullptr;
  if (!formation) return 0;
  // The top scene searches for the type with the highest bonus total; other callers take the type
  // that the formation names for the slot.
  const int type = is_top_scene ? GetPositionBonusID(owned, deck, position_id, keeper_coaching)
                                : formation->position_bonus.at(position_id);
  return RecordTotal(owned, type, deck, keeper_coaching, skill);
}

int FieldPlayer::GetApplyCaptaincyBonus(const Owned& owned, const Deck& deck, int captaincy_bonus, int type,
                                        int keeper_coaching, const Skill& skill) {
  if (captaincy_bonus <= 0 || type < 0 || !IsLinked(owned)) return 0;
  const Abilities bonuses =
      RecordBonuses(*owned, type, skill, IsBackLine(type) ? deck.get() : nullptr, keeper_coaching);
  const size_t best = getAbilityToApplyCaptaincyBonus(FieldAbilities(AbilitiesOf(*owned->dynamicData)), bonuses);
  // Returns the part of the captain's bonus that still fits on the best ability, not the ability's
  // new bonus.
  return getApplyCaptaincyBonus(bonuses[best], captaincy_bonus);
}

void FieldPlayer::SaveParametersAndTacticalPointsInFirstHalf() { SaveFirstHalf<V>(*this, kAbilities); }

void FieldPlayer::SetBackupData(const PlayerGameBackUpData& entry) {
  Player::SetBackupData(entry);
  // The table pairs each ability with its first-half fields here and in the backup, so an ability
  // added to it is covered without a change here.
  TakeFirstHalf<V>(*this, kAbilities, entry);
}

void FieldPlayer::OnCopiedFrom(const Component& source) {
  Player::OnCopiedFrom(source);
  // Copies just the FieldPlayerValues part, so a field that should survive copying belongs in that
  // base. The cast requires the source to be a FieldPlayer.
  FieldPlayerValues::operator=(static_cast<const FieldPlayer&>(source));
}
