/*
 * Shows a club's notices a page at a time in reusable rows, and leads from a chosen notice to the
 * screen it speaks of. A page turn moves mNewsOffset and goes through RequestPage; the answer
 * reaches CallbackMessage, which stores the notices and their total for ShowPage to draw. Choosing
 * an unread notice first saves it as read, and that answer comes through the same callback and on
 * to GotoScene. The web view's URL table is loaded on waking if it was not set up, and dropped
 * again on the ways out.
 */
#include "home/news_dialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "api/network_define.h"
#include "api/user_messages.h"
#include "api/user_notice.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "home/web/web_view_dialog.h"
#include "home/window_news_panel.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "social/trade.h"
#include "social/trade_records.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(NewsDialog);
REGISTER_DIALOG_KIND(News, .mask = DialogMask::Back, .canvas = "CanvasBackDialog");

namespace {

constexpr int kFilterType = 1;
constexpr size_t kNoticesThatScroll = 5;

// The kinds are tried from the top, and the first match decides the screen. A notice of none of
// these kinds opens nothing, yet GotoScene finishes the dialog all the same.
void OpenScreenOf(const UserNotice& notice, MenuCommon& menu) {
  using Community = MenuCommon::SUBMENU_COMMUNITY_PANELS;
  using Game = MenuCommon::SUBMENU_GAME_PANELS;
  using Entry = GameStateManager::FriendSceneEntryType;
  if (IsNoticeOfKind(notice, {"FRIEND_PROPOSE", "FRIEND_ACCEPT"})) {
    // Set ahead of the click, so that it is in place by the time the friendship screen opens.
    GameStateManager::s_FriendSceneEntryType =
        IsNoticeOfKind(notice, {"FRIEND_PROPOSE"}) ? Entry::NEWS_FRIEND_PROPOSE : Entry::NEWS_FRIEND_ACCEPT;
    menu.OnButtonClickCommunity(Community::FRIENDSHIP);
  } else if (IsNoticeOfKind(notice, {"TRADE_PROPOSE", "TRADE_REPLY"})) {
    TradeScene::sClubOfNews = notice.target_user_id;
    // An entry that tells the end of a trade tells it when opened, as often as it is opened.
    TradeScene::sEndOfNews = nullptr;
    // An empty target_value equals no constant, and a constant missing from the table gives false,
    // so the dereference below runs only when there is a value.
    const auto is_end = [&](const char* name) {
      const auto constant = GameConstantDataManager::Get(name);
      return constant && notice.target_value == constant->intValue;
    };
    if (notice.target_user_id && (is_end("TRADE_NOTIFY_TYPE_COMPLETE") || is_end("TRADE_NOTIFY_TYPE_CANCELED_DEAD"))) {
      TradeScene::sEndOfNews = std::make_shared<TradeNotify>();
      TradeScene::sEndOfNews->alive = 1;
      TradeScene::sEndOfNews->type = *notice.target_value;
      TradeScene::sEndOfNews->target_club_name = notice.target_club_name;
    }
    menu.OnButtonClickTrade();
  } else if (IsNoticeOfKind(notice, {"DISCIPLES_PROPOSE", "DISCIPLES_CANCEL", "DISCIPLES_LEVELUP", "DISCIPLES_GRADUATE",
                                     "DISCIPLES_CHEERING"})) {
    menu.OnButtonClickCommunity(Community::TEACHERDISCIPLE);
  } else if (IsNoticeOfKind(notice,
                            {"GUILD_JOIN", "GUILD_CANCEL", "GUILD_DISSOLUTION", "GUILD_APP_MASTER", "GUILD_APP_SUB",
                             "GUILD_PROPOSE_JOIN", "RECEIVE_SCOUT", "GUILD_ACCEPT_JOIN", "GUILD_FORCED_WITHDRAW"})) {
    menu.OnButtonClickUnion();
  } else if (IsNoticeOfKind(notice, {"ABROAD"})) {
    menu.OnButtonClickTraining(MenuCommon::SUBMENU_TRAINING_PANELS::ABROAD);
  } else if (IsNoticeOfKind(notice,
                            {"CUP_RESULT", "CUP_ENTRY", "CUP_START", "GCC_QUALIFYING", "GCC_ENTRY", "GCC_START"})) {
    menu.OnButtonClickGame(Game::CUP);
  } else if (IsNoticeOfKind(notice, {"GUILD_CUP_RESULT"})) {
    menu.OnButtonClickGame(Game::UNION);
  }
}

}  // namespace

