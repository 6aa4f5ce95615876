// The phases of the chosen cup, the strip of past cups, and the phases of a past cup.
#include <algorithm>

#include "core/cup_info_all.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/utility.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/text_data.h"
#include "modes/cup/cup_scene.h"
#include "modes/cup/cup_top_panel.h"
#include "modes/cup/cup_ui.h"
#include "platform/scene/layout.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"

using cup_ui::Show;

namespace {

struct PhasePicture {
  // The texture's name is base followed by the phase number, so both fields have to come from the
  // same kind of cup.
  std::string bundle;
  std::string base;
};

// A phase's picture marks its step among the cup's phases, so a cup of two rounds, as a beginner cup always is, takes
// the pictures with two steps.
PhasePicture PhasePictureOf(CUP_TYPE kind, int world_cup_type, int phase_count) {
  // The test for two rounds must stand before the general one, which would otherwise catch every
  // cup that is not normal. A regulation cup with two phases takes the two-round pictures, one
  // with three takes the regulation set, and for a normal cup the count plays no part.
  if (kind != CUP_TYPE::NORMAL_CUP && phase_count == 2)
    return {CupScene::CUP_ASSET_PHASE_TWO_ROUNDS_PANEL_NAME, CupScene::CUP_IMAGE_PHASE_TWO_ROUNDS_BASE_NAME};
  if (kind != CUP_TYPE::NORMAL_CUP)
    return {CupScene::CUP_ASSET_PHASE_REGULATION_PANEL_NAME, CupScene::CUP_IMAGE_PHASE_REGULATION_BASE_NAME};
  switch (world_cup_type) {
    case static_cast<int>(CUP_STEP::IN_COUNTRY):
      return {CupScene::CUP_ASSET_PHASE_NATIONAL_PANEL_NAME, CupScene::CUP_IMAGE_PHASE_NATIONAL_BASE_NAME};
    case static_cast<int>(CUP_STEP::CONTINENT):
      return {CupScene::CUP_ASSET_PHASE_CONTINENT_PANEL_NAME, CupScene::CUP_IMAGE_PHASE_CONTINENT_BASE_NAME};
    case static_cast<int>(CUP_STEP::WORLD):
      return {CupScene::CUP_ASSET_PHASE_WORLD_PANEL_NAME, CupScene::CUP_IMAGE_PHASE_WORLD_BASE_NAME};
    default:
      // An unknown stage gives two empty names. OpenBundle refuses the empty one, and the panels
      // keep the picture they have.
      return {};
  }
}

std::shared_ptr<platform::Bundle> OpenBundle(const std::string& name) {
  const Ref<AssetBundleLoader> loader = AssetBundleLoader::mInstance();
  return loader && !name.empty() ? loader->LoadAssetBundleFromLocal(name) : nullptr;
}

// Takes a bundle that is already open, so SetPhasePanelCup can use one for all of its panels.
// Nothing changes if the bundle, the image or the texture is not there.
void SetPicture(const Ref<CupTopPanel>& top, const std::shared_ptr<platform::Bundle>& bundle,
                const std::string& picture) {
  if (!bundle || !top || !top->e_Picture) return;
  if (const auto texture = bundle->LoadTexture(picture)) top->e_Picture->texture = texture;
}

std::string Text(const char* key) { return TextDataManager::Change(key); }

// The first line empty or the grade, the games line always second.
std::string TwoLines(const std::string& first, const std::string& second) {
  return Utility::StringFormat(Text("MSG_COMMON_TEXTMERGE_NEWLINE"), first, second);
}

// The start of a cup's first phase, in the device's time, as the past-cup panels write it.
std::string FirstPhaseStart(int time_zone_type, const std::string& start_at) {
  // A date that cannot be parsed gives an empty text, so the panel shows its caption without a
  // time instead of a wrong one.
  const auto start = DataBase::ParseDate(start_at);
  if (!start) return {};
  // The table's time is converted to the device's zone before it is written, so the date may
  // differ from the table's by a day. Only a start is given, hence the two blank values at the
  // end.
  const platform::DateTime local = CupScene::getTimeUserTimeZone(time_zone_type, *start);
  return Utility::StringFormat(Text("MSG_CUPRECORDMENU_T_02"),
                               local.ToString(GameCommonManager::GetYMD(GameCommonManager::YMDType::NORMAL)),
                               local.ToString(GameCommonManager::GetHMS(true)), "", "");
}

}  // namespace

