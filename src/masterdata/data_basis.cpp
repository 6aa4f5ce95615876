/*
 * Answers which region the user is in and whether a row's region group applies there.
 */
#include "masterdata/data_basis.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "masterdata/tables/region_tables.h"

int DataBase::DataBasis::GetRegion() {
  const auto& save = SaveDataManager::Data();
  // Without save data the region is 0.
  return save ? save->region_id : 0;
}

std::vector<std::shared_ptr<RegionGroupData>> DataBase::DataBasis::GetRegionGroup() {
  return RegionGroupDataManager::GetFromRegionId(GetRegion());
}

bool DataBasisRegionGroup::IsOkRegionGroup() const {
  // Group 0 is accepted before any lookup; another value must match one of the region's groups.
  return region_group == 0 ||
         std::ranges::any_of(GetRegionGroup(), [&](const auto& row) { return row->region_group == region_group; });
}
