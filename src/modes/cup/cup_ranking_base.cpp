/*
 * Draws one page of a cup phase's ranking with its border lines, and a fixed panel with the user's
 * own standing. Setup stores a reply and decides about paging, and generate turns that into rows,
 * so Setup has to come first. The click handlers work in MAIN, send a request and wait in CONNECT
 * under the touch cover. A ranking reply goes through Setup and generate again, while a statistics
 * reply is stored and ends in NEXT_MATCH_LIST for the owner to pick up.
 */
#include "modes/cup/cup_ranking_base.h"

#include <algorithm>
#include <cstdlib>

#include "api/command.h"
#include "api/cup_define.h"
#include "api/cup_records.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/text_data.h"
#include "modes/cup/cup_messages.h"
#include "modes/cup/cup_scene.h"
#include "platform/scene/layout.h"
#include "platform/scene/node.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/base_dialog.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(CupRankingPanel);
REGISTER_COMPONENT(CupRankingBase);

namespace {

using ButtonType = BaseDialog::ButtonType;

std::string Text(const char* key) { return TextDataManager::Change(key); }
template <class... Args>
std::string Format(const char* key, const Args&... args) {
  return Utility::StringFormat(TextDataManager::Change(key), args...);
}
void SetText(const Ref<platform::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}
void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}
void Show(const Ref<platform::Text>& text, bool shown) {
  if (text) text->node()->SetActive(shown);
}

// A row belongs to the user when it names the user's club; a row without its club never does.
bool IsOwn(const CupRanking& row) {
  // Without loaded user data no row counts as the user's own.
  const auto& user = GameStateManager::mUserData.mValue();
  return user && row.other_user && row.other_user->user_id == user->user_id &&
         row.other_user->club_name == user->club_name;
}

}  // namespace

// A row.

void CupRankingPanel::showPlace(int rank) {
  // Both are hidden first because the fixed own panel is filled again for each page and would
  // otherwise keep the icon or number of the last one. A rank of -1 means no place and leaves both
  // hidden.
  Show(e_RankingIcon, false);
  Show(e_Text_Rank, false);
  if (rank >= 1 && rank <= 3) {
    Show(e_RankingIcon, true);
    if (e_RankingIcon) GameCommonManager::SetRankingIconImage(e_RankingIcon, rank);
  } else if (rank != -1) {
    Show(e_Text_Rank, true);
    SetText(e_Text_Rank, rank > CupScene::RANK_OUT_BOARDER ? Text("MSG_PHASERESULT_T_07") : std::to_string(rank));
  }
}

void CupRankingPanel::Generate(const std::shared_ptr<CupRanking>& info) {
  if (!info) return;
  showPlace(info->ranking);
  SetText(e_Text_UserName, Format("MSG_CUPRANKING_D_07", info->other_user ? info->other_user->club_name : ""));
  // A row without a result is shown as a default OtherResult, so the texts below need no check for
  // null.
  const OtherResult result = info->other_result ? *info->other_result : OtherResult();
  SetText(e_Text_Win, Format("MSG_CUPRANKING_D_14", result.win_count));
  SetText(e_Text_Draw, Format("MSG_CUPRANKING_D_15", result.draw_count));
  SetText(e_Text_Lose, Format("MSG_CUPRANKING_D_16", result.lose_count));
  // The sign belongs to the text, which is why a negative difference is passed as its absolute
  // value: -3 picks the D_18 text with 3.
  SetText(e_Text_Score, result.score_diff == 0  ? "0"
                        : result.score_diff > 0 ? Format("MSG_CUPRANKING_D_17", result.score_diff)
                                                : Format("MSG_CUPRANKING_D_18", std::abs(result.score_diff)));
  SetText(e_Text_Pts, Format("MSG_CUPRANKING_D_19", result.GetPoints()));
  if (e_Emblem)
    GameCommonManager::SetEmblemItemImage(e_Emblem, info->other_user ? info->other_user->emblem_item_id : 0);
  if (e_Nationality)
    GameCommonManager::SetNationalityImage(e_Nationality, info->other_user ? info->other_user->nationality_id : 0);
}

