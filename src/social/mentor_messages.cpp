/*
 * Builds the requests of the mentor screens. Each constructor hands its command and the caller's
 * callback to Message and then adds its parameters by name, under the names of its own arguments.
 * The answers are read by the Read overrides beside the class declarations.
 */
#include "social/mentor_messages.h"

#include "api/command.h"

namespace Network {

MessageGetTeacherCandidates::MessageGetTeacherCandidates(Callback callback, std::optional<int> cnt, int type,
                                                         std::optional<std::string> value,
                                                         std::optional<int> own_nationality)
    : Message(Command::GetTeacherCandidates, std::move(callback)) {
  // cnt, value and own_nationality reach Param as optionals, unset ones included, so the caller
  // may leave them out; only type must have a value.
  Param("cnt", cnt);
  Param("type", type);
  Param("value", value);
  Param("own_nationality", own_nationality);
}

// The version list goes to the base constructor and not through Param, so it is not one of the
// named parameters set below.
MessageGetTeacherDisciples::MessageGetTeacherDisciples(Callback callback, int type,
                                                       std::vector<std::string> version_list)
    : Message(Command::GetTeacherDisciples, std::move(callback), nullptr, std::move(version_list)) {
  Param("type", type);
}

MessageProposeDisciples::MessageProposeDisciples(Callback callback, int user_id)
    : Message(Command::ProposeDisciples, std::move(callback)) {
  Param("user_id", user_id);
}

MessageCancelDisciples::MessageCancelDisciples(Callback callback, int user_id)
    : Message(Command::CancelDisciples, std::move(callback)) {
  Param("user_id", user_id);
}

MessageTeacherDiscipleSpreadResult::MessageTeacherDiscipleSpreadResult(Callback callback, int spread_type)
    : Message(Command::TeacherDiscipleSpreadResult, std::move(callback)) {
  Param("spread_type", spread_type);
}

MessageCheering::MessageCheering(Callback callback, int user_id) : Message(Command::Cheering, std::move(callback)) {
  Param("user_id", user_id);
}

MessageGetCheeringHistories::MessageGetCheeringHistories(Callback callback, int page)
    : Message(Command::GetCheeringHistories, std::move(callback)) {
  Param("page", page);
}

}  // namespace Network
