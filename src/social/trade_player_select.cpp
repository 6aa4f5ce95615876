/*
 * Runs the window in which a footballer is picked for a trade, as a state machine that OnStep
 * drives. Opening, switching tabs or turning a page sets GET; fetch sends the request for
 * m_category and waits, the reply handler stores the data and sets SETUP, and setup fills a list
 * and ends in IDLE. The club house list serves the present box as well, so both share the page bar
 * and m_pageNo. Close gives back what the window took: the tables it loaded, a pending network
 * access and its back-button entry.
 */
#include "social/trade_player_select.h"

#include <utility>

#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/sort/record_sort.h"
#include "model/user_box.h"
#include "platform/ui/if_present.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "shop/exchange/user_box_messages.h"
#include "social/canvas_trade.h"
#include "social/trade_player_panel.h"
#include "social/trade_records.h"
#include "squad/requests/squad_messages.h"
#include "squad/sort/sort_manager.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(CanvasTradePlayerSelect);

namespace {

using Network::StatusCode;
using CATEGORY = CanvasTradePlayerSelect::CATEGORY;
using STATE = CanvasTradePlayerSelect::STATE;

// The present box's filter of footballers alone.
constexpr int kBoxFootballers = 3;

std::string Text(const char* key) { return TextDataManager::Change(key); }

// A missing row reads as 0. As a page size that makes Pages return 0 instead of dividing by it.
int Constant(const char* name) {
  const auto row = GameConstantDataManager::Get(name);
  return row ? row->intValue : 0;
}

// Rounds up: 45 entries at 20 a page give 64 / 20 = 3 pages, 40 entries give 59 / 20 = 2, and none
// give 19 / 20 = 0.
int Pages(int count, int page_size) { return page_size > 0 ? (count + page_size - 1) / page_size : 0; }

// Creates the saved setting on first use. The result is a copy, so changes to it reach the save
// data only when OnClickSort's callback writes them back.
std::shared_ptr<PlayerSort::SettingData> SavedSetting() {
  auto& saved = SaveDataManager::Data()->m_PlayerSortSettingTrade;
  if (!saved) saved = std::make_shared<PlayerSort::SettingData>();
  return saved->Copy();
}

void SetNotFound(const CanvasTradePlayerSelect::TextObject& message, bool shown) {
  platform::SetShown(message.e_Object, shown);
}

// A skill that a present-box entry leaves at 0 is his master's.
void TakeMasterSkills(OwnedFootballerData& footballer) {
  const auto master = PcFootballerDataManager::Get(footballer.footballer_id);
  if (!master) return;
  // Each pair ties a field of the footballer to the same field of his master. A skill_id1 of 0
  // with a master's 12 becomes 12, while a 7 stays 7.
  for (const auto& [own, theirs] :
       {std::pair{&OwnedFootballerData::skill_id1, &PcFootballerData::skill_id1},
        std::pair{&OwnedFootballerData::skill_id2, &PcFootballerData::skill_id2},
        std::pair{&OwnedFootballerData::skill_id3, &PcFootballerData::skill_id3},
        std::pair{&OwnedFootballerData::setplay_skill_id, &PcFootballerData::setplay_skill_id},
        std::pair{&OwnedFootballerData::passive_skill_id, &PcFootballerData::passive_skill_id}}) {
    if (footballer.*own == 0) footballer.*own = (*master).*theirs;
  }
}

}  // namespace

// The page sizes serve both the requests and the page arithmetic, so the two agree on where a page
// begins.
void CanvasTradePlayerSelect::OnWake() {
  m_stockPageLimit = Constant("FOOTBALLER_STOCK_LIST_NUMBER");
  m_boxPageLimit = Constant("GET_USER_BOX_LIST_NUMBER");
  for (const TextObject* message : {&e_TextSearchNotFindReserve, &e_TextSearchNotFindClubHouse}) {
    platform::SetText(message->e_Text, Text("MSG_SORT_NOT_FOUND_02"));
    SetNotFound(*message, false);
  }
}

// A table that is already set up is left alone. The flags remember a load made from here, so that
// Close resets those tables and no others. LoadIfEmpty stands left of the || because it must be
// called even when the flag is already true.
void CanvasTradePlayerSelect::OnEnable() {
  if (!PresentReasonsDataManager::IsSetup())
    m_loadPresentReason = PresentReasonsDataManager::LoadIfEmpty() || m_loadPresentReason;
  if (!MaxFootballerDataManager::IsSetup())
    m_loadMaxFootballers = MaxFootballerDataManager::LoadIfEmpty() || m_loadMaxFootballers;
  // The flag prevents a second entry if the window is enabled again before Close has removed the
  // first.
  if (!m_addList) m_addList = BackButtonManager::Instance()->AddList(node());
}

