// One lottery before its draw. Its pick-ups stand in 3D and slide past, a few frames a pick-up.

#include <cmath>

#include "avatar/animation_id.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/skill_tables.h"
#include "masterdata/tables/team_skill_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/camera_view.h"
#include "platform/ui/if_present.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scout/reveal/scout_figures.h"
#include "scout/scout_messanger.h"
#include "scout/scout_pages.h"
#include "scout/scout_scene.h"
#include "scout/scout_stars.h"
#include "squad/profile/profile_window.h"
#include "ui/controls/flick.h"
#include "ui/controls/remaining_time.h"

namespace Scout {
namespace {

// Runs the page of one lottery. SetGachaId looks up the schedule, the step and the free-draw
// state, generate writes price, badges and deadline from them, and generate_pickup with
// ShowPickupFigure puts the chosen pick-up on the stage. OnStep then drives the turning between
// pick-ups through the states IDLE, OUT, GENERATE and IN, with m_slide shared between it and
// ShowFigure, which moves the cameras. clear drops the schedule, the step and the pick-ups, so the
// page stays unfilled until SetGachaId has run again. ScoutDetailStatus writes the name, marks and
// skill lines of the same pick-up.
std::string Text(const char* key) { return TextDataManager::Change(key); }

}  // namespace

// ---- ScoutDetailStatus

void ScoutDetailStatus::SetActive(bool active) {
  // The base switches first and the texts are emptied afterwards, on the way out only; on the way
  // in the lines wait for Init.
  ScoutBase::SetActive(active);
  if (!active) clear();
}

// Empties pictures and texts but leaves each node's visibility alone; Init decides that again line
// by line.
void ScoutDetailStatus::clear() {
  for (const auto& image : {eImageNationality, eImagePosition, eImageSpeciality})
    if (image) image->texture = nullptr;
  for (const auto& text : {eTextName, eTextSkillTitle, eTextSetPlaySkill, eTextPassiveSkill}) SetText(text, {});
  for (const auto& text : eTextSkill) SetText(text, {});
}

// The ordinary skill wins when both ids are given: (5, 12) looks up skill 5, while (0, 12) falls
// through to passive skill 12. An id without a row gives an empty name.
std::string ScoutDetailStatus::SkillName(int skill_id, int passive_skill_id) {
  if (skill_id >= 1) {
    const auto skill = SkillDataManager::Get(skill_id);
    return skill ? skill->name : std::string();
  }
  const auto skill = PassiveSkillDataManager::Get(passive_skill_id);
  return skill ? skill->name : std::string();
}

// One of the two ids is passed as 0 by the callers here. With both at 0 the line is hidden, so a
// footballer with two skills shows two lines and no blank third one.
void ScoutDetailStatus::setSkillInfo(int skill_id, int passive_skill_id, const Ref<platform::Text>& line) {
  if (!line) return;
  line->node()->SetActive(skill_id > 0 || passive_skill_id > 0);
  if (skill_id <= 0 && passive_skill_id <= 0) return;
  if (const std::string name = SkillName(skill_id, passive_skill_id); !name.empty())
    line->SetText(Utility::StringFormat(Text("MSG_GACHA_T_MAIN_06"), name));
}

// The counterpart of setSkillInfo for items. An id of 0 is how Init hides a line that an item has
// no use for.
void ScoutDetailStatus::setItemInfo(int item_id, const Ref<platform::Text>& line) {
  if (!line) return;
  line->node()->SetActive(item_id >= 1);
  if (item_id < 1) return;
  if (const auto item = ItemDataManager::Get(item_id))
    line->SetText(Utility::StringFormat(Text("MSG_GACHA_T_MAIN_21"), item->name));
}

// Fills the panel for one pick-up. The pointer is read during the call and not kept, which matters
// because it points into the page's own list. A target type that is neither item nor footballer
// leaves the panel as it was.
void ScoutDetailStatus::Init(const PickupUnits* pickup) {
  if (!pickup) return;
  // A panel laid out with fewer skill lines than the enum yields an empty reference here, which
  // the setters skip.
  const auto skill_line = [&](TextSkillIndex which) {
    const int index = static_cast<int>(which);
    return index < std::ssize(eTextSkill) ? eTextSkill[index] : Ref<platform::Text>();
  };
  if (pickup->target_type == ScoutScene::TargetTypeItem()) {
    SetShown(ePlayerInfo, false);
    SetText(eTextSkillTitle, Text("MSG_GACHA_T_MAIN_20"));
    // An item uses the first line alone; the four calls with 0 below hide the lines that a
    // footballer shown before may have left on.
    setItemInfo(SubstituteItemDataManager::Substitute(pickup->target_value, true), skill_line(TextSkillIndex::SKILL_1));
    setItemInfo(0, skill_line(TextSkillIndex::SKILL_2));
    setItemInfo(0, skill_line(TextSkillIndex::SKILL_3));
    setItemInfo(0, eTextSetPlaySkill);
    setItemInfo(0, eTextPassiveSkill);
    return;
  }
  if (!ScoutScene::IsCategoryFootballer(pickup->target_type)) return;
  // For a grown footballer the target value is the key of his own row, not a footballer's id, so
  // this first result is replaced below by the one taken from the row.
  int id = SubstituteFootballerDataManager::Substitute(pickup->target_value, true);
  std::shared_ptr<MaxFootballerData> max;
  if (pickup->target_type == ScoutScene::TargetTypeMaxFootballer()) {
    max = MaxFootballerDataManager::Get(pickup->target_value);
    if (!max) return;
    id = SubstituteFootballerDataManager::Substitute(max->pc_footballer_id, true);
  }
  SetShown(ePlayerInfo, true);
  const auto footballer = std::make_shared<OwnedFootballerData>(0, 0, OwnedFootballerType::Pc, id);
  // A grown footballer gets his values from his row, any other one is set up at LEVEL_1. Both have
  // to happen before commonData is read.
  if (max) {
    footballer->SetupMaxFootballer(max);
  } else {
    footballer->SetupMyTeam(OwnedFootballerData::LEVEL_1);
  }
  if (!footballer->commonData) return;
  const CommonFootballerData& master = *footballer->commonData;
  if (eImageNationality) GameCommonManager::SetNationalityImage(eImageNationality->node(), master.nationality_id, true);
  if (eImagePosition) GameCommonManager::SetPositionImage(eImagePosition->node(), master.position_id);
  // The speciality mark shows just when SetRarityShortImage reports success, so a footballer
  // without a picture for it has no empty frame.
  if (eImageSpeciality)
    eImageSpeciality->node()->SetActive(
        GameCommonManager::SetRarityShortImage(eImageSpeciality->node(), master.other_pc_footballers_specialty_id));
  SetText(eTextName, Utility::StringFormat(Text("MSG_COMMON_T_PLAYERNAME"), master.name, master.playing_year));
  SetText(eTextSkillTitle, Text("MSG_GACHA_T_MAIN_05"));
  setSkillInfo(master.skill_id1, 0, skill_line(TextSkillIndex::SKILL_1));
  setSkillInfo(master.skill_id2, 0, skill_line(TextSkillIndex::SKILL_2));
  setSkillInfo(master.skill_id3, 0, skill_line(TextSkillIndex::SKILL_3));
  setSkillInfo(master.setplay_skill_id, 0, eTextSetPlaySkill);
  setSkillInfo(0, master.passive_skill_id, eTextPassiveSkill);
}

// ---- ScoutDetail

void ScoutDetail::OnWake() {
  // Starting values until the first SetGachaId. The scale of 1 is also the one that items use, so
  // it doubles as the default camera index.
  m_isInitialize = m_isDialog = m_profileActive = false;
  m_gachaIndex = 0;
  m_slide = 0;
  m_pickupScale = 1;
  m_isDayFree = false;
  m_dayFreeIndex = 0;
  m_dayFreeTimeTex.clear();
}

// A language's own picture of the draw button takes the place of its label, where the device has one.
void ScoutDetail::OnStart() {
  if (!eButtonScout) return;
  // Both the texture and a place to put it are needed before anything is touched; if either is
  // missing, the button keeps its text label. The search includes inactive nodes, since the
  // picture may be switched off until now.
  const auto texture = GachaSchedulesData::LoadLanguageTexture(GachaSchedulesData::LANGUAGE_BUTTON_SCOUT);
  const auto picture = eButtonScout->node()->GetInChildren<platform::RawImage>(platform::Include::Inactive);
  if (!texture || !picture) return;
  picture->texture = texture;
  picture->node()->SetActive(true);
  if (const auto label = eButtonScout->node()->GetInChildren<platform::Text>()) label->node()->SetActive(false);
}

// On the way out the figures are hidden before clear empties the data behind them, and the box
// window and the status panel close with the page.
void ScoutDetail::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (eScoutDetailStatus) eScoutDetailStatus->SetActive(active);
  // The figures come back with the pick-up that the page is set to.
  if (!active) HideFigures();
  // This can turn the item picture off but not on: HideFigures has hidden it on the way out, and
  // it returns with generate_pickup or ShowPickupFigure.
  if (eImageItem) eImageItem->node()->SetActive(active && eImageItem->node()->active());
  if (!active) {
    if (eBoxWindow) eBoxWindow->SetActive(false);
    if (eStatus) eStatus->SetActive(false);
    clear();
  }
}

