/*
 * Shows raid results a page at a time and opens a web page for the raid of a tapped row.
 * OpenWindow prepares the rows and filters and sets the START state; the next OnStep sends the
 * request and waits; the reply replaces the list and the total, redraws the rows and page numbers,
 * and returns the state to NONE. The page buttons change the current page and set START again, so
 * paging takes the same path. The buttons of the window and the back button act only in NONE,
 * which holds input back until the reply is handled.
 */
#include "modes/career/raid_battle_log_window.h"

#include <algorithm>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/web/web_view_dialog.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "modes/career/career_messages.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/if_present.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(RaidInfoPanel);
REGISTER_COMPONENT(RaidBattleLogWindow);

namespace {

std::string Formatted(const char* key, const std::string& value) {
  return Utility::StringFormat(TextDataManager::Change(key), value);
}

}  // namespace

// A row

void RaidInfoPanel::SetInfo(const std::shared_ptr<UserCareerRaidResult>& raid_result) {
  if (!raid_result) return;
  // Kept for OnButtonClick, which puts it into the page's address. A raid that is not in the table
  // still shows its counts, with an empty club name.
  m_careerRaidId = raid_result->career_raid_id;
  const auto raid = CareerRaidsDataManager::Get(m_careerRaidId);
  SetText(e_TextName, Formatted("MSG_RAIDINFO_T_RAIDTEAMNAME", raid ? raid->club_name : std::string()));
  using Counter = GameCommonManager::CounterType;
  SetText(e_TextWinValue, Formatted("MSG_RAIDINFO_T_RAIDBATTLEWINNUM",
                                    GameCommonManager::GetCounterString(Counter::RAID, raid_result->win)));
  SetText(e_TextDrawValue, Formatted("MSG_RAIDINFO_T_RAIDBATTLEDRAWNUM",
                                     GameCommonManager::GetCounterString(Counter::RAID, raid_result->draw)));
  SetText(e_TextLoseValue, Formatted("MSG_RAIDINFO_T_RAIDBATTLELOWNUM",
                                     GameCommonManager::GetCounterString(Counter::RAID, raid_result->lose)));
}

void RaidInfoPanel::OnButtonClick() {
  Sound::PlayDecideSE();
  // Only the presence of the constant matters here; the address itself comes from the URL table
  // under the same key. If either is missing, the tap gives its sound and nothing opens.
  if (!GameConstantDataManager::GetConstantData("URL_WEBVIEW_TYPE_RAID_AWARD")) return;
  const std::string url =
      WebViewUrlDataManager::UrlForUser("URL_WEBVIEW_TYPE_RAID_AWARD", {std::to_string(m_careerRaidId)});
  if (url.empty()) return;
  if (!m_raidBattleLogWindow) m_raidBattleLogWindow = node()->GetInParents<RaidBattleLogWindow>();
  if (!m_raidBattleLogWindow) return;
  // The window is hidden rather than closed, so its rows, page and state survive and the same list
  // returns when the web view's callback shows it again.
  m_raidBattleLogWindow->node()->SetActive(false);
  DialogManager::GetInstance()->CallWebViewDialog(WebViewDialog::ButtonType::Close,
                                                  TextDataManager::Change("MSG_WEBCOMMON_T_TITLE_AWARDINFO"), "", url,
                                                  false, false, Bind([this](Ref<Dialog>, int) {
                                                    if (m_raidBattleLogWindow)
                                                      m_raidBattleLogWindow->node()->SetActive(true);
                                                    m_raidBattleLogWindow = nullptr;
                                                  }));
}

// The window

void RaidBattleLogWindow::OnEnable() {
  SetText(e_TextSubTitleWin, TextDataManager::Change("MSG_RAIDINFO_T_RAIDBATTLEWIN"));
  SetText(e_TextSubTitleDraw, TextDataManager::Change("MSG_RAIDINFO_T_RAIDBATTLEDRAW"));
  SetText(e_TextSubTitleLose, TextDataManager::Change("MSG_RAIDINFO_T_RAIDBATTLELOW"));
  SetText(e_TextPageSlash, TextDataManager::Change("MSG_COMMON_T_PARTITION4FRACTION"));
  SetText(e_TextEmptyMsg, TextDataManager::Change("MSG_RAIDINFO_T_NOTINFO"));
}

