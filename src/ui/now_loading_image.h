#pragma once

#include "core/singleton.h"

class NowLoadingImage : public KeloSingletonBehaviour<NowLoadingImage> {
 public:
  bool IsEnable() const;
  static void SettingBgTexure();
};
