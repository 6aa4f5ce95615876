#include "tests/core/probe_scene.h"

#include <stdexcept>

#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

REGISTER_COMPONENT(ProbeScene);

void ProbeScene::ReplaceScenes() {
  std::vector<std::string> paths(SceneChanger::SCENE_NAME_MAX, "Core/ProbeScene");
  paths[static_cast<int>(SceneName::APP_ROOT)] = "Scenes/AppRoot";
  paths[static_cast<int>(SceneName::RETURN_TO_TITLE)] = "Scenes/ReturnToTitle";
  platform::Scenes::SetCatalog(paths);
  calls.clear();
  steps.clear();
  pictures.clear();
  never_ready = throws_in_init = SceneName::INVALID;
}

void ProbeScene::OnWake() {
  scene_ = SceneName(node()->scene());
  RegisterScene(scene_);
  if (!pictures.contains(scene_)) return;
  const Ref<Node> screen = Node::Create("Screen", node());
  screen->Add<platform::Canvas>();
  const Ref<Node> backdrop = Node::Create("Backdrop", screen);
  backdrop->SetAnchors(Vec2(0), Vec2(1));
  backdrop_ = backdrop->Add<platform::Image>();
  backdrop_->cover = true;
  // Nothing shows until init sets its picture.
  backdrop_->color = platform::Color::Clear();
}

void ProbeScene::init() {
  Note("init");
  if (scene_ == throws_in_init) throw std::runtime_error("the probe fails");
  if (const auto picture = pictures.find(scene_); picture != pictures.end()) {
    backdrop_->sprite = platform::Sprite::Create(platform::Texture::Load(picture->second));
    backdrop_->color = platform::Color::White();
  }
}

std::vector<std::shared_ptr<platform::Texture>> ProbeScene::PicturesItWillShow() {
  const auto picture = pictures.find(scene_);
  if (picture == pictures.end()) return {};
  return {backdrop_->WillShow(platform::Texture::Load(picture->second))};
}

bool ProbeScene::waitInit() {
  Note("waitInit");
  return scene_ != never_ready;
}
