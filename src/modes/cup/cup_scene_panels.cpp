// The cup hub's strip of cups: one panel for each cup that can be entered or is being played, the earlier stages of
// a series, the regulation cups, the challenge cup and the past records; their badges, awards and focus.
#include "api/json_helper.h"
#include "core/cup_info_all.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/asset_bundle_loader.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/tables/regulation_tables.h"
#include "masterdata/text_data.h"
#include "modes/cup/cup_info_panel.h"
#include "modes/cup/cup_scene.h"
#include "modes/cup/cup_top_panel.h"
#include "modes/cup/cup_ui.h"
#include "platform/scene/animator.h"
#include "platform/scene/layout.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "ui/controls/animation_controler.h"

using cup_ui::Show;

namespace {

// IsWithinTheTime judges the window in the zone that time_zone_type names, so the type must come
// from the same table row, or at least the same cup, as the two date texts.
bool Running(int time_zone_type, const std::string& start, const std::string& end) {
  return GameStateManager::IsWithinTheTime(time_zone_type, start, end);
}

// A null result means that either the loader or the bundle could not be had. Callers take that as
// "no picture" and carry on building the panel.
std::shared_ptr<platform::Bundle> OpenBundle(const std::string& name) {
  const Ref<AssetBundleLoader> loader = AssetBundleLoader::mInstance();
  return loader ? loader->LoadAssetBundleFromLocal(name) : nullptr;
}

// A bundle, texture or image that cannot be had leaves the prefab's own picture in place, since
// the texture is replaced only at the last step. The panel itself must not be null.
void SetPicture(const Ref<Node>& panel, const std::string& bundle_name, const std::string& picture) {
  const auto bundle = OpenBundle(bundle_name);
  if (!bundle) return;
  const Ref<CupTopPanel> top = panel->Get<CupTopPanel>();
  if (const auto texture = bundle->LoadTexture(picture); texture && top && top->e_Picture) {
    top->e_Picture->texture = texture;
  }
}

// The number is formatted into CUP_ASSET_TOP_PANEL_NAME to name the bundle, so it has to agree
// with TopPicture: the world picture is looked up in bundle 2, the continent and national ones in
// bundle 1.
int TopBundleNumber(int world_cup_type) { return world_cup_type == static_cast<int>(CUP_STEP::WORLD) ? 2 : 1; }

std::string TopPicture(int world_cup_type) {
  switch (world_cup_type) {
    case static_cast<int>(CUP_STEP::CONTINENT):
      return "PanelCupContinent";
    case static_cast<int>(CUP_STEP::WORLD):
      return "PanelCupWorld";
    default:
      return "PanelCupNational";
  }
}

// The grade to preview when the club's own says nothing useful. 0 means that the stage has no such
// floor, and MakeCupSelectPanelCup then keeps the grade it has.
int LowestGrade(int world_cup_type) {
  if (world_cup_type == static_cast<int>(CUP_STEP::CONTINENT)) return static_cast<int>(CUP_GRADE::GRADE_F);
  if (world_cup_type == static_cast<int>(CUP_STEP::WORLD)) return static_cast<int>(CUP_GRADE::GRADE_G);
  return 0;
}

// An entry without a schedule matches no id. The explicit test for a value also keeps the optional
// from being read while it is empty.
bool SameSchedule(const CurrentCup& entry, int schedule_id) {
  return entry.target_schedule_value && *entry.target_schedule_value == schedule_id;
}

// Used where no main award is found. Hiding e_AwardInfoBase along with the two pictures takes away
// the frame that the award's texts are looked up in.
void HideAward(const Ref<CupTopPanel>& top) {
  Show(top->e_AwardPlayer, false);
  Show(top->e_AwardItem, false);
  Show(top->e_AwardInfoBase, false);
}

// The deck rule of a cup, in yellow above its award.
void SetRegulationLine(const Ref<CupTopPanel>& top, int regulation_id) {
  if (const Ref<platform::Text> info = cup_ui::TextAt(top->e_AwardInfoBase, "InfoText")) {
    // A row whose id is 0 counts as no rule, just like no row, and the text is then emptied rather
    // than left with what the prefab holds. The beginner cup passes 0 for this reason.
    const auto regulation = RegulationDataManager::Get(regulation_id);
    info->SetText(regulation && regulation->id != 0 ? regulation->name : "");
    info->color = GameCommonManager::TRAINING_TEXT_COLOR_YELLOW;
  }
}

// The countdown of a phase that is being played.
template <class Phase>
void ShowPhaseTime(const Ref<CupTopPanel>& top, const std::shared_ptr<Phase>& row) {
  // The early return leaves e_TimeBase as it was, so callers hide it first and let this function
  // show it again. A null row is allowed, which lets callers pass the result of a lookup without
  // testing it.
  if (!row || !Running(row->time_zone_type, row->start_at, row->end_at)) return;
  CupScene::SetRemainTime(cup_ui::Part(top->e_TimeBase, "Text_Date"), row->time_zone_type, row->end_at,
                          top->e_TimeBase);
  Show(top->e_TimeBase, true);
}

}  // namespace

