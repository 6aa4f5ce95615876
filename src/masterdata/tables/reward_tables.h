#pragma once

#include <string>
#include <vector>

#include "core/award_item.h"
#include "masterdata/manager_base.h"
#include "services/ad_type.h"

struct AchievementsData : DataBase::DataBasis {
  MEMBER_ENUM(ACHIEVEMENT_TYPE, NORMAL, DAILY);

  void AfterSetup();

  int id = 0;
  ACHIEVEMENT_TYPE achievement_type{};
  int category = 0;
  int condition_value1 = 0;
  int condition_value2 = 0;
  int condition_value3 = 0;
  int desired_value = 0;  // The progress at which it is complete.
  int unlock_achievement_id = 0;
  int unlock_content_id = 0;
  std::string name;
  std::string achievement_award_items;
  int time_zone_type = 0;
  std::string start_at;
  std::string end_at;
  int seq = 0;

  // Here and in the friend and mentor awards, one broken entry leaves the list empty.
  std::vector<AwardItem> m_AwardItemList;

  RECORD(AchievementsData,
         FIELDS(id, achievement_type, category, condition_value1, condition_value2, condition_value3, desired_value,
                unlock_achievement_id, unlock_content_id, name, achievement_award_items, time_zone_type, start_at,
                end_at, seq),
         DERIVED(m_AwardItemList))
};

class AchievementsDataManager : public DataBase::ManagerBase<AchievementsDataManager, AchievementsData> {};

// Links an achievement to one of the platform's game service.
struct ExternalAchievementsData : DataBasisOsType {
  int id = 0;
  int publisher = 0;
  std::string external_name;
  std::string sta_external_name;
  int achievement_id = 0;
  std::string external_achievement_award_items;

  RECORD(ExternalAchievementsData,
         FIELDS(id, publisher, external_name, sta_external_name, achievement_id, external_achievement_award_items))
};

class ExternalAchievementsDataManager
    : public DataBase::ManagerBase<ExternalAchievementsDataManager, ExternalAchievementsData> {
 public:
};

struct AdRewardData : DataBase::DataBasis {
  void AfterSetup();

  int id = 0;
  AD_TYPE ad_type{};
  std::string rewards;
  int reward_limit = 0;    // The most views that are rewarded; 0 for no limit.
  int interval = 0;        // Minutes between two views.
  int publisher_flag = 0;  // Bit 0 for publisher 1, bit 1 for publisher 2.

  std::vector<AwardItem> award_item_list;

  RECORD(AdRewardData, FIELDS(id, ad_type, rewards, reward_limit, interval, publisher_flag), DERIVED(award_item_list))
};

class AdRewardsDataManager : public DataBase::ManagerBase<AdRewardsDataManager, AdRewardData> {
 public:
  static Row GetAdRewardData(AD_TYPE ad_type);
};

struct SnsFriendAwardsData : DataBase::DataBasis {
  void AfterSetup();

  int id = 0;
  int sns_friend_count = 0;
  std::string sns_friend_award_items;

  std::vector<AwardItem> m_AwardItemList;

  RECORD(SnsFriendAwardsData, FIELDS(id, sns_friend_count, sns_friend_award_items), DERIVED(m_AwardItemList))
};

class SnsFriendAwardsDataManager : public DataBase::ManagerBase<SnsFriendAwardsDataManager, SnsFriendAwardsData> {
 public:
};

ENUM(TeacherAwardType, DISCIPLE_LEVEL = 1, TEACHER_LEVEL, DISCIPLE_CHEER, TEACHER_AWARD, DISCIPLE_FIRST,
     TEACHER_DISCIPLE_NUM, TEACHER_BONUS);

struct TeacherAwardData : DataBase::DataBasis {
  void AfterSetup();

  int id = 0;
  TeacherAwardType award_type{};
  int award_value = 0;  // A disciple's level, or a number of disciples.
  std::string teacher_award_items;

  std::vector<AwardItem> m_TeacherAwardItemList;

  RECORD(TeacherAwardData, FIELDS(id, award_type, award_value, teacher_award_items), DERIVED(m_TeacherAwardItemList))
};

class TeacherAwardDataManager : public DataBase::ManagerBase<TeacherAwardDataManager, TeacherAwardData> {
 public:
  // The next award above this disciple level, and above this number of disciples.
  static Row GetDiscipleAward(int level) { return NextAbove(TeacherAwardType::DISCIPLE_LEVEL, level); }
  static Row GetNowLevelDiscipleAward(int level);
  // The next award of a teacher above this number of disciples it has had.
  static Row GetTeacherAward(int count) { return NextAbove(TeacherAwardType::TEACHER_DISCIPLE_NUM, count); }
  // What a disciple receives when its teacher cheers it.
  static Row GetCheerAward() {
    return First([](const auto& row) { return row.award_type == TeacherAwardType::DISCIPLE_CHEER; });
  }

 private:
  static Row NextAbove(TeacherAwardType type, int value);
};
