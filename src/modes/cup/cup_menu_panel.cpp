/*
 * Fills the menu for the cup phase being played: standing, main award, time left, games played and
 * the lines on which ranks go on or change grade. Init clears what the previous cup left, runs the
 * one init method that fits the cup type, and then builds the score and award texts from the
 * fields that method set, so its inner order matters. The per-type methods read master data rows
 * and return early when one is missing, which leaves the cleared values in place. Stadium and
 * experience go to the shared current cup data in GameStateManager, while the closing time goes
 * back to the caller.
 */
#include "modes/cup/cup_menu_panel.h"

#include <algorithm>
#include <cstdlib>

#include "api/cup_records.h"
#include "avatar/stadium_manager.h"
#include "core/cup_info_all.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/tables/phase_tables.h"
#include "masterdata/tables/skill_tables.h"
#include "masterdata/tables/team_skill_tables.h"
#include "masterdata/text_data.h"
#include "modes/cup/cup_ui.h"
#include "platform/ui/image.h"
#include "squad/profile/profile_window.h"
#include "title/simple_tutorial_manager.h"
#include "ui/controls/lock_base.h"

REGISTER_COMPONENT(CupMenuPanelGradeInfo);
REGISTER_COMPONENT(CupMenuPanel);

using cup_ui::Show;

namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }
std::string Grade(int grade) { return CupScene::GradeWord(grade); }
std::string Rank(int rank) { return CupScene::GetRankStr(rank); }

}  // namespace

// Switches both plates together. The second may be hidden again right after by hideEmptyPlate, so
// this has to come first.
void CupMenuPanelGradeInfo::setBaseActive(bool active) {
  Show(e_TextBase1, active);
  Show(e_TextBase2, active);
}

