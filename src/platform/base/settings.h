#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Its text is one line that can be shown as it is, and never holds a setting's value.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The process's settings: one flat JSON object, whose numbers and booleans are read as text. Safe on any thread.
class Settings {
 public:
  // Replaces all settings. Throws SettingsError.
  static void Load(const std::string& path);
  // Throws SettingsError for the first that is missing, so that a program can fail at its start.
  static void Require(std::initializer_list<std::string_view> names);

  static bool Has(std::string_view name);
  static std::string Get(std::string_view name);  // Throws SettingsError when it is missing.
  static std::string Get(std::string_view name, std::string_view fallback);

  static void Set(std::string_view name, std::string_view value);
  static void Clear();
};

}  // namespace platform