void RaidBattleLogWindow::SetTextTitle(const std::string& text) { SetText(e_TextTitle, text); }

void RaidBattleLogWindow::SetTextSubTitle(const std::string& text) { SetText(e_TextSubTitleName, text); }

int RaidBattleLogWindow::getOnePagePanelMax() const {
  const auto row = GameConstantDataManager::GetConstantData("RAID_RESULT_LIST_NUMBER");
  // A missing or negative constant gives 0, which means no rows at all.
  return row ? std::max(row->intValue, 0) : 0;
}

int RaidBattleLogWindow::getNumPage() const {
  const int size = getOnePagePanelMax();
  // Keeps the division below from dividing by zero.
  if (size <= 0) return 1;
  const int pages = m_raidInfoTotalNum / size;
  // Rounds up, with one page as the least: at 10 rows a page, 25 results give 3 pages, 20 give 2
  // and none give 1.
  return m_raidInfoTotalNum % size != 0 || pages == 0 ? pages + 1 : pages;
}

void RaidBattleLogWindow::OpenWindow(std::optional<int> careerAreaId, std::optional<int> careerLeagueId) {
  m_careerAreaId = careerAreaId;
  m_careerLeagueId = careerLeagueId;
  CareerRaidsDataManager::LoadIfEmpty();
  e_ObjRaidInfoPanel->SetActive(false);
  // Rows are built only when none are held, so opening again without CloseWindow reuses them.
  // Their number is fixed at this point.
  if (m_raidInfoPanelList.empty()) {
    for (int k = 0; k < getOnePagePanelMax(); ++k) {
      const Ref<Node> row = e_ObjRaidInfoPanel->Clone(e_ObjScrollArea);
      row->SetActive(true);
      m_raidInfoPanelList.push_back(row->Get<RaidInfoPanel>());
    }
  }
  // Results of an earlier opening are dropped before the first redraw, so they do not show while
  // the new request is on its way.
  m_dispRaidInfoList.clear();
  m_currentPage = 1;
  m_raidInfoTotalNum = 0;
  updateRaidInfoPanelList();
  // The redraw above has just shown the empty message, as the list has no entries yet. It is
  // hidden again until the reply tells whether there are results.
  SetShown(e_TextEmptyMsg ? e_TextEmptyMsg->node() : nullptr, false);
  node()->SetActive(true);
  // Paired with DeleteList in CloseWindow.
  BackButtonManager::Instance()->AddList(node(), false);
  m_state = State::GET_USER_CAREER_RAID_RESULTS_START;
  SetShown(e_Camera, true);
}

void RaidBattleLogWindow::OnStep() {
  switch (m_state) {
    case State::GET_USER_CAREER_RAID_RESULTS_START:
      sendPageRequest();
      break;
    case State::NONE:
      BackButtonManager::Instance()->BackButtonProc(node(), [this] { OnClickCloseBtn(); });
      break;
    default:
      break;
  }
}

void RaidBattleLogWindow::sendPageRequest() {
  const auto& user = GameStateManager::mUserData.mValue();
  const int size = getOnePagePanelMax();
  // Set before sending, so that OnStep does not send again, and so that a reply handled within the
  // call would not have its NONE overwritten.
  m_state = State::GET_USER_CAREER_RAID_RESULTS_WAIT;
  Network::Send<Network::MessageGetUserCareerRaidResults>(
      Bind(&RaidBattleLogWindow::callbackMessageGetUserCareerRaidResults),
      user ? std::optional(user->user_id) : std::nullopt, m_careerAreaId, m_careerLeagueId, size,
      size * (m_currentPage - 1));
}

bool RaidBattleLogWindow::callbackMessageGetUserCareerRaidResults(Network::Message& message) {
  m_dispRaidInfoList.clear();
  // A failed request leaves the list empty and the total at 0, so the window then shows the empty
  // message and a single page.
  m_raidInfoTotalNum = 0;
  const bool success = message.mIsSuccess;
  if (success) {
    const auto reply = message.As<Network::MessageGetUserCareerRaidResults>();
    m_raidInfoTotalNum = reply->mTotalCount;
    for (const auto& row : reply->mUserCareerRaidResults) m_dispRaidInfoList.push_back(row);
  }
  updateRaidInfoPanelList();
  // Set on failure too; in the waiting state the page, close and back buttons would all stay
  // without effect.
  m_state = State::NONE;
  return success;
}