// Restores the layers and puts the state back to IDLE. That also ends State::SCOUT, which
// ClickScoutButton sets and no other method here leaves, and a slide that was cut off halfway.
void ScoutDetail::OnEnable() {
  SetShown(eLayer0 ? eLayer0->node() : nullptr, true);
  SetShown(eLayer4, true);
  SetShown(eLayer5, true);
  SetShown(eMaskObject, false);
  if (eBoxWindow) eBoxWindow->SetActive(false);
  m_state = State::IDLE;
}

// Drops the figure made for the profile window. The avatar is cleaned before its node is
// destroyed, and the reference is emptied so that a second call, for example from clear after the
// window has closed, does nothing.
void ScoutDetail::DropAvatar() {
  if (!m_pickupAvatar) return;
  if (const auto avatar = m_pickupAvatar->Get<PlayerAvatar::AvatarController>()) avatar->CleanAvatar();
  m_pickupAvatar->Destroy();
  m_pickupAvatar = nullptr;
}

// The rarity picture stays loaded: the next footballer's stars are loaded again after it.
void ScoutDetail::clear() {
  for (const auto& image : {eImageItem, eImageBgEffect, eImageRarity})
    if (image) image->texture = nullptr;
  for (const Cost& cost : eCost) {
    if (cost.image) cost.image->texture = nullptr;
    SetText(cost.text, {});
  }
  for (const auto& text : {eTextNoticeRetry, eTextNumScout, eTextPickup, eTextPlayerLineUp, eTextPlayerLineUpInfo,
                           eTextItemLineUp, eTextItemLineUpInfo, eTextCostInfo, eTextCostOr, eTextCostTicket})
    SetText(text, {});
  // From here on generate, generate_pickup and CurrentPickup find nothing to show. Pointers that
  // CurrentPickup handed out earlier end with the list.
  m_schedule = nullptr;
  m_step = nullptr;
  m_pickupUnits.clear();
  m_pickupPlayer = nullptr;
  DropAvatar();
}

