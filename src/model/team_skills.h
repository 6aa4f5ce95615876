// The entries of a team's three skill lists. Team knows them as nested names.
#pragma once

#include <memory>

#include "masterdata/tables/team_skill_tables.h"
#include "model/owned_footballer_data.h"
#include "platform/scene/ref.h"

class Player;

// A tactics skill that somebody on the pitch brings.
struct EditTacticsSkill {
  Ref<Player> player;
  std::shared_ptr<TacticsSkillData> tacticsSkill;
  bool enable = true;
  bool duplicate = false;  // Folded into an equal row of another footballer.
};

// A passive skill in force.
struct EnabledPassiveSkill {
  EnabledPassiveSkill(const Ref<Player>& player, std::shared_ptr<PassiveSkillData> skill, bool isPlayerTeam);

  Ref<Player> player;
  std::shared_ptr<PassiveSkillData> passiveSkill;
  bool isPlayerTeam = false;
  PassiveSkillPatternData::TRIGGER_TYPE trigger_type{};
  int applicablePositionId = 0;  // 0 for the owner, otherwise the first Player::Category that it reaches.
  bool enable = true;
  int duplicateCnt = 0;
};

// A nationality boost in force.
struct EnabledNationalityBoostSkill {
  std::shared_ptr<NationalityBoostSkillData> nationalityBoostSkill;
  OwnedFootballerID ownedFootballerID;  // Who brings it.
  Ref<Player> player;                   // Empty outside a built team.
  bool isPlayerTeam = false;
  bool enable = true;
  int duplicateCnt = 0;
};