void RaidBattleLogWindow::updateRaidInfoPanelList() {
  const int received = static_cast<int>(m_dispRaidInfoList.size());
  // Bounded by the rows built as well as by the constant. Rows beyond the received results are
  // hidden and keep their old texts.
  for (int k = 0; k < getOnePagePanelMax() && k < std::ssize(m_raidInfoPanelList); ++k) {
    const Ref<RaidInfoPanel>& panel = m_raidInfoPanelList[static_cast<size_t>(k)];
    if (!panel) continue;
    if (k < received) panel->SetInfo(m_dispRaidInfoList[static_cast<size_t>(k)]);
    panel->node()->SetActive(k < received);
  }
  // The content is as high as the rows, or as the view when they are fewer; only then does it scroll.
  const platform::Insets padding = e_LayoutScrollArea->padding;
  // The last row has no gap after it, hence the one taken off: three rows of 100 with gaps of 10
  // and padding of 5 at both ends give 3 * 110 - 10 + 10 = 330.
  const float height = received * (e_LayoutScrollArea->cell.y + e_LayoutScrollArea->gap.y) - e_LayoutScrollArea->gap.y +
                       padding.top + padding.bottom;
  const float visible = e_RectTransScrollMask->size().y;
  const bool fits = visible >= height;
  e_RectTransScrollArea->SetSizeDelta(Vec2(e_RectTransScrollArea->size_delta().x, fits ? visible : height));
  setEnableScroll(!fits);
  SetShown(e_TextEmptyMsg ? e_TextEmptyMsg->node() : nullptr, received == 0);
  updatePage();
  // Comes after the resize, so the position applies to the new content height.
  e_ScrollRect->SetNormalizedY(1);
}

void RaidBattleLogWindow::updatePage() {
  const int pages = getNumPage();
  SetText(e_TextPageNow, Formatted("MSG_COMMON_T_PAGENUM01", std::to_string(m_currentPage)));
  SetText(e_TextPageMax, Formatted("MSG_COMMON_T_PAGENUM02", std::to_string(pages)));
  SetShown(e_ObjNextPageBtn, m_currentPage < pages);
  SetShown(e_ObjPrevPageBtn, m_currentPage > 1);
}

void RaidBattleLogWindow::setEnableScroll(bool enable) { SetShown(e_ObjScrollBar, enable); }

void RaidBattleLogWindow::OnClickPageNextBtn() {
  if (m_state != State::NONE) return;
  Sound::PlayDecideSE();
  // On the last page the tap sounds but sends no request.
  if (m_currentPage >= getNumPage()) return;
  m_currentPage = std::max(m_currentPage + 1, 1);
  m_state = State::GET_USER_CAREER_RAID_RESULTS_START;
}

void RaidBattleLogWindow::OnClickPagePrevBtn() {
  if (m_state != State::NONE) return;
  Sound::PlayDecideSE();
  // The clamp matters when the total has shrunk: on page 3 after a failed reply there is one page,
  // so this goes to page 1 rather than 2.
  if (m_currentPage >= 2) m_currentPage = std::min(m_currentPage - 1, getNumPage());
  m_state = State::GET_USER_CAREER_RAID_RESULTS_START;
}

void RaidBattleLogWindow::OnClickCloseBtn() {
  if (m_state != State::NONE) return;
  Sound::PlayCancelSE();
  CloseWindow();
}

void RaidBattleLogWindow::CloseWindow() {
  SetShown(e_Camera, false);
  node()->SetActive(false);
  BackButtonManager::Instance()->DeleteList(node());
  for (const Ref<Node>& child : e_ObjScrollArea->Children()) {
    // Clones are told apart by name, so any other child of the scroll area stays. The name must
    // match what Clone gives the rows, or they would remain after closing.
    if (child->name == PANEL_CLONE_NAME) child->Destroy();
  }
  // An empty list is what makes the next OpenWindow build new rows in place of the destroyed ones.
  m_raidInfoPanelList.clear();
}
