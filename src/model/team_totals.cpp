// The captain's bonus, the sums that the formation header shows, and a deck's power.
#include <algorithm>
#include <numeric>
#include <utility>

#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "model/opponent_data.h"
#include "model/passive_skill.h"
#include "model/pc_footballer_data.h"
#include "model/team.h"
#include "model/team_hooks.h"
#include "platform/base/text.h"

namespace {

// With a factor of 0.5, a captain's bonus of 40 gives 20 to each of the others.
int BonusForOthers(int captains_bonus) {
  const float factor = MatchConstantDataManager::GetFloatValue("CAPTAINCY_FACTOR_FOR_OTHERS");
  return platform::ToInt(static_cast<float>(captains_bonus) * factor);
}

// The member pointer lets one loop serve rarity, weight and nationality. Entries must not be null,
// as they are read without a test.
std::vector<int> ValuesOf(const Team::PlayerList& players, int PlayerValues::* field) {
  std::vector<int> values;
  for (const Ref<Player>& player : players) values.push_back((*player).*field);
  return values;
}

int Sum(const std::vector<int>& values) { return std::accumulate(values.begin(), values.end(), 0); }

int Count(const std::vector<int>& values, int wanted) { return static_cast<int>(std::ranges::count(values, wanted)); }

// Tests for null, because Members() can hold empty places.
int CountHelpers(const auto& players) {
  return static_cast<int>(std::ranges::count_if(players, [](const auto& each) { return each && each->IsHelper(); }));
}

// The deck stores the captain as a place that counts from 1, so 3 means the element at index 2. An
// unset or out-of-range number gives 0, for which GetPower is meant to find no captain.
int64_t CaptainId(const TeamData& deck) {
  const int64_t number = deck.role_captain_num.value_or(0);
  return number >= 1 && number <= TeamDefine::ROLE_GK_POSITION_ID ? deck.PlayersOnThePitch()[number - 1] : 0;
}

}  // namespace

// Without a captain both shares are 0, and they are still written, which clears what an earlier
// captain gave.
void Team::UpdateCaptaincyBonus() {
  const Ref<Player> captain = GetRolePlayerData(TeamRole::Captain);
  const int own = captain ? captain->CalcCaptaincyBonusForCaptain() : 0;
  const int others = captain ? BonusForOthers(own) : 0;
  // The keeper comes first, as the back line shares his coaching.
  if (const auto keeper = GetGoalKeeperData()) {
    // The old bonus is taken off before the new one is set, so that repeated updates start from
    // the same state.
    keeper->CancelBonusCaptaincy();
    keeper->SetBonusCaptaincy(keeper == captain ? own : others);
  }
  for (int i = 0; i < TeamDefine::FIELD_PLAYER_NUM; ++i) {
    if (const auto player = GetFieldPlayerData(i))
      player->SetCaptaincyBonus(player == captain ? own : others, static_cast<bool>(captain));
  }
}

void Team::SumTheTotal() {
  // The captaincy shares and the tactics list are renewed first, because the sums below read the
  // players' totals after those changes.
  UpdateCaptaincyBonus();
  UpdateActiveTacticsSkillList();
  const Ref<GoalKeeper> keeper = GetGoalKeeperData();
  // These assignments also reset the sums of the last call, with or without a keeper. His bonus is
  // added to Total() here: 300 and a bonus of 20 make 320. A field player's mTotal is added as it
  // stands, and his bonus is counted separately in mTotalBonus.
  mTotalBonus = keeper ? keeper->mBonusTotal() : 0;
  mTotalParameter = keeper ? keeper->Total() + mTotalBonus : 0;
  for (int i = 0; i < TeamDefine::FIELD_PLAYER_NUM; ++i) {
    const Ref<FieldPlayer> player = GetFieldPlayerData(i);
    if (!player) continue;
    mTotalBonus += player->mBonusTotal;
    mTotalParameter += player->mTotal;
  }
}

void Team::UpdateTheTotal() {
  // SwitchPlayerTeam raises this flag while it exchanges players one by one.
  if (mIsSwitchingTeamList) return;
  SumTheTotal();
  SetTeamCostLabel(m_deckLimit, true);
}

void Team::SetTeamCostLabel(std::shared_ptr<DeckLimit> limit, bool display) {
  // A null limit is replaced by the one that the hook supplies. It is stored before the display
  // hook runs, since that hook gets the team itself.
  m_deckLimit = limit ? std::move(limit) : TeamHooks::NewDeckLimit::Ask();
  if (display) TeamHooks::ShowTeamCost::Ask(*this);
}

// A sum and not a maximum, in spite of the name: rarities of 5, 4 and 3 give 12. GetMaxTotalWeight
// adds up weights in the same way.
int Team::GetMaxRearityCost() const { return Sum(ValuesOf(PlayersOnThePitch(), &Player::mRarityCount)); }

int Team::GetRarityTypeNum(int rarity_type) const {
  return Count(ValuesOf(PlayersOnThePitch(), &Player::mRarityType), rarity_type);
}