void ScoutDetail::SetMask(bool shown) { SetShown(eMaskObject, shown); }

// Gives a pointer into m_pickupUnits, valid until that list is cleared or replaced, or null when
// the list is empty or the index lies outside it.
const PickupUnits* ScoutDetail::CurrentPickup() const {
  return m_gachaIndex >= 0 && m_gachaIndex < std::ssize(m_pickupUnits) ? &m_pickupUnits[m_gachaIndex] : nullptr;
}

// Null for anything but an item. The substitution is the same as in ScoutDetailStatus::Init, so
// stage and panel speak of the same item.
std::shared_ptr<ItemData> ScoutDetail::PickupItem(const PickupUnits& pickup) const {
  if (pickup.target_type != ScoutScene::TargetTypeItem()) return nullptr;
  return ItemDataManager::Get(SubstituteItemDataManager::Substitute(pickup.target_value, true));
}

// Switches the page to another lottery. The free-draw values have to be in place before generate,
// which reads them for the price, the count and the button's label. A lottery that the messenger
// does not know has no schedule, and the page shows an empty stage.
void ScoutDetail::SetGachaId(int id) {
  clear();
  m_gachaId = id;
  const auto messanger = eScoutScene ? eScoutScene->GetMessanger() : nullptr;
  const auto gacha = messanger ? messanger->At(id) : nullptr;
  if (gacha) {
    m_schedule = GachaSchedulesDataManager::Get(gacha->gacha_schedule_id);
    m_step = GachaStepsDataManager::GetGachaStepsDataWithGroupId(gacha->gacha_schedule_id, gacha->step);
    m_dayFreeIndex = ScoutScene::GetDayFreeIndex(gacha);
    m_isDayFree = ScoutScene::IsDayFree(gacha, m_dayFreeIndex);
    m_dayFreeTimeTex = ScoutScene::GetDayFreeGachaTime(gacha, m_isDayFree, m_dayFreeIndex);
    // The scene checks the window again before the draw: a day that turned over meanwhile is told.
    eScoutScene->m_IsSelectGachaDayFree = m_isDayFree;
    eScoutScene->m_SelectGachaDayFreeIndex = m_dayFreeIndex;
  }
  if (!m_schedule || !m_step) {
    HideFigures();
    SetShown(eStage, false);
    return;
  }
  m_pickupUnits = m_schedule->pickup_units_data;
  // The index outlives the change of lottery: index 3 carried into a list of two pick-ups goes
  // back to 0, while index 1 stays where it is.
  if (m_gachaIndex >= std::ssize(m_pickupUnits)) m_gachaIndex = 0;
  // The fill comes first, because it loads the item's texture and sets up the figures;
  // ShowPickupFigure then makes the right one visible and shows the picture only if that texture
  // is there.
  generate(false);
  ShowPickupFigure(false);
}

// Clears the stage. Used when the page closes, when a lottery has no data, and at the end of the
// way out, before the next pick-up is set up.
void ScoutDetail::HideFigures() {
  for (const auto& figure : std::initializer_list<Ref<FigureBase>>{eFootballer, eMobPlayer, eCoach, eTrainer})
    if (figure) figure->SetActive(false);
  SetShown(eImageItem ? eImageItem->node() : nullptr, false);
}

// The figure of the shown pick-up: the footballer himself, the coach or trainer, or a figure holding up the item. On
// the way in it is only made visible; on a new lottery the others are hidden first. Hiding a figure drops its model,
// so the one that is kept is never hidden on the way.
void ScoutDetail::ShowPickupFigure(bool every_frame) {
  const PickupUnits* pickup = CurrentPickup();
  if (!pickup) return;
  Ref<FigureBase> wanted;
  bool item_picture = false;
  if (ScoutScene::IsCategoryFootballer(pickup->target_type)) {
    wanted = eFootballer;
  } else if (pickup->target_type == ScoutScene::TargetTypeItem()) {
    const auto item = PickupItem(*pickup);
    if (ScoutScene::IsCategoryCoach(item)) {
      wanted = eCoach;
    } else if (ScoutScene::IsCategoryTrainer(item)) {
      wanted = eTrainer;
    } else {
      wanted = eMobPlayer;
      item_picture = true;
    }
  } else {
    return;
  }
  if (!every_frame)
    for (const auto& figure : std::initializer_list<Ref<FigureBase>>{eFootballer, eMobPlayer, eCoach, eTrainer})
      if (figure && figure != wanted) figure->SetActive(false);
  // The check keeps SetActive from being called again in each frame of the way in, when the figure
  // already stands.
  if (wanted && !wanted->node()->active()) wanted->SetActive(true);
  // The picture belongs to the plain figure that holds an item. A coach or trainer is shown in
  // person, and an item without an icon shows no blank picture.
  if (eImageItem) eImageItem->node()->SetActive(item_picture && eImageItem->texture != nullptr);
}

