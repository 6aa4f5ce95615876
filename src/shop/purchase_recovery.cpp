// Purchases that the phone's store still holds, delivered again: at the log-in, and by the contact page's check.
#include "core/game_hooks.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/utility.h"
#include "masterdata/tables/shop_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/text.h"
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
  const Ref<platform::Node> window = dialogs->CallAppliDialogError(text, BaseDialog::ButtonType::Ok, nullptr, status);
  // Its message tells the player that what the store held has been restored.
  if (state == State::DONE) InAppPurchaseManager::ForgetToldWhenSeen(window);
  store->FinishRecovery();
  // The shop is still using the store.
  if (SceneChanger::Instance()->GetNowScene() != SceneName::ITEM_SHOP) store->Finish();
}

// A purchase that the store still held as the game started was paid for before the game closed: the player may never
// have been told of it, though its coins may show already. The log-in delivers it, as the shop's coin tab would, and
// says what arrived before the first screen opens, whichever screen that is.
// A purchase that the server credited as the player bought it, whose thank-you the game closed before showing, is
// told too: the store has used it up, so nothing delivers it again. What is to tell is kept, as the thank-you's note
// is forgotten, until its message has been in sight, with what an earlier start kept untold.
platform::Task InAppPurchaseManager::DeliverHeldAtStart(std::shared_ptr<std::string> told) {
  m_recovered.clear();
  bool held = std::exchange(m_heldAtStart, false);
  if (held && !Initialize(false, false)) {
    Finish();
    held = false;
  } else if (held) {
    StartRecovery();
    co_await platform::Until(
        [this] { return !IsRecovery() && (GetError() != ERROR_TYPE::E_OK || !HasRemainingRecoveryApiCalls()); });
    FinishRecovery();
  }
  // What the recovery delivered was kept as each answer came; the purchases left unthanked are kept now, in the save
  // that forgets their notes. Lines that an older game kept as it read them are told as they stand.
  const auto data = SaveDataManager::Data();
  if (data && !data->m_UnthankedPurchases.empty()) {
    for (const auto& [transaction, product] : data->m_UnthankedPurchases) KeepToTell(product, false);
    data->m_UnthankedPurchases.clear();
    SaveDataManager::Save();
  }
  std::vector<std::string> lines = data ? data->m_Untold.purchases : std::vector<std::string>{};
  if (std::string text = RecoveredText(); !text.empty()) lines.push_back(std::move(text));
  *told = platform::Join(lines, "\n");
  if (held) Finish();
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
