// The title screen's buttons, and the short flows behind all but Start.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "api/master_messages.h"
#include "api/start_up_messages.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "home/web/web_view_dialog.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "platform/base/start_times.h"
#include "platform/ui/page_view.h"
#include "shop/in_app_purchase_manager.h"
#include "title/device_change_view.h"
#include "title/login_bonus_scene.h"
#include "title/sns_select.h"
#include "title/title_dialogs.h"
#include "title/title_pages.h"
#include "title/title_scene.h"
#include "ui/dialog_manager.h"

// The button handlers check that the title is free, play the decide sound and move m_state, with a
// flow's own sub-state, to the first step; the Step methods carry the flow on from there. A step
// that asks the server sets a WAIT_ value, for which the Step method does nothing, and
// callbackMessage sets the next value when the reply comes. The URL redirect is shared through
// m_isGetUrlRedirect, so a flow that finds it held skips that request. A flow ends by putting
// m_state back to TITLE, and until then AcceptButton turns taps away.
bool TitleScene::isButtonClickCancel() const {
  return IsOpeningEnd || m_isBehindLogo || DialogManager::mInstance()->IsExistNewsDialog() ||
         e_LoginDeviceChangeView->node()->active() || m_isPushStartButton ||
         (m_state != State::TITLE && m_state != State::AFTER_NEWS_BTN);
}

// AFTER_NEWS_BTN counts only until refundSupport sets NOTHING and opens the page. With the news
// page open a tap on Start is therefore not kept, but goes to AcceptButton, which refuses it.
bool TitleScene::IsGettingReady() const {
  if (IsOpeningEnd || m_isBehindLogo || m_isPushStartButton) return false;
  switch (m_state) {
    case State::CHANGE_LANGUAGE:
    case State::LOADING:
    case State::MST_DOWNLOAD:
      return true;
    case State::AFTER_NEWS_BTN:
      return m_newsAfterState != NewsAfterState::NOTHING;
    default:
      return false;
  }
}

// isButtonClickCancel lets AFTER_NEWS_BTN through, because StepNews asks it too before it opens
// the page. A button needs the stricter test, hence the second look at m_state.
bool TitleScene::AcceptButton() {
  if (isButtonClickCancel() || m_state != State::TITLE) return false;
  Sound::PlayDecideSE();
  return true;
}

void TitleScene::OnButtonClickStart() {
  // Start stands on the title while it still gets ready, as after a change of language: a tap then is kept.
  if (IsGettingReady()) {
    // Of three taps during one wait, the first finds false and makes the sound; the other two find
    // true and stay silent.
    if (!std::exchange(m_isStartAsked, true)) Sound::PlayDecideSE();
    return;
  }
  if (!AcceptButton()) return;
  // A link left from the news page must not steer an ordinary start. The news page's own way in
  // calls BeginStart directly and so keeps its link.
  LoginBonusScene::mLinkFromTitle.reset();
  BeginStart();
}

// m_isPushStartButton locks the buttons at once. callbackMessage clears it at the next reply,
// while m_state, no longer TITLE, goes on refusing taps.
void TitleScene::BeginStart() {
  Sound::Play(Sound::SE::ID_026);
  m_startAfterState = StartAfterState::ANIM_WAIT;
  m_state = State::START_DETECTING_PROMO_ITEMS;
  m_isPushStartButton = true;
}

// A promotion code that was redeemed in the store shows as a held purchase of something that is not for sale.
void TitleScene::DetectPromoItems() {
  const Ref<InAppPurchaseManager> store = InAppPurchaseManager::GetInstance();
  // When the store cannot be set up the check is skipped, so that it does not hold the player at
  // the title.
  if (!store->Initialize(false, true)) {
    m_state = State::AFTER_START_BTN;
    return;
  }
  // Set before the task starts: the callback moves m_state on to AFTER_START_BTN, and an
  // assignment after it could undo that if the callback ran at once.
  m_state = State::DETECTING_PROMO_ITEMS;
  StartTask(store->WaitForProductsWithoutRecovery(Bind([this, store](InAppPurchaseManager::ErrorCode error) {
    const auto is_promotion = [&](const std::string& product) { return store->IsNotForSale(product); };
    // On an error the list is empty, for which any_of is false and all_of is true: no redemption
    // is shown and NoteHeldAtStart gets false. With one code and one ordinary purchase held,
    // any_of is true and all_of is false, so both are noted.
    const std::vector<std::string> held =
        error == InAppPurchaseManager::ErrorCode::None ? store->UnconsumedProductIds() : std::vector<std::string>{};
    if (std::ranges::any_of(held, is_promotion)) {
      PromoCodeRedemptionReceiver::SetRedeemed(true);
      DialogManager::mInstance()->ShowRedeemedDialogIfNeeded(true);
    }
    // A purchase paid for before the game closed is delivered, and told of, as the game starts.
    store->NoteHeldAtStart(!std::ranges::all_of(held, is_promotion));
    store->Finish();
    m_state = State::AFTER_START_BTN;
  })));
}

