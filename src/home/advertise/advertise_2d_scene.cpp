#include "home/advertise/advertise_2d_scene.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/top_scene.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "platform/app.h"
#include "platform/base/json_mapper.h"
#include "platform/base/text.h"
#include "platform/render/camera.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture.h"
#include "platform/scene/animator.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"

REGISTER_COMPONENT(Advertise2DScene);

std::string Advertise2DScene::PhotoKey() {
  const auto deck = GameStateManager::GetTeamData(GameStateManager::GetCurrentMainDeckNum());
  const auto& user = GameStateManager::mUserData.mValue();
  if (!deck || !user) return {};
  std::string key = platform::ToJson(*deck).Dump();
  for (const auto& kit : {user->field_uniform_items, user->keeper_uniform_items})
    key += kit ? platform::ToJson(*kit).Dump() : "-";
  const auto& owned = GameStateManager::mOwnedFootballerData.mValue();
  for (const auto& [id, footballer] : owned) {
    if (footballer && deck->IsPlayerInTeam(id))
      key += fmt::format("{}:{}:{};", id, footballer->footballer_id, footballer->other_uniform_number);
  }
  return key;
}

std::shared_ptr<platform::Texture> Advertise2DScene::KeptPhoto() {
  return s_keptPhoto && !s_keptKey.empty() && s_keptKey == PhotoKey() ? s_keptPhoto : nullptr;
}

void Advertise2DScene::OnWake() {
  s_setupEnd = false;
  m_photoKey = PhotoKey();
  FitPhoto();
  // It draws the picture once, when the footballers stand posed; until then each frame would draw an empty set.
  eCamera->SetEnabled(false);
  eSnapshot->SetAlpha(0);
  WakeUp(SceneName::ADVERTISE_2D);
  if (State() == STATE::INVALID) return;
  ActivateScene(true, false);
  mPlayerCreateCountPerFrame = platform::App::TargetFrameRate() == 60 ? 1 : 2;
  StartTask(TakeSnapShot());
}

// A texture as large as the photo is drawn on the screen, and no larger than the layout allows: a larger one would take
// more memory and be drawn smaller, no sharper. Its own buffers are made only in the frames before the photo is taken.
void Advertise2DScene::FitPhoto() {
  const Ref<platform::Canvas> canvas = platform::Canvas::RootOf(*eSnapshot->node());
  const Vec2 drawn = eSnapshot->node()->LocalRect().size() * (canvas ? canvas->ScaleFactor() : 1.f);
  const int size = std::clamp(platform::RoundToInt(std::max(drawn.x, drawn.y)), 16, std::max(16, eRenderTextureSize));
  if (mTempRenderTexture && mTempRenderTexture->width() == size) return;
  mTempRenderTexture = std::make_shared<platform::RenderTexture>(size, size, eIsAntiAliasing ? 2 : 1);
  eCamera->target = mTempRenderTexture;
  eSnapshot->texture = mTempRenderTexture;
}

Task Advertise2DScene::TakeSnapShot() {
  co_await platform::Until([this] { return e_RootAnimation->active(); });
  // The screen has been laid out by now.
  FitPhoto();

  std::vector<Ref<AdvertisePlayerSetting>> posed;
  const int layer = ePlayerLayerName.empty() ? e_RootAnimation->layer : platform::LayerOf(ePlayerLayerName);
  for (const auto& setting : e_RootAnimation->GetAllInChildren<AdvertisePlayerSetting>(platform::Include::Inactive)) {
    if (const auto animator = setting->node()->Get<platform::Animator>()) animator->Rebind();
    Utility::SetLayerRecursively(setting->node(), layer);
    posed.push_back(setting);
  }
  // Its buffers are made a part in each frame up to its drawing: the picture is large, and making them all at once
  // costs about as much as drawing it.
  const auto prepare = [this] {
    if (mTempRenderTexture) mTempRenderTexture->Prepare();
  };
  prepare();
  co_await platform::NextFrame();
  prepare();
  co_await platform::NextFrame();
  prepare();
  // The last word on the pose, after the models' own steps.
  for (const auto& setting : posed) {
    if (const auto animator = setting ? setting->node()->Get<platform::Animator>() : nullptr) animator->Advance(0);
  }
  // The texture keeps the picture, since nothing draws into it again; it is kept for the next visit too.
  eCamera->Render();
  s_keptPhoto = mTempRenderTexture;
  s_keptKey = m_photoKey;
  for (const auto& setting : posed)
    if (setting) setting->ReleasePlayer();
  e_RootAnimation->SetActive(false);
  if (eEnv) eEnv->SetActive(false);
  platform::Texture::FreeUnused();

  FollowLoadingImage();
  float elapsed = 0;
  while (eSnapshot->color.a < 1) {
    elapsed += platform::Time::Delta();
    eSnapshot->SetAlpha(eSnapshotFadeTime > 0 ? platform::Clamp01(elapsed / eSnapshotFadeTime) : 1);
    if (eSnapshot->color.a < 1) co_await platform::NextFrame();
  }
  s_setupEnd = true;
}

// Just in front of the home screen's loading image, so that the picture stands behind what is in front of that.
void Advertise2DScene::FollowLoadingImage() {
  const Ref<TopScene> top = TopScene::Instance();
  const Ref<Node> loading = top ? top->AdvertiseLoadingImage() : nullptr;
  const Ref<platform::Canvas> canvas = loading ? loading->GetInParents<platform::Canvas>() : nullptr;
  if (!canvas || !eCanvas) return;
  eCanvas->camera = canvas->camera;
  eCanvas->plane_distance = canvas->plane_distance - 1;
  eCanvas->order = canvas->order + 1;
}

void Advertise2DScene::ReleaseTexture() {
  if (eCamera) eCamera->target = nullptr;
  if (eSnapshot) eSnapshot->texture = nullptr;
  mTempRenderTexture = nullptr;
}

void Advertise2DScene::DestroyScene() {
  const auto keep_alive = shared_from_this();
  ReleaseTexture();
  terminate();
  node()->Destroy();
  platform::Scenes::Unload(static_cast<int>(SceneName::ADVERTISE_2D));
}
