/*
 * Builds the release tab's grid from the current page of presents, lets the user choose some of
 * them, and sells the chosen ones after a confirmation. The scene wraps each present in an entry
 * and adds it to the grid, whose cells pass their taps back to it. A tap changes the grid's two
 * selection lists, redraws the cells and reports new totals to the scene, which updates the
 * counter and the buttons. The confirmation takes a copy of the selection with those totals, sends
 * the present ids and answers through a callback. The selection lives in the grid and outlasts a
 * page change, so entries are matched by present id; only a tap or ClearSelect removes from it.
 */
#include "shop/exchange/user_box_release.h"

#include <algorithm>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/pc_footballer_data.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "shop/exchange/user_box_messages.h"
#include "shop/exchange/user_box_support.h"
#include "squad/profile/profile_window.h"
#include "squad/sell/sell_list_manager.h"
#include "ui/back_button_manager.h"
#include "ui/base_dialog.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(ReleaseItemPanelInfo);
REGISTER_COMPONENT(ReleaseItemPanel);
REGISTER_COMPONENT(ScrollReleaseItemGridViewControl);
REGISTER_COMPONENT(ScrollReleaseCheckGidViewControl);
REGISTER_COMPONENT(UserBoxReleaseWindow);
REGISTER_COMPONENT(ReleaseCheckWindow);

namespace {

using UserBoxSupport::Show;
using UserBoxSupport::Text;
using UserBoxSupport::Write;

// Without the constant's row the limit is 0. An empty selection already reaches that, so
// updatePanel then locks every filled cell.
int SelectionLimit() {
  const auto row = GameConstantDataManager::GetConstantData("MAX_PLAYSELL_SELECTION_NUM");
  return row ? row->intValue : 0;
}

}  // namespace

// The cell's view

void ReleaseItemPanelInfo::PcFootballerID(int id) {
  // A record kept from the former id must not be read under the new one; UpdateView looks the new
  // one up.
  if (id != m_PcFootballerID) PcFootballerData_ = nullptr;
  m_PcFootballerID = id;
}

void ReleaseItemPanelInfo::UpdateView() {
  // Ids of 0 and below stand for no footballer and skip the lookup, such as the -1 that
  // setParamRelease sets for an unknown row.
  PcFootballerData_ = m_PcFootballerID > 0 ? PcFootballerDataManager::Get(m_PcFootballerID) : nullptr;
  // A cell is reused from page to page: one whose present names no known footballer is shown empty, never with the
  // footballer it showed before.
  const auto& record = PcFootballerData_;
  for (const Ref<Node>& image : {ePosition, eRareIcon, eNationalityFlag, eSpeciality}) Show(image, record != nullptr);
  if (!record) {
    Write(eNameText, {});
    Write(eTotal, {});
  } else {
    Write(eNameText, Utility::StringFormat(Text("MSG_COMMON_T_PLAYERNAME"), record->name, record->playing_year));
    GameCommonManager::SetRareStarImage(eRareIcon, record->rarity_id);
    GameCommonManager::SetPositionImage(ePosition, record->position_id);
    GameCommonManager::SetNationalityImage(eNationalityFlag, record->nationality_id, true);
    // Decided again after the loop above, because the image is shown only when SetRarityShortImage
    // reports success for this id. The first test covers a cell that has no such node.
    Show(eSpeciality,
         eSpeciality && GameCommonManager::SetRarityShortImage(eSpeciality, record->other_pc_footballers_specialty_id));
    const int total =
        record->IsGoalKeeper() ? record->GetNpcGoalKeeperTotalParam() : record->GetNpcFieldPlayerTotalParam();
    if (total >= 0) Write(eTotal, Utility::StringFormat(Text("MSG_PLAYERLIST_T_PLAYER_INFO_06"), total));
  }
  Show(eLv, false);
  Show(eBadge, false);
  // Clears the overlay but leaves mIsDisabled as it was, so updatePanel can still see that the
  // cell was locked and release it.
  ChoiceReset();
}

