#pragma once

#include "core/session_types.h"
#include "core/singleton.h"

class AsyncAssetBundleDownload : public KeloSingletonBehaviour<AsyncAssetBundleDownload> {
 public:
  MEMBER_ENUM(TUTORIAL_DOWNLOAD_PROGRESS, NONE, START, INITIAL_REGISTRATION, COMPLETE);

  static Ref<AsyncAssetBundleDownload> GetInstance() { return Instance(); }

  void DLStart(TUTORIAL_DOWNLOAD_PROGRESS prerequisite, ItemStackList initial_items);
};