// The moments at which what the strip shows changes: a cup's entries open or close, a phase begins or ends, a
// campaign of the ticker starts or stops. The hub asks the server again when the game's clock passes one.
void CupScene::WatchCupMoments() {
  const auto watch = [this](int time_zone_type, const std::string& text) { WatchMoment(time_zone_type, text); };
  // The second parameter is a null pointer that is never read: it carries the phase table's type,
  // so that one lambda can call the static GetData of either table. Phases count from 1 up to and
  // including GetPhaseMax, and a number without a row is passed over. The moments are read in the
  // schedule's time zone, not in the phase row's.
  const auto watch_phases = [&]<class Phases>(const auto& schedule, Phases*) {
    for (int number = 1; number <= schedule.GetPhaseMax(); ++number) {
      if (const auto phase = Phases::GetData(schedule.id, number)) {
        watch(schedule.time_zone_type, phase->start_at);
        watch(schedule.time_zone_type, phase->end_at);
      }
    }
  };
  // The id and type lists run in parallel, one pair for each panel. Stopping at the shorter one
  // keeps both indexes in range if their lengths differ.
  for (size_t i = 0; i < m_cupSelectPanelIdList.size() && i < m_cupSelectPanelTypeList.size(); ++i) {
    const int id = m_cupSelectPanelIdList[i];
    switch (m_cupSelectPanelTypeList[i]) {
      case CUP_TYPE::NORMAL_CUP:
        if (const auto schedule = CupScheduleDataManager::Get(id)) {
          // A normal cup has two entry windows, the usual one and the one for joining midway.
          // SetBadgeSelectCup and the award preview change at their edges, so all four moments are
          // watched, along with the edges of the phases.
          for (const std::string* text : {&schedule->entry_start_at, &schedule->entry_end_at,
                                          &schedule->middle_entry_start_at, &schedule->middle_entry_end_at})
            watch(schedule->time_zone_type, *text);
          watch_phases(*schedule, static_cast<CupPhaseDataManager*>(nullptr));
        }
        break;
      case CUP_TYPE::REGULATION_CUP:
        if (const auto schedule = RegulationCupScheduleDataManager::Get(id)) {
          watch(schedule->time_zone_type, schedule->entry_start_at);
          watch(schedule->time_zone_type, schedule->entry_end_at);
          watch_phases(*schedule, static_cast<RegulationCupPhaseDataManager*>(nullptr));
        }
        break;
      case CUP_TYPE::BEGINNER_CUP:
        if (const auto schedule = BeginnerCupScheduleDataManager::Get(id)) {
          watch(schedule->time_zone_type, schedule->start_at);
          watch(schedule->time_zone_type, schedule->end_at);
        }
        break;
      case CUP_TYPE::CHALLENGE_CUP:
        if (const auto schedule = ChallengeCupScheduleDataManager::Get(id)) {
          watch(schedule->time_zone_type, schedule->start_at);
          watch(schedule->time_zone_type, schedule->end_at);
        }
        break;
      default:
        break;
    }
  }
  // The campaign types are stored as named constants, so they are resolved to numbers here. A name
  // without a constant is left out, and the remaining types are still watched.
  std::vector<int> ticker_types;
  for (const char* type :
       {"CAMPAIGN_TYPE_CUP_FOOTBALLER_EXP_UP", "CAMPAIGN_TYPE_CUP_CLUB_MONEY", "CAMPAIGN_TYPE_CUP_TELOP"}) {
    if (const auto constant = GameConstantDataManager::Get(type)) ticker_types.push_back(constant->intValue);
  }
  WatchCampaigns(ticker_types);
}

// Panels are found by the names that makeSelectPanel gave them, from 1 to m_selectPanelNum. The
// count must therefore still be that of the old strip when this runs: if it were lowered first,
// the panels beyond it would stay.
void CupScene::DestroyCupSelectPanel(const Ref<Node>& parent) {
  if (!parent) return;
  for (int n = 1; n <= m_selectPanelNum; ++n) {
    if (const Ref<Node> panel = parent->Find("CupTopPanel" + std::to_string(n))) {
      // Detaching comes before Destroy so that the old panel is no longer among the parent's
      // children. A new panel gets the same name, and findSelectPanel would otherwise risk
      // returning the old one.
      panel->SetParent(nullptr);
      panel->Destroy();
    }
  }
}

// Remembers which panel belongs to the cup the user has entered. Offsets count from 1 and
// m_registPanelId from 0, so a match at offset 3 stores 2. Without a match the old value stays, as
// nothing is reset here. It has to run before the panel's badge is set, because the badge compares
// its offset with this id to choose between REGIST and RECEIVE.
void CupScene::noteRegistration(CUP_TYPE kind, int schedule_id, int offset) {
  if (!m_posCupInfo || !m_posCupInfo->IsEntry()) return;
  for (const auto& entry : m_posCupInfo->current_cups) {
    if (entry && entry->cup_type == static_cast<int>(kind) && SameSchedule(*entry, schedule_id))
      m_registPanelId = offset - 1;
  }
}

// Builds the part that the panels of the strip share: name, place, pattern and click handlers. For
// offset 3 the name is CupTopPanel3, the index given to the handlers is 2 and the x position is 2
// * PANEL_WIDTH. The name matters beyond this function, since the badge methods and
// DestroyCupSelectPanel find panels by it.
Ref<Node> CupScene::makeSelectPanel(const Ref<Node>& parent, int offset, CupTopPanel::PATTERN pattern) {
  const int number = offset - 1;
  const Ref<Node> panel = platform::Instantiate(PANEL_PREFAB, parent);
  panel->name = "CupTopPanel" + std::to_string(offset);
  if (const Ref<platform::Button> button = panel->Get<platform::Button>()) {
    // The index is captured by value because the handler runs long after this function has
    // returned.
    button->on_click.Add(Bind([this, number] { ClickCupSelectButton(number); }));
  }
  // The prefab must carry a CupTopPanel. It is used here without a test, and the callers fetch it
  // again and rely on it in the same way.
  const Ref<CupTopPanel> top = panel->Get<CupTopPanel>();
  top->SetPattern(pattern);
  panel->SetLocalPosition(Vec3(static_cast<float>(number * PANEL_WIDTH), 0, 0));
  panel->SetLocalScale(Vec3(1));
  // The info button is optional in the prefab; a panel without one can still be chosen by its main
  // button.
  if (top->e_Button_Info) {
    if (const Ref<platform::Button> info = top->e_Button_Info->Get<platform::Button>()) {
      info->on_click.Add(Bind([this, number] { ClickInfoButton(number); }));
    }
  }
  return panel;
}

