#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "avatar/uniform_item_set.h"
#include "platform/base/fields.h"

enum class FootballerPositionType : int32_t;
struct ClubLevelData;
struct OtherUser;

// The user's own club.
struct UserData {
  UserData();

  // Throws when "club_levels" lacks the level.
  int match_point_max() const;
  bool CompletedTutorial() const;
  int tutorial_status() const { return v260_tutorial_status; }
  void tutorial_status(int status) { v260_tutorial_status = status; }
  std::shared_ptr<UniformItemSet> UniformItemSetFor(FootballerPositionType position) const;
  std::shared_ptr<UniformAvatarInfomation> UniformFor(FootballerPositionType position) const;

  void AfterSetup();
  void UpdateWorkUniform();
  // Both leave out the assistant and everything from helper_pc_footballer_id to teacher_user_id.
  std::shared_ptr<UserData> Clone() const;
  void CopyFrom(const std::shared_ptr<const UserData>& src);
  void CopyFrom(const UserData& src);
  std::shared_ptr<OtherUser> GetConvertOtherUser() const;

  int user_id = 0;
  int division_id = 1;
  std::optional<int> emblem_item_id;
  int assistant_item_id = 0;
  std::string club_name;
  std::string short_club_name;
  int level = 1;
  int supporter_cnt = 0;
  int level_supporter_cnt = 0;
  std::optional<int> nationality_id;
  int hometown_id = 0;
  std::optional<int> club_phrase_id;
  std::optional<int> nickname_id;
  int total_ticket_number = 0;
  int game_point = 0;  // Money earned in the game.
  int free_money = 0;  // Premium currency, given...
  int toll_money = 0;  // ...and bought.
  int medal = 0;
  int content_status = 0;
  int match_point = 0;
  int match_point_over_flow = 0;
  int seconds_to_recover_match_point = 0;  // Until they are full.
  std::shared_ptr<UniformItemSet> field_uniform_items;
  std::shared_ptr<UniformItemSet> keeper_uniform_items;
  int friend_count = 0;
  int friend_inviting_count = 0;
  int friend_invited_count = 0;
  int v260_tutorial_status = 0;
  int language_id = -1;
  int region_id = -1;
  int64_t invitation_id = 0;
  std::string push_notification;
  int helper_pc_footballer_id = 0;
  std::string played_at;
  int total_login_day = 0;
  int guild_id = 0;
  std::string guild_name;
  int guild_point = 0;
  std::string guild_chat_room_no;
  int guild_emblem_guild_item_id = 0;
  int guild_nationality_id = 0;
  int total_raid_win = 0;
  int total_raid_lose = 0;
  int total_raid_draw = 0;
  int club_exp_item_id = 0;
  std::string club_exp_up_time;
  int guild_point_item_id = 0;
  std::string guild_point_up_time;
  int64_t game_status = 0;  // The tutorial's first-time flags.
  std::optional<int> teacher_user_id;

  std::shared_ptr<ClubLevelData> clubLevelData;
  std::shared_ptr<UniformAvatarInfomation> field_uniform;
  std::shared_ptr<UniformAvatarInfomation> keeper_uniform;

  RECORD(UserData,
         FIELDS(user_id, division_id, emblem_item_id, assistant_item_id, club_name, short_club_name, level,
                supporter_cnt, level_supporter_cnt, nationality_id, hometown_id, club_phrase_id, nickname_id,
                total_ticket_number, game_point, free_money, toll_money, medal, content_status, match_point,
                match_point_over_flow, seconds_to_recover_match_point, field_uniform_items, keeper_uniform_items,
                friend_count, friend_inviting_count, friend_invited_count, v260_tutorial_status, language_id, region_id,
                invitation_id, push_notification, helper_pc_footballer_id, played_at, total_login_day, guild_id,
                guild_name, guild_point, guild_chat_room_no, guild_emblem_guild_item_id, guild_nationality_id,
                total_raid_win, total_raid_lose, total_raid_draw, club_exp_item_id, club_exp_up_time,
                guild_point_item_id, guild_point_up_time, game_status, teacher_user_id))
};