void CupRankingPanel::Generate(const std::shared_ptr<UserData>& user_data, int rank, int win, int draw, int lose,
                               int score, int points) {
  if (!user_data) return;
  // All zeros mean that nothing was played in the phase. Such a standing gets hyphens instead of a
  // row of zeros, while 1 loss with 0 points is still shown in numbers.
  const bool empty = rank == 0 && win == 0 && draw == 0 && lose == 0 && score == 0 && points == 0;
  if (empty) rank = win = draw = lose = score = -1;
  showPlace(rank);
  SetText(e_Text_UserName, Format("MSG_CUPRANKING_D_07", user_data->club_name));
  // A points value of -1 is how fillOwnFromResult reports a phase it can't read. The hyphens also
  // replace the rank, so its text is shown again and the icon hidden, undoing whatever showPlace
  // chose.
  if (points == -1 || empty) {
    const std::string hyphen = Text("MSG_COMMON_T_HYPHEN");
    for (const auto& text : {e_Text_Win, e_Text_Draw, e_Text_Lose, e_Text_Score, e_Text_Pts, e_Text_Rank})
      SetText(text, hyphen);
    Show(e_Text_Rank, true);
    Show(e_RankingIcon, false);
  } else {
    SetText(e_Text_Win, Format("MSG_CUPRANKING_D_14", win));
    SetText(e_Text_Draw, Format("MSG_CUPRANKING_D_15", draw));
    SetText(e_Text_Lose, Format("MSG_CUPRANKING_D_16", lose));
    SetText(e_Text_Score,
            score < 0 ? Format("MSG_CUPRANKING_D_18", std::abs(score)) : Format("MSG_CUPRANKING_D_17", score));
    // The points are counted afresh from the results, so 4 wins and 2 draws give 14. The argument
    // only decides between numbers and hyphens.
    SetText(e_Text_Pts, Format("MSG_CUPRANKING_D_19", 3 * win + draw));
  }
  if (e_Emblem) GameCommonManager::SetEmblemItemImage(e_Emblem, user_data->emblem_item_id.value_or(0));
  if (e_Nationality) GameCommonManager::SetNationalityImage(e_Nationality, user_data->nationality_id.value_or(0));
}

// The list.

void CupRankingBase::OnWake() {}

void CupRankingBase::OnEnable() {
  // Needs an earlier Setup: without a result generate returns at once and no rows appear.
  generate();
  m_state = STATE::INIT;
}

void CupRankingBase::OnQuit() { node()->Destroy(); }

void CupRankingBase::OnStep() {
  switch (m_state) {
    case STATE::IDLE:
      Show(e_TouchDisable, true);
      break;
    case STATE::INIT:
      Show(e_TouchDisable, true);
      if (const Ref<MenuCommon> menu = MenuCommon::Instance())
        menu->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
      // The cover stays on for this step and lifts on the next one, when MAIN is handled.
      m_state = STATE::MAIN;
      break;
    case STATE::MAIN:
      Show(e_TouchDisable, false);
      break;
    // While a reply is awaited or the match list is due, the cover keeps touches off the page.
    case STATE::CONNECT:
    case STATE::NEXT_MATCH_LIST:
    case STATE::NUM:
      Show(e_TouchDisable, true);
      break;
  }
}

void CupRankingBase::Setup(const std::shared_ptr<CupResult>& result,
                           const std::optional<std::vector<std::shared_ptr<CupRanking>>>& ranking,
                           int ranking_total_page, int page, int is_own_rank, int panel_id) {
  m_result = result;
  m_ranking = ranking;
  m_rankingTotalPage = ranking_total_page;
  m_page = page;
  m_cupPanelId = panel_id;
  m_isOwnRank = is_own_rank == 1;
  // Both flags start on, and the kinds below return early to keep them for a final phase. With a
  // phase maximum of 3, phase 3 returns with paging on, while phase 2 falls through to the end and
  // loses it but keeps the view change button.
  m_isViewPager = true;
  m_isViewChangeButton = true;
  if (!result) return;
  const int kind = result->cup_type.value_or(0);
  const int schedule_id = result->target_schedule_value.value_or(-1);
  const int phase_id = result->target_phase_id.value_or(-1);
  if (kind == static_cast<int>(CUP_TYPE::REGULATION_CUP)) {
    const auto schedule = RegulationCupScheduleDataManager::Get(schedule_id);
    const auto phase = RegulationCupPhaseDataManager::Get(phase_id);
    if (!schedule || !phase || phase->phase_number >= schedule->GetPhaseMax()) return;
  } else if (kind == static_cast<int>(CUP_TYPE::BEGINNER_CUP)) {
    const auto phase = BeginnerCupPhaseDataManager::Get(phase_id);
    if (!phase || phase->phase_number >= CupScene::FINAL_PHASE_BEGINNER) return;
  } else if (kind == static_cast<int>(CUP_TYPE::NORMAL_CUP)) {
    const auto schedule = CupScheduleDataManager::Get(schedule_id);
    const auto phase = CupPhaseDataManager::Get(phase_id);
    if (!schedule || !phase) return;
    // The number of the last phase depends on the stage: a cup in the country has its own, and the
    // other stages share the continent's.
    const int final_phase = schedule->world_cup_type == static_cast<int>(CUP_STEP::IN_COUNTRY)
                                ? CupScene::FINAL_PHASE_IN_COUNTRY
                                : CupScene::FINAL_PHASE_CONTINENT;
    if (phase->phase_number >= final_phase) return;
  } else {
    // Challenge cups, and kinds not handled above, get neither paging nor the view change button.
    m_isViewPager = false;
    m_isViewChangeButton = false;
    return;
  }
  // Paging is offered for a final phase only.
  m_isViewPager = false;
}

