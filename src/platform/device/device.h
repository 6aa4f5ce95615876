#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class Reachability { None, Carrier, LocalNetwork };

// What the game asks of the phone, answered by the computer that it runs on. Safe on any thread.
class Device {
 public:
  // Answers that replace the computer's own, so that tests and journeys are the same everywhere.
  struct Overrides {
    std::optional<std::string> locale = {};  // "ja_JP"
    std::optional<Reachability> reachability = {};
    std::optional<int> battery_percent = {};
    std::optional<int> signal_level = {};
    std::optional<int> api_level = {};
  };
  static void Override(Overrides overrides);
  // Forgets overrides, opened addresses, alerts and permissions. The home stays.
  static void Reset();

  static std::string Language();  // "en", also when the locale names none.
  static std::string Country();   // "US", also when the locale names none.
  static std::string Model();
  static std::string OperatingSystem();
  static int ApiLevel();  // Of the phone system that the stand-ins imitate.
  // Made once and kept in the home, in the form of a UUID. It tells nothing about the computer.
  static std::string Id();

  // Loopback counts, since the server may be local.
  static Reachability NetworkReachability();
  static int SignalLevel();     // 0 to 4.
  static int BatteryPercent();  // 100 without a battery.

  // The folder for all that the game stores, by default "kelo" in the XDG data folder. Both end with "/" and exist.
  static void SetHome(const std::string& folder);
  static std::string Home();
  static std::string TemporaryCacheFolder();

  static void SetKeepAwake(bool keep_awake);  // Main thread only.
  static bool KeepsAwake();

  // The address that the game was opened with, or an empty text.
  static void SetLaunchUrl(std::string url);
  static std::string LaunchUrl();

  // Hands an http, https or mailto address to the desktop, as one argument and never through a shell; other schemes,
  // which belong to phone apps, are only recorded. False for a text that is no absolute address.
  static bool OpenUrl(const std::string& url);
  // Told, at the start of a frame, of an http, https or mailto address that the desktop had no way to open: there is
  // no window on a display, no program to ask, or the program found nothing to open it with.
  static void SetUnopenedUrlHandler(std::function<void(const std::string& url)> handler);
  static std::vector<std::string> OpenedUrls();
};

}  // namespace platform
