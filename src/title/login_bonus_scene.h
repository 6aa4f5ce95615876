#pragma once

#include <memory>

#include "core/scene_base.h"
#include "core/session_types.h"

struct LoginBonusAll;

class LoginBonusScene : public SceneBase {
 public:
  // Where the sequence goes when it ends.
  void SetSceneNameFromWebview(SceneName scene);

  static bool IsContents() { return true; }

  static inline std::shared_ptr<LoginBonusAll> mLoginBonusAll;
  static inline CurrentCupList mEntryCups;
};