// Writes up to three lines, depending on the stage of the cup and on whether this is its last
// phase. Grades are numbered from 1 at the top, so a better grade is a smaller number. Without a
// schedule or phase nothing is touched, and the lines keep what they said before.
void CupMenuPanelGradeInfo::SetNormalCupInfo(const std::shared_ptr<CupScheduleData>& now_schedule_data, int phase_num,
                                             int phase_panel_num, const std::shared_ptr<CupPhaseData>& phase_data,
                                             int current_rank, int current_grade) {
  if (!now_schedule_data || !phase_data) return;
  clearLines();
  const int step = now_schedule_data->world_cup_type;
  const int upper = phase_data->upper_user_count;
  const int lower = phase_data->lower_user_count;
  const int r = current_rank;
  const int g = current_grade;
  // Phases count from 1, so the last one has the same number as there are phase panels.
  const bool is_final = phase_num == phase_panel_num;
  // The largest grade number that a stage allows, used below as the floor for moving down. Types 1
  // and 2 end at GRADE_F and type 3 at GRADE_G.
  const int lowest = step == 1 || step == 2 ? static_cast<int>(CUP_GRADE::GRADE_F)
                     : step == 3            ? static_cast<int>(CUP_GRADE::GRADE_G)
                                            : 0;
  // The grade in which the club would enter the next cup. The last phase of type 1 starts the
  // reckoning from GRADE_A, whatever the current grade; other cases start from the current grade.
  int entry = step == 1 && is_final ? static_cast<int>(CUP_GRADE::GRADE_A) : g;
  // A rank within the upper limit gains a grade, but never beyond 1. With upper 4, lower 10 and a
  // start at grade 3, rank 2 gives 2, rank 7 keeps 3 and rank 12 gives 4, provided the floor
  // allows it.
  if (r != 0 && r <= upper) {
    entry = std::max(entry - 1, 1);
  } else if (r == 0 || r >= lower) {
    // Rank 0 counts as a drop as well, which is why the branch above excludes it before comparing
    // with the upper limit: 0 would otherwise pass as a very good rank.
    entry = std::min(entry + 1, lowest);
  }
  // The neighbouring grades for the texts, held inside the range: at grade 1 the grade above is 1
  // again, and at the lowest grade the one below is that same grade.
  const int up = std::max(g - 1, 1);
  const int down = std::min(g + 1, lowest);

  if (step == static_cast<int>(CUP_STEP::IN_COUNTRY)) {
    if (is_final) {
      // There may be no cup after this one, in which case the text is formatted with an empty
      // name.
      const auto next = CupScheduleDataManager::GetNextCup(now_schedule_data);
      cup_ui::SetText(e_InfoText1, Utility::StringFormat(Text("MSG_CUPTOP_T_13"), next ? next->name : ""));
      cup_ui::SetText(e_InfoText2, Utility::StringFormat(Text("MSG_CUPTOP_T_ENTRYGRADE"), Grade(entry)));
      cup_ui::SetText(e_InfoText3, Utility::StringFormat(Text("MSG_CUPTOP_T_15"), Rank(upper), Grade(up)));
    } else {
      cup_ui::SetText(e_InfoText1, phase_data->GetPhaseName());
      // The ranks up to the upper limit go on to the following phase: in phase 2 with an upper
      // limit of 8, the text receives rank 8 and phase 3.
      cup_ui::SetText(e_InfoText2, Utility::StringFormat(Text("MSG_CUPTOP_T_12"), Rank(upper), phase_num + 1));
    }
  } else if (step == static_cast<int>(CUP_STEP::CONTINENT) || step == static_cast<int>(CUP_STEP::WORLD)) {
    if (is_final) {
      cup_ui::SetText(e_InfoText1, Utility::StringFormat(Text("MSG_CUPTOP_T_FINAL"), now_schedule_data->name));
      cup_ui::SetText(e_InfoText2, Text("MSG_CUPTOP_T_18"));
    } else {
      cup_ui::SetText(e_InfoText1, Utility::StringFormat(Text("MSG_CUPTOP_T_GRADE"), Grade(g)));
      // In grade 1 there is nowhere to rise, so the line gives the last rank that keeps the grade.
      // With lower 10 that is rank 9, paired with grade 1; in other grades it is the upper limit
      // paired with the grade above.
      cup_ui::SetText(e_InfoText2,
                      Utility::StringFormat(Text("MSG_CUPTOP_T_15"), Rank(g == 1 ? lower - 1 : upper), Grade(up)));
      // In the lowest grade there is nowhere to fall, so the line starts at the first rank that
      // does not rise. With upper 4 that is rank 5, paired with the lowest grade itself; elsewhere
      // it is the lower limit and the grade below.
      cup_ui::SetText(e_InfoText3, Utility::StringFormat(Text("MSG_CUPTOP_T_16"), Rank(g < lowest ? lower : upper + 1),
                                                         Grade(down)));
    }
  }
  // Both plates are shown first and the empty one is then taken away. The other way round, the
  // second plate would come back without text.
  setBaseActive(true);
  hideEmptyPlate();
}

// The panel serves every cup opened in one visit: a line that this cup's kind does not write is empty, not the
// line of the cup shown before it.
void CupMenuPanelGradeInfo::clearLines() {
  for (const Ref<platform::Text>& line : {e_InfoText1, e_InfoText2, e_InfoText3}) cup_ui::SetText(line, "");
}

// Judges by the text now in the labels, so it must run after the lines are written.
void CupMenuPanelGradeInfo::hideEmptyPlate() {
  // A plate whose line says nothing would stand empty under the ranking, and an empty heading would push the line
  // below it off the plate's middle.
  if (e_InfoText3 && e_InfoText3->text().empty()) Show(e_TextBase2, false);
  // Sets the heading both ways, so one that was hidden for a cup without a heading returns when
  // the next cup writes one.
  if (e_InfoText1) Show(e_InfoText1, !e_InfoText1->text().empty());
}

// These cups have no grades, so the third line stays empty and the second plate is hidden in
// either branch. Before the last phase the heading is empty too, and only the line about advancing
// remains. The upper rank is read just in that case.
void CupMenuPanelGradeInfo::SetRegulationAndBeginnerCupInfo(int phase_num, int phase_panel_num,
                                                            const std::string& cup_name, int upper_rank) {
  clearLines();
  if (phase_num == phase_panel_num) {
    cup_ui::SetText(e_InfoText1, Utility::StringFormat(Text("MSG_CUPTOP_T_FINAL"), cup_name));
    cup_ui::SetText(e_InfoText2, Text("MSG_CUPTOP_T_18"));
  } else {
    cup_ui::SetText(e_InfoText2, Utility::StringFormat(Text("MSG_CUPTOP_T_12"), Rank(upper_rank), phase_num + 1));
  }
  setBaseActive(true);
  hideEmptyPlate();
}

