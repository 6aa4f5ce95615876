/*
 * Runs the detail view of one cup, with an award tab drawn from the master tables and three web
 * tabs. SetInfo comes first: it stores the cup that the page addresses are built from and puts the
 * panel on the award tab. A tap on a web tab goes through clickWebTab to setInfoWebView, which
 * loads that tab's page if needed and shows it alone. m_currentBtnType picks the view and
 * m_isOpenWebView says whether it is wanted; OnStep weighs that flag against IsCovered and
 * switches the view, so code that hides or shows pages has to set the flag too.
 */
#include "modes/cup/cup_info_panel.h"

#include "chat/chat_window.h"
#include "core/cup_info_all.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "modes/cup/cup_scene.h"
#include "modes/cup/cup_ui.h"
#include "platform/ui/canvas.h"
#include "platform/ui/page_view.h"
#include "platform/ui/toggle.h"
#include "services/kelo_flurry_manager.h"
#include "ui/controls/label_toggle.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_image.h"

REGISTER_COMPONENT(CupInfoPanel);

using cup_ui::Show;

namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

// The page of a web tab for the user and now; none without one.
std::shared_ptr<WebViewUrlData> UrlRowOf(CupInfoPanel::INFO_BTN tab) {
  using INFO_BTN = CupInfoPanel::INFO_BTN;
  // The award tab has no constant, so it ends with no row, as do a missing constant and a user not
  // yet present.
  const char* constant = tab == INFO_BTN::SCHEDULE     ? "URL_WEBVIEW_TYPE_CUP_INFO"
                         : tab == INFO_BTN::AWARD_LIST ? "URL_WEBVIEW_TYPE_CUP_AWARD"
                         : tab == INFO_BTN::CAMPAIGN   ? "URL_WEBVIEW_TYPE_CUP_CAMPAIGN"
                                                       : nullptr;
  const auto type = constant ? GameConstantDataManager::Get(constant) : nullptr;
  const auto user = GameStateManager::mUserData.mValue();
  if (!WebViewUrlDataManager::IsSetup()) WebViewUrlDataManager::Load();
  return type && user ? WebViewUrlDataManager::GetUrlFromUrlType(user->division_id, GameStateManager::mUserRegionGroup,
                                                                 type->intValue, true)
                      : nullptr;
}

}  // namespace

void CupInfoPanel::initText() {
  for (const auto& text : e_TextObjAll) cup_ui::SetText(text, "");
}

Ref<platform::PageView> CupInfoPanel::webView(INFO_BTN tab) const {
  const size_t index = static_cast<size_t>(tab);
  if (tab == INFO_BTN::MAIN_AWARD || index >= e_InfoWebViewObjects.size()) return nullptr;
  const Ref<Node>& obj = e_InfoWebViewObjects[index].web_obj;
  return obj ? obj->Get<platform::PageView>() : nullptr;
}

Ref<platform::Toggle> CupInfoPanel::toggleOf(INFO_BTN tab) const {
  switch (tab) {
    case INFO_BTN::MAIN_AWARD:
      return e_ButtonMainAward;
    case INFO_BTN::SCHEDULE:
      return e_ButtonCupSchedule;
    case INFO_BTN::AWARD_LIST:
      return e_ButtonAwardList;
    case INFO_BTN::CAMPAIGN:
      return e_ButtonCampaign;
    default:
      return nullptr;
  }
}

void CupInfoPanel::updateLabels() {
  for (const Ref<LabelToggle>& label : e_ToggleLabels) {
    if (label) label->UpdateView();
  }
}

