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
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/camera_view.h"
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
#include "ui/dialog_manager.h"

namespace Scout {
namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

}  // namespace

// ---- ScoutDetailStatus

void ScoutDetailStatus::SetActive(bool active) {
  ScoutBase::SetActive(active);
  if (!active) clear();
}

void ScoutDetailStatus::clear() {
  for (const auto& image : {eImageNationality, eImagePosition, eImageSpeciality})
    if (image) image->texture = nullptr;
  for (const auto& text : {eTextName, eTextSkillTitle, eTextSetPlaySkill, eTextPassiveSkill}) Say(text, {});
  for (const auto& text : eTextSkill) Say(text, {});
}

std::string ScoutDetailStatus::SkillName(int skill_id, int passive_skill_id) {
  if (skill_id >= 1) {
    const auto skill = SkillDataManager::Get(skill_id);
    return skill ? skill->name : std::string();
  }
  const auto skill = PassiveSkillDataManager::Get(passive_skill_id);
  return skill ? skill->name : std::string();
}

void ScoutDetailStatus::setSkillInfo(int skill_id, int passive_skill_id, const Ref<platform::Text>& line) {
  if (!line) return;
  line->node()->SetActive(skill_id > 0 || passive_skill_id > 0);
  if (skill_id <= 0 && passive_skill_id <= 0) return;
  if (const std::string name = SkillName(skill_id, passive_skill_id); !name.empty())
    line->SetText(Utility::StringFormat(Text("MSG_GACHA_T_MAIN_06"), name));
}

void ScoutDetailStatus::setItemInfo(int item_id, const Ref<platform::Text>& line) {
  if (!line) return;
  line->node()->SetActive(item_id >= 1);
  if (item_id < 1) return;
  if (const auto item = ItemDataManager::Get(item_id))
    line->SetText(Utility::StringFormat(Text("MSG_GACHA_T_MAIN_21"), item->name));
}

void ScoutDetailStatus::Init(const PickupUnits* pickup) {
  if (!pickup) return;
  const auto skill_line = [&](TextSkillIndex which) {
    const int index = static_cast<int>(which);
    return index < std::ssize(eTextSkill) ? eTextSkill[index] : Ref<platform::Text>();
  };
  if (pickup->target_type == ScoutScene::TargetTypeItem()) {
    Show(ePlayerInfo, false);
    Say(eTextSkillTitle, Text("MSG_GACHA_T_MAIN_20"));
    setItemInfo(SubstituteItemDataManager::Substitute(pickup->target_value, true), skill_line(TextSkillIndex::SKILL_1));
    setItemInfo(0, skill_line(TextSkillIndex::SKILL_2));
    setItemInfo(0, skill_line(TextSkillIndex::SKILL_3));
    setItemInfo(0, eTextSetPlaySkill);
    setItemInfo(0, eTextPassiveSkill);
    return;
  }
  if (!ScoutScene::IsCategoryFootballer(pickup->target_type)) return;
  Show(ePlayerInfo, true);
  int id = SubstituteFootballerDataManager::Substitute(pickup->target_value, true);
  std::shared_ptr<MaxFootballerData> max;
  if (pickup->target_type == ScoutScene::TargetTypeMaxFootballer()) {
    max = MaxFootballerDataManager::Get(pickup->target_value);
    if (!max) return;
    id = SubstituteFootballerDataManager::Substitute(max->pc_footballer_id, true);
  }
  const auto footballer = std::make_shared<OwnedFootballerData>(0, 0, OwnedFootballerType::Pc, id);
  if (max) {
    footballer->SetupMaxFootballer(max);
  } else {
    footballer->SetupMyTeam(OwnedFootballerData::LEVEL_1);
  }
  if (!footballer->commonData) return;
  const CommonFootballerData& master = *footballer->commonData;
  if (eImageNationality) GameCommonManager::SetNationalityImage(eImageNationality->node(), master.nationality_id, true);
  if (eImagePosition) GameCommonManager::SetPositionImage(eImagePosition->node(), master.position_id);
  if (eImageSpeciality)
    eImageSpeciality->node()->SetActive(
        GameCommonManager::SetRarityShortImage(eImageSpeciality->node(), master.other_pc_footballers_specialty_id));
  Say(eTextName, Utility::StringFormat(Text("MSG_COMMON_T_PLAYERNAME"), master.name, master.playing_year));
  Say(eTextSkillTitle, Text("MSG_GACHA_T_MAIN_05"));
  setSkillInfo(master.skill_id1, 0, skill_line(TextSkillIndex::SKILL_1));
  setSkillInfo(master.skill_id2, 0, skill_line(TextSkillIndex::SKILL_2));
  setSkillInfo(master.skill_id3, 0, skill_line(TextSkillIndex::SKILL_3));
  setSkillInfo(master.setplay_skill_id, 0, eTextSetPlaySkill);
  setSkillInfo(0, master.passive_skill_id, eTextPassiveSkill);
}