// Draws the three states of a cell: not shown is a plain cell, shown and unlocked is a chosen one,
// shown and locked is the mask without its captions. With m_IsShowMask off, the front parts stay
// hidden whatever the state.
void ReleaseItemPanelInfo::overlay(bool shown, bool locked) {
  if (!m_IsShowMask) return Show(eFrontParts, false);
  Show(eFrontParts, shown);
  Show(eNgText, false);
  Show(eSelectText, !locked);
  Show(eReleaseText, !locked);
  Show(e_SelectFrame, !locked);
  const bool caption = !locked && eReleaseText && eReleaseText->node()->active();
  const auto& record = PcFootballerData_;
  if (caption && record) {
    // A present that came from a trade gets the "invalid" text and image, and no item is looked up
    // for it. Otherwise the item's name is written, or an empty text when there is no item.
    const bool traded = UserBox::IsReasonTrade(ReasonID);
    const auto item = traded ? nullptr : ProfileWindow::GetSpilitItemData(record);
    Write(eSpilitName, traded ? Text("MSG_SPILIT_T_INVALID") : item ? item->name : std::string());
    Show(eSpilitValidImage, !traded);
    Show(eSpilitInvalidImage, traded);
  }
  // The cell may carry marks from an earlier state or footballer, so both are taken down when
  // neither applies.
  if (locked || !record) {
    Show(eSpilitValidImage, false);
    Show(eSpilitInvalidImage, false);
  }
}

void ReleaseItemPanelInfo::ChoiceReset() {
  Show(eCancelBtn, true);
  overlay(false, false);
}

// The number is the place in the selection, counted from 1. A value below 1 marks the cell as
// chosen without a number and leaves the release caption on.
void ReleaseItemPanelInfo::ChoiceEntry(int number) {
  Show(eCancelBtn, true);
  overlay(true, false);
  if (number >= 1) {
    Write(eSelectText, std::to_string(number));
    // Has to follow overlay, which turns this caption on for an unlocked cell; hidden earlier, it
    // would come back.
    Show(eReleaseText, false);
  } else {
    Write(eSelectText, {});
  }
}

void ReleaseItemPanelInfo::Lock() {
  Show(eCancelBtn, false);
  overlay(true, true);
  mIsDisabled = true;
}

void ReleaseItemPanelInfo::UnLock() {
  // The cancel button that Lock hid is not restored here; ChoiceReset does that at the end of each
  // UpdateView.
  overlay(false, false);
  mIsDisabled = false;
}

// The cell

void ReleaseItemPanel::Content(Entry entry) {
  m_ReleasePlayer = std::move(entry);
  UpdateView();
}

void ReleaseItemPanel::UpdateView() {
  node()->SetActive(m_ReleasePlayer != nullptr);
  // A cell without an entry is switched off by the line above and needs no drawing.
  if (!m_ReleasePlayer || !eInfo) return;
  // The reason goes in before the redraw, because the overlay drawn by UpdateView reads it to tell
  // traded presents apart.
  eInfo->ReasonID = m_ReleasePlayer->userBox ? m_ReleasePlayer->userBox->present_reason_id : 0;
  eInfo->PcFootballerID(m_ReleasePlayer->pcFootballerID);
  eInfo->UpdateView();
}

void ReleaseItemPanel::OnClick(const Ref<PressPanel>&) {
  // A locked cell ignores taps, which is how the limit holds back further choices. A long press
  // has no such test, so its profile can still be opened.
  if (eInfo && eInfo->IsLock()) return;
  if (OnClickPanel) OnClickPanel(Ref<ReleaseItemPanel>(this));
}

void ReleaseItemPanel::OnLongPress(const Ref<PressPanel>&) {
  if (m_ReleasePlayer && OnLongPressPanel) OnLongPressPanel(Ref<ReleaseItemPanel>(this));
}

// The selection grid

void ScrollReleaseItemGridViewControl::Reset() {
  // Cells are emptied but kept for reuse, and the two selection lists are left alone, so choices
  // made on one page are still there on the next.
  m_entries.clear();
  for (const Ref<ReleaseItemPanel>& panel : m_panels) {
    if (panel) panel->Content(nullptr);
  }
}