// Sends nothing itself: GET makes a later OnStep do the fetch. Both lists are hidden and emptied
// here, so the panels of the last visit do not show while the reply is awaited.
void CanvasTradePlayerSelect::Open(CATEGORY category, const Ref<CanvasTrade>& canvas_trade) {
  node()->SetActive(true);
  m_canvasTrade = canvas_trade;
  m_sortSetting = SavedSetting();
  platform::SetShown(e_SortFilteringObj, m_sortSetting->IsFiltering());
  for (const Ref<platform::Toggle>& toggle : {eToggleReserve, eToggleClubHouse, eTogglePresent})
    if (toggle) toggle->SetInteractable(true);
  eTradeListReserve->node()->SetActive(false);
  eTradeListReserve->Clear();
  eTradeListClubHouse->node()->SetActive(false);
  eTradeListClubHouse->Clear();
  platform::SetText(eTextTitle, Text("MSG_TRADE_T_TITLE_PLAYERSELECT"));
  platform::SetText(eTextInfo, Text("MSG_TRADE_T_PLAYERSELECTGUIDE"));
  // Assigned before setToggles, which reads it to choose the toggle and to show or hide the sort
  // button.
  m_category = category;
  setToggles();
  m_state = STATE::GET;
}

void CanvasTradePlayerSelect::setToggles() {
  const std::pair<Ref<platform::Toggle>, CATEGORY> toggles[] = {{eToggleReserve, CATEGORY::RESERVE},
                                                                {eToggleClubHouse, CATEGORY::CLUB_HOUSE},
                                                                {eTogglePresent, CATEGORY::PRESENT_BOX}};
  // Set silently, because here the toggles follow m_category and are not a choice made by the
  // user.
  for (const auto& [toggle, category] : toggles)
    if (toggle) toggle->SetOnSilently(category == m_category);
  platform::SetShown(eButtonSort, m_category != CATEGORY::PRESENT_BOX);
  platform::SetText(eLabelToggleReserve, Text("MSG_TRADE_T_RESERVE"));
  platform::SetText(eLabelToggleClubHouse, Text("MSG_COMMON_T_CLUBHOUSE"));
  platform::SetText(eLabelTogglePresent, Text("MSG_COMMON_T_PRESENTBOX"));
}

// m_clubHouses becomes null and not merely empty, which tells setup that there is no result to
// page through. Panels on screen are not affected: they hold their own pointers and copies of the
// selections.
void CanvasTradePlayerSelect::dropLists() {
  m_reserves.clear();
  m_clubHouses = nullptr;
  m_userBoxes.clear();
  m_items.clear();
  m_selectedOwned.clear();
  m_selectedBoxes.clear();
}

void CanvasTradePlayerSelect::Close() {
  node()->SetActive(false);
  // The exchange reads the flag and clears it in one step, so a second Close does not reset a
  // table that was loaded elsewhere in the meantime.
  if (std::exchange(m_loadPresentReason, false) && PresentReasonsDataManager::Instance())
    PresentReasonsDataManager::Instance()->Reset();
  if (std::exchange(m_loadMaxFootballers, false) && MaxFootballerDataManager::Instance())
    MaxFootballerDataManager::Instance()->Reset();
  dropLists();
  // The IDLE step normally takes this raise back. A close between the reply and that step has to
  // do it here, or the raise would remain.
  if (m_accessPending) {
    m_accessPending = false;
    DialogManager::GetInstance()->SubNetworkAccess();
  }
  if (m_addList) BackButtonManager::Instance()->DeleteList(node());
  m_addList = false;
  m_canvasTrade = nullptr;
}

bool CanvasTradePlayerSelect::IsOpen() const { return node()->active(); }

void CanvasTradePlayerSelect::OnStep() {
  // While a request is out nothing below runs, the back button included. The reply handlers clear
  // m_connect, and an error dialog ends the wait as well, so that the window does not stay locked
  // after a failure.
  if (m_connect) {
    if (!DialogManager::GetInstance()->IsExistErrorDialog()) return;
    m_connect = false;
  }
  switch (m_state) {
    case STATE::SETUP:
      setup();
      break;
    case STATE::GET:
      fetch();
      break;
    case STATE::IDLE:
      // Only the raise that this window's own reply made, once.
      if (m_accessPending) {
        m_accessPending = false;
        DialogManager::GetInstance()->SubNetworkAccess();
      }
      break;
    default:
      break;
  }
  BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { Close(); }));
}