void CupInfoPanel::SetInfo(CUP_TYPE cup_type, int cup_id, const Ref<platform::Camera>& camera) {
  if (const Ref<platform::Canvas> canvas = Get<platform::Canvas>(); canvas && camera) canvas->camera = camera;
  // Clearing the flags makes each web tab load again on its first opening for this cup, even if
  // its address equals the one kept from before.
  m_isInfoWebObjInit = {};
  m_cupType = cup_type;
  m_cupScheduleId = cup_id;
  Show(e_AwardWindow, true);
  for (const INFO_BTN tab : {INFO_BTN::MAIN_AWARD, INFO_BTN::SCHEDULE, INFO_BTN::AWARD_LIST, INFO_BTN::CAMPAIGN}) {
    if (const Ref<platform::Toggle> toggle = toggleOf(tab)) toggle->SetOnSilently(tab == INFO_BTN::MAIN_AWARD);
  }
  m_currentBtnType = INFO_BTN::MAIN_AWARD;
  updateLabels();

  std::string name;
  // Stays empty if the cup has no row or no main award, and setAward then hides the whole award
  // area.
  std::string awards;
  switch (cup_type) {
    case CUP_TYPE::CHALLENGE_CUP:
      if (const auto row = ChallengeCupScheduleDataManager::Get(cup_id)) {
        name = row->name;
        if (const auto award = ChallengeCupAwardsDataManager::GetMainAward(row->challenge_cup_award_group))
          awards = award->cup_award_items;
      }
      KeloFlurryManager::FlurryLogCup(static_cast<int>(CUP_TYPE::CHALLENGE_CUP), 0, false);
      break;
    case CUP_TYPE::REGULATION_CUP:
      if (const auto row = RegulationCupScheduleDataManager::Get(cup_id)) {
        name = row->GetRegulationCupName();
        if (const auto award = RegulationCupAwardDataManager::GetMainAward(row->regulation_cup_award_group))
          awards = award->cup_award_items;
      }
      break;
    case CUP_TYPE::BEGINNER_CUP:
      if (const auto row = BeginnerCupScheduleDataManager::Get(cup_id)) {
        name = row->name;
        if (const auto award = BeginnerCupAwardDataManager::GetMainAward(row->beginner_cup_award_group))
          awards = award->cup_award_items;
      }
      break;
    case CUP_TYPE::NORMAL_CUP:
      if (const auto row = CupScheduleDataManager::Get(cup_id)) {
        name = row->name;
        if (const auto award = CupAwardDataManager::GetMainAward(row->GetMainAwardGroupId()))
          awards = award->cup_award_items;
      }
      break;
    default:
      break;
  }
  const auto text = [this](TEXT index) {
    const size_t i = static_cast<size_t>(index);
    return i < e_TextObjAll.size() ? e_TextObjAll[i] : nullptr;
  };
  cup_ui::SetText(text(TEXT::AWARD_TITLE), Utility::StringFormat(Text("MSG_CUPMENUDETAILS_T_01"), name));
  Show(text(TEXT::AWARD_TITLE), true);
  cup_ui::ShowAt(e_MenuWindow, "Disable", false);
  setAward(awards);
}

