// The union's records as the server sends them. The game and the local server read the same ones.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/other_user.h"
#include "core/uniform_items.h"
#include "platform/base/fields.h"

// A union as the server sends it: its leaders, look, kit and members.
struct Guild {
  int guild_id = 0;
  int master_user_id = 0;
  std::string master_club_name, master_short_club_name;
  int sub_master1_user_id = 0;  // 0 while the slot is empty.
  std::string sub_master1_club_name, sub_master1_short_club_name;
  int sub_master2_user_id = 0;
  std::string sub_master2_club_name, sub_master2_short_club_name;
  int nationality_id = 0;
  int language_id = 0;  // 0 takes any language.
  int division_id = 0;
  std::shared_ptr<FieldGuildUniformItems> field_guild_uniform_items;
  std::shared_ptr<KeeperGuildUniformItems> keeper_guild_uniform_items;
  int guild_member_count = 0;
  int guild_emblem_guild_item_id = 0;
  std::string guild_name;
  int guild_stance_id = 0;
  std::string guild_comment;
  int64_t guild_search_no = 0;

  RECORD(Guild, FIELDS(guild_id, master_user_id, master_club_name, master_short_club_name, sub_master1_user_id,
                       sub_master1_club_name, sub_master1_short_club_name, sub_master2_user_id, sub_master2_club_name,
                       sub_master2_short_club_name, nationality_id, language_id, division_id, field_guild_uniform_items,
                       keeper_guild_uniform_items, guild_member_count, guild_emblem_guild_item_id, guild_name,
                       guild_stance_id, guild_comment, guild_search_no))
};

// A member of a union, a club that applied to it, or one that it invited. Mapping it needs
// "model/owned_footballer_data.h" too.
struct GuildMember {
  std::shared_ptr<OtherUser> other_user;  // Null for a club that is gone.
  std::string comment;                    // The message sent with the application or the invitation.
  std::string propose_time;

  RECORD(GuildMember, FIELDS(other_user, comment, propose_time))
};

// Orders member lists from the club that played last to the one that played longest ago; rows without a club go last.
struct GuildMemberToSortAtPlayedAt {
  // Below 0 puts `a` first, above 0 puts `b` first.
  static int Compare(const std::shared_ptr<GuildMember>& a, const std::shared_ptr<GuildMember>& b);
  // For std::stable_sort.
  bool operator()(const std::shared_ptr<GuildMember>& a, const std::shared_ptr<GuildMember>& b) const {
    return Compare(a, b) < 0;
  }
};

// An application the user made, or an invitation the user received.
struct GuildStatus {
  std::shared_ptr<Guild> guild;  // Null for a union that is gone.
  std::string comment;
  std::string propose_time;

  RECORD(GuildStatus, FIELDS(guild, comment, propose_time))
};

// A club's published wish to join a union.
struct GuildScoutUser {
  std::shared_ptr<OtherUser> other_user;
  int hope_stance = 0;  // A row of "guild_scout_stances".
  int hope_nationality_id = 0;
  int hope_language_id = 0;
  std::string message;
  std::string set_time;

  RECORD(GuildScoutUser, FIELDS(other_user, hope_stance, hope_nationality_id, hope_language_id, message, set_time))
};

// One entry of a union's log. The three values depend on the type: a cup schedule and a rank, an achievement, ...
struct GuildNotice {
  int guild_notice_type = 0;  // 1 to 12.
  int target_user_id = 0;
  std::string target_club_name;
  int guild_id = 0;
  std::string guild_name;
  std::optional<int> guild_target_value1, guild_target_value2, guild_target_value3;
  std::string display_date;

  RECORD(GuildNotice, FIELDS(guild_notice_type, target_user_id, target_club_name, guild_id, guild_name,
                             guild_target_value1, guild_target_value2, guild_target_value3, display_date))
};

// A trophy that a union has won.
struct GuildGetAchievement {
  int guild_achievement_id = 0;  // A row of "guild_achievements".
  std::string achievement_at;

  RECORD(GuildGetAchievement, FIELDS(guild_achievement_id, achievement_at))
};

// How far a union has come on one kind of trophy.
struct GuildAchievementStatus {
  int guild_achievement_type = 0;
  int value = 0;

  RECORD(GuildAchievementStatus, FIELDS(guild_achievement_type, value))
};

// An entry of the union box.
struct GuildBox {
  int id = 0;
  int present_reason_id = 0;
  int send_user_id = 0;
  std::string send_club_name;
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;
  std::string stored_at;
  std::string name;

  RECORD(GuildBox,
         FIELDS(id, present_reason_id, send_user_id, send_club_name, target_type, target_value, cnt, stored_at, name))
};

struct GuildBoxSendHistory {
  int present_reason_id = 0;
  int send_user_id = 0;
  std::string club_name;
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;

  RECORD(GuildBoxSendHistory, FIELDS(present_reason_id, send_user_id, club_name, target_type, target_value, cnt))
};

struct GuildBoxReceiveHistory {
  int present_reason_id = 0;
  int receive_user_id = 0;
  std::string club_name;
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;

  RECORD(GuildBoxReceiveHistory, FIELDS(present_reason_id, receive_user_id, club_name, target_type, target_value, cnt))
};

struct Gift {
  int id = 0;
  int type = 0;
  int state = 0;

  RECORD(Gift, FIELDS(id, type, state))
};