// The page's fill; a free-draw update leaves the pick-up and the background as they are.
void ScoutDetail::generate(bool is_update_dayfree) {
  if (!eScoutScene || !m_schedule || !m_step) return;
  const GachaSchedulesData& schedule = *m_schedule;
  const GachaStepsData& step = *m_step;
  const auto& messanger = *eScoutScene->GetMessanger();
  const auto gacha = messanger.At(m_gachaId);
  // A new fill closes the box window, whose rows were counted before it.
  if (eBoxWindow) eBoxWindow->SetActive(false);

  if (!is_update_dayfree) {
    generate_pickup();
    if (eImageBgEffect)
      if (auto background = schedule.LoadBackGround()) eImageBgEffect->texture = std::move(background);
    SetText(eTextTitle, schedule.name);
    SetText(eTextDescription, schedule.GetDescription());
  }

  // The price: tickets, the currency, or both with the choice which goes first; everything at 0 on a free draw.
  const bool ticket_only = schedule.cost_type == ScoutScene::CostTypeTicket();
  if (!eCost.empty()) {
    // All lines are emptied first, because setCostInfo returns without a change when its item is
    // missing, and the last lottery's price would stay.
    for (const Cost& cost : eCost) {
      if (cost.image) cost.image->texture = nullptr;
      SetText(cost.text, {});
    }
    // Counts the lines in use, tickets first. With tickets and currency this ends at 2, with one
    // of them at 1. On a free day the ticket line is left out if there is a currency line, so a
    // single price of 0 remains.
    int used = 0;
    if (schedule.ticket_item_category != 0 && !(m_isDayFree && !ticket_only))
      setCostInfo(used++, ScoutScene::GetCostItemData(schedule.ticket_item_category), step.ticket_value);
    if (!ticket_only) {
      const int category = ScoutScene::CurrencyItemCategory(schedule.cost_type);
      // A cost type without an item category passes null, and the line stays empty although it is
      // counted.
      setCostInfo(used++, category != 0 ? ScoutScene::GetCostItemData(category) : nullptr, step.cost_value);
    }
    SetText(eTextCostInfo, Text("MSG_GACHA_T_MAIN_11") + Text("MSG_GACHA_T_MAIN_12"));
    SetText(eTextCostOr, Text("MSG_GACHA_T_MAIN_14"));
    SetShown(eTextCostDayFree ? eTextCostDayFree->node() : nullptr, false);
    // The word between the two prices appears when every line is taken: with two lines, used must
    // be 2.
    SetShown(eTextCostOr ? eTextCostOr->node() : nullptr, used >= std::ssize(eCost));
    for (int i = 0; i < std::ssize(eCost); ++i) {
      const bool row_used = i < used;
      if (eCost[i].image) eCost[i].image->node()->SetActive(row_used && eCost[i].image->texture != nullptr);
      if (eCost[i].text) eCost[i].text->node()->SetActive(row_used);
    }
  }
  // The small base carries a single price: a free day, currency alone, or tickets alone. What
  // remains is a lottery that takes both, and there the player may choose what is spent first.
  const bool small_base = m_isDayFree || schedule.ticket_item_category == 0 || ticket_only;
  SetShown(eCostBaseS, small_base);
  SetShown(eCostBaseL, !small_base);
  // The choice belongs to the large base.
  SetShown(eToggleTicket ? eToggleTicket->node() : nullptr, !small_base);
  if (!small_base) {
    SetText(eTextCostTicket, Text("MSG_GACHA_COST_PRIORITY_01"));
    if (eToggleTicket && SaveDataManager::Data()) {
      // While the flag is up ClickUseTicket returns at once, so showing the saved choice neither
      // stores it again nor opens the notice.
      m_isInitialize = true;
      eToggleTicket->SetOnSilently(SaveDataManager::Data()->m_ScoutUseTicket);
      m_isInitialize = false;
    }
  }

  // GetCount also reports through stepup whether the step-up wording applies. A count of 0 hides
  // the whole line.
  bool stepup = false;
  const int count = eScoutScene->GetCount(m_gachaId, m_isDayFree, true, stepup);
  SetShown(eObjectNumScout, count > 0);
  SetText(eTextNumScout, Utility::StringFormat(Text(stepup ? "MSG_GACHA_T_STEPUP_ENABLE" : "MSG_GACHA_T_MAIN_15"),
                                               std::to_string(count)));
  for (const auto& arrow : {eButtonLeft, eButtonRight})
    if (arrow) arrow->node()->SetActive(m_pickupUnits.size() > 1);
  // The box button is there for box lotteries alone.
  SetShown(eButtonBox, schedule.ex_gacha_type == ExGachaType::BOX);

  // The retries left, or the step's deadline.
  SetShown(eNoticeLimit, false);
  // The time left is taken once and serves both branches below; at zero or less neither shows a
  // deadline.
  const platform::TimeSpan left = messanger.TimerGetElapsedLimit(false);
  // A lottery with retries shows how many remain: a retry_num of 3 with 1 used gives 2. This
  // branch comes first, so a lottery that has both retries and steps shows its retries.
  if (schedule.retry_num > 1) {
    const std::string text =
        Utility::StringFormat(Text("MSG_GACHA_T_MAIN_16"), schedule.retry_num - messanger.mRetryNum());
    SetShown(eNoticeRetry, false);
    SetText(eTextNoticeRetry, text);
    SetShown(eNoticeRetry, !text.empty());
    // The deadline needs a pending transaction, time left and a timer. Without the key there is no
    // draw to retry, and so nothing that could run out.
    if (!messanger.mTransactionKey().empty() && left > platform::TimeSpan() && messanger.mTimer() && eRemainingTime) {
      SetShown(eNoticeLimit, true);
      SetText(eTextLimit, Text("MSG_GACHARESULT_T_RETRY_TIME"));
      eRemainingTime->SetType(RemainingTime::RemainingType::DETAIL_MINUTE, RemainingTime::WarningType::HOUR_1);
      eRemainingTime->SetTime(schedule.time_zone_type, messanger.mRetryEndTime(), true);
    }
  } else if (schedule.step_num > 1 && gacha && gacha->step > 1 && left > platform::TimeSpan() && messanger.mTimer()) {
    // Reached from the second step on; on the first step there is no deadline yet, and the last
    // branch hides the badge.
    SetText(eTextNoticeRetry, step.badge_text);
    SetShown(eNoticeRetry, !step.badge_text.empty());
    SetShown(eNoticeLimit, true);
    SetText(eTextLimit, Text("MSG_GACHARESULT_T_STEP_TIME"));
    if (eRemainingTime) {
      eRemainingTime->SetType(RemainingTime::RemainingType::DETAIL_MINUTE, RemainingTime::WarningType::HOUR_1);
      eRemainingTime->SetTime(schedule.time_zone_type, gacha->step_end_time, true);
    }
  } else {
    // A step-up's badge comes back with the next badge refresh.
    SetShown(eNoticeRetry, false);
  }
  // Both an index other than 0 and a time text are needed, otherwise the line and its frame go
  // away together.
  const bool free_line = m_dayFreeIndex != 0 && !m_dayFreeTimeTex.empty();
  SetText(eTextDayFree, free_line ? m_dayFreeTimeTex : std::string());
  SetShown(eObjectDayFree, free_line);
  if (eButtonScout) {
    if (const auto label = eButtonScout->node()->GetInChildren<platform::Text>())
      label->SetText(Text(m_isDayFree ? "MSG_GACHADETAIL_B_FREE_SCOUT" : "MSG_GACHADETAIL_B_SCOUT"));
  }
}

