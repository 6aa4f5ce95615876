// What the HTTP and WebSocket clients share.
#pragma once

#include <openssl/types.h>

#include <string>

#include "platform/net/certificate.h"

namespace platform {

struct TlsPeer {
  std::string host;
  CertificateCheck check;
  bool refused = false;
};

// Makes `peer.check` the only judge of the context's handshakes. `peer` must live until they are over.
void InstallCertificateCheck(SSL_CTX* context, TlsPeer& peer);

}  // namespace platform