// Reads the award string into a type and a target, then shows it either as a footballer with all
// details or as an item with picture and text. Each path hides everything again if its target
// can't be found, since parts are already shown by then.
void CupInfoPanel::setAward(const std::string& cup_award_items) {
  const auto child = [this](AWARD_CHILD index) {
    const size_t i = static_cast<size_t>(index);
    return i < e_AwardChild.size() ? e_AwardChild[i] : nullptr;
  };
  const auto hide_all = [&] {
    for (const Ref<Node>& part : e_AwardChild) Show(part, false);
  };
  AwardImage::ITEM_PARAM param(cup_award_items, true);
  if (cup_award_items.empty() || param.target_type == 0) {
    hide_all();
    return;
  }
  if (AwardImage::IsFootballer(param)) {
    for (const Ref<Node>& part : e_AwardChild) Show(part, true);
    Show(child(AWARD_CHILD::ITEM_IMAGE), false);
    Show(child(AWARD_CHILD::ITEM_TEXT), false);
    // The substitute replaces the id before the picture and the row are fetched, so both show the
    // same footballer.
    param.target_value = SubstituteFootballerDataManager::Substitute(param.target_value, true);
    CupScene::SetAwardImage(child(AWARD_CHILD::PLAYER_IMAGE), param, RenderPlayer::CameraType::CUP_AWARD1,
                            "StatusStandC", RenderPlayer::ResolutionSize::SIZE_512);
    const auto row = PcFootballerDataManager::Get(param.target_value);
    if (!row) {
      hide_all();
      return;
    }
    if (const Ref<Node> position = child(AWARD_CHILD::POSITION_IMAGE))
      GameCommonManager::SetPositionImage(position, row->position_id);
    if (const Ref<Node> stars = child(AWARD_CHILD::RARE_STAR))
      GameCommonManager::SetRareStarImage(stars, row->rarity_id);
    if (const Ref<Node> flag = child(AWARD_CHILD::NATIONALITY))
      GameCommonManager::SetNationalityImage(flag, row->nationality_id);
    const Ref<Node> speciality = child(AWARD_CHILD::SPECIALITY);
    const auto none = GameConstantDataManager::Get("SPECIALTIEY_ID_NONE");
    if (none && row->other_pc_footballers_specialty_id == none->intValue) {
      Show(speciality, false);
    } else if (speciality) {
      GameCommonManager::SetRarityShortImage(speciality, row->other_pc_footballers_specialty_id);
    }
    const Ref<Node> name = child(AWARD_CHILD::NAME_TEXT);
    cup_ui::SetText(name ? name->Get<platform::Text>() : nullptr,
                    Utility::StringFormat(Text("MSG_COMMON_T_PLAYERNAME"), row->name, row->playing_year));
    const Ref<Node> award = child(AWARD_CHILD::AWARD_TEXT);
    cup_ui::SetText(award ? award->Get<platform::Text>() : nullptr, Text("MSG_CUPMENUDETAILS_T_04"));
    return;
  }
  // Starts from nothing shown, so footballer parts from an earlier SetInfo don't stay beside the
  // item.
  hide_all();
  Show(child(AWARD_CHILD::ITEM_IMAGE), true);
  Show(child(AWARD_CHILD::ITEM_TEXT), true);
  Show(child(AWARD_CHILD::AWARD_TEXT), true);
  param.target_value = SubstituteItemDataManager::Substitute(param.target_value, true);
  const std::string item_name = GameCommonManager::GetItemName(param.target_value);
  if (item_name.empty()) {
    hide_all();
    return;
  }
  CupScene::SetAwardImage(child(AWARD_CHILD::ITEM_IMAGE), param, RenderPlayer::CameraType::ICON, "StatusStandC",
                          RenderPlayer::ResolutionSize::SIZE_256);
  const Ref<Node> item = child(AWARD_CHILD::ITEM_TEXT);
  cup_ui::SetText(item ? item->Get<platform::Text>() : nullptr,
                  Utility::StringFormat(Text("MSG_CUPMENUDETAILS_T_06"), item_name));
  const Ref<Node> award = child(AWARD_CHILD::AWARD_TEXT);
  cup_ui::SetText(award ? award->Get<platform::Text>() : nullptr, Text("MSG_CUPMENUDETAILS_T_03"));
}

// Turns to the award tab. The forced call sets the toggle on itself and also works in a hidden
// panel; the other is a toggle event, which counts only while the panel is active and the toggle
// is on. A missing toggle counts as on.
void CupInfoPanel::ClickInfoToggleButtonAward(bool is_force_proc) {
  const Ref<platform::Toggle> toggle = e_ButtonMainAward;
  if (is_force_proc) {
    if (toggle) toggle->SetOnSilently(true);
  } else if (!node()->IsActiveInTree()) {
    return;
  }
  const bool on = !toggle || toggle->is_on();
  // The toggle also reports being turned off, which must do nothing here. A tap on the tab already
  // open skips the switch but still plays the sound.
  if (on && m_currentBtnType != INFO_BTN::MAIN_AWARD) {
    m_currentBtnType = INFO_BTN::MAIN_AWARD;
    Show(e_AwardWindow, true);
    CloseInfoWebviewAll();
    updateLabels();
  }
  if (on) Sound::PlayDecideSE();
}

