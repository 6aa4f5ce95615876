#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "api/command_forward.h"
#include "api/json_helper.h"
#include "platform/base/fields.h"
#include "platform/base/json.h"
#include "server/framework/database.h"
#include "server/framework/refusal.h"

namespace server {

using platform::Json;

class Club;

// One API call. Its handler runs inside one transaction, and is not run again for a resend.
class Request {
 public:
  Request(Database& db, Json body, std::string device);
  ~Request();

  // A parameter of any field type: a number, a text, a record or a list. Refuses one that is missing or does not fit.
  template <class T = int>
  T Arg(std::string_view key) const {
    return Read<T>(body[key]);
  }
  // Nothing for a missing key or null.
  template <class T = int>
  std::optional<T> OptionalArg(std::string_view key) const {
    return body[key].IsNull() ? std::nullopt : std::optional(Arg<T>(key));
  }
  // A parameter that holds its value as JSON in a text, such as a list of items sent whole.
  template <class T>
  T JsonTextArg(std::string_view key) const {
    const std::optional<Json> parsed = Json::Parse(Arg<std::string>(key));
    Require(parsed.has_value());
    return Read<T>(*parsed);
  }

  // Every value that a client sends is read so, at any depth: a number goes only into a field of its own kind, so
  // that a fraction or a truth value is refused where a count is due, never rounded. Refuses null and a value that
  // does not fit, with INVALID_REQUEST_PARAMETER (or `otherwise`). A Json is taken as it is.
  template <class T>
  static T Read(const Json& json, StatusCode otherwise = StatusCode::INVALID_REQUEST_PARAMETER) {
    Require(!json.IsNull(), otherwise);
    if constexpr (std::is_same_v<T, Json>) {
      return json;
    } else {
      T value{};
      Require(ReadExactly(json, platform::ValueOf(value)), otherwise);
      return value;
    }
  }

  // Sets a key of the reply to a number, a text, a Json, a record, a list, or nullptr.
  template <class T>
  void Reply(std::string_view key, const T& value) {
    if constexpr (std::is_constructible_v<Json, const T&>) {
      reply[key] = Json(value);
    } else {
      reply[key] = platform::ToJson(value);
    }
  }

  // Sets a key of the reply for each field of the record, by the field's name.
  template <class T>
  void ReplyRecord(const T& record) {
    const Json fields = platform::ToJson(record);
    for (const auto& [key, value] : fields.members()) reply[key] = value;
  }

  // The caller's club. Its user record is stored, and sent in the reply's common block, when the handler returns.
  Club& club();
  bool HasClub() const { return club_ != nullptr; }
  void ActAs(int user_id);

  Database& db;
  const Json body;
  // The command's path, such as "login".
  std::string path;
  // The caller's "X-UUID".
  const std::string device;
  // What is being answered, for the hooks that follow every reply.
  Network::Command command{};
  Json reply = Json::Object();
  Json common = Json::Object();
  // For the rare failure whose changes must stay. Others throw a Refusal.
  StatusCode status = StatusCode::SUCCESS;

 private:
  static bool ReadExactly(const Json& json, platform::Value into);

  std::unique_ptr<Club> club_;
};

}  // namespace server
