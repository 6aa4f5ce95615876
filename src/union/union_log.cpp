/*
 * Turns the notices of a union's activity log into lines of text and shows them in a window a page
 * at a time. CallUnionLogDialog fills the window with its title, total and first rows before
 * starting it. From then on an arrow only reports the offset it wants through the page callback,
 * and the rows and page number change when the opener answers with Renew. Pages count from 0
 * inside the window and from 1 on screen, and every offset is a multiple of UnionLogPageSize. A
 * small panel for the union-less top screen stands apart from this.
 */
#include "union/union_log.h"

#include <algorithm>
#include <stdexcept>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "platform/scene/layout.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/if_present.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"
#include "union/guild.h"
#include "union/union_texts.h"

REGISTER_COMPONENT(ActiveLogPanel);
REGISTER_COMPONENT(UnionLogWindow);
REGISTER_COMPONENT(UnionClient::UnionFreeTopPanel);
REGISTER_DIALOG_KIND(UnionLogWindow, .mask = DialogMask::Back, .canvas = "CanvasBackDialog");

namespace {

using UnionClient::Format;
using UnionClient::Text;

// The keys of the event texts, by notice type from 1.
constexpr std::array<const char*, 12> kNoticeKeys = {
    "MSG_GUILD_T_ACTLOG1",  "MSG_GUILD_T_ACTLOG2",  "MSG_GUILD_T_ACTLOG5",  "MSG_GUILD_T_ACTLOG6",
    "MSG_GUILD_T_ACTLOG3",  "MSG_GUILD_T_ACTLOG4",  "MSG_GUILD_T_ACTLOG15", "MSG_GUILD_T_ACTLOG7",
    "MSG_GUILD_T_ACTLOG16", "MSG_GUILD_T_ACTLOG17", "MSG_GUILD_T_ACTLOG19", "MSG_GUILD_T_ACTLOG18"};

}  // namespace

// Gives 0 when the constant is missing, so a caller that divides by it has to check first, as
// UnionLogPageCount and Renew do.
int UnionLogPageSize() {
  const auto constant = GameConstantDataManager::GetConstantData("GET_GUILD_NOTICE_NUMBER");
  return constant ? constant->intValue : 0;
}

int UnionLogPageCount(int total_count) {
  const int per_page = UnionLogPageSize();
  if (per_page <= 0) return 1;
  // Rounds up: with 20 entries a page, 40 entries give 59 / 20 = 2 pages and 41 give 60 / 20 = 3.
  // An empty log gives 19 / 20 = 0, which is raised to 1.
  return std::max(1, (per_page + total_count - 1) / per_page);
}

// ---- A log line

std::string ActiveLogPanel::GetNoticeText(const GuildNotice& data) {
  const int type = data.guild_notice_type;
  // The type is a position in the table, not the number in the key: type 3 reads index 2, which is
  // MSG_GUILD_T_ACTLOG5. Types outside 1 to 12 must stop here, before the table is read.
  if (type < 1 || type > static_cast<int>(kNoticeKeys.size())) return {};
  const std::string format = Text(kNoticeKeys[type - 1]);
  // Here the first value is the id of a cup schedule, which supplies the name, and the second is
  // printed as a number. Both are optional and are checked before they are read.
  if (type == 7) {
    if (!data.guild_target_value1 || !data.guild_target_value2) return {};
    const auto schedule = GuildCupSchedulesDataManager::Get(*data.guild_target_value1);
    if (!schedule) return {};
    return Utility::StringFormat(format, schedule->name, std::to_string(*data.guild_target_value2));
  }
  if (type == 8) {
    if (!data.guild_target_value1) return {};
    // A trophy that the tables no longer hold leaves the line empty.
    const auto achievement = GuildAchievementDataManager::Get(*data.guild_target_value1);
    if (!achievement) return {};
    // The trophy's name follows its page and place, so that the line reads without the trophy room beside it.
    return Utility::StringFormat(format, static_cast<int>(achievement->guild_achievement_type),
                                 GuildAchievementDataManager::GetTrophyNumber(achievement->id), achievement->name);
  }
  // The remaining types fill their text with the club name alone and need neither target value.
  return Utility::StringFormat(format, data.target_club_name);
}