// ---- ScoutDetail

void ScoutDetail::SetActive(bool active) {
  ScoutBase::SetActive(active);
  for (const auto& figure : std::initializer_list<Ref<FigureBase>>{eFootballer, eMobPlayer, eCoach, eTrainer})
    if (figure && !active) figure->SetActive(false);
  if (eImageItem) eImageItem->node()->SetActive(active && eImageItem->node()->active());
  if (!active) {
    if (eBoxWindow) eBoxWindow->SetActive(false);
    if (eStatus) eStatus->SetActive(false);
    clear();
  }
}

void ScoutDetail::OnEnable() {
  Show(eMaskObject, false);
  if (eBoxWindow) eBoxWindow->SetActive(false);
  m_state = State::IDLE;
}

void ScoutDetail::clear() {
  if (eBackGround) eBackGround->texture = nullptr;
  if (eImageItem) eImageItem->texture = nullptr;
  for (const auto& icon : eCostIcon)
    if (icon) icon->texture = nullptr;
  for (const auto& text : eCostText) Say(text, {});
  Say(eTextNoticeRetry, {});
  Say(eTextCount, {});
  Say(eTextPickup, {});
  for (const auto& text :
       {eTextPlayerLineUp, eTextPlayerLineUpInfo, eTextItemLineUp, eTextItemLineUpInfo, eTextCostInfo, eTextCostOr})
    Say(text, {});
  m_schedule = nullptr;
  m_step = nullptr;
  m_pickups.clear();
}

void ScoutDetail::SetMask(bool shown) { Show(eMaskObject, shown); }

void ScoutDetail::SetGachaId(int id) {
  m_gachaId = id;
  generate(true);
}