void CupMenuPanelGradeInfo::SetChallengeCupInfo() {
  clearLines();
  cup_ui::SetText(e_InfoText1, Text("MSG_CUPTOP_T_18"));
  setBaseActive(false);
}

void CupMenuPanel::initText() {
  for (const auto& part : e_TextObjAll) cup_ui::SetText(part, "");
}

// Gives null when the scene's list is shorter than the enum, so that an index past its end is not
// read.
Ref<platform::Text> CupMenuPanel::text(TEXT index) const {
  const size_t i = static_cast<size_t>(index);
  return i < e_TextObjAll.size() ? e_TextObjAll[i] : nullptr;
}

void CupMenuPanel::setText(TEXT index, std::string value) const { cup_ui::SetText(text(index), std::move(value)); }

// Prepares the panel for one cup and may be called again for another. The closing time is an
// output: it is overwritten on each call, and left empty when the cup's rows were not found.
void CupMenuPanel::Init(CUP_TYPE cup_type, int cup_id, int phase_panel_num, std::shared_ptr<CurrentCup> current_cup,
                        std::shared_ptr<CupResult> cup_result,
                        std::optional<CupScene::CupClosingTime>& cup_closing_time) {
  // These defaults are what remains if the per-type method returns early: phase 1, no award and no
  // closing time. Without the reset, the award of the cup opened before would be drawn for this
  // one.
  m_phaseNum = 1;
  m_awardMinRank = m_awardMaxRank = 0;
  m_awardImageItemParam.reset();
  m_cupType = cup_type;
  m_cupId = cup_id;
  m_phasePanelNum = phase_panel_num;
  m_currentCup = std::move(current_cup);
  // An empty result stands in for a missing one, because the per-type methods and the score texts
  // below use the pointer without a check.
  m_cupResult = cup_result ? std::move(cup_result) : std::make_shared<CupResult>();
  m_cupClosingTime.reset();

  switch (cup_type) {
    case CUP_TYPE::CHALLENGE_CUP:
      initChallengeCup();
      break;
    case CUP_TYPE::BEGINNER_CUP:
      initBeginnerCup();
      break;
    case CUP_TYPE::REGULATION_CUP:
      initRegulationCup();
      break;
    case CUP_TYPE::NORMAL_CUP:
      initNormalCup();
      break;
    // Other types fill in nothing, and the rest of the method then works with phase 1 and without
    // an award.
    default:
      break;
  }
  cup_closing_time = m_cupClosingTime;
  // Must follow the switch, since the phase whose standing is read is known only once the cup's
  // own method has set it.
  SetRank(m_cupResult->GetRanking(m_phaseNum));

  const int diff = m_cupResult->GetGoalDiff(m_phaseNum);
  const int points = m_cupResult->GetPoints(m_phaseNum);
  // The sign is chosen through the text and the number is passed without it: a difference of -3
  // takes the second text with 3, and +3 the first text with 3. Zero goes in as a bare 0.
  if (diff != 0) {
    const std::string difference =
        Utility::StringFormat(Text(diff > 0 ? "MSG_CUPRANKING_D_17" : "MSG_CUPRANKING_D_18"), std::abs(diff));
    setText(TEXT::SCORE_GD_PTS, Utility::StringFormat(Text("MSG_COMMON_T_RESULT05_GD_PTS"), difference, points));
  } else {
    setText(TEXT::SCORE_GD_PTS, Utility::StringFormat(Text("MSG_COMMON_T_RESULT05_GD_PTS"), 0, points));
  }
  setText(TEXT::SCORE_SCORE, Utility::StringFormat(Text("MSG_COMMON_T_RESULT02"), m_cupResult->GetWin(m_phaseNum),
                                                   m_cupResult->GetDraw(m_phaseNum), m_cupResult->GetLose(m_phaseNum)));

  // Which ranks win the award, and at which grade on a later stage.
  const auto schedule = cup_type == CUP_TYPE::NORMAL_CUP ? CupScheduleDataManager::Get(cup_id) : nullptr;
  // Only a normal cup has a schedule here, so the other types take the branch without a grade.
  const bool later_stage = schedule && schedule->world_cup_type != static_cast<int>(CUP_STEP::IN_COUNTRY);
  // A single winning rank has its own text, so that no range such as 1 to 1 is written.
  const bool one_rank = m_awardMinRank == m_awardMaxRank;
  if (!later_stage) {
    setText(TEXT::AWARD_SUB_TITLE,
            one_rank ? Utility::StringFormat(Text("MSG_CUPTOP_T_20_ONLY"), Rank(m_awardMinRank))
                     : Utility::StringFormat(Text("MSG_CUPTOP_T_20"), Rank(m_awardMinRank), Rank(m_awardMaxRank)));
  } else {
    // Outside the final phase of the world stage, the award is announced for the grade above the
    // current one: grade 3 gives 2. Grade 1 would give 0, which the limit below turns back into 1.
    int g = m_cupResult->target_rank_group;
    if (m_phaseNum != CupScene::FINAL_PHASE_WORLD) --g;
    g = std::max(g, 1);
    setText(TEXT::AWARD_SUB_TITLE,
            one_rank
                ? Utility::StringFormat(Text("MSG_CUPTOP_T_21_ONLY"), Grade(g), Rank(m_awardMinRank))
                : Utility::StringFormat(Text("MSG_CUPTOP_T_21"), Grade(g), Rank(m_awardMinRank), Rank(m_awardMaxRank)));
  }
  // Runs even without an award, because it also hides the blocks that an earlier cup may have left
  // visible.
  setAwardBlock();
}