void CupRankingBase::addLine(const std::string& text, bool red) {
  if (!e_Layout) return;
  const Ref<Node> line = platform::Instantiate(BORDERLINE, e_Layout);
  if (const Ref<Node> label = line->Find("Label/Text_Boderline")) {
    if (const auto component = label->Get<platform::Text>()) component->SetText(text);
  }
  Show(line->Find("BoderlineRed"), red);
  Show(line->Find("BoderlineBlue"), !red);
  // Lines are kept among the rows, so destroy removes them too and they count in m_scrollIndex,
  // just as setupScroll counts them as cells of the grid.
  m_panels.push_back(line);
}

void CupRankingBase::generate() {
  if (!m_result) return;
  destroy();
  const CupResult& result = *m_result;
  // Missing ids become -1 for the lookups. When the master data isn't found, the situation text
  // stays empty and the limits stay 0, so no border lines are drawn.
  const int kind = result.cup_type.value_or(0);
  const int schedule_id = result.target_schedule_value.value_or(-1);
  const int phase_id = result.target_phase_id.value_or(-1);
  std::string situation;
  int upper = 0, lower = 0, phase_number = 0, phase_max = 0;
  bool in_country = false, later_stage = false, has_next = false, lowest_grade = false;
  std::shared_ptr<CupScheduleData> normal_schedule;
  // A cup of phases: its name and phase, the phase's games played and the places that go up.
  const auto read_phase = [&](const auto& schedule, const auto& phase) {
    // Kept in a member because the message about a ranking still being counted names the cup
    // later, when no schedule is at hand.
    m_cupName = schedule.name + " " + phase.name;
    // The games shown never exceed the phase's maximum: 12 counted games of 10 read as 10.
    situation = Format("MSG_CUPRANKING_D_01_NOGRADE", schedule.name, phase.GetPhaseName(),
                       std::min(phase.max_games, result.GetGames(phase.phase_number)), phase.max_games);
    upper = phase.upper_user_count;
    phase_number = phase.phase_number;
  };
  if (kind == static_cast<int>(CUP_TYPE::CHALLENGE_CUP)) {
    if (const auto schedule = ChallengeCupScheduleDataManager::Get(schedule_id)) {
      situation = Format("MSG_CUPTOP_T_01_CHALLENGECUP", schedule->name,
                         std::min(schedule->max_games, result.GetGames(1)), schedule->max_games);
      m_cupName = schedule->name;
    }
    Show(e_StatsButton, m_cupPanelId < NEAR_CHALLENGE_MATCH_LIST);
  } else if (kind == static_cast<int>(CUP_TYPE::REGULATION_CUP)) {
    const auto schedule = RegulationCupScheduleDataManager::Get(schedule_id);
    const auto phase = RegulationCupPhaseDataManager::Get(phase_id);
    if (schedule && phase) {
      read_phase(*schedule, *phase);
      phase_max = schedule->GetPhaseMax();
    }
    Show(e_StatsButton, m_cupPanelId < NEAR_CUP_MATCH_LIST);
  } else if (kind == static_cast<int>(CUP_TYPE::BEGINNER_CUP)) {
    const auto schedule = BeginnerCupScheduleDataManager::Get(schedule_id);
    const auto phase = BeginnerCupPhaseDataManager::Get(phase_id);
    if (schedule && phase) {
      read_phase(*schedule, *phase);
      phase_max = CupScene::FINAL_PHASE_BEGINNER;
    }
    Show(e_StatsButton, m_cupPanelId < NEAR_CUP_MATCH_LIST);
  } else if (kind == static_cast<int>(CUP_TYPE::NORMAL_CUP)) {
    normal_schedule = CupScheduleDataManager::Get(schedule_id);
    const auto phase = CupPhaseDataManager::Get(phase_id);
    if (normal_schedule && phase) {
      read_phase(*normal_schedule, *phase);
      // Only normal cups read a lower limit. For the others it stays 0, and so they get no line
      // for going down.
      lower = phase->lower_user_count;
      in_country = normal_schedule->world_cup_type == static_cast<int>(CUP_STEP::IN_COUNTRY);
      later_stage = !in_country;
      // The last cup of a series has no next one, and its final in the country then gets no
      // passage lines.
      has_next = CupScheduleDataManager::GetNextCup(normal_schedule) != nullptr;
      // In the lowest grade of the continent or world stage there is nothing below to fall to, so
      // the line for going down is left out later.
      lowest_grade = (normal_schedule->world_cup_type == static_cast<int>(CUP_STEP::CONTINENT) &&
                      result.target_rank_group == static_cast<int>(CUP_GRADE::CONTINENT_CUP_MOST_LOW_GRADE)) ||
                     (normal_schedule->world_cup_type == static_cast<int>(CUP_STEP::WORLD) &&
                      result.target_rank_group == static_cast<int>(CUP_GRADE::WORLD_CUP_MOST_LOW_GRADE));
    }
    Show(e_StatsButton, m_cupPanelId < NEAR_CUP_MATCH_LIST);
  }
  SetText(eTitleText, Text(m_isOwnRank ? "MSG_CUPTOP_D_OWN_RANKING" : "MSG_CUPRANKING_D_02"));
  SetText(e_SituationText, situation);

  // The lines: where the places that go on end, and where a grade is won or lost.
  int cut = -1, up = -1, down = -1;
  bool passage = false;
  // These two kinds share the rule that a cutoff exists in each phase before the last.
  const bool regulation_like =
      kind == static_cast<int>(CUP_TYPE::REGULATION_CUP) || kind == static_cast<int>(CUP_TYPE::BEGINNER_CUP);
  if (upper != 0 && ((regulation_like && phase_number < phase_max) ||
                     (in_country && phase_number < CupScene::FINAL_PHASE_IN_COUNTRY)))
    cut = upper + 1;
  // In the country's final phase the two limits divide the grades of the next cup. With 10 and 50,
  // up becomes 11 and down 51, and passage switches the loop to the S and A texts.
  if (in_country && phase_number == CupScene::FINAL_PHASE_IN_COUNTRY && upper != 0 && lower != 0 && has_next) {
    up = upper + 1;
    down = lower + 1;
    passage = true;
  }
  // In the later stages the limits move the user between grades until the final phase, which has
  // no lines. A lower limit of 0 means that nobody goes down.
  if (later_stage && upper != 0 && phase_number < CupScene::FINAL_PHASE_CONTINENT) {
    up = upper + 1;
    if (lower != 0) down = lower + 1;
  }

  const auto& user = GameStateManager::mUserData.mValue();
  bool own_on_page = false;
  m_scrollIndex = 0;
  if (m_ranking) {
    // Null entries are removed from a copy, so that front, back and the loop can read each row
    // without a check and m_ranking stays as received.
    std::vector<std::shared_ptr<CupRanking>> rows = *m_ranking;
    std::erase(rows, nullptr);
    bool cut_placed = false, up_placed = false, down_placed = false;
    const int first = rows.empty() ? 0 : rows.front()->ranking;
    const int last = rows.empty() ? 0 : rows.back()->ranking;
    for (const auto& row : rows) {
      // The comparison is "at or past" because shared places leave gaps: with a cutoff of 17 and
      // places 16, 16, 18, the line goes above 18. A page that already starts at 17 or later gets
      // no line, but the flag is still set so that the test ends.
      if (cut != -1 && !cut_placed && row->ranking >= cut) {
        if (first < cut) addLine(Text("MSG_CUPRANKING_T_STAGE_CUTOFF"), true);
        cut_placed = true;
      }
      // GRADE_S has no grade above it, so its ranking shows no line for going up.
      if (up != -1 && result.target_rank_group != static_cast<int>(CUP_GRADE::GRADE_S) && !up_placed &&
          row->ranking >= up) {
        if (first < up)
          addLine(passage ? Format("MSG_CUPRANKING_T_GRADE_PASSAGE_LINE", "S") : Text("MSG_CUPRANKING_T_GRADEUP"),
                  false);
        up_placed = true;
      }
      // Here the line goes above the place of the lower limit itself. With a limit of 50, down is
      // 51 and the row in place 50 is the first one under the line.
      if (down != -1 && !lowest_grade && !down_placed && row->ranking >= down - 1) {
        if (passage ? first < down - 1 : last >= down - 1)
          addLine(passage ? Format("MSG_CUPRANKING_T_GRADE_PASSAGE_LINE", "A") : Text("MSG_CUPRANKING_T_GRADEDOWN"),
                  true);
        down_placed = true;
      }
      const bool own = IsOwn(*row);
      const Ref<Node> panel = platform::Instantiate(own ? USER_PANEL : OTHER_PANEL, e_Layout);
      if (const auto filler = panel->Get<CupRankingPanel>()) filler->Generate(row);
      m_panels.push_back(panel);
      if (own) {
        own_on_page = true;
        // Taken after the push, so it counts from 1 and includes the border lines: the fifth row
        // with one line above it gives 6. setupScroll relies on that.
        m_scrollIndex = static_cast<int>(m_panels.size());
        if (e_OwnPanel) e_OwnPanel->Generate(row);
      }
    }
    if (!rows.empty()) SetText(ePageText01, TextDataManager::getRankText(first, last));
    // The arrows are also what keeps the page in range, since the arrow handlers don't check it:
    // no left arrow on page 1, no right arrow on the last page.
    Show(ePageArrowL, m_isViewPager && m_page > 1);
    Show(ePageArrowR, m_isViewPager && m_page < m_rankingTotalPage);
    Show(e_ViewChangeButton, m_isViewChangeButton);
    if (m_isViewChangeButton) {
      // The own view shows the page that the reply chose, so it can't be turned even in a final
      // phase.
      if (m_isOwnRank) {
        Show(ePageArrowL, false);
        Show(ePageArrowR, false);
      }
      SetText(e_ViewChangeLabel, Text(m_isOwnRank ? "MSG_CUPTOP_B_TOP_RANKING" : "MSG_CUPTOP_B_OWN_RANKING"));
    }
    // An empty page keeps the view change button, whereas a reply without rankings hides that as
    // well, below.
    Show(e_Empty, rows.empty());
  } else {
    SetText(ePageText01, "");
    Show(ePageArrowL, false);
    Show(ePageArrowR, false);
    Show(e_ViewChangeButton, false);
    Show(e_Empty, true);
  }
  // Has to come after the buttons are set, because it hides the view change button again for a
  // user without a place.
  if (!own_on_page) fillOwnFromResult();
  (void)user;

  if (m_panels.empty()) {
    if (e_List) e_List->vertical = false;
    if (e_scrollBarObj) {
      e_scrollBarObj->node()->SetActive(false);
      if (e_List) e_List->SetNormalizedY(1);
    }
  } else {
    StartTask(setupScroll());
  }
  // Statistics fetched before this drawing are dropped, so a filled list comes from a request made
  // on the present page.
  m_cupStats.clear();
}