void CupScene::SetPhasePanel() {
  // Defaults for the case that SetPhasePanelCup returns early; otherwise it replaces both values.
  // It has to run before the strip is measured, because width and position follow from them.
  m_phasePanelNum = 2;
  int phase_num = 1;
  SetPhasePanelCup(phase_num);
  CupObj& strip = e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_PHASE));
  // A cup without a present phase may give a number below 1, which the clamp turns into the first
  // panel. The inner max keeps the upper bound from falling below 0 when there are no phases, as
  // std::clamp requires its bounds in order.
  strip.mainPanelId = std::clamp(phase_num - 1, 0, std::max(0, m_phasePanelNum - 1));
  if (strip.scrollObjChild) {
    // The strip's width is the distance between the first and last panel, not their total width.
    // With four phases and phase 3 current, it is 3 * PANEL_WIDTH wide and moved left by 2 *
    // PANEL_WIDTH.
    strip.scrollObjChild->SetWidth(m_phasePanelNum > 1 ? static_cast<float>((m_phasePanelNum - 1) * PANEL_WIDTH) : 0);
    strip.scrollObjChild->SetAnchoredPosition(Vec2(static_cast<float>(-strip.mainPanelId * PANEL_WIDTH), 0));
  }
  // -1 as the old panel matches none, and the last argument puts the panels straight into their
  // end pose, since the strip has only just been opened.
  StartAnimPhasePanel(strip.mainPanelId, -1, true, true);
}

