/*
 * Each constructor hands its command and callback to the base class and files its arguments under
 * the request's keys, while the replies are read by the Read overrides in the class declarations.
 * Requests that name one union or one club and share a reply shape go through an intermediate
 * class, which reads the reply and leaves the id and the comment to GuildAnswerMessage. Where a
 * message keeps its arguments as members, the parameters are filled from those members.
 */
#include "union/union_messages.h"

#include "api/command.h"

namespace Network {

// Only the comment may be missing; everything else that a union is founded with must be supplied,
// unlike in MessageSaveGuild, where each setting is optional.
MessageGuildSignUp::MessageGuildSignUp(Callback callback, std::string guild_name, const FieldGuildUniformItems& field,
                                       const KeeperGuildUniformItems& keeper, int nationality_id, int language_id,
                                       int guild_emblem_guild_item_id, int guild_stance_id,
                                       std::optional<std::string> guild_comment, std::string guild_chat_room_no)
    : Message(Command::GuildSignUp, std::move(callback)) {
  Param("guild_name", guild_name);
  Param("field_guild_uniform_items", field);
  Param("keeper_guild_uniform_items", keeper);
  Param("nationality_id", nationality_id);
  Param("language_id", language_id);
  Param("guild_emblem_guild_item_id", guild_emblem_guild_item_id);
  Param("guild_stance_id", guild_stance_id);
  Param("guild_comment", guild_comment);
  Param("guild_chat_room_no", guild_chat_room_no);
}

// The master check list goes to the base constructor and not through Param, so it is not among the
// parameters named here.
MessageGetGuild::MessageGetGuild(Callback callback, std::optional<int> guild_id,
                                 std::vector<std::string> master_check_list)
    : Message(Command::GetGuild, std::move(callback), nullptr, std::move(master_check_list)) {
  Param("guild_id", guild_id);
}

MessageGetGuildUsers::MessageGetGuildUsers(Callback callback, std::optional<int> guild_id)
    : Message(Command::GetGuildUsers, std::move(callback)) {
  Param("guild_id", guild_id);
}

MessageGetGuildCandidates::MessageGetGuildCandidates(Callback callback, std::optional<int> cnt, int type,
                                                     std::optional<std::string> value, std::optional<int> search_flg,
                                                     std::optional<int> own_nationality)
    : Message(Command::GetGuildCandidates, std::move(callback)) {
  Param("cnt", cnt);
  Param("type", type);
  // Converted by hand so that the key is in the request either way: a given text goes out as a
  // JSON string, an empty optional as an explicit null. The other optionals are left to Param, and
  // passing this one the same way would give up the guarantee that the key is sent.
  Param("value", value ? Json(*value) : Json());
  Param("search_flg", search_flg);
  Param("own_nationality", own_nationality);
}

// The body is empty because GuildAnswerMessage's constructor sets both the id and the comment. The
// id goes under guild_id, as here a club addresses a union.
MessageProposeGuildJoins::MessageProposeGuildJoins(Callback callback, int guild_id, std::optional<std::string> comment)
    : GuildStatusesMessage(Command::ProposeGuildJoins, std::move(callback), "guild_id", guild_id, std::move(comment)) {}

// Without a comment argument the base's default applies, an empty optional. The reply refreshes
// mGuildStatuses, just as after an application.
MessageWithdrawGuildJoinProposals::MessageWithdrawGuildJoinProposals(Callback callback, int guild_id)
    : GuildStatusesMessage(Command::WithdrawGuildJoinProposals, std::move(callback), "guild_id", guild_id) {}

MessageDeclineGuildScoutProposals::MessageDeclineGuildScoutProposals(Callback callback, int guild_id)
    : GuildStatusesMessage(Command::DeclineGuildScoutProposals, std::move(callback), "guild_id", guild_id) {}

// From the union's side the id is a club's and goes under user_id. The key is a plain string, so
// the compiler won't notice if guild_id is passed here by mistake.
MessageAcceptGuildJoinProposals::MessageAcceptGuildJoinProposals(Callback callback, int user_id)
    : GuildInvitingMessage(Command::AcceptGuildJoinProposals, std::move(callback), "user_id", user_id) {}

MessageDeclineGuildJoinProposals::MessageDeclineGuildJoinProposals(Callback callback, int user_id)
    : GuildInvitingMessage(Command::DeclineGuildJoinProposals, std::move(callback), "user_id", user_id) {}

// Carries no id at all, so it can only concern the user who sends it; expelling somebody else is
// MessageForcedWithdrawGuilds.
MessageCancelGuildUsers::MessageCancelGuildUsers(Callback callback)
    : Message(Command::CancelGuildUsers, std::move(callback)) {}

MessageGetGuildUserProposals::MessageGetGuildUserProposals(Callback callback, int type)
    : Message(Command::GetGuildUserProposals, std::move(callback)) {
  Param("type", type);
}

// Each condition may be left open, whereas founding a union demands a nationality, a language and
// a stance.
MessageGuildScoutConditionSetting::MessageGuildScoutConditionSetting(Callback callback,
                                                                     std::optional<int> nationality_id,
                                                                     std::optional<int> guild_stance_id,
                                                                     std::optional<int> language_id,
                                                                     std::optional<std::string> message)
    : Message(Command::GuildScoutConditionSetting, std::move(callback)) {
  Param("nationality_id", nationality_id);
  Param("guild_stance_id", guild_stance_id);
  Param("language_id", language_id);
  Param("message", message);
}

// Has no Read of its own, so unlike the publishing request it hands no wish back; a caller that
// keeps a copy has to clear it itself.
MessageWithdrawGuildScoutConditionSetting::MessageWithdrawGuildScoutConditionSetting(Callback callback)
    : Message(Command::WithdrawGuildScoutConditionSetting, std::move(callback)) {}

MessageGetGuildScoutCandidates::MessageGetGuildScoutCandidates(Callback callback, std::optional<int> cnt, int type,
                                                               std::optional<std::string> value,
                                                               std::optional<int> own_nationality)
    : Message(Command::GetGuildScoutCandidates, std::move(callback)) {
  Param("cnt", cnt);
  Param("type", type);
  // Passed as an optional, not turned into an explicit null as in MessageGetGuildCandidates; keep
  // that difference in mind when changing both searches.
  Param("value", value);
  Param("own_nationality", own_nationality);
}

// The reply is read from guild_invited, the clubs that the union asked. The similar guild_inviting
// holds the clubs that applied and belongs to the join proposals.
MessageProposeGuildScouts::MessageProposeGuildScouts(Callback callback, int user_id, std::optional<std::string> comment)
    : GuildInvitedMessage(Command::ProposeGuildScouts, std::move(callback), "user_id", user_id, std::move(comment)) {}

MessageWithdrawGuildScoutProposals::MessageWithdrawGuildScoutProposals(Callback callback, int user_id)
    : GuildInvitedMessage(Command::WithdrawGuildScoutProposals, std::move(callback), "user_id", user_id) {}

// Built on Message directly, while declining goes through GuildStatusesMessage: no comment is set
// and no status list is read, so a caller that shows the statuses must get them from another
// request.
MessageAcceptGuildScoutProposals::MessageAcceptGuildScoutProposals(Callback callback, int guild_id)
    : Message(Command::AcceptGuildScoutProposals, std::move(callback)) {
  Param("guild_id", guild_id);
}

MessageForcedWithdrawGuilds::MessageForcedWithdrawGuilds(Callback callback, int user_id)
    : Message(Command::ForcedWithdrawGuilds, std::move(callback)) {
  Param("user_id", user_id);
}

MessageGetGuildItemStacks::MessageGetGuildItemStacks(Callback callback, std::optional<int> category)
    : Message(Command::GetGuildItemStacks, std::move(callback)) {
  Param("category", category);
}

// The body must read the members and not the arguments. By then the two uniform pointers have been
// moved from and are null, and the comment argument still holds a value, but its string is
// unspecified.
MessageSaveGuild::MessageSaveGuild(Callback callback, std::shared_ptr<FieldGuildUniformItems> fieldUniformItems,
                                   std::shared_ptr<KeeperGuildUniformItems> keeperUniformItems,
                                   std::optional<int> guildNationalityId, std::optional<int> guildLanguageId,
                                   std::optional<int> guildEmblemGuildItemId, std::optional<int> guildStanceId,
                                   std::optional<std::string> guildComment, std::optional<int> masterUserId,
                                   std::optional<int> subMaster1UserId, std::optional<int> subMaster2UserId)
    : Message(Command::SaveGuild, std::move(callback)),
      m_fieldGuildUniformItems(std::move(fieldUniformItems)),
      m_keeperGuildUniformItems(std::move(keeperUniformItems)),
      m_guildNationalityId(guildNationalityId),
      m_guildLanguageId(guildLanguageId),
      m_guildEmblemGuildItemId(guildEmblemGuildItemId),
      m_guildStanceId(guildStanceId),
      m_guildComment(std::move(guildComment)),
      m_masterUserId(masterUserId),
      m_subMaster1UserId(subMaster1UserId),
      m_subMaster2UserId(subMaster2UserId) {
  Param("field_guild_uniform_items", m_fieldGuildUniformItems);
  Param("keeper_guild_uniform_items", m_keeperGuildUniformItems);
  Param("nationality_id", m_guildNationalityId);
  Param("language_id", m_guildLanguageId);
  Param("guild_emblem_guild_item_id", m_guildEmblemGuildItemId);
  Param("guild_stance_id", m_guildStanceId);
  Param("guild_comment", m_guildComment);
  Param("master_user_id", m_masterUserId);
  // An optional that holds 0 still counts as given. With subMaster1UserId = 0 the request empties
  // that slot, while an empty optional leaves the role as it is; a test for a non-zero id before
  // Param would make it impossible to remove a sub-leader.
  Param("sub_master1_user_id", m_subMaster1UserId);
  Param("sub_master2_user_id", m_subMaster2UserId);
}

// The arguments are also kept as public members, so whoever handles the reply can still see what
// was put into the box and how many.
MessageSendGuildBoxes::MessageSendGuildBoxes(Callback callback, int sendType, int sendId, std::optional<int> cnt)
    : Message(Command::SendGuildBoxes, std::move(callback)), m_sendType(sendType), m_sendId(sendId), m_cnt(cnt) {
  Param("send_type", m_sendType);
  Param("send_id", m_sendId);
  Param("cnt", m_cnt);
}

// The id stays readable in m_id after the request is built, which lets the reply's handler tell
// which entry was taken.
MessageReceiveGuildBoxItem::MessageReceiveGuildBoxItem(Callback callback, int id)
    : Message(Command::ReceiveGuildBoxItem, std::move(callback)), m_id(id) {
  Param("id", m_id);
}

MessageGetGuildBoxItems::MessageGetGuildBoxItems(Callback callback, std::optional<int> limit,
                                                 std::optional<int> filter_type, std::optional<int> offset)
    : Message(Command::GetGuildBoxItems, std::move(callback)) {
  Param("limit", limit);
  Param("filter_type", filter_type);
  Param("offset", offset);
}

// Paging differs from MessageGetGuildBoxItems: a required page number takes the place of the
// optional limit and offset, and the page size is not chosen here but comes back as
// count_per_page. A counter for one can't be reused for the other.
MessageGetGuildBoxHistories::MessageGetGuildBoxHistories(Callback callback, int page, std::optional<int> type)
    : Message(Command::GetGuildBoxHistories, std::move(callback)) {
  Param("page", page);
  Param("type", type);
}

MessageGetGuildAchievements::MessageGetGuildAchievements(Callback callback, std::optional<int> guild_id)
    : Message(Command::GetGuildAchievements, std::move(callback)) {
  Param("guild_id", guild_id);
}

// MessageGetGuild already brings the first page of the user's own or a named union's log along
// with the total count, so this request serves to go on from there by offset.
MessageGetGuildNotices::MessageGetGuildNotices(Callback callback, std::optional<int> guild_id, std::optional<int> limit,
                                               std::optional<int> offset)
    : Message(Command::GetGuildNotices, std::move(callback)) {
  Param("guild_id", guild_id);
  Param("limit", limit);
  Param("offset", offset);
}

}  // namespace Network
