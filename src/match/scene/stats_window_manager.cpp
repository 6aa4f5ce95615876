/*
 * Fills the statistics window from one of two sources: the match just played, or the record of a
 * past cup match. OnEnable reads the first out of the world's TheGame and the match singletons,
 * while SetCupStats fills the window at once and leaves a pointer that makes OnEnable keep its
 * texts. Both paths set the scores and club names first, because the figure cells and the page
 * headers copy those texts, and both meet in FillCells. The StatsData singleton links the window
 * to the secretary: AdviceKey reads whichever match was written there last. OnStep then follows
 * the scroll position to set the arrows and the title.
 */
#include "match/scene/stats_window_manager.h"
#include "match/scene/scene_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "api/cup_records.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/formation_tables.h"
#include "masterdata/text_data.h"
#include "match/engine/match_records.h"
#include "match/engine/stats_data.h"
#include "match/engine/the_game.h"
#include "match/scene/match_scene.h"
#include "match/session/match_scene_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/scene/world.h"
#include "platform/ui/if_present.h"
#include "platform/ui/text.h"
#include "ui/back_button_manager.h"
#include "ui/controls/page_scroll_rect.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(StatsWindowManager);

namespace {

using namespace match_screen;

using Side = StatsData::Result::Type;

// A part of a page, found by its name however deep the page's layout puts it.
Ref<platform::Text> TextAt(const Ref<Node>& root, std::string_view name) {
  // A null root or a missing node both end as a null text, so a caller can pass the result
  // straight to SetText.
  const Ref<Node> node = root ? root->FindDeep(name) : nullptr;
  return node ? node->Get<platform::Text>() : nullptr;
}

// An id that the formation table lacks gives an empty name, so the cell keeps its caption format
// with nothing filled in.
std::string FormationName(int id) {
  const auto formation = FormationDataManager::Get(id);
  return formation ? formation->name : std::string();
}

// A cup match's possession of 10 or less is in tens of percent.
int CupPossession(int stored) { return stored <= 10 ? stored * 10 : stored; }

// Rows count from zero and are padded to two digits, so row 3 is looked up as "PlayerReview03".
// The node names in the layout must follow this pattern, or the row is not found and stays
// unfilled.
std::string RowName(int row) {
  char name[24];
  std::snprintf(name, sizeof name, "PlayerReview%02d", row);
  return name;
}

}  // namespace

// Without user data nothing is set, not even the opponent's images. Callers that can run in that
// state must set the club names themselves, as SetCupStats does before calling this.
void TeamInfoWindowBase::Init(int opponentEmblemID, int opponentDomainID) {
  const auto& user = GameStateManager::mUserData.mValue();
  if (!user) return;
  // FillPageHeader later copies this formatted text to the user's page, so Init has to run before
  // the evaluation lists are built.
  SetText(ePlayerTeamName, Format("MSG_MATCH_T_STATS_14", user->club_name));
  GameCommonManager::SetEmblemItemImage(ePlayerEmblem, user->emblem_item_id.value_or(0), true);
  GameCommonManager::SetNationalityImage(ePlayerFlag, user->nationality_id.value_or(0), true);
  GameCommonManager::SetEmblemItemImage(eOpponentEmblem, opponentEmblemID, true);
  GameCommonManager::SetNationalityImage(eOpponentFlag, opponentDomainID, true);
}

// The list is a vector of pairs because its order matters: SetCoachEvaluation takes the first
// entry whose threshold the rating reaches. The constants must therefore run from the highest
// threshold to the lowest, or a high rating would stop at a low grade.
StatsWindowManager::StatsWindowManager() {
  coachEvaluationGradingThresholdDictionary = {{"EVALUATING_DIRECTION_1", "MSG_MATCH_T_STATS_31"},
                                               {"EVALUATING_DIRECTION_2", "MSG_MATCH_T_STATS_47"},
                                               {"EVALUATING_DIRECTION_3", "MSG_MATCH_T_STATS_48"},
                                               {"EVALUATING_DIRECTION_4", "MSG_MATCH_T_STATS_49"},
                                               {"EVALUATING_DIRECTION_5", "MSG_MATCH_T_STATS_50"}};
}

