#include "ui/now_loading_image.h"

#include "core/not_built.h"

bool NowLoadingImage::IsEnable() const {
  NotBuilt("loading image");
  return false;
}

void NowLoadingImage::SettingBgTexure() { NotBuilt("loading overlay"); }