bool CupScene::MakeCupSelectPanelCup(const Ref<Node>& parent, const std::shared_ptr<CupScheduleData>& schedule_data,
                                     int offset, bool is_end) {
  // False is returned before anything is created, so the caller knows that no panel stands at this
  // offset. The other builders that return a bool follow the same rule.
  if (!schedule_data) return false;
  noteRegistration(CUP_TYPE::NORMAL_CUP, schedule_data->id, offset);
  const Ref<Node> panel = makeSelectPanel(parent, offset, CupTopPanel::PATTERN::TITLE_NORMAL);
  const Ref<CupTopPanel> top = panel->Get<CupTopPanel>();
  const int step = schedule_data->world_cup_type;
  SetPicture(panel, platform::Format(CUP_ASSET_TOP_PANEL_NAME, TopBundleNumber(step)), TopPicture(step));
  // An earlier stage of a series that is over is still shown, but without its info button.
  Show(top->e_Button_Info, !is_end);
  cup_ui::SetText(top->e_Text_Title, schedule_data->name);
  cup_ui::SetText(top->e_Text_Main_Info, schedule_data->description);

  // The grade and phase whose award the panel previews.
  int grade = 0;
  int phase = 1;
  std::shared_ptr<CurrentCup> found;
  // mCurrentCupData and its mPossibilityCup are read without a test, so the user's cup data must
  // be loaded before the strip is built.
  for (const auto& entry : GameStateManager::mCurrentCupData->mPossibilityCup->current_cups) {
    if (entry && SameSchedule(*entry, schedule_data->id)) {
      found = entry;
      break;
    }
  }
  if (found) {
    // The icon gets the entry's real rank group. The grade may be raised below, but that concerns
    // the award preview only.
    top->SetGradeIcon(step, found->rank_group);
    grade = found->rank_group;
    const bool halfway = found->is_halfway && *found->is_halfway == 1;
    // A club that joined midway, or that has no grade yet in a later stage, previews the award of
    // the stage's lowest grade. For instance, a continent entry with rank group 0 gets GRADE_F. In
    // the country stage LowestGrade gives 0, so a midway entry there keeps its own grade.
    if (halfway || (grade == 0 && step != static_cast<int>(CUP_STEP::IN_COUNTRY))) {
      if (const int lowest = LowestGrade(step)) grade = lowest;
    }
    phase = 1;
  } else {
    // Without an entry there is no grade to go by, so a fixed one is used for each stage: 7 for
    // the continent, 8 for the world and 1 for the rest. The grade icon is hidden further down, as
    // the club holds none of these.
    grade = step == static_cast<int>(CUP_STEP::CONTINENT) ? 7 : step == static_cast<int>(CUP_STEP::WORLD) ? 8 : 1;
    // Once midway entry has begun, a newcomer to a continent or world cup can only aim at the last
    // phase, so its award is previewed instead of the first one's. A national cup stays at phase 1
    // in both cases.
    if (!GameStateManager::IsBeforeTime(schedule_data->time_zone_type, schedule_data->middle_entry_start_at)) {
      phase = step == static_cast<int>(CUP_STEP::WORLD)       ? FINAL_PHASE_WORLD
              : step == static_cast<int>(CUP_STEP::CONTINENT) ? FINAL_PHASE_CONTINENT
                                                              : 1;
    }
    top->SetGradeIconActive(false);
  }

  SetRegulationLine(top, schedule_data->regulation_id);

  // The countdown starts hidden and comes back only when the entered phase is running, so a cup
  // without an entry shows no time.
  Show(top->e_TimeBase, false);
  if (m_posCupInfo) {
    if (const auto entry = m_posCupInfo->GetEntryCup(static_cast<int>(CUP_TYPE::NORMAL_CUP), schedule_data->id)) {
      if (const auto row = entry->target_phase_id ? CupPhaseDataManager::Get(*entry->target_phase_id) : nullptr) {
        ShowPhaseTime(top, row);
        // For an entered cup the real phase replaces the one chosen above: an entry now in phase 3
        // previews the award of phase 3, while one that joined midway previews phase 2 whatever
        // its row says. If the phase has no row, the earlier choice stands.
        phase = entry->is_halfway && *entry->is_halfway == 1 ? 2 : row->phase_number;
      }
    }
  }

  // This has to follow both choices above, since grade and phase together select the award group.
  const auto award = CupAwardDataManager::GetMainAward(schedule_data->GetDispAwardGroupId(grade, phase));
  if (award) {
    SetPanelAwardInfo(panel, award->cup_award_items);
  } else {
    HideAward(top);
  }
  // The badge comes last for two reasons. It looks the panel up by name in the OBJ_TOP strip, so
  // the panel must already be there, and for a lost entry it hides the countdown that was shown
  // just before.
  SetBadgeSelectCup(schedule_data->id, offset, is_end);
  return true;
}