void NewsDialog::OnWake() {
  // Remembers whether this dialog did the loading: a table that was already set up is not this
  // dialog's to reset.
  mLoadDataManager = !WebViewUrlDataManager::IsSetup();
  if (mLoadDataManager) WebViewUrlDataManager::Load();
  const auto page_size = GameConstantDataManager::GetConstantData("GET_USER_NOTICE_NUMBER");
  // ShowPage divides by the page size, so a missing, zero or negative constant leaves the default
  // of 30.
  if (page_size && page_size->intValue > 0) mNewsMaxNum = page_size->intValue;
}

void NewsDialog::OnStep() {
  // The back key does nothing while a page request is out.
  if (mState == State::Wait) OnBackKey([this] { OnCloseButton(); });
}

void NewsDialog::SetInit() {
  RequestPage();
  // Until the first answer arrives the dialog reads as page 1 of 1, with no arrows to turn it.
  for (const auto& number : {ePageNumber01, ePageNumber02}) number->SetText(std::to_string(INIT_PAGE_NUM));
  for (const auto& arrow : {ePageArrowL, ePageArrowR}) arrow->SetActive(false);
}

void NewsDialog::OnButtonClickLeft() {
  // The offset counts notices, not pages: at 30 a page, the third page starts at 60 and this goes
  // back to 30.
  mNewsOffset = std::max(mNewsOffset - mNewsMaxNum, 0);
  Sound::PlayDecideSE();
  RequestPage();
}

void NewsDialog::OnButtonClickRight() {
  mNewsOffset = std::min(mNewsOffset + mNewsMaxNum, mNewsMax);
  Sound::PlayDecideSE();
  RequestPage();
}

void NewsDialog::RequestPage() {
  mState = State::NetWait;
  HidePanels();
  Network::Send<Network::MessageGetUserNotices>(Bind(&NewsDialog::CallbackMessage), mNewsMaxNum, kFilterType,
                                                mNewsOffset);
}

bool NewsDialog::CallbackMessage(Network::Message& message) {
  // Comes before the checks, so that a failed request also gives the back key back.
  mState = State::Wait;
  if (!message.mIsSuccess || !node()) return message.mIsSuccess;
  if (const auto* page = dynamic_cast<Network::MessageGetUserNotices*>(&message)) {
    mUserNotices = page->mUserNotices;
    // Rows are later read through these pointers, and the empty mark and the scrollbar go by the
    // count, so null entries are taken out first.
    std::erase(mUserNotices, nullptr);
    mNewsMax = page->mTotalCount;
    ShowPage();
  } else {
    GotoScene();
  }
  return true;
}

void NewsDialog::HidePanels() {
  for (const Ref<WindowNewsPanel>& panel : mPanelList) {
    panel->node()->SetActive(false);
    panel->mIsUse = false;
  }
}

// Rows are hidden and reused rather than destroyed; the template is cloned only when no spare is
// left. After a page of 30, a page of 12 takes the first 12 rows and leaves 18 hidden.
Ref<WindowNewsPanel> NewsDialog::TakePanel() {
  const auto spare = std::ranges::find_if(mPanelList, [](const auto& panel) { return !panel->mIsUse; });
  const Ref<WindowNewsPanel> panel =
      spare != mPanelList.end() ? *spare
                                : mPanelList.emplace_back(ePanelTemplate->Clone(eContent)->Get<WindowNewsPanel>());
  panel->SetDialog(this);
  panel->mIsUse = true;
  panel->node()->SetActive(true);
  return panel;
}