std::string StatsWindowManager::RatingText(float rate) {
  // The test comes before the rounding, so 0.96 gives the text and not "1.0". A rating of 0, which
  // stands in for a missing one in the cup lists, ends here too.
  if (rate < 1.0f) return Text("MSG_MATCH_T_STATS_12");
  char text[16];
  // Halves are rounded up by hand, since printf formatting alone rounds an exact tie to the even
  // digit: 6.25 becomes 62.5, then 63 after adding a half and taking the floor, and prints "6.3"
  // instead of "6.2".
  std::snprintf(text, sizeof text, "%.1f", std::floor(rate * 10.0f + 0.5f) / 10.0f);
  return text;
}

void StatsWindowManager::OnEnable() {
  // The first OnStep after enabling consumes this flag and fits the pages to the screen width.
  m_pageResizeFlag = true;
  SetShown(e_SecretaryAdviceButton, true);
  SetShown(e_TutorialTapIcon, false);
  SetText(e_PlayerGreatText, std::string());
  // Switched off again on the last line. There is no return in between, and one added there would
  // leave the loading circle on screen.
  GameStateManager::mInstance()->SetLoadingCircle(true);
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  SetText(eSecretaryBtnText, Text("MSG_MATCH_B_STATS_27"));
  SetText(ePointHyphen, Text("MSG_MATCH_T_STATS_26_HYPHEN"));
  SetShown(eScrollArrowL, true);
  SetShown(eScrollArrowR, true);
  headLineSetting(TitleNameObj::Stats);

  // A past cup match was filled when it was handed over.
  if (m_cupStats) {
  } else if (const Ref<TheGame> game = platform::World::Find<TheGame>()) {
    // The result is dereferenced without a test, so a TheGame found in the world must already hold
    // its GameResult when this window is enabled.
    const GameResult& result = *game->m_GameResult;
    // The header's return button is routed through PushBackButton. With a cup record the callback
    // stays as it is, because PushBackButton then presses the header's return itself.
    MenuCommon::Instance()->SetOnButtonClickReturnCallback([this] { PushBackButton(); });
    // The scores must be in place before createStatsWindow, which copies these two texts into the
    // first cells of the figures page.
    SetText(ePlayerPoint, Format("MSG_MATCH_T_STATS_26", std::to_string(result.playerTeamScore)));
    SetText(eOpponentPoint, Format("MSG_MATCH_T_STATS_26_ENEMY", std::to_string(result.opposingTeamScore)));
    Init(MatchScene::m_OpponentEmblemID, MatchScene::m_OpponentDomainID);
    // Set before CreateEvaluationList, since the opponent's page header takes its club name from
    // this text.
    SetText(eOpponentTeamName, Format("MSG_MATCH_T_STATS_20", result.opponentName));
    createStatsWindow();
    CreateEvaluationList();
    // Without a match scene the title falls back to that of an official career match in the Before
    // menu. A type that yields no title clears the text.
    SetText(eTitleText,
            MatchScene::SettingTitleText(eMatch ? eMatch->GetMatchType() : MatchScene::Type::CAREER_OFFICIAL,
                                         eMatch ? MatchScene::MenuType::Result : MatchScene::MenuType::Before)
                .value_or(std::string()));
    SetCoachEvaluation(result.playerEvaluatingDirection);
  }
  // Reached on each path, including the one where there is neither a cup record nor a TheGame and
  // the figures stay as they were.
  GameStateManager::mInstance()->SetLoadingCircle(false);
}

// In each pair the user's value comes first and the opponent's second, the order FillCells
// expects.
void StatsWindowManager::createStatsWindow() {
  const StatsData::Result& stats = StatsData::GetInstance()->m_Result;
  FillCells(stats.m_Formation, stats.m_Possession, stats.m_SkillActivation, stats.m_ShootNum, stats.m_SetPlay);
}

// Needs a cup record, which it dereferences, and the score texts already set. The formations come
// straight from the record because SetCupStats does not copy them into StatsData, whose own
// m_Formation may belong to another match.
void StatsWindowManager::createStatsWindowCup() {
  const CupStats& cup = *m_cupStats;
  FillCells({cup.user_formation, cup.opponent_formation},
            {CupPossession(cup.GetUserPossession()), CupPossession(cup.GetOpponentPossession())},
            {cup.GetUserSkills(), cup.GetOpponentSkills()}, {cup.GetUserShoots(), cup.GetOpponentShoots()},
            {cup.GetUserSetPlay(), cup.GetOpponentSetPlay()});
}

