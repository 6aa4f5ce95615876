#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "masterdata/csv_reader.h"
#include "platform/base/fields.h"

namespace DataBase {

// Fills records from the rows of one grid, matching field names against the header's column names.
class CsvMapper {
 public:
  // Without a header nothing can be mapped. The grid must outlive the mapper.
  explicit CsvMapper(const CsvGrid& grid) : m_grid(grid) {}

  // Throws when a name occurs twice.
  void ReadHeader(size_t line);

  // Sets every field that is not derived, then runs the record's AfterSetup. Throws for a missing column or a bad cell.
  void SetupData(platform::Value record, size_t line);
  // Throws when there is no such column.
  std::string_view Cell(size_t line, const std::string& column, const platform::RecordType& reader) const;

 private:
  size_t ColumnOf(const std::string& name, const platform::RecordType& reader) const;
  void Bind(const platform::RecordType& type);

  const CsvGrid& m_grid;
  std::optional<std::unordered_map<std::string, size_t>> m_columnDic;
  // Names are resolved once for a table, not once for each row.
  const platform::RecordType* m_boundType = nullptr;
  std::vector<std::pair<const platform::Field*, size_t>> m_boundColumns;
};

}  // namespace DataBase