void TitleScene::OnButtonClickNews() {
  if (!AcceptButton()) return;
  m_state = State::AFTER_NEWS_BTN;
  m_newsAfterState = NewsAfterState::GET_URL_REDIRECT;
}

void TitleScene::StepNews() {
  using enum NewsAfterState;
  // A Start tapped while the title got ready goes on to the game, whose log-in shows the news after its bonuses.
  if (m_isStartAsked && (m_newsAfterState == GET_URL_REDIRECT || m_newsAfterState == GET_MASTER_VERSIONS ||
                         m_newsAfterState == WEBVIEW)) {
    // NOTHING and TITLE together end IsGettingReady, which frees the kept tap. The WAIT_ values
    // are not given up here, since a reply is still due: one for the news table, met without
    // WAIT_GET_MASTER_VERSIONS, would be taken by TakeMasterVersions as the list for the start.
    m_newsAfterState = NOTHING;
    m_state = State::TITLE;
    return;
  }
  switch (m_newsAfterState) {
    case GET_URL_REDIRECT:
      m_newsAfterState = m_isGetUrlRedirect ? GET_MASTER_VERSIONS : WAIT_GET_URL_REDIRECT;
      if (!m_isGetUrlRedirect) SendUrlRedirect();
      break;
    case GET_MASTER_VERSIONS:
      m_newsAfterState = WAIT_GET_MASTER_VERSIONS;
      Network::Send<Network::MessageGetMasterVersions>(Bind(&TitleScene::callbackMessage),
                                                       std::vector{WebViewUrlDataManager::GetDatabaseName()}, true);
      break;
    case WEBVIEW:
      // The sub-state stays WEBVIEW while something covers the title, so the page opens at a later
      // step instead of being lost.
      if (isButtonClickCancel()) break;
      // Must come first, as refundSupport hands m_newUrl to the dialog.
      UpdateNewsUrl();
      refundSupport();
      break;
    default:
      break;
  }
}

// Opens the news page. NOTHING keeps StepNews from opening a second one, while m_state stays
// AFTER_NEWS_BTN until the page is closed. If no dialog was made there is none to close, so TITLE
// is set at once.
void TitleScene::refundSupport() {
  m_newsAfterState = NewsAfterState::NOTHING;
  const Ref<Node> dialog = DialogManager::mInstance()->CallWebViewDialog(
      WebViewDialog::ButtonType::Close, TextDataManager::Change("MSG_WEBNEWS_T_TITLE_TOP"), "", m_newUrl, false, true,
      Bind([this](Ref<Dialog>, int result) {
        // TITLE goes first, because BeginStart sets its own state over it; the other way round the
        // start would be undone.
        m_state = State::TITLE;
        if (static_cast<WebViewDialog::Result>(result) == WebViewDialog::Result::CloseSceneChange &&
            LoginBonusScene::mLinkFromTitle)
          BeginStart();
      }));
  platform::StartTimes::Mark("news");
  if (dialog)
    LoginBonusScene::mNewsReadAtTitle = true;
  else
    m_state = State::TITLE;
}

void TitleScene::UpdateNewsUrl() {
  const auto save = SaveDataManager::Data();
  if (!WebViewUrlDataManager::LoadIfEmpty()) {
    // A new player has no region yet.
    const int region_id = std::exchange(save->region_id, std::max(save->region_id, 1));
    // LocalSetup runs with a region of at least 1: a saved 0 is 1 for this call and 0 again after
    // it, while a saved 3 stays 3 throughout.
    WebViewUrlDataManager::Instance()->LocalSetup();
    save->region_id = region_id;
  }
  if (!GameConstantDataManager::LoadIfEmpty()) GameConstantDataManager::Instance()->LocalSetup();
  if (const auto page = FindTitlePage(GameConstantDataManager::Get("URL_WEBVIEW_TYPE_NEWS")->intValue)) {
    // Before the sign-up there is no club to take anywhere, and a club that the first hour's lesson still leads goes
    // on along it from the start: the page leaves out its links into the game for both.
    m_newUrl = page->ForReader(page->GetURLbyReferenceSaveData(save.get(), m_isMaintenance),
                               WebViewUrlData::ReaderNow(save.get()));
  }
  // A new player's address names no language until he has a region, so the page views ask in the game's own, as a
  // phone's web view asks in its owner's.
  const auto language = LanguageDataManager::Get(static_cast<int>(save->m_LanguageID()));
  platform::PageView::SetLanguage(language ? language->language_code : std::string());
}

void TitleScene::OnButtonClickReDownLoad() {
  if (!AcceptButton()) return;
  TitleDialogs::Ask(TextDataManager::Change("MSG_REDOWNLOAD_D_001"), Bind([this](bool yes) {
                      if (yes) AskForResolution();
                    }));
}

