/*
 * Runs a permission check as a state machine that OnStep drives. RequirePermissions stores the
 * request, the next step asks the system for what is missing, and a coroutine then goes through
 * each requirement, explaining and asking again as its AskAgain allows. The WAITING states do
 * nothing in OnStep; a callback or the coroutine moves them on. The check ends with a report to
 * the caller or with the settings screen, after which the game quits.
 */
#include "services/permission_check.h"

#include <algorithm>

#include "core/game_common_manager.h"
#include "core/native_utility.h"
#include "core/save_data_manager.h"
#include "masterdata/language_data.h"
#include "masterdata/text_data.h"
#include "platform/app.h"
#include "platform/device/native_alert.h"
#include "services/permission_checker.h"

REGISTER_COMPONENT(PermissionCheck);

namespace {

using Halvane::Kpx::Android::Utility::PermissionChecker;
using AskAgain = PermissionCheck::PermissionRequirement::ASK_AGAIN;
using DataBase::Language;

// Later systems give an application its own storage without asking.
constexpr int kLastLevelThatAsksForStorage = 18;

// The check runs before the title has loaded any table.
void SetUpBuiltInTexts() {
  // Uses the save data in memory, then the stored one, and as a last resort a new one, because the
  // language is kept there.
  if (!SaveDataManager::Data() && !SaveDataManager::Load()) {
    SaveDataManager::Data(std::make_shared<SaveData>());
    SaveDataManager::Data()->InitialSetup();
  }
  SaveData& save = *SaveDataManager::Data();
  if (!LanguageDataManager::IsSetup()) LanguageDataManager::Instance()->LocalSetup();
  if (save.m_LanguageID() == Language::Kind) save.m_LanguageID(GameCommonManager::GetOsLanguageParam().m_saveLanguage);
  TextDataManager::Instance()->LocalSetup();
  // No texts for the chosen language: English is tried instead. The language has to change first,
  // as the second LocalSetup depends on it. Nothing is saved here.
  if (TextDataManager::IsSetup()) return;
  save.m_LanguageID(Language::EN);
  TextDataManager::Instance()->LocalSetup();
}

}  // namespace

Ref<PermissionCheck> PermissionCheck::Instance() {
  // Relies on Add having run OnWake, which fills s_instance.
  if (!s_instance) Node::Create(GAME_OBJECT_NAME)->Add<PermissionCheck>();
  return s_instance;
}

void PermissionCheck::OnWake() {
  if (s_instance) throw std::runtime_error("Invalid instantiation");
  s_instance = this;
}

std::vector<PermissionCheck::PermissionRequirement> PermissionCheck::PermissionsRequiredOnLaunch() {
  // Level 18 still asks and 19 does not. An empty list is a valid request: nothing is missing, so
  // it finishes as granted.
  if (PermissionChecker::GetApiLevel() > kLastLevelThatAsksForStorage) return {};
  return {{PermissionChecker::WRITE_EXTERNAL_STORAGE, "MSG_PERMISSION_01", AskAgain::UNTIL_GRANTED}};
}

// Only stores the request; the system is asked in the next OnStep. An empty `on_finished` is
// allowed.
void PermissionCheck::RequirePermissions(std::vector<PermissionRequirement> requirements, OnFinished on_finished) {
  if (m_state != STATE::IDLE)
    throw std::runtime_error("PermissionCheck: Invalid state: " + platform::EnumName(m_state));
  m_requiredPermissions = std::move(requirements);
  m_onFinished = std::move(on_finished);
  m_state = STATE::REQUEST_PERMISSIONS;
}

void PermissionCheck::OnStep() {
  if (m_state == STATE::REQUEST_PERMISSIONS) return requestPermissionsWithoutRationale();
  // The coroutine leaves this state in its first line, so that a later step does not start a
  // second one.
  if (m_state == STATE::CONFIRM_PERMISSIONS) return void(StartTask(confirmPermissions()));
  if (m_state == STATE::DETAIL_SETTING) return detailSetting();
  if (m_state != STATE::FINISHED) return;
  m_state = STATE::IDLE;
  node()->Destroy();
  // Temporary tables go before the report, so the caller does not find them loaded. The handler is
  // taken out of its member before it runs, and so is called once.
  destroyDataManagers();
  if (m_onFinished) std::exchange(m_onFinished, nullptr)(m_allGranted, m_dontAskAgain);
}

