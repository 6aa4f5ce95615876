#pragma once

#include "core/scene_changer.h"

#include <memory>
#include <optional>

#include "core/singleton.h"
#include "core/uniform_items.h"

namespace UnionCup {

// Wraps the union cup's requests and keeps their replies.
class Messanger {
 public:
  std::optional<int> mCurrentGuildCupScheduleId;
};

}  // namespace UnionCup

class UnionCupDataManager : public KeloSingletonBehaviour<UnionCupDataManager> {
 public:
  void GoToUnionCupSceneFromMenu();

  // Where the union cup's first screen returns to.
  SceneName mUnionCupTopMenuFromScene = SceneName::TOP;

  static Ref<UnionCupDataManager> GetInstance() { return Instance(); }

  int GetNextGuildCupDay();

  std::shared_ptr<FieldGuildUniformItems> mOpponentFieldGuildUniformItems;
  std::shared_ptr<KeeperGuildUniformItems> mOpponentKeeperGuildUniformItems;
  std::shared_ptr<UnionCup::Messanger> mMessanger = std::make_shared<UnionCup::Messanger>();
};
