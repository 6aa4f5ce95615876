#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/json_mapper.h"

// Single values of a JSON object. A value that is no object counts as one without keys.
class JsonUtility {
 public:
  // `ret` may be of any field type: a number, a text, an optional, a record, a pointer to one, or a list of these.
  // False, with `ret` at its default, when the key is missing or its value does not fit.
  template <class T>
  static bool GetData(const platform::Json& data, std::string_view key, T& ret) {
    T value{};
    const bool read = TryRead(data.Find(key), platform::ValueOf(value));
    ret = read ? std::move(value) : T{};
    return read;
  }
  // The value as it is, of whatever kind.
  static bool GetData(const platform::Json& data, std::string_view key, platform::Json& ret);
  static bool IsKeyData(const platform::Json& data, std::string_view key) { return data.Has(key); }

  // These throw unless the text is an object whose key holds such a value.
  static int getIntValue(std::string_view strJsonString, std::string_view strKey);

  // One line for each entry, with secrets masked.
  static std::string DumpLog(const platform::Json& data, const std::string& left = {});

 private:
  static bool TryRead(const platform::Json* json, platform::Value into);
};

// Whole records, matched by their field names. A record is made only when every one of its FIELDS finds its key.
// T is a record, or a std::shared_ptr to one, which a JSON null leaves empty.
class JsonHelper {
 public:
  // Maps `json`, or its member `key` when one is given. Throws with the reason.
  template <class T>
  static T JsonToObject(const platform::Json& json, std::string_view key = {}) {
    return platform::FromJson<T>(Select(json, key));
  }

  // False, with `result` at its default, where JsonToObject would throw.
  template <class T>
  static bool TryJsonToObject(T& result, const platform::Json& json, std::string_view key = {}) {
    try {
      result = JsonToObject<T>(json, key);
      return true;
    } catch (const std::exception&) {
      result = T{};
      return false;
    }
  }

  template <class T>
  static bool FromJson(const platform::Json& json, T& result, std::string_view key = {}) {
    return TryJsonToObject(result, json, key);
  }

  // What a reply's record holds, for the requests that hand it on by pointers.
  template <class T>
  static std::shared_ptr<T> Shared(std::optional<T>& value) {
    return value ? std::make_shared<T>(std::move(*value)) : nullptr;
  }
  template <class T>
  static std::vector<std::shared_ptr<T>> Shared(std::vector<T>& list) {
    std::vector<std::shared_ptr<T>> shared;
    shared.reserve(list.size());
    for (T& element : list) shared.push_back(std::make_shared<T>(std::move(element)));
    return shared;
  }
  template <class T>
  static std::vector<std::shared_ptr<T>> Shared(std::optional<std::vector<T>>& list) {
    return list ? Shared(*list) : std::vector<std::shared_ptr<T>>{};
  }

  // Adds the record's keys to `json`, and throws when one is already there. An empty pointer gives null.
  template <class T>
  static platform::Json ObjectToJson(const T& obj, platform::Json json = {}) {
    return Merge(platform::ToJson(obj), std::move(json));
  }

  template <class T>
  static platform::Json ToJson(const T& obj, platform::Json json = {}) {
    return ObjectToJson(obj, std::move(json));
  }

  template <class T>
  static bool TryObjectToJson(platform::Json& result, const T& obj, platform::Json json = {}) {
    try {
      result = ObjectToJson(obj, std::move(json));
      return true;
    } catch (const std::exception&) {
      result = nullptr;
      return false;
    }
  }

 private:
  static const platform::Json& Select(const platform::Json& json, std::string_view key);
  static platform::Json Merge(platform::Json record, platform::Json into);
};
