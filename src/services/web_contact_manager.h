#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

class CustomChoiceWindow;
struct WebViewUrlData;

// The support menu: help pages and the contact form in the browser, and the restore of unfinished purchases.
class WebContactManager : public platform::Component {
 public:
  enum class ButtonIndex { HELP_CENTER, WEB_CONTACT, PURCHASE_STATUS_CHECK, PARENT_CONTACT, PREPAYMENT_LAW_CONTACT };
  static constexpr const char* URL_WEB_CONTACT_PARAM =
      "contact={0}&uuid={1}&coachid={2}&appver={3}&publisher={4}&platform={5}&os={6}&model={7}";

  static Ref<WebContactManager> Instance() { return SetUp(); }
  static Ref<WebContactManager> SetUp();
  // Moves it under the screen that opens it, with which it then goes.
  static Ref<WebContactManager> GetInstance(const Ref<platform::Component>& parent);
  void ShowChoiceDialog(bool isTitleScene);

  // The contact form's code, from the setting "contact_code".
  static std::string IDENTIFER();
  static std::string CreateParam();
  // The contact form's address under the page of "URL_WEBVIEW_TYPE_WEB_CONTACT": its code, then its parameters.
  static std::string ContactFormUrl(const std::string& page_url);
  // Takes the name of a "URL_WEBVIEW_TYPE_" constant. Null when no address applies.
  static std::shared_ptr<WebViewUrlData> GetWebViewUrlData(const std::string& constant_name);
  static void onButtonClickOpenWebContract();
  // An error that leads to the title ends a restore of purchases that is still waiting, and lifts its mask.
  static void AbandonRecovery();

  void OnWake() override;
  void OnStep() override;

 private:
  struct stDialogButton {
    std::string message;
    std::function<void()> action;
  };

  stDialogButton getListItem(ButtonIndex index);
  static void onButtonClickOpenHelpDesk();
  static void onButtonClickParentsContact();
  static void onButtonClickPrePaymentLawContact();
  // The check of unfinished purchases is the shop's, in shop/purchase_recovery.cpp.
  void onButtonClickPurchaseStatusCheck();
  static void PollRecovery();

  static inline Ref<WebContactManager> s_instance;
  static inline bool m_isRecovery = false;
  static inline std::string s_displayTitle;

  Ref<Node> e_choiceWindowTemplate;
  Ref<CustomChoiceWindow> m_choiceWindow;
  std::vector<stDialogButton> m_buttonData;
  bool m_activeWindow = false;

  COMPONENT(WebContactManager, FIELDS(e_choiceWindowTemplate))
};