bool CupScene::MakeCupSelectPanelRegulationCup(const Ref<Node>& parent,
                                               const std::shared_ptr<RegulationCupScheduleData>& schedule_data,
                                               int offset) {
  // Built like a normal cup's panel, but without grades: the schedule names a single award group,
  // so neither the club's rank group nor its phase affects the preview.
  if (!schedule_data) return false;
  noteRegistration(CUP_TYPE::REGULATION_CUP, schedule_data->id, offset);
  const Ref<Node> panel = makeSelectPanel(parent, offset, CupTopPanel::PATTERN::TITLE_NORMAL);
  const Ref<CupTopPanel> top = panel->Get<CupTopPanel>();
  SetPicture(panel, platform::Format(CUP_ASSET_TOP_PANEL_NAME, 1),
             schedule_data->IsGCC() ? "PanelCupRegulationGCC" : "PanelCupRegulation");
  Show(top->e_Button_Info, true);
  cup_ui::SetText(top->e_Text_Title, schedule_data->GetRegulationCupName());
  cup_ui::SetText(top->e_Text_Main_Info, schedule_data->description);
  SetRegulationLine(top, schedule_data->regulation_id);
  Show(top->e_TimeBase, false);
  if (m_posCupInfo) {
    if (const auto entry = m_posCupInfo->GetEntryCup(static_cast<int>(CUP_TYPE::REGULATION_CUP), schedule_data->id)) {
      // Without a target phase a null row is passed, which ShowPhaseTime takes as nothing to count
      // down.
      ShowPhaseTime(top,
                    entry->target_phase_id ? RegulationCupPhaseDataManager::Get(*entry->target_phase_id) : nullptr);
    }
  }
  if (const auto award = RegulationCupAwardDataManager::GetMainAward(schedule_data->regulation_cup_award_group)) {
    SetPanelAwardInfo(panel, award->cup_award_items);
  } else {
    HideAward(top);
  }
  SetBadgeSelectRegulationCup(schedule_data->id, offset);
  return true;
}

// A beginner cup, for clubs that have just begun: its two rounds are played in their hours of each day.
bool CupScene::MakeCupSelectPanelBeginnerCup(const Ref<Node>& parent,
                                             const std::shared_ptr<BeginnerCupScheduleData>& schedule_data,
                                             int offset) {
  if (!schedule_data) return false;
  noteRegistration(CUP_TYPE::BEGINNER_CUP, schedule_data->id, offset);
  const Ref<Node> panel = makeSelectPanel(parent, offset, CupTopPanel::PATTERN::TITLE_NORMAL);
  const Ref<CupTopPanel> top = panel->Get<CupTopPanel>();
  SetPicture(panel, platform::Format(CUP_ASSET_TOP_PANEL_NAME, 1), "PanelCupRegulation");
  Show(top->e_Button_Info, true);
  cup_ui::SetText(top->e_Text_Title, schedule_data->GetCupName());
  cup_ui::SetText(top->e_Text_Main_Info, schedule_data->description);
  // No rule applies here, so 0 is passed to empty the line.
  SetRegulationLine(top, 0);
  Show(top->e_TimeBase, false);
  if (m_posCupInfo) {
    const auto entry = m_posCupInfo->GetEntryCup(static_cast<int>(CUP_TYPE::BEGINNER_CUP), schedule_data->id);
    if (const auto row =
            entry && entry->target_phase_id ? BeginnerCupPhaseDataManager::Get(*entry->target_phase_id) : nullptr) {
      std::string start, end;
      // The window is worked out by the row and written into the two strings, which is why
      // ShowPhaseTime, with its fixed start_at and end_at, is not used. The countdown thus runs to
      // the end of the round's present hours.
      row->GetBeginnerCupStartEndTime(start, end);
      if (Running(row->time_zone_type, start, end)) {
        CupScene::SetRemainTime(cup_ui::Part(top->e_TimeBase, "Text_Date"), row->time_zone_type, end, top->e_TimeBase);
        Show(top->e_TimeBase, true);
      }
    }
  }
  if (const auto award = BeginnerCupAwardDataManager::GetMainAward(schedule_data->beginner_cup_award_group)) {
    SetPanelAwardInfo(panel, award->cup_award_items);
  } else {
    HideAward(top);
  }
  SetBadgeSelectBeginnerCup(schedule_data->id, offset);
  return true;
}

bool CupScene::MakeCupSelectPanelChallenge(const Ref<Node>& parent, int offset) {
  // The schedule comes from the user's cup data rather than from the caller, so without that data,
  // or without a challenge cup in it, there is no panel.
  if (!m_posCupInfo || !m_posCupInfo->challenge_cup_schedule_id) return false;
  const auto row = ChallengeCupScheduleDataManager::Get(*m_posCupInfo->challenge_cup_schedule_id);
  if (!row) return false;
  const Ref<Node> panel = makeSelectPanel(parent, offset, CupTopPanel::PATTERN::TITLE_NORMAL);
  const Ref<CupTopPanel> top = panel->Get<CupTopPanel>();
  SetPicture(panel, platform::Format(CUP_ASSET_TOP_PANEL_NAME, 2), "PanelCupChallenge");
  Show(top->e_Button_Info, true);
  cup_ui::SetText(top->e_Text_Title, row->name);
  cup_ui::SetText(top->e_Text_Main_Info, row->description);
  if (const auto award = ChallengeCupAwardsDataManager::GetMainAward(row->challenge_cup_award_group)) {
    SetPanelAwardInfo(panel, award->cup_award_items);
  } else {
    HideAward(top);
  }
  SetBadgeSelectChallengeCup(row->id, offset);
  // One result decides both the countdown and its visibility, so the clock cannot give two
  // different answers between the two steps. Here the countdown depends on the period alone and
  // not on an entry.
  const bool running = Running(row->time_zone_type, row->start_at, row->end_at);
  if (running) {
    SetRemainTime(cup_ui::Part(top->e_TimeBase, "Text_Date"), row->time_zone_type, row->end_at, top->e_TimeBase);
  }
  Show(top->e_TimeBase, running);
  return true;
}

