/*
 * Finds a web page's record by its type, with the division and region groups taken from the
 * session's user or else from the save record.
 */
#include "title/title_pages.h"

#include <vector>

#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"

std::shared_ptr<WebViewUrlData> FindTitlePage(int url_type) {
  WebViewUrlDataManager::LoadIfEmpty();
  if (const auto user = GameStateManager::mUserData.mValue())
    return WebViewUrlDataManager::GetUrlFromUrlType(user->division_id, GameStateManager::mUserRegionGroup, url_type,
                                                    true);

  const auto save = SaveDataManager::Data();
  std::vector<int> groups;
  // The save holds a region, while the lookup wants groups, so the group of each row for that
  // region is collected.
  for (const auto& row : RegionGroupDataManager::GetFromRegionId(save->region_id)) groups.push_back(row->region_group);
  return WebViewUrlDataManager::GetUrlFromUrlType(save->division_id, groups, url_type, true);
}
