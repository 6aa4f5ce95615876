// The hub's strips of panels, its title bars and campaign ticker, the confetti of a result, and small lookups.
#include <algorithm>
#include <cmath>

#include "core/cup_info_all.h"
#include "core/game_state_manager.h"
#include "home/menu_common.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/text_data.h"
#include "modes/cup/cup_scene.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/animator.h"
#include "platform/scene/node.h"
#include "platform/scene/task.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/controls/animation_controler.h"
#include "ui/controls/campaign_telop_scroll.h"

namespace {

using OBJ = CupScene::OBJ;
using STATE = CupScene::STATE;

// A strip's content stands at x = -n * kPanelWidth when panel n is centred: 0 for the first panel,
// and further below zero for each later one. The centring, settling and tap scrolling below all
// rest on this.
constexpr float kPanelWidth = static_cast<float>(CupScene::PANEL_WIDTH);
// A strip let go between two panels settles on the nearer one at this share of the way each frame.
constexpr float kSettle = 0.3f;

// Whether the hand holds the strip, or a flick carries it on by itself. A flick carries it only between its first and
// last panels: past an end there is nothing to show, so the strip goes back at once to the panel at that end.
bool Moving(const Ref<Node>& parent, float x, int panel_count) {
  // With three panels the strip's range runs from -2 widths to 0. A flick outside it counts as not
  // moving, and so does one at a speed of 40 or less, so UpdateStrip takes over and settles the
  // strip. A hand still holding the strip wins over both tests. Without a scroll view nothing can
  // carry the strip, so it may settle at once.
  const Ref<platform::ScrollView> scroll = parent ? parent->Get<platform::ScrollView>() : nullptr;
  if (!scroll) return false;
  if (scroll->IsDragging()) return true;
  const bool past_an_end = x > 0.f || x < -static_cast<float>(panel_count - 1) * kPanelWidth;
  return !past_an_end && std::abs(scroll->velocity.x) > 40.f;
}

void StopStrip(const Ref<Node>& parent) {
  if (const Ref<platform::ScrollView> scroll = parent ? parent->Get<platform::ScrollView>() : nullptr)
    scroll->StopMovement();
}

}  // namespace

// Puts each strip back on its first panel, keeping its height. mainPanelId is left alone here, so
// a strip that stood on another panel has its focus moved by the next UpdateStrip, which finds the
// centre changed.
void CupScene::InitScroll() {
  for (CupObj& obj : e_cupObjAll) {
    if (obj.scrollObjParent) obj.scrollObjParent->SetAnchoredPosition({0, obj.scrollObjParent->anchored_position().y});
    if (obj.scrollObjChild) obj.scrollObjChild->SetAnchoredPosition({0, obj.scrollObjChild->anchored_position().y});
    if (obj.anim && obj.animCtrl) obj.anim->Play(SLIDE_IN_ANIM_NAME, 1.f);
  }
}

