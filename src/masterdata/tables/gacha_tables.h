#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/manager_base.h"
#include "masterdata/tables/gacha_prizes.h"

namespace platform {
class Texture;
}

// One lottery offer.
struct GachaSchedulesData : DataBase::DataBasis {
  static constexpr std::string_view GACHA_RESOURCE_PATH = "Scene/Scout/Sprite/";
  static constexpr const char* HISTORY_IMAGE_NAME = "PanelScoutHistory";
  static constexpr const char* LANGUAGE_BUTTON_SCOUT = "Btn_Scout";
  static constexpr const char* LANGUAGE_BUTTON_RETRY = "Btn_Retry";
  static constexpr const char* LANGUAGE_BUTTON_AGAIN = "Btn_Again";

  void AfterSetup();
  std::string GetDescription() const;
  bool HasPlayLimit() const { return limit_number >= 1; }
  // The plays a club that has played play_total times has left; only meaningful with a play limit.
  int PlaysLeft(int play_total) const { return std::max(limit_number - play_total, 0); }

  // Each falls back to the built-in picture of the same name.
  std::shared_ptr<platform::Texture> LoadTexture() const;
  std::shared_ptr<platform::Texture> LoadBackGround() const;
  static std::shared_ptr<platform::Texture> LoadHistoryTexture();
  static std::shared_ptr<platform::Texture> LoadLanguageTexture(const std::string& filename);

  int id = 0;
  std::string name;
  std::string image;
  int image_assetbundle_no = 0;
  std::string background_image;
  int background_image_assetbundle_no = 0;
  std::string pickup_units;
  int cost_type = 0;             // The value of a "COST_TYPE_" game constant.
  int ticket_item_category = 0;  // 0: no ticket pays for it.
  int seq = 0;
  ExGachaType ex_gacha_type{};
  int step_num = 0;
  // What a box holds, by rarity.
  int rare1_amount = 0;
  int rare2_amount = 0;
  int rare3_amount = 0;
  int rare4_amount = 0;
  int rare5_amount = 0;
  int rare6_amount = 0;
  int rare7_amount = 0;
  int rare7s_amount = 0;
  int limit_level = 0;
  int limit_number = 0;  // Below 1: no limit on the number of plays.
  int retry_num = 0;
  int retry_time = 0;
  std::string description;
  int time_zone_type = 0;
  std::string start_at;
  std::string end_at;

  std::vector<PickupUnits> pickup_units_data;

  RECORD(GachaSchedulesData,
         FIELDS(id, name, image, image_assetbundle_no, background_image, background_image_assetbundle_no, pickup_units,
                cost_type, ticket_item_category, seq, ex_gacha_type, step_num, rare1_amount, rare2_amount, rare3_amount,
                rare4_amount, rare5_amount, rare6_amount, rare7_amount, rare7s_amount, limit_level, limit_number,
                retry_num, retry_time, description, time_zone_type, start_at, end_at),
         DERIVED(pickup_units_data))
};

class GachaSchedulesDataManager : public DataBase::ManagerBase<GachaSchedulesDataManager, GachaSchedulesData> {
 public:
};

struct GachaStepsData : DataBase::DataBasis {
  static constexpr int PLANE_STEP = 1;
  static constexpr int CANDIDATE_DISPLAY_STEP = 1;

  void AfterSetup();
  std::string GetStepText() const;
  bool IsElevenGacha() const { return continue_num > 1; }

  int id = 0;
  int gacha_schedule_id = 0;
  int step = 0;
  int gacha_group = 0;
  int cost_value = 0;
  int ticket_value = 0;
  int continue_num = 0;     // Draws in one play.
  int gacha_eleven_id = 0;  // Not 0: the rare group belongs to the step too.
  int eleven_gacha_rare_group = 0;
  int step_time = 0;
  std::string addition_items;
  std::string badge_text;
  std::string text;
  std::string specified_gacha_groups;

  std::vector<GachaAdditionItem> addition_item_data;
  std::vector<int> specified_gacha_groups_Data;

  RECORD(GachaStepsData,
         FIELDS(id, gacha_schedule_id, step, gacha_group, cost_value, ticket_value, continue_num, gacha_eleven_id,
                eleven_gacha_rare_group, step_time, addition_items, badge_text, text, specified_gacha_groups),
         DERIVED(addition_item_data, specified_gacha_groups_Data))
};

class GachaStepsDataManager : public DataBase::ManagerBase<GachaStepsDataManager, GachaStepsData> {
 public:
  static Row GetGachaStepsDataWithGroupId(int gacha_schedule_id, int step);
};

// One prize of a group.
struct GachaUnitsData : DataBase::DataBasis {
  int id = 0;
  int gacha_group = 0;
  int target_type = 0;
  int target_value = 0;
  // A footballer's level range, or an item's count range.
  int cnt_min = 0;
  int cnt_max = 0;
  int weight = 0;
  int weight_campaign = 0;

  RECORD(GachaUnitsData, FIELDS(id, gacha_group, target_type, target_value, cnt_min, cnt_max, weight, weight_campaign))
};

class GachaUnitsDataManager : public DataBase::ManagerBase<GachaUnitsDataManager, GachaUnitsData> {
 public:
  static Rows MakeList(int group);
};
