/*
 * Runs the support menu and builds the addresses it opens. ShowChoiceDialog fills m_buttonData and
 * the choice window in the same order, and a pick runs the action stored at that index. Page
 * actions look up an address for the player's division and region and open it in the browser, and
 * the contact form also gets a code and encoded parameters. OnStep keeps the back button tied to
 * the open window and polls a running purchase recovery. The single instance may be moved under
 * the screen that uses it.
 */
#include "services/web_contact_manager.h"

#include "api/network_define.h"
#include "core/game_state_manager.h"
#include "core/native_utility.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/shop_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/net/url.h"
#include "platform/scene/layout.h"
#include "platform/ui/canvas.h"
#include "services/vexmo_manager.h"
#include "ui/back_button_manager.h"
#include "ui/dialogs/choice_window.h"

REGISTER_COMPONENT(WebContactManager);

namespace {

using platform::Device;

// Empty when no address applies, in which case the callers open nothing.
std::optional<std::string> PageUrl(const std::string& constant_name) {
  const auto page = WebContactManager::GetWebViewUrlData(constant_name);
  return page ? std::optional(page->GetURLForUserOrSave()) : std::nullopt;
}

void OpenPage(const std::string& constant_name) {
  if (const auto url = PageUrl(constant_name)) Device::OpenUrl(*url);
}

}  // namespace

Ref<WebContactManager> WebContactManager::SetUp() {
  // OnWake of the new object sets s_instance, which is then returned.
  if (!s_instance) platform::Instantiate("Common/WebContact/WebContactManager");
  return s_instance;
}

Ref<WebContactManager> WebContactManager::GetInstance(const Ref<platform::Component>& parent) {
  const Ref<WebContactManager> instance = Instance();
  // Without a parent the instance is returned where it is, neither moved nor activated.
  if (!parent) return instance;
  instance->node()->SetParent(parent->node());
  instance->node()->SetActive(true);
  // Stretching to the parent is done just when a canvas is found from the parent upwards.
  if (parent->node()->GetInParents<platform::Canvas>()) instance->node()->FillParent();
  return instance;
}

void WebContactManager::OnWake() {
  // A duplicate destroys itself and leaves the first instance in place.
  if (s_instance) return node()->Destroy();
  s_instance = this;
  node()->KeepAcrossScenes();
}

void WebContactManager::ShowChoiceDialog(bool isTitleScene) {
  if (!m_choiceWindow) m_choiceWindow = e_choiceWindowTemplate->Clone(node())->Get<CustomChoiceWindow>();
  // A call while the window is still open changes nothing, so the entries are not added twice and
  // the back button is not registered again.
  if (!m_choiceWindow->IsEnd()) return;
  m_activeWindow = true;
  BackButtonManager::Instance()->AddList(node());

  m_choiceWindow->SetForceCloseEnabled(false);
  // The list is read when an entry is picked, so it may be filled further down. The index counts
  // entries in the order they are added: 0 is the help center, 1 the contact form and 2, outside
  // the title, the purchase check.
  m_choiceWindow->SetSelectIndexCallback(Bind([this](int index) { m_buttonData.at(index).action(); }));
  m_choiceWindow->OpenWindow();
  m_choiceWindow->SetTitle(ChoiceWindow::TitleType::WEB_CONTACT);
  m_choiceWindow->SetSubTitle("");

  m_buttonData = {getListItem(ButtonIndex::HELP_CENTER), getListItem(ButtonIndex::WEB_CONTACT)};
  // The purchase check is not offered on the title scene.
  if (!isTitleScene) m_buttonData.push_back(getListItem(ButtonIndex::PURCHASE_STATUS_CHECK));
  for (const stDialogButton& button : m_buttonData) m_choiceWindow->Add(button.message);
  // Goes into the contact form's parameters as the place the menu was opened from, so it must be
  // set before CreateParam runs.
  s_displayTitle = isTitleScene ? "Title" : "GameMenu";
}

