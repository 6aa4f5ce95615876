/*
 * Runs a paged list on four tabs, driven by one state value that OnStep advances. On entry it lets
 * purchase recovery finish, then asks the server for the first page. A request puts the scene in
 * NETWORK; its reply fills the page's lists and counters, and setParam rebuilds the view from them
 * with pooled rows. After a single receive the scene goes through LIST_OUT, MOVE and RELOAD, which
 * slide the lower rows up and read the same offset again. The page arrows act only in NONE, so a
 * new path through the states has to end there.
 */
#include "shop/exchange/user_box_scene.h"

#include <algorithm>
#include <utility>

#include "api/command.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/team_data.h"
#include "model/team_manager.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "shop/exchange/present_panel.h"
#include "shop/exchange/user_box_messages.h"
#include "shop/exchange/user_box_release.h"
#include "shop/exchange/user_box_support.h"
#include "shop/in_app_purchase_manager.h"
#include "ui/back_button_manager.h"
#include "ui/base_dialog.h"
#include "ui/controls/label_toggle.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(UserBoxScene);

namespace {

using ButtonType = BaseDialog::ButtonType;

// Indexed by the tab number in setToggleType, so the order has to follow PRESENT, RECEIPT,
// DISPATCH, RELEASE.
const char* const TITLE_ID_LIST[] = {"MSG_USERBOX_T_TITLE_01", "MSG_USERBOX_T_TITLE_02", "MSG_USERBOX_T_TITLE_03",
                                     "MSG_USERBOX_T_TITLE_04"};

using UserBoxSupport::Constant;
using UserBoxSupport::Formatted;
using UserBoxSupport::IntConstant;
using UserBoxSupport::Show;
using UserBoxSupport::Text;
using UserBoxSupport::Write;
// Takes a component where Show takes a node or a text; a null reference is skipped, since much of
// the layout is optional.
template <class C>
void ShowComponent(const Ref<C>& component, bool shown) {
  if (component) component->node()->SetActive(shown);
}

}  // namespace

void UserBoxScene::OnWake() { RegisterScene(SceneName::USER_BOX); }

// Set-up

void UserBoxScene::init() {
  SceneBaseInMenuCommon::init();
  // While this is set, onTab plays no sound for the present tab, so opening the scene stays silent
  // even if its toggle reports a change.
  m_isInit = true;
  PresentReasonsDataManager::LoadIfEmpty();
  MaxFootballerDataManager::LoadIfEmpty();
  // A missing, zero or negative constant leaves the page size at its initial 1. pageSize() is used
  // as a divisor, so zero must not get in.
  if (const auto size = Constant("GET_USER_BOX_LIST_NUMBER"); size && *size > 0)
    m_userBoxListOnePageNum = static_cast<int>(*size);
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  m_page = m_pageMax = 1;
  m_type = PRESENT;
  setToggleType(PRESENT);
  const std::pair<const Ref<platform::Toggle>*, const char*> labels[] = {{&eTogglePresent, "MSG_COMMON_B_PRESENTBOX"},
                                                                         {&eToggleReceipt, "MSG_COMMON_B_GETHISTORY"},
                                                                         {&eToggleDispatch, "MSG_COMMON_B_SENDHISTORY"},
                                                                         {&eToggleRelease, "MSG_COMMON_B_RELEASEBOX"}};
  for (const auto& [toggle, key] : labels) {
    if (!*toggle) continue;
    if (const Ref<LabelToggle> label = (*toggle)->node()->Get<LabelToggle>(); label && label->view)
      label->view->SetText(Text(key));
  }
  // Placeholder values stand until the first reply, which may be some time away if purchases are
  // being recovered.
  Write(eItemNum, Formatted("MSG_USERBOX_T_TOTALITEMNUM_01", 0));
  Write(eFootballerNum, Formatted("MSG_USERBOX_T_TOTALPLAYERNUM_01", 0));
  Write(eTotalNum, Formatted("MSG_USERBOX_T_TOTALPRESENTNUM_01", 0));
  Write(ePage, Formatted("MSG_COMMON_T_PAGENUM01", 1));
  Write(ePageMax, Formatted("MSG_COMMON_T_PAGENUM02", 1));
  Show(ePrev, false);
  Show(eNext, false);
  ShowComponent(eEmpty, false);
  Show(eDragPanel, false);
  ShowComponent(eCheckWindow, false);
  // Goes last because it changes m_state and may send the first page request at once; the reply
  // then finds the page counters and texts already set.
  receivePromoItems();
  m_isInit = false;
}

