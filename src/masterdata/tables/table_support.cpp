/*
 * Reads the JSON, dates and escaped text that table cells hold, and wraps game state and asset
 * bundles for the tables' code. The list readers start from ParseCell, so an empty cell, bad text
 * and a JSON null look alike to them; ReadObjects then decides for each element, by its rule,
 * whether to add, skip, stop or throw. TakeUniform consumes its input: it empties the cell that it
 * has read.
 */
#include "masterdata/tables/table_support.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "api/json_helper.h"
#include "avatar/uniform_item_set.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/asset_bundle_loader.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace DataBase {

std::string WithLineBreaks(std::string_view text) { return platform::Replace(text, "\\n", "\n"); }

std::optional<platform::Json> ParseCell(std::string_view cell) {
  std::optional<platform::Json> json = cell.empty() ? std::nullopt : platform::Json::Parse(cell);
  // A JSON null counts as no data, so callers have a single case to test.
  if (json && json->IsNull()) json.reset();
  return json;
}

ListEnd ReadObjects(std::string_view cell, ListRule rule, const std::function<void(const platform::Json&)>& add) {
  const std::optional<platform::Json> list = ParseCell(cell);
  // Without `never_throw`, a value that is no array passes this test and throws at items() below.
  if (!list || (rule.never_throw && !list->IsArray())) return ListEnd::NotJson;
  for (const platform::Json& element : list->items()) {
    // For an object, a null and another object, the default rule adds one and returns Stopped;
    // with `skip_null` it adds both and returns Complete. What was added before a stop stays
    // added.
    if (element.IsNull()) {
      if (rule.skip_null) continue;
      return ListEnd::Stopped;
    }
    if (!element.IsObject() && rule.never_throw) {
      if (rule.skip_broken) continue;
      return ListEnd::Stopped;
    }
    // Stands outside the try block, so `skip_broken` does not swallow this error.
    if (!element.IsObject()) throw std::runtime_error("not an object: " + element.Dump());
    try {
      add(element);
    } catch (const std::exception&) {
      // The exception ends here: the caller learns of a failed object through the result, and with
      // `skip_broken` not at all.
      if (!rule.skip_broken) return ListEnd::Stopped;
    }
  }
  return ListEnd::Complete;
}

int ElementToInt(const platform::Json& element) {
  return element.IsString() ? platform::ParseInt(element.AsString()) : element.AsInt();
}

std::optional<std::vector<int>> ReadIntList(std::string_view cell) {
  const std::optional<platform::Json> list = ParseCell(cell);
  // Nothing differs from an empty list: the cell [] gives a list without numbers.
  if (!list) return std::nullopt;
  std::vector<int> numbers;
  // One bad element throws, and the numbers read so far are lost with it.
  for (const platform::Json& element : list->items()) numbers.push_back(ElementToInt(element));
  return numbers;
}

std::shared_ptr<UniformAvatarInfomation> TakeUniform(std::string& cell, bool keeper) {
  if (cell.empty()) return nullptr;
  auto uniform =
      std::make_shared<UniformAvatarInfomation>(keeper ? PlayerAvatarType::GoalKeeper : PlayerAvatarType::FieldPlayer);
  uniform->shirt_id = JsonUtility::getIntValue(cell, "shirt_item_id");
  uniform->pants_id = JsonUtility::getIntValue(cell, "pants_item_id");
  uniform->socks_id = JsonUtility::getIntValue(cell, "socks_item_id");
  uniform->shoes_id = JsonUtility::getIntValue(cell, "shoes_item_id");
  uniform->gloves_id = JsonUtility::getIntValue(cell, "gloves_item_id");
  // Colours are not read from the cell: shoes get 5, and gloves get 5 for a keeper and 0 for a
  // field player.
  uniform->shoes_color_id = kDefaultKitColor;
  uniform->gloves_color_id = keeper ? kDefaultKitColor : 0;
  // Emptied last, so a missing key that throws above does not reach this step. A second call on
  // the emptied cell returns null, so the caller has to keep the first result.
  cell.clear();
  return uniform;
}

std::optional<platform::DateTime> ParseDate(std::string_view text) {
  platform::DateTime date;
  return platform::DateTime::TryParse(text, date) ? std::optional(date) : std::nullopt;
}

std::optional<platform::DateTime> ParseUtc(int time_zone_type, std::string_view text) {
  const std::optional<platform::DateTime> date = ParseDate(text);
  return date ? std::optional(GameStateManager::ConvertTimeToUTCZero(time_zone_type, *date)) : std::nullopt;
}

std::string DateText(platform::DateTime date) { return date.ToString("yyyy-MM-dd HH:mm:ss"); }

platform::DateTime NowIn(int time_zone_type) { return GameStateManager::GetTimeZoneTypeTime(time_zone_type); }

bool IsRunning(int time_zone_type, const std::string& start_at, const std::string& end_at) {
  return GameStateManager::IsWithinTheTime(time_zone_type, start_at, end_at);
}

int UserClubLevel() {
  const auto& user = GameStateManager::mUserData.mValue();
  return user ? user->level : 0;
}

std::shared_ptr<platform::Texture> LoadPicture(const std::string& bundle, const std::string& asset) {
  const auto open = AssetBundleLoader::mInstance()->LoadAssetBundleFromLocal(bundle);
  return open ? open->LoadTexture(asset) : nullptr;
}

std::shared_ptr<platform::Texture> LoadPicture(std::string_view bundle_format, int number, const std::string& asset) {
  // The number fills the placeholder in the bundle name: "kit_{0}" with 7 becomes "kit_7".
  return LoadPicture(platform::Format(bundle_format, number), asset);
}

}  // namespace DataBase
