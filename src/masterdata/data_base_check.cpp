/*
 * Turns a failure flag raised by any thread into one error dialog that leads back to the title.
 * Failed sets the flag and posts the creation of the component, whose step then polls the flag and
 * decides whether to forget it, wait or show the dialog.
 */
#include "masterdata/data_base_check.h"

#include "api/status_code.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "ui/dialog_manager.h"

namespace {

constexpr int kKeyNotFoundCode = 25000;

// These scenes run before the tables are complete, or must not be interrupted.
bool IgnoresMisses(SceneName scene) {
  using enum SceneName;
  return scene == APP_ROOT || scene == TITLE || scene == INITIAL_REGISTRATION ||
         (scene >= CTOC_COUNTER && scene <= PERFORMANCE_VICTORY_POSE);
}

}  // namespace

void DataBaseCheck::Failed() {
  // Only the call that flips the flag posts, so a burst of misses queues one creation until the
  // flag is cleared.
  if (!m_isFailed.exchange(true)) platform::World::Post(CreateInstance);
}

void DataBaseCheck::failedDialogAndResetGame() {
  if (!m_isFailed) return;
  if (IgnoresMisses(SceneChanger::Instance()->GetNowScene())) {
    m_isFailed = false;
    return;
  }
  const Ref<GameStateManager> state = GameStateManager::GetInstance();
  if (state->IsActiveLoadingCircle()) state->SetLoadingCircle(false, true);
  // The flag stays set here, so the check is repeated at the next step.
  if (DialogManager::mInstance()->IsExistErrorDialog()) return;
  const std::string failed_string =
      Utility::StringFormat(TextDataManager::Change("MSG_MASTERGET_D_ERROR_KEYNOTFOUND"), kKeyNotFoundCode);
  const auto back_to_title = [](Ref<Dialog>, int) {
    GameStateManager::GotoTitle(false, false);
    m_isFailed = false;
  };
  DialogManager::mInstance()->CallAppliDialogError(failed_string, BaseDialog::ButtonType::Ok, true, back_to_title,
                                                   Network::StatusCode::SUCCESS);
}
