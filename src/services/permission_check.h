/*
 * Declares a scene component that obtains a list of permissions and reports once through a
 * callback. Callers take it from Instance and hand over their requirements; OnStep does the rest
 * over several steps, so the result does not come back from the call itself.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

// Asks for the phone's permissions, explains a refusal and asks again. It removes itself when it has reported.
class PermissionCheck : public platform::Component {
 public:
  struct PermissionRequirement {
    // NEXT_TIME explains a refusal once and gives up. UNTIL_GRANTED repeats until the system stops
    // asking. The last one then also leads to the settings screen.
    enum class ASK_AGAIN { NEXT_TIME, UNTIL_GRANTED, UNTIL_GRANTED_AND_RESORT_TO_SETTINGS_SCREEN };

    std::string Permission;
    std::string RationaleMessageID;
    ASK_AGAIN AskAgain = ASK_AGAIN::NEXT_TIME;
  };
  MEMBER_ENUM(STATE, IDLE, REQUEST_PERMISSIONS, REQUEST_PERMISSIONS_WAITING, CONFIRM_PERMISSIONS,
              CONFIRM_PERMISSIONS_WAITING, DETAIL_SETTING, DETAIL_SETTING_WAITING, FINISHED);
  using OnFinished = std::function<void(bool all_granted, bool dont_ask_again)>;
  // Also the address for messages from the alert, so the node must bear this name.
  static constexpr const char* GAME_OBJECT_NAME = "PermissionCheck";

  static Ref<PermissionCheck> Instance();
  static std::vector<PermissionRequirement> PermissionsRequiredOnLaunch();
  // Throws while a check is under way.
  void RequirePermissions(std::vector<PermissionRequirement> requirements, OnFinished on_finished);
  // Quits the game.
  void OpenApplicationSettings();

  void OnWake() override;
  void OnStep() override;

 private:
  using RequestPermissionsHandler = std::function<void(bool all_granted)>;

  void requestPermissionsWithoutRationale();
  static void requestPermissions(const std::vector<std::string>& names, RequestPermissionsHandler handler);
  Task confirmPermissions();
  void detailSetting();
  void showAlertDialog(const std::string& text_key, std::function<void()> on_tap);
  void destroyDataManagers();

  static inline Ref<PermissionCheck> s_instance;

  STATE m_state = STATE::IDLE;
  OnFinished m_onFinished;
  std::vector<PermissionRequirement> m_requiredPermissions;
  bool m_allGranted = false;
  // True if the system refused to ask again for at least one permission.
  bool m_dontAskAgain = false;
  bool m_hasTemporaryDataManagers = false;

  COMPONENT(PermissionCheck, HANDLERS(OpenApplicationSettings))
};
