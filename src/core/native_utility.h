// What the game asks of the phone's own user interface, served by the engine's device layer.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
struct NativeAlert;
}

class NativeUtility {
 public:
  // The application as the system sees it.
  class Activity {
   public:
    // Where old versions kept their files: the setting "internal_files_folder", else today's data folder.
    std::string GetFilesDir() const;

   private:
    int last_id_ = 0;
  };

  // Passes the answers to permission requests on. Safe on any thread.
  class OnActivityCallbackListener {
   public:
    using Handler = std::function<void(int request_code, const std::vector<std::string>& permissions,
                                       const std::vector<int>& results)>;

    static OnActivityCallbackListener* Instance();

    // Gives an id for the removal, which a handler may ask for while it runs.
    int AddOnRequestPermissionsResult(Handler handler);
    void RemoveOnRequestPermissionsResult(int id);
    void onRequestPermissionsResult(int request_code, const std::vector<std::string>& permissions,
                                    const std::vector<int>& results);
    // Both lists separated by commas.
    void onRequestPermissionsResult(int request_code, std::string_view permissions, std::string_view results);

   private:
    OnActivityCallbackListener();

    std::mutex mutex_;
    std::map<int, Handler> OnRequestPermissionsResult;
    int last_id_ = 0;
  };

  static Activity& GetPlayerActivity();
  // The main thread is the UI thread here, so the step runs at the start of the next frame.
  static void RunOnUIThread(std::function<void()> step);
  // `build` fills in the title, the message and the buttons.
  static void ShowAlertDialog(std::function<void(platform::NativeAlert&)> build, bool cancelable);
  // Calls a declared handler on the active node of that name. Safe on any thread.
  static void SendMessageToMainThread(std::string object_name, std::string method, std::string message);
};

// The application's own plug-in.
class PluginProject {
 public:
  std::string GetLocaleDefaultCountry() const;
  int GetLevel() const;                        // Of the battery, in percent.
  int GetNetworkLevel(bool is_carrier) const;  // Of the mobile network or the local one, 0 to 4.
};

// From the settings "version_name" and "version_code".
class AppVersion {
 public:
  static std::string GetAppVersionName();
  static int GetAppVersionCode();
};

// The address that the game was opened with. Every part is empty when there is none, or it is malformed.
class UrlSchemeReceiver {
 public:
  static bool IsReceivedUrlScheme();
  static std::string Url();
  static std::string Scheme();
  static std::string Host();
  static std::string Query();  // With its "?".
};
