/*
 * Shows what a cup match brought: the day and week totals count up, badges follow, and a list
 * reveals the points row by row. The window is a small state machine: InitWindow starts the
 * counts, OnStep waits for them, BadgeStep chooses the badges, and OnStep waits again until those
 * finish. GuildScoreEvaluate runs apart from it, filling its lines when enabled and uncovering
 * them on a timer or all at once on a tap. The match's record holds steps, not points; each step
 * is turned into points through tables of game constant names.
 */
#include "union/cup/union_score_result_window.h"

#include <cmath>

#include "api/union_cup_records.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "match/engine/the_game.h"
#include "match/session/match_scene_data.h"
#include "platform/base/format.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "ui/controls/animation_controler.h"
#include "ui/controls/score_change_effect.h"
#include "union/cup/union_cup_data_manager.h"

REGISTER_COMPONENT(UnionScoreResultWindow);
REGISTER_COMPONENT(GuildScoreEvaluateLine);
REGISTER_COMPONENT(GuildScoreEvaluate);

namespace {

std::string Text(std::string_view key) { return TextDataManager::Change(key); }

template <class... Args>
std::string Format(std::string_view key, const Args&... args) {
  return Utility::StringFormat(TextDataManager::Change(key), args...);
}

// The finish flag is set together with the visibility. A hidden badge counts as finished, so
// OnStep does not wait for it, while a shown one holds the window in its badge state until the
// flag turns true.
void Show(const Ref<AnimationControler>& badge, bool show) {
  if (!badge) return;
  badge->m_IsFinish = !show;
  badge->node()->SetActive(show);
}

}  // namespace

// The data manager, its messenger, both count effects, the stage title and the match limit
// constant must exist when this is called. The badges are optional.
void UnionScoreResultWindow::InitWindow() {
  const auto union_cup = UnionCupDataManager::GetInstance();
  const auto& messenger = *union_cup->mMessanger;
  const int day = union_cup->mGuildCupDay;
  const int day_before = messenger.GetPrevGetPoint(day);
  const int day_after = messenger.GetCurrentGetPoint(day);
  const auto& before = messenger.mPrevUserGuildCupResult();
  const auto& after = messenger.mCurrentUserGuildCupResult();
  // A missing result or week total counts as 0, so a user with no earlier result sees the week
  // count start from 0.
  const int week_before = before ? before->week_total_point.value_or(0) : 0;
  const int week_after = after ? after->week_total_point.value_or(0) : 0;

  m_state = State::SCORE_EFFECT_WAIT;
  // Badges left from an earlier showing are hidden before the window appears; BadgeStep decides on
  // them anew.
  Show(e_ScoreBadgeAnim, false);
  Show(e_TotalScoreBadgeAnim, false);
  node()->SetActive(true);

  // Each count shows the value before the match and then runs to the one after it.
  const auto count = [](const Ref<ScoreChangeEffect>& effect, int from, int to) {
    effect->e_Target->SetText(Format(effect->e_TextFormat, std::to_string(from)));
    // True only when a count has been started. From 120 to 150 the text begins at 120 and the
    // effect runs; from 150 to 150 the text stays and nothing is started.
    return from != to && effect->EffectStart(to, from, 0);
  };
  // The two results are stored separately so that both counts are started. Joined in one condition
  // with ||, a running day count would keep the week count from starting.
  const bool day_counts = count(e_ScoreEffect, day_before, day_after);
  const bool week_counts = count(e_TotalScoreEffect, week_before, week_after);

  const auto max_games = GameConstantDataManager::Get("GUILD_CUP_DAY_MAX_GAME");
  e_StageTitle->SetText(Format("MSG_MATCH_BEFORE_T_MATCHCLASS_04", std::to_string(day),
                               std::to_string(union_cup->mMatchCount), std::to_string(max_games->intValue)));
  // When no count was started there is nothing to wait for, so the badges come at once.
  if (!day_counts && !week_counts) BadgeStep();
}