// The ranks are kept in any case, but the award only if its text yields a target type other than
// 0. Otherwise the parameter stays empty and setAwardBlock hides both blocks.
void CupMenuPanel::setMainAwardData(const std::string& cup_award_items, int rank_min, int rank_max) {
  m_awardMinRank = rank_min;
  m_awardMaxRank = rank_max;
  const AwardImage::ITEM_PARAM award(cup_award_items, true);
  if (award.target_type != 0) m_awardImageItemParam = award;
}

// Shows either the footballer block or the item block, or neither. Init has to have stored the
// award before.
void CupMenuPanel::setAwardBlock() {
  if (!m_awardImageItemParam) {
    Show(e_AwardPlayer, false);
    Show(e_AwardItem, false);
    return;
  }
  // A reference on purpose: the substituted id written below stays in the field, so
  // ClickPlayerStatusButton later opens the profile of the same footballer that is pictured here.
  AwardImage::ITEM_PARAM& award = *m_awardImageItemParam;
  if (AwardImage::IsFootballer(award)) {
    Show(e_AwardPlayer, true);
    Show(e_AwardItem, false);
    // The substitution comes before the image and the row lookup, so that picture, name and skills
    // all belong to one id.
    award.target_value = SubstituteFootballerDataManager::Substitute(award.target_value, true);
    CupScene::SetAwardImage(e_PlayerImage, award, RenderPlayer::CameraType::CUP_AWARD2, "StatusStandC",
                            RenderPlayer::ResolutionSize::SIZE_256);
    const auto row = PcFootballerDataManager::Get(award.target_value);
    // The block was shown above before the row was known, so it is hidden again when there is none
    // to describe.
    if (!row) {
      Show(e_AwardPlayer, false);
      return;
    }
    if (e_PlayerNationality) GameCommonManager::SetNationalityImage(e_PlayerNationality, row->nationality_id);
    if (e_PlayerRareIcon) GameCommonManager::SetRareStarImage(e_PlayerRareIcon, row->rarity_id);
    if (e_PlayerPositionIcon) GameCommonManager::SetPositionImage(e_PlayerPositionIcon, row->position_id);
    // The id that means no speciality is a game constant. Comparing with it hides the icon, which
    // might still show the speciality of an earlier award.
    const auto none = GameConstantDataManager::Get("SPECIALTIEY_ID_NONE");
    if (none && row->other_pc_footballers_specialty_id == none->intValue) {
      Show(e_PlayerSpecialityIcon, false);
    } else if (e_PlayerSpecialityIcon) {
      GameCommonManager::SetRarityShortImage(e_PlayerSpecialityIcon, row->other_pc_footballers_specialty_id);
      Show(e_PlayerSpecialityIcon, true);
    }
    setText(TEXT::AWARD_PLAYER_NAME,
            Utility::StringFormat(Text("MSG_COMMON_T_PLAYERNAME"), row->name, row->playing_year));
    // An unknown skill id gives an empty text rather than skipping the label, so the skill of a
    // previously shown footballer is wiped.
    const auto skill = [](int id) {
      const auto found = SkillDataManager::Get(id);
      return found ? Utility::StringFormat(Text("MSG_CUPTOP_T_24"), found->name) : std::string();
    };
    setText(TEXT::AWARD_SKILL1, skill(row->skill_id1));
    setText(TEXT::AWARD_SKILL2, skill(row->skill_id2));
    setText(TEXT::AWARD_SKILL3, skill(row->skill_id3));
    setText(TEXT::AWARD_SKILL4, skill(row->setplay_skill_id));
    const auto passive = PassiveSkillDataManager::Get(row->passive_skill_id);
    setText(TEXT::AWARD_PASSIVE_SKILL,
            passive ? Utility::StringFormat(Text("MSG_CUPTOP_T_24"), passive->name) : std::string());
    return;
  }
  Show(e_AwardPlayer, false);
  Show(e_AwardItem, true);
  award.target_value = SubstituteItemDataManager::Substitute(award.target_value, true);
  CupScene::SetAwardImage(e_ItemImage, award, RenderPlayer::CameraType::ICON, "StatusStandC",
                          RenderPlayer::ResolutionSize::SIZE_256);
  const std::string name = GameCommonManager::GetItemName(award.target_value);
  // Without a name label the picture alone is enough and the block stays visible. With a label, an
  // item that has no name hides the whole block.
  if (!text(TEXT::AWARD_ITEM_NAME)) return;
  if (name.empty()) {
    Show(e_AwardItem, false);
    return;
  }
  // The name and the count are formatted separately and then joined by a third text, so each part
  // can be worded on its own.
  setText(TEXT::AWARD_ITEM_NAME, Utility::StringFormat(Text("MSG_COMMON_TEXTMERGE_SPACE"),
                                                       Utility::StringFormat(Text("MSG_CUPTOP_T_25"), name),
                                                       Utility::StringFormat(Text("MSG_CUPTOP_T_26"), award.cnt)));
}