// When the purchase manager starts, this returns with recovery running and OnStep polls it.
// Otherwise the manager is finished at once and the first page is requested here, which replaces
// the state with NETWORK. Either way the present list is read after recovery has had its turn.
void UserBoxScene::receivePromoItems() {
  m_state = State::RECEIVING_PROMO_ITEMS;
  const Ref<InAppPurchaseManager> purchases = InAppPurchaseManager::GetInstance();
  if (purchases && purchases->Initialize(false, true)) {
    purchases->InitializeTransactionEvent();
    purchases->StartRecovery();
    return;
  }
  if (purchases) purchases->Finish();
  getUserBoxItems(0, true);
}

// Undoes what may be half done when the scene is left. The request blocker matters most: leaving
// during the slide skips RELOAD, which would otherwise let it go, and the count in DialogManager
// would stay raised.
void UserBoxScene::exit() {
  SceneBaseInMenuCommon::exit();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER);
  holdRequestBlocker(false);
  PresentPanel::ClearItemTextureCache();
  hideAllRows();
  // The grid's callback is cleared only if this scene has marked itself as subscribed.
  if (m_releaseSubscribed && eGrid) eGrid->OnChangeReleasePlayer = nullptr;
  m_releaseSubscribed = false;
}

void UserBoxScene::OnStep() {
  switch (m_state) {
    case State::NONE:
      // A present whose receive period ends while the box rests leaves it: the page is read again where it stands.
      if (m_clockTurned && m_type == PRESENT && !DialogManager::GetInstance()->IsExistDialogAll() &&
          (!eCheckWindow || !eCheckWindow->node()->active())) {
        // The flag stays up while a dialog or the check window is open, so the page is read again
        // once they close. It is lowered before the request so that the next step does not send a
        // second one.
        m_clockTurned = false;
        // The same offset with reset off: the player stays on the page and the list is not
        // scrolled to the top.
        getUserBoxItems(m_offset, false);
        break;
      }
      // The back button is served only at rest. During a request or a slide this call is not
      // reached, so the scene is not left through it halfway.
      if (!eCheckWindow || !eCheckWindow->node()->active()) BackButtonManager::Instance()->BackButtonProc(node());
      break;
    case State::RECEIVING_PROMO_ITEMS: {
      const Ref<InAppPurchaseManager> purchases = InAppPurchaseManager::GetInstance();
      if (purchases) {
        // Returning keeps the state, so the check is repeated on the next step.
        if (purchases->IsRecovery()) return;
        // A recovery that ended well may still have server calls open, and the list is read after
        // them so that it reflects their result. After an error there is no such wait.
        if (purchases->GetError() == InAppPurchaseManager::ERROR_TYPE::E_OK &&
            purchases->GetRecoveryState() == InAppPurchaseManager::RecoveryState::DONE &&
            purchases->HasRemainingRecoveryApiCalls())
          return;
        purchases->FinishRecovery();
        purchases->Finish();
      }
      // Reached also when there is no purchase manager, so the scene cannot stay stuck in this
      // state.
      getUserBoxItems(0, true);
      break;
    }
    case State::NETWORK:
      // A retry asked for while the server cannot be reached keeps the request open: the page before it goes now.
      if (!m_unloadedCleared && DialogManager::mInstance()->IsExistErrorDialog()) clearUnloadedPage();
      break;
    case State::LIST_OUT:
      // Real time, counted down from WAIT_TIME. With steps of 0.04 s the value runs 0.06, 0.02,
      // -0.02, so the rows start on the third step.
      m_waitTime -= platform::Time::RealDelta();
      if (m_waitTime < 0) {
        m_state = State::MOVE;
        m_waitTime = WAIT_TIME;
        for (const Ref<PresentPanel>& row : m_movePanelList) row->SetMove();
      }
      break;
    case State::MOVE:
      // all_of is true for an empty list, so receiving the lowest row, with nothing below it to
      // slide, goes on to RELOAD at once.
      if (std::ranges::all_of(m_movePanelList, [](const Ref<PresentPanel>& row) { return row->IsMoveEnd(); }))
        m_state = State::RELOAD;
      break;
    case State::RELOAD:
      // Gives back the touch that hideObjectId took away. The blocker is released just before the
      // new request goes out, and getUserBoxItems then replaces NONE with NETWORK within the same
      // step.
      setListTouch(true);
      m_movePanelList.clear();
      m_state = State::NONE;
      holdRequestBlocker(false);
      getUserBoxItems(m_offset, false);
      break;
    default:
      break;
  }
}

