#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/owned_footballer_data.h"
#include "platform/scene/clip_player.h"
#include "platform/scene/component.h"

struct CupHelper;

class Player : public platform::Component {
 public:
  bool IsHelper() const { return mHelperData != nullptr; }
  ::OwnedFootballerID OwnedFootballerID() const;
  std::vector<std::shared_ptr<NationalityBoostSkillData>> NationalityBoostSkills() const;
  Ref<platform::ClipPlayer> GetAnimation() const {
    return node()->GetInChildren<platform::ClipPlayer>(platform::Include::Inactive);
  }

  int mNationalityID = 0;
  int64_t m_OwnedFootballerID = 0;
  std::shared_ptr<CupHelper> mHelperData;
};
