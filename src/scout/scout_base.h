#pragma once

#include <string>
#include <vector>

#include "platform/base/fields.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace Scout {

// Every page, panel, card and figure of the lottery derives from it, so that the scene can show or hide any of them the
// same way. A panel fills itself when its node wakes up and empties itself when it is hidden.
class ScoutBase : public platform::Component {
 public:
  virtual void SetActive(bool active);

  COMPONENT(ScoutBase)
};

// Where the figures of the last reveal part stand, and what they play.
class ScoutModel : public ScoutBase {
 public:
  MEMBER_ENUM(ModelType, Footballer, MobPlayer, Coach, Trainer, NUM);

  struct ModelInfo {
    Vec3 position{0};
    Vec3 rotation{0};  // Euler angles in degrees.
    std::string animationName;
    std::string assetName;  // Only the footballer's is read.

    RECORD(ModelInfo, FIELDS(position, rotation, animationName, assetName))
  };

  const ModelInfo& Info(ModelType type) const { return eModelInfo.at(static_cast<size_t>(type)); }

  std::vector<ModelInfo> eModelInfo = std::vector<ModelInfo>(static_cast<size_t>(ModelType::NUM));

  COMPONENT(ScoutModel, FIELDS(eModelInfo))
};

}  // namespace Scout