WebContactManager::stDialogButton WebContactManager::getListItem(ButtonIndex index) {
  switch (index) {
    case ButtonIndex::HELP_CENTER:
      return {TextDataManager::Change("MSG_WEBCONTACT_02"), &onButtonClickOpenHelpDesk};
    case ButtonIndex::WEB_CONTACT:
      return {TextDataManager::Change("MSG_WEBCONTACT_09_CONTACT"), &onButtonClickOpenWebContract};
    case ButtonIndex::PARENT_CONTACT:
      return {TextDataManager::Change("MSG_WEBCONTACT_08"), &onButtonClickParentsContact};
    case ButtonIndex::PREPAYMENT_LAW_CONTACT:
      return {TextDataManager::Change("MSG_WEBCONTACT_12_CONTACT_FOR_JAPANESE_PREPAYMENT_LAW"),
              &onButtonClickPrePaymentLawContact};
    default:
      // Not bound: this object holds the entry, and would keep itself alive.
      return {TextDataManager::Change("MSG_WEBCONTACT_07"), [] { Instance()->onButtonClickPurchaseStatusCheck(); }};
  }
}

std::string WebContactManager::IDENTIFER() { return platform::Settings::Get("contact_code", ""); }

// Fills the eight places of URL_WEB_CONTACT_PARAM in order, so the two must be changed together.
// The coach id stays empty without a user or with an invitation id of 0. The advertising id is
// encoded here by itself, and ContactFormUrl encodes it once more with the whole text.
std::string WebContactManager::CreateParam() {
  const auto user = GameStateManager::mUserData.mValue();
  const std::string coach_id = user && user->invitation_id != 0 ? std::to_string(user->invitation_id) : "";
  return Utility::StringFormat(
      URL_WEB_CONTACT_PARAM, s_displayTitle, VexmoManager::EncodeVintrel(VexmoManager::GetAID()), coach_id,
      AppVersion::GetAppVersionName(), Network::GetStringValue(Network::PUBLISHER{Network::NetworkDefine::Publisher}),
      "Android", platform::Replace(Device::OperatingSystem(), " ", "_"), Device::Model());
}

std::shared_ptr<WebViewUrlData> WebContactManager::GetWebViewUrlData(const std::string& constant_name) {
  const auto user = GameStateManager::mUserData.mValue();
  const auto save = SaveDataManager::Data();
  std::vector<int> groups;
  // A loaded user decides both the region groups and the division. Before that, as on the title,
  // both come from the save data, with the groups looked up from the saved region.
  if (user) {
    groups = GameStateManager::mUserRegionGroup;
  } else {
    for (const auto& row : RegionGroupDataManager::GetFromRegionId(save->region_id))
      groups.push_back(row->region_group);
  }
  // The address table may be needed before the usual setup has run, so it is set up locally first.
  if (!WebViewUrlDataManager::IsSetup()) WebViewUrlDataManager::Instance()->LocalSetup();
  return WebViewUrlDataManager::GetUrlFromUrlType(user ? user->division_id : save->division_id, groups,
                                                  GameConstantDataManager::Get(constant_name)->intValue, true);
}

std::string WebContactManager::ContactFormUrl(const std::string& page_url) {
  return platform::AddParameter(platform::AddToPath(page_url, IDENTIFER()), "id",
                                VexmoManager::EncodeVintrel(CreateParam()));
}

void WebContactManager::onButtonClickOpenHelpDesk() { OpenPage("URL_WEBVIEW_TYPE_FAQ"); }

void WebContactManager::onButtonClickParentsContact() { OpenPage("URL_WEBVIEW_TYPE_PARENT_CONTACT"); }

void WebContactManager::onButtonClickPrePaymentLawContact() { OpenPage("URL_WEBVIEW_TYPE_PREPAYMENT_LAW_CONTAC"); }

void WebContactManager::onButtonClickOpenWebContract() {
  if (const auto url = PageUrl("URL_WEBVIEW_TYPE_WEB_CONTACT")) Device::OpenUrl(ContactFormUrl(*url));
}

void WebContactManager::OnStep() {
  // Stands before the early return because a recovery has to be polled after the menu has closed
  // too.
  if (m_isRecovery) PollRecovery();
  if (!m_activeWindow) return;
  if (m_choiceWindow && !m_choiceWindow->IsEnd()) {
    // The back button just asks the window to close. Once the window reports its end, a later step
    // takes the other branch and unregisters this node.
    BackButtonManager::Instance()->BackButtonProc(node(), [this] { m_choiceWindow->OnClickCloseBtn(); });
  } else {
    m_activeWindow = false;
    BackButtonManager::Instance()->DeleteList(node());
  }
}
