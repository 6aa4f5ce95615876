/*
 * Answers questions about regions, nationalities, areas, hometowns and client editions. The places
 * form a chain of ids, from hometown to area to nationality to region, which is followed one
 * lookup at a time, while the list functions go the other way and collect the rows below a given
 * id. Region lookups are also limited to the publisher kPublisher.
 */
#include "masterdata/tables/region_tables.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "masterdata/tables/table_support.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

REGISTER_TABLE(RegionGroupDataManager, .name = "region_groups");
REGISTER_TABLE(RegionDataManager, .name = "regions", .per_language = true);
REGISTER_TABLE(NationalityDataManager, .name = "nationalities", .per_language = true);
REGISTER_TABLE(AreaDataManager, .name = "areas", .per_language = true);
REGISTER_TABLE(HometownDataManager, .name = "hometowns", .per_language = true);
REGISTER_TABLE(EarthLocationDataManager, .name = "earth_locations");
REGISTER_TABLE(DivisionDataManager, .name = "divisions", .per_language = true);
REGISTER_TABLE(ClientEditionGroupsDataManager, .name = "client_edition_groups");

auto RegionGroupDataManager::GetFromRegionId(int region_id) -> Rows {
  return Where([&](const auto& row) { return row.region_id == region_id; });
}

auto RegionDataManager::MakeList() -> Rows {
  return Where([](const auto& row) { return row.publisher == kPublisher; });
}

auto RegionDataManager::GetArrayFromCountryCode(std::string_view country_code) -> std::optional<Rows> {
  // No code and an unknown code give different answers: nullopt here, an empty list below.
  if (country_code.empty()) return std::nullopt;
  return Where([&](const auto& row) {
    return row.publisher == kPublisher && platform::EqualsIgnoreCase(row.country_code, country_code);
  });
}

bool RegionDataManager::IsHighSpecResolution(int region_id) {
  // Ids below 1 are turned away without a lookup.
  const Row row = region_id < 1 ? nullptr : Get(region_id);
  // A region of another publisher counts as not high spec, whatever its asset quality.
  return row && row->publisher == kPublisher && row->asset_quality == RegionData::HIGE_SPEC_ASSET_QUALITY;
}

std::shared_ptr<platform::Texture> NationalityData::LoadIcon() const {
  return DataBase::LoadPicture(FLAG_BUNDLE_NAME, assetbundle_no, image);
}

auto NationalityDataManager::MakeChoiceList() -> Rows {
  return Where([](const auto& row) { return row.choice_flag == 1; });
}

int NationalityDataManager::GetRegionId(int nationality_id) {
  const Row row = Get(nationality_id);
  // An unknown nationality gives -1 rather than 0.
  return row ? row->region_id : -1;
}

auto NationalityDataManager::GetArrayFromRegionId(int region_id) -> Rows {
  return Where([&](const auto& row) { return row.region_id == region_id; });
}

std::shared_ptr<NationalityData> AreaData::GetNationalityData() const {
  return NationalityDataManager::Get(nationality_id);
}

auto AreaDataManager::MakeList(int national) -> Rows {
  return Where([&](const auto& row) { return row.nationality_id == national; });
}

std::shared_ptr<AreaData> HometownData::GetAreaData() const { return AreaDataManager::Get(area_id); }

std::shared_ptr<NationalityData> HometownData::GetNationalityData() const {
  const auto area = GetAreaData();
  // Null when either link is missing, the hometown's area or that area's nationality.
  return area ? area->GetNationalityData() : nullptr;
}

auto HometownDataManager::MakeList(int area) -> Rows {
  return Where([&](const auto& row) { return row.area_id == area; });
}

Color EarthLocationData::TargetColor() const {
  // Only the low byte of each channel is kept, so a value over 255 wraps instead of being clamped:
  // 300 becomes 44.
  return Color::FromBytes(target_red & 0xFF, target_green & 0xFF, target_blue & 0xFF);
}

std::string EarthLocationData::AssetFolderName() const {
  return platform::Format(MASK_ASSET_PATH, target_area_image_assetbundle_no);
}

auto ClientEditionGroupsDataManager::GetFromClientEdition(int client_edition) -> Row {
  return First([&](const auto& row) { return row.client_edition == client_edition; });
}

bool ClientEditionGroupsDataManager::IsSamePublisher(int self, int other) {
  const auto publisher_of = [](int edition) {
    // Takes the last row of an edition, whereas GetFromClientEdition returns the first; the two
    // differ if an edition is listed more than once.
    const Rows rows = Where([&](const auto& row) { return row.client_edition == edition; });
    return rows.empty() ? -1 : rows.back()->publisher;
  };
  // An edition without a row has publisher -1, so two such editions compare as equal.
  return publisher_of(self) == publisher_of(other);
}