// Writes cells 0 to 16: the two scores, then five groups of three cells starting at 2, 5, 8, 11
// and 14. A new figure needs its own start index three cells on, so that the groups do not
// overlap.
void StatsWindowManager::FillCells(const std::array<int, 2>& formations, const std::array<int, 2>& possessions,
                                   const std::array<int, 2>& skills, const std::array<int, 2>& shots,
                                   const std::array<int, 2>& set_plays) {
  // Cells past the end of the list bound in the layout are skipped, so a shorter panel shows fewer
  // figures instead of reading out of range.
  const auto cell = [this](int index, const std::string& text) {
    if (index < static_cast<int>(eMainPanelDataText.size())) SetText(eMainPanelDataText[index], text);
  };
  // Fills one group from its heading index: with 5 for possession, the caption goes to cell 5, the
  // user's value to 6 and the opponent's to 7.
  const auto both = [&](int heading, const char* heading_key, const char* player_key, const char* opponent_key,
                        const std::string& player, const std::string& opponent) {
    cell(heading, Text(heading_key));
    cell(heading + 1, Format(player_key, player));
    cell(heading + 2, Format(opponent_key, opponent));
  };
  // Copied as already formatted text, which is why both callers fill the score texts beforehand. A
  // score text that is absent leaves its cell empty.
  cell(MAIN_PANEL_SCORE_PLAYER, ePlayerPoint ? ePlayerPoint->text() : std::string());
  cell(MAIN_PANEL_SCORE_OPPONENT, eOpponentPoint ? eOpponentPoint->text() : std::string());
  both(MAIN_PANEL_FORMATION, "MSG_MATCH_T_STATS_01", "MSG_MATCH_T_STATS_15", "MSG_MATCH_T_STATS_21",
       FormationName(formations[0]), FormationName(formations[1]));
  both(MAIN_PANEL_POSSESSION, "MSG_MATCH_T_STATS_02", "MSG_MATCH_T_STATS_16", "MSG_MATCH_T_STATS_22",
       std::to_string(possessions[0]), std::to_string(possessions[1]));
  both(MAIN_PANEL_SKILL_ACTIVATE, "MSG_MATCH_T_STATS_03", "MSG_MATCH_T_STATS_17", "MSG_MATCH_T_STATS_23",
       std::to_string(skills[0]), std::to_string(skills[1]));
  both(MAIN_PANEL_SHOOT_NUM, "MSG_MATCH_T_STATS_04", "MSG_MATCH_T_STATS_18", "MSG_MATCH_T_STATS_24",
       std::to_string(shots[0]), std::to_string(shots[1]));
  both(MAIN_PANEL_SET_PLAY, "MSG_MATCH_T_STATS_05", "MSG_MATCH_T_STATS_19", "MSG_MATCH_T_STATS_25",
       std::to_string(set_plays[0]), std::to_string(set_plays[1]));
}

// The flags that Init set are replaced here by the nationalities in the match data, so this has to
// come after Init.
void StatsWindowManager::CreateEvaluationList() {
  const MatchSceneData& data = *MatchSceneData::GetInstance();
  GameCommonManager::SetNationalityImage(ePlayerFlag, data.m_PlayerMatchData->m_UserData->m_NationalityId, true);
  GameCommonManager::SetNationalityImage(eOpponentFlag, data.m_OpponentMatchData->m_UserData->m_NationalityId, true);
  FillPage(ePlayerEvaluation, true);
  FillPage(eOpponentEvaluation, false);
}

// The page's flag and club name, and its column captions.
void StatsWindowManager::FillPageHeader(const Ref<Node>& page, bool is_player, int nationality) {
  const Ref<Node> name_window = page->FindDeep("NameWindow00");
  GameCommonManager::SetNationalityImage(name_window ? name_window->Find("Flag") : nullptr, nationality, true);
  // The club name is taken from the main panel's text with its formatting, so the page shows
  // whatever that text holds at this moment.
  SetText(name_window ? name_window->Find("NameText")->Get<platform::Text>() : nullptr,
          is_player ? (ePlayerTeamName ? ePlayerTeamName->text() : std::string())
                    : (eOpponentTeamName ? eOpponentTeamName->text() : std::string()));
  SetText(TextAt(page, "StartingText"), Text("MSG_MATCH_T_STATS_10"));
  SetText(TextAt(page, "ReserveText"), Text("MSG_MATCH_T_STATS_11"));
}

