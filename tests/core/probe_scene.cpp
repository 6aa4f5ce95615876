/*
 * Backs the scene changer tests with a scene that can take the place of nearly every layout.
 * ReplaceScenes points the catalogue at the probe and clears what earlier tests left in the static
 * members. Each probe then learns on waking which scene it plays, and its hooks log calls under
 * that scene's name. The statics steer it: a picture gives it a backdrop, and the two fault
 * settings make one scene throw or never become ready.
 */
#include "tests/core/probe_scene.h"

#include <stdexcept>

#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

REGISTER_COMPONENT(ProbeScene);

void ProbeScene::ReplaceScenes(std::initializer_list<SceneName> kept) {
  std::vector<std::string> paths(SceneChanger::SCENE_NAME_MAX, "Core/ProbeScene");
  // These two keep their real layouts even when the caller keeps nothing.
  for (const SceneName scene : std::initializer_list<SceneName>{SceneName::APP_ROOT, SceneName::RETURN_TO_TITLE})
    paths[static_cast<int>(scene)] = "Scenes/" + SceneChanger::GetSceneString(scene);
  for (const SceneName scene : kept) paths[static_cast<int>(scene)] = "Scenes/" + SceneChanger::GetSceneString(scene);
  platform::Scenes::SetCatalog(paths);
  calls.clear();
  steps.clear();
  pictures.clear();
  pictures_in_mode.clear();
  never_ready = throws_in_init = SceneName::INVALID;
}

void ProbeScene::OnWake() {
  scene_ = SceneName(node()->scene());
  RegisterScene(scene_);
  // A picture must be set before its scene loads: without an entry here no backdrop is built, and
  // a picture for the game mode alone then shows nothing.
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
  if (const std::string* picture = Picture()) {
    backdrop_->sprite = platform::Sprite::Create(platform::Texture::Load(*picture));
    backdrop_->color = platform::Color::White();
  }
}

const std::string* ProbeScene::Picture() const {
  if (!backdrop_) return nullptr;
  // The mode is read at each call, so the answer can change between loading and init.
  if (const auto in_mode = pictures_in_mode.find(GameStateManager::mGameMode); in_mode != pictures_in_mode.end())
    return &in_mode->second;
  const auto picture = pictures.find(scene_);
  return picture == pictures.end() ? nullptr : &picture->second;
}

std::vector<std::shared_ptr<platform::Texture>> ProbeScene::PicturesItWillShow() {
  const std::string* picture = Picture();
  if (!picture) return {};
  return {backdrop_->WillShow(platform::Texture::Load(*picture))};
}

bool ProbeScene::waitInit() {
  Note("waitInit");
  return scene_ != never_ready;
}
