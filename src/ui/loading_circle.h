#pragma once

#include "core/singleton.h"

class LoadingCircle : public KeloSingletonBehaviour<LoadingCircle> {
 public:
  void SetProgressActive(bool active);
  void SetProgress(int percent);
};
