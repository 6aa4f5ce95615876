#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"
#include "platform/net/web_socket.h"

// Gives the chat its connections, under the same certificate pinning as the API.
class ChatWebsocketHelper {
 public:
  class WebsocketAdapter;

  // The callbacks run on the connection's own thread.
  struct Configuration {
    std::string uri;
    std::function<void(WebsocketAdapter&)> onOpenCallback = {};
    std::function<void(WebsocketAdapter&, uint16_t code, const std::string& reason)> onCloseCallback = {};
    std::function<void(WebsocketAdapter&, const std::string& message)> onErrorCallback = {};
    std::function<void(WebsocketAdapter&, const std::string& message)> onMessageCallback = {};
  };

  class WebsocketAdapter {
   public:
    WebsocketAdapter(std::unique_ptr<platform::WebSocket> ws, Configuration config);
    WebsocketAdapter(const WebsocketAdapter&) = delete;
    WebsocketAdapter& operator=(const WebsocketAdapter&) = delete;

    void Connect() { m_ws->Connect(); }
    void Send(std::string message) { m_ws->Send(std::move(message)); }
    // The code and the reason are not sent.
    void Close(std::optional<uint16_t> = {}, std::string_view = {}) { m_ws->Close(); }

   private:
    Configuration m_config;
    // Declared last, so that its thread has stopped before the callbacks go.
    std::unique_ptr<platform::WebSocket> m_ws;
  };

  struct ChatWebsocketFactory {
    std::unique_ptr<WebsocketAdapter> Build(Configuration config) const;
  };

  // Chat traffic holds tokens and private messages, so none of it is logged.
  struct WebsocketLogger {
    void Log(platform::LogLevel, std::string_view, std::string_view) const {}
  };

  // What the chat's channel protocol runs on: a source of connections, and the protocol's options.
  struct Socket {
    ChatWebsocketFactory factory;
    WebsocketLogger logger;
    int timeout_seconds = 10;
    int rejoin_seconds = 1;
    int heartbeat_seconds = 30;
  };

  static Socket CreateWebsocket() { return {}; }
  static bool ValidateSslServerCertificate(const std::string& host,
                                           const std::vector<platform::Certificate>& presented);
};
