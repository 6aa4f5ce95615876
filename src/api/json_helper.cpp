/*
 * Reads single values out of JSON, prints a JSON tree for the log, and does the untemplated work
 * around the mapping of whole records. DumpLog and DumpEntry call each other once for each level
 * of nesting, while Select runs before a record is read and Merge after one is written.
 */
#include "api/json_helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/base/text.h"

using platform::Json;

namespace {

constexpr std::string_view kSecretKeys[] = {"password", "access_token", "session_id", "jwt"};
// Indexed by the numeric value of Json's type, so the order must follow that enum.
constexpr const char* kTypeNames[] = {"null", "Boolean", "Int64", "Double", "String", "List", "Dictionary"};

Json MemberOfText(std::string_view text, std::string_view key) {
  const std::optional<Json> json = Json::Parse(text);
  if (!json) throw std::runtime_error(fmt::format("not JSON: {}", text));
  return json->At(key);
}

// An address loses its query, which may carry a session id or a token.
std::string Show(const Json& value) {
  if (value.IsArray() || value.IsObject() || value.IsNull()) return {};
  if (!value.IsString()) return value.Dump();
  const std::string& text = value.AsString();
  return platform::Contains(text, "://") ? text.substr(0, text.find('?')) : text;
}

std::string DumpEntry(const std::string& left, const std::string& label, const Json& value) {
  return fmt::format("{}  {} = [{}] {}\n", left, label, Show(value), kTypeNames[static_cast<int>(value.type())]) +
         JsonUtility::DumpLog(value, left + "    ");
}

}  // namespace

bool JsonUtility::GetData(const Json& data, std::string_view key, Json& ret) {
  const Json* value = data.Find(key);
  const bool found = value != nullptr;
  ret = found ? *value : Json();
  return found;
}

bool JsonUtility::TryRead(const Json* json, platform::Value into) {
  if (!json) return false;
  try {
    // A read that throws may leave `into` partly filled, so GetData passes a local value and
    // resets `ret` on failure.
    platform::ReadJson(*json, into);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

int JsonUtility::getIntValue(std::string_view strJsonString, std::string_view strKey) {
  const Json value = MemberOfText(strJsonString, strKey);
  // The number 12 and the text "12" both reach ParseInt as the same characters.
  return platform::ParseInt(value.IsString() ? value.AsString() : value.Dump());
}

std::string JsonUtility::DumpLog(const Json& data, const std::string& left) {
  std::string dump;
  if (data.IsObject()) {
    for (const auto& [key, value] : data.members()) {
      const bool secret = std::ranges::count(kSecretKeys, key) > 0;
      dump += DumpEntry(left, fmt::format("key[{}]", key), secret ? Json("***") : value);
    }
  } else if (data.IsArray()) {
    for (size_t i = 0; i < data.size(); ++i) dump += DumpEntry(left, std::to_string(i), data.At(i));
  }
  return dump;
}

const Json& JsonHelper::Select(const Json& json, std::string_view key) {
  if (key.empty()) return json;
  const Json* member = json.Find(key);
  // Null is let through because a shared_ptr record turns it into an empty pointer; a list or a
  // plain value throws as a missing key does.
  if (!member || !(member->IsObject() || member->IsNull())) {
    throw std::runtime_error(fmt::format("JsonToObject: not found key={}", key));
  }
  return *member;
}

Json JsonHelper::Merge(Json record, Json into) {
  // A null record is returned as null, and the keys already in `into` are dropped with it.
  if (record.IsNull() || into.IsNull()) return record;
  for (const auto& [key, value] : record.members()) {
    if (into.Has(key)) throw std::runtime_error(fmt::format("ObjectToJson: duplicate key={}", key));
    into[key] = value;
  }
  return into;
}
