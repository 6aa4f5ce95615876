/*
 * Loads formations whose three arrays are spread over numbered columns that the plain field list
 * does not cover. Columns and MakeData both walk them through EachNumberedColumn, so the names
 * announced and the names read can't drift apart.
 */
#include "masterdata/tables/formation_tables.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/csv_mapper.h"
#include "masterdata/tables/table_support.h"
#include "platform/base/text.h"

REGISTER_TABLE(FormationDataManager, .name = "formations");
REGISTER_TABLE(TeamTacticsDataManager, .name = "team_tactics");

namespace {

// Calls `visit(column name, element)`.
template <class Visit>
void EachNumberedColumn(FormationData& row, Visit visit) {
  const auto each = [&](const std::string& prefix, auto& values) {
    // Columns count from 1 and elements from 0, so offense_priority_60 fills element 59.
    for (size_t i = 0; i < values.size(); ++i) visit(prefix + std::to_string(i + 1), values[i]);
  };
  each("position_bonus_", row.position_bonus);
  each("offense_priority_", row.offense_priority);
  each("defense_adjustment_", row.defense_adjustment);
}

}  // namespace

std::shared_ptr<platform::Texture> FormationData::LoadIcon() const {
  return DataBase::LoadPicture(std::string(FORMATION_BUNDLE_NAME), image);
}

std::vector<std::string> FormationDataManager::Columns() const {
  std::vector<std::string> columns = ManagerBase::Columns();
  // Only the lengths of its arrays matter: they add 10 + 60 + 60 = 130 names.
  FormationData blank;
  EachNumberedColumn(blank, [&](const std::string& name, int) { columns.push_back(name); });
  return columns;
}

auto FormationDataManager::MakeData(DataBase::CsvMapper& csv, size_t line) -> AnyRow {
  // The base class builds the row from the ordinary fields first; the arrays are then filled in
  // place.
  const Row row = Typed(ManagerBase::MakeData(csv, line));
  EachNumberedColumn(*row, [&](const std::string& name, int& value) {
    const std::string_view cell = csv.Cell(line, name, platform::RecordTypeOf<FormationData>());
    // An empty cell leaves the element as it was, which is 0 by default.
    if (!cell.empty()) value = platform::ParseInt(cell);
  });
  return row;
}