// One step of a strip: which panel is centred, its focus, the settling of a strip let go, and a tap's scroll.
template <class Anim, class Tap>
void UpdateStrip(CupScene& scene, CupScene::CupObj& strip, int panel_count, Anim anim, Tap tap) {
  // With no panels the clamp below would get an upper bound under its lower one, so an empty strip
  // is left before that.
  if (!strip.scrollObjChild || panel_count <= 0) return;
  const int old = strip.mainPanelId;
  strip.scrollPosX = strip.scrollObjChild->anchored_position().x;
  // The half width makes the centre change midway between two panels: at -1.3 widths the sum is
  // 1.8 and panel 1 is centred, at -1.5 widths it is 2.0 and panel 2 is. Pulled past the first
  // panel, to +2 widths, it gives -1, which the clamp turns into 0.
  int centre = static_cast<int>((kPanelWidth * 0.5f - strip.scrollPosX) / kPanelWidth);
  centre = std::clamp(centre, 0, panel_count - 1);
  strip.mainPanelId = centre;
  // The focus animation starts only in the frame in which the centre changes. mainPanelId holds
  // the new panel by then, so whatever the animation call reads from the strip is up to date.
  if (centre != old) (scene.*anim)(centre, old, true, false);
  // UpdateAutoScroll returns true once for each scroll, on the call that arrives. The strip has
  // reached its target by the move before, so the centre worked out above is already the panel
  // that the scroll was for, and the tap is handed that one.
  if (scene.UpdateAutoScroll(strip.scrollObjChild)) {
    (scene.*tap)(strip.mainPanelId);
    return;
  }
  // Settling now would pull against the hand, the flick or a tap's scroll, which moves the same
  // content by its own steps.
  if (scene.IsActAutoScroll() || Moving(strip.scrollObjParent, strip.scrollPosX, panel_count)) return;
  const float target = -static_cast<float>(centre) * kPanelWidth;
  const float x = strip.scrollPosX;
  // Each frame leaves 0.7 of the distance, which alone would never reach zero. An offset of 100
  // becomes 70, then 49, and falls below 0.5 after fifteen frames; the next frame sets the exact
  // position. From then on the position is not written at all.
  if (std::abs(target - x) < 0.5f) {
    if (x != target) strip.scrollObjChild->SetAnchoredPosition({target, strip.scrollObjChild->anchored_position().y});
    return;
  }
  // A slow flick, or one past an end, still has speed in the scroll view, which would keep moving
  // the content against the settling.
  StopStrip(strip.scrollObjParent);
  strip.scrollObjChild->SetAnchoredPosition({x + (target - x) * kSettle, strip.scrollObjChild->anchored_position().y});
}

// The clock is followed first, since that may take the hub out of cup selection; the state is
// tested afterwards, so the strip is stepped only if the hub is still there.
void CupScene::UpdateCupSelect() {
  if (m_clockTurned) FollowClock();
  if (m_nowState != STATE::CUP_SELECT) return;
  UpdateStrip(*this, e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_TOP)), m_selectPanelNum, &CupScene::StartAnimTopPanel,
              &CupScene::ClickCupSelectButton);
}

void CupScene::UpdatePhaseSelect() {
  if (m_clockTurned) FollowClockOnPhases();
  UpdateStrip(*this, e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_PHASE)), m_phasePanelNum,
              &CupScene::StartAnimPhasePanel, &CupScene::ClickPhaseButton);
}

// This strip has a fixed two panels. StartAnimRankTopPanel passes the same number, and the two
// have to change together.
void CupScene::UpdateRankTop() {
  UpdateStrip(*this, e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_OLD_RANK_TOP)), 2, &CupScene::StartAnimRankTopPanel,
              &CupScene::ClickOldRankTopButton);
}

void CupScene::UpdateRankCupSelect() {
  UpdateStrip(*this, e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_OLD_RANK_SELECT_CUP)), m_rankCupPanelNum,
              &CupScene::StartAnimRankCupPanel, &CupScene::ClickOldRankCupButton);
}

// The past rounds take their count from m_phasePanelNum, the same field that UpdatePhaseSelect
// uses, so it has to be set for whichever of the two strips is on the screen.
void CupScene::UpdateRankPhaseSelect() {
  UpdateStrip(*this, e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_OLD_RANK_PHASE)), m_phasePanelNum,
              &CupScene::StartAnimRankPhasePanel, &CupScene::ClickOldRankPhaseButton);
}