// Without the own row on the page, the fixed panel shows the standing of the phase that the page belongs to.
void CupRankingBase::fillOwnFromResult() {
  if (!e_OwnPanel || !m_result) return;
  const CupResult& result = *m_result;
  const int kind = result.cup_type.value_or(0);
  // Challenge cups keep this 1, as they have a single phase. A normal or regulation cup whose
  // phase isn't found falls back to 1, and an unknown kind gets 0, which is read as no standing.
  int n = 1;
  if (kind == static_cast<int>(CUP_TYPE::NORMAL_CUP)) {
    const auto phase = CupPhaseDataManager::Get(result.target_phase_id.value_or(-1));
    n = phase ? phase->phase_number : 1;
  } else if (kind == static_cast<int>(CUP_TYPE::REGULATION_CUP)) {
    const auto phase = RegulationCupPhaseDataManager::Get(result.target_phase_id.value_or(-1));
    n = phase ? phase->phase_number : 1;
  } else if (kind == static_cast<int>(CUP_TYPE::BEGINNER_CUP)) {
    n = BeginnerCupPhaseDataManager::GetPhaseNumber(result.target_phase_id.value_or(-1));
  } else if (kind != static_cast<int>(CUP_TYPE::CHALLENGE_CUP)) {
    n = 0;
  }
  // Standings are read for phases 1 to 4. Outside that range all values are passed as -1, which
  // the panel turns into hyphens.
  const bool known = n >= 1 && n <= 4;
  const int rank = known ? result.GetRanking(n) : -1;
  e_OwnPanel->Generate(GameStateManager::mUserData.mValue(), rank, known ? result.GetWin(n) : -1,
                       known ? result.GetDraw(n) : -1, known ? result.GetLose(n) : -1,
                       known ? result.GetGoalDiff(n) : -1, known ? result.GetPoints(n) : -1);
  // With a rank of 0 the user has no place to jump to, so the switch to the own ranking is
  // withdrawn.
  if (rank == 0) Show(e_ViewChangeButton, false);
}

