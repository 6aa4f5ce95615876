/*
 * Lists the matches of a cup, one row for each CupStats. m_stats must be filled before the list is
 * enabled, because OnEnable rebuilds the rows from it; a task then waits a frame and sizes the
 * grid. A tap on a row passes its stats back through m_MatchList to ClickStatsButton, which either
 * stores them and moves to NEXT_MATCH_STATS or opens a notice. OnStep turns the state into the
 * touch cover.
 */
#include "modes/cup/cup_match_list.h"

#include <cmath>

#include "api/cup_records.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/text_data.h"
#include "modes/cup/cup_ui.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "platform/scene/task.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/scroll_view.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(CupMatchListPanel);
REGISTER_COMPONENT(CupMatchList);

using cup_ui::Show;

namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

}  // namespace

// A null entry keeps its place in the list and uses up its number, but its row is left as the
// layout has it.
void CupMatchListPanel::Generate(int num, const std::shared_ptr<CupStats>& stats) {
  m_cupStats = stats;
  if (!stats) return;
  const Ref<Node> row = node();
  const std::string name = stats->other_user && !stats->other_user->club_name.empty()
                               ? Utility::StringFormat(Text("MSG_CUPSTATS_T_08"), stats->other_user->club_name)
                               : "";
  cup_ui::SetTextAt(row, "Text_GameNum", Utility::StringFormat(Text("MSG_CUPSTATS_T_03"), num));
  cup_ui::SetTextAt(row, "Text_Score 1", Utility::StringFormat(Text("MSG_CUPSTATS_T_14"), stats->GetUserScore()));
  cup_ui::SetTextAt(row, "CommonText", Text("MSG_CUPSTATS_T_15"));
  cup_ui::SetTextAt(row, "Text_Score 2", Utility::StringFormat(Text("MSG_CUPSTATS_T_16"), stats->GetOpponentScore()));
  cup_ui::SetTextAt(row, "Text_ClubName", Utility::StringFormat(Text("MSG_CUPSTATS_T_08"), name));
  if (const Ref<Node> mark = cup_ui::Part(row, "StatsImage")) {
    // Picks the sprite from the score: 2 to 1 gives MatchResult00, 1 to 2 gives MatchResult01 and
    // 1 to 1 gives MatchResult02.
    const int k = stats->GetUserScore() > stats->GetOpponentScore()    ? 0
                  : stats->GetUserScore() == stats->GetOpponentScore() ? 2
                                                                       : 1;
    if (const Ref<platform::RawImage> image = mark->Get<platform::RawImage>()) {
      image->texture = platform::Texture::Load("Scene/Cup/Sprite/MatchResult0" + std::to_string(k));
    }
  }
  const auto user = GameStateManager::mUserData.mValue();
  if (const Ref<Node> own = cup_ui::Part(row, "Emblem1"); own && user)
    GameCommonManager::SetEmblemItemImage(own, user->emblem_item_id.value_or(0));
  if (const Ref<Node> other = cup_ui::Part(row, "Emblem2"); other && stats->other_user)
    GameCommonManager::SetEmblemItemImage(other, stats->other_user->emblem_item_id);
}

void CupMatchListPanel::ClickButton() {
  if (m_MatchList) m_MatchList->ClickStatsButton(m_cupStats);
}

// Keeps the grid's height from the layout before initScrollPosition changes it; this is the least
// height the grid is given later.
void CupMatchList::OnWake() {
  if (const Ref<Node> grid = node()->Find(LAYOUT)) m_defaultRectTransY = grid->size().y;
}

void CupMatchList::OnEnable() {
  generate();
  m_state = STATE::INIT;
}

void CupMatchList::Disable() {
  destroy();
  m_state = STATE::INIT;
}

void CupMatchList::destroy() {
  for (const Ref<Node>& panel : m_panels) {
    if (panel) panel->Destroy();
  }
  m_panels.clear();
}

void CupMatchList::setScrolling(bool on) {
  if (const Ref<Node> list = node()->Find(LIST)) {
    if (const Ref<platform::ScrollView> view = list->Get<platform::ScrollView>()) view->vertical = on;
  }
  Show(e_scrollBarObj, on);
  if (e_scrollBarObj) {
    if (const Ref<platform::ScrollBar> bar = e_scrollBarObj->Get<platform::ScrollBar>()) bar->SetValue(1);
  }
}