void CupScene::SetPhasePanelCup(int& phase_num) {
  // The out parameter gets a usable value before the first return, so the caller can go on even if
  // no cup is chosen.
  phase_num = 1;
  if (m_cupSelectPanelId < 0 || m_cupSelectPanelId >= std::ssize(m_cupSelectPanelIdList)) return;
  const int schedule_id = m_cupSelectPanelIdList[static_cast<size_t>(m_cupSelectPanelId)];
  // The type list may be shorter than the id list. INVALID then falls into the last branch below
  // and is looked up as a regulation cup.
  const CUP_TYPE kind = m_cupSelectPanelId < std::ssize(m_cupSelectPanelTypeList)
                            ? m_cupSelectPanelTypeList[static_cast<size_t>(m_cupSelectPanelId)]
                            : CUP_TYPE::INVALID;
  // Without a current entry there is no phase id, and -1 is looked up in its place.
  const std::optional<int> phase_id = m_selectCurrentCup ? m_selectCurrentCup->target_phase_id : std::nullopt;
  std::shared_ptr<CupScheduleData> normal;
  std::shared_ptr<RegulationCupScheduleData> regulation;
  std::shared_ptr<BeginnerCupScheduleData> beginner;
  if (kind == CUP_TYPE::NORMAL_CUP) {
    normal = CupScheduleDataManager::Get(schedule_id);
    if (!normal) return;
    phase_num = CupPhaseDataManager::GetPhaseNumber(phase_id.value_or(-1));
    // A country cup has all its phases up to FINAL_PHASE_IN_COUNTRY, a continent or world cup has
    // two. The count decides how many of the fixed panels stay visible, and for other kinds which
    // pictures they get.
    m_phasePanelNum = normal->world_cup_type == static_cast<int>(CUP_STEP::IN_COUNTRY) ? FINAL_PHASE_IN_COUNTRY : 2;
  } else if (kind == CUP_TYPE::BEGINNER_CUP) {
    beginner = BeginnerCupScheduleDataManager::Get(schedule_id);
    if (!beginner) return;
    phase_num = BeginnerCupPhaseDataManager::GetPhaseNumber(phase_id.value_or(-1));
    m_phasePanelNum = FINAL_PHASE_BEGINNER;
  } else {
    regulation = RegulationCupScheduleDataManager::Get(schedule_id);
    if (!regulation) return;
    phase_num = RegulationCupPhaseDataManager::GetPhaseNumber(phase_id.value_or(-1));
    m_phasePanelNum = regulation->GetPhaseMax();
  }
  // From here on exactly one of normal, beginner and regulation is set, because each branch above
  // returns without its row. The choices below between the three rely on that.
  const PhasePicture picture = PhasePictureOf(kind, normal ? normal->world_cup_type : 0, m_phasePanelNum);
  const auto bundle = OpenBundle(picture.bundle);
  const Ref<Node> strip = e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_PHASE)).scrollObjChild;
  if (!strip) return;
  const bool later_stage = normal && normal->world_cup_type != static_cast<int>(CUP_STEP::IN_COUNTRY);
  // A beginner cup takes no entries before its rounds: they are played in their hours of each day.
  const EntryCupScheduleRow* entry_schedule =
      normal ? static_cast<const EntryCupScheduleRow*>(normal.get()) : regulation.get();
  // entry_schedule is null only for a beginner cup, so its own row supplies the time zone.
  const int tz = entry_schedule ? entry_schedule->time_zone_type : beginner->time_zone_type;
  const std::string entry_start = entry_schedule ? entry_schedule->entry_start_at : "";
  const std::string entry_end = entry_schedule ? entry_schedule->entry_end_at : "";

  // The panels are part of the layout and are used again for each cup. They are therefore all
  // visited: their pattern and schedule are reset, and those beyond the cup's phase count are
  // switched off.
  for (int n = 1; n <= PHASE_MAX; ++n) {
    const Ref<Node> panel = strip->Find("CupPhasePanel" + std::to_string(n));
    const Ref<CupTopPanel> top = panel ? panel->Get<CupTopPanel>() : nullptr;
    if (!top) continue;
    top->SetPattern(CupTopPanel::PATTERN::PHASE_NOW);
    top->SetVisibleSchedule(false);
    if (n > m_phasePanelNum) {
      panel->SetActive(false);
      continue;
    }
    panel->SetActive(true);
    SetPicture(top, bundle, picture.base + std::to_string(n));

    // The phase's row: its name, window, games and the line that goes on.
    std::string name, start_at, end_at;
    int max_games = 0, upper = 0;
    // Brings the three kinds of phase row into the same local variables, so that the rest of the
    // loop need not know the kind. It is a generic lambda because the rows have different types.
    const auto read = [&](const auto& row) {
      if (!row) return false;
      name = row->GetPhaseName();
      // A beginner cup's rounds are played in their hours of the day.
      if constexpr (requires { row->GetBeginnerCupStartEndTime(start_at, end_at); }) {
        // The requires test picks this branch at compile time by the row's type. Rows without the
        // method take the other branch, and the call is not compiled for them.
        row->GetBeginnerCupStartEndTime(start_at, end_at);
      } else {
        start_at = row->start_at;
        end_at = row->end_at;
      }
      max_games = row->max_games;
      upper = row->upper_user_count;
      return true;
    };
    const bool found = normal     ? read(CupPhaseDataManager::GetData(schedule_id, n))
                       : beginner ? read(BeginnerCupPhaseDataManager::GetData(schedule_id, n))
                                  : read(RegulationCupPhaseDataManager::GetData(schedule_id, n));
    if (!found) continue;

    // Worked out once and used for the countdown and for the badge below, so the two agree. The
    // zone is the schedule's, the same one that the entry window is judged in.
    const bool running = GameStateManager::IsWithinTheTime(tz, start_at, end_at);
    if (running) SetRemainTime(cup_ui::Part(top->e_TimeBase, "Text_Date"), tz, end_at, top->e_TimeBase);
    Show(top->e_TimeBase, running);

    const int rank = m_nowCupResult ? m_nowCupResult->GetRanking(n) : 0;
    const Ref<Node> badge = cup_ui::Part(top->e_Badge_Notice, "Text");
    if (n == phase_num) {
      NOTICE_STATE state;
      // The present phase may still lie ahead, so its badge is settled in the order of time:
      // entries open, entries closed but the phase not begun, then running or over. The test for
      // an empty entry_end keeps a beginner cup, which has no entry window, out of the waiting
      // state.
      if (GameStateManager::IsWithinTheTime(tz, entry_start, entry_end)) {
        state = m_registPanelId != -1 ? NOTICE_STATE::REGIST : NOTICE_STATE::RECEIVE;
      } else if (!entry_end.empty() && GameStateManager::IsWithinTheTime(tz, entry_end, start_at)) {
        state = NOTICE_STATE::REGIST_AFTER;
      } else {
        state = running ? NOTICE_STATE::PHASE_OPEN : NOTICE_STATE::PHASE_END;
      }
      SetBadgeStr(badge, state);
      Show(top->e_Badge_Notice, true);
      // The present phase is darkened only when it is over; while entries are taken or awaited it
      // stays lit.
      Show(top->e_PicBlack, state == NOTICE_STATE::PHASE_END);
      // The rank is still provisional here. With is_end false, a rank of 0 shows as GetRankStr(0)
      // and not as a final result.
      setPhasePanelRanking(panel, true, rank, false);
    } else if (n < phase_num) {
      // A phase before the present one is over whatever its dates say, so the clock is not asked.
      // Passing is_end makes a rank of 0 read as out of the ranking.
      Show(top->e_PicBlack, true);
      Show(top->e_Badge_Notice, true);
      SetBadgeStr(badge, NOTICE_STATE::PHASE_END);
      setPhasePanelRanking(panel, true, rank, true);
    } else {
      Show(top->e_PicBlack, true);
      Show(top->e_Badge_Notice, true);
      SetBadgeStr(badge, NOTICE_STATE::PHASE_BEFORE);
      const auto start = DataBase::ParseDate(start_at);
      const auto end = DataBase::ParseDate(end_at);
      // A phase to come shows its dates in the device's zone, but only when both can be parsed.
      // Otherwise the schedule stays hidden, as it was set at the top of the loop.
      if (start && end) {
        top->SetVisibleSchedule(true);
        top->SetSchedule(getTimeUserTimeZone(tz, *start), getTimeUserTimeZone(tz, *end));
      }
      setPhasePanelRanking(panel, false, rank, false);
    }
    cup_ui::SetText(top->e_Text_Title, name);

    const int played = m_nowCupResult ? m_nowCupResult->GetGames(n) : 0;
    // The count of games is capped at the phase's limit: 12 games played of 10 allowed are written
    // as 10 of 10.
    const int games = std::min(max_games, played);
    std::string line;
    const auto games_line = [&](const char* key) { return Utility::StringFormat(Text(key), games, max_games); };
    // In the continent and world stages no ranking border leads on to another phase, so the lines
    // that tell of one are not used. A past phase without games has its own line.
    if (later_stage) {
      line =
          n < phase_num && played == 0 ? games_line("MSG_PHASEMENU_T_27") : games_line("MSG_PHASEMENU_T_16_NOBORDER");
    } else if (n == phase_num) {
      // The rank needed to go on is named only while a further phase follows. In the last phase
      // there is nothing to qualify for, so the line without a border is used.
      line = n != (beginner ? FINAL_PHASE_BEGINNER : FINAL_PHASE_IN_COUNTRY)
                 ? Utility::StringFormat(Text("MSG_PHASEMENU_T_17"), games, max_games, GetRankStr(upper))
                 : games_line("MSG_PHASEMENU_T_16_NOBORDER");
    } else if (n < phase_num) {
      // The tests depend on their order: a phase without games is settled first, and only then is
      // the rank compared with the border. With upper at 100, rank 101 is beyond it and rank 100
      // still within.
      line = played == 0    ? games_line("MSG_PHASEMENU_T_27")
             : rank > upper ? games_line("MSG_PHASEMENU_T_26")
                            : games_line("MSG_PHASEMENU_T_16");
    } else {
      line = games_line("MSG_PHASEMENU_T_16_NOBORDER");
    }
    // The grade belongs to the whole cup, so it is written once, on the present phase of a later
    // stage, and only when there is a result to read it from.
    const std::string grade_line =
        later_stage && n == phase_num && m_nowCupResult
            ? Utility::StringFormat(Text("MSG_CUPTOP_T_GRADE"), GradeWord(m_nowCupResult->target_rank_group))
            : "";
    cup_ui::SetText(top->e_Text_Main_Info, TwoLines(grade_line, line));
    Show(top->e_Text_Main_Info, true);
    Show(top->e_Text_Info_Center, false);
  }
}

