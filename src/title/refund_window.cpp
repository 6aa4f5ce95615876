/*
 * Shows a refund notice whose buttons lead to one of two web pages: the refund page in a dialog,
 * or the contact form through the device. SetInit fills the texts and chooses the buttons, and
 * m_refundUuidHash keeps the hash until the refund page's address is built. Every way out switches
 * the node off, and OnDisable then takes it off the back button list.
 */
#include "title/refund_window.h"

#include <utility>

#include "core/sound.h"
#include "core/utility.h"
#include "home/web/web_view_dialog.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "platform/device/device.h"
#include "platform/ui/text.h"
#include "services/vexmo_manager.h"
#include "services/web_contact_manager.h"
#include "title/title_pages.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(RefundWindow);

void RefundWindow::SetInit(int refund_state, int refund_amount, std::string refund_uuid_hash) {
  eCanvas->SetActive(true);
  m_refundUuidHash = std::move(refund_uuid_hash);
  eYexText->SetText(TextDataManager::Change("MSG_TITLE_B_REFUND"));
  eNoText->SetText(TextDataManager::Change("MSG_TITLE_B_CONTACT"));

  std::string message;
  // States 0 to 2 hide the refund button. 0 and 1 keep the contact button, while 2 hides that as
  // well and has its own text.
  if (refund_state >= 0 && refund_state <= 2) {
    const bool is_settled = refund_state == 2;
    eYes->SetActive(false);
    eNo->SetActive(!is_settled);
    message = TextDataManager::Change(is_settled ? "MSG_TITLE_D_REFUND_INVALID_02" : "MSG_TITLE_D_REFUND_INVALID_01");
  }
  eRefundText->SetText("\n" + Utility::StringFormat(message, refund_amount) + "\n\n");
}

void RefundWindow::OnEnable() { BackButtonManager::Instance()->AddList(node()); }

void RefundWindow::OnDisable() { BackButtonManager::Instance()->DeleteList(node()); }

void RefundWindow::OnStep() {
  // While the refund page is open the node is still active and only the canvas is hidden, so this
  // test keeps the back key from acting on the window.
  if (eCanvas->active()) BackButtonManager::Instance()->BackButtonProc(node(), [this] { OnButtonClickCancel(); });
}

void RefundWindow::OnButtonClickClose() {
  Sound::PlayCancelSE();
  node()->SetActive(false);
}

void RefundWindow::OnButtonClickOk() {
  Sound::PlayCancelSE();
  eCanvas->SetActive(false);
  const auto page = FindTitlePage(GameConstantDataManager::Get("URL_WEBVIEW_TYPE_REFUND_PROCESS_PRO_AND")->intValue);
  const Ref<Node> dialog = DialogManager::mInstance()->CallWebViewDialog(
      WebViewDialog::ButtonType::Close, "", "", page ? page->GetURLForUserOrSave({m_refundUuidHash}) : "", false, false,
      Bind([this](Ref<Dialog>, int) { node()->SetActive(false); }));
  // Without a dialog its callback can't come, and the node would stay active with a hidden canvas.
  if (!dialog) node()->SetActive(false);
}

void RefundWindow::OnButtonClickCancel() {
  Sound::PlayDecideSE();
  node()->SetActive(false);
  const auto page = FindTitlePage(GameConstantDataManager::Get("URL_WEBVIEW_TYPE_WEB_CONTACT")->intValue);
  if (!page) return;
  platform::Device::OpenUrl(WebContactManager::ContactFormUrl(page->GetURLForUserOrSave()));
}