// Six equal moves from the start panel to the target, and the seventh call arrives.
bool CupScene::UpdateAutoScroll(const Ref<Node>& content) {
  // Both ids have to be set for a scroll to run; -1 in either means that there is none.
  if (m_auto_scroll_panel_id_new == -1 || m_auto_scroll_panel_id_old == -1 || !content) return false;
  const float target = std::abs(static_cast<float>(m_auto_scroll_panel_id_new) * kPanelWidth);
  const float start = std::abs(static_cast<float>(m_auto_scroll_panel_id_old) * kPanelWidth);
  // The step is a share of the whole way, so a far panel takes as many frames as a near one. From
  // panel 0 to panel 2 it is a third of a width: six moves bring x to -2 widths, and the seventh
  // call finds no distance left.
  const float step = std::abs(target - start) / MOVABLE_FRAME;
  const Vec2 at = content->anchored_position();
  // A tap on the panel already centred gives a step of 0, and no distance is smaller than that.
  // Without its own test such a scroll would never end and the tap would never be answered.
  if (std::abs(target - std::abs(at.x)) < step || step == 0) {
    content->SetAnchoredPosition({-target, at.y});
    // Clearing the ids ends the scroll, so the next call returns false and the tap is not answered
    // twice.
    m_auto_scroll_panel_id_new = m_auto_scroll_panel_id_old = -1;
    if (const Ref<MenuCommon> menu = MenuCommon::Instance()) menu->SetBackButtonEnable(true, false);
    return true;
  }
  const bool forward = m_auto_scroll_panel_id_old < m_auto_scroll_panel_id_new;
  content->SetAnchoredPosition({forward ? at.x - step : at.x + step, at.y});
  return false;
}

void CupScene::StartAnimTopPanel(int current_id, int old_id, bool is_big, bool is_anim_end) {
  SetScaleAnimPanel(current_id, old_id, OBJ::OBJ_TOP, "CupTopPanel", m_selectPanelNum, is_big, is_anim_end);
}

void CupScene::StartAnimPhasePanel(int current_id, int old_id, bool is_big, bool is_anim_end) {
  // The scaling covers PHASE_MAX panels, while UpdatePhaseSelect keeps the centre within
  // m_phasePanelNum.
  SetScaleAnimPanel(current_id, old_id, OBJ::OBJ_PHASE, "CupPhasePanel", PHASE_MAX, is_big, is_anim_end);
}

void CupScene::StartAnimRankTopPanel(int current_id, int old_id, bool is_big, bool is_anim_end) {
  SetScaleAnimPanel(current_id, old_id, OBJ::OBJ_OLD_RANK_TOP, "OldRankTopPanel", 2, is_big, is_anim_end);
}

void CupScene::StartAnimRankCupPanel(int current_id, int old_id, bool is_big, bool is_anim_end) {
  SetScaleAnimPanel(current_id, old_id, OBJ::OBJ_OLD_RANK_SELECT_CUP, "RankSelectCupPanel", m_rankCupPanelNum, is_big,
                    is_anim_end);
}

void CupScene::StartAnimRankPhasePanel(int current_id, int old_id, bool is_big, bool is_anim_end) {
  SetScaleAnimPanel(current_id, old_id, OBJ::OBJ_OLD_RANK_PHASE, "RankPhasePanel", PHASE_MAX, is_big, is_anim_end);
}

