/*
 * Names Android's runtime permissions and declares the static calls that check, explain and
 * request them. The class holds no state, so no instance is needed. A caller checks with
 * CheckSelfPermission, may ask whether a rationale is due, and then calls RequestPermissions,
 * which returns nothing because the player's answer comes later through a listener.
 */
#pragma once

#include <string>
#include <vector>

namespace Halvane::Kpx::Android::Utility {

// The phone's permission calls, served by the engine's device layer.
class PermissionChecker {
 public:
  // Android knows a permission by its exact string, so these must match the platform's spelling
  // letter for letter. A permission that the app's manifest does not declare cannot be granted at
  // run time.
  static constexpr const char* READ_CALENDAR = "android.permission.READ_CALENDAR";
  static constexpr const char* WRITE_CALENDAR = "android.permission.WRITE_CALENDAR";
  static constexpr const char* CAMERA = "android.permission.CAMERA";
  static constexpr const char* READ_CONTACTS = "android.permission.READ_CONTACTS";
  static constexpr const char* WRITE_CONTACTS = "android.permission.WRITE_CONTACTS";
  static constexpr const char* GET_ACCOUNTS = "android.permission.GET_ACCOUNTS";
  static constexpr const char* ACCESS_FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";
  static constexpr const char* ACCESS_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
  static constexpr const char* RECORD_AUDIO = "android.permission.RECORD_AUDIO";
  static constexpr const char* READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
  static constexpr const char* CALL_PHONE = "android.permission.CALL_PHONE";
  static constexpr const char* READ_CALL_LOG = "android.permission.READ_CALL_LOG";
  static constexpr const char* WRITE_CALL_LOG = "android.permission.WRITE_CALL_LOG";
  static constexpr const char* ADD_VOICEMAIL = "android.permission.ADD_VOICEMAIL";
  static constexpr const char* USE_SIP = "android.permission.USE_SIP";
  static constexpr const char* PROCESS_OUTGOING_CALLS = "android.permission.PROCESS_OUTGOING_CALLS";
  static constexpr const char* BODY_SENSORS = "android.permission.BODY_SENSORS";
  static constexpr const char* SEND_SMS = "android.permission.SEND_SMS";
  static constexpr const char* RECEIVE_SMS = "android.permission.RECEIVE_SMS";
  static constexpr const char* READ_SMS = "android.permission.READ_SMS";
  static constexpr const char* RECEIVE_WAP_PUSH = "android.permission.RECEIVE_WAP_PUSH";
  static constexpr const char* RECEIVE_MMS = "android.permission.RECEIVE_MMS";
  static constexpr const char* READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
  static constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";

  // Android's own code for a granted permission is 0, so a raw result has to be compared with this
  // value and not tested as true or false.
  static int PERMISSION_GRANTED();
  // Older Android levels grant permissions at install and later ones ask at run time, so what a
  // missing permission means depends on this number.
  static int GetApiLevel();
  static bool CheckSelfPermission(const std::string& name);
  // The user has refused, and the system would ask again.
  static bool ShouldShowRequestPermissionRationale(const std::string& name);
  // The answer reaches NativeUtility::OnActivityCallbackListener.
  static void RequestPermissions(const std::vector<std::string>& names);
  // Returns nothing, so a caller has to use CheckSelfPermission again to learn whether a
  // permission has changed.
  static void ActionApplicationDetailSettings();
};

}  // namespace Halvane::Kpx::Android::Utility
