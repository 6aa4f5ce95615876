#include "masterdata/tables/tutorial_tables.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "masterdata/tables/table_support.h"

REGISTER_TABLE(TutorialsDataManager, .name = "tutorials");
REGISTER_TABLE(SimpleTutorialsDataManager, .name = "simple_tutorials", .per_language = true);

std::optional<std::vector<TutorialAwardItem>> TutorialsData::GetAwardList() const {
  std::vector<TutorialAwardItem> awards;
  if (DataBase::ReadList(get_items, awards) != DataBase::ListEnd::Complete) return std::nullopt;
  return awards;
}

void TutorialsDataManager::AfterSetup() {
  for (const Row& row : AllData()) {
    if (GetIdFromName(row->parameter_name) != row->id)
      throw std::runtime_error("exist parameter_name=[" + row->parameter_name + "]");
  }
}

int TutorialsDataManager::GetIdFromName(std::string_view name) {
  const Row step = First([&](const auto& row) { return row.parameter_name == name; });
  return step ? step->id : -1;
}

bool TutorialsDataManager::GetNextId(int id, int& next_id) {
  const Row step = Get(id);
  next_id = step ? step->next_tutorial_id : -1;
  return step != nullptr;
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
