/*
 * Answers questions about the machine, such as its language, network, battery and home folder, and
 * opens links through the desktop. Where a value can be overridden the override wins; otherwise it
 * comes from the environment, the system or SDL, with a fixed value to fall back on. The overrides
 * and what the program has set or opened lie in one Session, which Reset replaces as a whole. The
 * home folder and the handler for unopened links lie outside it and survive a Reset.
 */
#include "platform/device/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/device/native_alert.h"
#include "platform/device/permissions.h"
#include "platform/device/stand_in.h"
#include "platform/net/url.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

constexpr int kApiLevel = 30;
constexpr int kFullSignal = 4;
constexpr int kFullBattery = 100;

struct Session {
  Device::Overrides overrides;
  std::vector<std::string> opened_urls;
  std::string launch_url;
  bool keep_awake = false;
};

// Recursive because the calls nest: Id holds it while calling Home, which holds it while calling
// SetHome, and each of them locks.
std::recursive_mutex g_mutex;
Session g_session;
std::string g_home;

template <typename T>
T Read(T Session::* member) {
  const std::lock_guard lock(g_mutex);
  return g_session.*member;
}

template <typename T>
void Write(T Session::* member, T value) {
  const std::lock_guard lock(g_mutex);
  g_session.*member = std::move(value);
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Language and country of a name such as "pt_BR.UTF-8".
std::pair<std::string, std::string> Locale() {
  std::string name = Read(&Session::overrides).locale.value_or("");
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first name that is not empty wins, in the order override, LC_ALL, LC_MESSAGES, LANG.
    if (name.empty()) name = Variable(variable);
  }
  // Drops the encoding and the modifier before splitting: "pt_BR.UTF-8" gives "pt" and "BR", while
  // "de@euro" gives "de" and falls back to "US". Split returns at least one piece even for an
  // empty name, so parts[0] exists.
  const std::vector<std::string> parts = Split(name.substr(0, name.find_first_of(".@")), '_');
  const bool named = !parts[0].empty() && parts[0] != "C" && parts[0] != "POSIX";
  return {named ? ToLower(parts[0]) : "en", parts.size() > 1 ? ToUpper(parts[1]) : "US"};
}

bool HasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL gives null while no video driver is initialized, which counts as having no display.
  return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

bool HasWorkingInterface() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;  // When in doubt, let the request find out.
  bool found = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) found |= (entry->ifa_flags & IFF_UP) != 0;
  freeifaddrs(interfaces);
  return found;
}

std::string DefaultHome() {
  const std::string data = Variable("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the XDG base directory specification asks.
  return (data.starts_with('/') ? data : Variable("HOME") + "/.local/share") + "/kelo";
}

std::string NewUuid() {
  std::string bytes = SecureRandomBytes(16);
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // Version 4,
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // variant 1.
  std::string text = ToHex(bytes);
  // Goes from the back so that an inserted dash does not shift the positions still to come. The 32
  // digits end up in groups of 8, 4, 4, 4 and 12.
  for (const size_t position : {20, 16, 12, 8}) text.insert(position, "-");
  return text;
}

std::mutex g_unopened_mutex;
std::function<void(const std::string&)> g_unopened_handler;

void TellUnopened(const std::string& url) {
  World::Post([url] {
    std::function<void(const std::string&)> handler;
    {
      const std::lock_guard lock(g_unopened_mutex);
      // Looked up when the posted call runs, so a handler set in the meantime is the one that is
      // told. It is copied and called without the lock, so it may itself set another handler.
      handler = g_unopened_handler;
    }
    if (handler) handler(url);
  });
}

void AskDesktopToOpen(std::string url) {
  char program[] = "xdg-open";
  // The argument list needs writable characters, hence the array for the name and `url` taken by
  // value.
  char* arguments[] = {program, url.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program, nullptr, nullptr, arguments, environ) != 0) {
    LogWarning("Cannot open a link: xdg-open is not installed");
    return TellUnopened(url);
  }
  // It may last as long as the browser does, and fails when the desktop has nothing to open the address with.
  std::thread([child, url] {
    int status = 0;
    // Waiting also clears away the ended child process. A child ended by a signal counts as a
    // failure just like a nonzero exit status.
    if (waitpid(child, &status, 0) == child && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) TellUnopened(url);
  }).detach();
}

}  // namespace

