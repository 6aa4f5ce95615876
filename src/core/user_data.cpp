#include "core/user_data.h"

#include <stdexcept>

#include "core/other_user.h"
#include "core/tutorial_data.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/item_tables.h"
#include "model/footballer_position_type.h"

namespace {

template <class To>
std::shared_ptr<To> ConvertKit(const std::shared_ptr<const UniformItems>& items) {
  return items ? std::make_shared<To>(To{*items}) : nullptr;
}

// What both forms of a club hold under the same name and type.
void CopyClub(const auto& from, auto& to) {
  to.user_id = from.user_id;
  to.division_id = from.division_id;
  to.club_name = from.club_name;
  to.short_club_name = from.short_club_name;
  to.level = from.level;
  to.hometown_id = from.hometown_id;
  to.friend_inviting_count = from.friend_inviting_count;
  to.friend_invited_count = from.friend_invited_count;
  to.level_supporter_cnt = from.level_supporter_cnt;
}

void CopyActivity(const auto& from, auto& to) {
  to.helper_pc_footballer_id = from.helper_pc_footballer_id;
  to.played_at = from.played_at;
  to.total_login_day = from.total_login_day;
  to.guild_id = from.guild_id;
  to.guild_name = from.guild_name;
  to.guild_point = from.guild_point;
  to.guild_emblem_guild_item_id = from.guild_emblem_guild_item_id;
  to.guild_nationality_id = from.guild_nationality_id;
}

void CopyChoices(const auto& from, UserData& to) {
  to.emblem_item_id = from.emblem_item_id;
  to.nationality_id = from.nationality_id;
  to.club_phrase_id = from.club_phrase_id;
  to.nickname_id = from.nickname_id;
  to.invitation_id = from.invitation_id;
  to.language_id = from.language_id;
  if (from.field_uniform_items) to.field_uniform_items = ConvertKit<UniformItemSet>(from.field_uniform_items);
  if (from.keeper_uniform_items) to.keeper_uniform_items = ConvertKit<UniformItemSet>(from.keeper_uniform_items);
}

}  // namespace

UserData::UserData()
    : field_uniform_items(std::make_shared<UniformItemSet>()),
      keeper_uniform_items(std::make_shared<UniformItemSet>()),
      field_uniform(std::make_shared<UniformAvatarInfomation>(PlayerAvatarType::FieldPlayer)),
      keeper_uniform(std::make_shared<UniformAvatarInfomation>(PlayerAvatarType::GoalKeeper)) {}

int UserData::match_point_max() const {
  const auto row = ClubLevelDataManager::Get(level);
  if (!row) throw std::runtime_error("club_levels has no level " + std::to_string(level));
  return row->match_point_max;
}

bool UserData::CompletedTutorial() const {
  return v260_tutorial_status == TutorialData::ToID(TutorialData::Define::EventFlag::V260_TUTORIAL_STATUS_COMPLETE);
}

std::shared_ptr<UniformItemSet> UserData::UniformItemSetFor(FootballerPositionType position) const {
  return position == FootballerPositionType::GK ? keeper_uniform_items : field_uniform_items;
}

std::shared_ptr<UniformAvatarInfomation> UserData::UniformFor(FootballerPositionType position) const {
  return position == FootballerPositionType::GK ? keeper_uniform : field_uniform;
}

void UserData::AfterSetup() {
  // A club that has not been founded yet comes without kits.
  if (!field_uniform_items) field_uniform_items = std::make_shared<UniformItemSet>();
  if (!keeper_uniform_items) keeper_uniform_items = std::make_shared<UniformItemSet>();
  if (ClubLevelDataManager::IsSetup()) clubLevelData = ClubLevelDataManager::Get(level);
  if (ItemDataManager::IsSetup()) UpdateWorkUniform();
}

void UserData::UpdateWorkUniform() {
  if (field_uniform_items) field_uniform_items->SetupUniform(field_uniform);
  if (keeper_uniform_items) keeper_uniform_items->SetupUniform(keeper_uniform);
}

std::shared_ptr<UserData> UserData::Clone() const {
  auto copy = std::make_shared<UserData>();
  copy->CopyFrom(*this);
  return copy;
}

void UserData::CopyFrom(const std::shared_ptr<const UserData>& src) {
  if (src) CopyFrom(*src);
}

void UserData::CopyFrom(const UserData& src) {
  CopyClub(src, *this);
  CopyChoices(src, *this);
  supporter_cnt = src.supporter_cnt;
  total_ticket_number = src.total_ticket_number;
  game_point = src.game_point;
  free_money = src.free_money;
  toll_money = src.toll_money;
  medal = src.medal;
  content_status = src.content_status;
  match_point = src.match_point;
  match_point_over_flow = src.match_point_over_flow;
  seconds_to_recover_match_point = src.seconds_to_recover_match_point;
  friend_count = src.friend_count;
  v260_tutorial_status = src.v260_tutorial_status;
  region_id = src.region_id;
  push_notification = src.push_notification;
  clubLevelData = src.clubLevelData;
  if (src.field_uniform) field_uniform = src.field_uniform->Clone();
  if (src.keeper_uniform) keeper_uniform = src.keeper_uniform->Clone();
}

std::shared_ptr<OtherUser> UserData::GetConvertOtherUser() const {
  auto other = std::make_shared<OtherUser>();
  CopyClub(*this, *other);
  CopyActivity(*this, *other);
  other->emblem_item_id = emblem_item_id.value_or(0);
  other->nationality_id = nationality_id.value_or(0);
  other->club_phrase_id = club_phrase_id.value_or(0);
  other->nickname_id = nickname_id.value_or(0);
  other->field_uniform_items = ConvertKit<FieldUniformItems>(field_uniform_items);
  other->keeper_uniform_items = ConvertKit<KeeperUniformItems>(keeper_uniform_items);
  other->friend_count = friend_count;
  other->tutorial_status = v260_tutorial_status;
  return other;
}

std::shared_ptr<UserData> OtherUser::GetConvertUserData() const {
  auto user = std::make_shared<UserData>();
  CopyClub(*this, *user);
  CopyActivity(*this, *user);
  CopyChoices(*this, *user);
  user->friend_count = friend_count.value_or(0);
  user->v260_tutorial_status = tutorial_status;
  user->AfterSetup();
  return user;
}
