// A friend on the social network, as the server knows him: his club, and his account there.
#pragma once

#include <memory>
#include <string>
#include <vector>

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

// One reward of a reward level for friends who play.
struct SnsFriendAwardList {
  int get_result = 0;
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;

  RECORD(SnsFriendAwardList, FIELDS(get_result, target_type, target_value, cnt))
};

// A reward level that the friends who play have just reached, with what it gave.
struct SnsFriendAward {
  int award_id = 0;  // A row of "sns_friend_awards".
  std::vector<SnsFriendAwardList> award_list;
  bool is_footballer_award = false;

  RECORD(SnsFriendAward, FIELDS(award_id, award_list, is_footballer_award))
};

// A reward level that the user has reached.
struct SnsAwardList {
  int award_id = 0;
  std::string achieve_at;

  RECORD(SnsAwardList, FIELDS(award_id, achieve_at))
};