// Picks the title and one of two bars for a state: the stretched one or the normal one, never
// both. The chosen bar may also lose its ticker and help button. A state that the switch doesn't
// name leaves the bars and the remembered title untouched.
void CupScene::SetScreenTitle(STATE state) {
  struct Title {
    const char* key;  // Empty: the title stays as it is.
    bool stretched;
    bool title_only;
  };
  std::optional<Title> title;
  bool hide_both = false;
  switch (state) {
    case STATE::INIT:
    case STATE::LAST_RANK_RESULT:
    case STATE::CHAMPIONSHIP:
    case STATE::CUP_SELECT:
      title = Title{"MSG_CUPMENU_T_44", true, false};
      break;
    case STATE::CUP_INFO:
      hide_both = true;
      break;
    case STATE::OLD_RANK_TOP:
      title = Title{"MSG_CUPTOP_T_38", true, true};
      break;
    case STATE::OLD_RANK_SELECT_CUP:
      title = Title{"MSG_CUPRECORDMENU_T_04", true, true};
      break;
    case STATE::OLD_RANK_SELECT_CHALLENGE:
      title = Title{"MSG_CHALLENGERECORDMENU_T_02", false, true};
      break;
    case STATE::OLD_RANK_PHASE:
      title = Title{"MSG_PHASERECORDMENU_T_13", true, true};
      break;
    case STATE::OLD_RANK_RANKING:
    case STATE::NOW_RANKING:
      title = Title{"", false, true};
      break;
    case STATE::OLD_RANK_MATCH:
      title = Title{"MSG_CUPRANKING_B_01", false, true};
      break;
    case STATE::PHASE_SELECT:
      title = Title{"MSG_PHASEMENU_T_25", true, true};
      break;
    case STATE::CUP_MENU:
    case STATE::RENTAL_FROM_FRIEND:
    case STATE::RENTAL_TO_FRIEND:
      title = Title{"MSG_CUPTOP_T_37", false, true};
      break;
    case STATE::NOW_RANK_MATCH:
      title = Title{"MSG_CUPSTATS_T_02", false, true};
      break;
    default:
      return;
  }
  const Ref<Node> telop = e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_CAMPAIGN_TELOP)).baseObj;
  if (!telop) return;
  const Ref<Node> normal = telop->Find("SafeArea/Campaign");
  const Ref<Node> stretched = telop->Find("SafeArea/CampaignStretch");
  if (hide_both || !title) {
    if (normal) normal->SetActive(false);
    if (stretched) stretched->SetActive(false);
    return;
  }
  const Ref<Node> shown = title->stretched ? stretched : normal;
  if (normal) normal->SetActive(!title->stretched);
  if (stretched) stretched->SetActive(title->stretched);
  if (!shown) return;
  // A ranking keeps the title that was on the screen when it opened, in the bar that it shows, also when it comes back
  // from a club's matches.
  std::string key = title->key;
  if (key.empty()) {
    // Opened from the cup menu, a ranking remembers MSG_CUPTOP_T_37. Going on to a club's matches
    // sets m_titleKey to MSG_CUPSTATS_T_02; on the way back that key is recognised and not
    // remembered, so the ranking shows MSG_CUPTOP_T_37 again. A new title for a matches screen has
    // to be added to this test.
    const bool from_matches = m_titleKey == "MSG_CUPSTATS_T_02" || m_titleKey == "MSG_CUPRANKING_B_01";
    if (!from_matches) m_rankingTitleKey = m_titleKey;
    key = m_rankingTitleKey;
  }
  // The key is still empty when no title was set before the ranking opened; the label then keeps
  // its text.
  if (!key.empty()) {
    m_titleKey = key;
    if (const Ref<Node> text = shown->Find("TitleBase/TitleText")) {
      if (const auto label = text->Get<platform::Text>()) label->SetText(TextDataManager::Change(key));
    }
  }
  SetCampaignObj(shown, title->title_only);
}

void CupScene::SetCampaignObj(const Ref<Node>& bar, bool is_title_only) {
  if (!bar) return;
  // The ticker's text lies below BG, so hiding BG takes the ticker away too and leaves just the
  // title.
  for (const char* part : {"BG", "BtnHelp"}) {
    if (const Ref<Node> node = bar->Find(part)) node->SetActive(!is_title_only);
  }
}

// The list is never empty, and its order is the order on the ticker: one text for each of the two
// bonus kinds, then all texts of the ticker's own kind. The standing message comes in only when
// none of these gave anything.
std::vector<std::string> CupScene::TickerTexts() {
  std::vector<std::string> texts;
  for (const char* type : {"CAMPAIGN_TYPE_CUP_FOOTBALLER_EXP_UP", "CAMPAIGN_TYPE_CUP_CLUB_MONEY"}) {
    const auto running =
        CampaignSchedulesDataManager::GetSchduleDataArray(GameConstantDataManager::Get(type)->intValue);
    if (!running.empty()) texts.push_back(running.front()->text);
  }
  for (const auto& campaign : CampaignSchedulesDataManager::GetSchduleDataArray(
           GameConstantDataManager::Get("CAMPAIGN_TYPE_CUP_TELOP")->intValue))
    texts.push_back(campaign->text);
  if (texts.empty()) texts.push_back(TextDataManager::Change("MSG_CUPMENU_T_45"));
  return texts;
}

