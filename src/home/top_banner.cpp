#include "home/top_banner.h"

#include "platform/scene/tween.h"

#include <algorithm>

#include "core/game_state_manager.h"
#include "core/not_built.h"
#include "core/sound.h"
#include "home/assistant_image.h"
#include "home/menu_common.h"
#include "home/unlock_content_stage_manager.h"
#include "home/web_view_url_data_manager.h"
#include "masterdata/tables/assistant_tables.h"
#include "masterdata/tables/banner_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/text_data.h"
#include "platform/device/device.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "services/kelo_flurry_manager.h"
#include "title/tutorial_manager.h"
#include "ui/controls/center_on_child.h"
#include "ui/controls/remaining_time.h"
#include "ui/dialog_manager.h"
#include "union/cup/union_cup_data_manager.h"

REGISTER_COMPONENT(TopBanner);
REGISTER_COMPONENT(TopBannerManager);

namespace {

constexpr std::string_view EXTERNAL_URL_SCHEME = "external://";

void Tell(const std::string& text_key) {
  DialogManager::mInstance()->CallAppliDialogBase(TextDataManager::Change(text_key), BaseDialog::ButtonType::Ok,
                                                  nullptr);
}

void GoTo(SceneName scene) {
  using Game = MenuCommon::SUBMENU_GAME_PANELS;
  using Training = MenuCommon::SUBMENU_TRAINING_PANELS;
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  if (scene == SceneName::CUP) return menu->OnButtonClickGame(Game::CUP);
  if (scene == SceneName::CAREER) return menu->OnButtonClickGame(Game::CAREER);
  if (scene == SceneName::ARENA_LEAGUE) return menu->OnButtonClickGame(Game::ARENA);
  if (scene == SceneName::DAILY_TRAINING) return menu->OnButtonClickTraining(Training::DAILY);
  if (scene == SceneName::STUDY_ABROAD) return menu->OnButtonClickTraining(Training::ABROAD);
  if (scene == SceneName::UNION_CUP_TOP_MENU) {
    UnionCupDataManager::GetInstance()->mUnionCupTopMenuFromScene = SceneName::TOP;
    return UnionCupDataManager::GetInstance()->GoToUnionCupSceneFromMenu();
  }
  SceneChanger::Instance()->SceneChange(scene, true);
}

bool IsOnShow(const TopBannerData& banner) {
  return banner.IsOkRegionGroup() &&
         (banner.limit_level == 0 || GameStateManager::mUserData.mValue()->level <= banner.limit_level) &&
         GameStateManager::IsWithinTheTime(banner.time_zone_type, banner.start_at, banner.end_at);
}

Ref<Node> ShowCopy(const Ref<Node>& pattern) {
  const Ref<Node> copy = pattern->Clone(pattern->parent());
  copy->SetActive(true);
  return copy;
}

}  // namespace

void TopBanner::OnEnable() {
  if (e_LightTween) StartTask(SweepLight());
}

Task TopBanner::SweepLight() {
  e_LightTween->SetActive(false);
  co_await platform::Seconds(e_DelayLight);
  const float width = node()->size().x;
  e_LightTween->SetAnchoredPosition({-width, 0});
  e_LightTween->SetActive(true);
  const Ref<platform::Tween> sweep = platform::Tween::Start(e_LightTween, platform::TweenKind::Anchored, {width, 0, 0},
                                                            {.seconds = 0.6f, .ease = platform::Ease::InOutSine});
  co_await platform::While([sweep] { return static_cast<bool>(sweep); });
  e_LightTween->SetActive(false);
}

void TopBanner::UpdateView(std::shared_ptr<TopBannerData> data) {
  m_data = std::move(data);
  e_Text->SetText(m_data->text);
  e_BackgroundImage->texture = DataBase::LoadPicture("top_banner{0}", m_data->assetbundle_no, m_data->image);
  ShowOverlay();
  ShowCountdown();
}

void TopBanner::ShowOverlay() {
  using enum TopBannerData::DisplayType;
  const int target = m_data->display_target_id;
  if (m_data->display_type == FOOTBALLER) NotBuilt("banner portraits");
  if (const auto item = m_data->display_type == ITEM ? ItemDataManager::Get(target) : nullptr) {
    e_Image->texture = item->LoadIcon();
  }
  if (const auto assistant = m_data->display_type == ASSISTANT ? AssistantDataManager::Get(target) : nullptr) {
    e_AssistantImage->texture = AssistantImage::LoadPicture(assistant->item_id);
  }
}

