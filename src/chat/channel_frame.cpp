/*
 * Turns a chat frame into JSON text and back. Encode writes all four keys every time, while Decode
 * puts up with a missing ref or payload but not with a missing topic or event.
 */
#include "chat/channel_frame.h"

#include <string>

using platform::Json;

std::string ChannelFrame::Encode() const {
  return Json::Object({{"topic", topic},
                       {"event", event},
                       {"ref", ref ? Json(*ref) : Json()},
                       {"payload", payload.IsObject() ? payload : Json::Object()}})
      .Dump();
}

std::optional<ChannelFrame> ChannelFrame::Decode(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  if (!json || !json->IsObject()) return std::nullopt;
  const Json* topic = json->Find("topic");
  const Json* event = json->Find("event");
  if (!topic || !topic->IsString() || !event || !event->IsString()) return std::nullopt;
  ChannelFrame frame{topic->AsString(), event->AsString()};
  // A ref of 7 becomes "7", so that it can equal the strings kept as refs on this side; a boolean
  // or an object rejects the whole frame.
  if (const Json* ref = json->Find("ref"); ref && !ref->IsNull()) {
    if (ref->IsString()) {
      frame.ref = ref->AsString();
    } else if (ref->IsInt()) {
      frame.ref = std::to_string(ref->AsInt64());
    } else {
      return std::nullopt;
    }
  }
  const Json* payload = json->Find("payload");
  frame.payload = payload ? *payload : Json();
  return frame;
}