// After a frame: the rows' grid is as high as its cells and the spacing around each of them; it scrolls only when that
// is higher than it was laid out, and the own row is then brought to the middle of the view.
platform::Task CupRankingBase::setupScroll() {
  co_await platform::NextFrame();
  if (!e_Layout || !e_List) co_return;
  const Ref<platform::GridLayout> grid = e_Layout->Get<platform::GridLayout>();
  const float cell = grid ? grid->cell.y : 0, spacing = grid ? grid->gap.y : 0;
  int count = 0;
  // Hidden children take no cell, so they are left out of the count.
  for (int i = 0; i < e_Layout->ChildCount(); ++i) count += e_Layout->Child(i)->active() ? 1 : 0;
  // There is one more space than there are cells: 10 cells of 100 with a spacing of 10 need 1000 +
  // 110 = 1110.
  const float height = cell * static_cast<float>(count) + spacing * static_cast<float>(count + 1);
  const Ref<Node> view = e_List->viewport ? e_List->viewport : e_List->node();
  // The rows' area as first laid out: the grid grows with its rows, so that is the view around it.
  if (m_defaultRectTransY <= 0) m_defaultRectTransY = view->size().y;
  e_Layout->SetHeight(height);
  // Compared with the height remembered from the first layout, which stays the same however many
  // rows later pages have. Without a grid the height is 0, so the list keeps still.
  if (height < m_defaultRectTransY) {
    e_List->vertical = false;
    if (e_scrollBarObj) {
      e_scrollBarObj->node()->SetActive(false);
      e_List->SetNormalizedY(1);
    }
    co_return;
  }
  e_List->vertical = true;
  float p = 1;
  if (m_isOwnRank) {
    const float index = static_cast<float>(m_scrollIndex);
    // The middle of the own row, measured from the top. With cells of 100, a spacing of 10 and
    // index 6 it is 600 + 70 - 60 = 610, as that row reaches from 560 to 660.
    const float c = cell * index + spacing * (index + 1) - (cell + 2 * spacing) / 2;
    const float g = view->size().y, h = g / 2;
    // Position 1 is the top and 0 the bottom. A row within half a view of either end can't be
    // centred, so the list rests at that end.
    if (c < h) {
      p = 1;
    } else if (c > height - h) {
      p = 0;
    } else {
      // The distance to scroll as a share of what can be scrolled. For c = 610, a height of 1110
      // and a view of 600 it is 310 / 510, so p is about 0.39.
      p = std::clamp(1 - (c - h) / (height - g), 0.f, 1.f);
    }
  }
  if (e_scrollBarObj) {
    e_scrollBarObj->node()->SetActive(true);
    e_List->SetNormalizedY(p);
  }
}