void CupScene::setPhasePanelRanking(const Ref<Node>& panel, bool is_visible, int rank, bool is_end) {
  const Ref<CupTopPanel> top = panel ? panel->Get<CupTopPanel>() : nullptr;
  const Ref<Node> icon = top ? top->e_Ranking : nullptr;
  // The text is a child of the ranking icon. Both are needed, and without either one the panel's
  // ranking is left as it is.
  const Ref<Node> result = cup_ui::Part(icon, "TextResult");
  if (!icon || !result) return;
  if (!is_visible) {
    Show(icon, false);
    Show(result, false);
    return;
  }
  GameCommonManager::SetRankingIconImage(icon, rank);
  Show(icon, true);
  // For the first three places the icon alone tells the rank, so the text is hidden.
  if (rank >= 1 && rank <= 3) {
    Show(result, false);
    return;
  }
  Show(result, true);
  std::string text;
  // 0 means no rank. After the phase it gets the same text as a rank beyond RANK_OUT_BOARDER, and
  // during the phase the text that GetRankStr gives for 0. Rank 4 is the first one written as a
  // number beside the icon.
  if (rank == 0) {
    text = is_end ? Text("MSG_PHASERESULT_T_07") : GetRankStr(0);
  } else if (rank > RANK_OUT_BOARDER) {
    text = Text("MSG_PHASERESULT_T_07");
  } else {
    text = GetRankStr(rank);
  }
  cup_ui::SetText(result->Get<platform::Text>(), text);
}

