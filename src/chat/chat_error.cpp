/*
 * Gives every listed chat error a code and a player-facing text, and shows that text in an error
 * dialog. One table ties type, code and text key together; the finished messages are built from it
 * once and then looked up by type. CodeOf reads the table directly, while OpenErrorDialog goes
 * through MessageOf to the built messages.
 */
#include "chat/chat_error.h"

#include <stdexcept>
#include <utility>

#include "api/status_code.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/base/enum.h"
#include "ui/base_dialog.h"
#include "ui/dialog_manager.h"

namespace {

using Type = ChatError::Type;

// The pointers refer to string literals, which live as long as the program, so an entry owns
// nothing.
struct Entry {
  Type type;
  const char* code;
  const char* key;
};

constexpr const char* kConnectFailed = "MSG_CHAT_D_CONNECTFAILED";
constexpr const char* kMaintenance = "MSG_CHAT_D_MAINTENANCE";
constexpr const char* kWhat = "MSG_CHAT_D_WHATERR";
constexpr const char* kNotFound = "MSG_CHAT_D_NOTFOUND";

// A new type needs a row here, or CodeOf returns an empty text and MessageOf throws. The third
// digit after "CE" follows the operation, from 1 for JOINCONTROL to 7 for UPDATEROOM. Codes may
// differ in the last letter alone, as CE00305a and CE00305b do. Keep each type to one row: with
// two, CodeOf would use the first and the message map the last.
constexpr Entry kEntries[] = {
    {Type::JOINCONTROL_TIMEOUT, "CE00101a", kConnectFailed},
    {Type::JOINCONTROL_MAINTENANCE, "CE00102a", kMaintenance},
    {Type::JOINCONTROL_OTHER, "CE00103a", kWhat},
    {Type::JOINCONTROL_INVALID_URL, "CE00104a", kWhat},
    {Type::JOINCONTROL_INVALID_JWT, "CE00105a", kWhat},
    {Type::JOINCONTROL_EMPTY_RESPONSE, "CE00106a", kWhat},
    {Type::JOINCONTROL_INVALID_FORMAT, "CE00107a", kWhat},
    {Type::JOINCONTROL_NOTFOUND_ROOM, "CE00108a", kWhat},
    {Type::JOINROOM_TIMEOUT, "CE00201a", kConnectFailed},
    {Type::JOINROOM_MAINTENANCE, "CE00202a", kMaintenance},
    {Type::JOINROOM_OTHER, "CE00203a", kWhat},
    {Type::JOINROOM_OLD_FRIEND_LIST, "CE00204a", kWhat},
    {Type::JOINROOM_NOTFOUND_ROOM, "CE00205a", kNotFound},
    {Type::GETLATESTMSGS_TIMEOUT, "CE00301a", kConnectFailed},
    {Type::GETLATESTMSGS_MAINTENANCE, "CE00302a", kMaintenance},
    {Type::GETLATESTMSGS_OTHER, "CE00303a", kWhat},
    {Type::GETLATESTMSGS_ALREADY_ERROR, "CE00304a", kWhat},
    {Type::GETLATESTMSGS_NOTFOUND_ROOM_BEFORE, "CE00305a", kNotFound},
    {Type::GETLATESTMSGS_NOTFOUND_ROOM_AFTER, "CE00305b", kNotFound},
    {Type::GETLATESTMSGS_CANNOT_PUSH, "CE00306a", kWhat},
    {Type::GETLATESTMSGS_EXCEPTION, "CE00307a", kWhat},
    {Type::GETLATESTMSGS_EMPTY_RESPONSE, "CE00308a", kWhat},
    {Type::GETLATESTMSGS_INVALID_FORMAT, "CE00309a", kWhat},
    {Type::SENDTEXT_TIMEOUT, "CE00401a", kConnectFailed},
    {Type::SENDTEXT_MAINTENANCE, "CE00402a", kMaintenance},
    {Type::SENDTEXT_OTHER, "CE00403a", kWhat},
    {Type::SENDTEXT_ALREADY_ERROR, "CE00404a", kWhat},
    {Type::SENDTEXT_NOTFOUND_ROOM, "CE00405a", kNotFound},
    {Type::SENDTEXT_CANNOT_PUSH, "CE00406a", kWhat},
    {Type::SENDTEXT_EXCEPTION, "CE00407a", kWhat},
    {Type::SENDTEXT_NGWORD_01, "CE00408a", "MSG_CHAT_D_NGWORD"},
    {Type::SENDTEXT_NGWORD_02, "CE00409a", "MSG_CHAT_D_NGWORD_02"},
    {Type::NEWMESSAGE_OTHER, "CE00501a", kWhat},
    {Type::NEWMESSAGE_EMPTY_RESPONSE, "CE00502a", kWhat},
    {Type::NEWMESSAGE_INVALID_FORMAT, "CE00503a", kWhat},
    {Type::NEWROOM_OTHER, "CE00601a", kWhat},
    {Type::NEWROOM_EMPTY_RESPONSE, "CE00602a", kWhat},
    {Type::NEWROOM_INVALID_FORMAT, "CE00603a", kWhat},
    {Type::UPDATEROOM_OTHER, "CE00701a", kWhat},
    {Type::UPDATEROOM_EMPTY_RESPONSE, "CE00702a", kWhat},
    {Type::UPDATEROOM_INVALID_FORMAT, "CE00703a", kWhat},
};

}  // namespace