void CupScene::SetCampaignTelop(const Ref<Node>& bar) {
  if (!bar) return;
  if (const Ref<Node> text = bar->Find("BG/Panel/Telop_Text")) {
    if (const auto label = text->Get<platform::Text>()) label->SetText("");
  }
  const Ref<CampaignTelopScroll> ticker = bar->GetInChildren<CampaignTelopScroll>();
  if (!ticker) return;
  ticker->AllClear();
  // The list is kept so that OnClockTurn can tell whether the ticker is out of date. Any new
  // source of ticker text belongs in TickerTexts, or a change in it would go unnoticed.
  m_tickerTexts = TickerTexts();
  for (const std::string& text : m_tickerTexts) ticker->AddString(text);
  ticker->startTelop(0);
}

// The server may still have to be asked what came of what ended, but what the ticker reads from the tables follows the
// clock at once, also while a question that the answer brought stands over it. A card's countdown puts itself away
// when its end comes (RemainingTime::PutAwayWhenEnded).
void CupScene::OnClockTurn() {
  // The flag leaves the rest to the next UpdateCupSelect or UpdatePhaseSelect, which follow the
  // clock in their own way.
  m_clockTurned = true;
  // An unchanged list leaves the ticker running; filling it again would start it over in the
  // middle of a text.
  if (TickerTexts() == m_tickerTexts) return;
  if (const Ref<Node> telop = e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_CAMPAIGN_TELOP)).baseObj) {
    SetCampaignTelop(telop->Find("SafeArea/Campaign"));
    SetCampaignTelop(telop->Find("SafeArea/CampaignStretch"));
  }
}

platform::Task CupScene::PlayKamifubuki(int ranking) {
  const Ref<Node> confetti = e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_KAMIFUBUKI)).baseObj;
  if (!confetti) co_return;
  confetti->SetActive(true);
  const auto effect = [&confetti](const char* name) -> Ref<platform::ParticleEmitter> {
    const Ref<Node> node = confetti->Find(name);
    return node ? node->Get<platform::ParticleEmitter>() : nullptr;
  };
  const Ref<platform::ParticleEmitter> gold = effect("Gold"), silver = effect("Silver"), bronze = effect("Bronze");
  Ref<platform::ParticleEmitter> chosen;
  const auto stop = [](const Ref<platform::ParticleEmitter>& e) {
    if (e) e->Stop();
  };
  // Places 0 and 1 both get gold, 2 silver and 3 bronze. Any other place plays nothing from here.
  if (ranking < 0 || ranking > 3) co_return;
  chosen = ranking <= 1 ? gold : ranking == 2 ? silver : bronze;
  for (const auto& other : {gold, silver, bronze}) {
    if (other != chosen) stop(other);
  }
  if (chosen) chosen->Clear();
  co_await platform::Seconds(1);
  if (chosen) chosen->Play();
}

void CupScene::StopKamifubuki() {
  const Ref<Node> confetti = e_cupObjAll.at(static_cast<size_t>(OBJ::OBJ_KAMIFUBUKI)).baseObj;
  if (!confetti) return;
  confetti->SetActive(false);
  for (const char* name : {"Gold", "Silver", "Bronze"}) {
    const Ref<Node> node = confetti->Find(name);
    if (const auto emitter = node ? node->Get<platform::ParticleEmitter>() : nullptr) emitter->Stop();
  }
}