void UnionScoreResultWindow::OnStep() {
  if (m_state == State::SCORE_EFFECT_WAIT) {
    if (e_ScoreEffect->IsEffectEnd() && e_TotalScoreEffect->IsEffectEnd()) BadgeStep();
  } else if (m_state == State::BADGE_EFFECT_WAIT) {
    // A missing badge does not hold up the window. Once the state is EFFECT_END neither branch
    // applies, and further steps do nothing.
    if ((!e_ScoreBadgeAnim || e_ScoreBadgeAnim->m_IsFinish) &&
        (!e_TotalScoreBadgeAnim || e_TotalScoreBadgeAnim->m_IsFinish))
      m_state = State::EFFECT_END;
  }
}

void UnionScoreResultWindow::BadgeStep() {
  const auto& messenger = *UnionCupDataManager::GetInstance()->mMessanger;
  const auto& before = messenger.mPrevUserGuildCupResult();
  const auto& after = messenger.mCurrentUserGuildCupResult();
  // A best must be beaten, not equalled: after 300, another 300 earns no badge and 310 does.
  // Without an earlier result or maximum, the new result counts as the best.
  const bool week_best = after && (!before || !before->week_max_point ||
                                   (after->week_max_point && *before->week_max_point < *after->week_max_point));
  Show(e_ScoreBadgeAnim, week_best);
  // Awards alone decide the total's badge, whatever the best was. Without them the window waits
  // only if the best's badge was called for, and otherwise ends here.
  if (messenger.mWeekTotalPointAwards) {
    Show(e_TotalScoreBadgeAnim, true);
    m_state = State::BADGE_EFFECT_WAIT;
  } else {
    Show(e_TotalScoreBadgeAnim, false);
    m_state = week_best ? State::BADGE_EFFECT_WAIT : State::EFFECT_END;
  }
}