// Pages

void UserBoxScene::getUserBoxItems(int offset, bool reset) {
  // Reads one page of presents of every kind. The page number follows from the offset: offset 20
  // with 10 to a page gives 20 / 10 + 1 = 3. It is kept in m_nextPage until the reply confirms it,
  // and reset decides whether the reply scrolls to the top.
  m_state = State::NETWORK;
  m_unloadedCleared = false;
  m_offset = std::max(offset, 0);
  m_isReset = reset;
  m_nextPage = std::max(1, m_offset / pageSize() + 1);
  Network::Send<Network::MessageGetUserBoxItems>(Bind(&UserBoxScene::callbackMessage), pageSize(), FILTER_ALL,
                                                 m_offset);
}

// Histories are asked for by page number, counted from 1, not by offset.
void UserBoxScene::getUserBoxHistories(int page, int type) {
  m_nextPage = std::max(1, page);
  m_state = State::NETWORK;
  m_unloadedCleared = false;
  Network::Send<Network::MessageGetUserBoxHistories>(Bind(&UserBoxScene::callbackMessage), m_nextPage, type);
}

// Without the constant the release tab pages by 1, as the present tab does.
int UserBoxScene::releasePageSize() const {
  const auto size = Constant("GET_USER_BOX_LIST_NUMBER");
  return size && *size > 0 ? static_cast<int>(*size) : 1;
}

// Sends the same message as the present tab, filtered to footballers, but with its own callback.
// callbackMessage would take the reply for a page of presents and count the items in its pages.
void UserBoxScene::getUserBoxFootballers(int offset, bool reset) {
  m_state = State::NETWORK;
  m_unloadedCleared = false;
  m_offset = std::max(offset, 0);
  m_isReset = reset;
  m_nextPage = std::max(1, m_offset / releasePageSize() + 1);
  Network::Send<Network::MessageGetUserBoxItems>(Bind(&UserBoxScene::callbackGetUserBoxFootballers), releasePageSize(),
                                                 FILTER_FOOTBALLER, m_offset);
}

bool UserBoxScene::callbackMessage(Network::Message& message) {
  // A reply that comes after the scene's node is gone is dropped before any member of the layout
  // is touched.
  if (!node()) return true;
  // Tested before mIsSuccess, so a failed receive is also handled by onReceiveReply and does not
  // clear the page here.
  if (message.mCommand == Network::Command::ReceiveUserBoxItem) return onReceiveReply(message);
  if (!message.mIsSuccess) {
    clearUnloadedPage();
    return false;
  }
  if (message.mCommand == Network::Command::GetUserBoxItems) {
    const auto reply = message.As<Network::MessageGetUserBoxItems>();
    m_userBoxList = reply->mItems;
    m_totalCount = reply->mTotalCount;
    m_footballerCount = reply->mFootballerCount;
    // Rounds up: 21 presents at 10 to a page give 2 + 1 = 3 pages, 20 give 2, and none still give
    // 1.
    m_pageMax = std::max(1, m_totalCount / pageSize() + (m_totalCount % pageSize() != 0 ? 1 : 0));
    // The total may have shrunk since the request. With 20 presents left at 10 to a page, a
    // request for page 3 ends up as page 2.
    m_nextPage = std::min(m_nextPage, m_pageMax);
    m_page = m_nextPage;
    m_countPerPage = static_cast<int>(m_userBoxList.size());
    setParam();
    m_state = State::NONE;
    if (m_isReset) toTop();
    if (eList) eList->StopMovement();
    // The page lay past the end once presents were received: the last page is asked for again.
    if (m_totalCount >= 1 && m_userBoxList.empty()) {
      // In that example the page came back empty and m_page is 2, so offset 10 * (2 - 1) = 10 is
      // requested and the state returns to NETWORK. An empty list with a total of 0 is accepted as
      // it is.
      getUserBoxItems(pageSize() * (m_page - 1), true);
    } else {
      m_isAll = false;
    }
    return true;
  }
  const auto reply = message.As<Network::MessageGetUserBoxHistories>();
  // For histories the server reports the page and the page count itself, so nothing is derived or
  // clamped here.
  m_page = reply->mNowPage;
  m_pageMax = reply->mMaxPage;
  m_countPerPage = reply->mCountPerPage;
  m_userBoxHistories = reply->mUserBoxHistories;
  m_totalCount = reply->mTotalCount;
  m_footballerCount = reply->mFootballerCount;
  setParam();
  m_state = State::NONE;
  if (m_isReset) toTop();
  if (eList) eList->StopMovement();
  return true;
}

