#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/base/enum.h"
#include "ui/dialog.h"

// Every way the chat can fail, and the dialog that tells the user, with a code that names the place of the failure.
class ChatError {
 public:
  MEMBER_ENUM(Type, JOINCONTROL_TIMEOUT = 0, JOINCONTROL_MAINTENANCE, JOINCONTROL_OTHER, JOINCONTROL_INVALID_URL,
              JOINCONTROL_INVALID_JWT, JOINCONTROL_EMPTY_RESPONSE, JOINCONTROL_INVALID_FORMAT,
              JOINCONTROL_NOTFOUND_ROOM, JOINROOM_TIMEOUT, JOINROOM_MAINTENANCE, JOINROOM_OTHER,
              JOINROOM_OLD_FRIEND_LIST, JOINROOM_NOTFOUND_ROOM, GETLATESTMSGS_TIMEOUT, GETLATESTMSGS_MAINTENANCE,
              GETLATESTMSGS_OTHER, GETLATESTMSGS_ALREADY_ERROR, GETLATESTMSGS_NOTFOUND_ROOM_BEFORE,
              GETLATESTMSGS_NOTFOUND_ROOM_AFTER, GETLATESTMSGS_CANNOT_PUSH, GETLATESTMSGS_EXCEPTION,
              GETLATESTMSGS_EMPTY_RESPONSE, GETLATESTMSGS_INVALID_FORMAT, SENDTEXT_TIMEOUT, SENDTEXT_MAINTENANCE,
              SENDTEXT_OTHER, SENDTEXT_ALREADY_ERROR, SENDTEXT_NOTFOUND_ROOM, SENDTEXT_CANNOT_PUSH, SENDTEXT_EXCEPTION,
              SENDTEXT_NGWORD_01, SENDTEXT_NGWORD_02, NEWMESSAGE_OTHER, NEWMESSAGE_EMPTY_RESPONSE,
              NEWMESSAGE_INVALID_FORMAT, NEWROOM_OTHER, NEWROOM_EMPTY_RESPONSE, NEWROOM_INVALID_FORMAT,
              UPDATEROOM_OTHER, UPDATEROOM_EMPTY_RESPONSE, UPDATEROOM_INVALID_FORMAT, NUM, INVALID = -1);

  // The chat server's codes in an error reply. Only MESSAGE_CONTAINS_NGWORDS changes what the game does.
  enum class Code : int32_t {
    NOT_AUTHORIZED = 0,
    USERROOM_NOT_FOUND_L = 1,
    ROOM_MEMBERS_NOT_FOUND = 2,
    USERROOM_NOT_FOUND_DUT = 3,
    USERROOM_NOT_FOUND_GU = 4,
    USERROOM_NOT_FOUND_UR = 5,
    CREATE_USERROOM_FAILED_DCUR = 6,
    DELETE_USERROOM_FAILED = 7,
    ROOM_NOT_FOUND_DR = 8,
    CREATE_ROOM_FAILED = 9,
    USERROOM_ALREADY_EXISTS_SR = 10,
    CREATE_USERROOM_FAILED_SR = 11,
    ROOM_NOT_FOUND_GR = 12,
    ROOM_IS_NOT_GROUP_CHAT = 13,
    USERROOM_ALREADY_EXISTS_ARM = 14,
    USER_IS_NOT_ROOM_MEMBER = 15,
    MESSAGE_CAN_NOT_CREATE_CM = 16,
    MESSAGE_BODY_TOO_LONG = 17,
    MESSAGE_CONTAINS_NGWORDS = 18,
    MESSAGE_NOT_FOUND = 19,
    UNKNOWN_ERROR = 99,
    INVALID = -1,
  };

  // The error code of a type, such as "CE00101a"; empty outside the table.
  static std::string CodeOf(Type type);
  // Whether the window stays open after the dialog: time-outs, maintenance and banned words.
  static bool KeepsWindowOpen(Type type);
  // Throws for a type outside the table, and opens nothing.
  static void OpenErrorDialog(Type type, Dialog::Callback pushOkButtonCallback);
  // The dialog's text; the texts are fixed in the language of the first use.
  static std::string MessageOf(Type type);

 private:
  static std::string createFixMessage(const std::string& code, const std::string& message);
  static const std::map<Type, std::string>& s_messageDic();
};