// One line of the price; a ticket line also says how many the club holds.
void ScoutDetail::setCostInfo(int index, const std::shared_ptr<ItemData>& item, int cost) {
  // Refuses a missing item or a line beyond the layout. The scene is not checked again here, since
  // generate has done so before it calls.
  if (!item || index < 0 || index >= std::ssize(eCost)) return;
  const Cost& row = eCost[index];
  if (row.image) {
    row.image->texture = item->LoadIcon();
    row.image->node()->SetActive(true);
  }
  if (!row.text) return;
  const int category = static_cast<int>(item->category);
  std::string held;
  // Points, money and medals show the price alone; for other categories the number held is added.
  if (!ScoutScene::IsCategoryGamePoint(category) && !ScoutScene::IsCategoryMoney(category) &&
      !ScoutScene::IsCategoryMedal(category))
    held = Utility::StringFormat(Text("MSG_GACHA_T_MAIN_13_HAVE"), eScoutScene->GetTicketNum(category));
  // Comes after the count on purpose: on a free day the price becomes 0 and the free-draw wording
  // replaces the number held.
  if (m_isDayFree) {
    cost = 0;
    held = Text("MSG_GACHA_T_MAIN_13_DAY_FREE");
  }
  row.text->SetText(Utility::StringFormat(Text("MSG_GACHA_T_MAIN_13"), cost, held));
}