void CupMatchList::generate() {
  // Old rows go first, so enabling the list again doesn't add a second set.
  destroy();
  if (m_stats.empty()) {
    setScrolling(false);
    return;
  }
  const std::shared_ptr<CupStats>& first = m_stats.front();
  if (first) {
    std::string title = first->GetCupName();
    if (first->cup_type != static_cast<int>(CUP_TYPE::CHALLENGE_CUP))
      title = Utility::StringFormat(Text("MSG_COMMON_T_PAGES"), title, first->GetCupPhaseName());
    cup_ui::SetTextAt(node(), "SafeArea/SituationText", title);
  }
  const Ref<Node> grid = node()->Find(LAYOUT);
  if (!grid) return;
  for (size_t i = 0; i < m_stats.size(); ++i) {
    const Ref<Node> row = platform::Instantiate(PANEL);
    const Ref<CupMatchListPanel> panel = row->GetOrAdd<CupMatchListPanel>();
    // The row reaches the list through this link; without it ClickButton does nothing.
    panel->m_MatchList = Ref<CupMatchList>(this);
    panel->Generate(static_cast<int>(i) + 1, m_stats[i]);
    row->SetParent(grid, platform::Keep::LocalPose);
    m_panels.push_back(row);
  }
  if (!m_panels.empty()) {
    StartTask(initScrollPosition(grid));
  } else {
    setScrolling(false);
  }
}

platform::Task CupMatchList::initScrollPosition(Ref<Node> grid) {
  co_await platform::NextFrame();
  // The grid may have gone during the wait.
  if (!grid) co_return;
  const Ref<platform::GridLayout> layout = grid->Get<platform::GridLayout>();
  const int columns = layout && layout->columns > 0 ? layout->columns : 1;
  const float cell = layout ? layout->cell.y : 0;
  const float spacing = layout ? layout->gap.y : 0;
  // The cast to double keeps the fraction for ceil, so a part-filled last row counts. Five panels
  // in 2 columns make 3 rows; with cells 100 high and gaps of 10, the height is 300 plus 4 gaps,
  // so 340. Against a layout height of 500 the grid stays at 500 and doesn't scroll.
  const int rows = static_cast<int>(std::ceil(static_cast<double>(m_panels.size()) / columns));
  float height = cell * static_cast<float>(rows) + spacing * static_cast<float>(rows + 1);
  if (height < m_defaultRectTransY) {
    height = m_defaultRectTransY;
    setScrolling(false);
  } else {
    setScrolling(true);
  }
  grid->SetHeight(height);
  grid->SetAnchoredPosition(Vec2(grid->anchored_position().x, 0));
}

void CupMatchList::ClickStatsButton(const std::shared_ptr<CupStats>& stats) {
  Sound::PlayDecideSE();
  // The match opens only if both sides have ratings; if either list is missing or empty, the state
  // stays as it is and a notice is shown.
  if (stats && stats->user_rating_footballers && !stats->user_rating_footballers->empty() &&
      stats->opponent_rating_footballers && !stats->opponent_rating_footballers->empty()) {
    m_selectStats = stats;
    m_state = STATE::NEXT_MATCH_STATS;
    return;
  }
  DialogManager::GetInstance()->CallAppliDialogBase(Text("MSG_CUPSTATS_T_09"), BaseDialog::ButtonType::Ok, nullptr,
                                                    true, {}, false, platform::TextAlign::Top);
}

// INIT lasts one step, with taps still covered, and MAIN then lifts the cover. NEXT_MATCH_STATS
// keeps it up, so no second row can be tapped meanwhile; OnEnable and Disable bring the state back
// to INIT.
void CupMatchList::OnStep() {
  const Ref<Node> cover = node()->Find("TouchDisable");
  switch (m_state) {
    case STATE::IDLE:
    case STATE::NEXT_MATCH_STATS:
      Show(cover, true);
      break;
    case STATE::INIT:
      Show(cover, true);
      if (MenuCommon::IsInstance()) MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
      m_state = STATE::MAIN;
      break;
    case STATE::MAIN:
      Show(cover, false);
      break;
    default:
      break;
  }
}