void TopBanner::ShowCountdown() {
  m_sinceRefresh = 0;
  const bool applies = m_data->IsDisplayCountdown() &&
                       GameStateManager::IsWithinTheTime(m_data->time_zone_type, m_data->countdown_display_start_at,
                                                         m_data->countdown_display_end_at);
  e_Countdown->SetActive(applies);
  if (!applies) return;
  e_Time->SetText(RemainingTime::GetString(RemainingTime::RemainingType::DETAIL_MINUTE, m_data->time_zone_type,
                                           m_data->end_at, TextDataManager::Change("MSG_REMAININGTIME_T_MINUTES_LEFT"),
                                           TextDataManager::Change("MSG_REMAININGTIME_T_TIMES_LEFT"),
                                           TextDataManager::Change("MSG_REMAININGTIME_T_DAYS_LEFT")));
}

void TopBanner::OnStep() {
  m_sinceRefresh += platform::Time::Delta();
  if (m_data && m_sinceRefresh >= 1) ShowCountdown();
}

void TopBanner::OnClick() {
  if (TutorialManager::GetInstance()->IsButtonDisable() || m_data->link.empty()) return;
  Sound::PlayDecideSE();
  KeloFlurryManager::FlurryLogEventTopBanner(m_data->id);
  if (!GameStateManager::IsBeforeTime(m_data->time_zone_type, m_data->end_at)) return Tell("MSG_TOP_ERROR_BANNER");
  FollowLink();
}

void TopBanner::FollowLink() const {
  const std::string& link = m_data->link;
  if (link.starts_with(EXTERNAL_URL_SCHEME)) {
    platform::Device::OpenUrl(link.substr(EXTERNAL_URL_SCHEME.size()));
  } else if (link.starts_with("https://") || link.starts_with("<url>")) {
    DialogManager::mInstance()->CallWebViewDialog(
        WebViewDialog::ButtonType::Close, TextDataManager::Change("MSG_WEBNEWS_T_TITLE_TOP"), "",
        WebViewUrlData::ExpandLink(link), false, true, [](Ref<Dialog>, int) {});
  } else if (const SceneName scene = SceneChanger::SceneNameIndexOf(link); scene != SceneName::INVALID) {
    const UnlockContentStageManager::UnlockStage stage{m_data->unlock_content_id};
    UnlockContentStageManager::IsLocked(stage) ? Tell("MSG_TOP_BANNER_D_LOCKED") : GoTo(scene);
  }
}

void TopBannerManager::Create() {
  if (std::exchange(m_isCreated, true)) return;
  auto banners = TopBannerDataManager::Where(IsOnShow);
  std::ranges::stable_sort(banners, {}, [](const auto& banner) { return banner->seq; });
  for (const auto& banner : banners) {
    m_views.push_back(ShowCopy(e_BannerObject));
    m_views.back()->Get<TopBanner>()->UpdateView(banner);
    m_lightImages.push_back(ShowCopy(e_LightObject));
  }
  if (m_views.empty()) return;
  if (e_Arrows) e_Arrows->SetActive(m_views.size() > 1);
  e_ScrollRect->SetEnabled(m_views.size() > 1);
  platform::RebuildLayout(node());
  e_CenterOnChild->CenterOn(m_views.front());
  OnCenter(m_views.front());
}

void TopBannerManager::Clear() {
  for (const Ref<Node>& view : std::exchange(m_views, {})) view->Destroy();
  for (const Ref<Node>& light : std::exchange(m_lightImages, {})) light->Destroy();
  if (e_Arrows) e_Arrows->SetActive(false);
  m_isCreated = m_isPointerDown = false;
}

void TopBannerManager::OnCenter(Ref<Node> view) {
  const auto found = std::ranges::find(m_views, view);
  if (found == m_views.end()) return;
  m_currentContentIndex = static_cast<size_t>(found - m_views.begin());
  m_changeTime = 0;
  m_isPointerDown = false;
  for (size_t i = 0; i < m_lightImages.size(); ++i) m_lightImages[i]->Find("On")->SetActive(i == m_currentContentIndex);
}

void TopBannerManager::OnStep() {
  if (m_views.size() < 2) return;
  m_changeTime = m_isPointerDown || e_CenterOnChild->IsDrag() ? 0 : m_changeTime + platform::Time::Delta();
  if (m_changeTime <= e_BaneerAutoChangeTime) return;
  const Ref<Node> next = m_views[(m_currentContentIndex + 1) % m_views.size()];
  e_CenterOnChild->CenterOn(next);
  OnCenter(next);
}
