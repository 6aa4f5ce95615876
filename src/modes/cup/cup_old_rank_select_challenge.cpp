/*
 * Builds a scrolling list of past challenge cups and keeps the one that is tapped. Setup only
 * stores the results, so it has to come before OnEnable or init, which turn them into rows. OnStep
 * then moves INIT to MAIN, where taps count. A row hands its m_ID to the list's ClickButton, which
 * keeps it and ends in TERM, and from then on IsTerm and GetCupResult give the choice to the
 * owner.
 */
#include "modes/cup/cup_old_rank_select_challenge.h"

#include "api/cup_records.h"
#include "core/game_common_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/text_data.h"
#include "modes/cup/cup_scene.h"
#include "platform/base/date_time.h"
#include "platform/scene/layout.h"
#include "platform/scene/node.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(CupOldRankSelectChallengePanel);
REGISTER_COMPONENT(CupOldRankSelectChallenge);

namespace {

void Show(const Ref<platform::Text>& text, bool shown) {
  if (text) text->node()->SetActive(shown);
}

}  // namespace

// Places above 100 are out of the ranking, as is a place of 0. Every place has its icon: the first three their own,
// the others the common one under their number.
void CupOldRankSelectChallengePanel::Generate(int rank, const std::string& cup_name, const std::string& string_start) {
  if (e_RankIcon) GameCommonManager::SetRankingIconImage(e_RankIcon, rank);
  if (rank >= 1 && rank <= 3) {
    Show(e_Text_Rank, false);
    Show(e_Text_RankOut, false);
  } else if (rank != 0 && rank <= 100) {
    Show(e_Text_Rank, true);
    if (e_Text_Rank) e_Text_Rank->SetText(std::to_string(rank));
    Show(e_Text_RankOut, false);
  } else {
    Show(e_Text_RankOut, true);
    if (e_Text_RankOut) e_Text_RankOut->SetText(TextDataManager::Change("MSG_CHALLENGERECORDMENU_T_07"));
    Show(e_Text_Rank, false);
  }
  if (e_Text_Name) e_Text_Name->SetText(cup_name);
  if (e_Text_Stanp) e_Text_Stanp->SetText(string_start);
}

void CupOldRankSelectChallengePanel::ClickButton() {
  if (m_Select) m_Select->ClickButton(m_ID);
}

void CupOldRankSelectChallenge::OnEnable() {
  generate();
  m_state = STATE::INIT;
}

void CupOldRankSelectChallenge::OnQuit() { node()->Destroy(); }

void CupOldRankSelectChallenge::OnStep() {
  // Read before the state changes, so the cover is still on during the INIT step and lifts on the
  // step after it.
  const bool covered = m_state != STATE::MAIN;
  if (e_TouchDisable) e_TouchDisable->SetActive(covered);
  if (m_state == STATE::INIT) {
    if (const Ref<MenuCommon> menu = MenuCommon::Instance())
      menu->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
    m_state = STATE::MAIN;
  }
}

void CupOldRankSelectChallenge::generate() {
  if (!e_Layout) return;
  // The old rows go first, as init can run this again on a list that is already filled.
  destroy();
  for (size_t i = 0; i < m_results.size(); ++i) {
    const auto& result = m_results[i];
    const auto schedule =
        result ? ChallengeCupScheduleDataManager::Get(result->target_schedule_value.value_or(-1)) : nullptr;
    if (!schedule) continue;
    const Ref<Node> row = platform::Instantiate(PANEL, e_Layout);
    const auto panel = row->Get<CupOldRankSelectChallengePanel>();
    if (!panel) continue;
    // The id is the index in m_results, not the row's position. If entry 1 has no schedule and is
    // skipped, the two rows carry 0 and 2, and GetCupResult still finds the right cup.
    panel->m_ID = static_cast<int>(i);
    panel->m_Select = Ref<CupOldRankSelectChallenge>(this);
    std::string start_text;
    platform::DateTime start;
    // A start time that can't be parsed leaves the text empty; the row is shown all the same.
    if (platform::DateTime::TryParse(schedule->start_at, start)) {
      const platform::DateTime local = CupScene::getTimeUserTimeZone(schedule->time_zone_type, start);
      start_text = Utility::StringFormat(TextDataManager::Change("MSG_COMMON_TEXTMERGE_SPACE"),
                                         local.ToString(GameCommonManager::GetYMD()),
                                         local.ToString(GameCommonManager::GetHMS(true)));
    }
    // A challenge cup keeps its standing under phase 1.
    panel->Generate(result->GetRanking(1), schedule->GetCupName(), start_text);
    m_panels.push_back(row);
  }
  if (m_panels.empty()) {
    if (e_List) {
      e_List->vertical = false;
      e_List->SetNormalizedY(1);
    }
    if (e_scrollBarObj) e_scrollBarObj->node()->SetActive(false);
  } else {
    StartTask(setupScroll());
  }
}

// Once laid out: a list that fits keeps still, without a bar.
platform::Task CupOldRankSelectChallenge::setupScroll() {
  // The rows were added in this frame, so their sizes are read one frame later, after a forced
  // layout. The references are checked again because the wait lies between.
  co_await platform::NextFrame();
  if (!e_List || !e_Layout) co_return;
  platform::RebuildLayout(e_Layout);
  const Ref<Node> view = e_List->viewport ? e_List->viewport : e_List->node();
  const bool scrolls = e_Layout->size().y > view->size().y;
  e_List->vertical = scrolls;
  if (e_scrollBarObj) e_scrollBarObj->node()->SetActive(scrolls);
  e_List->SetNormalizedY(1);
}

void CupOldRankSelectChallenge::destroy() {
  for (const Ref<Node>& row : m_panels) {
    if (!row) continue;
    row->SetParent(nullptr);
    row->Destroy();
  }
  m_panels.clear();
}

void CupOldRankSelectChallenge::Disable() {
  destroy();
  // INIT lets the next OnStep set the menu type again and return to MAIN.
  m_state = STATE::INIT;
}

std::shared_ptr<CupResult> CupOldRankSelectChallenge::GetCupResult() const {
  if (m_SelectIndex < 0 || m_SelectIndex >= static_cast<int>(m_results.size())) return nullptr;
  return m_results[static_cast<size_t>(m_SelectIndex)];
}

void CupOldRankSelectChallenge::ClickButton(int id) {
  // The first tap leaves MAIN, so a second one in the same frame can't replace the choice.
  if (m_state != STATE::MAIN) return;
  m_SelectIndex = id;
  m_state = STATE::TERM;
  Sound::PlayDecideSE();
}