void TitleScene::AskForResolution() {
  const auto answered = Bind([this](Ref<Dialog>, int result) {
    const auto answer = static_cast<BaseDialog::Result>(result);
    // Close leaves before anything is written. After that, Left means the high resolution and
    // whatever else the normal one, matching the order of the button texts below.
    if (answer == BaseDialog::Result::Close) return;
    SaveDataManager::Data()->m_Resolution =
        answer == BaseDialog::Result::Left ? CommonParam::RESOLUTION::HIGH_SPEC : CommonParam::RESOLUTION::NORMAL_SPEC;
    // Saved before the reset, so that the choice is already on the device when the download
    // begins.
    SaveDataManager::Save();
    GameTotalDataManager::mInstance()->WorkngCancelNotBootOfMulti();
    ResetState(State::AFTER_RE_DOWNLOAD_BTN, false);
    TitleDialogs::Tell(TextDataManager::Change("MSG_REDOWNLOADED_D_001"),
                       [] { LanguageDataManager::Instance()->LocalSetup(); });
  });
  DialogManager::mInstance()->CallAppliDialogChangeButtonBase(
      TextDataManager::Change("MSG_ASSET_D_DLERROR02"), BaseDialog::ButtonType::LeftRightClose,
      TextDataManager::Change("MSG_ASSET_B_HIGH"), TextDataManager::Change("MSG_ASSET_B_LOW"), answered);
}

// Only m_state is checked here, not isButtonClickCancel, so Support still answers while, for
// instance, a news dialog exists.
void TitleScene::OnButtonClickSupport() {
  if (m_state != State::TITLE) return;
  Sound::PlayDecideSE();
  m_state = State::AFTER_SUPPORT_BTN;
}

void TitleScene::OnButtonClickDeviceChange() {
  if (!AcceptButton()) return;
  m_state = State::AFTER_DEVICE_CHANGE_BTN;
  m_deviceAfterState = DeviceAfterState::GET_URL_REDIRECT;
}

void TitleScene::StepDeviceChange() {
  using enum DeviceAfterState;
  switch (m_deviceAfterState) {
    case GET_URL_REDIRECT:
      // The first time, the way leads over the redirect and the application status to the window.
      // With the redirect held, the window opens without either request.
      if (m_isGetUrlRedirect) return deviceChange();
      m_deviceAfterState = WAIT_GET_URL_REDIRECT;
      return SendUrlRedirect();
    case GET_APPLICATION_STATUS:
      m_deviceAfterState = WAIT_GET_APPLICATION_STATUS;
      Network::Send<Network::MessageGetApplicationStatus>(Bind(&TitleScene::callbackMessage));
      break;
    case DEVICE_CHANGE:
      return deviceChange();
    case NOTHING:
      // deviceChange leaves NOTHING behind, so this case watches the view: the title stays locked
      // while it is active and is freed once it is not.
      if (!e_LoginDeviceChangeView->node()->active()) m_state = State::TITLE;
      break;
    default:
      break;
  }
}

void TitleScene::deviceChange() {
  m_deviceAfterState = DeviceAfterState::NOTHING;
  e_SNSDeviceSelect->SNSSelectButtonClick();
}

void TitleScene::devicePasswordChange() {
  e_LoginDeviceChangeView->OpendWindow(Bind(&TitleScene::CallbackCloseWindow));
}

// On false only the flag is cleared, and StepDeviceChange frees the title. On true the title goes
// to MST_DOWNLOAD, where TakeApplicationStatus leads on to the master packs instead of a log-in.
void TitleScene::CallbackCloseWindow(bool result) {
  m_isPushStartButton = false;
  if (!result) return;
  RefreshTitleTexts();
  ResetState(State::MST_DOWNLOAD, false);
}

void TitleScene::OnButtonClickDivisionChange() {
  if (!AcceptButton()) return;
  m_state = State::AFTER_DIVISION_CHANGE_BTN;
  m_divisionAfterState = DivisionAfterState::GET_URL_REDIRECT;
}

void TitleScene::StepDivisionChange() {
  using enum DivisionAfterState;
  if (m_divisionAfterState == GET_URL_REDIRECT && !m_isGetUrlRedirect) {
    m_divisionAfterState = WAIT_GET_URL_REDIRECT;
    SendUrlRedirect();
  } else if (m_divisionAfterState == GET_URL_REDIRECT || m_divisionAfterState == DIVISION_CHANGE) {
    // With NOTHING set, later steps match neither branch, so the dialog is opened once; its
    // callback frees the title.
    m_divisionAfterState = NOTHING;
    DialogManager::mInstance()->CallDivisionDialog(Bind([this](Ref<Dialog>, int) { m_state = State::TITLE; }));
  }
}
