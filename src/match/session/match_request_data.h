#pragma once

#include <array>
#include <optional>

#include "platform/scene/ref.h"

class Player;
class Team;

// The user's line-up as a match request sends it. Ids are the low 32 bits of the owned-footballer ids; roles are the
// team's 0-based field slots, 11 for the keeper and -1 for nobody.
struct MatchRequestData {
  int m_FormationID = 0;
  std::optional<int> m_GoalKeeperID;
  std::array<std::optional<int>, 10> m_FieldPlayerID{};
  std::array<std::optional<int>, 7> m_SubPlayerID{};
  int m_RoleKicker_FK_Short = -1;
  int m_RoleKicker_FK_Long = -1;
  int m_RoleKicker_CK_Left = -1;
  int m_RoleKicker_CK_Right = -1;
  int m_Rolekicker_PK = -1;
  int m_RoleCaptain = -1;

  // The plain line-up leaves helpers out; the cup line-up keeps them.
  static MatchRequestData getMatchRequest(const Ref<Team>& team);
  static MatchRequestData getCupMatchRequest(const Ref<Team>& team);
  static std::optional<int> getUserFootballerID(const Ref<Player>& player);
  static std::optional<int> getUserFootballerIDForCup(const Ref<Player>& player);
};