// Rows are handed out by a running counter, not by slot number, so skipped members leave no gap.
// TheGame must exist, which OnEnable has checked before the lists are built.
void StatsWindowManager::FillPage(const Ref<Node>& page, bool is_player) {
  if (!page) return;
  const MatchSceneData& data = *MatchSceneData::GetInstance();
  FillPageHeader(page, is_player,
                 (is_player ? data.m_PlayerMatchData : data.m_OpponentMatchData)->m_UserData->m_NationalityId);

  const Ref<TheGame> game = platform::World::Find<TheGame>();
  const GameResult& result = *game->m_GameResult;
  const Ref<Team> team = is_player ? TeamManager::FindPlayerTeam() : game->m_OpposingTeam;
  const auto& names = is_player ? result.playerTeamMembers : result.opposingTeamMembers;
  const auto& ratings = is_player ? result.playerTeamRatings : result.opposingTeamRatings;
  const auto members = team ? team->Members() : decltype(team->Members()){};
  // A substitution swaps the two footballers' slots, so the slots alone would list the starter who went off among
  // the substitutes; the match's ratings keep whether each footballer started.
  const auto started = [&](int slot) {
    // Matched by the footballer's master id, which does not change with the slot. If a starter in
    // slot 4 is swapped with slot 13, he is found by id with is_starting set and still counts as a
    // starter from slot 13.
    const Ref<Player>& player = members[slot];
    if (player && result.userRatingList) {
      const auto& rated = *result.userRatingList;
      const auto it = std::ranges::find(rated, player->MasterFootballerID(), &Rating::footballer_id);
      if (it != rated.end()) return it->is_starting != 0;
    }
    // Without a rating entry the slot decides: 0 to 10 are the eleven starting places.
    return slot <= 10;
  };
  // The next free row, shared by the loops below through the lambda. Whatever uses a row must
  // advance it exactly once.
  int row = 0;
  const auto list = [&](int slot) {
    const Ref<Player>& player = members[slot];
    if (!player) return;
    // Returns before touching the counter, so the next substitute who did play moves up into this
    // row. The check is limited to the user's side because started looks members up in the user's
    // rating list.
    if (is_player && !started(slot) && ratings[slot] == 0) return;  // A substitute who did not play.
    // A member without a name still uses up a row, which is hidden, so the rows after it do not
    // move up.
    if (names[slot].empty()) {
      HideRow(page, row++);
      return;
    }
    SetRow(page, row++, player, names[slot], ratings[slot]);
  };
  // Two passes over the same slots keep starters in rows 0 to 10 and substitutes from row 11 on.
  // Unused starter rows are hidden in between, so with ten starters row 10 is blank and the first
  // substitute still lands in row 11.
  if (is_player) {
    for (int slot = 0; slot < GameResult::kMemberSlots && row < FIRST_RESERVE_ROW; ++slot)
      if (started(slot)) list(slot);
    while (row < FIRST_RESERVE_ROW) HideRow(page, row++);
    // Rows 11 to 15 leave space for five substitutes; further ones are dropped by the row limit.
    for (int slot = 0; slot < GameResult::kMemberSlots && row < MAX_MEMBER; ++slot)
      if (!started(slot)) list(slot);
  } else {
    // The opponent's members go by slot alone, as the lookup by rating works on the user's list.
    for (int slot = 0; slot <= 10 && row < MAX_MEMBER; ++slot) list(slot);
    for (int slot = 11; slot < GameResult::kMemberSlots && row < MAX_MEMBER; ++slot)
      HideRow(page, row++);  // The opponent's bench is never listed.
  }
  while (row < MAX_MEMBER) HideRow(page, row++);
  // Has to come last, because it decides by which reserve rows the code above left active.
  ShowReserveNotice(page);
}

