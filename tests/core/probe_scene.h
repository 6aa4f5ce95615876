#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state_manager.h"
#include "core/scene_base.h"
#include "platform/ui/image.h"

// Stands in for any scene, and notes what the scene changer does to it.
class ProbeScene : public SceneBase {
 public:
  // For every scene but the root, the way back to the title and those kept. Forgets the calls and the faults.
  static void ReplaceScenes(std::initializer_list<SceneName> kept = {});

  void OnWake() override;
  void init() override;
  void afterInit() override { Note("afterInit"); }
  bool waitInit() override;
  void exit() override { Note("exit"); }
  void terminate() override { Note("terminate"); }
  void OnStep() override { ++steps[scene_]; }
  void OnClockTurn() override { Note("OnClockTurn"); }
  std::vector<std::shared_ptr<platform::Texture>> PicturesItWillShow() override;

  static inline std::vector<std::string> calls;
  static inline std::map<SceneName, int> steps;
  static inline SceneName never_ready = SceneName::INVALID;
  static inline SceneName throws_in_init = SceneName::INVALID;
  // By resource path, the picture that init sets on the scene's backdrop, which fills the screen as a layout's does.
  static inline std::map<SceneName, std::string> pictures;
  // The picture that a scene with a backdrop sets in place of its own in a kind of match, as the match screen sets the
  // arena's.
  static inline std::map<GameStateManager::GameMode, std::string> pictures_in_mode;

 private:
  void Note(const char* call) const { calls.push_back(SceneChanger::GetSceneString(scene_) + "." + call); }
  // The path of the picture that init sets now, if any.
  const std::string* Picture() const;

  SceneName scene_ = SceneName::INVALID;
  Ref<platform::Image> backdrop_;
};