// Works on any row type with these column names: the phases of normal and regulation cups, and the
// schedule of a challenge cup. The beginner cup sets the same things by hand, because its times
// come from a method rather than from columns.
template <class Row>
void CupMenuPanel::useMatchColumns(const Row& row, bool with_helpers) {
  Show(e_BtnFriend, with_helpers);
  Show(e_BtnHelp, with_helpers);
  setRemainTime(row.time_zone_type, row.start_at, row.end_at);
  setStadiumType(row.stadium_type);
  setAwardFootballerExp(row.award_win_footballer_exp, row.award_lose_footballer_exp, row.award_draw_footballer_exp);
}

// Compares for equality with the games recorded for the phase: with 5 allowed, 5 played locks the
// button and 4 leaves it open. The state is set both ways, so a lock from an earlier cup is
// lifted.
void CupMenuPanel::lockGetReady(int max_games, int phase_num) {
  // Only when every match is played: a phase not yet begun still asks the server, which answers so.
  if (e_LockBtnGetReady) e_LockBtnGetReady->mLocked(max_games == m_cupResult->GetGames(phase_num));
  Show(e_BtnAwardList, true);
}

// The only cup type with grades. Grade and phase together pick the award group, and the stage
// decides whether the grade appears in the title and as an icon.
void CupMenuPanel::initNormalCup() {
  const auto schedule = CupScheduleDataManager::Get(m_cupId);
  const auto phase = m_currentCup && m_currentCup->target_phase_id
                         ? CupPhaseDataManager::Get(*m_currentCup->target_phase_id)
                         : nullptr;
  // Returns before anything is written if the cup has no current phase or its row is unknown, so
  // the phase number stays at 1.
  if (!schedule || !phase) return;
  // Set before everything else here, because the award, the grade lines, the game count and later
  // the score texts in Init are all looked up by this number.
  m_phaseNum = phase->phase_number;
  const int grade = m_cupResult->target_rank_group;
  if (const auto award = CupAwardDataManager::GetMainAward(schedule->GetDispAwardGroupId(grade, m_phaseNum)))
    setMainAwardData(award->cup_award_items, award->rank_min, award->rank_max);
  Show(e_TimePanel, true);
  if (e_CupMenuPanelGradeInfo)
    e_CupMenuPanelGradeInfo->SetNormalCupInfo(schedule, m_phaseNum, m_phasePanelNum, phase,
                                              m_cupResult->GetRanking(m_phaseNum), grade);
  useMatchColumns(*phase, true);
  const int shown = m_cupResult->GetDispGameCount(m_phaseNum, phase->max_games, false);
  if (schedule->world_cup_type == static_cast<int>(CUP_STEP::IN_COUNTRY)) {
    setText(TEXT::GAME_NUM, Utility::StringFormat(Text("MSG_CUPTOP_T_01_REGULATIONCUP"), schedule->name,
                                                  phase->GetPhaseName(), shown, phase->max_games));
    // Grade 0 hides the icon, which may still be visible from a cup of a later stage.
    SetGradeIcon(0);
  } else {
    setText(TEXT::GAME_NUM, Utility::StringFormat(Text("MSG_CUPTOP_T_01"), schedule->name, phase->GetPhaseName(),
                                                  Grade(grade), shown, phase->max_games));
    SetGradeIcon(grade);
  }
  lockGetReady(phase->max_games, m_phaseNum);
  const auto user = GameStateManager::mUserData.mValue();
  // Before the user data is there, the hometown counts as 0 in the lookup of the phase group.
  const int hometown = user ? user->hometown_id : 0;
  if (schedule->world_cup_type == static_cast<int>(CUP_STEP::WORLD)) {
    setText(TEXT::SCORE_SUB_TITLE, Utility::StringFormat(Text("MSG_CUPMENU_T_46"), schedule->name));
  } else if (schedule->world_cup_type == static_cast<int>(CUP_STEP::CONTINENT)) {
    // The continent stage looks up its name with a fixed phase number instead of the current one,
    // so the subtitle is the same in each of its phases.
    setText(TEXT::SCORE_SUB_TITLE, getPhaseSubTitle(5, hometown));
  } else {
    setText(TEXT::SCORE_SUB_TITLE, getPhaseSubTitle(m_phaseNum, hometown));
  }
}

