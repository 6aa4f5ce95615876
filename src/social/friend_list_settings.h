#pragma once

#include <string>

namespace FriendList {

// What a club search asks for. The server receives the type's number.
struct SearchSetting {
  enum class Type { NONE, CLUB_LEVEL, HOME_TOWN, CLUB_NAME, NATIONALITY, INVITATION_ID, NUM };

  Type m_Type = Type::NONE;
  std::string m_Value;
};

struct SortSetting {
  enum class Type { NONE, LAST_PLAY_TIME, NATIONALITY_ID, CLUB_LEVEL, NUM };
  enum class Rule { DOWN, UP, NUM };

  Type m_Type = Type::NONE;
};

}  // namespace FriendList
