/*
 * Reads the clock and the game's tables anew on each call and keeps nothing between calls, so the
 * tables must be filled before a region, constant or tutorial step is asked for. A name that the
 * content lacks throws, while an unmatched country falls back to another region.
 */
#include "server/framework/environment.h"

#include <fmt/format.h>

#include <stdexcept>

#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/tutorial_tables.h"
#include "platform/base/text.h"
#include "platform/device/device.h"

namespace server {

platform::DateTime Now() { return platform::DateTime::UtcNow(); }

int64_t UnixNow() { return Now().ToUnixSeconds(); }

std::string DateText(platform::DateTime time) { return time.ToString("yyyy-MM-dd HH:mm:ss"); }

std::shared_ptr<RegionData> AddressRegion() {
  const std::string country = platform::Device::Country();
  // Only the table's side is upper-cased: an image "fr" matches a country "FR", but a country "fr"
  // would match no row.
  const auto nation = NationalityDataManager::First(
      [&](const NationalityData& row) { return platform::ToUpper(row.image) == country; });
  // A missing nation and a region_id without a region both end in the fallback below.
  if (const auto region = nation ? RegionDataManager::Get(nation->region_id) : nullptr) return region;
  const auto regions = RegionDataManager::MakeList();
  return regions.empty() ? nullptr : regions.front();
}

int Constant(std::string_view name) {
  const auto row = GameConstantDataManager::GetConstantData(name);
  if (!row) throw std::runtime_error(fmt::format("the content has no game constant {}", name));
  return row->intValue;
}

int TutorialStatus(std::string_view name) {
  const int id = TutorialsDataManager::GetIdFromName(name);
  // A negative id marks an unknown name; 0 passes as a valid step.
  if (id < 0) throw std::runtime_error(fmt::format("the content has no tutorial step {}", name));
  return id;
}

}  // namespace server