// Sets up everything that depends on the pick-up: figure, rarity, name, line-up texts, camera and
// status panel. It runs from generate for a new lottery and from OnStep in the middle of a turn,
// while the figures are hidden, and therefore leaves it to ShowPickupFigure to make them visible.
void ScoutDetail::generate_pickup() {
  const PickupUnits* current = CurrentPickup();
  SetShown(eStage, current != nullptr);
  if (!m_schedule || !m_step || !current) return;
  const PickupUnits& pickup = *current;
  // Emptied first, so that an item, or a grown footballer without a row, does not keep the
  // footballer before him. ClickDataButton and the body size below both depend on it.
  m_pickupPlayer = nullptr;
  if (ScoutScene::IsCategoryFootballer(pickup.target_type)) {
    int id = 0;
    if (pickup.target_type == ScoutScene::TargetTypeMaxFootballer()) {
      // A grown footballer's value names his row; the row names the footballer.
      if (const auto max = MaxFootballerDataManager::Get(pickup.target_value)) {
        id = SubstituteFootballerDataManager::Substitute(max->pc_footballer_id, true);
        m_pickupPlayer = std::make_shared<OwnedFootballerData>(0, 0, OwnedFootballerType::Pc, id);
        m_pickupPlayer->SetupMaxFootballer(max);
      }
    } else {
      id = SubstituteFootballerDataManager::Substitute(pickup.target_value, true);
      m_pickupPlayer = std::make_shared<OwnedFootballerData>(0, 0, OwnedFootballerType::Pc, id);
      m_pickupPlayer->SetupMyTeam(OwnedFootballerData::LEVEL_1);
    }
    // A grown footballer without his row stands as the plain figure: the last pick-up's model must not stay.
    if (eFootballer) {
      eFootballer->Init(id, false, 0, nullptr, FigureBase::SHOES_TEX::NORMAL, false, -1);
      if (const auto avatar = eFootballer->GetAvatar()) avatar->PlayAnimation(PlayerAvatar::AnimationId::F_StandB);
    }
    const auto master = m_pickupPlayer ? m_pickupPlayer->commonData : nullptr;
    if (master) {
      const int rarity = master->rarity_id;
      // The picture is loaded again for a new rarity, or when clear has emptied it;
      // m_pickupRarityID survives clear, so comparing the numbers alone would leave the frame
      // blank after a change of lottery.
      if (eImageRarity && (rarity != m_pickupRarityID || !eImageRarity->texture)) {
        // A rarity of 0 or past the end of the table gets no picture instead of reading outside
        // the table.
        const bool known = rarity > 0 && rarity < std::ssize(ICON_RARITY_DETAIL);
        eImageRarity->texture =
            known ? platform::Texture::Load(std::string(RARITY_PICTURE_PATH) + ICON_RARITY_DETAIL[rarity]) : nullptr;
      }
      m_pickupRarityID = rarity;
      SetText(eTextPickup, master->name);
    } else {
      SetText(eTextPickup, {});
    }
    SetShown(eRarityWindow, master != nullptr);
    SetShown(eImageRarity ? eImageRarity->node() : nullptr, master != nullptr);
    SetShown(ePlayerLineUpInfo, true);
    SetText(eTextPlayerLineUp, Text("MSG_GACHA_T_MAIN_18"));
    SetText(eTextPlayerLineUpInfo, Text("MSG_GACHA_T_MAIN_19"));
    SetShown(eItemLineUpInfo, false);
    // The profile button is for footballers; the item branch hides it.
    SetShown(eButtonData, true);
    SetShown(eButtonScout ? eButtonScout->node() : nullptr, true);
    SetShown(eImageItem ? eImageItem->node() : nullptr, false);
  } else if (pickup.target_type == ScoutScene::TargetTypeItem()) {
    m_pickupScale = 1;
    const auto item = PickupItem(pickup);
    if (eImageItem) {
      eImageItem->texture = item ? item->LoadIcon() : nullptr;
      eImageItem->node()->SetActive(eImageItem->texture != nullptr);
    }
    SetShown(eRarityWindow, false);
    SetShown(eImageRarity ? eImageRarity->node() : nullptr, false);
    SetShown(ePlayerLineUpInfo, false);
    SetShown(eItemLineUpInfo, true);
    SetText(eTextItemLineUp, Text("MSG_GACHA_T_MAIN_23"));
    SetText(eTextItemLineUpInfo, Text("MSG_GACHA_T_MAIN_24"));
    SetText(eTextPickup, item ? item->name : std::string());
    SetShown(eButtonData, false);
    SetShown(eButtonScout ? eButtonScout->node() : nullptr, true);
    // A coach or trainer gets a figure of his own, set up by the item's id, and the icon that was
    // just shown is hidden again. Without that figure in the layout the icon stays for now.
    if (ScoutScene::IsCategoryCoach(item) && eCoach) {
      eCoach->Init(item->id);
      SetShown(eImageItem ? eImageItem->node() : nullptr, false);
    } else if (ScoutScene::IsCategoryTrainer(item) && eTrainer) {
      eTrainer->Init(item->id);
      SetShown(eImageItem ? eImageItem->node() : nullptr, false);
    }
  }
  // The body size picks the camera. With no footballer it is 1, so an item after a tall footballer
  // does not inherit his camera.
  m_pickupScale = m_pickupPlayer && m_pickupPlayer->commonData ? m_pickupPlayer->commonData->model_body_size : 1;
  // Has to follow the line above, since it uses m_pickupScale as the index.
  SelectCamera();
  if (eStatus) {
    eStatus->SetActive(true);
    eStatus->Init(&pickup);
  }
}

// Only the camera of the shown body size runs, and the 3D view takes its picture.
void ScoutDetail::SelectCamera() {
  // Every camera goes off before one goes on, so two never render at once. If the size has no
  // camera, all of them stay off.
  for (const auto& camera : eLayer0Camera)
    if (camera) camera->node()->SetActive(false);
  if (m_pickupScale < 0 || m_pickupScale >= std::ssize(eLayer0Camera) || !eLayer0Camera[m_pickupScale]) return;
  const auto& camera = eLayer0Camera[m_pickupScale];
  camera->node()->SetActive(true);
  if (eLayer0) eLayer0->camera = camera;
}

