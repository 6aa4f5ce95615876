#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class Player;

// One footballer's panel in a list or on the pitch. Its visible frame is the child "Panel".
class PlayerPanelBase : public platform::Component {
 public:
  MEMBER_ENUM(Category, Invalid = -1, Field, Bench, Reserve, ScrollList, Icon, Drag, Role);

  // Invalid keeps the category. With `isDisp` the frame shows exactly when there is a footballer.
  virtual void SetPlayer(const Ref<Player>& player, Category category, bool isDisp);
  void Disp(bool disp);
  void OnPointerDown();
  void OnPointerExit();
  void OnWake() override { awake(); }

  Category ePanelCategory = Category::Field;
  Ref<Player> mPlayer;

 protected:
  virtual void awake() {}

 private:
  void PlayState(const char* state);

  COMPONENT(PlayerPanelBase, FIELDS(ePanelCategory))
};
