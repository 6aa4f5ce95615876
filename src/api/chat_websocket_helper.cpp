#include "api/chat_websocket_helper.h"

#include "api/chain_validation_helper.h"

bool ChatWebsocketHelper::ValidateSslServerCertificate(const std::string& host,
                                                       const std::vector<platform::Certificate>& presented) {
  using Network::ChainValidationHelper;
  return ChainValidationHelper::Validate(host, presented, TrustedRootCertificates::Decode()) ==
         ChainValidationHelper::kNone;
}