// Raises the network access from the reply until the first idle step, so it spans the step in
// which setup builds the panels. The flag keeps raises and drops in pairs.
void CanvasTradePlayerSelect::pendAccess() {
  if (m_accessPending) return;
  m_accessPending = true;
  DialogManager::GetInstance()->AddNetworkAccess();
}

void CanvasTradePlayerSelect::fetch() {
  dropLists();
  setToggles();
  // State and flag are set before the send, so that they cannot overwrite what a handler sets,
  // however soon the reply comes.
  m_state = STATE::WAIT;
  m_connect = true;
  switch (m_category) {
    case CATEGORY::RESERVE:
      Network::Send<Network::MessageGetUserTeam>(Bind(&CanvasTradePlayerSelect::OnTeam), std::nullopt, std::nullopt);
      break;
    case CATEGORY::CLUB_HOUSE:
      // Filter and order are applied by the server, so the query carries the sort setting along
      // with the page size and number.
      Network::Send<Network::MessageGetUserFootballerStocks>(
          Bind(&CanvasTradePlayerSelect::OnStocks),
          Network::StockQuery::FromSetting(*m_sortSetting, m_stockPageLimit, m_pageNo));
      break;
    case CATEGORY::PRESENT_BOX:
      // The box is asked by offset and not by page: m_pageNo counts from 0, so page 2 at 20 a page
      // starts at entry 40.
      Network::Send<Network::MessageGetUserBoxItems>(Bind(&CanvasTradePlayerSelect::OnBox), std::nullopt,
                                                     kBoxFootballers, m_pageNo * m_boxPageLimit);
      break;
  }
}

bool CanvasTradePlayerSelect::OnTeam(Network::Message& message) {
  m_connect = false;
  if (!message.mIsSuccess) {
    // Falls back to the tab before the switch. The state stays at WAIT, so nothing is requested
    // again until the user acts.
    m_category = m_prevCategory;
    message.OnErrorDialog(Bind(&CanvasTradePlayerSelect::CallBackErrorDialog));
    return false;
  }
  const auto& reply = *message.As<Network::MessageGetUserTeam>();
  // The squad is kept in GameStateManager and not in this window; setup collects it from there.
  GameStateManager::UpdateTeamData(reply.mUserTeams);
  GameStateManager::OwnedFootballerDataReSetup(reply.mUserFootballers);
  pendAccess();
  m_state = STATE::SETUP;
  return true;
}

// Back to the title for an account that is gone; the window stays as it was for the others.
bool CanvasTradePlayerSelect::CallBackErrorDialog(Network::Message&, StatusCode status) {
  if (status == StatusCode::UNKNOWN_ERROR || status == StatusCode::USER_NOT_FOUND ||
      status == StatusCode::USER_CLUB_NOT_FOUND) {
    GameStateManager::GotoTitle(false, false);
  }
  return true;
}

bool CanvasTradePlayerSelect::OnStocks(Network::Message& message) {
  m_connect = false;
  if (message.mIsSuccess) {
    const auto& reply = *message.As<Network::MessageGetUserFootballerStocks>();
    m_stockTotal = reply.mTotalCount;
    // Pages follow the number that passed the filter, while the total is kept for the count text.
    // With 120 in stock and 45 matches at 20 a page there are 3 pages, not 6.
    m_stockFilterCount = reply.m_FilterCount;
    m_stockMaxPage = Pages(m_stockFilterCount, m_stockPageLimit);
    m_clubHouses = std::make_shared<std::vector<std::shared_ptr<OwnedFootballerData>>>();
    // Copies give the window records of its own, whose data links the list can drop when it is
    // cleared. Null entries are skipped.
    for (const auto& footballer : reply.mUserFootballerStocks)
      if (footballer) m_clubHouses->push_back(std::make_shared<OwnedFootballerData>(*footballer));
    pendAccess();
    m_state = STATE::SETUP;
    return true;
  }
  // A filter without a match is a valid result: the tab stays and setup shows the not-found
  // message. m_stockMaxPage may still hold the value of an earlier reply, which is why setup
  // passes 0 pages while m_clubHouses is null.
  if (message.mStatusCode == StatusCode::FILTER_RESULT_NOT_FOUND) {
    m_clubHouses = nullptr;
    m_state = STATE::SETUP;
    return true;
  }
  m_category = m_prevCategory;
  return false;
}

