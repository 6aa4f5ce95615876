#pragma once

#include "core/scene_changer.h"
#include "platform/scene/component.h"

// The controller on a scene's root. It calls RegisterScene when it wakes, and from then on the scene changer drives it:
// init, SetActive(true), afterInit and waitInit (each frame until true); on leaving, exit and SetActive(false).
class SceneBase : public platform::Component {
 public:
  virtual void init() {}
  virtual void afterInit();
  virtual bool waitInit() { return true; }
  virtual void exit() {}
  // Once, before the scene is unloaded.
  virtual void terminate() {}
  virtual void SetActive(bool active);
  virtual void DestroyScene();

  // With `is_call` the hooks run as in a switch, but nothing waits for waitInit.
  void ActivateScene(bool active, bool is_call);
  bool IsActiveScene() const { return node() && node()->active(); }

 protected:
  // Hands this controller to the scene changer and parks it.
  void RegisterScene(SceneName scene);
};

// A menu screen: it shares the header and the footer, and takes the back key.
class SceneBaseInMenuCommon : public SceneBase {
 public:
  void init() override;
  void afterInit() override;
  void exit() override;
};

// A match cut-scene: it is unloaded, not parked, when the game leaves the presentation.
class SceneBaseForCut : public SceneBase {
 public:
  void SetActive(bool active) override;

 private:
  bool m_deleteRequest = false;
};
