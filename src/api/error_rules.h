#pragma once

#include <string>

#include "api/command_forward.h"
#include "api/message.h"
#include "api/status_code.h"

struct UserData;

namespace Network {

// What the player is told about a failed request, and where the dialog's button leads.
struct ErrorRule {
  // What the text's placeholders receive.
  enum class Argument {
    kNone,
    kCode,
    kScoutLimit,
    kTradeTicketName,
    kMissingTicketName,
    kNextGuildCupDay,
    kUnlockCondition  // What opens `locked_stage`, as the mode's locked entry says.
  };

  // `squad_came`: the reply brought the squad as the server holds it. `club`: the club's record as the refusal's reply
  // brought it, when it did.
  static ErrorRule For(StatusCode status, Command command, bool squad_came = false, const UserData* club = nullptr);
  // A system error stops the request before its screen hears of it.
  static bool IsSystemError(StatusCode status);

  std::string Text(StatusCode status) const;

  // Null when the screen explains the status itself and no dialog opens.
  const char* text_key = nullptr;
  Argument argument = Argument::kNone;
  Message::StatusCallback follow_up = Message::StatusCallback::NON;
  bool is_sound = true;
  // The unlock stage of the mode that the server found the club below.
  int locked_stage = 0;
};

}  // namespace Network