namespace {

using ROW = GuildScoreEvaluate::ROW;

// A point table: the game constant of each step.
std::vector<std::string> Steps(std::string_view prefix, int count) {
  std::vector<std::string> names;
  // Names are numbered from 0, so a count of 11 gives the endings 0 to 10.
  for (int step = 0; step < count; ++step) names.push_back(platform::Format("{0}{1}", prefix, step));
  return names;
}

// A step outside its table brings no points.
int PointOf(const std::vector<std::string>& table, int step) {
  // The range is checked before the table is indexed: with 11 names, steps 0 to 10 are looked up
  // and 11 gives 0. A constant named in a table has to exist, since its row is read directly.
  if (step < 0 || step >= static_cast<int>(table.size())) return 0;
  return GameConstantDataManager::Get(table[step])->intValue;
}

// A name's position in its list is the step that selects it, so the order of the entries carries
// meaning.
struct Tables {
  std::vector<std::string> participant{"GUILD_CUP_MATCH_JOIN_1", "GUILD_CUP_MATCH_JOIN_1"};
  // Loss, draw and win stand for match_result 0, 1 and 2. The level difference tables below and
  // the result texts in Evaluate use the same order, so the three must change together.
  std::vector<std::string> result{"GUILD_CUP_MATCH_RESULT_LOSE", "GUILD_CUP_MATCH_RESULT_DRAW",
                                  "GUILD_CUP_MATCH_RESULT_WIN"};
  std::vector<std::string> score = Steps("GUILD_CUP_MATCH_SCORE_", 11);
  std::vector<std::string> goal_difference = Steps("GUILD_CUP_MATCH_GOAL_DIFF_", 11);
  std::vector<std::string> possession = Steps("GUILD_CUP_MATCH_POSSESSION_", 11);
  std::vector<std::string> win_streak = Steps("GUILD_CUP_MATCH_CONSECUTIVE_VICTORY_", 11);
  std::vector<std::string> score_continue = Steps("GUILD_CUP_MATCH_CONSECUTIVE_SCORE_", 11);
  std::vector<std::string> scoreless = Steps("GUILD_CUP_MATCH_CONSECUTIVE_SCORELESS_", 11);
  // This table has ten steps, 0 to 9, one fewer than the other numbered lists of single steps.
  std::vector<std::string> lose_streak_escape = Steps("GUILD_CUP_MATCH_CONSECUTIVE_DEFEATS_", 10);
  std::vector<std::vector<std::string>> level_difference{Steps("GUILD_CUP_MATCH_LEVEL_DIFF_LOSE_", 6),
                                                         Steps("GUILD_CUP_MATCH_LEVEL_DIFF_DRAW_", 6),
                                                         Steps("GUILD_CUP_MATCH_LEVEL_DIFF_WIN_", 6)};
};

const Tables& PointTables() {
  // Built once, on first use. It holds only names, so PointOf still reads the current value of a
  // constant at each lookup.
  static const Tables tables;
  return tables;
}

// Indexed by the ROW value, so the titles must stay in the order of that enum. A row added without
// its title would leave a null pointer at the end.
constexpr const char* kTitles[GuildScoreEvaluate::kRows] = {"MSG_GUILDCUP_T_GAMEENTER",
                                                            "MSG_GUILDCUP_T_DECISION",
                                                            "MSG_GUILDCUP_T_SCORE",
                                                            "MSG_GUILDCUP_T_SCORECOUNT",
                                                            "MSG_GUILDCUP_T_POSSESSION",
                                                            "MSG_GUILDCUP_T_CONSECUTIVEVICTORIES",
                                                            "MSG_GUILDCUP_T_SERIESSCORE",
                                                            "MSG_GUILDCUP_T_SERIESPOINTLOSTNOT",
                                                            "MSG_GUILDCUP_T_SUCCESSIVEDEFEATSESCAPE",
                                                            "MSG_GUILDCUP_T_LEVELDIFFERENCE",
                                                            "MSG_GUILDCUP_T_TOTAL"};

// Unlike PointOf, this accepts a missing constant and gives 0, which LevelDifferenceText takes as
// having no step size.
int Constant(const char* name) {
  const auto constant = GameConstantDataManager::GetConstantData(name);
  return constant ? constant->intValue : 0;
}

std::string LevelDifferenceText(int step) {
  if (step < 1) return Text("MSG_GUILDCUP_T_LEVELDIFFERENCE3");
  const int unit = Constant("GUILD_CUP_MATCH_LEVEL_DIFF_UNIT");
  const int max = Constant("GUILD_CUP_MATCH_LEVEL_DIFF_MAX");
  // Without a step size every difference is the widest.
  if (unit <= 0 || step >= std::ceil(static_cast<float>(max) / static_cast<float>(unit)))
    return Format("MSG_GUILDCUP_T_LEVELDIFFERENCE4", std::to_string(max));
  // Each step covers one unit of levels. With a unit of 10 and a maximum of 45, step 1 reads 1 to
  // 10 and step 4 reads 31 to 40; 45 / 10 rounds up to 5, so step 5 and above take the text with
  // the maximum instead.
  return Format("MSG_GUILDCUP_T_LEVELDIFFERENCE2", std::to_string(unit * (step - 1) + 1), std::to_string(unit * step));
}

// The step only counts a lead, so a draw and a loss share step 0; the match's own score tells them apart, as a
// 2-4 loss is a difference of -2 and not none. Without the match the step is all there is.
std::string GoalDifferenceText(int step) {
  const Ref<TheGame> game = platform::World::Find<TheGame>();
  if (!game || !game->m_GameResult) {
    return step < 1 ? Text("MSG_GUILDCUP_T_SCORECOUNT3") : Format("MSG_GUILDCUP_T_SCORECOUNT2", std::to_string(step));
  }
  const int difference = game->m_GameResult->playerTeamScore - game->m_GameResult->opposingTeamScore;
  // Only the wording uses the match's score, while the points still go by the step. A 3-1 win
  // fills the text with 2, a 1-1 draw reads 0 and a 2-4 loss reads -2.
  return difference >= 1 ? Format("MSG_GUILDCUP_T_SCORECOUNT2", std::to_string(difference))
                         : std::to_string(difference);
}

// What happened and the points it brought.
std::pair<std::string, int> Evaluate(ROW row, const ResultGetPoint& p) {
  const Tables& t = PointTables();
  // Values below `from` get the fixed text and the others get `shown` filled in. The two numbers
  // are separate because the one displayed need not be the step itself.
  const auto counted = [](int value, int from, const char* none, const char* some, int shown) {
    return value < from ? Text(none) : Format(some, std::to_string(shown));
  };
  switch (row) {
    case ROW::PARTICIPANT:
      return {Text("MSG_GUILDCUP_T_GAMEENTER02"), PointOf(t.participant, p.match_join)};
    case ROW::RESULT: {
      static constexpr const char* kResults[] = {"MSG_GUILDCUP_T_LOSE", "MSG_COMMON_T_DRAW01", "MSG_GUILDCUP_T_WIN"};
      // A result outside 0 to 2 must not index the texts; it gives an empty text, and PointOf
      // brings it no points.
      const bool known = p.match_result >= 0 && p.match_result < 3;
      return {known ? Text(kResults[p.match_result]) : std::string(), PointOf(t.result, p.match_result)};
    }
    case ROW::SCORE:
      return {Format("MSG_GUILDCUP_T_SCORE2", std::to_string(p.match_score)), PointOf(t.score, p.match_score)};
    case ROW::GOAL_DIFFERENCE:
      return {GoalDifferenceText(p.match_goal_diff), PointOf(t.goal_difference, p.match_goal_diff)};
    case ROW::POSSESSION:
      // The possession step counts tens: step 6 is displayed as 60, and step 0 takes the fixed
      // text.
      return {counted(p.match_possession, 1, "MSG_GUILDCUP_T_POSSESSION3", "MSG_GUILDCUP_T_POSSESSION2",
                      p.match_possession * 10),
              PointOf(t.possession, p.match_possession)};
    case ROW::WIN_STREAK: {
      const int value = p.match_consecutive_victory;
      // A first win has a text of its own; 0 takes the fixed text, and from 2 on the number is
      // filled in.
      return {value == 1 ? Text("MSG_GUILDCUP_T_CONSECUTIVEVICTORIES4")
                         : counted(value, 1, "MSG_GUILDCUP_T_CONSECUTIVEVICTORIES3",
                                   "MSG_GUILDCUP_T_CONSECUTIVEVICTORIES2", value),
              PointOf(t.win_streak, value)};
    }
    case ROW::SCORE_CONTINUE:
      // Only the text waits for a run of 2. A run of 1 reads as none, yet its points are still
      // looked up at step 1.
      return {counted(p.match_consecutive_score, 2, "MSG_GUILDCUP_T_SERIESSCORE3", "MSG_GUILDCUP_T_SERIESSCORE2",
                      p.match_consecutive_score),
              PointOf(t.score_continue, p.match_consecutive_score)};
    case ROW::SCORELESS:
      return {counted(p.match_consecutive_scoreless, 2, "MSG_GUILDCUP_T_SERIESPOINTLOSTNOT3",
                      "MSG_GUILDCUP_T_SERIESPOINTLOSTNOT2", p.match_consecutive_scoreless),
              PointOf(t.scoreless, p.match_consecutive_scoreless)};
    case ROW::LOSE_STREAK_ESCAPE:
      return {counted(p.match_consecutive_defeats, 1, "MSG_GUILDCUP_T_SUCCESSIVEDEFEATSESCAPE2",
                      "MSG_GUILDCUP_T_SUCCESSIVEDEFEATSESCAPE3", p.match_consecutive_defeats),
              PointOf(t.lose_streak_escape, p.match_consecutive_defeats)};
    case ROW::LEVEL_DIFFERENCE: {
      // The result picks one of the three inner tables directly, before PointOf can check
      // anything, so it has to be checked here.
      const bool known = p.match_result >= 0 && p.match_result < 3;
      return {LevelDifferenceText(p.match_level_diff),
              known ? PointOf(t.level_difference[p.match_result], p.match_level_diff) : 0};
    }
    default:
      return {};
  }
}

}  // namespace

