// A friend on the social network, as the server knows him: his club, and his account there.
#pragma once

#include <memory>
#include <string>

#include "core/other_user.h"
#include "platform/base/fields.h"

struct SocialData {
  std::string id;  // The person's id on the social network.
  std::string name;
  int type = 0;
  std::string icon_url;
  int is_default_icon = 0;
  int is_disable = 0;  // Non-zero when the user has hidden this friend.

  RECORD(SocialData, OPTIONAL(id, name, type, icon_url, is_default_icon, is_disable))
};

struct SnsFriend : OtherUser {
  int is_sns_friend = 0;
  std::string guild_chat_room_no;
  std::shared_ptr<SocialData> social_data;

  // A copy, with its own social data.
  std::shared_ptr<SnsFriend> GetSnsFriendData() const;
  // The club alone; without a friend count, the limit of its level stands for it.
  std::shared_ptr<OtherUser> GetSnsFriendOtherUser() const;

  RECORD(SnsFriend, OPTIONAL(is_sns_friend, guild_chat_room_no, social_data))
};
