#pragma once

#include "core/singleton.h"

class TeamManager : public KeloSingletonBehaviour<TeamManager> {
 public:
  static Ref<TeamManager> GetInstance() { return Instance(); }
  static bool IsExistInstance() { return static_cast<bool>(s_instance); }
  static void DestroyManager();
  static void ReadyForNormalScene();

  bool IsTeamManagerSettingFinishWithModel() const;
};
