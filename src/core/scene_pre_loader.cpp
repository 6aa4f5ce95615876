/*
 * Loads the listed scenes one after another through SceneChanger and keeps track of whether that
 * has finished. Request only sets a flag; Start reads it and runs the whole list, while
 * ScenePreLoad can also be called directly for one scene.
 */
#include "core/scene_pre_loader.h"

#include <optional>

using enum SceneChanger::SceneName;

namespace {

constexpr SceneName kPreloadedScenes[] = {CUP,
                                          UNION_CUP_TOP_MENU,
                                          FRIENDLY_MATCH,
                                          DAILY_TRAINING,
                                          COACHING,
                                          STUDY_ABROAD,
                                          FORMATION,
                                          STOCKYARD,
                                          PLAYER_LIST,
                                          SCOUT,
                                          ITEM_SHOP,
                                          MEDAL_TRADE,
                                          UNION,
                                          FRIEND,
                                          INVITE,
                                          TRADE,
                                          OTHERS,
                                          MATCH};

std::optional<ScenePreLoader> s_instance;

}  // namespace

ScenePreLoader* ScenePreLoader::Instance() { return s_instance ? &*s_instance : &s_instance.emplace(); }

bool ScenePreLoader::IsInstance() { return s_instance.has_value(); }

Task ScenePreLoader::Start() {
  if (m_isRequest) co_await ScenePreLoad(INVALID);
}

Task ScenePreLoader::ScenePreLoad(SceneName scene) {
  m_isEnd = false;
  for (const SceneName listed : kPreloadedScenes) {
    // A named scene passes only its own entry, so MATCH skips 17 of the 18; one outside the list
    // loads nothing, yet the flags below still change.
    if (scene != INVALID && scene != listed) continue;
    SceneChanger::Instance()->SceneLoad(listed);
    // Waiting here keeps these loads from overlapping: the next starts only once this one is over.
    co_await platform::While([listed] { return SceneChanger::Instance()->IsLoading(listed); });
  }
  m_isEnd = true;
  // Cleared, so a later Start does nothing until Request is called again.
  m_isRequest = false;
  co_await platform::NextFrame();
}