void StatsWindowManager::SetRow(const Ref<Node>& page, int row, const Ref<Player>& player, const std::string& name,
                                float rate) {
  // A layout with fewer row panels is accepted: a member whose panel is missing is not shown,
  // though the row still counts as used.
  const Ref<Node> panel = page->FindDeep(RowName(row));
  if (!panel) return;
  panel->SetActive(true);
  SetText(TextAt(panel, "Name"), Format("MSG_COMMON_T_PLAYERNAME", name, player->mPlayingYear));
  SetText(TextAt(panel, "Point"), Format("MSG_MATCH_T_STATS_35", RatingText(rate)));
  GameCommonManager::SetPositionImage(panel->Find("Position"), player->mPositionCategory);
  // The badge shows only when SetRarityShortImage reports success for this rarity, so a reused row
  // does not keep an earlier badge visible.
  if (const Ref<Node> rare = panel->Find("Rare"))
    rare->SetActive(GameCommonManager::SetRarityShortImage(rare, player->mRarityType));
}

void StatsWindowManager::HideRow(const Ref<Node>& page, int row) { SetShown(page->FindDeep(RowName(row)), false); }

// Reads the state of the row panels instead of counting members, so it works alike for both
// sources, provided that the rows are already filled or hidden.
void StatsWindowManager::ShowReserveNotice(const Ref<Node>& page) {
  if (!page) return;
  bool any = false;
  for (int row = FIRST_RESERVE_ROW; row < MAX_MEMBER && !any; ++row) {
    const Ref<Node> panel = page->FindDeep(RowName(row));
    any = panel && panel->active();
  }
  SetShown(page->FindDeep("NoReserves"), !any);
}

// A null record is stored too, which puts the window back to showing the played match at the next
// OnEnable, but the texts are left as they are.
void StatsWindowManager::SetCupStats(std::shared_ptr<CupStats> _cup_stats) {
  const Ref<DialogManager> dialogs = DialogManager::GetInstance();
  // Counts as a network access while the window is being filled. The matching release at the end
  // sits outside the null check, so a null record is balanced as well.
  dialogs->AddNetworkAccess();
  m_cupStats = std::move(_cup_stats);
  if (m_cupStats) {
    const CupStats& cup = *m_cupStats;
    // Written to the shared result so that AdviceKey speaks about this cup match. The possession
    // border and the formations in it are not touched.
    StatsData::Result& stats = StatsData::GetInstance()->m_Result;
    stats.m_IsWin = cup.GetUserScore() > cup.GetOpponentScore();
    stats.m_IsDraw = cup.GetUserScore() == cup.GetOpponentScore();
    // CupPossession brings both stored forms to percent: 6 becomes 60, 10 becomes 100, and 55
    // stays 55. AdviceKey compares the user's value with the border, so the raw figure would look
    // far too low.
    stats.m_Possession = {CupPossession(cup.GetUserPossession()), CupPossession(cup.GetOpponentPossession())};
    stats.m_SkillActivation = {cup.GetUserSkills(), cup.GetOpponentSkills()};
    stats.m_ShootNum = {cup.GetUserShoots(), cup.GetOpponentShoots()};
    stats.m_SetPlay = {cup.GetUserSetPlay(), cup.GetOpponentSetPlay()};

    const auto& user = GameStateManager::mUserData.mValue();
    const auto& opponent = cup.other_user;
    // Init writes this name again when there is user data. When there is none, Init returns early
    // and this line is what clears an older name.
    SetText(ePlayerTeamName, Format("MSG_MATCH_T_STATS_14", user ? user->club_name : std::string()));
    SetText(eOpponentTeamName, Format("MSG_MATCH_T_STATS_20", opponent ? opponent->club_name : std::string()));
    SetText(ePlayerPoint, Format("MSG_MATCH_T_STATS_26", std::to_string(cup.GetUserScore())));
    SetText(eOpponentPoint, Format("MSG_MATCH_T_STATS_26_ENEMY", std::to_string(cup.GetOpponentScore())));
    // The flag set from the last argument is short-lived: CreateEvaluationListCup replaces it with
    // the opponent's nationality.
    Init(opponent ? opponent->emblem_item_id : 0, opponent ? opponent->division_id : 0);
    createStatsWindowCup();
    CreateEvaluationListCup();

    std::string title = cup.GetCupName();
    // A challenge cup is titled by its name alone; other cup types get the separator and the phase
    // name after it.
    if (cup.cup_type != static_cast<int>(CUP_TYPE::CHALLENGE_CUP))
      title += Text("MSG_COMMON_T_PARTITION4FRACTION") + cup.GetCupPhaseName();
    SetText(eTitleText, title);
  }
  if (dialogs->IsNetworkAccess()) dialogs->SubNetworkAccess();
}

