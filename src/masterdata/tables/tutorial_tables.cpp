/*
 * Serves the tutorial steps and the pages of the short guides. Setting up the steps also fills a
 * map from name to id that stays behind when the rows are freed; a lookup asks that map first and
 * the rows second.
 */
#include "masterdata/tables/tutorial_tables.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "masterdata/tables/table_support.h"

REGISTER_TABLE(TutorialsDataManager, .name = "tutorials");
REGISTER_TABLE(SimpleTutorialsDataManager, .name = "simple_tutorials", .per_language = true);

namespace {

// Outlives the rows, which are freed once the player has finished the tutorial.
std::map<std::string, int, std::less<>> ids_by_name;
std::mutex ids_mutex;

}  // namespace

std::optional<std::vector<TutorialAwardItem>> TutorialsData::GetAwardList() const {
  std::vector<TutorialAwardItem> awards;
  // A list that was read only in part is dropped whole, so callers do not see some of the rewards.
  if (DataBase::ReadList(get_items, awards) != DataBase::ListEnd::Complete) return std::nullopt;
  return awards;
}

void TutorialsDataManager::AfterSetup() {
  std::map<std::string, int, std::less<>> ids;
  for (const Row& row : AllData()) {
    // A duplicate name throws before the shared map is touched, which leaves the previous map in
    // place.
    if (!ids.emplace(row->parameter_name, row->id).second) {
      throw std::runtime_error("exist parameter_name=[" + row->parameter_name + "]");
    }
  }
  // The new map is built before the lock is taken, so lookups wait just for the move.
  const std::lock_guard lock(ids_mutex);
  ids_by_name = std::move(ids);
}

int TutorialsDataManager::GetIdFromName(std::string_view name) {
  {
    // The inner block releases the lock before the rows are searched.
    const std::lock_guard lock(ids_mutex);
    if (const auto found = ids_by_name.find(name); found != ids_by_name.end()) return found->second;
  }
  const Row step = First([&](const auto& row) { return row.parameter_name == name; });
  return step ? step->id : -1;
}

void SimpleTutorialsData::AfterSetup() { text = DataBase::WithLineBreaks(text); }

std::shared_ptr<platform::Texture> SimpleTutorialsData::LoadIcon() const {
  return DataBase::LoadPicture(BUNDLE_FILE_NAME, assetbundle_no, image);
}

auto SimpleTutorialsDataManager::GetSimpleTutorialsDataGroup(SimpleTutorial::Define::SimpleTutorialGroup group)
    -> Rows {
  return DataBase::SortedBy(Where([&](const auto& row) { return row.group == static_cast<int>(group); }),
                            &SimpleTutorialsData::seq);
}