std::array<std::string, 3> GuildScoreEvaluate::RowTexts(ROW row) {
  const auto& points = MatchSceneData::GetInstance()->mGuildCupResultGetPoint;
  // Stands in when the match has no point record. It is declared at this level because p may refer
  // to it until the function returns.
  const ResultGetPoint none;
  const ResultGetPoint& p = points ? *points : none;
  const int index = static_cast<int>(row);
  // This check must come before kTitles is indexed.
  if (index < 0 || index >= kRows) return {};
  if (row == ROW::TOTAL) {
    int total = 0;
    // The total is added up from the same evaluation that fills the rows, so it agrees with the
    // points listed above it. This relies on TOTAL coming after the rows it sums.
    for (int other = 0; other < static_cast<int>(ROW::TOTAL); ++other)
      total += Evaluate(static_cast<ROW>(other), p).second;
    return {Text(kTitles[index]), std::string(), Format("MSG_GUILD_T_GUILDCUPPOIN", total)};
  }
  const auto [result, point] = Evaluate(row, p);
  return {Text(kTitles[index]), result, Format("MSG_GUILD_T_GUILDCUPPOIN", point)};
}

void GuildScoreEvaluate::Init() {
  // Lines and columns are limited by what the scene provides as well as by the data, so a layout
  // with fewer of them is filled as far as it goes.
  for (int row = 0; row < kRows && row < static_cast<int>(eEvaluateLine.size()); ++row) {
    const auto& line = eEvaluateLine[row];
    if (!line) continue;
    const auto texts = RowTexts(static_cast<ROW>(row));
    for (size_t column = 0; column < texts.size() && column < line->eText.size(); ++column) {
      if (line->eText[column]) line->eText[column]->SetText(texts[column]);
    }
  }
}