void CupRankingBase::destroy() {
  for (const Ref<Node>& panel : m_panels) {
    if (!panel) continue;
    // Detached first so that the old row no longer counts among the children of e_Layout, whose
    // number setupScroll turns into the height.
    panel->SetParent(nullptr);
    panel->Destroy();
  }
  m_panels.clear();
}

void CupRankingBase::Disable() {
  // The rows go but the result and ranking stay, so OnEnable can draw the same page again without
  // another Setup.
  destroy();
  m_state = STATE::INIT;
}

void CupRankingBase::sendRankUsers(int page, bool own_rank) {
  if (!m_result) return;
  // Asks for the phase of the result shown. m_page and m_isOwnRank keep their values until the
  // reply brings new ones, so a failed request leaves the page as it was.
  Network::Send<Network::MessageGetCupRankUsers>(Bind(&CupRankingBase::callbackGetCupRankUsers),
                                                 m_result->cup_type.value_or(0), m_result->target_schedule_value,
                                                 m_result->target_phase_id, page, own_rank);
  m_state = STATE::CONNECT;
  Sound::PlayDecideSE();
}

void CupRankingBase::ClickMatchListButton() {
  // Outside MAIN a tap does nothing, so a second request can't start while one is under way.
  if (!m_result || m_state != STATE::MAIN) return;
  Network::Send<Network::MessageGetUserCupStats>(Bind(&CupRankingBase::callbackGetUserCupStats),
                                                 m_result->cup_type.value_or(0), m_result->target_schedule_value,
                                                 m_result->target_phase_id);
  m_state = STATE::CONNECT;
  Sound::PlayDecideSE();
}