bool CanvasTradePlayerSelect::OnBox(Network::Message& message) {
  m_connect = false;
  if (!message.mIsSuccess) {
    m_category = m_prevCategory;
    return false;
  }
  const auto& reply = *message.As<Network::MessageGetUserBoxItems>();
  // Counts the footballers in the whole box, so it gives the number of pages, while the loop below
  // sees one page of entries.
  m_boxTotal = reply.mFootballerCount;
  m_boxMaxPage = Pages(m_boxTotal, m_boxPageLimit);
  m_items.clear();
  m_userBoxes.clear();
  const auto& user = GameStateManager::mUserData.mValue();
  // Makes a footballer record for each fitting entry, so that a panel can show it like an owned
  // one. The target names the footballer directly or through the MaxFootballer table; other types
  // and failed lookups leave footballer_id at 0 and are skipped.
  for (const auto& entry : reply.mItems) {
    if (!entry) continue;
    int footballer_id = 0;
    if (entry->target_type == Constant("TARGET_TYPE_PC_FOOTBALLER")) {
      footballer_id = entry->target_value;
    } else if (entry->target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER")) {
      const auto max = MaxFootballerDataManager::Get(entry->target_value);
      footballer_id = max ? max->pc_footballer_id : 0;
    }
    if (footballer_id == 0) continue;
    // Id 0 marks a footballer whom the club does not own yet. The panel relies on it to skip the
    // deck check and to compare boxes instead of ids.
    auto footballer =
        std::make_shared<OwnedFootballerData>(0, user ? user->user_id : 0, OwnedFootballerType::Pc, footballer_id);
    // For a footballer's entry, cnt carries his level and not a quantity.
    footballer->level = entry->cnt;
    footballer->limit_break = entry->limit_break;
    footballer->other_can_trade = 1;
    footballer->SetupMyTeam(0);
    TakeMasterSkills(*footballer);
    // The two vectors must grow together, since SetPresentBox pairs them by index; a push to one
    // alone would tie later footballers to the wrong box.
    m_items.push_back(entry);
    m_userBoxes.push_back(footballer);
  }
  pendAccess();
  m_state = STATE::SETUP;
  return true;
}

// Shows the data of m_category and hides the list that is not in use. The selections are read from
// the trade window here and not in Open, so each rebuild marks the footballers who are on offer by
// then.
void CanvasTradePlayerSelect::setup() {
  setToggles();
  switch (m_category) {
    case CATEGORY::RESERVE: {
      if (m_canvasTrade) m_selectedOwned = m_canvasTrade->GetSendUserPlayerList();
      // The squad is sorted locally from the saved setting, so after a change of sort SETUP is
      // enough and no request is sent.
      m_sortSetting = SavedSetting();
      std::vector<std::shared_ptr<OwnedFootballerData>> squad;
      for (const auto& [id, footballer] : GameStateManager::mOwnedFootballerData.mValue())
        if (footballer) squad.push_back(footballer);
      m_reserves = PlayerSort::SortRecords(squad, *m_sortSetting);
      SetNotFound(e_TextSearchNotFindReserve, m_reserves.empty());
      SetNotFound(e_TextSearchNotFindClubHouse, false);
      platform::SetShown(e_SortFilteringObj, m_sortSetting->IsFiltering());
      eTradeListReserve->node()->SetActive(true);
      eTradeListReserve->SetReserve(m_canvasTrade, m_reserves, m_selectedOwned, m_sortSetting->IsFiltering());
      eTradeListClubHouse->Clear();
      eTradeListClubHouse->node()->SetActive(false);
      break;
    }
    case CATEGORY::CLUB_HOUSE: {
      if (m_canvasTrade) m_selectedOwned = m_canvasTrade->GetSendUserPlayerList();
      eTradeListReserve->Clear();
      eTradeListReserve->node()->SetActive(false);
      eTradeListClubHouse->node()->SetActive(true);
      // A null result is passed as an empty list, so that the title and the counts are still
      // written.
      eTradeListClubHouse->SetClubHouse(m_canvasTrade, m_clubHouses ? *m_clubHouses : decltype(m_reserves){},
                                        m_selectedOwned, m_stockTotal, m_sortSetting->IsFiltering());
      // 0 pages hide the page bar.
      setPageBar(m_clubHouses ? m_stockMaxPage : 0, false);
      SetNotFound(e_TextSearchNotFindReserve, false);
      SetNotFound(e_TextSearchNotFindClubHouse, !m_clubHouses || m_clubHouses->empty());
      break;
    }
    case CATEGORY::PRESENT_BOX:
      if (m_canvasTrade) m_selectedBoxes = m_canvasTrade->GetSendBoxPlayerList();
      eTradeListReserve->Clear();
      eTradeListReserve->node()->SetActive(false);
      eTradeListClubHouse->node()->SetActive(true);
      eTradeListClubHouse->SetPresentBox(m_canvasTrade, m_userBoxes, m_selectedBoxes, m_boxTotal, m_items);
      setPageBar(m_boxMaxPage, true);
      SetNotFound(e_TextSearchNotFindReserve, false);
      SetNotFound(e_TextSearchNotFindClubHouse, m_userBoxes.empty());
      break;
  }
  m_state = STATE::IDLE;
}

