#include "model/player.h"

#include <memory>
#include <vector>

#include "core/not_built.h"

OwnedFootballerID Player::OwnedFootballerID() const {
  NotBuilt("teams");
  return {};
}

std::vector<std::shared_ptr<NationalityBoostSkillData>> Player::NationalityBoostSkills() const {
  NotBuilt("teams");
  return {};
}
