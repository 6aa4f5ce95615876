#include "core/game.h"

#include <vector>

#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/language_data.h"
#include "masterdata/text_data.h"
#include "platform/base/format.h"
#include "platform/base/settings.h"
#include "platform/device/device.h"
#include "platform/device/stand_in.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "ui/base_dialog.h"
#include "ui/dialog_manager.h"

using platform::Settings;

namespace {

// Grouped numbers and counts are written as the texts of the player's language say.
platform::NumberMarks NumberMarksOfTheTexts() {
  const auto text = [](std::string_view key, const char* otherwise) {
    return TextDataManager::ContainsId(key) ? TextDataManager::Change(key) : std::string(otherwise);
  };
  return {text("MSG_COMMON_T_NUMBER_GROUP", ","), text("MSG_COMMON_T_DECIMAL_POINT", "."),
          text("MSG_COMMON_T_ZERO_IS_SINGULAR", "") == "true"};
}

// The sheets of the phone's services (the store and its prices, adverts, sign-in, sharing) speak the game's language,
// as a phone's speak its owner's: the one in force when a sheet opens, chosen, learned from the server or kept.
std::string TheGamesLanguageCode() {
  const auto save = SaveDataManager::Data();
  return save ? LanguageDataManager::CodeOf(static_cast<int>(save->m_LanguageID())) : std::string();
}

}  // namespace

void Game::Configure(const std::string& home, const std::string& settings_file) {
  Settings::Load(settings_file);
  Settings::Require({"api_url", "pinned_certificate", "request_public_key", "request_passphrase", "master_passphrase",
                     "webview_passphrase", "local_save_passphrase"});
  if (!home.empty()) platform::Device::SetHome(home);
  platform::Device::SetLaunchUrl(Settings::Get("launch_url", ""));
  platform::SetNumberMarks(NumberMarksOfTheTexts);
  platform::StandIn::SetLanguageSource(TheGamesLanguageCode);
}

void Game::RegisterScenes() {
  std::vector<std::string> paths;
  for (const std::string& name : SceneChanger::SCENE_NAME_TBL()) paths.push_back("Scenes/" + name);
  platform::Scenes::SetCatalog(std::move(paths));
}

void Game::Boot() {
  RegisterScenes();
  platform::Button::SetSoundHook(
      [](const std::string& sound) { sound == "cancel" ? Sound::PlayCancelSE() : Sound::PlayDecideSE(); });
  platform::Text::SetTranslator([](const std::string& key) { return TextDataManager::Change(key); });
  // Every text field keeps only what the game keeps and the server takes: no character of two UTF-16 units.
  platform::InputField::SetDefaultFilter(LanguageDataManager::Trim4ByteValidateInput);
  // A page that this computer cannot open can still be reached by its address.
  platform::Device::SetUnopenedUrlHandler([](const std::string& url) {
    if (const Ref<DialogManager> dialogs = DialogManager::GetInstance()) {
      dialogs->CallAppliDialogBase(
          Utility::StringFormat(TextDataManager::Change("MSG_SERVICES_D_CANNOT_OPEN_PAGE"), url),
          DialogManager::ButtonType::Ok, nullptr, false);
    }
  });
  platform::Scenes::LoadNow(static_cast<int>(SceneName::APP_ROOT));
}
