// Lays out the cup hub's panels on sample cups of their own, without a server: the strip of cups, a cup's phases,
// the phase menu, a cup's details, a club's matches and the board of a decided phase, one view at a time.

#include <string>

#include "api/cup_records.h"
#include "core/cup_info_all.h"
#include "core/game_state_manager.h"
#include "masterdata/manager_base.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/table_support.h"
#include "match/scene/stats_window_manager.h"
#include "modes/cup/cup_info_panel.h"
#include "modes/cup/cup_match_list.h"
#include "modes/cup/cup_menu_panel.h"
#include "modes/cup/cup_old_rank_select_challenge.h"
#include "modes/cup/cup_ranking_base.h"
#include "modes/cup/cup_scene.h"
#include "platform/base/text.h"
#include "platform/render/camera.h"
#include "platform/scene/animator.h"
#include "platform/scene/layout.h"
#include "tests/stages/sample_content.h"
#include "ui/controls/animation_controler.h"

namespace {

// A table's rows from CSV that names only the columns given; the others read as empty.
void Fill(const std::string& table, std::string csv) {
  DataBase::IManagerBase* manager = DataBase::IManagerBase::Find(table);
  const size_t end = csv.find('\n');
  std::string header = csv.substr(0, end);
  const std::vector<std::string> given = platform::Split(header, ',');
  for (const std::string& column : manager->Columns()) {
    // Missing columns go at the end of the header, so the values given keep their places and the
    // rows need no padding. With "id,group" given and a third column "rank" in the table, the
    // header becomes "id,group,rank" and the row "1,5" leaves rank empty.
    if (std::ranges::count(given, column) == 0) header += "," + column;
  }
  // The remainder starts at the newline itself, which is what ends the lengthened header.
  manager->Setup(header + csv.substr(end), 1);
}

// Dates are counted from now, so the sample cups are in the same state on whatever day the stage
// is opened.
std::string Day(int days) { return DataBase::DateText(DataBase::NowIn(0) + platform::TimeSpan::FromDays(days)); }

class CupPanelsStage : public CupScene {
 public:
  // These empty overrides keep the scene's own wake, enable and step from running. The stage
  // prepares the scene's fields in OnStart and then calls only the routines that build panels.
  void OnWake() override {}
  void OnEnable() override {}
  void OnStep() override {}
  void OnStart() override {
    SignInSampleUser(1);
    const std::string before = Day(-3), open = Day(-1), later = Day(2), far = Day(6);
    // Entry to cup 1 closed a day ago and its middle entry is left empty, while the middle entry
    // of cup 2 runs from yesterday until two days from now. The award groups are JSON with commas
    // inside, so the field is quoted and its own quotes are doubled.
    Fill("cup_schedules",
         "id,name,description,world_cup_group,world_cup_type,cup_award_groups,time_zone_type,entry_start_at,"
         "entry_end_at,middle_entry_start_at,middle_entry_end_at\n"
         "1,Harbour Shield,Four phases against the clubs of your country.,1,1,\"[{\"\"rank_group\"\":0,"
         "\"\"cup_award_group\"\":1}]\",0," +
             before + "," + open + ",,\n" +
             "2,Coastal Cup,The continent's best clubs by "
             "grade.,1,2,\"[{\"\"rank_group\"\":6,\"\"cup_award_group\"\":1}]\",0," +
             before + "," + open + "," + open + "," + later + "\n");
    // Each phase of a cup begins when the one before it ends. For cup 1, phase 11 is over, 12 is
    // being played, and 13 and 14 are still to come; for cup 2, 21 is being played and 22 follows.
    Fill("cup_phases",
         "id,cup_schedule_id,phase_number,name,upper_user_count,lower_user_count,max_games,time_zone_type,start_at,"
         "end_at\n"
         "11,1,1,Group round,8,0,5,0," +
             before + "," + open + "\n" + "12,1,2,Second round,4,0,5,0," + open + "," + later + "\n" +
             "13,1,3,Semi-final round,2,0,5,0," + later + "," + far + "\n" + "14,1,4,Final round,1,0,5,0," + far + "," +
             Day(9) + "\n" + "21,2,1,First phase,4,12,5,0," + open + "," + later + "\n" +
             "22,2,2,Final phase,1,12,5,0," + later + "," + far + "\n");
    Fill("cup_awards",
         "id,group,rank_min,rank_max,cup_award_items,show_top\n"
         "1,1,1,1,\"[{\"\"target_type\"\":2,\"\"target_value\"\":2,\"\"cnt\"\":100}]\",1\n");
    Fill("challenge_cup_schedules",
         "id,name,description,max_games,time_zone_type,start_at,end_at,challenge_cup_award_group\n"
         "1,Weekend Challenge,Play as many matches as you like before Sunday night.,10,0," +
             open + "," + far + ",0\n");

    // A reference into the game state: the edits below change the shared record, and m_posCupInfo
    // then points at that same object. Cup 2 is listed as possible to enter, while cup 1 is the
    // one the user already plays in.
    auto& cups = GameStateManager::mCurrentCupData->mPossibilityCup;
    cups->cup_schedule_ids = {2};
    cups->challenge_cup_schedule_id = 1;
    auto entry = std::make_shared<CurrentCup>();
    entry->cup_type = static_cast<int>(CUP_TYPE::NORMAL_CUP);
    entry->target_schedule_value = 1;
    entry->target_phase_id = 12;
    cups->current_cups = {entry};
    m_posCupInfo = cups;
    // The selected cup is the very entry held in current_cups, not a copy, so both always agree.
    m_selectCurrentCup = entry;
    result = std::make_shared<CupResult>();
    result->cup_type = static_cast<int>(CUP_TYPE::NORMAL_CUP);
    result->target_schedule_value = 1;
    result->target_phase_id = 12;
    // The figures fit the tables: phase 1 has 3 + 1 + 1 = 5 matches, all that max_games allows,
    // and phase 2 has 2 of 5 with one win worth 3 points.
    result->phase_1_win = 3, result->phase_1_draw = 1, result->phase_1_lose = 1, result->phase_1_ranking = 2;
    result->phase_2_win = 1, result->phase_2_draw = 0, result->phase_2_lose = 1, result->phase_2_ranking = 5;
    result->phase_2_point = 3, result->phase_2_goal_diff = 1;
    m_nowCupResult = result;

    // The scene's scroll objects are pointed at the stage's own nodes before ShowStrip, which ends
    // by scaling the panels of OBJ_TOP. Both entries must exist in the list, since at throws
    // otherwise.
    e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_TOP)).scrollObjChild = strip;
    e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_PHASE)).scrollObjChild = phases;
    ShowStrip();
  }

  // Rebuilds the strip from nothing each time. The old panels and both lists are cleared first, or
  // a second call would add everything twice. An id and a type are recorded only when a panel was
  // really made, which keeps the lists in step with the strip.
  void ShowStrip() {
    show(strip);
    DestroyCupSelectPanel(strip);
    m_cupSelectPanelIdList.clear();
    m_cupSelectPanelTypeList.clear();
    // The place of the next panel, counted from 1; it moves on only after a panel has been made.
    int offset = 1;
    for (const int id : m_posCupInfo->cup_schedule_ids) {
      const auto row = CupScheduleDataManager::Get(id);
      if (MakeCupSelectPanelCup(strip, row, offset, false)) {
        m_cupSelectPanelIdList.push_back(id);
        m_cupSelectPanelTypeList.push_back(CUP_TYPE::NORMAL_CUP);
        ++offset;
      }
      for (const auto& before : CupScheduleDataManager::GetListBeforeCup(row)) {
        if (MakeCupSelectPanelCup(strip, before, offset, true)) {
          // An earlier cup is recorded under the common OLD_CUP_PANEL_ID instead of its own id.
          m_cupSelectPanelIdList.push_back(OLD_CUP_PANEL_ID);
          m_cupSelectPanelTypeList.push_back(CUP_TYPE::NORMAL_CUP);
          ++offset;
        }
      }
    }
    if (MakeCupSelectPanelChallenge(strip, offset)) {
      // The optional id is read only once the challenge panel has been made.
      m_cupSelectPanelIdList.push_back(*m_posCupInfo->challenge_cup_schedule_id);
      m_cupSelectPanelTypeList.push_back(CUP_TYPE::CHALLENGE_CUP);
      ++offset;
    }
    // The old ranking panel closes the strip. It adds a type but no id, so the type list is one
    // longer than the id list. The offset is not raised after it and therefore equals the number
    // of panels: one cup without earlier ones and one challenge take places 1 and 2, this takes 3,
    // and 3 is the count.
    MakeCupSelectPanelOldRank(strip, offset);
    m_cupSelectPanelTypeList.push_back(CUP_TYPE::INVALID);
    m_selectPanelNum = offset;
    // The position is set again so that a strip that was scrolled before starts from the same
    // place.
    strip->SetLocalPosition(Vec3(-522, 0, 0));
    SetBadgeSelectAll();
    SetScaleAnimPanel(1, -1, OBJ::OBJ_TOP, "CupTopPanel", m_selectPanelNum, true, true);
  }
  // Replaces the lists that ShowStrip filled with those of cup 1 alone, again with the extra
  // INVALID type at the end. Going back works because ShowStrip builds its lists anew.
  void ShowPhases() {
    show(phases);
    m_cupSelectPanelIdList = {1};
    m_cupSelectPanelTypeList = {CUP_TYPE::NORMAL_CUP, CUP_TYPE::INVALID};
    m_cupSelectPanelId = 0;
    m_registPanelId = 0;
    SetPhasePanel();
    SetScaleAnimPanel(1, -1, OBJ::OBJ_PHASE, "CupPhasePanel", PHASE_MAX, true, true);
  }
  void ShowMenu() {
    show(menu);
    // Left empty, so the menu is shown for a cup without a closing time.
    std::optional<CupClosingTime> closing;
    menu->Get<CupMenuPanel>()->Init(CUP_TYPE::NORMAL_CUP, 1, 4, m_selectCurrentCup, result, closing);
  }
  void ShowInfo() {
    show(info);
    info->Get<CupInfoPanel>()->SetInfo(CUP_TYPE::NORMAL_CUP, 1, nullptr);
  }
  void ShowMatches() {
    std::vector<std::shared_ptr<CupStats>> stats;
    for (int i = 0; i < 5; ++i) {
      auto match = std::make_shared<CupStats>();
      match->target_schedule_value = 1;
      match->target_phase_id = 12;
      // The scores run 0, 1, 2, 0, 1 against a constant 1, so the five matches include a defeat, a
      // draw and a win.
      match->user_score = i % 3;
      match->opponent_score = 1;
      match->other_user->club_name = i % 2 ? "Ashby Rovers" : "Kestrel Town";
      stats.push_back(match);
    }
    matches->Get<CupMatchList>()->Setup(stats);
    show(matches);
  }
  void ShowBoard() {
    auto finished = std::make_shared<FinishedCupResult>();
    finished->cup_type = static_cast<int>(CUP_TYPE::NORMAL_CUP);
    finished->target_schedule_value = 1;
    // Phase 11 is the one phase in the sample tables whose dates have already passed, so it can
    // have a final ranking.
    finished->target_phase_id = 11;
    finished->phase_ranking = 7;
    finished->cup_award_items = {AwardItem{2, 2, 100}};
    m_lastCupResult = {finished};
    m_lastCupListId = 0;
    // The result list, its index and the board must all be in place before SetLastRank and
    // LastResultSetComment, which take no arguments and work from the scene's fields.
    e_lastResultAnimObj.obj = board;
    show(board);
    SetLastRank();
    LastResultSetComment();
  }

  Ref<Node> strip, phases, menu, info, matches, board;
  std::shared_ptr<CupResult> result;

 private:
  // Switches on the given view and switches off the other five, so at most one is ever visible. A
  // new view has to be added to this list, or it would stay on beside the rest.
  void show(const Ref<Node>& view) {
    for (const Ref<Node>& each : {strip, phases, menu, info, matches, board}) each->SetActive(each == view);
  }

  COMPONENT(CupPanelsStage, FIELDS(strip, phases, menu, info, matches, board),
            HANDLERS(ShowStrip, ShowPhases, ShowMenu, ShowInfo, ShowMatches, ShowBoard))
};

}  // namespace

REGISTER_COMPONENT(CupPanelsStage);