// `message` is a text key, not the text itself; the code is filled into the text found for it.
std::string ChatError::createFixMessage(const std::string& code, const std::string& message) {
  return Utility::StringFormat(TextDataManager::Change(message), code);
}

const std::map<Type, std::string>& ChatError::s_messageDic() {
  // Built on the first call and kept for the rest of the run, so the text data must be loaded by
  // then, and texts changed later don't show up here.
  static const std::map<Type, std::string> messages = [] {
    std::map<Type, std::string> built;
    for (const Entry& entry : kEntries) built[entry.type] = createFixMessage(entry.code, entry.key);
    return built;
  }();
  return messages;
}

std::string ChatError::CodeOf(Type type) {
  for (const Entry& entry : kEntries) {
    if (entry.type == type) return entry.code;
  }
  return {};
}

// True for the listed time-outs and maintenance errors and for the two NGWORD errors. A type added
// later falls to the default and gives false until it is listed here.
bool ChatError::KeepsWindowOpen(Type type) {
  switch (type) {
    case Type::JOINCONTROL_TIMEOUT:
    case Type::JOINCONTROL_MAINTENANCE:
    case Type::JOINROOM_TIMEOUT:
    case Type::JOINROOM_MAINTENANCE:
    case Type::GETLATESTMSGS_TIMEOUT:
    case Type::GETLATESTMSGS_MAINTENANCE:
    case Type::SENDTEXT_TIMEOUT:
    case Type::SENDTEXT_MAINTENANCE:
    case Type::SENDTEXT_NGWORD_01:
    case Type::SENDTEXT_NGWORD_02:
      return true;
    default:
      return false;
  }
}

std::string ChatError::MessageOf(Type type) {
  const auto found = s_messageDic().find(type);
  if (found == s_messageDic().end()) {
    throw std::invalid_argument("想定外のチャットエラー type:" + platform::EnumName(type));
  }
  return found->second;
}

void ChatError::OpenErrorDialog(Type type, Dialog::Callback pushOkButtonCallback) {
  // Resolved before the dialog is requested, so a type without a message throws and no dialog
  // opens. SENDTEXT_TIMEOUT, for example, gives the kConnectFailed text with CE00401a filled in.
  const std::string message = MessageOf(type);
  DialogManager::GetInstance()->CallAppliDialogError(
      message, BaseDialog::ButtonType::Ok, std::move(pushOkButtonCallback), Network::StatusCode::SUCCESS, true);
}
