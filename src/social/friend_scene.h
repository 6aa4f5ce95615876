// The two menu scenes that show the friend list window: friends, and opponents for a friendly match.
#pragma once

#include "core/scene_base.h"
#include "social/canvas_friend.h"

namespace FriendList {

class FriendListSceneBase : public SceneBaseInMenuCommon {
 public:
  void init() override;
  // The screen shows once the list that it opens with is in, whole, unless that takes long: then it shows its wait.
  bool waitInit() override;
  void exit() override;
  void OnStep() override;

 protected:
  virtual CanvasFriend::Mode ListMode() const = 0;

  Ref<CanvasFriend> e_CanvasFriend;
  float m_initAt = 0;

  COMPONENT(FriendListSceneBase, FIELDS(e_CanvasFriend))
};

class FriendScene : public FriendListSceneBase {
 public:
  void OnWake() override;
  void init() override;

 private:
  CanvasFriend::Mode ListMode() const override { return CanvasFriend::Mode::FRIENDS; }

  COMPONENT(FriendScene)
};

class FriendlyMatchScene : public FriendListSceneBase {
 public:
  void OnWake() override;

 private:
  CanvasFriend::Mode ListMode() const override { return CanvasFriend::Mode::FRIENDLY_MATCH; }

  COMPONENT(FriendlyMatchScene)
};

}  // namespace FriendList