bool ScrollReleaseItemGridViewControl::Add(const Entry& entry) {
  if (!entry || !ePanelTemplate || !eContent) return false;
  Ref<ReleaseItemPanel> panel;
  // The number of entries is also the index of the next free cell. After a page of 20 and a Reset,
  // a page of 12 fills cells 0 to 11 again, and the other 8 stay switched off.
  if (m_entries.size() < m_panels.size()) {
    panel = m_panels[m_entries.size()];
  } else {
    panel = ePanelTemplate->Clone(eContent)->Get<ReleaseItemPanel>();
    if (!panel) return false;
    m_panels.push_back(panel);
    // Wired once, when the cell is made, and kept through each reuse. The call is virtual, so the
    // confirmation's grid answers the same tap in its own way.
    panel->OnClickPanel = [this](const Ref<ReleaseItemPanel>& cell) { onClickPanel(cell); };
    panel->OnLongPressPanel = [this](const Ref<ReleaseItemPanel>& cell) { onLongPressPanel(cell); };
  }
  // Appended after the cell was picked, since the size before this line is that cell's index.
  m_entries.push_back(entry);
  panel->Content(entry);
  updatePanel(panel);
  return true;
}

void ScrollReleaseItemGridViewControl::SetSortList(const std::vector<Entry>& list) {
  // A list of another length is ignored. Add gives each entry a cell, so with equal lengths the
  // index below stays inside m_panels.
  if (list.size() != m_entries.size()) return;
  m_entries = list;
  for (size_t index = 0; index < m_entries.size(); ++index) m_panels[index]->Content(m_entries[index]);
  UpdateDisplay();
}

void ScrollReleaseItemGridViewControl::UpdateDisplay() {
  for (const Ref<ReleaseItemPanel>& panel : m_panels) {
    if (panel && panel->Content()) updatePanel(panel);
  }
}

void ScrollReleaseItemGridViewControl::ResetScroll(bool to_top) {
  if (!eScroll) return;
  // Moves only the vertical position to 0 and keeps the horizontal one.
  if (to_top && eScroll->content) eScroll->content->SetAnchoredPosition({eScroll->content->anchored_position().x, 0});
  eScroll->StopMovement();
}

int ScrollReleaseItemGridViewControl::SelectedLimitCount() const { return SelectionLimit(); }

void ScrollReleaseItemGridViewControl::updatePanel(const Ref<ReleaseItemPanel>& panel) {
  // Redraws the footballer first, which also clears the overlay; the selection state is then put
  // on top. The tests run in order of weight: chosen, limit reached, locked before, plain. With a
  // limit of 3 and chosen ids 7, 9 and 4, the cell of 9 shows 2 and the cell of 5 is locked.
  panel->UpdateView();
  const Entry& entry = panel->Content();
  if (!entry || !panel->eInfo) return;
  const auto found = std::ranges::find(m_ReleaseFootballerIDs, entry->itemID);
  if (found != m_ReleaseFootballerIDs.end()) {
    // A cell that was locked for another entry must let its chosen one go again.
    if (panel->eInfo->IsLock()) panel->eInfo->UnLock();
    // The position in the list counts from 0, the number on the cell from 1.
    panel->eInfo->ChoiceEntry(static_cast<int>(found - m_ReleaseFootballerIDs.begin()) + 1);
  } else if (static_cast<int>(m_ReleaseFootballerIDs.size()) >= SelectedLimitCount()) {
    panel->eInfo->Lock();
  } else if (panel->eInfo->IsLock()) {
    panel->eInfo->UnLock();
  } else {
    panel->eInfo->ChoiceReset();
  }
}