bool UserBoxScene::callbackGetUserBoxFootballers(Network::Message& message) {
  if (!node()) return true;
  if (!message.mIsSuccess) {
    clearUnloadedPage();
    return false;
  }
  const auto reply = message.As<Network::MessageGetUserBoxItems>();
  const int size = releasePageSize();
  m_userBoxList = reply->mItems;
  // Both counters take the footballer count, so the page count and the empty text ignore the
  // items, which this tab does not list.
  m_totalCount = m_footballerCount = reply->mFootballerCount;
  m_pageMax = std::max(1, m_totalCount / size + (m_totalCount % size != 0 ? 1 : 0));
  m_nextPage = std::min(m_nextPage, m_pageMax);
  m_page = m_nextPage;
  m_countPerPage = static_cast<int>(m_userBoxList.size());
  // The empty page is checked before anything is built, so the grid is filled once, from the page
  // that has content.
  if (m_totalCount >= 1 && m_userBoxList.empty()) {
    getUserBoxFootballers((m_page - 1) * size, true);
    return true;
  }
  m_isAll = false;
  // Shows how far the list has been paged: offset 20 with 5 entries of 25 reads "25/25".
  Write(e_PlayerCount, Utility::StringFormat("{0}/{1}", m_countPerPage + m_offset, m_totalCount));
  setParam();
  m_state = State::NONE;
  if (eGrid) eGrid->ResetScroll(m_isReset);
  return true;
}

// Tabs

void UserBoxScene::onTab(bool on, int tab) {
  if (!on) return;
  setType(tab);
  setToggleType(m_type);
  if (tab != PRESENT || !m_isInit) Sound::PlayDecideSE();
}

// The order matters: the release view is closed and the old page cleared while m_type still names
// the tab being left. Pressing the same tab again skips the clearing but still reads its first
// page.
void UserBoxScene::setType(int tab) {
  if (m_type == RELEASE && tab != RELEASE) disableReleaseUI();
  // The title and the lit tab change at once: the page of the tab left goes with them, not when the new one comes.
  if (tab != m_type) clearUnloadedPage();
  m_type = tab;
  if (tab == PRESENT) getUserBoxItems(0, true);
  // The tab number goes to the server unchanged as the history type.
  if (tab == RECEIPT || tab == DISPATCH) getUserBoxHistories(1, tab);
  if (tab == RELEASE) getUserBoxFootballers(0, true);
  toTop();
  if (eList) eList->StopMovement();
}

// Lights the given tab and disables its toggle, so the open tab cannot be pressed again. The
// toggles are set silently, because a reported change would lead back through onTab to another
// request. The label is updated last, from the final state.
void UserBoxScene::setToggleType(int tab) {
  const Ref<platform::Toggle> toggles[] = {eTogglePresent, eToggleReceipt, eToggleDispatch, eToggleRelease};
  for (int index = 0; index < NUM; ++index) {
    const Ref<platform::Toggle>& toggle = toggles[index];
    if (!toggle) continue;
    toggle->SetOnSilently(index == tab);
    toggle->SetInteractable(index != tab);
    if (index == tab) Write(eTitle, Text(TITLE_ID_LIST[tab]));
    if (const Ref<LabelToggle> label = toggle->node()->Get<LabelToggle>()) label->UpdateView();
  }
}

void UserBoxScene::OnButtonClickPageAllowL() {
  Sound::PlayDecideSE();
  if (m_state != State::NONE) return;
  // m_page counts from 1 and offsets from 0, so the previous page starts at (m_page - 2) pages:
  // from page 3 with 10 to a page, (3 - 2) * 10 = 10.
  if (m_type == PRESENT && m_page >= 2) getUserBoxItems((m_page - 2) * pageSize(), true);
  if ((m_type == RECEIPT || m_type == DISPATCH) && m_page > 1) getUserBoxHistories(m_page - 1, m_type);
  if (m_type == RELEASE && m_page >= 2) getUserBoxFootballers((m_page - 2) * releasePageSize(), true);
}

void UserBoxScene::OnButtonClickPageAllowR() {
  Sound::PlayDecideSE();
  if (m_state != State::NONE || m_page >= m_pageMax) return;
  // The next page starts where the shown one ends: from page 2 with 10 to a page the offset is 20.
  // The test against m_pageMax above keeps it within the list.
  if (m_type == PRESENT) getUserBoxItems(m_page * pageSize(), true);
  if (m_type == RECEIPT || m_type == DISPATCH) getUserBoxHistories(m_page + 1, m_type);
  if (m_type == RELEASE) getUserBoxFootballers(m_page * releasePageSize(), true);
}