// Works like DestroyCupSelectPanel: m_rankCupPanelNum must still hold the old count, and the names
// must match those that makeRankCupPanel gives out.
void CupScene::DestroyRankCupPanel(const Ref<Node>& parent) {
  if (!parent) return;
  for (int n = 1; n <= m_rankCupPanelNum; ++n) {
    if (const Ref<Node> panel = parent->Find("RankSelectCupPanel" + std::to_string(n))) {
      panel->SetParent(nullptr);
      panel->Destroy();
    }
  }
}

// Builds what past cups of both kinds share and returns the panel's component, so that the caller
// can add the date. Offset counts from 1: offset 2 makes RankSelectCupPanel2, placed at
// PANEL_WIDTH, whose button reports index 1.
Ref<CupTopPanel> CupScene::makeRankCupPanel(const Ref<Node>& parent, int offset, const std::string& name,
                                            int bundle_number, const std::string& picture) {
  const Ref<Node> panel = platform::Instantiate(PANEL_PREFAB, parent);
  panel->name = "RankSelectCupPanel" + std::to_string(offset);
  if (const Ref<platform::Button> button = panel->Get<platform::Button>()) {
    button->on_click.Add(Bind([this, number = offset - 1] { ClickOldRankCupButton(number); }));
  }
  const Ref<CupTopPanel> top = panel->Get<CupTopPanel>();
  top->SetPattern(CupTopPanel::PATTERN::TITLE_NORMAL);
  panel->SetLocalPosition(Vec3(static_cast<float>((offset - 1) * PANEL_WIDTH), 0, 0));
  panel->SetLocalScale(Vec3(1));
  cup_ui::SetText(top->e_Text_Title, Utility::StringFormat(Text("MSG_CUPRECORDMENU_T_01"), name));
  SetPicture(top, OpenBundle(platform::Format(CUP_ASSET_TOP_PANEL_NAME, bundle_number)), picture);
  // The usual info text gives way to the centred one, which SetFirstPhaseDate fills and shows.
  Show(top->e_Text_Main_Info, false);
  return top;
}

namespace {

// When a past cup began: the start of its first phase, in the device's time.
template <class Phase>
void SetFirstPhaseDate(const Ref<CupTopPanel>& top, const std::shared_ptr<Phase>& first) {
  // Without a row for phase 1 the centred text is neither filled nor shown by this function; the
  // panel still has its title and picture.
  if (!first) return;
  cup_ui::SetText(top->e_Text_Info_Center,
                  TwoLines(Text("MSG_CUPRECORDMENU_T_03"), FirstPhaseStart(first->time_zone_type, first->start_at)));
  Show(top->e_Text_Info_Center, true);
}

}  // namespace