void CupRankingBase::ClickViewChangeButton() {
  if (m_state == STATE::MAIN) sendRankUsers(m_page, !m_isOwnRank);
}

void CupRankingBase::ClickArrowLeftButton() {
  // Turning pages applies to the general ranking, hence the false for the own rank.
  if (m_state == STATE::MAIN) sendRankUsers(m_page - 1, false);
}

void CupRankingBase::ClickArrowRightButton() {
  if (m_state == STATE::MAIN) sendRankUsers(m_page + 1, false);
}

bool CupRankingBase::callbackGetUserCupStats(Network::Message& message) {
  if (message.mCommand != Network::Command::GetUserCupStats) return false;
  if (message.mIsSuccess) {
    m_cupStats = message.As<Network::MessageGetUserCupStats>()->mCupStats;
    // Success doesn't return to MAIN: the page stays covered until its owner acts on this state.
    m_state = STATE::NEXT_MATCH_LIST;
    return true;
  }
  // Set before the status is looked at, so the page can be used again after any failure. Having no
  // statistics is answered here with a dialog and counts as handled.
  m_state = STATE::MAIN;
  if (message.mStatusCode == Network::StatusCode::CUP_NOT_STATS) {
    DialogManager::GetInstance()->CallAppliDialogBase(Text("MSG_CUPSTATS_T_09"), ButtonType::Ok, nullptr, true, {},
                                                      false, platform::TextAlign::Top);
    return true;
  }
  return false;
}

bool CupRankingBase::callbackGetCupRankUsers(Network::Message& message) {
  if (message.mCommand != Network::Command::GetCupRankUsers) return message.mIsSuccess;
  if (message.mIsSuccess) {
    const auto reply = message.As<Network::MessageGetCupRankUsers>();
    m_isOwnRank = reply->mIsOwnRank == 1;
    m_page = reply->mPage;
    // The page stays in the phase shown.
    if (reply->mCupResult && m_result) reply->mCupResult->target_phase_id = m_result->target_phase_id;
    // Setup and generate both look the phase up by the result's phase id, so that id has to be
    // replaced before this call, and Setup has to run before generate reads the new members.
    Setup(reply->mCupResult, reply->mCupRankings, reply->mRankingTotalPage, reply->mPage, reply->mIsOwnRank,
          m_cupPanelId);
    // Called here as well because generate returns before its own clean-up when the reply has no
    // result, and the rows of the former page would stay.
    destroy();
    generate();
    m_state = STATE::MAIN;
    return true;
  }
  // The state remains CONNECT, so the page under the dialog stays covered; closing the dialog
  // loads the cup scene anew.
  if (message.mStatusCode == Network::StatusCode::RANKING_AGGREGATING) {
    DialogManager::GetInstance()->CallAppliDialogBase(
        Format("MSG_CUPMENU_D_21", m_cupName), ButtonType::Ok,
        [](Ref<Dialog>, int) { SceneChanger::Instance()->SceneChange(SceneName::CUP, true); }, true, {}, false,
        platform::TextAlign::Top);
    return true;
  }
  m_state = STATE::MAIN;
  return false;
}
