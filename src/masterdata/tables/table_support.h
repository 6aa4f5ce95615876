#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/json_mapper.h"

// What the tables' own code shares: cells that hold JSON or escaped text, dated rows, and pictures.
namespace platform {
class Texture;
}
struct UniformAvatarInfomation;

namespace DataBase {

// Cells write a line break as a backslash and an n.
std::string WithLineBreaks(std::string_view text);

// Nothing for an empty cell, text that is not JSON, and a JSON null.
std::optional<platform::Json> ParseCell(std::string_view cell);

// Each table has its own way with broken elements, and the server's data relies on it.
struct ListRule {
  bool skip_null = false;    // Otherwise a null element stops the list.
  bool skip_broken = false;  // Otherwise an object that does not map stops the list.
  // For text that players' screens read: a cell that is no array reads as no JSON, and an element that is neither an
  // object nor null stops the list (or is skipped with `skip_broken`), where they would otherwise throw.
  bool never_throw = false;
};
enum class ListEnd { NotJson, Complete, Stopped };

// Calls `add`, which throws for an object that it cannot map. A cell that is no array, and an element that is neither
// an object nor null, throw.
ListEnd ReadObjects(std::string_view cell, ListRule rule, const std::function<void(const platform::Json&)>& add);

// Appends the objects of a JSON array to a list of records.
template <class T>
ListEnd ReadList(std::string_view cell, std::vector<T>& list, ListRule rule = {}) {
  return ReadObjects(cell, rule, [&](const platform::Json& object) { list.push_back(platform::FromJson<T>(object)); });
}

// As ReadList, and frees the cell unless the list stopped early. True when it did not.
template <class T>
bool TakeList(std::string& cell, std::vector<T>& list) {
  if (ReadList(cell, list) == ListEnd::Stopped) return false;
  cell.clear();
  return true;
}

// A JSON integer, or a text that holds one. Throws for anything else.
int ElementToInt(const platform::Json& element);
std::optional<std::vector<int>> ReadIntList(std::string_view cell);

// Parses a club's uniform cell and frees it. Null for an empty cell; throws unless all five keys are there.
std::shared_ptr<UniformAvatarInfomation> TakeUniform(std::string& cell, bool keeper);
inline constexpr int kDefaultKitColor = 5;

// Nothing when the text is no date.
std::optional<platform::DateTime> ParseDate(std::string_view text);
// The instant of a date written in a time zone type.
std::optional<platform::DateTime> ParseUtc(int time_zone_type, std::string_view text);
std::string DateText(platform::DateTime date);
platform::DateTime NowIn(int time_zone_type);
bool IsRunning(int time_zone_type, const std::string& start_at, const std::string& end_at);
template <class Row>
bool IsRunning(const Row& row) {
  return IsRunning(row.time_zone_type, row.start_at, row.end_at);
}

// The row's division is this one or 0, and its region group is one of the user's.
template <class Row>
bool IsOffered(const Row& row, int division_id) {
  return (row.division_id == 0 || row.division_id == division_id) && row.IsOkRegionGroup();
}

// 0 before log-in.
int UserClubLevel();

// Rows with equal keys keep their order.
template <class Rows, class Key>
Rows SortedBy(Rows rows, Key key) {
  std::ranges::stable_sort(rows, {}, key);
  return rows;
}

// Null when the bundle is not on the device or holds no such picture.
std::shared_ptr<platform::Texture> LoadPicture(const std::string& bundle, const std::string& asset);
std::shared_ptr<platform::Texture> LoadPicture(std::string_view bundle_format, int number, const std::string& asset);

}  // namespace DataBase