std::string ActiveLogPanel::GetNoticeDate(const GuildNotice& data) {
  platform::DateTime date;
  if (!platform::DateTime::TryParse(data.display_date, date)) return {};
  return GameStateManager::GetTimeZoneTypeTime(1, date).ToString(GameCommonManager::GetYMDHMS());
}

void ActiveLogPanel::SetAllText(const GuildNotice& data) {
  SetText(GetNoticeText(data));
  SetDate(GetNoticeDate(data));
}

void ActiveLogPanel::SetText(const std::string& str) { platform::SetText(e_Text, str); }
void ActiveLogPanel::SetDate(const std::string& str) { platform::SetText(e_Date, str); }

// ---- The log window

void UnionLogWindow::SetTitle(const std::string& title_str) { platform::SetText(e_TextTitle, title_str); }

// Goes back to the first page, which suits a window being opened. Renew sets the total itself
// because it has to keep the page it was asked for.
void UnionLogWindow::SetTotalCount(int total_count) {
  m_currentPage = 0;
  m_totalCount = total_count;
  setPage();
}

void UnionLogWindow::AddPanel(const GuildNotice* data) {
  if (!data || !e_ObjActiveLogPanel || !e_ObjScrollArea) return;
  const Ref<Node> row = e_ObjActiveLogPanel->Clone(e_ObjScrollArea);
  row->SetActive(true);
  const Ref<ActiveLogPanel> panel = row->Get<ActiveLogPanel>();
  if (panel) {
    panel->SetAllText(*data);
    // Renew destroys the rows in this list, and the empty-log note is judged by it, so a new row
    // has to be entered here before updateScrollArea runs.
    m_activeLogList.push_back(panel);
  }
  updateScrollArea();
}

void UnionLogWindow::Renew(const std::vector<std::shared_ptr<GuildNotice>>* list, int total_count, int offset) {
  // The nodes are destroyed before the list is cleared, since the list is how the window reaches
  // them.
  for (const Ref<ActiveLogPanel>& row : m_activeLogList)
    if (row) row->node()->Destroy();
  m_activeLogList.clear();
  if (list)
    for (const auto& notice : *list) AddPanel(notice.get());
  const int per_page = UnionLogPageSize();
  // An offset of 40 with 20 entries a page is index 2, shown as page 3.
  m_currentPage = per_page > 0 ? offset / per_page : 0;
  m_totalCount = total_count;
  // AddPanel has already done this for each row it added, but with a null or empty list this call
  // is what brings up the empty-log note.
  updateScrollArea();
  setPage();
}

void UnionLogWindow::ClickButtonLogArrowLeft() {
  // From index 2 with 20 entries a page this asks for offset 20. The index itself stays as it is
  // until Renew. On the first page the offset would be negative, and setPage keeps that from being
  // asked for by hiding this arrow.
  if (m_callback) m_callback(UnionLogPageSize() * (m_currentPage - 1));
  Sound::PlayDecideSE();
}

void UnionLogWindow::ClickButtonLogArrowRight() {
  if (m_callback) m_callback(UnionLogPageSize() * (m_currentPage + 1));
  Sound::PlayDecideSE();
}

void UnionLogWindow::OnButtonClickOk() {
  Sound::PlayDecideSE();
  SetResult(static_cast<int>(Result::Ok));
}

void UnionLogWindow::OnButtonClickClose() {
  Sound::PlayCancelSE();
  SetResult(static_cast<int>(Result::Close));
}

// Moves the window to Out and records the result; OnStep then passes both to StepOpenAtOnce.
void UnionLogWindow::SetResult(int result) {
  mResult = result;
  state = Status::Out;
}