// The award group hangs on the schedule alone here, so the main award is the same in every phase.
void CupMenuPanel::initRegulationCup() {
  const auto schedule = RegulationCupScheduleDataManager::Get(m_cupId);
  const auto phase = m_currentCup && m_currentCup->target_phase_id
                         ? RegulationCupPhaseDataManager::Get(*m_currentCup->target_phase_id)
                         : nullptr;
  if (!schedule || !phase) return;
  m_phaseNum = phase->phase_number;
  if (const auto award = RegulationCupAwardDataManager::GetMainAward(schedule->regulation_cup_award_group))
    setMainAwardData(award->cup_award_items, award->rank_min, award->rank_max);
  if (e_CupMenuPanelGradeInfo)
    e_CupMenuPanelGradeInfo->SetRegulationAndBeginnerCupInfo(m_phaseNum, m_phasePanelNum,
                                                             schedule->GetRegulationCupName(), phase->upper_user_count);
  SetGradeIcon(0);
  useMatchColumns(*phase, true);
  const int shown = m_cupResult->GetDispGameCount(m_phaseNum, phase->max_games, false);
  setText(TEXT::GAME_NUM, Utility::StringFormat(Text("MSG_CUPTOP_T_01_REGULATIONCUP"), schedule->GetRegulationCupName(),
                                                phase->GetPhaseName(), shown, phase->max_games));
  lockGetReady(phase->max_games, m_phaseNum);
  const auto user = GameStateManager::mUserData.mValue();
  setText(TEXT::SCORE_SUB_TITLE, getPhaseSubTitle(m_phaseNum, user ? user->hometown_id : 0));
}

