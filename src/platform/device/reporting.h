#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Stands in for the usage-analytics library. Its calls are journalled as "analytics.METHOD".
class Analytics {
 public:
  static constexpr int kRecorded = 4;

  static void Init(const std::string& key, bool debug_log);
  // Gives an event's status. Throws when the library fails.
  static int Call(const std::string& method, std::vector<std::string> arguments = {});
};

// Stands in for the install-attribution library: "attribution.start" and "attribution.track".
class Attribution {
 public:
  enum class Environment { Sandbox, Production };
  enum class LogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

  struct Config {
    std::string app_token;
    Environment environment = Environment::Sandbox;
    bool allow_suppress_log_level = false;
    LogLevel log_level = LogLevel::Info;
  };
  struct Event {
    std::string token;
    std::optional<double> revenue = {};
    std::string currency = {};
    std::vector<std::pair<std::string, std::string>> partner_parameters = {};
  };

  static void Start(const Config& config);
  static void Track(const Event& event);
};

}  // namespace platform
