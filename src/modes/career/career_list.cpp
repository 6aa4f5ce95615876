#include "modes/career/career_list.h"

#include <algorithm>
#include <cmath>

#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/text_data.h"
#include "modes/career/career_area_select.h"
#include "modes/career/career_data_manager.h"
#include "modes/career/career_messages.h"
#include "modes/career/league_texts.h"
#include "platform/render/camera.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/controls/remaining_time.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_image.h"

REGISTER_COMPONENT(CareerAreaItemPanel);
REGISTER_COMPONENT(CareerDetailPanel);
REGISTER_COMPONENT(CareerListSwitcher);
REGISTER_COMPONENT(CareerLeftLayout);
REGISTER_COMPONENT(CareerEarthManager);

using platform::Task;

namespace {

void SetText(const Ref<platform::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

std::string ModeName(int mode_id) {
  const auto mode = CareerModesDataManager::Get(mode_id);
  return mode ? mode->name : std::string();
}

}  // namespace

// Rows.

void CareerAreaItemPanel::OnUpdateItemPanel(const AreaParam& content, const Ref<CareerAreaSelect>& select) {
  m_content = content;
  m_select = select;
  SetText(eAreaName, content.mName);
  std::string caption;
  if (content.mIsArea) {
    if (const auto area = CareerAreasDataManager::Get(content.mId)) {
      caption = area->IsEventArea() ? TextDataManager::Change("MSG_AREA_T_EVENT") : ModeName(area->career_mode_id);
    }
  } else if (const auto league = CareerLeaguesDataManager::Get(content.mId)) {
    caption = Utility::StringFormat(TextDataManager::Change("MSG_LEAGUE_T_CLUBS"),
                                    static_cast<int>(league->official_game_npc_club_id_data.size()) + 1,
                                    league->official_game_num * (league->home_and_away + 1));
  }
  SetText(eCaption, caption);
  SetShown(eClearStarAnchor, content.mClear >= 0);
  for (size_t i = 0; i < eClearStars.size(); ++i)
    SetShown(eClearStars[i], content.mClear >= 0 && (content.mClear & (1 << i)));
  SetShown(eMatchButton, !content.mIsInvalidMatch);
  SetShown(eLegendButton, isLegendExist(content));
  const std::optional<int> entered = content.mIsArea ? select->EntriedAreaId() : select->EntriedLeagueId();
  const bool is_entered = entered && *entered == content.mId;
  SetShown(eRetireButton, is_entered);
  SetShown(eEntered, is_entered);
  SetShown(eNewBadge, content.mIsArea ? select->IsNewAddedArea(content.mId) : select->IsNewAddedLeague(content.mId));
  if (eDetailPanel) eDetailPanel->node()->SetActive(false);
  SetDetailButtonText(true);
}

bool CareerAreaItemPanel::IsDetailOpen() const { return eDetailPanel && eDetailPanel->node()->active(); }

void CareerAreaItemPanel::CloseDetail() {
  if (eDetailPanel) eDetailPanel->node()->SetActive(false);
  SetDetailButtonText(true);
}

void CareerAreaItemPanel::SetDetailButtonText(bool is_open) {
  if (!eDetailButton) return;
  if (const auto label = eDetailButton->GetInChildren<platform::Text>(platform::Include::Inactive))
    label->SetText(TextDataManager::Change(is_open ? "MSG_CAREER_B_DETAIL_OPEN" : "MSG_CAREER_B_DETAIL_CLOSE"));
}

bool CareerAreaItemPanel::isLegendExist(const AreaParam& content) {
  if (content.mIsArea) {
    return std::ranges::any_of(CareerLeaguesDataManager::MakeList(content.mId),
                               [](const auto& league) { return league->IsAdventRaid(); });
  }
  const auto league = CareerLeaguesDataManager::Get(content.mId);
  return league && league->IsAdventRaid();
}

void CareerAreaItemPanel::OnClickSelectButton() {
  if (!m_select || !m_select->CheckSpecialAreaRemainingTime(m_content)) return;
  if (m_content.mIsArea) {
    const AreaParam content = m_content;
    const Ref<CareerAreaSelect> select = m_select;
    m_select->SetEntriedLeagueIdForRetire(true, [select, content] {
      if (select) select->OnButtonClickArea(content);
    });
  } else {
    m_select->OnButtonClickLeague(m_content);
  }
}

void CareerAreaItemPanel::OnClickLegendButton() {
  if (!m_select || !m_select->CheckSpecialAreaRemainingTime(m_content)) return;
  Sound::PlayDecideSE();
  if (m_content.mIsArea) {
    m_select->OpenRaidLog(m_content.mId, std::nullopt);
  } else {
    m_select->OpenRaidLog(std::nullopt, m_content.mId);
  }
}

void CareerAreaItemPanel::OnClickRetireButton() {
  if (!m_select || !m_select->CheckSpecialAreaRemainingTime(m_content)) return;
  Sound::PlayDecideSE();
  const bool is_area = m_content.mIsArea;
  const int id = m_content.mId;
  const Ref<CareerAreaSelect> select = m_select;
  const Ref<CareerAreaItemPanel> self = this;
  m_select->SetEntriedLeagueIdForRetire(is_area, [select, self, is_area, id] {
    if (!select) return;
    const std::optional<int> league_id =
        is_area ? select->FindEntrirdLeagueId(id, std::nullopt) : select->FindEntrirdLeagueId(std::nullopt, id);
    if (!league_id) return;
    const auto league = CareerLeaguesDataManager::Get(*league_id);
    const auto area = league ? CareerAreasDataManager::Get(league->career_area_id) : nullptr;
    const std::string text =
        Utility::StringFormat(TextDataManager::Change("MSG_CAREER_D_CONFIRM_RETIRE_ANOTHER"),
                              area ? area->name : std::string(), league ? league->name : std::string());
    const int retired = *league_id;
    DialogManager::GetInstance()->CallAppliDialogBase(
        text, BaseDialog::ButtonType::YesNoClose,
        [select, self, retired](Ref<Dialog>, int result) {
          if (result != static_cast<int>(BaseDialog::Result::Yes) || !select) return;
          select->SendRetireLeague(retired, [self] {
            if (!self) return;
            SetShown(self->eRetireButton, false);
            SetShown(self->eEntered, false);
            self->CloseDetail();
          });
        },
        true, TextDataManager::Change("MSG_CAREER_B_RETIRE"), false, platform::TextAlign::Top);
  });
}

void CareerAreaItemPanel::OnClickDetailButton() {
  if (!m_select || !m_select->CheckSpecialAreaRemainingTime(m_content)) return;
  Sound::PlayDecideSE();
  if (IsDetailOpen()) {
    CloseDetail();
    return;
  }
  if (m_content.mIsArea) {
    dispDetailPanel();
    return;
  }
  const Ref<CareerAreaItemPanel> self = this;
  m_select->CallGetLeagueStats(
      m_content.mId,
      [self](Network::MessageGetLeagueStats&) {
        if (self) self->dispDetailPanel();
      },
      nullptr);
}

void CareerAreaItemPanel::dispDetailPanel() {
  if (!eDetailPanel) return;
  if (const auto switcher = node()->GetInParents<CareerListSwitcher>()) switcher->CloseAllDetails(this);
  eDetailPanel->node()->SetActive(true);
  eDetailPanel->SetDetail(m_content);
  SetDetailButtonText(false);
  if (const auto area = m_content.mIsArea ? m_content.mId : 0) CareerEarthManager::LookAtAreaById(area);
}

void CareerAreaItemPanel::OnClickRankButton() {
  if (!m_select || !m_select->CheckSpecialAreaRemainingTime(m_content)) return;
  Sound::PlayDecideSE();
  SceneChanger::Instance()->SceneChange(SceneName::LEAGUE_RANKING, true);
}

// The detail of an open row.

void CareerDetailPanel::SetDetail(const AreaParam& area_param) {
  ShowMissions(area_param);
  SetShown(eStanding, !area_param.mIsArea);
  SetShown(ePrizes, !area_param.mIsArea);
  if (!area_param.mIsArea) {
    ShowStanding(area_param);
    ShowPrizes(area_param);
  }
}

void CareerDetailPanel::ShowMissions(const AreaParam& area_param) {
  for (const auto& child : eMissions->Children()) {
    if (child != eMissionTemplate) child->Destroy();
  }
  for (const MissionRow& mission : MissionRows(area_param)) {
    const Ref<Node> row = eMissionTemplate->Clone(eMissions);
    row->SetActive(true);
    if (const auto text = row->Find("Condition")) text->Get<platform::Text>()->SetText(mission.text);
    const bool is_mission = mission.evaluation_type > 0;
    if (!is_mission) {
      if (const auto text = row->Find("Condition"))
        text->Get<platform::Text>()->SetText(TextDataManager::Change("MSG_CAREER_T_ENTRY_AWARD"));
    }
    SetShown(row->Find("Cleared"), is_mission && mission.is_clear);
    SetShown(row->Find("Open"), is_mission && !mission.is_clear);
    if (const auto star = row->Find("Star")) SetShown(star, mission.evaluation_type > 0);
    const Ref<Node> prize = row->Find("Prize");
    SetShown(prize, mission.award.has_value());
    if (mission.award && prize) prize->Get<AwardIcon>()->SetParam(*mission.award);
    if (const auto count = row->Find("Count"))
      count->Get<platform::Text>()->SetText(mission.award ? "×" + std::to_string(mission.award->cnt) : "");
  }
}

void CareerDetailPanel::ShowStanding(const AreaParam& league) {
  const auto career = CareerDataManager::Instance();
  const bool entered = career->mUserCareerLeagueResult && career->GetLeagueId() == league.mId &&
                       career->mUserCareerLeagueResult->play_now_league >= 0 &&
                       (career->EntriedNormalLeagueId == league.mId || career->EntriedEventLeagueId == league.mId);
  if (!entered) {
    SetText(eStandingText, TextDataManager::Change("MSG_LEAGUE_T_NOT_ENTERED"));
  } else {
    SetText(eStandingText, Utility::StringFormat(TextDataManager::Change("MSG_LEAGUE_T_STANDING"), career->mRank,
                                                 career->mPoint, career->mWin, career->mDraw, career->mLose));
  }
  const auto next = career->mNextMatchUser;
  SetText(eNextText, next ? Utility::StringFormat(TextDataManager::Change("MSG_LEAGUE_T_NEXT_MATCH"),
                                                  career->mLeagueStepNum, career->mLeagueStepMax, next->club_name)
                          : std::string());
}

void CareerDetailPanel::ShowPrizes(const AreaParam& league) {
  for (const auto& child : ePrizes->Children()) {
    if (child != ePrizeTemplate && child->Get<AwardIcon>()) child->Destroy();
  }
  const auto row = CareerLeaguesDataManager::Get(league.mId);
  if (!row) return;
  std::vector<CareerDropAwardItems> drops;
  DataBase::ReadList(row->drop_award_items, drops, {.skip_null = true, .skip_broken = true});
  const auto panel = CareerDataManager::Instance()->GetResponseLeagueData(league.mId);
  std::vector<AwardItem> shown;
  for (size_t slot = 0; slot < drops.size() && slot < CareerDataManager::MAX_DROP_NUM; ++slot) {
    const Ref<Node> icon = ePrizeTemplate->Clone(ePrizes);
    icon->SetActive(true);
    const AwardItem item{drops[slot].target_type, drops[slot].target_value, drops[slot].cnt};
    icon->Get<AwardIcon>()->SetParam(item);
    shown.push_back(item);
    const bool obtained = panel && CareerDataManager::IsNoFlag(panel->league_drops, static_cast<int>(slot));
    SetShown(icon->Find("Got"), obtained);
  }
  CareerDataManager::Instance()->mDropAwardItemList = shown;
}

// The list.

void CareerListSwitcher::SwitchTab(bool is_event) {
  m_isSettingTab = true;
  if (eWorldTourTab) eWorldTourTab->SetOnSilently(!is_event);
  if (eEventTab) eEventTab->SetOnSilently(is_event);
  m_isSettingTab = false;
}

void CareerListSwitcher::SetSpecialAreaLocked(bool locked) {
  SetShown(eEventLock, locked);
  if (eEventTab) eEventTab->SetInteractable(!locked);
}

void CareerListSwitcher::DisplaySpecialAreaLockButtonOnly() { SetSpecialAreaLocked(true); }

void CareerListSwitcher::UpdateNewBadge(bool normal, bool event) {
  SetShown(eWorldTourBadge, normal);
  SetShown(eEventBadge, event);
}

void CareerListSwitcher::Show(const std::vector<AreaParam>& contents, const Ref<CareerAreaSelect>& select,
                              bool can_go_back) {
  for (const auto& row : m_rows) {
    row->node()->SetActive(false);
    row->mIsUse = false;
  }
  std::vector<AreaParam> added;
  size_t used = 0;
  for (const AreaParam& content : contents) {
    if (used == m_rows.size()) m_rows.push_back(eRowTemplate->Clone(eContent)->Get<CareerAreaItemPanel>());
    const Ref<CareerAreaItemPanel>& row = m_rows[used++];
    row->node()->SetActive(true);
    row->mIsUse = true;
    row->OnUpdateItemPanel(content, select);
    const auto career = CareerDataManager::Instance();
    const std::shared_ptr<CareerDataManager::PanelData> panel =
        content.mIsArea ? nullptr : career->GetResponseLeagueData(content.mId);
    bool is_add = panel && panel->isAdd;
    if (content.mIsArea) {
      for (const auto* list :
           {&career->mCareerStatusResponse.mOpenNormalAreas, &career->mCareerStatusResponse.mOpenEventAreas}) {
        if (!*list) continue;
        for (const auto& area : **list) is_add |= area->id == content.mId && area->isAdd;
      }
    }
    if (is_add) added.push_back(content);
  }
  SetShown(eEmpty, contents.empty());
  SetShown(eBackButton, can_go_back);
  if (eScrollRect) eScrollRect->SetNormalizedY(1);
  if (!added.empty()) StartTask(AnnounceNew(added));
}

void CareerListSwitcher::CloseAllDetails(const Ref<CareerAreaItemPanel>& except) {
  for (const auto& row : m_rows) {
    if (row != except && row->IsDetailOpen()) row->CloseDetail();
  }
}

// The secretary names each newly opened area or league; the marks are spent once said.
Task CareerListSwitcher::AnnounceNew(std::vector<AreaParam> added) {
  co_await platform::Seconds(TRANSITION_DURATION_LIST);
  for (const AreaParam& content : added) {
    bool closed = false;
    const std::string message = Utility::StringFormat(
        GameStateManager::GetAssistantMessage(content.mIsArea ? "MSG_AREA_S_AREAOPEN" : "MSG_LEAGUE_S_LEAGUEOPEN"),
        content.mName);
    DialogManager::GetInstance()->CallSecretaryDialog(TextDataManager::Change("MSG_TOP_S_ADVICE"), message,
                                                      Bind([&closed](Ref<Dialog>, int) { closed = true; }));
    co_await platform::Until([&closed] { return closed; });
  }
  const auto career = CareerDataManager::Instance();
  for (auto* list : {&career->mCareerStatusResponse.mOpenNormalAreas, &career->mCareerStatusResponse.mOpenEventAreas,
                     &career->mAreaStatusResponse.leagues}) {
    if (!*list) continue;
    for (const auto& panel : **list) panel->isAdd = false;
  }
}

// The left layout.

void CareerLeftLayout::Refresh(const Ref<CareerAreaSelect>& select) {
  m_select = select;
  const auto career = CareerDataManager::Instance();
  const CareerAreaSelect::Type type = select->CurrentType();
  const bool is_event = career->mSelectTypeNo == CareerDataManager::EVENT;
  const auto title = type == CareerAreaSelect::Type::LEAGUE
                         ? CareerAreaSelect::TitleName::LEAGUE
                         : (is_event ? CareerAreaSelect::TitleName::EVENT : CareerAreaSelect::TitleName::AREA);
  SetText(eTitle, TextDataManager::Change(CareerAreaSelect::TITLE_NAME_TBL[static_cast<size_t>(title)]));
  const AreaParam& area = select->SelectedArea();
  const auto area_row = type == CareerAreaSelect::Type::LEAGUE ? CareerAreasDataManager::Get(area.mId) : nullptr;
  SetText(eAreaName, area_row
                         ? area_row->name
                         : TextDataManager::Change(is_event ? "MSG_CAREER_T_SPECIAL_AREA" : "MSG_CAREER_T_WORLD_TOUR"));
  SetText(eDescription,
          area_row ? area_row->text
                   : TextDataManager::Change(is_event ? "MSG_CAREER_T_SPECIAL_HINT" : "MSG_CAREER_T_WORLD_HINT"));
  SetShown(eDifficulty, !is_event && type == CareerAreaSelect::Type::NORMAL);
  SetText(eDifficultyName, ModeName(select->SelectedModeId()));
  setReminingTime(is_event ? (area_row ? area_row->id : 0) : -1);
}

void CareerLeftLayout::setReminingTime(int area_id) {
  m_remainAreaId = area_id;
  if (area_id == 0) {
    const auto career = CareerDataManager::Instance();
    m_remainAreaId = career->mCareerStatusResponse.mCurrentEventAreaId.value_or(0);
  }
  platform::TimeSpan remain;
  const bool shown = m_select && m_remainAreaId > 0 && m_select->GetSpecialAreaRemainingTime(remain, m_remainAreaId);
  SetShown(eSpecialAreaPanel, shown);
  if (shown) SetText(eRemainTime, RemainingTime::GetString(RemainingTime::RemainingType::DETAIL_DAY_2, remain));
}

void CareerLeftLayout::OnStep() {
  m_updateTime -= platform::Time::Delta();
  if (m_updateTime > 0) return;
  m_updateTime = 1;
  if (m_remainAreaId != -1) setReminingTime(m_remainAreaId);
}

void CareerLeftLayout::OnDifficultyArrawClick(bool right) {
  if (!m_select || m_select->DifficultyCount() < 2) return;
  Sound::PlayDecideSE();
  m_select->SwitchDifficulty(right);
}

// The globe.

void CareerEarthManager::LookAtAreaById(int career_area_id) {
  if (s_instance) s_instance->lookAtAreaById(career_area_id);
}

void CareerEarthManager::OnWake() {
  s_instance = this;
  if (e_Camera) m_defaultFieldOfView = e_Camera->field_of_view;
}

void CareerEarthManager::OnStart() {
  if (e_Earth) e_Earth->SetLocalEuler(e_DefaultRotation);
  EarthLocationDataManager::LoadIfEmpty();
}

void CareerEarthManager::OnDestroy() {
  if (s_instance.get() == this) s_instance = nullptr;
}

void CareerEarthManager::OnStep() {
  if (!m_isAutoRotate || !e_Earth) return;
  Vec3 euler = e_Earth->LocalEuler();
  euler.y += e_EarthDefaultAnimationSpeed * platform::Time::Delta();
  e_Earth->SetLocalEuler(euler);
}

void CareerEarthManager::lookAtAreaById(int career_area_id) {
  const auto area = CareerAreasDataManager::Get(career_area_id);
  const auto place =
      area && area->earth_location_id != 0 ? EarthLocationDataManager::Get(area->earth_location_id) : nullptr;
  if (place) {
    if (place->id == m_currentDisplayLocationDataId) return;
    m_lookAtRoutine.Stop();
    if (e_Earth) platform::Tween::StopAll(e_Earth);
    m_currentDisplayLocationDataId = place->id;
    m_lookAtRoutine = StartTask(LookAt(place->id));
    return;
  }
  if (m_isAutoRotate) return;
  m_lookAtRoutine.Stop();
  m_currentDisplayLocationDataId = -1;
  m_isAutoRotate = true;
  m_filedOfViewRoutine = StartTask(animationFieldOfView(m_defaultFieldOfView));
}

Task CareerEarthManager::LookAt(int location_id) {
  const auto place = EarthLocationDataManager::Get(location_id);
  if (!place || !e_Earth) co_return;
  if (!m_isAutoRotate) {
    m_filedOfViewRoutine = StartTask(animationFieldOfView(m_defaultFieldOfView));
    co_await m_filedOfViewRoutine;
  }
  m_isAutoRotate = false;
  const auto turn = platform::Tween::Start(e_Earth, platform::TweenKind::LocalRotateTo, place->Rotation(),
                                           {.seconds = e_TurnTime, .ease = platform::Ease::OutQuad});
  co_await platform::Until([turn] { return !turn; });
  m_filedOfViewRoutine = StartTask(animationFieldOfView(place->camera_field_of_view));
}

Task CareerEarthManager::animationFieldOfView(float target) {
  if (!e_Camera) co_return;
  const float start = e_Camera->field_of_view;
  for (float t = 0; t < e_FieldOfViewAnimationTime; t += platform::Time::Delta()) {
    const float x = t / e_FieldOfViewAnimationTime;
    e_Camera->field_of_view = start + (target - start) * x * (2 - x);
    co_await platform::NextFrame();
  }
  e_Camera->field_of_view = target;
}
