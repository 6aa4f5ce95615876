// The game's records are kept in a column as their JSON text, so that a table need not repeat their fields.
#pragma once

#include <string>
#include <vector>

#include "platform/base/json_mapper.h"
#include "server/framework/database.h"

namespace server {

template <class T>
std::string RecordText(const T& record) {
  return platform::ToJson(record).Dump();
}

// A field that was added since the record was stored keeps its default.
template <class T>
T LoadRecord(const SqlValue& cell) {
  T record{};
  platform::ReadJson(platform::Json::Parse(cell.Text()).value(), platform::ValueOf(record),
                     platform::JsonKeys::MayBeMissing);
  return record;
}

// From the column "record" of each row.
template <class T>
std::vector<T> LoadRecords(const std::vector<SqlRow>& rows) {
  std::vector<T> records;
  for (const SqlRow& row : rows) records.push_back(LoadRecord<T>(row["record"]));
  return records;
}

}  // namespace server
