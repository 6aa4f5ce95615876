/*
 * Registers the reward tables and turns their award text into AwardItem lists when a row is set
 * up, so that lookups return rows with the lists already filled. The lookups go by ad type or by
 * teacher award type and value.
 */
#include "masterdata/tables/reward_tables.h"

#include <algorithm>
#include <string>
#include <vector>

#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/table_support.h"

REGISTER_TABLE(AchievementsDataManager, .name = "achievements", .per_language = true);
REGISTER_TABLE(ExternalAchievementsDataManager, .name = "external_achievements", .per_os = true);
REGISTER_TABLE(AdRewardsDataManager, .name = "ad_rewards");
REGISTER_TABLE(SnsFriendAwardsDataManager, .name = "sns_friend_awards");
REGISTER_TABLE(TeacherAwardDataManager, .name = "teacher_awards");

namespace {

void TakeAllOrNone(std::string& cell, std::vector<AwardItem>& awards) {
  // A failed TakeList may leave the entries read before the failure, so they are dropped to avoid
  // a partial reward.
  if (!DataBase::TakeList(cell, awards)) awards.clear();
}

}  // namespace

void AchievementsData::AfterSetup() { TakeAllOrNone(achievement_award_items, m_AwardItemList); }

// The result is ignored here, so entries read before a failure stay in the list.
void AdRewardData::AfterSetup() { DataBase::TakeList(rewards, award_item_list); }

auto AdRewardsDataManager::GetAdRewardData(AD_TYPE ad_type) -> Row {
  return First([&](const auto& row) { return row.ad_type == ad_type; });
}

void SnsFriendAwardsData::AfterSetup() { TakeAllOrNone(sns_friend_award_items, m_AwardItemList); }

void TeacherAwardData::AfterSetup() { TakeAllOrNone(teacher_award_items, m_TeacherAwardItemList); }

auto TeacherAwardDataManager::NextAbove(TeacherAwardType type, int value) -> Row {
  const Rows ahead = Where([&](const auto& row) { return row.award_type == type && row.award_value > value; });
  // The comparison is strict: with awards at 5, 10 and 20, a value of 10 gives the row for 20, and
  // 20 gives null. The empty test must come first because min needs at least one element.
  return ahead.empty() ? nullptr : std::ranges::min(ahead, {}, &TeacherAwardData::award_value);
}

auto TeacherAwardDataManager::GetNowLevelDiscipleAward(int level) -> Row {
  // Exact match, where GetDiscipleAward looks past the level.
  return First(
      [&](const auto& row) { return row.award_type == TeacherAwardType::DISCIPLE_LEVEL && row.award_value == level; });
}