// The panel that leads to past cups has no schedule behind it, hence no award, countdown or badge.
// It uses the TITLE_BIG pattern, and so writes to the title and info fields with their own names
// instead of the usual ones.
void CupScene::MakeCupSelectPanelOldRank(const Ref<Node>& parent, int offset) {
  const Ref<Node> panel = makeSelectPanel(parent, offset, CupTopPanel::PATTERN::TITLE_BIG);
  const Ref<CupTopPanel> top = panel->Get<CupTopPanel>();
  SetPicture(panel, platform::Format(CUP_ASSET_TOP_PANEL_NAME, 1), "PanelCupRecord");
  cup_ui::SetText(top->e_Text_Title_Big, TextDataManager::Change("MSG_CUPRECORD_T_01"));
  cup_ui::SetText(top->e_Text_Main_Info_4, TextDataManager::Change("MSG_CUPMENU_T_11"));
}

void CupScene::SetPanelAwardInfo(const Ref<Node>& panel, const std::string& cup_award_items) {
  // An empty list is settled here, so that ITEM_PARAM is built only from a text with something in
  // it.
  if (!cup_award_items.empty()) {
    SetPanelAwardInfo(panel, AwardImage::ITEM_PARAM(cup_award_items, true));
    return;
  }
  const Ref<CupTopPanel> top = panel ? panel->Get<CupTopPanel>() : nullptr;
  if (top) HideAward(top);
}

// The parameter is taken by value because the substitution below overwrites its target_value; the
// caller's copy stays unchanged.
void CupScene::SetPanelAwardInfo(const Ref<Node>& panel, std::optional<AwardImage::ITEM_PARAM> param) {
  const Ref<CupTopPanel> top = panel ? panel->Get<CupTopPanel>() : nullptr;
  if (!top) return;
  const Ref<Node> base = top->e_AwardInfoBase;
  // The star is hidden before the test for an award, so it is off on both paths.
  cup_ui::ShowAt(base, "StarImage", false);
  if (!param) {
    Show(base, false);
    Show(top->e_AwardPlayer, false);
    Show(top->e_AwardItem, false);
    cup_ui::SetTextAt(base, "AwardText", "");
    return;
  }
  Show(base, true);
  cup_ui::SetTextAt(base, "AwardText", TextDataManager::Change("MSG_CUPMENU_T_08"));
  const Ref<Node> speciality = cup_ui::Part(base, "SpecialityIcon");
  const bool footballer = AwardImage::IsFootballer(*param);
  Show(top->e_AwardPlayer, footballer);
  Show(top->e_AwardItem, !footballer);
  const Ref<Node> picture =
      footballer ? cup_ui::Part(top->e_AwardPlayer, "PlayerImage") : cup_ui::Part(top->e_AwardItem, "ItemImage");
  // The prize's name, and a footballer's specialty; nothing without the prize's row.
  std::optional<std::string> name;
  std::optional<int> specialty;
  if (footballer) {
    // The substitute is taken before the lookup. The name, the specialty and the picture then all
    // belong to the same footballer, since the picture is drawn from the changed parameter. Items
    // follow the same order.
    param->target_value = SubstituteFootballerDataManager::Substitute(param->target_value, true);
    if (const auto row = PcFootballerDataManager::Get(param->target_value)) {
      name = Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PLAYERNAME"), row->name, row->playing_year);
      // The constant names the id that stands for "no specialty". If the constant cannot be found,
      // the row's id is accepted as it is.
      const auto none = GameConstantDataManager::Get("SPECIALTIEY_ID_NONE");
      if (!none || row->other_pc_footballers_specialty_id != none->intValue)
        specialty = row->other_pc_footballers_specialty_id;
    }
  } else {
    param->target_value = SubstituteItemDataManager::Substitute(param->target_value, true);
    if (const auto item = ItemDataManager::Get(param->target_value)) name = item->name;
  }
  // A name is present exactly when the prize's row was found, so it also decides whether a picture
  // is set and shown.
  if (name) {
    SetAwardImage(picture, *param, RenderPlayer::CameraType::ICON, footballer ? "StatusStandA" : "StatusStandC",
                  RenderPlayer::ResolutionSize::SIZE_256);
  }
  Show(picture, name.has_value());
  // A name beside a specialty is short; one alone takes the long line.
  if (speciality && specialty) GameCommonManager::SetRarityShortImage(speciality, *specialty);
  Show(speciality, specialty.has_value());
  // Exactly one line is shown for a known prize: the short one with a specialty, the long one
  // without. If the prize has no row, both are hidden and the long one is emptied, so no earlier
  // name is left in it.
  cup_ui::ShowAt(base, "AwardNameText", specialty.has_value());
  cup_ui::ShowAt(base, "AwardNameText_Long", name && !specialty);
  cup_ui::SetTextAt(base, specialty ? "AwardNameText" : "AwardNameText_Long", name.value_or(""));
}