void ScrollReleaseItemGridViewControl::onClickPanel(const Ref<ReleaseItemPanel>& panel) {
  const Entry& entry = panel->Content();
  if (!entry) return;
  Sound::PlayDecideSE();
  if (std::ranges::find(m_ReleaseFootballerIDs, entry->itemID) != m_ReleaseFootballerIDs.end()) {
    // Both lists must change together: the ids drive the marks and numbers, the entries drive the
    // totals and the sale.
    std::erase(m_ReleaseFootballerIDs, entry->itemID);
    // Compared by id and not by pointer, because setParamRelease makes new entry objects each time
    // it fills a page.
    std::erase_if(m_ReleaseFootballers, [&](const Entry& chosen) { return chosen->itemID == entry->itemID; });
  } else {
    m_ReleaseFootballerIDs.push_back(entry->itemID);
    m_ReleaseFootballers.push_back(entry);
  }
  // All filled cells are redrawn, not just the tapped one, because the numbers close up. With 7, 9
  // and 4 chosen, taking out 7 turns 9 into number 1 and 4 into number 2.
  UpdateDisplay();
  onChangeReleasePlayer();
}

void ScrollReleaseItemGridViewControl::openProfile(const Entry& entry) {
  if (!entry || !entry->userBox) return;
  const UserBox& box = *entry->userBox;
  // Other presents have no profile to open. These are the same numbers that setParamRelease falls
  // back on for its two footballer types.
  if (box.target_type != 1 && box.target_type != 3) return;
  const auto reason = PresentReasonsDataManager::Get(box.present_reason_id);
  // The flag is true only when the reason's row exists and its can_gift is 0; a missing row gives
  // false.
  ProfileWindow::OpenReward(box.target_type, box.target_value, box.cnt, ProfileWindow::Type::PRESENT_BOX,
                            reason && reason->can_gift == 0, entry->userBox);
}

void ScrollReleaseItemGridViewControl::onLongPressPanel(const Ref<ReleaseItemPanel>& panel) {
  openProfile(panel->Content());
}

void ScrollReleaseItemGridViewControl::GetSellPrice(int& count, int& medal, int& price) const {
  // The outputs are running sums, so whatever the caller passed in is overwritten first.
  count = medal = price = 0;
  for (const Entry& entry : m_ReleaseFootballers) {
    const auto record = entry->pcFootballerID > 0 ? PcFootballerDataManager::Get(entry->pcFootballerID) : nullptr;
    // An entry without a known footballer adds to neither sum and is not counted. Two known ones
    // with medals 5 and 20 and prices 100 and 300 give count 2, medal 25 and price 400.
    if (!record) continue;
    medal += record->other_sell_medal;
    price += record->other_sell_price;
    ++count;
  }
}

void ScrollReleaseItemGridViewControl::onChangeReleasePlayer() {
  int count = 0, medal = 0, price = 0;
  GetSellPrice(count, medal, price);
  for (const Ref<ReleaseItemPanel>& panel : m_panels) {
    if (!panel || !panel->Content() || !panel->eInfo) continue;
    // Chosen cells are passed over, so they keep their number and can still be tapped off when the
    // limit is reached.
    if (std::ranges::find(m_ReleaseFootballerIDs, panel->Content()->itemID) != m_ReleaseFootballerIDs.end()) continue;
    count < SelectedLimitCount() ? panel->eInfo->UnLock() : panel->eInfo->Lock();
  }
  // Runs after the cells are settled. The handler may be unset, as it is once disableReleaseUI has
  // run.
  if (OnChangeReleasePlayer) OnChangeReleasePlayer(count, medal, price);
}

void ScrollReleaseItemGridViewControl::ClearSelect() {
  m_ReleaseFootballerIDs.clear();
  m_ReleaseFootballers.clear();
  // Both lists are empty by now, so the redraw drops the numbers, and the call after it reports
  // zero totals to the scene.
  UpdateDisplay();
  onChangeReleasePlayer();
}

void ScrollReleaseCheckGidViewControl::updatePanel(const Ref<ReleaseItemPanel>& panel) {
  // Leaves out the selection rules of the base grid, so the limit does not lock a cell here.
  panel->UpdateView();
  if (panel->eInfo) panel->eInfo->ChoiceReset();
}

// The counter

