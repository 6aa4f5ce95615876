/*
 * Holds the settings as text in one process-wide map, with the path they were loaded from for
 * error messages. One mutex guards both, and lookups return copies, so a result stays valid when
 * another thread replaces the settings.
 */
#include "platform/base/settings.h"

#include <map>
#include <mutex>
#include <optional>

#include "platform/base/files.h"
#include "platform/base/json.h"

namespace platform {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

std::mutex g_mutex;
Values g_values;
std::string g_path;

// Releases the lock on return. Get relies on that, because it locks the same non-recursive mutex
// again for its message.
std::optional<std::string> Find(std::string_view name) {
  const std::lock_guard lock(g_mutex);
  const auto found = g_values.find(name);
  return found == g_values.end() ? std::nullopt : std::optional(found->second);
}

void Replace(Values values, std::string path) {
  const std::lock_guard lock(g_mutex);
  g_values = std::move(values);
  g_path = std::move(path);
}

}  // namespace

void Settings::Load(const std::string& path) {
  const std::optional<std::string> text = TryReadFile(path);
  if (!text) throw SettingsError("The settings file " + path + " cannot be read");
  // The parser's own message would quote the text, which holds secrets.
  const std::optional<Json> json = Json::Parse(*text);
  if (!json || !json->IsObject()) throw SettingsError("The settings file " + path + " is not a JSON object");
  Values values;
  for (const auto& [name, value] : json->members()) {
    // A null member counts as missing, so Require fails on it and a fallback applies. Strings are
    // stored without quotes, and other values as their JSON text: true becomes "true".
    if (!value.IsNull()) values[name] = value.IsString() ? value.AsString() : value.Dump();
  }
  // Reached only after the whole file has parsed, so a failed Load leaves the earlier settings in
  // place.
  Replace(std::move(values), path);
}

void Settings::Require(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) Get(name);
}

bool Settings::Has(std::string_view name) { return Find(name).has_value(); }

std::string Settings::Get(std::string_view name) {
  if (std::optional<std::string> value = Find(name)) return *std::move(value);
  const std::lock_guard lock(g_mutex);
  throw SettingsError("The setting \"" + std::string(name) + "\" is missing" +
                      (g_path.empty() ? "" : " from " + g_path));
}

std::string Settings::Get(std::string_view name, std::string_view fallback) {
  return Find(name).value_or(std::string(fallback));
}

void Settings::Set(std::string_view name, std::string_view value) {
  const std::lock_guard lock(g_mutex);
  g_values[std::string(name)] = value;
}

// Drops the path too, so later errors no longer name a file.
void Settings::Clear() { Replace({}, {}); }

}  // namespace platform