// Building a page

void UserBoxScene::setParam() {
  if (m_type == RELEASE) {
    enableReleaseUI();
    setParamRelease();
    return;
  }
  disableReleaseUI();
  // Height and rows are cleared before building. placeRow takes hidden rows first, so without this
  // the old rows would stay on screen and new ones would be cloned for the page.
  if (eList && eList->content) eList->content->SetHeight(0);
  hideAllRows();
  if (m_type == PRESENT) {
    ShowComponent(eItemAll, true);
    Show(eRetention, true);
    Show(eHelp, true);
    // Lowered before the new moments are registered, so only a period that ends after this page
    // was built leads to another reading.
    m_clockTurned = false;
    for (int index = 0; index < static_cast<int>(m_userBoxList.size()); ++index) {
      AddObjectUserBox(index, m_userBoxList[index]);
      WatchMoment(0, m_userBoxList[index]->receive_end_time);
    }
    const bool receivable = std::ranges::any_of(m_userBoxList, [](const std::shared_ptr<UserBox>& box) {
      return box->target_type == IntConstant("TARGET_TYPE_ITEM") ||
             box->target_type == IntConstant("TARGET_TYPE_TITLE") ||
             box->target_type == IntConstant("TARGET_TYPE_FORMATION");
    });
    // The receive-all button opens if the page holds at least one item, title or formation; a page
    // of footballers alone keeps it locked.
    if (eItemAll) eItemAll->mLocked(!receivable);
  } else {
    Show(eHelp, true);
    Show(eRetention, false);
    ShowComponent(eItemAll, false);
    for (int index = 0; index < static_cast<int>(m_userBoxHistories.size()); ++index)
      AddObjectUserBoxHistory(index, m_userBoxHistories[index]);
  }
  // Items are what is left of the total: 25 presents with 5 footballers give 20.
  m_itemNum = m_totalCount - m_footballerCount;
  Write(eItemNum, Formatted("MSG_USERBOX_T_TOTALITEMNUM_01", m_itemNum));
  Write(eFootballerNum, Formatted("MSG_USERBOX_T_TOTALPLAYERNUM_01", m_footballerCount));
  Write(eTotalNum, Formatted("MSG_USERBOX_T_TOTALPRESENTNUM_01", m_totalCount));
  setPageTexts();
}

void UserBoxScene::setPageTexts() {
  if (eEmpty) {
    eEmpty->node()->SetActive(m_totalCount < 1);
    // The text key carries the tab number in two digits, so the sent history, tab 2, uses
    // MSG_USERBOX_T_EMPTY02.
    if (m_totalCount < 1) eEmpty->SetText(Text(Utility::StringFormat("MSG_USERBOX_T_EMPTY{0:D2}", m_type)));
  }
  Write(ePage, Formatted("MSG_COMMON_T_PAGENUM01", m_page));
  Write(ePageMax, Formatted("MSG_COMMON_T_PAGENUM02", m_pageMax));
  Show(ePrev, m_page > 1);
  Show(eNext, m_page < m_pageMax);
}

// A page that could not be loaded shows nothing of the page before it, which may belong to another tab or hold a
// present that has just been received: no rows and no counts until a retry brings the page.
void UserBoxScene::clearUnloadedPage() {
  m_unloadedCleared = true;
  m_userBoxList.clear();
  m_userBoxHistories.clear();
  m_ReleasePageFootballer.clear();
  if (eGrid) eGrid->Reset();
  hideAllRows();
  if (eList && eList->content) eList->content->SetHeight(0);
  // A dash, not 0, because the counts are unknown; the empty text is hidden below for the same
  // reason.
  for (const auto& number : {eItemNum, eFootballerNum, eTotalNum}) Write(number, "-");
  Write(e_PlayerCount, "");
  if (eItemAll) eItemAll->mLocked(true);
  if (eEmpty) eEmpty->node()->SetActive(false);
  Show(ePrev, false);
  Show(eNext, false);
}