void UserBoxReleaseWindow::redraw() {
  // Two chosen out of a limit of 10 reads "2/10".
  Write(e_PlayerCount, Utility::StringFormat("{0}/{1}", m_SelectCount, m_SelectableCount));
  Write(e_MoneyCount, std::to_string(m_MoneyCount));
  Write(e_MedalCount, std::to_string(m_MedalCount));
}

// The confirmation

void ReleaseCheckWindow::OnEnable() {
  Write(eInfomationText, Text("MSG_PLAYERRELEASE_D_RELEASE_01"));
  Write(eMoneyLabel, Text("MSG_PLAYERLIST_T_STATUS_01"));
  Write(eMedalLabel, Text("MSG_PLAYERLIST_T_STATUS_01_MEDAL"));
  SetTouchFilter(true);
}

void ReleaseCheckWindow::SetTouchFilter(bool shown) { Show(eTouchFilter, shown); }

void ReleaseCheckWindow::AfterMoney(int64_t money) {
  // Kept as a number as well as shown, because OnClickSellBtn passes it on to the check of the
  // caps.
  m_after_money = money;
  Write(eMoneyCount, Utility::StringFormat(Text("MSG_PLAYERLIST_T_STATUS_01_NUM"), money));
}

void ReleaseCheckWindow::AfterMedal(int64_t medal) {
  m_after_medal = medal;
  Write(eMedalCount, Utility::StringFormat(Text("MSG_PLAYERLIST_T_STATUS_01_MEDAL_NUM"), medal));
}

void ReleaseCheckWindow::Reset() {
  // The callback and the back button registration are not touched, so Reset alone does not close
  // the window.
  if (eGridView) eGridView->Reset();
  m_SendList.clear();
  m_after_money = m_after_medal = 0;
}

void ReleaseCheckWindow::Init(const std::vector<ReleaseItemPanel::Entry>& entries, int64_t money, int64_t medal,
                              ResultCallback callback) {
  // Has to come first, since it zeroes the totals and empties the grid and list that are filled
  // below.
  Reset();
  AfterMoney(money);
  AfterMedal(medal);
  m_callback = std::move(callback);
  // Registers the window once; a second Init while it is still open keeps the first registration.
  if (!m_registered) m_registered = BackButtonManager::Instance()->AddList(node());
  // The cells must exist before SetSortList, which ignores a list that differs in length from the
  // entries already added.
  for (const auto& entry : entries) eGridView->Add(entry);
  m_SendList = entries;
  eGridView->SetSortList(m_SendList);
  size_t slot = 0;
  for (const auto& entry : m_SendList) {
    if (slot >= eSpilitImages.size()) break;
    // A traded present leaves no item and uses up no mark. With three entries and the middle one
    // traded, marks 0 and 1 go to the first and third, and the marks from 2 on are hidden below.
    if (entry->userBox && UserBox::IsReasonTrade(entry->userBox->present_reason_id)) continue;
    // Each mark names the item that its footballer leaves behind.
    const Ref<Node>& mark = eSpilitImages[slot++];
    const auto record = entry->pcFootballerID > 0 ? PcFootballerDataManager::Get(entry->pcFootballerID) : nullptr;
    const auto item = record ? ProfileWindow::GetSpilitItemData(record) : nullptr;
    if (const Ref<Node> name = mark ? mark->FindDeep("Name") : nullptr) {
      if (const auto text = name->Get<platform::Text>()) text->SetText(item ? item->name : std::string());
    }
    Show(mark, true);
  }
  // The remaining marks may still be on from an earlier, longer list.
  for (; slot < eSpilitImages.size(); ++slot) Show(eSpilitImages[slot], false);
}

void ReleaseCheckWindow::OnClickSellBtn() {
  Sound::PlayDecideSE();
  // The answer arrives in the callback: true sends the request, false closes the window the same
  // way as the cancel button.
  SellCheckWindow::ConfirmWithinCaps(m_after_money, m_after_medal,
                                     Bind([this](bool send) { send ? SendMessage() : OnClickCancelBtn(); }));
}