void PermissionCheck::requestPermissionsWithoutRationale() {
  m_dontAskAgain = false;
  // Starts as granted; confirmPermissions can only lower it.
  m_allGranted = true;
  std::vector<std::string> missing;
  for (const PermissionRequirement& requirement : m_requiredPermissions) {
    if (!PermissionChecker::CheckSelfPermission(requirement.Permission)) missing.push_back(requirement.Permission);
  }
  // Set before the request, so that an answer arriving during the call is not overwritten by the
  // waiting state.
  m_state = missing.empty() ? STATE::FINISHED : STATE::REQUEST_PERMISSIONS_WAITING;
  // The overall answer is ignored because confirmPermissions checks each permission itself.
  if (!missing.empty()) requestPermissions(missing, Bind([this](bool) { m_state = STATE::CONFIRM_PERMISSIONS; }));
}

void PermissionCheck::requestPermissions(const std::vector<std::string>& names, RequestPermissionsHandler handler) {
  auto* listener = NativeUtility::OnActivityCallbackListener::Instance();
  // The listener must know its own id to remove itself, but the id exists only once it has been
  // added. Both sides therefore share this number.
  const auto id = std::make_shared<int>();
  *id = listener->AddOnRequestPermissionsResult(
      [=](int, const std::vector<std::string>& permissions, const std::vector<int>& results) {
        listener->RemoveOnRequestPermissionsResult(*id);
        handler(std::ranges::count(results, PermissionChecker::PERMISSION_GRANTED()) == std::ssize(permissions) &&
                results.size() == permissions.size());
      });
  // Comes after the listener is in place, so that no answer is missed.
  PermissionChecker::RequestPermissions(names);
}

Task PermissionCheck::confirmPermissions() {
  m_state = STATE::CONFIRM_PERMISSIONS_WAITING;
  for (const PermissionRequirement& requirement : m_requiredPermissions) {
    bool passed = PermissionChecker::CheckSelfPermission(requirement.Permission);
    bool asks = true;
    // `asks` turns false when the system will not show its question again; more explaining would
    // then be useless. It stays true for a permission that is granted at once.
    while (!passed && (asks = PermissionChecker::ShouldShowRequestPermissionRationale(requirement.Permission))) {
      const auto answer = std::make_shared<std::optional<bool>>();
      // The value false only marks the tap. The loop waits for any value.
      showAlertDialog(requirement.RationaleMessageID, [answer] { *answer = false; });
      co_await platform::Until([&] { return answer->has_value(); });
      // Explained once and left at that: the report says not granted, but also that asking again
      // is possible.
      if (requirement.AskAgain == AskAgain::NEXT_TIME) break;
      // Without this the second wait would end at once on the value left by the tap.
      answer->reset();
      requestPermissions({requirement.Permission}, [answer](bool granted) { *answer = granted; });
      co_await platform::Until([&] { return answer->has_value(); });
      passed = **answer;
    }
    m_allGranted &= passed;
    m_dontAskAgain |= !asks;
    // Leaves the remaining requirements unchecked, since the game quits from the settings dialog.
    // With plain UNTIL_GRANTED the loop goes on and the refusal is reported.
    if (!asks && requirement.AskAgain == AskAgain::UNTIL_GRANTED_AND_RESORT_TO_SETTINGS_SCREEN) {
      m_state = STATE::DETAIL_SETTING;
      co_return;
    }
  }
  m_state = STATE::FINISHED;
}

void PermissionCheck::detailSetting() {
  m_state = STATE::DETAIL_SETTING_WAITING;
  // The tap is passed on by name to the main thread, so the node's name and the entry in HANDLERS
  // must match these strings.
  showAlertDialog("MSG_PERMISSION_02",
                  [] { NativeUtility::SendMessageToMainThread(GAME_OBJECT_NAME, "OpenApplicationSettings", ""); });
}

// FINISHED is not reached on this way, so on_finished is not called.
void PermissionCheck::OpenApplicationSettings() {
  PermissionChecker::ActionApplicationDetailSettings();
  platform::App::Quit();
}

void PermissionCheck::showAlertDialog(const std::string& text_key, std::function<void()> on_tap) {
  if (!TextDataManager::IsSetup()) {
    // Remembers that the tables were filled here, so that destroyDataManagers leaves alone a text
    // table loaded earlier.
    m_hasTemporaryDataManagers = true;
    SetUpBuiltInTexts();
  }
  const platform::NativeAlert content{.message = TextDataManager::Change(text_key),
                                      .buttons = {{TextDataManager::Change("MSG_COMMON_B_OK"), std::move(on_tap)}}};
  NativeUtility::ShowAlertDialog([content](platform::NativeAlert& alert) { alert = content; }, false);
}

void PermissionCheck::destroyDataManagers() {
  if (!std::exchange(m_hasTemporaryDataManagers, false)) return;
  TextDataManager::Instance()->Clear();
  LanguageDataManager::Instance()->Clear();
  SaveDataManager::Data(nullptr);
}
