// The contact page's check of unfinished purchases, which asks the phone's store to deliver them again.
#include "core/game_hooks.h"
#include "core/scene_changer.h"
#include "core/utility.h"
#include "masterdata/tables/shop_tables.h"
#include "masterdata/text_data.h"
#include "services/web_contact_manager.h"
#include "shop/in_app_purchase_manager.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/choice_window.h"

void WebContactManager::onButtonClickPurchaseStatusCheck() {
  IapShopItemDataManager::LoadIfEmpty();
  const auto on_answer = [](Ref<Dialog>, int result) {
    if (BaseDialog::Result{result} != BaseDialog::Result::Yes) return;
    const auto store = InAppPurchaseManager::GetInstance();
    if (!store->Initialize(false, false)) return;
    store->StartRecovery();
    DialogManager::GetInstance()->AddNetworkAccess();
    m_isRecovery = true;
  };
  DialogManager::GetInstance()->CallAppliDialogBase(
      TextDataManager::Change("MSG_BILLING_RESTORE_01"), BaseDialog::ButtonType::YesNo,
      TextDataManager::Change("MSG_WEBCONTACT_07"), on_answer, true, {}, false, platform::TextAlign::Top);
  m_choiceWindow->ForceClose();
}

void WebContactManager::PollRecovery() {
  using State = InAppPurchaseManager::RecoveryState;
  const auto dialogs = DialogManager::GetInstance();
  const auto store = InAppPurchaseManager::GetInstance();
  const State state = store->GetRecoveryState();
  if (!dialogs->IsNetworkAccess() || state == State::NONE || state == State::RUNNING) return;

  const Network::StatusCode status = store->GetStatusCode();
  const std::string text =
      state == State::ERROR
          ? Utility::StringFormat(TextDataManager::Change("MSG_ERROR_89"), static_cast<int>(status))
          : TextDataManager::Change(state == State::DONE ? "MSG_BILLING_RESTORE_03" : "MSG_BILLING_RESTORE_02");
  m_isRecovery = false;
  dialogs->SubNetworkAccess();
  dialogs->CallAppliDialogError(text, BaseDialog::ButtonType::Ok, nullptr, status);
  store->FinishRecovery();
  // The shop is still using the store.
  if (SceneChanger::Instance()->GetNowScene() != SceneName::ITEM_SHOP) store->Finish();
}

// A request of the restore that meets a maintenance, or another error that leads to the title, never answers the
// restore: without this its mask would stay over the title.
void WebContactManager::AbandonRecovery() {
  if (!std::exchange(m_isRecovery, false)) return;
  const auto dialogs = DialogManager::GetInstance();
  if (dialogs->IsNetworkAccess()) dialogs->SubNetworkAccess();
  InAppPurchaseManager::GetInstance()->FinishRecovery();
}

HOOK(GameHooks::OnErrorToTitle) { WebContactManager::AbandonRecovery(); }