// The page's fill; without `pickup` only what the free draw changes.
void ScoutDetail::generate(bool pickup) {
  if (!eScoutScene) return;
  m_isInitialize = true;
  const auto& messanger = *eScoutScene->GetMessanger();
  const auto gacha = messanger.At(m_gachaId);
  m_schedule = gacha ? GachaSchedulesDataManager::Get(gacha->gacha_schedule_id) : nullptr;
  m_step = m_schedule ? GachaStepsDataManager::GetGachaStepsDataWithGroupId(m_schedule->id, gacha->step) : nullptr;
  if (!m_schedule || !m_step) {
    clear();
    m_isInitialize = false;
    return;
  }
  const GachaSchedulesData& schedule = *m_schedule;
  const GachaStepsData& step = *m_step;
  m_dayFreeIndex = ScoutScene::GetDayFreeIndex(gacha);
  m_isDayFree = ScoutScene::IsDayFree(gacha, m_dayFreeIndex);
  m_dayFreeTimeTex = ScoutScene::GetDayFreeGachaTime(gacha, m_isDayFree, m_dayFreeIndex);
  eScoutScene->m_IsSelectGachaDayFree = m_isDayFree;
  eScoutScene->m_SelectGachaDayFreeIndex = m_isDayFree ? m_dayFreeIndex : 0;

  if (pickup) {
    if (eBackGround) {
      eBackGround->texture = schedule.LoadBackGround();
      if (!eBackGround->texture) eBackGround->texture = schedule.LoadTexture();
    }
    Say(eTextTitle, schedule.name);
    Say(eTextDescription, schedule.GetDescription());
    m_pickups = schedule.pickup_units_data;
    if (m_gachaIndex >= std::ssize(m_pickups)) m_gachaIndex = 0;
    Show(eArrows, m_pickups.size() > 1);
    generate_pickup();
  }

  // The costs: tickets and the currency, or the free draw.
  int row = 0;
  const auto cost_row = [&](const std::shared_ptr<ItemData>& item, int cost) {
    if (!item || row >= std::ssize(eCost)) return;
    if (row < std::ssize(eCostIcon) && eCostIcon[row]) eCostIcon[row]->texture = item->LoadIcon();
    const int category = static_cast<int>(item->category);
    std::string held;
    if (!ScoutScene::IsCategoryGamePoint(category) && !ScoutScene::IsCategoryMoney(category) &&
        !ScoutScene::IsCategoryMedal(category))
      held = Utility::StringFormat(Text("MSG_GACHA_T_MAIN_13_HAVE"), eScoutScene->GetTicketNum(category));
    if (m_isDayFree) {
      cost = 0;
      held = Text("MSG_GACHA_T_MAIN_13_DAY_FREE");
    }
    if (row < std::ssize(eCostText))
      Say(eCostText[row], Utility::StringFormat(Text("MSG_GACHA_T_MAIN_13"), cost, held));
    Show(eCost[row], true);
    ++row;
  };
  const bool tickets = schedule.ticket_item_category != 0;
  const bool currency = schedule.cost_type != ScoutScene::CostTypeTicket();
  if (tickets && !(m_isDayFree && currency))
    cost_row(ScoutScene::GetCostItemData(schedule.ticket_item_category), step.ticket_value);
  if (currency) {
    const int category = schedule.cost_type == ScoutScene::CostTypeGamePoint() ? ScoutScene::ItemCategoryGamePoint()
                         : schedule.cost_type == ScoutScene::CostTypeMoney()   ? ScoutScene::ItemCategoryTollMoney()
                                                                               : ScoutScene::ItemCategoryMedal();
    cost_row(ScoutScene::GetCostItemData(category), step.cost_value);
  }
  for (int i = row; i < std::ssize(eCost); ++i) Show(eCost[i], false);
  Say(eTextCostInfo, Text("MSG_GACHA_T_MAIN_11") + Text("MSG_GACHA_T_MAIN_12"));
  Say(eTextCostOr, Text("MSG_GACHA_T_MAIN_14"));
  Show(eCostOr, row > 1);
  Show(eTicketSwitchRow, row > 1);
  if (eTicketSwitch && SaveDataManager::Data()) eTicketSwitch->SetOnSilently(SaveDataManager::Data()->m_ScoutUseTicket);

  bool stepup = false;
  const int count = eScoutScene->GetCount(m_gachaId, m_isDayFree, true, stepup);
  Say(eTextCount,
      Utility::StringFormat(Text(stepup ? "MSG_GACHA_T_STEPUP_ENABLE" : "MSG_GACHA_T_MAIN_15"), std::to_string(count)));
  if (eTextCount) eTextCount->node()->parent()->SetActive(count > 0);
  Show(eButtonBox, schedule.ex_gacha_type == ExGachaType::BOX);

  // The retry count, or the step's deadline.
  Show(eNoticeLimit, false);
  const platform::TimeSpan left = messanger.TimerGetElapsedLimit(false);
  if (schedule.retry_num > 1) {
    const std::string text =
        Utility::StringFormat(Text("MSG_GACHA_T_MAIN_16"), schedule.retry_num - messanger.mRetryNum());
    Say(eTextNoticeRetry, text);
    Show(eNoticeRetry, !text.empty());
    if (!messanger.mTransactionKey().empty() && left > platform::TimeSpan() && messanger.mTimer() && eRemainingTime) {
      Show(eNoticeLimit, true);
      eRemainingTime->SetType(RemainingTime::RemainingType::DETAIL_MINUTE, RemainingTime::WarningType::HOUR_1);
      eRemainingTime->SetTime(schedule.time_zone_type, messanger.mRetryEndTime(), true);
    }
  } else if (schedule.step_num > 1 && gacha->step > 1 && left > platform::TimeSpan() && messanger.mTimer()) {
    Say(eTextNoticeRetry, step.badge_text);
    Show(eNoticeRetry, !step.badge_text.empty());
    if (eRemainingTime) {
      Show(eNoticeLimit, true);
      eRemainingTime->SetType(RemainingTime::RemainingType::DETAIL_MINUTE, RemainingTime::WarningType::HOUR_1);
      eRemainingTime->SetTime(schedule.time_zone_type, gacha->step_end_time, true);
    }
  } else if (schedule.step_num > 1) {
    Say(eTextNoticeRetry, step.badge_text);
    Show(eNoticeRetry, !step.badge_text.empty());
  } else {
    Show(eNoticeRetry, false);
  }
  const bool free_line = m_dayFreeIndex != 0 && !m_dayFreeTimeTex.empty();
  Say(eTextDayFree, free_line ? m_dayFreeTimeTex : std::string());
  Show(eObjectDayFree, free_line);
  if (eButtonScout) {
    if (const auto label = eButtonScout->node()->GetInChildren<platform::Text>())
      label->SetText(Text(m_isDayFree ? "MSG_GACHADETAIL_B_FREE_SCOUT" : "MSG_GACHADETAIL_B_SCOUT"));
  }
  m_isInitialize = false;
}