void CupScene::SetAwardImage(const Ref<Node>& obj, const AwardImage::ITEM_PARAM& param,
                             RenderPlayer::CameraType camera_type, const std::string& motion,
                             RenderPlayer::ResolutionSize size) {
  if (!obj) return;
  // The children go first, even if the node turns out to have no AwardImage, so a picture made for
  // an earlier prize does not stay under the new one.
  obj->DestroyChildren();
  const Ref<AwardImage> image = obj->Get<AwardImage>();
  if (!image) return;
  image->SetCameraType(camera_type);
  image->SetRenderMotion(motion);
  image->SetRenderSize(size);
  image->SetParam(param);
}

void CupScene::SetBadgeStr(const Ref<Node>& text_obj, NOTICE_STATE state) {
  const Ref<platform::Text> text = text_obj ? text_obj->Get<platform::Text>() : nullptr;
  if (!text) return;
  // The state is the index into BADGE_STR, so the table must keep the order of NOTICE_STATE. A
  // state beyond its end makes at() throw instead of reading past it.
  text->SetText(TextDataManager::Change(BADGE_STR.at(static_cast<size_t>(state))));
}

// Takes the offset that counts from 1, not the index given to the click handlers. The result is
// null when the strip or the panel is not there, and the badge methods then do nothing.
Ref<Node> CupScene::findSelectPanel(int panel_offset) const {
  const Ref<Node> strip = e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_TOP)).scrollObjChild;
  return strip ? strip->Find("CupTopPanel" + std::to_string(panel_offset)) : nullptr;
}

Ref<CupTopPanel> CupScene::findSelectTopPanel(int panel_offset) const {
  const Ref<Node> panel = findSelectPanel(panel_offset);
  return panel ? panel->Get<CupTopPanel>() : nullptr;
}

void CupScene::SetBadgeSelectCup(int schedule_id, int panel_offset, bool is_end) {
  const auto row = CupScheduleDataManager::Get(schedule_id);
  const Ref<CupTopPanel> top = findSelectTopPanel(panel_offset);
  if (!row || !top) return;
  const auto first = CupPhaseDataManager::GetData(schedule_id, 1);
  const auto last = CupPhaseDataManager::GetData(schedule_id, row->GetPhaseMax());
  // The first phase's start and the last phase's end bound the time of play. Without both rows no
  // state can be worked out, so the badge is hidden.
  if (!first || !last) {
    Show(top->e_Badge_Notice, false);
    return;
  }
  const Ref<Node> badge = cup_ui::Part(top->e_Badge_Notice, "Text");
  const int tz = first->time_zone_type;
  // -1 stands for no registration. Otherwise the stored index counts from 0, so 2 marks the panel
  // at offset 3.
  const bool registered = m_registPanelId != -1 && panel_offset == m_registPanelId + 1;
  // The caller's word that the stage is over goes before the clock. After that the windows are
  // tried in the order of time: entries, the wait for the first phase, then play. Where they meet,
  // at entry_end_at for instance, the earlier branch wins if both hold.
  if (is_end) {
    Show(top->e_Black, true);
    SetBadgeStr(badge, NOTICE_STATE::END);
  } else if (Running(tz, row->entry_start_at, row->entry_end_at)) {
    Show(top->e_Black, false);
    SetBadgeStr(badge, registered ? NOTICE_STATE::REGIST : NOTICE_STATE::RECEIVE);
  } else if (Running(tz, row->entry_end_at, first->start_at)) {
    Show(top->e_Black, false);
    SetBadgeStr(badge, NOTICE_STATE::REGIST_AFTER);
  } else if (Running(tz, first->start_at, last->end_at)) {
    const bool entered = m_posCupInfo && m_posCupInfo->GetEntryCup(static_cast<int>(CUP_TYPE::NORMAL_CUP), schedule_id);
    const bool regulation = m_posCupInfo && m_posCupInfo->GetEntryCup(CUP_TYPE::REGULATION_CUP);
    // During play there are two outcomes. A club that is not entered, holds no regulation cup
    // entry and finds midway entry open is invited with RECEIVE. In the other cases the badge says
    // OPEN, and the panel is dark for a club that is not in the cup.
    if (regulation || entered || !row->IsMiddleEntry()) {
      SetBadgeStr(badge, NOTICE_STATE::OPEN);
      if (!entered) {
        // The lost flag counts only in the country stage: there a knocked-out club gets a dark
        // panel without a countdown, while an entry in a later stage stays lit.
        Show(top->e_Black, true);
      } else if (row->world_cup_type != static_cast<int>(CUP_STEP::IN_COUNTRY)) {
        Show(top->e_Black, false);
      } else if (SaveDataManager::Data()->m_IsLostEntryCup) {
        Show(top->e_Black, true);
        Show(top->e_TimeBase, false);
      } else {
        Show(top->e_Black, false);
      }
    } else {
      Show(top->e_Black, false);
      SetBadgeStr(badge, NOTICE_STATE::RECEIVE);
    }
  } else {
    Show(top->e_Black, true);
    SetBadgeStr(badge, NOTICE_STATE::END);
  }
  Show(top->e_Badge_Notice, true);
}