void CupInfoPanel::clickWebTab(INFO_BTN tab) {
  const Ref<platform::Toggle> toggle = toggleOf(tab);
  if (!node()->IsActiveInTree() || (toggle && !toggle->is_on())) return;
  if (m_currentBtnType != tab) {
    // The tab is stored first because setInfoWebView reads it to choose the view; left at
    // MAIN_AWARD, that call would return without loading.
    m_currentBtnType = tab;
    Show(e_AwardWindow, false);
    updateLabels();
    const size_t title = static_cast<size_t>(TEXT::WEBVIEW_TITLE);
    const char* key = tab == INFO_BTN::SCHEDULE     ? "MSG_CUPMENUDETAILS_T_09"
                      : tab == INFO_BTN::AWARD_LIST ? "MSG_CUPMENUDETAILS_T_10"
                                                    : "MSG_CUPMENUDETAILS_T_11";
    if (title < e_TextObjAll.size()) cup_ui::SetText(e_TextObjAll[title], Text(key));
    setInfoWebView(UrlRowOf(tab));
  }
  Sound::PlayDecideSE();
}

// Works out the grade and phase for the page address. The player's own entry supplies them if
// there is one, then the entry windows of continent and world cups adjust them; cups that aren't
// normal cups get 1 and 1. A world cup without an entry gives grade 7 while entry is open and 8
// outside that window; its phase is 1 until the middle entry starts and FINAL_PHASE_WORLD from
// then on.
std::pair<int, int> CupInfoPanel::pageGradeAndPhase() const {
  if (m_cupType != CUP_TYPE::NORMAL_CUP) return {1, 1};
  const auto schedule = CupScheduleDataManager::Get(m_cupScheduleId);
  int grade = 1;
  std::optional<int> phase;
  bool found = false;
  // mCurrentCupData and its mPossibilityCup have to exist before a normal cup's address is asked
  // for.
  for (const auto& entry : GameStateManager::mCurrentCupData->mPossibilityCup->current_cups) {
    if (!entry || entry->cup_type != static_cast<int>(m_cupType) || entry->target_schedule_value != m_cupScheduleId)
      continue;
    found = true;
    grade = entry->rank_group;
    // The search ends only at an entry with a phase id; after one without it, a later match for
    // the same cup can still replace the grade.
    if (entry->target_phase_id) {
      const auto row = CupPhaseDataManager::Get(*entry->target_phase_id);
      phase = row ? std::optional<int>(row->phase_number) : std::nullopt;
      break;
    }
  }
  if (!schedule) return {grade == 0 ? 1 : grade, phase.value_or(1)};
  const int step = schedule->world_cup_type;
  const bool continent = step == static_cast<int>(CUP_STEP::CONTINENT);
  const bool world = step == static_cast<int>(CUP_STEP::WORLD);
  if (!found) {
    const bool entry_open =
        GameStateManager::IsWithinTheTime(schedule->time_zone_type, schedule->entry_start_at, schedule->entry_end_at);
    if (continent) grade = entry_open ? 6 : 7;
    if (world) grade = entry_open ? 7 : 8;
  }
  if (grade == 0) grade = continent ? 7 : world ? 8 : 0;
  const bool middle_open = GameStateManager::IsWithinTheTime(schedule->time_zone_type, schedule->middle_entry_start_at,
                                                             schedule->middle_entry_end_at);
  // With rank_group 7, a phase other than FINAL_PHASE_WORLD and the middle window closed, the
  // grade becomes 6. This must come before the phase is overwritten below, as the test needs the
  // entry's own phase.
  if (!middle_open && (continent || world) && phase && *phase != CupScene::FINAL_PHASE_WORLD) --grade;
  if (!GameStateManager::IsBeforeTime(schedule->time_zone_type, schedule->middle_entry_start_at)) {
    if (world) phase = CupScene::FINAL_PHASE_WORLD;
    if (continent) phase = CupScene::FINAL_PHASE_CONTINENT;
  }
  // A grade of 1 lowered above becomes 0, and a rank_group of 0 in a cup that is neither continent
  // nor world is still 0; both are sent as 1.
  if (grade == 0) grade = 1;
  return {grade, phase.value_or(1)};
}

