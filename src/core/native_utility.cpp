/*
 * Answers questions about the device from the engine's Device and Settings, and carries work over
 * to the main thread through World::Post. Permission results come in through the handler that the
 * listener's constructor registers, and go out to the callbacks kept in its map, which a mutex
 * guards. The launch address is read and parsed again for each question, so nothing about it is
 * stored here.
 */
#include "core/native_utility.h"

#include <stdexcept>
#include <utility>

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/device/native_alert.h"
#include "platform/device/permissions.h"
#include "platform/net/url.h"
#include "platform/scene/world.h"

using platform::Device;
using platform::Settings;

namespace {

// A launch text that does not parse becomes a default Url, so the callers read its parts without a
// check of their own.
platform::Url LaunchAddress() { return platform::Url::Parse(Device::LaunchUrl()).value_or(platform::Url()); }

}  // namespace

std::string NativeUtility::Activity::GetFilesDir() const {
  return Settings::Get("internal_files_folder", Device::Home());
}

NativeUtility::OnActivityCallbackListener::OnActivityCallbackListener() {
  // The constructor first runs inside Instance(), so the engine has no handler from this class
  // until someone asks for the instance. The handler captures `this`, which works because the one
  // object is a static.
  platform::Permissions::SetResultHandler([this](int request_code, const auto& permissions, const auto& results) {
    onRequestPermissionsResult(request_code, permissions, results);
  });
}

NativeUtility::OnActivityCallbackListener* NativeUtility::OnActivityCallbackListener::Instance() {
  static OnActivityCallbackListener s_instance;
  return &s_instance;
}

int NativeUtility::OnActivityCallbackListener::AddOnRequestPermissionsResult(Handler handler) {
  const std::lock_guard lock(mutex_);
  // The first id is 1 and a removed id is not given out again, so a late removal cannot hit a
  // newer handler.
  OnRequestPermissionsResult[++last_id_] = std::move(handler);
  return last_id_;
}

void NativeUtility::OnActivityCallbackListener::RemoveOnRequestPermissionsResult(int id) {
  const std::lock_guard lock(mutex_);
  // An id that is unknown or already removed changes nothing.
  OnRequestPermissionsResult.erase(id);
}

void NativeUtility::OnActivityCallbackListener::onRequestPermissionsResult(int request_code,
                                                                           const std::vector<std::string>& permissions,
                                                                           const std::vector<int>& results) {
  platform::LogInfo(platform::Format("OnActivityCallbackListener.onRequestPermissionsResult: {0}, {1}, {2}",
                                     request_code, platform::Join(permissions, ","), platform::Join(results, ",")));
  std::unique_lock lock(mutex_);
  // The handlers are copied under the lock and called without it, since the mutex is not recursive
  // and a handler that adds or removes one would block on it. A handler removed during the round
  // can therefore still be called once more, and one added waits for the next result. They run by
  // rising id, in the order they were added.
  const auto handlers = OnRequestPermissionsResult;
  lock.unlock();
  for (const auto& [id, handler] : handlers) handler(request_code, permissions, results);
}

void NativeUtility::OnActivityCallbackListener::onRequestPermissionsResult(int request_code,
                                                                           std::string_view permissions,
                                                                           std::string_view results) {
  std::vector<int> numbers;
  // The text "0,-1" becomes the numbers 0 and -1, and the overload above then logs and passes them
  // on.
  for (const std::string& result : platform::Split(results, ',', false)) numbers.push_back(platform::ParseInt(result));
  onRequestPermissionsResult(request_code, platform::Split(permissions, ',', false), numbers);
}

NativeUtility::Activity& NativeUtility::GetPlayerActivity() {
  static Activity activity;
  return activity;
}

void NativeUtility::RunOnUIThread(std::function<void()> step) { platform::World::Post(std::move(step)); }

void NativeUtility::ShowAlertDialog(std::function<void(platform::NativeAlert&)> build, bool cancelable) {
  // `build` runs in the posted step and not in this call, so whatever it refers to must live until
  // then.
  RunOnUIThread([build = std::move(build), cancelable] {
    platform::NativeAlert alert{.cancelable = cancelable};
    if (build) build(alert);
    platform::NativeAlert::Show(std::move(alert));
  });
}

void NativeUtility::SendMessageToMainThread(std::string object_name, std::string method, std::string message) {
  // Captures copies of the three strings, since the parameters are gone when the step runs.
  platform::World::Post([=] { platform::World::Send(object_name, method, message); });
}

std::string PluginProject::GetLocaleDefaultCountry() const { return Device::Country(); }

int PluginProject::GetLevel() const { return Device::BatteryPercent(); }

// The computer reports one strength, whichever way it is connected.
int PluginProject::GetNetworkLevel(bool /*is_carrier*/) const { return Device::SignalLevel(); }

std::string AppVersion::GetAppVersionName() { return Settings::Get("version_name", ""); }

int AppVersion::GetAppVersionCode() {
  // Starts at 0 so that the result is defined even when the setting is missing or empty.
  int code = 0;
  platform::TryParse(Settings::Get("version_code", ""), code);
  return code;
}

bool UrlSchemeReceiver::IsReceivedUrlScheme() { return !Scheme().empty(); }

// Gives the raw address only if parsing it found a scheme; otherwise the text is empty.
std::string UrlSchemeReceiver::Url() { return IsReceivedUrlScheme() ? Device::LaunchUrl() : ""; }

std::string UrlSchemeReceiver::Scheme() { return LaunchAddress().scheme; }

std::string UrlSchemeReceiver::Host() { return LaunchAddress().host; }

std::string UrlSchemeReceiver::Query() { return LaunchAddress().query; }