void ScoutDetail::generate_pickup() {
  if (m_pickups.empty() || m_gachaIndex >= std::ssize(m_pickups)) {
    Show(eStage, false);
    return;
  }
  Show(eStage, true);
  const PickupUnits& pickup = m_pickups[m_gachaIndex];
  for (const auto& figure : std::initializer_list<Ref<FigureBase>>{eFootballer, eMobPlayer, eCoach, eTrainer})
    if (figure) figure->SetActive(false);
  Show(eImageItem ? eImageItem->node() : nullptr, false);
  Show(eButtonData, ScoutScene::IsCategoryFootballer(pickup.target_type));
  m_pickupScale = 1;
  if (ScoutScene::IsCategoryFootballer(pickup.target_type)) {
    int id = pickup.target_value;
    if (pickup.target_type == ScoutScene::TargetTypeMaxFootballer()) {
      const auto max = MaxFootballerDataManager::Get(pickup.target_value);
      id = max ? max->pc_footballer_id : 0;
    }
    const auto record = std::make_shared<OwnedFootballerData>(0, 0, OwnedFootballerType::Pc, id);
    record->SetupMyTeam(OwnedFootballerData::LEVEL_1);
    if (eFootballer && id > 0) {
      eFootballer->SetActive(true);
      eFootballer->Init(id, false, 0, nullptr, FigureBase::SHOES_TEX::NORMAL, false, -1);
      if (const auto avatar = eFootballer->GetAvatar()) avatar->PlayAnimation(PlayerAvatar::AnimationId::F_StandB);
    }
    Show(ePlayerLineUpInfo, true);
    Say(eTextPlayerLineUp, Text("MSG_GACHA_T_MAIN_18"));
    Say(eTextPlayerLineUpInfo, Text("MSG_GACHA_T_MAIN_19"));
    Show(eItemLineUpInfo, false);
    if (record->commonData) {
      Say(eTextPickup, record->commonData->name);
      ShowStars(eRarityStars, record->commonData->rarity_id);
      m_pickupScale = record->commonData->model_body_size;
    }
  } else if (ScoutScene::IsCategoryItem(pickup.target_type)) {
    const auto item = ItemDataManager::Get(pickup.target_value);
    ShowStars(eRarityStars, 0);
    Show(ePlayerLineUpInfo, false);
    Show(eItemLineUpInfo, true);
    Say(eTextItemLineUp, Text("MSG_GACHA_T_MAIN_23"));
    Say(eTextItemLineUpInfo, Text("MSG_GACHA_T_MAIN_24"));
    Say(eTextPickup, item ? item->name : std::string());
    if (ScoutScene::IsCategoryCoach(item) && eCoach) {
      eCoach->SetActive(true);
      eCoach->Init(item->id);
    } else if (ScoutScene::IsCategoryTrainer(item) && eTrainer) {
      eTrainer->SetActive(true);
      eTrainer->Init(item->id);
    } else if (item && eImageItem) {
      eImageItem->texture = item->LoadIcon();
      Show(eImageItem->node(), eImageItem->texture != nullptr);
    }
  }
  SelectCamera();
  if (eStatus) {
    eStatus->SetActive(true);
    eStatus->Init(&pickup);
  }
}

