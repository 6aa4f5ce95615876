/*
 * Answers which campaigns apply at the moment by filtering the schedule rows on type, region or
 * division, and running time. Callers that name a campaign go through the game constants, which
 * turn the name into the number stored in campaign_type. TypeOf falls back to the dummy constant's
 * 0 for a missing name, while KnownTypes and GetCampaignScheduleIds notice the gap and leave the
 * type out. No result is cached here, so an answer holds only for the moment of the call.
 */
#include "masterdata/tables/campaign_tables.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/save_data_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/table_support.h"

REGISTER_TABLE(CampaignSchedulesDataManager, .name = "campaign_schedules", .per_region = true, .per_language = true);

namespace {

using Campaign = CampaignSchedulesData;
using Campaigns = CampaignSchedulesDataManager;

// Integer division by this gives the family: 305 / 100 and 399 / 100 are both 3, while 400 / 100
// is 4.
constexpr int kFamilySize = 100;

bool IsOn(const Campaign& row) { return row.IsOkRegionGroup() && DataBase::IsRunning(row); }

// Get returns a dummy row instead of null, so the result can be used without a check, and a
// missing name gives 0.
int TypeOf(std::string_view name) { return GameConstantDataManager::Get(name)->intValue; }

std::vector<int> KnownTypes(std::span<const std::string_view> names) {
  std::vector<int> types;
  for (const std::string_view name : names) {
    if (const auto constant = GameConstantDataManager::GetConstantData(name)) types.push_back(constant->intValue);
  }
  return types;
}

bool IsOnFor(int type, int target_value) {
  return Campaigns::Any(
      [&](const Campaign& row) { return row.campaign_type == type && row.target_value == target_value && IsOn(row); });
}

// When several campaigns overlap, the first match wins. The division test of IsOffered takes the
// place of the plain region test in IsOn.
Campaigns::Row FirstInDivision(int type, int division_id) {
  return Campaigns::First([&](const Campaign& row) {
    return row.campaign_type == type && DataBase::IsOffered(row, division_id) && DataBase::IsRunning(row);
  });
}

}  // namespace

auto CampaignSchedulesDataManager::AllDataToArray() -> Rows {
  return Where([](const Campaign& row) { return row.IsOkRegionGroup(); });
}

auto CampaignSchedulesDataManager::MakeList(int campaign_type) -> Rows {
  return Where([&](const Campaign& row) { return row.campaign_type == campaign_type && row.IsOkRegionGroup(); });
}

auto CampaignSchedulesDataManager::GetSchduleData(int campaign_type) -> Row {
  return First([&](const Campaign& row) { return row.campaign_type == campaign_type && IsOn(row); });
}

auto CampaignSchedulesDataManager::GetSchduleDataArray(int campaign_type) -> Rows {
  return Where([&](const Campaign& row) { return row.campaign_type == campaign_type && IsOn(row); });
}

int CampaignSchedulesDataManager::RunningRate(int campaign_type) {
  int rate = 1;
  // A target below 1 counts as 1, so it cannot turn the product into 0 or make it negative:
  // targets 2, 0 and 3 give 2 * 1 * 3 = 6.
  for (const Row& campaign : GetSchduleDataArray(campaign_type)) rate *= std::max(campaign->target_value, 1);
  return rate;
}

bool CampaignSchedulesDataManager::IsOpeningCampaign(int start, int end) {
  // With 300 and 400 this covers the types 300 to 399; equal bounds match nothing.
  return Any([&](const Campaign& row) { return start <= row.campaign_type && row.campaign_type < end && IsOn(row); });
}

bool CampaignSchedulesDataManager::IsCampainForBanner(int campaign_type, int campaign_target_value) {
  return campaign_target_value == 0 ? IsOpeningCampaign(campaign_type) : IsOnFor(campaign_type, campaign_target_value);
}

bool CampaignSchedulesDataManager::IsGachaWeightUp(int gachaId) {
  return IsOnFor(TypeOf("CAMPAIGN_TYPE_GACHA_CHANCE_UP"), gachaId);
}

bool CampaignSchedulesDataManager::IsSaleItemId(int itemId) {
  return IsOnFor(TypeOf("CAMPAIGN_TYPE_SHOP_SALE"), itemId);
}

bool CampaignSchedulesDataManager::IsCareerCampaign() {
  // KnownTypes drops a name without a constant, so it is never looked up as type 0.
  return std::ranges::any_of(KnownTypes(kCareerTypeNames), [](int type) { return IsOpeningCampaign(type); });
}

auto CampaignSchedulesDataManager::GetDataOpeningAssistant(int division_id) -> Row {
  return FirstInDivision(TypeOf("CAMPAIGN_TYPE_ASSISTANT"), division_id);
}

// The loading and title pictures are chosen before the start-up has read the constants.
auto CampaignSchedulesDataManager::GetDataOpeningLoading(int division_id) -> Row {
  // Has to come before TypeOf, whose Get searches with FindLoadedRow. With no constants loaded the
  // type would be the dummy's 0.
  GameConstantDataManager::LoadIfEmpty();
  return FirstInDivision(TypeOf("CAMPAIGN_TYPE_LOADING_IMAGE"), division_id);
}

auto CampaignSchedulesDataManager::GetDataOpeningTitle(int division_id) -> Row {
  GameConstantDataManager::LoadIfEmpty();
  return FirstInDivision(TypeOf("CAMPAIGN_TYPE_TITLE_IMAGE"), division_id);
}

auto CampaignSchedulesDataManager::GetCampaignScheduleIds(std::string_view name) -> Ids {
  const auto type = GameConstantDataManager::GetConstantData(name);
  // A missing constant gives the same result as a family with nothing running, so the caller
  // cannot tell the two apart.
  if (!type) return std::nullopt;
  const std::shared_ptr<SaveData> save = SaveDataManager::Data();

  std::vector<int> ids;
  for (const Row& row : AllData()) {
    // Compares families, not types: a name whose value is 305 also collects a running campaign of
    // type 342.
    if (row->campaign_type / kFamilySize != type->intValue / kFamilySize) continue;
    // Without save data the division is taken as 0.
    if (DataBase::IsOffered(*row, save ? save->division_id : 0) && DataBase::IsRunning(*row)) ids.push_back(row->id);
  }
  return ids.empty() ? Ids() : ids;
}

std::vector<int> CampaignSchedulesDataManager::GetDailyTrainingNormalCampaignTypeList() {
  static constexpr std::string_view kNames[] = {
      "CAMPAIGN_TYPE_DAILY_SAME_TRAINING",     "CAMPAIGN_TYPE_DAILY_COACH_INCREASE",
      "CAMPAIGN_TYPE_DAILY_COACH_RANKUP",      "CAMPAIGN_TYPE_DAILY_SCORE_UP",
      "CAMPAIGN_TYPE_DAILY_HIGH_SCORE_HURDLE", "CAMPAIGN_TYPE_DAILY_TIE_UP_HURDLE"};
  return KnownTypes(kNames);
}

std::vector<int> CampaignSchedulesDataManager::GetDailyTrainingBeginnerCampaignTypeList() {
  static constexpr std::string_view kNames[] = {"CAMPAIGN_TYPE_DAILY_ROOKIE_SCORE_UP"};
  return KnownTypes(kNames);
}