Ref<platform::Button> UnionLogWindow::GetButton(int idnt) const {
  if (idnt == static_cast<int>(Result::Close)) return e_ButtonClose;
  if (idnt == static_cast<int>(Result::Ok)) return e_ButtonOk;
  throw std::invalid_argument("wrong button idnt=" + std::to_string(idnt));
}

void UnionLogWindow::setEnableScroll(bool enable) { platform::SetShown(e_ObjScrollBar, enable); }

// Needs m_currentPage and m_totalCount set beforehand. With 3 pages, index 0 shows only the right
// arrow, index 1 both and index 2 only the left; a single page shows neither.
void UnionLogWindow::setPage() {
  const int pages = UnionLogPageCount(m_totalCount);
  const int shown = std::max(1, m_currentPage + 1);
  platform::SetText(e_TextPageNum, std::to_string(shown));
  platform::SetText(e_TextPageAllNum, std::to_string(pages));
  platform::SetShown(e_ObjArrowLeft, shown > 1);
  platform::SetShown(e_ObjArrowRight, shown < pages);
}

// The rows lie in a column that sizes itself; the bar shows only when they are taller than the view.
void UnionLogWindow::updateScrollArea() {
  // Comes before the early return, so that the note is right even in a layout without a scroll
  // view.
  platform::SetShown(e_ObjEmpty, m_activeLogList.empty());
  if (!e_ScrollRect) return;
  // The heights are read just below, so the layout has to take in the changed rows first.
  platform::RebuildLayout(e_ScrollRect->node());
  const float content = e_ScrollRect->content ? e_ScrollRect->content->size().y : 0;
  const float visible = e_ScrollRect->viewport ? e_ScrollRect->viewport->size().y : 0;
  const bool scrolls = content > visible;
  e_ScrollRect->vertical = scrolls;
  setEnableScroll(scrolls);
  // Runs on every call, so adding a row also resets the scroll position.
  e_ScrollRect->SetNormalizedY(1);
}

void UnionLogWindow::OnStart() {
  Dialog::OnStart();
  if (e_ButtonOkText) {
    platform::SetText(e_ButtonOkText, Text("MSG_COMMON_B_OK"));
    platform::SetText(e_TextSubTitle, Text("MSG_GUILD_T_UNIONHISTORY"));
    platform::SetText(e_TextDateTitle, Text("MSG_GUILD_T_UNIONHISTORYTIME"));
  }
  state = Status::In;
}

void UnionLogWindow::OnStep() {
  StepOpenAtOnce(state, mResult, [this] { OnButtonClickClose(); });
}

Ref<Node> DialogManager::CallUnionLogDialog(const std::string& title, const std::vector<GuildNotice>* guild_data,
                                            int total_count, Dialog::Callback callback,
                                            std::function<void(int offset)> callbackPage) {
  const Ref<UnionLogWindow> dialog =
      CreateDialog<UnionLogWindow>(CallType::UnionLogWindow, "Scene/Union/UnionLogWindow");
  dialog->SetTitle(title);
  dialog->SetTotalCount(total_count);
  dialog->SetCallback(std::move(callbackPage));
  // The notices are turned into text here and no pointer to them is kept. The page numbers come
  // from total_count, not from the number of rows added.
  if (guild_data)
    for (const GuildNotice& notice : *guild_data) dialog->AddPanel(&notice);
  return StartDialog(CallType::UnionLogWindow, dialog, std::move(callback));
}

// ---- An entry of the union-less top

namespace UnionClient {

// A null title or info leaves the text already there. A count of 0 or less hides the badge.
void UnionFreeTopPanel::Init(const std::string* title, const std::string* info, int badge_count) {
  if (title) platform::SetText(e_TextTitle, *title);
  if (info) platform::SetText(eTextInfo, *info);
  platform::SetText(e_TextBadge, std::to_string(badge_count));
  platform::SetShown(e_ObjBadge, badge_count > 0);
}

}  // namespace UnionClient
