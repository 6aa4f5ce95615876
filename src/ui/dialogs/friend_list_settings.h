#pragma once

#include <string>

namespace FriendList {

// What a club search asks for. The server receives the type's number.
struct SearchSetting {
  enum class Type { NONE, CLUB_LEVEL, HOME_TOWN, CLUB_NAME, NATIONALITY, INVITATION_ID, NUM };

  Type m_Type = Type::NONE;
  std::string m_Value;
};

// How a list of clubs is ordered. Near and high are DOWN, far and low UP.
struct SortSetting {
  enum class Type { NONE, LAST_PLAY_TIME, NATIONALITY_ID, CLUB_LEVEL, NUM };
  enum class Rule { DOWN, UP, NUM };

  Type m_Type = Type::NONE;
  Rule m_Rule = Rule::DOWN;
};

// Which clubs of a list are shown.
struct FilterSetting {
  enum class Type { NONE, NATIONALITY_ID, NUM };

  Type m_Type = Type::NONE;
  int m_Value = 0;
};

}  // namespace FriendList