void StatsWindowManager::CreateEvaluationListCup() {
  const auto& user = GameStateManager::mUserData.mValue();
  const int own_nationality = user ? user->nationality_id.value_or(0) : 0;
  const int their_nationality = m_cupStats && m_cupStats->other_user ? m_cupStats->other_user->nationality_id : 0;
  GameCommonManager::SetNationalityImage(ePlayerFlag, own_nationality, true);
  GameCommonManager::SetNationalityImage(eOpponentFlag, their_nationality, true);
  if (ePlayerEvaluation) FillPageHeader(ePlayerEvaluation, true, own_nationality);
  if (eOpponentEvaluation) FillPageHeader(eOpponentEvaluation, false, their_nationality);
  if (!m_cupStats) return;

  // A rating row of the cup's own record; false when its footballer cannot be shown.
  const auto show = [this](const Ref<Node>& page, int row, const Rating& entry, bool needs_rate) {
    const Ref<Node> panel = page->FindDeep(RowName(row));
    if (!panel) return false;
    // Hidden first, so that each early return below leaves the row blank instead of showing what
    // it held before.
    panel->SetActive(false);
    const auto master = PcFootballerDataManager::Get(entry.footballer_id);
    if (!master) return false;
    // The name stored with the match is preferred, and the master name fills in when it is absent
    // or empty.
    const std::string name =
        entry.footballer_name && !entry.footballer_name->empty() ? *entry.footballer_name : master->name;
    if (name.empty() || (needs_rate && entry.rate.value_or(0) == 0)) return false;
    panel->SetActive(true);
    SetText(TextAt(panel, "Name"), Format("MSG_COMMON_T_PLAYERNAME", name, master->playing_year));
    SetText(TextAt(panel, "Point"), Format("MSG_MATCH_T_STATS_35", RatingText(entry.rate.value_or(0))));
    SetPositionIconCup(static_cast<int>(master->position_id), panel);
    SetRarityIconCup(master->other_pc_footballers_specialty_id, panel);
    return true;
  };

  // Counts the rows really shown. An entry that show rejects does not advance it, so the next
  // footballer takes the same row and the user's list has no gaps.
  int used = 0;
  if (ePlayerEvaluation && m_cupStats->user_rating_footballers) {
    for (const Rating& entry : *m_cupStats->user_rating_footballers) {
      // Footballer id 0 marks the coach's entry, whose rate becomes the grade and uses no row.
      if (entry.footballer_id == 0) {
        SetCoachEvaluation(entry.rate.value_or(0));  // The coach.
        continue;
      }
      // Skips instead of leaving the loop, since the coach's entry may still follow after the rows
      // are full.
      if (used >= MAX_MEMBER) continue;
      if (show(ePlayerEvaluation, used, entry, true)) ++used;
    }
  }
  for (int row = used; ePlayerEvaluation && row < MAX_MEMBER; ++row) HideRow(ePlayerEvaluation, row);
  ShowReserveNotice(ePlayerEvaluation);

  if (!eOpponentEvaluation) return;
  const auto& theirs = m_cupStats->opponent_rating_footballers;
  // Here the row equals the position in the record, so an entry that cannot be shown leaves a
  // blank row. Ratings of 0 are accepted on this side.
  for (int row = 0; row < MAX_MEMBER; ++row) {
    HideRow(eOpponentEvaluation, row);
    if (theirs && row < static_cast<int>(theirs->size())) show(eOpponentEvaluation, row, (*theirs)[row], false);
  }
  ShowReserveNotice(eOpponentEvaluation);
}

void StatsWindowManager::SetPositionIconCup(int position, const Ref<Node>& panel) {
  GameCommonManager::SetPositionImage(panel->Find("Position"), position);
}

void StatsWindowManager::SetRarityIconCup(int id, const Ref<Node>& panel) {
  if (const Ref<Node> rare = panel->Find("Rare")) rare->SetActive(GameCommonManager::SetRarityShortImage(rare, id));
}