bool CupScene::MakePanelRankCupSelectCup(const Ref<Node>& parent, int offset,
                                         const std::shared_ptr<CupScheduleData>& schedule_data) {
  // As with the cup strip, false means that no panel was made at this offset.
  if (!schedule_data) return false;
  const int step = schedule_data->world_cup_type;
  // The bundle number and the picture must be chosen together: step 3 takes the world picture from
  // bundle 2, step 2 the continent picture from bundle 1, and other steps the national one from
  // bundle 1.
  const Ref<CupTopPanel> top = makeRankCupPanel(parent, offset, schedule_data->name, step == 3 ? 2 : 1,
                                                step == 2   ? "PanelCupContinent"
                                                : step == 3 ? "PanelCupWorld"
                                                            : "PanelCupNational");
  SetFirstPhaseDate(top, CupPhaseDataManager::GetData(schedule_data->id, 1));
  return true;
}

bool CupScene::MakePanelRankCupSelectRegulationCup(const Ref<Node>& parent, int offset,
                                                   const std::shared_ptr<RegulationCupScheduleData>& reg_sche_data) {
  // Past regulation cups differ from normal ones only in where the name, the picture and the first
  // phase come from. Both pictures are in bundle 1.
  if (!reg_sche_data) return false;
  const Ref<CupTopPanel> top =
      makeRankCupPanel(parent, offset, reg_sche_data->GetRegulationCupName(), 1,
                       reg_sche_data->IsGCC() ? "PanelCupRegulationGCC" : "PanelCupRegulation");
  SetFirstPhaseDate(top, RegulationCupPhaseDataManager::GetData(reg_sche_data->id, 1));
  return true;
}

void CupScene::SetRankPhasePanel() {
  CupObj& strip = e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_OLD_RANK_PHASE));
  if (!strip.scrollObjChild) return;
  // m_rankCupPanelId indexes the list of past results, so the strip of past cups has to be in the
  // same order as m_oldCupResultNormal.
  if (m_rankCupPanelId < 0 || m_rankCupPanelId >= std::ssize(m_oldCupResultNormal)) return;
  const std::shared_ptr<CupResult> record = m_oldCupResultNormal[static_cast<size_t>(m_rankCupPanelId)];
  if (!record) return;
  const int kind = record->cup_type.value_or(0);
  const int schedule_id = record->target_schedule_value.value_or(0);
  // At most one of the two rows is found, as the kind sends the id to a single table. The same
  // number can stand for different cups in the two tables, so the id alone would not do.
  const auto normal =
      kind == static_cast<int>(CUP_TYPE::NORMAL_CUP) ? CupScheduleDataManager::Get(schedule_id) : nullptr;
  const auto regulation =
      kind != static_cast<int>(CUP_TYPE::NORMAL_CUP) ? RegulationCupScheduleDataManager::Get(schedule_id) : nullptr;
  // The count decides which panels are shown and how wide the strip is. If the cup's row cannot be
  // found, the loop below hides every panel whatever the count.
  m_phasePanelNum = normal       ? (normal->world_cup_type == static_cast<int>(CUP_STEP::IN_COUNTRY) ? 4 : 2)
                    : regulation ? regulation->GetPhaseMax()
                                 : (kind == static_cast<int>(CUP_TYPE::NORMAL_CUP) ? 2 : 0);
  for (int n = 1; n <= PHASE_MAX; ++n) {
    const Ref<Node> panel = strip.scrollObjChild->Find("RankPhasePanel" + std::to_string(n));
    if (!panel) continue;
    if (n <= m_phasePanelNum && normal) {
      setPanelRankPhaseCup(panel, n, normal, *record);
    } else if (n <= m_phasePanelNum && regulation) {
      setPanelRankPhaseRegulationCup(panel, n, regulation, *record);
    } else {
      panel->SetActive(false);
    }
  }

  // A past cup that is still the user's entry opens on its present phase, any other on its last.
  std::optional<int> current;
  if (m_posCupInfo && m_posCupInfo->IsEntry()) {
    for (const auto& entry : m_posCupInfo->current_cups) {
      // Both kind and schedule must agree, because schedule ids are only meaningful within their
      // own kind.
      if (!entry || entry->cup_type != kind || entry->target_schedule_value != record->target_schedule_value) continue;
      const int id = entry->target_phase_id.value_or(-1);
      if (kind == static_cast<int>(CUP_TYPE::REGULATION_CUP)) {
        current = RegulationCupPhaseDataManager::GetPhaseNumber(id);
      } else if (kind == static_cast<int>(CUP_TYPE::NORMAL_CUP)) {
        current = CupPhaseDataManager::GetPhaseNumber(id);
      } else {
        continue;
      }
      break;
    }
  }
  // Panel indexes count from 0. A cup of four phases opens on index 3, or on index 1 if the user's
  // entry is now in phase 2. The max keeps a cup without phases, or a phase number of 0, at the
  // first panel.
  strip.mainPanelId = std::max(0, current ? *current - 1 : m_phasePanelNum - 1);
  strip.scrollObjChild->SetWidth(m_phasePanelNum > 1 ? static_cast<float>((m_phasePanelNum - 1) * PANEL_WIDTH) : 0);
  strip.scrollObjChild->SetAnchoredPosition(Vec2(static_cast<float>(-strip.mainPanelId * PANEL_WIDTH), 0));
  StartAnimRankPhasePanel(strip.mainPanelId, -1, true, true);
}