// The cup type decides which argument counts: a challenge cup is looked up by its schedule value,
// the others by their phase id. A missing argument, a missing row and an unknown type all give 0,
// so a caller can't tell these apart.
int CupScene::GetStadiumId(int type, std::optional<int> schedule_value, std::optional<int> phase_id) {
  if (type == static_cast<int>(CUP_TYPE::CHALLENGE_CUP)) {
    const auto row = schedule_value ? ChallengeCupScheduleDataManager::Get(*schedule_value) : nullptr;
    return row ? row->stadium_type : 0;
  }
  if (type == static_cast<int>(CUP_TYPE::REGULATION_CUP)) {
    const auto row = phase_id ? RegulationCupPhaseDataManager::Get(*phase_id) : nullptr;
    return row ? row->stadium_type : 0;
  }
  if (type == static_cast<int>(CUP_TYPE::NORMAL_CUP)) {
    const auto row = phase_id ? CupPhaseDataManager::Get(*phase_id) : nullptr;
    return row ? row->stadium_type : 0;
  }
  if (type == static_cast<int>(CUP_TYPE::BEGINNER_CUP)) {
    const auto row = phase_id ? BeginnerCupPhaseDataManager::Get(*phase_id) : nullptr;
    return row ? row->stadium_type : 0;
  }
  return 0;
}

// A cup counts as open from the start of its first phase to the end of its last, including any
// gaps between phases. Missing rows and other cup types, challenge cups among them, give false.
bool CupScene::IsOpenEntryCup(CUP_TYPE cup_type, int target_schedule_value) {
  if (cup_type == CUP_TYPE::REGULATION_CUP) {
    const auto schedule = RegulationCupScheduleDataManager::Get(target_schedule_value);
    if (!schedule) return false;
    const auto first = RegulationCupPhaseDataManager::GetData(schedule->id, 1);
    const auto last = RegulationCupPhaseDataManager::GetData(schedule->id, schedule->GetPhaseMax());
    return first && last && GameStateManager::IsWithinTheTime(schedule->time_zone_type, first->start_at, last->end_at);
  }
  if (cup_type == CUP_TYPE::NORMAL_CUP) {
    const auto schedule = CupScheduleDataManager::Get(target_schedule_value);
    if (!schedule) return false;
    const auto first = CupPhaseDataManager::GetData(schedule->id, 1);
    const auto last = CupPhaseDataManager::GetData(schedule->id, schedule->GetPhaseMax());
    return first && last && GameStateManager::IsWithinTheTime(schedule->time_zone_type, first->start_at, last->end_at);
  }
  if (cup_type == CUP_TYPE::BEGINNER_CUP) {
    // A beginner cup runs from its first round's hours of the day to its final round's end.
    const auto first = BeginnerCupPhaseDataManager::GetData(target_schedule_value, 1);
    const auto last = BeginnerCupPhaseDataManager::GetData(target_schedule_value, FINAL_PHASE_BEGINNER);
    if (!first || !last) return false;
    // Each call fills both a start and an end, but only the first round's start and the final
    // round's end are wanted; `unused` takes the other two. The first round's time zone applies to
    // both.
    std::string start, end, unused;
    first->GetBeginnerCupStartEndTime(start, unused);
    last->GetBeginnerCupStartEndTime(unused, end);
    return GameStateManager::IsWithinTheTime(first->time_zone_type, start, end);
  }
  return false;
}

// True unless some entry of one list differs from some entry of the other in type or schedule
// value. A missing info, an empty list or null entries leave nothing to compare, and so give true.
bool CupScene::IsSameRegist(const std::shared_ptr<PossibilityCupInfo>& cup1,
                            const std::shared_ptr<PossibilityCupInfo>& cup2) {
  if (!cup1 || !cup2) return true;
  for (const auto& a : cup1->current_cups) {
    for (const auto& b : cup2->current_cups) {
      if (!a || !b) continue;
      if (a->cup_type != b->cup_type || a->target_schedule_value != b->target_schedule_value) return false;
    }
  }
  return true;
}