void NewsDialog::ShowPage() {
  HidePanels();
  for (const auto& notice : mUserNotices) TakePanel()->SetParam(notice);
  eScrollRect->SetNormalizedY(1);
  eEmpty->SetActive(mUserNotices.empty());
  eScrollbar->SetActive(mUserNotices.size() >= kNoticesThatScroll);
  // Numbers are worked out from offsets. At 30 a page, offset 30 is page 2; a total of 60 gives 59
  // / 30 + 1 = 2 pages, 61 gives 3, and an empty inbox still counts as 1.
  ePageNumber01->SetText(std::to_string(mNewsOffset / mNewsMaxNum + 1));
  ePageNumber02->SetText(std::to_string(std::max(mNewsMax - 1, 0) / mNewsMaxNum + 1));
  ePageArrowL->SetActive(mNewsOffset >= mNewsMaxNum);
  ePageArrowR->SetActive(mNewsOffset + mNewsMaxNum < mNewsMax);
}

void NewsDialog::SendSaveUserNotices(std::shared_ptr<UserNotice> notice) {
  if (!notice) return;
  // Kept in a member because GotoScene runs after the answer, which does not hand the notice back.
  // One already read needs no request and goes straight on.
  mUserNotice = std::move(notice);
  if (mUserNotice->read_flag != 0) return GotoScene();
  Network::Send<Network::MessageSaveUserNotices>(Bind(&NewsDialog::CallbackMessage), mUserNotice->id);
}

void NewsDialog::GotoScene() {
  // The two warnings return before Finish, so the inbox stays open beneath their message.
  if (IsNoticeOfKind(*mUserNotice, {"BLACKLIST_RECIDIVIST"})) return ShowNoticeDialog("MSG_COMMON_D_WARNING_LEVEL_2");
  if (IsNoticeOfKind(*mUserNotice, {"BLACKLIST_FELON"})) return ShowNoticeDialog("MSG_COMMON_D_WARNING_LEVEL_3");
  if (MenuCommon::IsInstance()) OpenScreenOf(*mUserNotice, *MenuCommon::Instance());
  Finish(1);
  DropUrlTable();
}

void NewsDialog::ShowNoticeDialog(const char* text_key) {
  DialogManager::GetInstance()->CallAppliDialogBase(TextDataManager::Change(text_key), BaseDialog::ButtonType::Ok,
                                                    nullptr, true, {}, false, platform::TextAlign::Top);
  Sound::PlayDecideSE();
  // Marks the copy held here too, so that choosing it again skips the request. The row's mark is
  // cleared by hand, as no page is fetched again; only rows in use are compared, since hidden ones
  // may hold a notice of an earlier page.
  mUserNotice->read_flag = 1;
  for (const Ref<WindowNewsPanel>& panel : mPanelList) {
    if (panel->mIsUse && panel->GetParam()->id == mUserNotice->id) panel->eNewObject->SetActive(false);
  }
}

void NewsDialog::OnNewsButton() {
  Sound::PlayDecideSE();
  const auto user = GameStateManager::mUserData.mValue();
  const std::string page = WebViewUrlDataManager::UrlForUser("URL_WEBVIEW_TYPE_NEWS");
  if (!user || page.empty()) return;
  const std::string url =
      Utility::StringFormat(page, user->region_id, user->division_id, Network::NetworkDefine::CLIENT_VERSION);
  DialogManager::GetInstance()->CallWebViewDialog(
      WebViewDialog::ButtonType::Close, TextDataManager::Change("MSG_WEBNEWS_T_TITLE_TOP"), "", url, false, true,
      Bind([this](Ref<Dialog>, int result) {
        // A link of the page that leaves for a screen takes the inbox
        // with it, as a notice's jump does.
        if (result != static_cast<int>(WebViewDialog::Result::CloseSceneChange)) return;
        Finish(1);
        DropUrlTable();
      }));
}

void NewsDialog::OnCloseButton() {
  Sound::PlayCancelSE();
  Finish(0);
  DropUrlTable();
}

void NewsDialog::DropUrlTable() {
  // The exchange clears the flag as it reads it, so the table is reset at most once, and only if
  // this dialog loaded it.
  if (std::exchange(mLoadDataManager, false)) WebViewUrlDataManager::Instance()->Reset();
}

Ref<Node> DialogManager::CallNewsDialog(Dialog::Callback callback) {
  const Ref<NewsDialog> dialog = CreateDialog<NewsDialog>(CallType::News, "Common/Dialog/NewsDialog");
  // Sends the first request before the dialog is started.
  dialog->SetInit();
  return StartDialog(CallType::News, dialog, std::move(callback));
}
