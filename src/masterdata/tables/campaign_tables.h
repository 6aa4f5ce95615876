#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/manager_base.h"

struct CampaignSchedulesData : DataBasisRegionGroup {
  int id = 0;
  int campaign_type = 0;  // The value of a "CAMPAIGN_TYPE_" game constant. Types of one hundred form a family.
  int division_id = 0;
  int target_value = 0;  // What it means depends on the type.
  std::string text;
  std::string image;
  int assetbundle_no = 0;
  int time_zone_type = 0;
  std::string start_at;
  std::string end_at;
  int is_display = 0;
  std::string display_start_at;
  std::string display_end_at;

  RECORD(CampaignSchedulesData, FIELDS(id, campaign_type, division_id, target_value, text, image, assetbundle_no,
                                       time_zone_type, start_at, end_at, is_display, display_start_at, display_end_at))
};

// Every lookup sees only the user's region. All but MakeList and AllDataToArray see only what runs now.
class CampaignSchedulesDataManager : public DataBase::ManagerBase<CampaignSchedulesDataManager, CampaignSchedulesData> {
 public:
  using Ids = std::optional<std::vector<int>>;

  static constexpr std::array<std::string_view, 13> kCareerTypeNames = {"CAMPAIGN_TYPE_CAREER_CLUB_MONEY",
                                                                        "CAMPAIGN_TYPE_CAREER_GUILD_POINT_UP",
                                                                        "CAMPAIGN_TYPE_CAREER_FOOTBALLER_DROP",
                                                                        "CAMPAIGN_TYPE_CAREER_COACH_DROP",
                                                                        "CAMPAIGN_TYPE_CAREER_SKILL_BALL_DROP",
                                                                        "CAMPAIGN_TYPE_CAREER_RANK_UP_COACH_DROP",
                                                                        "CAMPAIGN_TYPE_CAREER_MEDAL_DROP",
                                                                        "CAMPAIGN_TYPE_CAREER_EXP_TICKET_DROP",
                                                                        "CAMPAIGN_TYPE_CAREER_ADVENT_RAID_RATE",
                                                                        "CAMPAIGN_TYPE_CAREER_ADVENT_RARE_RAID_RATE",
                                                                        "CAMPAIGN_TYPE_CAREER_FOOTBALLER_EXP_UP",
                                                                        "CAMPAIGN_TYPE_CAREER_DROP_UP",
                                                                        "CAMPAIGN_TYPE_CAREER_TELOP"};

  static Rows AllDataToArray();
  static Rows MakeList(int campaign_type);
  static Row GetSchduleData(int campaign_type);
  // Every campaign of the type that runs now.
  static Rows GetSchduleDataArray(int campaign_type);
  // The product of the target values of the campaigns of the type that run now; 1 without any.
  static int RunningRate(int campaign_type);
  static bool IsOpeningCampaign(int campaign_type) { return GetSchduleData(campaign_type) != nullptr; }
  // For the types from `start` up to, but not including, `end`.
  static bool IsOpeningCampaign(int start, int end);
  // A target value of 0 matches any.
  static bool IsCampainForBanner(int campaign_type, int campaign_target_value);

  static bool IsGachaWeightUp(int gachaId);
  static bool IsSaleItemId(int itemId);
  static bool IsCareerCampaign();

  static Row GetDataOpeningAssistant(int division_id);
  static Row GetDataOpeningLoading(int division_id);
  static Row GetDataOpeningTitle(int division_id);

  // What a request reports: the campaigns of the named type's whole family in the saved division. Nothing, not an empty
  // list, when there are none.
  static Ids GetCampaignScheduleIds(std::string_view name);
  static Ids GetShopCampaignSheduleIDs() { return GetCampaignScheduleIds("CAMPAIGN_TYPE_SHOP_SALE"); }
  static Ids GetGachaCampaignScheduleIDs() { return GetCampaignScheduleIds("CAMPAIGN_TYPE_GACHA_CHANCE_UP"); }
  static Ids GetDailyTrainingCampaignScheduleIDs() {
    return GetCampaignScheduleIds("CAMPAIGN_TYPE_DAILY_SAME_TRAINING");
  }
  static Ids GetAbroadCampaignScheduleIDs() { return GetCampaignScheduleIds("CAMPAIGN_TYPE_ABROAD_TIME_REDUCTION"); }

  // A type whose constant is missing is left out.
  static std::vector<int> GetDailyTrainingNormalCampaignTypeList();
  static std::vector<int> GetDailyTrainingBeginnerCampaignTypeList();
};