// Takes the first hidden row of the pool, or clones the template if all are in use. The row is
// made active here, so the next call picks a different one. User and type are set before the
// caller hands over the data.
Ref<PresentPanel> UserBoxScene::placeRow() {
  Ref<PresentPanel> row;
  for (const Ref<PresentPanel>& pooled : m_presentPanelList) {
    if (pooled && !pooled->node()->active()) {
      row = pooled;
      break;
    }
  }
  if (!row) {
    row = eRowTemplate->Clone(eList->content)->Get<PresentPanel>();
    m_presentPanelList.push_back(row);
  }
  row->node()->SetActive(true);
  row->SetUser(this);
  row->SetType(m_type);
  return row;
}

void UserBoxScene::AddObjectUserBox(int index, const std::shared_ptr<UserBox>& box) {
  const Ref<PresentPanel> row = placeRow();
  row->SetUserBoxData(box);
  placeAt(row, index);
  // Runs after placeAt, which has just set the content height this compares with the viewport.
  if (eList->vertical_bar && eList->viewport)
    eList->vertical_bar->node()->SetActive(eList->content->size().y >= eList->viewport->size().y);
}

void UserBoxScene::AddObjectUserBoxHistory(int index, const std::shared_ptr<UserBoxHistory>& history) {
  const Ref<PresentPanel> row = placeRow();
  row->SetUserBoxHistoryData(history);
  placeAt(row, index);
}

// Rows stand DIFF_HEIGHT apart, the first DIFF_HEIGHT below the top.
void UserBoxScene::placeAt(const Ref<PresentPanel>& row, int index) {
  const float height = row->GetContentsHeight();
  row->SetPos(0, -(index * (height + DIFF_HEIGHT) + DIFF_HEIGHT));
  eList->content->SetHeight((index + 1) * (height + DIFF_HEIGHT) + DIFF_HEIGHT);
  eList->StopMovement();
}

void UserBoxScene::hideAllRows() {
  for (const Ref<PresentPanel>& row : m_presentPanelList)
    if (row) row->node()->SetActive(false);
}

// Keeps the horizontal position and resets the vertical one.
void UserBoxScene::toTop() {
  if (eList && eList->content) eList->content->SetAnchoredPosition({eList->content->anchored_position().x, 0});
}

// Prefers the canvas group on the list's own node and falls back to the one on its content; with
// neither, touch stays as it is.
void UserBoxScene::setListTouch(bool on) {
  if (!eList) return;
  const Ref<platform::CanvasGroup> group = eList->node()->Get<platform::CanvasGroup>()
                                               ? eList->node()->Get<platform::CanvasGroup>()
                                           : eList->content ? eList->content->Get<platform::CanvasGroup>()
                                                            : nullptr;
  if (group) {
    group->blocks_hits = on;
    group->interactable = on;
  }
}

// After a single receive the rows below slide up, and the page is read again. Until it is asked for, the request
// blocker stays up: a window opened from the header meanwhile would send its own request beside it.
void UserBoxScene::selectItemHide() {
  // While a receive of all items is under way no single row slides out.
  if (m_isAll) return;
  m_state = State::LIST_OUT;
  m_waitTime = WAIT_TIME;
  holdRequestBlocker(true);
  hideObjectId(m_selectItemId);
}

void UserBoxScene::holdRequestBlocker(bool hold) {
  // The exchange makes repeated calls harmless: DialogManager's count changes only when the flag
  // does. After RELOAD has released the blocker, exit can ask again without subtracting twice.
  if (std::exchange(m_holdsBlocker, hold) == hold) return;
  const Ref<DialogManager> dialogs = DialogManager::GetInstance();
  hold ? dialogs->AddNetworkAccess() : dialogs->SubNetworkAccess();
}

// Hides the row with this id and collects the rows to slide. Positions grow more negative
// downwards: with rows at -8, -116 and -224, hiding the middle one collects only the row at -224.
// If no row has the id, hidden_y stays empty and nothing slides. Rows with id -1 are left out.
void UserBoxScene::hideObjectId(int id) {
  std::optional<float> hidden_y;
  for (const Ref<PresentPanel>& row : m_presentPanelList) {
    if (row && row->node()->active() && row->GetId() == id) {
      hidden_y = row->GetPos().y;
      row->node()->SetActive(false);
    }
  }
  m_movePanelList.clear();
  for (const Ref<PresentPanel>& row : m_presentPanelList) {
    if (row && row->node()->active() && row->GetId() != -1 && hidden_y && row->GetPos().y < *hidden_y)
      m_movePanelList.push_back(row);
  }
  // Dragging the list or pressing another row during the slide would work on positions and data
  // about to be replaced; RELOAD turns touch on again.
  setListTouch(false);
}
