/*
 * Runs the window that spends one limit-break item on a footballer. Show creates the window and
 * has setUp fill it and decide once whether the break is allowed; the positive button then sends
 * the request. OnLimitBreak stores the result, tells the caller and closes. While the window is
 * open, a task polls the back key each frame, and the back key, the negative button and the close
 * button all leave through exit.
 */
#include "squad/profile/growth/spilit_dialog.h"

#include "api/network_define.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/stockyard_data_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "squad/profile/profile_window.h"
#include "squad/requests/squad_messages.h"
#include "ui/back_button_manager.h"

REGISTER_COMPONENT(SpilitDialog);

Ref<SpilitDialog> SpilitDialog::Show(std::shared_ptr<OwnedFootballerData> player_data,
                                     std::shared_ptr<ItemData> spilit_imte_data,
                                     LimitBreakedCallback limit_breaked_callback) {
  if (!player_data || !spilit_imte_data || player_data->id <= 0) return nullptr;
  const Ref<Node> object = platform::Instantiate(SPILIT_DIALOG_RESOURCES_PATH);
  if (!object) return nullptr;
  ProfileWindow::StandWithProfile(object);
  const auto dialog = object->Get<SpilitDialog>();
  if (!dialog) {
    // A window without the component could not be filled or closed by this class, so it is
    // destroyed at once.
    object->Destroy();
    return nullptr;
  }
  // OnWake hides the marks and setUp lights them, so the filling has to come after the waking.
  dialog->setUp(std::move(player_data), std::move(spilit_imte_data), std::move(limit_breaked_callback));
  return dialog;
}

void SpilitDialog::Dismiss() {
  // Inactive windows are searched too, so one that is hidden at the moment is also closed.
  if (const auto dialog = platform::World::Find<SpilitDialog>(platform::Include::Inactive)) dialog->exit();
}

void SpilitDialog::OnWake() {
  BackButtonManager::Instance()->AddList(node());
  for (const auto& mark : eLimitBreakImages) {
    if (mark) mark->node()->SetActive(false);
  }
}

void SpilitDialog::OnStart() {
  // Clears earlier tasks first, so that only one back-key poll runs.
  StopAllTasks();
  StartTask(PollBackKey());
}

platform::Task SpilitDialog::PollBackKey() {
  while (true) {
    BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { exit(); }));
    co_await platform::NextFrame();
  }
}

void SpilitDialog::OnDestroy() {
  BackButtonManager::Instance()->DeleteList(node());
  StopAllTasks();
}

void SpilitDialog::setUp(std::shared_ptr<OwnedFootballerData> player_data, std::shared_ptr<ItemData> item,
                         LimitBreakedCallback callback) {
  m_playerData = std::move(player_data);
  m_spilitItemData = std::move(item);
  m_limitBreakedCallback = std::move(callback);
  if (eSpilitName) {
    eSpilitName->SetText(
        Utility::StringFormat(TextDataManager::Change("MSG_SPILIT_DIALOG_T_NAME"), m_spilitItemData->name));
  }
  if (eSpilitIcon) eSpilitIcon->texture = m_spilitItemData->LoadIcon();
  const int marks = m_playerData->limit_break;
  // A count outside the marks leaves them all hidden; 3 breaks with 5 marks light indexes 0 to 2.
  if (marks >= 1 && marks <= static_cast<int>(eLimitBreakImages.size())) {
    for (int i = 0; i < marks; ++i) {
      if (eLimitBreakImages[static_cast<size_t>(i)]) eLimitBreakImages[static_cast<size_t>(i)]->node()->SetActive(true);
    }
  }
  const int have = GameStateManager::HaveItemStack(m_spilitItemData->id);
  const int limit = GameConstantDataManager::Get("LIMIT_BREAK_LIMIT_NUMBER")->intValue;
  // Needs an item in stock, a break left under the limit, and a footballer who is not in a trade.
  // With 2 items, 3 breaks and a limit of 4 it is allowed; at 4 breaks it is not.
  m_canBreak = have >= 1 && marks < limit && !m_playerData->IsTrade();
  if (ePositiveButton) ePositiveButton->SetInteractable(m_canBreak);
  if (ePositiveButtonDisableMask) ePositiveButtonDisableMask->SetActive(!m_canBreak);
  if (eBreaksText) {
    eBreaksText->SetText(Utility::StringFormat(TextDataManager::Change("MSG_SPILIT_DIALOG_T_BREAKS"), marks, limit));
  }
  if (eLevelCapText) {
    // The next level cap is worked out on a copy, so the preview leaves the real record's break
    // count alone.
    OwnedFootballerData broken = *m_playerData;
    broken.limit_break = marks + 1;
    eLevelCapText->node()->SetActive(m_canBreak);
    eLevelCapText->SetText(Utility::StringFormat(TextDataManager::Change("MSG_SPILIT_DIALOG_T_LEVEL_CAP"),
                                                 m_playerData->LimitedLevelMax(), broken.LimitedLevelMax()));
  }
  if (eStockCount) {
    const char* key = m_canBreak ? "MSG_SPILIT_DIALOG_T_STOCK_DEC" : "MSG_SPILIT_DIALOG_T_STOCK";
    eStockCount->SetText(Utility::StringFormat(TextDataManager::Change(key), have, have - 1));
  }
}

void SpilitDialog::OnPositiveButtonClicked() {
  if (!m_canBreak) return;
  Sound::PlayDecideSE();
  Network::Send<Network::MessageUseItemLimitBreak>(Bind(&SpilitDialog::OnLimitBreak),
                                                   static_cast<int>(m_playerData->id), m_spilitItemData->id);
}

bool SpilitDialog::OnLimitBreak(Network::Message& message) {
  const auto reply = message.As<Network::MessageUseItemLimitBreak>();
  // Nothing is stored, spent or closed unless the reply succeeded and carries a footballer.
  if (!reply || !message.mIsSuccess || !reply->mOwnedFootballer) return false;
  m_playerData = reply->mOwnedFootballer;
  auto* stockyard = StockyardDataManager::mInstance();
  // The id decides which of the two stores gets the new record; only one is written.
  if (stockyard->Get(m_playerData->id)) {
    stockyard->Add(m_playerData);
  } else {
    GameStateManager::OverwriteOwnedFootballerData(m_playerData);
  }
  GameStateManager::DecItemStack(m_spilitItemData->id, 1);
  // Leaves the back-key list and stops the poll before the callback, so a back press no longer
  // reaches this window while the caller opens something of its own.
  BackButtonManager::Instance()->DeleteList(node());
  StopAllTasks();
  // Must run before exit, because the camera handed over belongs to this window.
  if (m_limitBreakedCallback) m_limitBreakedCallback(m_playerData, eDialogCamera);
  exit();
  return true;
}

void SpilitDialog::OnNegativeButtonClicked() {
  Sound::PlayCancelSE();
  exit();
}

void SpilitDialog::OnCloseButtonClicked() {
  Sound::PlayCancelSE();
  exit();
}

void SpilitDialog::exit() {
  // Drops the image's hold on the icon texture before the node goes.
  if (eSpilitIcon) eSpilitIcon->texture = nullptr;
  node()->Destroy();
}