namespace {

// What a past phase panel shows, whatever the kind of cup.
struct PastPhase {
  // The callers fill this struct by position in a braced list, so a change in the order of the
  // fields has to be made in both of them as well.
  std::string name;
  int max_games = 0;
  // The last rank that still goes on to the next phase.
  int upper = 0;
  bool is_final = false;
  bool every_phase_final = false;  // A continent or world cup.
};

void FillPastPhase(const Ref<Node>& panel, int n, const PastPhase& phase, const std::string& bundle_name,
                   const std::string& picture_base, const CupResult& cup_result) {
  // The component is used without a test, so both callers check for it before they come here.
  const Ref<CupTopPanel> top = panel->Get<CupTopPanel>();
  top->SetPattern(CupTopPanel::PATTERN::PHASE_OLD);
  cup_ui::SetText(top->e_Text_Title, Utility::StringFormat(Text("MSG_PHASERECORDMENU_T_02"), phase.name));
  SetPicture(top, OpenBundle(bundle_name), picture_base + std::to_string(n));
  const int rank = cup_result.GetRanking(n);
  if (top->e_Ranking) {
    GameCommonManager::SetRankingIconImage(top->e_Ranking, rank);
    Show(top->e_Ranking, true);
    if (const Ref<Node> result = cup_ui::Part(top->e_Ranking, "TextResult")) {
      // Ranks 1 to 3 are told by the icon, and a rank of 0 gets no text either. From 4 on the
      // number is written, or the out-of-ranking text beyond RANK_OUT_BOARDER.
      Show(result, rank >= 4);
      if (rank >= 4) {
        cup_ui::SetText(result->Get<platform::Text>(),
                        rank > CupScene::RANK_OUT_BOARDER ? Text("MSG_PHASERESULT_T_07") : CupScene::GetRankStr(rank));
      }
    }
  }
  const bool viewed = cup_result.IsResultView(n);
  const int games = cup_result.GetGames(n);
  const char* key;
  // In a last phase, or in a continent or world cup, nobody goes on, so the line says nothing of
  // passing or failing. The one exception is a result that was viewed with no rank and no games.
  if (phase.is_final || phase.every_phase_final) {
    key = rank == 0 && viewed && games == 0 ? "MSG_PHASERECORDMENU_T_05" : "MSG_PHASERECORDMENU_T_LASTPHASE";
  } else if (!viewed) {
    key = "MSG_PHASERECORDMENU_T_LASTPHASE";
  } else if (rank == 0) {
    key = games != 0 ? "MSG_PHASERECORDMENU_T_07" : "MSG_PHASERECORDMENU_T_05";
  } else {
    // The border itself still passes: with upper at 100, rank 100 gets T_03 and rank 101 gets
    // T_07, the same line as a phase played without reaching a rank.
    key = rank > phase.upper ? "MSG_PHASERECORDMENU_T_07" : "MSG_PHASERECORDMENU_T_03";
  }
  cup_ui::SetText(top->e_Text_Main_Info,
                  Utility::StringFormat(Text(key), std::min(phase.max_games, games), phase.max_games));
}

}  // namespace