void CupScene::SetBadgeSelectRegulationCup(int schedule_id, int panel_offset) {
  const auto row = RegulationCupScheduleDataManager::Get(schedule_id);
  const Ref<CupTopPanel> top = findSelectTopPanel(panel_offset);
  if (!row || !top) return;
  const auto first = RegulationCupPhaseDataManager::GetData(schedule_id, 1);
  const auto last = RegulationCupPhaseDataManager::GetData(schedule_id, row->GetPhaseMax());
  if (!first || !last) {
    Show(top->e_Badge_Notice, false);
    return;
  }
  const Ref<Node> badge = cup_ui::Part(top->e_Badge_Notice, "Text");
  const int tz = first->time_zone_type;
  const bool gcc = row->IsGCC();
  // Asked once, because an entry in a GCC cup also affects the panels of the cups that are not
  // GCC.
  const bool gcc_entry = isEntryGCCCup();
  const bool registered = m_registPanelId != -1 && panel_offset == m_registPanelId + 1;
  if (Running(tz, row->entry_start_at, row->entry_end_at)) {
    Show(top->e_Black, false);
    if (registered) {
      SetBadgeStr(badge, gcc ? NOTICE_STATE::REGIST_GCC : NOTICE_STATE::REGIST);
    } else {
      // While entries are open, GCC and other regulation cups exclude each other. With neither
      // side GCC the badge is RECEIVE and the panel lit. A GCC cup seen without a GCC entry, or
      // another cup seen with one, gets NOT_RECEIVE_GCC and is dark, because the two flags differ.
      SetBadgeStr(badge, gcc || gcc_entry ? NOTICE_STATE::NOT_RECEIVE_GCC : NOTICE_STATE::RECEIVE);
      Show(top->e_Black, gcc != gcc_entry);
    }
  } else if (Running(tz, row->entry_end_at, first->start_at)) {
    Show(top->e_Black, false);
    if (gcc) {
      SetBadgeStr(badge, gcc_entry ? NOTICE_STATE::REGIST_GCC : NOTICE_STATE::NOT_RECEIVE_GCC);
    } else {
      SetBadgeStr(badge, NOTICE_STATE::REGIST_AFTER);
    }
  } else if (Running(tz, first->start_at, last->end_at)) {
    SetBadgeStr(badge, NOTICE_STATE::OPEN);
    // Unlike a normal cup there is no midway entry, so a club without an entry simply sees the
    // running cup darkened.
    if (!m_posCupInfo || !m_posCupInfo->GetEntryCup(static_cast<int>(CUP_TYPE::REGULATION_CUP), schedule_id)) {
      Show(top->e_Black, true);
    } else if (SaveDataManager::Data()->m_IsLostEntryCup) {
      Show(top->e_Black, true);
      Show(top->e_TimeBase, false);
    } else {
      Show(top->e_Black, false);
    }
  } else {
    Show(top->e_Black, true);
    SetBadgeStr(badge, NOTICE_STATE::END);
  }
  Show(top->e_Badge_Notice, true);
}

bool CupScene::isEntryGCCCup() {
  const auto& entries = GameStateManager::GetEntryCupData();
  // Only the first entry is looked at. An entry without a schedule is looked up as -1, and without
  // a row for it the answer is false.
  if (entries.empty() || !entries.front()) return false;
  const auto row = RegulationCupScheduleDataManager::Get(entries.front()->target_schedule_value.value_or(-1));
  return row && row->IsGCC();
}

// Open all through its period: entries are taken until a club holds one, and then its rounds are played.
void CupScene::SetBadgeSelectBeginnerCup(int schedule_id, int panel_offset) {
  const auto row = BeginnerCupScheduleDataManager::Get(schedule_id);
  const Ref<CupTopPanel> top = findSelectTopPanel(panel_offset);
  if (!row || !top) return;
  const Ref<Node> badge = cup_ui::Part(top->e_Badge_Notice, "Text");
  const bool entered =
      m_posCupInfo && m_posCupInfo->GetEntryCup(static_cast<int>(CUP_TYPE::BEGINNER_CUP), schedule_id) != nullptr;
  // One window covers the whole cup, so there is no waiting state between entries and play. Within
  // it the entry alone decides between RECEIVE and OPEN, and m_registPanelId is not consulted.
  if (!Running(row->time_zone_type, row->start_at, row->end_at)) {
    Show(top->e_Black, true);
    SetBadgeStr(badge, NOTICE_STATE::END);
  } else if (!entered) {
    Show(top->e_Black, false);
    SetBadgeStr(badge, NOTICE_STATE::RECEIVE);
  } else {
    SetBadgeStr(badge, NOTICE_STATE::OPEN);
    const bool lost = SaveDataManager::Data()->m_IsLostEntryCup;
    Show(top->e_Black, lost);
    if (lost) Show(top->e_TimeBase, false);
  }
  Show(top->e_Badge_Notice, true);
}

void CupScene::SetBadgeSelectChallengeCup(int schedule_id, int panel_offset) {
  const auto row = ChallengeCupScheduleDataManager::Get(schedule_id);
  const Ref<CupTopPanel> top = findSelectTopPanel(panel_offset);
  if (!row || !top) return;
  const Ref<Node> badge = cup_ui::Part(top->e_Badge_Notice, "Text");
  if (Running(row->time_zone_type, row->start_at, row->end_at)) {
    SetBadgeStr(badge, NOTICE_STATE::OPEN);
    // The entry is looked up by kind alone, without comparing its schedule.
    if (!m_posCupInfo || !m_posCupInfo->GetEntryCup(CUP_TYPE::CHALLENGE_CUP)) Show(top->e_Black, true);
  } else {
    SetBadgeStr(badge, NOTICE_STATE::END);
    Show(top->e_Black, true);
  }
  Show(top->e_Badge_Notice, true);
}