void ReleaseCheckWindow::SendMessage() {
  std::vector<int> ids;
  // These are the ids of the presents, not of the footballers in them.
  for (const auto& entry : m_SendList) ids.push_back(entry->itemID);
  Network::Send<Network::MessageSellUserBoxItem>(Bind(&ReleaseCheckWindow::onSold), std::move(ids));
}

// A refusal leaves the window open with its list, to release again or cancel.
bool ReleaseCheckWindow::onSold(Network::Message& message) {
  if (!message.mIsSuccess) return false;
  // Taken off the back button list before the callback runs, as the scene switches this window off
  // in there.
  if (m_registered) BackButtonManager::Instance()->DeleteList(node());
  m_registered = false;
  // Calls a copy, so the function being run stays alive even if the callback leads to an Init that
  // replaces the member.
  if (const auto callback = m_callback) callback(true);
  return true;
}

void ReleaseCheckWindow::OnClickCancelBtn() {
  Sound::PlayCancelSE();
  // Also reached from the back button and from a refused caps check. The flag makes sure that only
  // a registered window is taken off the list.
  if (m_registered) BackButtonManager::Instance()->DeleteList(node());
  m_registered = false;
  if (const auto callback = m_callback) callback(false);
}

void ReleaseCheckWindow::OnStep() {
  // While a dialog is open, back is not handled here; otherwise it would cancel the confirmation
  // underneath that dialog.
  if (!m_registered || DialogManager::GetInstance()->IsExistDialogAll()) return;
  BackButtonManager::Instance()->BackButtonProc(node(), [this] { OnClickCancelBtn(); });
}

// The screen's side of the release tab

void UserBoxScene::enableReleaseUI() {
  if (eItemAll) eItemAll->node()->SetActive(false);
  Show(eRetention, false);
  Show(eHelp, false);
  if (eResetBtn) eResetBtn->node()->SetActive(true);
  if (eReleaseBtn) eReleaseBtn->node()->SetActive(true);
  Show(eCountLabels, false);
  Show(eReleaseHeader, true);
  if (eList) eList->node()->SetActive(false);
  Show(eReleaseArea, true);
  if (eReleaseWindow) eReleaseWindow->node()->SetActive(true);
  // Besides zeroing the totals, this hands the counter its limit, which setParamRelease does not
  // set.
  onChangeReleasePlayer(0, 0, 0);
  if (eGrid && !m_releaseSubscribed) {
    // The handler holds a plain pointer to the scene, so it must not be called after the scene is
    // gone; disableReleaseUI drops it.
    eGrid->OnChangeReleasePlayer = [this](int count, int medal, int price) {
      onChangeReleasePlayer(count, medal, price);
    };
    m_releaseSubscribed = true;
  }
}

void UserBoxScene::setParamRelease() {
  hideAllRows();
  m_ReleasePageFootballer.clear();
  if (eGrid) eGrid->Reset();
  // If the constants have no row, the two types fall back to 1 and 3.
  const int pc = GameConstantDataManager::GetConstantData("TARGET_TYPE_PC_FOOTBALLER")
                     ? GameConstantDataManager::GetConstantData("TARGET_TYPE_PC_FOOTBALLER")->intValue
                     : 1;
  const int max = GameConstantDataManager::GetConstantData("TARGET_TYPE_MAX_FOOTBALLER")
                      ? GameConstantDataManager::GetConstantData("TARGET_TYPE_MAX_FOOTBALLER")->intValue
                      : 3;
  for (const auto& box : m_userBoxList) {
    auto entry = std::make_shared<ReleasePlayer>();
    entry->itemID = box->id;
    entry->userBox = box;
    if (box->target_type == pc) {
      entry->pcFootballerID = box->target_value;
    } else if (box->target_type == max) {
      const auto row = MaxFootballerDataManager::Get(box->target_value);
      // A missing row gives -1, for which the cell is drawn blank and GetSellPrice adds nothing.
      entry->pcFootballerID = row ? row->pc_footballer_id : -1;
    }
    m_ReleasePageFootballer.push_back(entry);
    if (eGrid) eGrid->Add(entry);
  }
  setPageTexts();
  if (!eGrid) return;
  int count = 0, medal = 0, price = 0;
  // The totals cover the whole selection, including presents chosen on other pages, so the counter
  // stays right after a page change.
  eGrid->GetSellPrice(count, medal, price);
  if (eReleaseWindow) {
    eReleaseWindow->SelectCount(count);
    eReleaseWindow->MedalCount(medal);
    eReleaseWindow->MoneryCount(price);
    eReleaseWindow->node()->SetActive(true);
  }
  if (eResetBtn) eResetBtn->mLocked(count < 1);
  if (eReleaseBtn) eReleaseBtn->mLocked(count < 1);
  eGrid->UpdateDisplay();
  eGrid->SetSortList(m_ReleasePageFootballer);
}

