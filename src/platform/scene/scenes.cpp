/*
 * Turns indexes in a catalog of layout paths into live root nodes, at once through LoadNow or over
 * several frames through Load. A background load is a shared SceneLoad that StepSceneLoads moves
 * on by one stage a call: first the template is looked up, then, once activation is allowed, the
 * scene is entered. One state object holds the catalog, the pending loads and the loaded indexes.
 */
#include "platform/scene/scenes.h"

#include <algorithm>
#include <set>

#include "platform/base/log.h"
#include "platform/base/resources.h"
#include "platform/scene/layout.h"
#include "platform/scene/lifecycle.h"

namespace platform {
namespace {

constexpr float kReadyProgress = 0.9f;

struct SceneState {
  std::vector<std::string> catalog;
  std::vector<std::shared_ptr<SceneLoad>> loads;
  std::set<int> loaded;
  int active = 0;
};

SceneState& state = *new SceneState;

void RequireScene(int index) {
  if (!Scenes::Exists(index)) throw std::runtime_error("there is no layout for scene " + std::to_string(index));
}

// A layout whose root is <scene> stands for its children, each a root of its own.
void Enter(int index) {
  const std::shared_ptr<Node> tree = Lifecycle::Copy(*FindTemplate(state.catalog[index]));
  std::vector<Ref<Node>> roots = tree->tag == "scene" ? tree->Children() : std::vector<Ref<Node>>{tree.get()};
  if (tree->tag == "scene") {
    // Each child leaves the wrapping node before it joins as a root; `roots` is a separate list,
    // so the loop is not disturbed.
    for (const Ref<Node>& root : roots) Lifecycle::Link(Lifecycle::Unlink(*root), nullptr, index);
  } else {
    Lifecycle::Link(tree, nullptr, index);
  }
  state.loaded.insert(index);
  // Comes after every root is linked and the index is marked, so that nodes which wake here find
  // the whole scene.
  for (const Ref<Node>& root : roots) {
    if (root) Lifecycle::Refresh(*root);
  }
}

void Advance(SceneLoad& load) {
  if (load.progress < kReadyProgress) {
    FindTemplate(state.catalog[load.index]);
    load.progress = kReadyProgress;
  } else if (load.allow_activation) {
    Enter(load.index);
    load.progress = 1;
    load.done = true;
  }
}

}  // namespace

void Scenes::SetCatalog(std::vector<std::string> paths) { state.catalog = std::move(paths); }

const std::string& Scenes::PathOf(int index) { return state.catalog.at(index); }

bool Scenes::Exists(int index) {
  return index >= 0 && index < std::ssize(state.catalog) && Resources::Find(state.catalog[index] + ".xml");
}

void Scenes::LoadNow(int index) {
  RequireScene(index);
  Lifecycle::NoteSceneLoad();
  Enter(index);
}

std::shared_ptr<SceneLoad> Scenes::Load(int index) {
  RequireScene(index);
  return state.loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{index}));
}

bool Scenes::Unload(int index) {
  if (!state.loaded.erase(index)) return false;
  // Walks a copy, since destroying changes the tree, and tests each root again because an earlier
  // one may have taken it along.
  for (const auto& root : std::vector(Lifecycle::Roots())) {
    if (!root->IsDestroyed() && !root->raw_parent() && root->scene() == index) root->DestroyNow();
  }
  return true;
}

bool Scenes::IsLoaded(int index) { return state.loaded.contains(index); }

bool Scenes::AnyLoading() {
  return std::ranges::any_of(
      state.loads, [](const auto& load) { return load->progress < kReadyProgress || load->allow_activation; });
}
int Scenes::Active() { return state.active; }
void Scenes::SetActive(int index) { state.active = index; }

void Lifecycle::StepSceneLoads() {
  // A copy, so that a scene which starts another load while it is entered does not upset the loop.
  for (const auto& load : std::vector(state.loads)) {
    if (!Guard("loading a scene", [&] { Advance(*load); }) || load->done) std::erase(state.loads, load);
  }
}

void Lifecycle::ForgetScenes() { state = {std::move(state.catalog)}; }

}  // namespace platform
