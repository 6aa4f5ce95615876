// What reaches the game from the chat server: one frame a line, handed to the channels of a socket as the WebSocket
// would hand them, on a control channel and a room channel that read room states and messages as the chat does.
// Whatever arrives must be taken or refused with an exception of the parsers: nothing else may escape.

#include <exception>
#include <memory>
#include <string>

#include "chat/channel_frame.h"
#include "chat/channel_socket.h"
#include "chat/chat_data.h"
#include "platform/base/json.h"
#include "platform/net/web_socket.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzz {
namespace {

using platform::Json;

// Guards one item at a time, so that a refused room or message does not keep the items after it
// from being read. Only exceptions derived from std::exception are swallowed; anything else still
// ends the run.
template <class Parse>
void Try(Parse parse) {
  try {
    parse();
  } catch (const std::exception&) {
  }
}

// A response that is no object, or has no array under "room_states", is passed over quietly. Each
// state is guarded on its own: if the second of three is refused, the third is still added.
void ReadRooms(const Json& response) {
  const Json* states = response.IsObject() ? response.Find("room_states") : nullptr;
  if (!states || !states->IsArray()) return;
  for (const Json& state : states->items())
    Try([&] { ChatData::Instance()->AddRoom(std::make_shared<ChatRoomData>(state)); });
}

// Builds each message with false as the second argument, where the "new:message" handler passes
// true, so both ways of making a ChatLogData are run. Touch reads the whole time text.
void ReadMessages(const Json& response) {
  const Json* messages = response.IsObject() ? response.Find("messages") : nullptr;
  if (!messages || !messages->IsArray()) return;
  for (const Json& message : messages->items()) Try([&] { Touch(ChatLogData(message, false).TimeStampText()); });
}

}  // namespace

// The topics must be the two that the target joins, "control:7" and "room:5". Seeds with several
// frames put a line break between them, because the target takes one frame a line.
std::map<std::string, std::string> Seeds() {
  return {
      {"join", R"({"topic":"control:7","event":"phx_reply","ref":"1","payload":{"status":"ok","response":)"
               R"({"room_states":[{"rid":"5","unread":2,"timestamp":1500000000000000,"target":{"id":8,)"
               R"("type":"direct"}}]}}})"},
      {"room", R"({"topic":"room:5","event":"phx_reply","ref":"2","payload":{"status":"ok","response":{}}})"
               "\n"
               R"({"topic":"room:5","event":"new:message","ref":null,"payload":{"uid":8,"rid":"5","created":1,)"
               R"("body":{"event":"TEXT","payload":{"text":"hi","club_name":"A","chat_name":"B","eid":0}}}})"},
      {"notices", R"({"topic":"room:5","event":"new:message","ref":null,"payload":{"uid":8,"rid":5,"created":2,)"
                  R"("body":{"event":"ASSIGN","payload":{"role":"master","club_name":"A","chat_name":"B"}}}})"},
      {"members", R"({"topic":"room:5","event":"new:message","ref":null,"payload":{"uid":8,"rid":"5","created":3,)"
                  R"("body":{"event":"JOIN","payload":{"club_name":"A","chat_name":"B"}}}})"
                  "\n"
                  R"({"topic":"room:5","event":"new:message","ref":null,"payload":{"uid":8,"rid":"5","created":4,)"
                  R"("body":{"event":"LEAVE","payload":{"club_name":"A","chat_name":"B"}}}})"},
      {"scouted", R"({"topic":"room:5","event":"new:message","ref":null,"payload":{"uid":8,"rid":"5","created":5,)"
                  R"("body":{"event":"GACHA","payload":{"club_name":"A","chat_name":"B","player_ids":[1,2]}}}})"},
      {"update", R"({"topic":"control:7","event":"update:room_state","ref":"1","payload":{"rid":"5","unread":3,)"
                 R"("timestamp":9}})"},
      {"errors", R"({"topic":"room:5","event":"phx_error","ref":"2","payload":{}})"
                 "\n"
                 R"({"topic":"control:7","event":"phx_close","ref":null,"payload":null})"},
  };
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using platform::Json;
  // ChatData is one instance for the whole process, so rooms added by an earlier input would
  // otherwise still be there and a failure could depend on more than its own input.
  ChatData::Instance()->m_FriendRoomData.clear();
  ChatData::Instance()->m_UnionRoomData.clear();
  // The factory returns a null WebSocket, so no connection is made and frames come only from the
  // loop below. The second function runs each action at once, within the same call.
  ChatChannels::Socket socket([](const std::string&) { return std::unique_ptr<platform::WebSocket>(); },
                              [](std::function<void()> action) { action(); });
  const auto control = socket.MakeChannel("control:7");
  control->Join()->Receive("ok", fuzz::ReadRooms);
  control->On("add:room_state", [](const Json& state) {
    fuzz::Try([&] { ChatData::Instance()->AddRoom(std::make_shared<ChatRoomData>(state)); });
  });
  control->On("update:room_state", [](const Json& state) {
    fuzz::Try([&] { fuzz::Touch(state.At("rid").IsString() ? state.At("rid").AsString() : ""); });
  });
  const auto room = socket.MakeChannel("room:5");
  room->Join()->Receive("ok", fuzz::ReadMessages).Receive("error", fuzz::ReadMessages);
  room->On("new:message",
           [](const Json& message) { fuzz::Try([&] { fuzz::Touch(ChatLogData(message, true).TimeStampText()); }); });
  // Cuts the input at line breaks: "a\nb" gives "a" and then "b". Without a further break the rest
  // is the last line, and the view is emptied to end the loop. An empty line between two breaks is
  // handed over as well.
  std::string_view input = fuzz::Bytes(data, size);
  while (!input.empty()) {
    const size_t end = input.find('\n');
    const std::string line(input.substr(0, end));
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    // These calls stand outside Try, so an exception that leaves the decoding, the socket or its
    // update counts as a failure. A frame that decodes must also encode again.
    if (const auto frame = ChannelFrame::Decode(line)) fuzz::Touch(frame->Encode());
    socket.Receive(line);
    socket.Update();
  }
  return 0;
}