// The cameras slide sideways, so that the pick-up leaves the view and the next one comes in. A unit of the slide is a
// quarter of a metre here: the figure is out of the picture after a few frames.
void ScoutDetail::ShowFigure() {
  constexpr float kMetresPerSlide = 0.25f;
  // All cameras move, not just the running one: the next pick-up may have another body size, and
  // its camera must already be in place when SelectCamera switches in mid-turn.
  for (const auto& camera : eLayer0Camera) {
    if (!camera) continue;
    Vec3 position = camera->node()->local_position();
    // A slide of 4 moves the camera by 1 metre, and 0 puts it back to the middle.
    position.x = m_slide * kMetresPerSlide;
    camera->node()->SetLocalPosition(position);
  }
  // Fully seen at rest, gone from a quarter of the way out.
  if (eImageFootballer) {
    // Example with a CAMERA_SLIDE_CORRECT of 2 and M for SLIDE_MAX: kHalf is M/2 and the fade
    // length M/4. At rest this gives (M - M/2 - M/4) / (M/4) = 1, at a slide of M/8 it gives 0.5,
    // and from M/4 on 0, where std::max stops it from going negative. The sign of the slide does
    // not matter.
    constexpr float kHalf = SLIDE_MAX / CAMERA_SLIDE_CORRECT;
    Color color = eImageFootballer->color;
    color.a = std::max(
        (SLIDE_MAX - std::abs(m_slide) - kHalf - kHalf / CAMERA_SLIDE_CORRECT) / (kHalf / CAMERA_SLIDE_CORRECT), 0.f);
    eImageFootballer->color = color;
  }
}

void ScoutDetail::OnStep() {
  if (!eScoutScene) return;
  const auto& messanger = *eScoutScene->GetMessanger();
  // The step is looked up again in each frame, so BadgeUpdate and a later generate work with the
  // step the messenger now holds.
  if (const auto gacha = messanger.At(m_gachaId))
    m_step = GachaStepsDataManager::GetGachaStepsDataWithGroupId(gacha->gacha_schedule_id, gacha->step);
  // The turn stands still while the messenger is connecting and goes on from the same slide
  // afterwards.
  if (!messanger.IsConnect()) {
    switch (m_state) {
      case State::IDLE:
        m_slide = 0;
        TakeSwipe();
        break;
      case State::OUT:
        m_slide += SLIDE_STEP * m_gachaIndexAdd;
        // Multiplying by the direction makes one test serve both ways: with -1 a slide of -5
        // counts as 5.
        if (m_gachaIndexAdd * m_slide >= SLIDE_MAX / CAMERA_SLIDE_CORRECT) {
          HideFigures();
          m_state = State::GENERATE;
          // Done after HideFigures, when the hidden figures no longer hold their models and the
          // textures can really be let go.
          platform::Texture::FreeUnused();
        }
        break;
      case State::GENERATE:
        if (!m_pickupUnits.empty()) {
          // Turns in a ring. Of three pick-ups, index 2 plus 1 becomes 3 and wraps to 0, and index
          // 0 minus 1 becomes -1 and wraps to 2.
          m_gachaIndex += m_gachaIndexAdd;
          if (m_gachaIndex < 0) m_gachaIndex = static_cast<int>(m_pickupUnits.size()) - 1;
          if (m_gachaIndex >= std::ssize(m_pickupUnits)) m_gachaIndex = 0;
          generate_pickup();
        }
        // Jumps to the opposite side, so the new pick-up enters from where the old one did not
        // leave. If the way out ended at half of SLIDE_MAX, the way in starts at minus half and
        // keeps the same direction.
        m_slide -= SLIDE_MAX * m_gachaIndexAdd;
        m_state = State::IN;
        break;
      case State::IN:
        ShowPickupFigure(true);
        m_slide += SLIDE_STEP * m_gachaIndexAdd;
        // The same test by direction: the way in ends once the slide reaches or passes the middle,
        // and it is then set to exactly 0 so that no remainder of a step is left.
        if (m_gachaIndexAdd * m_slide >= 0) {
          m_slide = 0;
          m_state = State::IDLE;
        }
        break;
      case State::SCOUT:
      case State::NUM:
        break;
    }
  }
  // Runs in every state, and while connecting too, so the cameras and the fade always match
  // m_slide.
  ShowFigure();
}

// A sideways swipe over the pick-up turns to the next one (leftwards) or the one before.
void ScoutDetail::TakeSwipe() {
  if (!eFlick || !eFlick->IsSwiped() || ScoutScene::IsTutorial()) return;
  // A swipe made over a notice or the profile is thrown away; kept, it would turn the page as soon
  // as the window closes.
  if (m_isDialog || m_profileActive) return eFlick->Init();
  const float angle = eFlick->GetSwipeAngle();
  // Swipes outside this range of angles are not sideways and turn nothing.
  if (angle < SWIPE_ANGLE_LOW || angle > SWIPE_ANGLE_HIGH) return;
  if (eFlick->GetSwipePosition().x < 0) {
    ClickNextButton();
  } else {
    ClickPrevButton();
  }
  eFlick->Init();
}

