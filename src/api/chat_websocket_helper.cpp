#include "api/chat_websocket_helper.h"

#include <utility>

#include "api/chain_validation_helper.h"

ChatWebsocketHelper::WebsocketAdapter::WebsocketAdapter(std::unique_ptr<platform::WebSocket> ws, Configuration config)
    : m_config(std::move(config)), m_ws(std::move(ws)) {
  const auto forward = [this](const auto& callback) {
    return [this, &callback](const auto&... arguments) {
      if (callback) callback(*this, arguments...);
    };
  };
  m_ws->on_open = forward(m_config.onOpenCallback);
  m_ws->on_close = forward(m_config.onCloseCallback);
  m_ws->on_error = forward(m_config.onErrorCallback);
  m_ws->on_message = forward(m_config.onMessageCallback);
}

std::unique_ptr<ChatWebsocketHelper::WebsocketAdapter> ChatWebsocketHelper::ChatWebsocketFactory::Build(
    Configuration config) const {
  auto ws = std::make_unique<platform::WebSocket>(config.uri);
  ws->certificate_check = ValidateSslServerCertificate;
  return std::make_unique<WebsocketAdapter>(std::move(ws), std::move(config));
}

bool ChatWebsocketHelper::ValidateSslServerCertificate(const std::string& host,
                                                       const std::vector<platform::Certificate>& presented) {
  using Network::ChainValidationHelper;
  return ChainValidationHelper::Validate(host, presented, TrustedRootCertificates::Decode()) ==
         ChainValidationHelper::kNone;
}
