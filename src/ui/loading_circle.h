#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// The busy mark, with an optional percentage. The game state switches its node on and off.
class LoadingCircle : public platform::Component {
 public:
  static Ref<LoadingCircle> Instance();

  void SetProgressActive(bool active);
  void SetProgress(int percent);

 private:
  static inline Ref<LoadingCircle> m_instance;

  Ref<platform::Text> e_percentText;

  COMPONENT(LoadingCircle, FIELDS(e_percentText))
};