// Only the camera of the shown body size runs, and the 3D view takes its picture.
void ScoutDetail::SelectCamera() {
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
  for (const auto& camera : eLayer0Camera) {
    if (!camera) continue;
    Vec3 position = camera->node()->local_position();
    position.x = m_slide * kMetresPerSlide;
    camera->node()->SetLocalPosition(position);
  }
  // Fully seen at rest, gone from a quarter of the way out.
  if (eImageFootballer) {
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
  if (const auto gacha = messanger.At(m_gachaId))
    m_step = GachaStepsDataManager::GetGachaStepsDataWithGroupId(gacha->gacha_schedule_id, gacha->step);
  if (!messanger.IsConnect()) {
    switch (m_state) {
      case State::IDLE:
        m_slide = 0;
        TakeSwipe();
        break;
      case State::OUT:
        m_slide += SLIDE_STEP * m_gachaIndexAdd;
        if (m_gachaIndexAdd * m_slide >= SLIDE_MAX / CAMERA_SLIDE_CORRECT) {
          for (const auto& figure : std::initializer_list<Ref<FigureBase>>{eFootballer, eMobPlayer, eCoach, eTrainer})
            if (figure) figure->SetActive(false);
          Show(eImageItem ? eImageItem->node() : nullptr, false);
          m_state = State::GENERATE;
          platform::Texture::FreeUnused();
        }
        break;
      case State::GENERATE:
        if (!m_pickups.empty()) {
          m_gachaIndex += m_gachaIndexAdd;
          if (m_gachaIndex < 0) m_gachaIndex = static_cast<int>(m_pickups.size()) - 1;
          if (m_gachaIndex >= std::ssize(m_pickups)) m_gachaIndex = 0;
          generate_pickup();
        }
        m_slide -= SLIDE_MAX * m_gachaIndexAdd;
        m_state = State::IN;
        break;
      case State::IN:
        m_slide += SLIDE_STEP * m_gachaIndexAdd;
        if (m_gachaIndexAdd * m_slide >= 0) {
          m_slide = 0;
          m_state = State::IDLE;
        }
        break;
      case State::SCOUT:
        break;
    }
  }
  ShowFigure();
}

// A sideways swipe over the pick-up turns to the next one (leftwards) or the one before.
void ScoutDetail::TakeSwipe() {
  if (!eFlick || !eFlick->IsSwiped() || ScoutScene::IsTutorial()) return;
  if (m_isDialog || m_profileActive) return eFlick->Init();
  const float angle = eFlick->GetSwipeAngle();
  if (angle < SWIPE_ANGLE_LOW || angle > SWIPE_ANGLE_HIGH) return;
  if (eFlick->GetSwipePosition().x < 0) {
    ClickNextButton();
  } else {
    ClickPrevButton();
  }
  eFlick->Init();
}

// The featured footballer's profile, as a new signing would have it.
void ScoutDetail::ClickDataButton() {
  if (m_state != State::IDLE || m_profileActive || m_gachaIndex >= std::ssize(m_pickups)) return;
  const PickupUnits& pickup = m_pickups[m_gachaIndex];
  if (!ScoutScene::IsCategoryFootballer(pickup.target_type)) return;
  const Ref<ProfileWindow> window = ProfileWindow::InstantiateProfileWindow();
  if (!window) return;
  Sound::PlayDecideSE();
  m_profileActive = true;
  window->node()->SetActive(true);
  window->Init(pickup.target_type, pickup.target_value, OwnedFootballerData::LEVEL_1,
               Bind([this, window](const Ref<Player>&) {
                 m_profileActive = false;
                 ProfileWindow::DeleteProfileWindow(window);
               }),
               ProfileWindow::Type::SCOUT_LIST, false, nullptr, nullptr);
}

void ScoutDetail::ClickNextButton() {
  if (m_state != State::IDLE) return;
  Sound::PlayDecideSE();
  if (m_pickups.empty()) return;
  m_gachaIndexAdd = 1;
  m_state = State::OUT;
}

void ScoutDetail::ClickPrevButton() {
  if (m_state != State::IDLE) return;
  Sound::PlayDecideSE();
  if (m_pickups.empty()) return;
  m_gachaIndexAdd = -1;
  m_state = State::OUT;
}

void ScoutDetail::ClickScoutButton() {
  if (!eScoutScene || m_state != State::IDLE) return;
  m_state = State::SCOUT;
  Sound::PlayDecideSE();
  eScoutScene->GachaStart(false);
}

void ScoutDetail::UpdateDayFree() {
  const auto gacha = eScoutScene ? eScoutScene->GetMessanger()->At(m_gachaId) : nullptr;
  const int index = ScoutScene::GetDayFreeIndex(gacha);
  const bool open = ScoutScene::IsDayFree(gacha, index);
  const std::string text = ScoutScene::GetDayFreeGachaTime(gacha, open, index);
  if (index == m_dayFreeIndex && open == m_isDayFree && text == m_dayFreeTimeTex) return;
  generate(false);
}

void ScoutDetail::BadgeUpdate() {
  if (!eScoutScene || !m_schedule || !m_step) return;
  const auto& messanger = *eScoutScene->GetMessanger();
  if (m_schedule->retry_num > 1) {
    const std::string text =
        Utility::StringFormat(Text("MSG_GACHA_T_MAIN_16"), m_schedule->retry_num - messanger.mRetryNum());
    Say(eTextNoticeRetry, text);
    Show(eNoticeRetry, !text.empty());
    if (messanger.mTransactionKey().empty()) Show(eNoticeLimit, false);
  } else if (m_schedule->step_num > 1) {
    Say(eTextNoticeRetry, m_step->badge_text);
    Show(eNoticeRetry, !m_step->badge_text.empty());
    if (m_step->step == GachaStepsData::PLANE_STEP) Show(eNoticeLimit, false);
  } else {
    Show(eNoticeRetry, false);
    Show(eNoticeLimit, false);
  }
}

void ScoutDetail::ClickUseTicket() {
  if (m_isInitialize || !eTicketSwitch || !SaveDataManager::Data()) return;
  const auto state = eScoutScene->GetNowState();
  const bool on_page = state == ScoutScene::State::DETAIL || state == ScoutScene::State::RESULT ||
                       state == ScoutScene::State::TUTORIAL_DETAIL;
  if (!on_page || eScoutScene->GetInternalState() != ScoutScene::InternalState::MAIN) {
    eTicketSwitch->SetOnSilently(SaveDataManager::Data()->m_ScoutUseTicket);
    return;
  }
  const bool tickets = eTicketSwitch->is_on();
  if (tickets == SaveDataManager::Data()->m_ScoutUseTicket) return;
  SaveDataManager::Data()->m_ScoutUseTicket = tickets;
  SaveDataManager::Save();
  Sound::PlayDecideSE();
  m_isDialog = true;
  DialogManager::GetInstance()->CallAppliDialogBase(
      Text(tickets ? "MSG_GACHA_COST_PRIORITY_03" : "MSG_GACHA_COST_PRIORITY_02"), BaseDialog::ButtonType::Ok,
      Bind([this](Ref<::Dialog>, int) { m_isDialog = false; }));
}

void ScoutDetail::ClickBoxButton() {
  Sound::PlayDecideSE();
  if (!eBoxWindow) return;
  eBoxWindow->SetResetCallback(Bind([this] { generate(false); }));
  eBoxWindow->node()->SetActive(true);
}

}  // namespace Scout

REGISTER_COMPONENT(Scout::ScoutDetail);
REGISTER_COMPONENT(Scout::ScoutDetailStatus);