int Team::GetMaxRearity() const {
  int highest = 0;
  for (const Ref<Player>& player : PlayersOnThePitch()) highest = std::max(highest, player->mRarityCount);
  return highest;
}

int Team::GetMinRearity() const {
  const std::vector<int> rarities = ValuesOf(PlayersOnThePitch(), &Player::mRarityCount);
  // Taking the minimum of an empty range is undefined, so an empty pitch is answered with 0
  // beforehand.
  return rarities.empty() ? 0 : std::ranges::min(rarities);
}

int Team::GetMaxTotalWeight() const { return Sum(ValuesOf(PlayersOnThePitch(), &Player::mWeight)); }

int Team::GetNationalityNum(int nationality_id) const {
  return Count(ValuesOf(PlayersOnThePitch(), &Player::mNationalityID), nationality_id);
}

int Team::GetFriendPlayerNum() const { return CountHelpers(Members()); }

int Team::GetSettingFriendPlayerNum() const { return CountHelpers(Players()); }

int Team::CalcCaptaincyBonusForCaptainForTopScene(const std::shared_ptr<OwnedFootballerData>& captain) {
  if (!captain || !captain->commonData) return 0;
  // The level is cut at the cap and scales the talent. With a cap of 50 and a talent of 80, level
  // 30 gives 30 * 80 / 50 = 48, and level 60 counts as 50 and gives 80. A cap of 0 is answered
  // first, as it would be a division by zero.
  const int cap = FootballerLevelDataManager::GetLevelMax(captain->commonData->rarity_id, 0);
  return cap == 0 ? 0 : std::min(captain->level, cap) * captain->commonData->talent_captaincy / cap;
}

// Works from records alone, without player objects. The three parts come back through the
// references and their sum is the result; they are zeroed before the first return, so a missing
// deck or keeper leaves them all at 0.
int Team::GetPower(const std::shared_ptr<TeamData>& deck,
                   const std::vector<std::shared_ptr<OwnedFootballerData>>& footballers, int& param, int& bonus,
                   int& boost, bool is_top_scene) {
  param = bonus = boost = 0;
  if (!deck) return 0;
  // One for each of the eleven, with his record.
  const PassiveSkill::List skills = deck->PassiveSkillsOnThePitch(footballers);
  const auto skill_of = [&](int64_t id) {
    const auto found = std::ranges::find(skills, id, [](const auto& skill) { return skill->m_footballer_data->id; });
    return found != skills.end() ? *found : nullptr;
  };
  const auto keeper = skill_of(deck->goalKeeper);
  if (!keeper || !keeper->m_footballer_data->dynamicData) return 0;

  const auto captain = skill_of(CaptainId(*deck));
  const int own = captain ? CalcCaptaincyBonusForCaptainForTopScene(captain->m_footballer_data) : 0;
  const int others = captain ? BonusForOthers(own) : 0;
  const int coaching = keeper->Boosted(keeper->m_footballer_data->dynamicData->coarching);
  // Both pointers come from the same list, so comparing them tells whether the keeper is the
  // captain.
  const int keepers_share = keeper == captain ? own : others;
  const bool coaches_better =
      is_top_scene && GoalKeeper::IsCaptaincyBonusIsCoachingForTopScene(keeper->m_footballer_data, keepers_share);
  // The keeper's captaincy share may count as coaching: 80 with a share of 20 makes 100. It has to
  // be settled before the loop, because the field players' bonuses are worked out from it.
  const int full_coaching = coaching + (coaches_better ? keepers_share : 0);

  for (const auto& skill : skills) {
    const auto& record = skill->m_footballer_data;
    const auto place = std::ranges::find(deck->fieldPlayers, record->id);
    // Anyone outside the field places, such as the keeper, gets -1 and so no field bonus.
    const int slot = place != deck->fieldPlayers.end() ? static_cast<int>(place - deck->fieldPlayers.begin()) : -1;
    param += record->GetTotal();
    boost += record->GetTotalBoost(skill);
    if (slot >= 0) bonus += FieldPlayer::GetBonusTotalPoint(record, skill, deck, slot, full_coaching, is_top_scene);
    // Captaincy shares are added here for the top scene alone, and they need the common data.
    if (!is_top_scene || !record->commonData) continue;

    const int share = skill == captain ? own : others;
    if (record->commonData->IsGoalKeeper()) {
      bonus += GoalKeeper::GetApplyCaptaincyBonus(share);
    } else {
      const int type = FieldPlayer::GetPositionBonusID(record, deck, slot, coaching);
      bonus += FieldPlayer::GetApplyCaptaincyBonus(record, deck, share, type, full_coaching, skill);
    }
  }
  return param + boost + bonus;
}

// An opponent carries his own deck and footballers, so the same sum serves him, without the
// additions for the top scene.
int Team::GetPower(const std::shared_ptr<Opponent>& opponent, int& param, int& bonus, int& boost) {
  return opponent ? GetPower(opponent->user_team, opponent->user_footballers, param, bonus, boost, false) : 0;
}
