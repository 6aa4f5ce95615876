#pragma once

#include "core/scene_changer.h"

class CutScene : public platform::Component {
 public:
  static SceneName GetSceneName(int scene_id);
  static void LoadScene(int sceneID);
  static void PlayLoadedScene(int sceneID);
  // Cancels the loading that LoadScene began, or unloads what it loaded.
  static void DeleteLoadScene();

  static inline bool isGoalScene = false;
  // Set while the game switches from a cut-scene to a scene that is none.
  static inline bool mChangeOutOfGame = false;
  static inline SceneName mScene = SceneName::INVALID;
};