// When no threshold is reached the grade stays empty, and the text is still written so that an
// earlier grade does not remain.
void StatsWindowManager::SetCoachEvaluation(float ratingPoint) {
  std::string grade;
  for (const auto& [constant, text_key] : coachEvaluationGradingThresholdDictionary) {
    if (MatchConstantDataManager::GetFloatValue(constant) <= ratingPoint) {
      grade = Text(text_key);
      break;
    }
  }
  SetText(e_PlayerSupervisorEvaluationText, Format("MSG_MATCH_T_STATS_30", grade));
}

void StatsWindowManager::OnStep() {
  if (!ePageScrollRect) return;
  // Reads and clears the flag in one step, so the pages are adjusted once per enabling and not on
  // each frame.
  if (std::exchange(m_pageResizeFlag, false)) {
    ePageScrollRect->AdjustPageSettingsFromScreenWidth();
    ePageScrollRect->InitLockWindow();
  }
  const int page = ePageScrollRect->GetCurrentPage();
  const int last = ePageScrollRect->ePageNum - 1;
  // The first page is tested before the last, so with a single page the window counts as the
  // user's ratings.
  if (page == 0) {
    SetShown(eScrollArrowL, false);
    SetShown(eScrollArrowR, true);
    headLineSetting(TitleNameObj::ReviewUser);
  } else if (page == last) {
    SetShown(eScrollArrowL, true);
    SetShown(eScrollArrowR, false);
    headLineSetting(TitleNameObj::ReviewOpponent);
  } else {
    SetShown(eScrollArrowL, true);
    SetShown(eScrollArrowR, true);
    headLineSetting(TitleNameObj::Stats);
  }
  BackButtonManager::Instance()->BackButtonProc(node());
}

void StatsWindowManager::headLineSetting(TitleNameObj label) {
  switch (label) {
    case TitleNameObj::Stats:
      return SetText(eTitleOver, Text("MSG_MATCH_T_STATS_07"));
    case TitleNameObj::ReviewUser:
      return SetText(eTitleOver, Text("MSG_MATCH_T_STATS_08"));
    case TitleNameObj::ReviewOpponent:
      return SetText(eTitleOver, Text("MSG_MATCH_T_STATS_09"));
    default:
      return;
  }
}

// The match scene takes precedence. With neither a match scene nor a cup record the button does
// nothing.
void StatsWindowManager::PushBackButton() {
  if (eMatch) {
    eMatch->GoToResultScene();
  } else if (m_cupStats && MenuCommon::IsInstance()) {
    // A past cup match's figures, opened from a ranking: back goes where the header's return button goes.
    MenuCommon::Instance()->OnButtonClickReturn();
  }
}

// Picks the first figure in which the user did poorly, in the order possession, skills, shots, set
// plays; row 4 means none did. Each row has three texts, for a win, a draw and a loss.
std::string StatsWindowManager::AdviceKey() {
  const StatsData::Result& stats = StatsData::GetInstance()->m_Result;
  int row = 4;
  // Possession is measured against a fixed border and equality counts as poor. The later figures
  // are compared with the opponent's, where a tie passes on to the next.
  if (stats.m_Possession[Side::Player] <= stats.m_PossessionBorder) {
    row = 0;
  } else if (stats.m_SkillActivation[Side::Player] < stats.m_SkillActivation[Side::Opponent]) {
    row = 1;
  } else if (stats.m_ShootNum[Side::Player] < stats.m_ShootNum[Side::Opponent]) {
    row = 2;
  } else if (stats.m_SetPlay[Side::Player] < stats.m_SetPlay[Side::Opponent]) {
    row = 3;
  }
  const int column = stats.m_IsWin ? 0 : stats.m_IsDraw ? 1 : 2;
  char key[40];
  // Keys run from 01 to 15: fewer skills than the opponent in a draw gives 1 * 3 + 1 + 1 = 5, so
  // "_05", and a loss with no poor figure gives 4 * 3 + 2 + 1 = 15.
  std::snprintf(key, sizeof key, "MESS_MATCH_RESULT_S_STATS_%02d", row * 3 + column + 1);
  return key;
}

void StatsWindowManager::OnClickSecretaryButton() {
  Sound::PlayDecideSE();
  DialogManager::GetInstance()->CallSecretaryDialog(Text("MSG_TOP_S_ADVICE"),
                                                    GameStateManager::GetAssistantMessage(AdviceKey()), nullptr);
}