// As a regulation cup, its rounds played in their hours of the day.
void CupMenuPanel::initBeginnerCup() {
  const auto schedule = BeginnerCupScheduleDataManager::Get(m_cupId);
  const auto phase = m_currentCup && m_currentCup->target_phase_id
                         ? BeginnerCupPhaseDataManager::Get(*m_currentCup->target_phase_id)
                         : nullptr;
  if (!schedule || !phase) return;
  m_phaseNum = phase->phase_number;
  if (const auto award = BeginnerCupAwardDataManager::GetMainAward(schedule->beginner_cup_award_group))
    setMainAwardData(award->cup_award_items, award->rank_min, award->rank_max);
  if (e_CupMenuPanelGradeInfo)
    e_CupMenuPanelGradeInfo->SetRegulationAndBeginnerCupInfo(m_phaseNum, m_phasePanelNum, schedule->GetCupName(),
                                                             phase->upper_user_count);
  SetGradeIcon(0);
  Show(e_BtnFriend, true);
  Show(e_BtnHelp, true);
  // The phase works out its start and end and writes them into these two strings, which then take
  // the place of the start and end columns used by the other cups.
  std::string start, end;
  phase->GetBeginnerCupStartEndTime(start, end);
  setRemainTime(phase->time_zone_type, start, end);
  setStadiumType(phase->stadium_type);
  setAwardFootballerExp(phase->award_win_footballer_exp, phase->award_lose_footballer_exp,
                        phase->award_draw_footballer_exp);
  const int shown = m_cupResult->GetDispGameCount(m_phaseNum, phase->max_games, false);
  setText(TEXT::GAME_NUM, Utility::StringFormat(Text("MSG_CUPTOP_T_01_REGULATIONCUP"), schedule->GetCupName(),
                                                phase->GetPhaseName(), shown, phase->max_games));
  lockGetReady(phase->max_games, m_phaseNum);
  const auto user = GameStateManager::mUserData.mValue();
  setText(TEXT::SCORE_SUB_TITLE, getPhaseSubTitle(m_phaseNum, user ? user->hometown_id : 0));
}

// Has no phases: games are counted under phase 1, which matches the default set in Init, and the
// limits and times come from the schedule itself. The friend and help buttons are hidden.
void CupMenuPanel::initChallengeCup() {
  const auto schedule = ChallengeCupScheduleDataManager::Get(m_cupId);
  if (!schedule) return;
  if (const auto award = ChallengeCupAwardsDataManager::GetMainAward(schedule->challenge_cup_award_group))
    setMainAwardData(award->cup_award_items, award->rank_min, award->rank_max);
  if (e_CupMenuPanelGradeInfo) e_CupMenuPanelGradeInfo->SetChallengeCupInfo();
  SetGradeIcon(0);
  useMatchColumns(*schedule, false);
  const int shown = m_cupResult->GetDispGameCount(1, schedule->max_games, false);
  setText(TEXT::GAME_NUM,
          Utility::StringFormat(Text("MSG_CUPTOP_T_01_CHALLENGECUP"), schedule->name, shown, schedule->max_games));
  lockGetReady(schedule->max_games, 1);
  setText(TEXT::SCORE_SUB_TITLE, Text("MSG_CUPTOP_T_38"));
}

void CupMenuPanel::SetRank(int rank) {
  if (e_ScorePanelRankingIcon) GameCommonManager::SetRankingIconImage(e_ScorePanelRankingIcon, rank);
  const Ref<platform::Text> label = text(TEXT::SCORE_RANKING);
  // Ranks 1 to 3 are told by the icon alone. Rank 2 hides the label, while rank 4 shows it again
  // and writes the number.
  if (rank >= 1 && rank <= 3) {
    Show(label, false);
    return;
  }
  Show(label, true);
  // Beyond the border the exact rank is replaced by one fixed text.
  cup_ui::SetText(label, rank > CupScene::RANK_OUT_BOARDER ? Text("MSG_CUPTOP_T_08") : Rank(rank));
}

