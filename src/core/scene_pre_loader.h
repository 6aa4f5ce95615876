#pragma once

#include "core/scene_changer.h"

// Loads menu scenes ahead of time, so that switching to them needs no load.
class ScenePreLoader {
 public:
  static ScenePreLoader* Instance();
  static bool IsInstance();

  void Request() { m_isRequest = true; }
  bool IsEnd() const { return m_isEnd; }
  // Preloads the whole list if that was requested.
  Task Start();
  // One scene of the list, or all of them for INVALID.
  Task ScenePreLoad(SceneName scene);

 private:
  bool m_isRequest = false;
  bool m_isEnd = true;
};