// The arrows lead past the first page and before the last.
void CanvasTradePlayerSelect::setPageBar(int max_page, bool numbers_only) {
  TradeListClubHouse& list = *eTradeListClubHouse;
  platform::SetShown(list.ePage, max_page >= 1);
  if (max_page < 1) return;
  // The display counts from 1. Of 3 pages the first shows the right arrow, the second both and the
  // third the left one; a single page shows its number without arrows.
  const std::string now = std::to_string(m_pageNo + 1), pages = std::to_string(max_page);
  platform::SetText(list.ePageNow, numbers_only ? now : Utility::StringFormat(Text("MSG_COMMON_T_PAGENUM01"), now));
  platform::SetText(list.ePageMax, numbers_only ? pages : Utility::StringFormat(Text("MSG_COMMON_T_PAGENUM02"), pages));
  platform::SetShown(list.eArrowL, max_page > 1 && m_pageNo >= 1);
  platform::SetShown(list.eArrowR, max_page > 1 && m_pageNo < max_page - 1);
}

void CanvasTradePlayerSelect::switchTo(CATEGORY category, const Ref<platform::Toggle>& toggle) {
  // A toggle that has just gone off is ignored, so a change of tab acts once, for the toggle that
  // went on.
  if (toggle && !toggle->is_on()) return;
  if (category == m_category) return;
  Sound::PlayDecideSE();
  // Kept for the reply handlers, which return to this tab if the request fails. The page restarts
  // at 0, because the old number belongs to the other tab and may not exist in the new one.
  m_prevCategory = m_category;
  m_category = category;
  m_pageNo = 0;
  m_state = STATE::GET;
}

// Counts anew from the last totals. The squad is not paged and counts as one page.
int CanvasTradePlayerSelect::pageCount() const {
  switch (m_category) {
    case CATEGORY::CLUB_HOUSE:
      return Pages(m_stockFilterCount, m_stockPageLimit);
    case CATEGORY::PRESENT_BOX:
      return Pages(m_boxTotal, m_boxPageLimit);
    default:
      return 1;
  }
}

void CanvasTradePlayerSelect::OnClickArrowL() {
  const int pages = pageCount();
  // Wraps around: of 3 pages, page 2 goes to 1 and page 0 goes to 3 - 1 = 2.
  m_pageNo = (m_pageNo >= 1 ? m_pageNo : pages) - 1;
  Sound::PlayDecideSE();
  m_state = STATE::GET;
}

void CanvasTradePlayerSelect::OnClickArrowR() {
  // Of 3 pages, page 1 goes to 2, and page 2 wraps to 0 because 3 is not below the page count.
  m_pageNo = m_pageNo + 1 < pageCount() ? m_pageNo + 1 : 0;
  Sound::PlayDecideSE();
  m_state = STATE::GET;
}

// The club house is sorted by the server and the squad here; the present box has no sort.
void CanvasTradePlayerSelect::OnClickSort() {
  // The dialog starts from a fresh copy of the saved setting. The call also makes sure that the
  // saved object exists before the callback below writes into it.
  m_sortSetting = SavedSetting();
  StartTask(PlayerSort::SortManager::Open(m_sortSetting, Bind([this](const PlayerSort::SettingPtr& result) {
                                            m_sortSetting->CopyFrom(result);
                                            SaveDataManager::Data()->m_PlayerSortSettingTrade->CopyFrom(m_sortSetting);
                                            SaveDataManager::Save();
                                            platform::SetShown(e_SortFilteringObj, m_sortSetting->IsFiltering());
                                            // The tab is read when the callback runs. GET drops
                                            // the records and asks the server again, while SETUP
                                            // rebuilds the list from the squad already held.
                                            if (m_category == CATEGORY::CLUB_HOUSE) m_state = STATE::GET;
                                            if (m_category == CATEGORY::RESERVE) m_state = STATE::SETUP;
                                          })));
}