void UserBoxScene::disableReleaseUI() {
  if (eGrid) {
    // Done while the handler is still set, so the counter and buttons get their zeros; with the
    // two lines swapped they would keep the old totals.
    eGrid->ClearSelect();
    eGrid->OnChangeReleasePlayer = nullptr;
  }
  // Lets the next enableReleaseUI set the handler again.
  m_releaseSubscribed = false;
  if (eReleaseWindow) eReleaseWindow->node()->SetActive(false);
  Show(eReleaseArea, false);
  if (eList) eList->node()->SetActive(true);
  Show(eCountLabels, true);
  if (eItemAll) eItemAll->node()->SetActive(false);
  Show(eRetention, false);
  Show(eHelp, false);
  Show(eReleaseHeader, false);
  if (eResetBtn) eResetBtn->node()->SetActive(false);
  if (eReleaseBtn) eReleaseBtn->node()->SetActive(false);
}

void UserBoxScene::onChangeReleasePlayer(int count, int medal, int price) {
  if (eReleaseWindow) {
    eReleaseWindow->SelectableCount(eGrid ? eGrid->SelectedLimitCount() : 0);
    eReleaseWindow->SelectCount(count);
    eReleaseWindow->MedalCount(medal);
    eReleaseWindow->MoneryCount(price);
  }
  // With nothing chosen there is nothing to reset or release, so both buttons are locked.
  if (eResetBtn) eResetBtn->mLocked(count < 1);
  if (eReleaseBtn) eReleaseBtn->mLocked(count < 1);
}

void UserBoxScene::OnResetReleasePlayer() {
  Sound::PlayDecideSE();
  // The counter and buttons need no work here, as the grid reports the empty selection through its
  // handler.
  if (eGrid) eGrid->ClearSelect();
}

void UserBoxScene::OnReleasePlayer() {
  Sound::PlayDecideSE();
  // The confirmation opens only when the scene's state is NONE and all three parts are present.
  if (!eCheckWindow || !eGrid || !eReleaseWindow || m_state != State::NONE) return;
  eCheckWindow->node()->SetActive(true);
  eCheckWindow->Init(eGrid->SelecteList(), eReleaseWindow->MoneryCount(), eReleaseWindow->MedalCount(),
                     [this](bool result) { onResultRelease(result); });
}

void UserBoxScene::onResultRelease(bool result) {
  if (!eCheckWindow) return;
  eCheckWindow->Reset();
  eCheckWindow->node()->SetActive(false);
  // After a cancel the grid keeps its selection, so the user can change it and go on.
  if (!result) return;
  // Counted now, because the selection is cleared only when the dialog below is answered.
  const auto released = eGrid ? eGrid->SelecteList().size() : 0;
  DialogManager::GetInstance()->CallAppliDialogBase(Utility::StringFormat(Text("MSG_GACHARESULT_D_CHECK09"), released),
                                                    BaseDialog::ButtonType::Ok, Bind([this](Ref<Dialog>, int) {
                                                      // The sold presents would otherwise stay chosen by
                                                      // id. The selection goes first, then the box is
                                                      // asked for again at the same offset.
                                                      if (eGrid) eGrid->ClearSelect();
                                                      getUserBoxFootballers(m_offset, true);
                                                    }));
}