// Each enabling starts the reveal over: texts are filled from the current match, all lines are
// hidden, and the timer and row counter return to 0.
void GuildScoreEvaluate::OnEnable() {
  Init();
  for (const auto& line : eEvaluateLine) {
    if (line) line->node()->SetActive(false);
  }
  m_elapsed_time = 0;
  m_visible_no = 0;
  const auto wait = GameConstantDataManager::GetConstantData("GUILD_CUP_SCORE_LIST_WAIT_TIME");
  // Without the constant the rate is divided by itself, which gives an interval of 1. The cast
  // keeps the fraction when the constant is not a multiple of the rate.
  m_intervalTime = static_cast<float>(wait ? wait->intValue : INTERBVAL_RATE) / INTERBVAL_RATE;
}

void GuildScoreEvaluate::Reveal(int row, bool with_sound) {
  // A row without a line is passed over silently, but OnStep still counts it and spends an
  // interval on it.
  if (row >= static_cast<int>(eEvaluateLine.size()) || !eEvaluateLine[row]) return;
  eEvaluateLine[row]->node()->SetActive(true);
  if (with_sound) Sound::Play(Sound::SE::ID_003);
}

void GuildScoreEvaluate::OnStep() {
  // m_visible_no is both the number of rows already handled and the index of the next one; at
  // kRows the reveal is over.
  if (m_visible_no >= kRows) return;
  m_elapsed_time += platform::Time::Delta();
  if (m_elapsed_time < m_intervalTime) return;
  Reveal(m_visible_no, true);
  // The timer restarts from 0 and drops any surplus, so one long frame uncovers a single line and
  // not several at once.
  m_elapsed_time = 0;
  ++m_visible_no;
}

void GuildScoreEvaluate::OnClick() {
  if (m_visible_no >= kRows) return;
  // The remaining lines come without their own sounds, and one decide sound answers the tap.
  // Setting the counter to kRows then stops OnStep and makes further taps do nothing.
  for (int row = m_visible_no; row < kRows; ++row) Reveal(row, false);
  m_elapsed_time = 0;
  m_visible_no = kRows;
  Sound::PlayDecideSE();
}