void Device::Override(Overrides overrides) { Write(&Session::overrides, std::move(overrides)); }

void Device::Reset() {
  NativeAlert::DismissAll();
  Permissions::Reset();
  StandIn::Reset();
  // Taken only now, so that the mutex is not held while the others reset.
  const std::lock_guard lock(g_mutex);
  g_session = {};
}

std::string Device::Language() { return Locale().first; }
std::string Device::Country() { return Locale().second; }

std::string Device::Model() {
  // Zeroed first, so that a failing uname leaves empty strings to read.
  utsname system{};
  uname(&system);
  return std::string("Desktop ") + system.machine;
}

std::string Device::OperatingSystem() {
  utsname system{};
  uname(&system);
  return std::string(system.sysname) + " " + system.release;
}

int Device::ApiLevel() { return Read(&Session::overrides).api_level.value_or(kApiLevel); }

std::string Device::Id() {
  // Held from reading to writing, so that two threads that find no id cannot each make their own.
  // A blank file counts as none.
  const std::lock_guard lock(g_mutex);
  const std::string path = Home() + "device-id";
  std::string id = Trim(TryReadFile(path).value_or(""));
  if (id.empty()) {
    id = NewUuid();
    WriteFile(path, id, FileAccess::OwnerOnly);
  }
  return id;
}

Reachability Device::NetworkReachability() {
  if (const auto forced = Read(&Session::overrides).reachability) return *forced;
  return HasWorkingInterface() ? Reachability::LocalNetwork : Reachability::None;
}

int Device::SignalLevel() {
  // A forced reachability acts here too: with None forced and no signal level given, the level is
  // 0.
  return Read(&Session::overrides).signal_level.value_or(NetworkReachability() == Reachability::None ? 0 : kFullSignal);
}

int Device::BatteryPercent() {
  if (const auto forced = Read(&Session::overrides).battery_percent) return *forced;
  // Stays below 0 without a display or when SDL cannot tell the charge, and the battery then
  // counts as full.
  int percent = -1;
  if (HasDisplay()) SDL_GetPowerInfo(nullptr, &percent);
  return percent < 0 ? kFullBattery : percent;
}

void Device::SetHome(const std::string& folder) {
  // Joining with "" ends the path in a slash, which callers rely on when they append a name to
  // Home(). Being absolute, it still holds after the working folder changes.
  const std::string home = std::filesystem::absolute(folder) / "";
  CreateFolder(home);
  const std::lock_guard lock(g_mutex);
  g_home = home;
}

std::string Device::Home() {
  const std::lock_guard lock(g_mutex);
  if (g_home.empty()) SetHome(DefaultHome());
  return g_home;
}

std::string Device::TemporaryCacheFolder() {
  const std::string folder = Home() + "tmp/";
  CreateFolder(folder);
  return folder;
}

void Device::SetKeepAwake(bool keep_awake) {
  Write(&Session::keep_awake, keep_awake);
  if (HasDisplay()) keep_awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool Device::KeepsAwake() { return Read(&Session::keep_awake); }

void Device::SetLaunchUrl(std::string url) { Write(&Session::launch_url, std::move(url)); }
std::string Device::LaunchUrl() { return Read(&Session::launch_url); }

bool Device::OpenUrl(const std::string& url) {
  // Beginning with a scheme, it cannot be taken for an option or a file.
  const std::optional<Url> parsed = Url::Parse(url);
  if (!parsed) return false;
  {
    const std::lock_guard lock(g_mutex);
    g_session.opened_urls.push_back(url);
  }
  const bool for_desktop = parsed->scheme == "http" || parsed->scheme == "https" || parsed->scheme == "mailto";
  // Addresses with other schemes are only recorded, and still count as opened.
  if (!for_desktop) return true;
  // The result is true either way; that a link could not be opened is learned later, through the
  // handler.
  HasDisplay() ? AskDesktopToOpen(url) : TellUnopened(url);
  return true;
}

void Device::SetUnopenedUrlHandler(std::function<void(const std::string& url)> handler) {
  const std::lock_guard lock(g_unopened_mutex);
  g_unopened_handler = std::move(handler);
}

std::vector<std::string> Device::OpenedUrls() { return Read(&Session::opened_urls); }

}  // namespace platform
