#include "core/scene_base.h"

#include <algorithm>
#include <utility>

#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "masterdata/tables/campaign_tables.h"
#include "ui/back_button_manager.h"
#include "ui/button_exclusive_control.h"

void SceneBase::RegisterScene(SceneName scene) {
  SceneChanger::Instance()->SetSceneObject(scene, this);
  ActivateScene(false, false);
}

void SceneBase::afterInit() { ButtonExclusiveControl::GetInstance()->Unlock(ButtonExclusiveControl::Layer::Global); }

void SceneBase::SetActive(bool active) { node()->SetActive(active); }

void SceneBase::ActivateScene(bool active, bool is_call) {
  const auto keep_alive = shared_from_this();
  if (is_call) active ? init() : exit();
  SetActive(active);
  if (is_call && active) afterInit();
}

// A moment already passed is no turn to come.
void SceneBase::WatchMoment(platform::DateTime utc) {
  if (utc <= GameStateManager::GetCurrentTime()) return;
  if (std::ranges::find(m_moments, utc) == m_moments.end()) m_moments.push_back(utc);
}

void SceneBase::WatchMoment(int time_zone_type, const std::string& moment) {
  platform::DateTime parsed;
  if (moment.empty() || !platform::DateTime::TryParse(moment, parsed)) return;
  WatchMoment(GameStateManager::ConvertTimeToUTCZero(time_zone_type, parsed));
}

void SceneBase::WatchCampaigns(const std::vector<int>& campaign_types) {
  for (const auto& campaign : CampaignSchedulesDataManager::AllDataToArray()) {
    if (!campaign || std::ranges::find(campaign_types, campaign->campaign_type) == campaign_types.end()) continue;
    WatchMoment(campaign->time_zone_type, campaign->start_at);
    WatchMoment(campaign->time_zone_type, campaign->end_at);
  }
}

void SceneBase::StartHearingClock() {
  m_heardDayTurns = GameStateManager::LoginDayTurns();
  m_moments.clear();
}

// A tap's work that holds the buttons may send a request of its own at any frame until it lets go of them, so a turn
// that sends one waits for it.
void SceneBase::HearClock() {
  if (ButtonExclusiveControl::GetInstance()->IsLocked(ButtonExclusiveControl::Layer::Global)) return;
  const int turns = GameStateManager::LoginDayTurns();
  bool turned = m_heardDayTurns >= 0 && turns != m_heardDayTurns;
  m_heardDayTurns = turns;
  if (!m_moments.empty()) {
    const platform::DateTime now = GameStateManager::GetCurrentTime();
    turned = std::erase_if(m_moments, [now](platform::DateTime moment) { return moment <= now; }) > 0 || turned;
  }
  if (turned) OnClockTurn();
}

void SceneBase::DestroyScene() {
  terminate();
  node()->Destroy();
}

void SceneBaseInMenuCommon::init() {
  const Ref<BackButtonManager> back_key = BackButtonManager::Instance();
  if (std::exchange(back_key->mIsAddBackButton, true)) back_key->AddList(node());
  GameHooks::OnMenuSceneInit::Run();
}

void SceneBaseInMenuCommon::afterInit() {
  SceneBase::afterInit();
  GameHooks::OnMenuSceneAfterInit::Run();
}

void SceneBaseInMenuCommon::exit() {
  if (BackButtonManager::Instance()->mIsAddBackButton) BackButtonManager::Instance()->DeleteList(node());
  GameHooks::OnMenuSceneExit::Run();
}

void SceneBaseForCut::SetActive(bool active) {
  const auto leaving = active ? std::nullopt : GameHooks::CutSceneLeavingGame::Ask();
  if (!leaving) return SceneBase::SetActive(active);
  if (std::exchange(m_deleteRequest, true)) return;
  const auto keep_alive = shared_from_this();
  SceneChanger::Instance()->DeleteScene(*leaving);
}
