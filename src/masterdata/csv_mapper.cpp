/*
 * Turns the text cells of a grid into typed record fields by matching column names. ReadHeader
 * must come first, as it builds the index that ColumnOf searches. SetupData then resolves a record
 * type to column numbers and reuses them while rows of that same type follow. Problems surface as
 * exceptions that name the column or the cell.
 */
#include "masterdata/csv_mapper.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/text.h"

namespace DataBase {
namespace {

void SetCell(platform::Value field, std::string_view cell) {
  switch (field.kind()) {
    case platform::Kind::String:
      field.As<std::string>() = cell;
      return;
    case platform::Kind::Int:
    case platform::Kind::Enum:
      // A refusal by SetInt becomes an exception, which SetupData wraps with the cell, field and
      // record type.
      if (!field.SetInt(platform::ParseLong(cell))) throw std::runtime_error("out of range");
      return;
    case platform::Kind::Float:
      field.As<float>() = platform::ParseFloat(cell);
      return;
    default:
      throw std::runtime_error("not a column type");
  }
}

}  // namespace

void CsvMapper::ReadHeader(size_t line) {
  m_columnDic.emplace();
  for (size_t column = 0; column < m_grid.Columns(); ++column) {
    const std::string name(m_grid.Cell(line, column));
    // Columns without a name are skipped, so several blank ones do not count as duplicates.
    if (!name.empty() && !m_columnDic->emplace(name, column).second) {
      throw std::runtime_error("exist column-name=[" + name + "]");
    }
  }
}

size_t CsvMapper::ColumnOf(const std::string& name, const platform::RecordType& reader) const {
  if (!m_columnDic) throw std::runtime_error("columnDic is null");
  const auto found = m_columnDic->find(name);
  if (found == m_columnDic->end()) throw std::runtime_error("not found column-name=[" + name + "] in " + reader.name);
  return found->second;
}

std::string_view CsvMapper::Cell(size_t line, const std::string& column, const platform::RecordType& reader) const {
  return m_grid.Cell(line, ColumnOf(column, reader));
}

void CsvMapper::Bind(const platform::RecordType& type) {
  // Cleared first and set last: if ColumnOf throws halfway, the next row binds again instead of
  // using a partial column list.
  m_boundType = nullptr;
  m_boundColumns.clear();
  for (const platform::Field& field : type.fields) {
    if (field.use != platform::FieldUse::Derived) m_boundColumns.emplace_back(&field, ColumnOf(field.name, type));
  }
  m_boundType = &type;
}

void CsvMapper::SetupData(platform::Value record, size_t line) {
  const platform::RecordType& type = record.record();
  if (m_boundType != &type) Bind(type);

  for (const auto& [field, column] : m_boundColumns) {
    const std::string_view cell = m_grid.Cell(line, column);
    // Skipped before parsing, so an empty number cell is not an error.
    if (cell.empty()) continue;
    try {
      SetCell(record[*field], cell);
    } catch (const std::exception& error) {
      throw std::runtime_error("fail set source=[" + std::string(cell) + "] fieldType=" + field->type->Name() +
                               " column-name=[" + field->name + "] in " + type.name + " e=" + error.what());
    }
  }
  // Last, because derived fields may be computed from any of the columns.
  record.AfterSetup();
}

}  // namespace DataBase