// Grade 0 means no grade. The icon is hidden for it and also when no sprite could be loaded, so
// the picture of another grade never stays on.
void CupMenuPanel::SetGradeIcon(int grade) {
  const auto sprite = grade != 0 ? CupScene::LoadGradeSprite(grade) : nullptr;
  if (sprite && e_GradeIcon) e_GradeIcon->sprite = sprite;
  Show(e_GradeIcon, sprite != nullptr);
}

// Keeps all three values for the caller of Init, though the label itself needs only the zone type
// and the end.
void CupMenuPanel::setRemainTime(int time_zone_type, const std::string& start_at, const std::string& end_at) {
  m_cupClosingTime = CupScene::CupClosingTime{time_zone_type, start_at, end_at};
  const Ref<platform::Text> label = text(TEXT::TIME_PANEL);
  CupScene::SetRemainTime(label ? label->node() : nullptr, time_zone_type, end_at);
}

// Stadium type 0 leaves the choice to chance. The draw is made once per call and stored in the
// shared cup data, so opening the panel again may give a different stadium.
void CupMenuPanel::setStadiumType(int stadium_type) {
  GameStateManager::mCurrentCupData->mStadiumType =
      stadium_type != 0 ? stadium_type : StadiumManager::GetRandomStadiumId(true);
}

// The order is win, lose, draw. All three are plain integers, so the compiler would not notice two
// of them swapped at a call.
void CupMenuPanel::setAwardFootballerExp(int win, int lose, int draw) {
  const auto& cup = GameStateManager::mCurrentCupData;
  cup->mAwardWinExp = win;
  cup->mAwardLoseExp = lose;
  cup->mAwardDrawExp = draw;
}

// Goes from phase number and hometown to a phase id, and from there to the name. An unknown id
// leaves the name part of the text empty.
std::string CupMenuPanel::getPhaseSubTitle(int phase_num, int hometown_id) {
  const auto phase = PhasesDataManager::Get(PhaseGroupsDataManager::GetPhaseId(phase_num, hometown_id));
  return Utility::StringFormat(Text("MSG_CUPTOP_T_38_PHASE_GROUP"), phase ? phase->name : "");
}

void CupMenuPanel::ClickPlayerStatusButton() {
  // An open window blocks a second one: only one reference is held, and another window would
  // overwrite it and leave the first without anyone to delete it.
  if (!m_AwardProfileOpenEnabled || !m_awardImageItemParam || m_AwardProfileWindow) return;
  const AwardImage::ITEM_PARAM& award = *m_awardImageItemParam;
  if (!AwardImage::IsFootballer(award)) return;
  m_AwardProfileWindow = ProfileWindow::InstantiateProfileWindow();
  if (!m_AwardProfileWindow) return;
  m_AwardProfileWindow->Init(award.target_type, award.target_value, award.cnt,
                             Bind([this](const Ref<Player>& player) { onCloseProfileWindow(player); }),
                             ProfileWindow::Type::AWARD, false, nullptr, nullptr);
}

// The reference is cleared after the deletion, since ClickPlayerStatusButton refuses to open a
// window while it is set.
void CupMenuPanel::onCloseProfileWindow(const Ref<Player>&) {
  ProfileWindow::DeleteProfileWindow(m_AwardProfileWindow);
  m_AwardProfileWindow = nullptr;
}

void CupMenuPanel::ClickHelpButton() { SimpleTutorialManager::Show(SimpleTutorialManager::Mode::Cup, nullptr); }

// The panel does not know its hub directly but looks for it among its parents. Outside a cup scene
// the click does nothing.
void CupMenuPanel::ClickMenuButton(int button) {
  if (const Ref<CupScene> scene = node()->GetInParents<CupScene>()) scene->ClickMenuButton(button);
}