std::string CupInfoPanel::PageUrl(INFO_BTN tab) const {
  const auto row = UrlRowOf(tab);
  return row ? urlFor(*row) : "";
}

std::string CupInfoPanel::urlFor(const WebViewUrlData& row) const {
  const auto [grade, phase] = pageGradeAndPhase();
  return row.GetURL({std::to_string(static_cast<int>(m_cupType)), std::to_string(m_cupScheduleId),
                     std::to_string(grade), std::to_string(phase)});
}

// Shows the page of m_currentBtnType, loading it only on its first opening since SetInfo or when
// the address has changed. The address can change while the panel stays open, as the grade and
// phase depend on the clock: once the middle entry of a world cup starts, the phase moves to
// FINAL_PHASE_WORLD and the next switch to the tab loads anew.
void CupInfoPanel::setInfoWebView(const std::shared_ptr<WebViewUrlData>& url_row) {
  if (!url_row || m_currentBtnType == INFO_BTN::MAIN_AWARD) return;
  const Ref<platform::PageView> view = webView(m_currentBtnType);
  if (!view) return;
  const std::string url = urlFor(*url_row);
  // OnStep drives only the current tab's view, so the others have to be switched off here or an
  // earlier tab's page would stay visible.
  for (const INFO_BTN tab : {INFO_BTN::SCHEDULE, INFO_BTN::AWARD_LIST, INFO_BTN::CAMPAIGN}) {
    if (const Ref<platform::PageView> other = webView(tab)) other->SetEnabled(false);
  }
  InfoWebObj& obj = e_InfoWebViewObjects[static_cast<size_t>(m_currentBtnType)];
  const bool changed = obj.url != url;
  obj.url = url;
  bool& initialised = m_isInfoWebObjInit[static_cast<size_t>(m_currentBtnType)];
  if (!initialised) {
    // The page lies over its placeholder in the layout, on a transparent ground.
    initialised = true;
    view->Load(url);
  } else if (changed) {
    view->Load(url);
  }
  view->SetEnabled(true);
  m_isOpenWebView = true;
}

void CupInfoPanel::CloseInfoWebviewAll() {
  for (const INFO_BTN tab : {INFO_BTN::SCHEDULE, INFO_BTN::AWARD_LIST, INFO_BTN::CAMPAIGN}) {
    if (const Ref<platform::PageView> view = webView(tab)) view->SetEnabled(false);
  }
  // With the flag left true, OnStep would switch the current web tab's page back on at the next
  // uncovered step.
  m_isOpenWebView = false;
}

void CupInfoPanel::ReopenWebView() {
  m_isOpenWebView = true;
  if (const Ref<platform::PageView> view = webView(m_currentBtnType); view && !view->enabled()) {
    view->SetEnabled(true);
  }
}

// The menu and the dialog manager are tested for existence before their instance is taken, so the
// check also works before either exists.
bool CupInfoPanel::IsCovered() {
  if (MenuCommon::IsInstance() && MenuCommon::Instance()->IsFooterMenuOpen()) return true;
  if (ChatWindow::IsOpened()) return true;
  if (DialogManager::IsExistInstance()) {
    const Ref<DialogManager> dialogs = DialogManager::GetInstance();
    if (dialogs->IsExistShopListDialog() || dialogs->IsExistYoungProtectDialog()) return true;
  }
  return false;
}

void CupInfoPanel::OnStep() {
  const Ref<platform::PageView> view = webView(m_currentBtnType);
  if (!view) return;
  // Covering doesn't touch m_isOpenWebView, so the page comes back by itself once the cover goes.
  // SetEnabled is called only on a change, not on every step.
  const bool shown = m_isOpenWebView && !IsCovered();
  if (view->enabled() != shown) view->SetEnabled(shown);
}