// The featured footballer's profile, on a figure of him in the club's kit that lives as long as the window.
void ScoutDetail::ClickDataButton() {
  // No profile during a turn, when m_pickupPlayer may be about to change.
  if (m_state != State::IDLE) return;
  // A figure left from an earlier profile goes first, so one exists at most.
  DropAvatar();
  if (m_pickupPlayer) {
    const auto avatar = m_pickupPlayer->CreateAvatar(node(), nullptr, true, 117);
    m_pickupAvatar = avatar ? avatar->node() : nullptr;
    // Each step needs the one before it: no avatar means no player, and no player means no window.
    // If the chain breaks, the figure is dropped below instead of staying in the scene unseen.
    const Ref<Player> player = avatar ? avatar->node()->Get<Player>() : nullptr;
    const Ref<ProfileWindow> window = player ? ProfileWindow::InstantiateProfileWindow() : nullptr;
    if (window) {
      window->node()->SetActive(true);
      // Runs when the window is done: swipes are let through again, the window is deleted, and
      // then the figure it was showing is dropped.
      window->Init(player, Bind([this, window](const Ref<Player>&) {
                     m_profileActive = false;
                     ProfileWindow::DeleteProfileWindow(window);
                     DropAvatar();
                   }),
                   static_cast<ProfileWindow::Type>(m_profileType), nullptr, false, nullptr, nullptr);
      // Holds back swipes in TakeSwipe while the window is open.
      m_profileActive = true;
    } else {
      DropAvatar();
    }
  }
  Sound::PlayDecideSE();
}

// Only notes the direction and starts the way out; OnStep changes the index later, once the old
// pick-up has left the view. With a single pick-up the arrows are hidden, but a swipe still slides
// it out and in again, as 0 plus 1 wraps to 0.
void ScoutDetail::ClickNextButton() {
  if (m_state != State::IDLE) return;
  Sound::PlayDecideSE();
  if (m_pickupUnits.empty()) return;
  m_gachaIndexAdd = 1;
  m_state = State::OUT;
}

// The mirror of ClickNextButton: the direction of -1 reverses both the slide and the step of the
// index.
void ScoutDetail::ClickPrevButton() {
  if (m_state != State::IDLE) return;
  Sound::PlayDecideSE();
  if (m_pickupUnits.empty()) return;
  m_gachaIndexAdd = -1;
  m_state = State::OUT;
}

void ScoutDetail::ClickScoutButton() {
  if (!eScoutScene || m_state != State::IDLE) return;
  // Set before the draw starts, so a second press, an arrow or a swipe finds the page no longer
  // idle. OnEnable brings it back.
  m_state = State::SCOUT;
  Sound::PlayDecideSE();
  eScoutScene->GachaStart(false);
}

void ScoutDetail::UpdateDayFree() {
  const auto gacha = eScoutScene ? eScoutScene->GetMessanger()->At(m_gachaId) : nullptr;
  const int index = ScoutScene::GetDayFreeIndex(gacha);
  const bool open = ScoutScene::IsDayFree(gacha, index);
  const std::string text = ScoutScene::GetDayFreeGachaTime(gacha, open, index);
  // Nothing is rebuilt while index, state and text are unchanged. Since the text is compared as
  // well, a new time text alone is enough to refresh the page.
  if (index == m_dayFreeIndex && open == m_isDayFree && text == m_dayFreeTimeTex) return;
  m_dayFreeIndex = index;
  m_isDayFree = open;
  m_dayFreeTimeTex = text;
  // The scene's copy is renewed together with the page's, before generate, so that the draw is
  // checked against what the player sees.
  eScoutScene->m_IsSelectGachaDayFree = m_isDayFree;
  eScoutScene->m_SelectGachaDayFreeIndex = m_dayFreeIndex;
  generate(true);
}

// Refreshes just the badge and takes away a deadline that no longer applies. It does not bring a
// deadline back; generate does that.
void ScoutDetail::BadgeUpdate() {
  if (!eScoutScene) return;
  const auto& messanger = *eScoutScene->GetMessanger();
  if (m_schedule && m_step && m_schedule->retry_num > 1) {
    const std::string text =
        Utility::StringFormat(Text("MSG_GACHA_T_MAIN_16"), m_schedule->retry_num - messanger.mRetryNum());
    SetText(eTextNoticeRetry, text);
    SetShown(eNoticeRetry, !text.empty());
    // With no pending transaction there is nothing left to retry, so the deadline goes while the
    // number of retries stays.
    if (messanger.mTransactionKey().empty()) SetShown(eNoticeLimit, false);
  } else if (m_schedule && m_step && m_schedule->step_num > 1) {
    SetText(eTextNoticeRetry, m_step->badge_text);
    SetShown(eNoticeRetry, !m_step->badge_text.empty());
    // Back on the plain step no deadline runs.
    if (m_step->step == GachaStepsData::PLANE_STEP) SetShown(eNoticeLimit, false);
  } else {
    SetShown(eNoticeRetry, false);
    SetShown(eNoticeLimit, false);
  }
}

// The page's own setting of the toggle writes nothing.
void ScoutDetail::ClickUseTicket() {
  // Goes on to the notice only if KeepUseTicket reports true.
  if (m_isInitialize || !eScoutScene || !eScoutScene->KeepUseTicket(eToggleTicket, true)) return;
  // Raised before the notice opens and lowered by its callback, so a swipe over it does not turn
  // the page.
  m_isDialog = true;
  ScoutScene::SayUseTicket(eToggleTicket->is_on(), Bind([this](Ref<::Dialog>, int) { m_isDialog = false; }));
}

void ScoutDetail::ClickBoxButton() {
  if (m_state != State::IDLE) return;
  Sound::PlayDecideSE();
  if (!eBoxWindow) return;
  // A refilled box changes only what the page counts.
  eBoxWindow->SetResetCallback(Bind([this] { generate(true); }));
  eBoxWindow->node()->SetActive(true);
}

}  // namespace Scout

REGISTER_COMPONENT(Scout::ScoutDetail);
REGISTER_COMPONENT(Scout::ScoutDetailStatus);