void CupScene::setPanelRankPhaseCup(const Ref<Node>& panel, int phase_num,
                                    const std::shared_ptr<CupScheduleData>& schedule_data,
                                    const CupResult& cup_result) {
  if (!panel) return;
  // The panel is switched on before its row is looked up, as it may have been hidden for a shorter
  // cup viewed earlier.
  panel->SetActive(true);
  const auto row = schedule_data ? CupPhaseDataManager::GetData(schedule_data->id, phase_num) : nullptr;
  if (!row || !panel->Get<CupTopPanel>()) return;
  const bool in_country = schedule_data->world_cup_type == static_cast<int>(CUP_STEP::IN_COUNTRY);
  const PhasePicture picture =
      PhasePictureOf(CUP_TYPE::NORMAL_CUP, schedule_data->world_cup_type, in_country ? FINAL_PHASE_IN_COUNTRY : 2);
  // Only the fourth field or the fifth can be true: in a country cup the last phase is final, in
  // the other stages every phase counts as such.
  FillPastPhase(panel, phase_num,
                {row->GetPhaseName(), row->max_games, row->upper_user_count,
                 in_country && phase_num == FINAL_PHASE_IN_COUNTRY, !in_country},
                picture.bundle, picture.base, cup_result);
}

void CupScene::setPanelRankPhaseRegulationCup(const Ref<Node>& panel, int phase_num,
                                              const std::shared_ptr<RegulationCupScheduleData>& schedule_data,
                                              const CupResult& cup_result) {
  if (!panel) return;
  panel->SetActive(true);
  const auto row = schedule_data ? RegulationCupPhaseDataManager::GetData(schedule_data->id, phase_num) : nullptr;
  if (!row || !panel->Get<CupTopPanel>()) return;
  // The phase count selects between the two-round and the regulation pictures, and the same count
  // marks the final phase below.
  const PhasePicture picture = PhasePictureOf(CUP_TYPE::REGULATION_CUP, 0, schedule_data->GetPhaseMax());
  FillPastPhase(
      panel, phase_num,
      {row->GetPhaseName(), row->max_games, row->upper_user_count, phase_num == schedule_data->GetPhaseMax(), false},
      picture.bundle, picture.base, cup_result);
}

namespace {

// The rank group of the club's entry of `cup_type` whose `key` is `value`; 0 without one.
int RankGroupOf(const PossibilityCupInfo* cups, CUP_TYPE cup_type, std::optional<int> CurrentCup::* key, int value) {
  // The pointer to member lets the same search match by schedule or by phase. An entry in which
  // that field is empty equals no value and is passed over, and the first match wins. 0 is not
  // proof that there is no entry, since an entry can hold rank group 0 itself.
  if (!cups) return 0;
  for (const auto& entry : cups->current_cups) {
    if (entry && (*entry).*key == value && entry->cup_type == static_cast<int>(cup_type)) return entry->rank_group;
  }
  return 0;
}

}  // namespace

int CupScene::getCurrentCupRankGroupByScheduleId(int schedule_id, const PossibilityCupInfo* possibility_cup_info,
                                                 CUP_TYPE cup_type) {
  // The kind is passed along because an id from one kind's schedule table may also occur in
  // another's.
  return RankGroupOf(possibility_cup_info, cup_type, &CurrentCup::target_schedule_value, schedule_id);
}

int CupScene::getCurrentCupRankGroupByPhaseId(int phase_id, const PossibilityCupInfo* possibility_cup_info,
                                              CUP_TYPE cup_type) {
  // Matches the phase the entry is in now, so an id of an earlier phase of the same cup gives 0.
  return RankGroupOf(possibility_cup_info, cup_type, &CurrentCup::target_phase_id, phase_id);
}