void CupScene::SetBadgeSelectAll() {
  // Refreshes the badges without rebuilding the panels. The last entry of the type list is left
  // out: with four types and four ids, offsets 1 to 3 are refreshed.
  for (size_t i = 0; i + 1 < m_cupSelectPanelTypeList.size() && i < m_cupSelectPanelIdList.size(); ++i) {
    const int offset = static_cast<int>(i) + 1;
    const int id = m_cupSelectPanelIdList[i];
    switch (m_cupSelectPanelTypeList[i]) {
      case CUP_TYPE::CHALLENGE_CUP:
        SetBadgeSelectChallengeCup(id, offset);
        break;
      case CUP_TYPE::REGULATION_CUP:
        SetBadgeSelectRegulationCup(id, offset);
        break;
      case CUP_TYPE::BEGINNER_CUP:
        SetBadgeSelectBeginnerCup(id, offset);
        break;
      case CUP_TYPE::NORMAL_CUP:
        // OLD_CUP_PANEL_ID is a marker and not a schedule, so it must not be looked up as a cup.
        if (id != OLD_CUP_PANEL_ID) SetBadgeSelectCup(id, offset, false);
        break;
      default:
        break;
    }
  }
}

// Serves several strips, told apart by obj_id and panel_name. With is_big set, the current panel
// grows and the others it touches shrink; without it the roles are swapped. For current 2, old 1
// and is_anim_end false, only the panels numbered 3 and 2 move. With is_anim_end every panel up to
// panel_max is set, which brings a newly filled strip into a known pose.
void CupScene::SetScaleAnimPanel(int current_id, int old_id, OBJ obj_id, const std::string& panel_name, int panel_max,
                                 bool is_big, bool is_anim_end) {
  const Ref<Node> strip = e_cupObjAll.at(static_cast<size_t>(obj_id)).scrollObjChild;
  if (!strip) return;
  for (int i = 0; i < panel_max; ++i) {
    if (i != current_id && i != old_id && !is_anim_end) continue;
    if (const Ref<Node> panel = strip->Find(panel_name + std::to_string(i + 1))) {
      StartAnimPanel(panel, (i == current_id) == is_big, is_anim_end);
    }
  }
}

void CupScene::StartAnimPanel(const Ref<Node>& obj, bool is_big, bool is_anim_end) {
  const Ref<platform::Animator> anim = obj ? obj->Get<platform::Animator>() : nullptr;
  const Ref<AnimationControler> ctrl = obj ? obj->Get<AnimationControler>() : nullptr;
  if (!anim || !ctrl) return;
  anim->SetEnabled(true);
  // The last argument is where the clip starts: 1 goes straight to its final pose and 0 plays it
  // from the beginning.
  anim->Play(is_big ? BIG_ANIM_NAME : SMALL_ANIM_NAME, is_anim_end ? 1.f : 0.f);
  if (is_big) {
    // The panels overlap when one is enlarged, so the order among them is changed along with the
    // size.
    obj->MoveToFront();
  } else {
    obj->MoveToBack();
  }
  ctrl->m_IsFinish = false;
}

std::shared_ptr<platform::Sprite> CupScene::LoadGradeSprite(int cup_grade) {
  const Ref<AssetBundleLoader> loader = AssetBundleLoader::mInstance();
  if (!loader) return nullptr;
  loader->UnLoadAssetBundle();
  const auto bundle = loader->LoadAssetBundleFromLocal(CUP_ASSET_GRADE_ICON_NAME);
  // Sprite names count from 0 and grades from 1, so grade 3 loads grade_02_icon.
  return bundle ? bundle->LoadSprite("grade_0" + std::to_string(cup_grade - 1) + "_icon") : nullptr;
}

void CupScene::SetCupInfo() {
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  m_isOpenWebview = false;
  if (!e_CupInfoPanelPrefab) return;
  // Each index is checked against the list it is used on: m_infoPanelId reads the types and the
  // focused panel's id reads the schedules.
  if (m_infoPanelId < 0 || m_infoPanelId >= std::ssize(m_cupSelectPanelTypeList)) return;
  const int focused = e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_TOP)).mainPanelId;
  if (focused < 0 || focused >= std::ssize(m_cupSelectPanelIdList)) return;
  const CUP_TYPE kind = m_cupSelectPanelTypeList[static_cast<size_t>(m_infoPanelId)];
  const int schedule = m_cupSelectPanelIdList[static_cast<size_t>(focused)];
  // A panel that was made for the same kind and schedule is shown again instead of being built
  // anew, and its award toggle is pressed so that it opens the same way each time. Anything that
  // closes these panels therefore only needs to deactivate them.
  for (const Ref<CupInfoPanel>& panel : m_cupInfoPanelList) {
    if (panel && panel->CompareCupTypeAndScheduleId(kind, schedule)) {
      panel->node()->SetActive(true);
      panel->ClickInfoToggleButtonAward(true);
      return;
    }
  }
  const Ref<Node> base = e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_INFO)).baseObj;
  const Ref<Node> copy = e_CupInfoPanelPrefab->Clone(base);
  copy->SetActive(true);
  const Ref<CupInfoPanel> panel = copy->Get<CupInfoPanel>();
  if (!panel) return;
  // SetInfo runs once for each panel, right after cloning, since a later visit finds the panel in
  // the list and returns earlier. What it fills in is not refreshed by this method.
  panel->SetInfo(kind, schedule, e_CupInfoCamera);
  m_cupInfoPanelList.push_back(panel);
}
