#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a trust decision needs to know of an X.509 certificate.
struct Certificate {
  static constexpr int kDigitalSignature = 0x80;
  static constexpr int kKeyEncipherment = 0x20;
  static constexpr int kKeyAgreement = 0x08;

  // These throw CryptoError.
  static Certificate FromDer(std::string_view der);
  static Certificate FromPem(std::string_view pem);

  bool operator==(const Certificate& other) const { return der == other.der; }

  std::string der;
  int version = 3;
  std::string subject;  // "CN=host,O=Name"
  std::string issuer;
  std::optional<int> key_usage;                                // Absent without the extension.
  std::optional<std::vector<std::string>> extended_key_usage;  // Dotted object ids; absent without the extension.
};

struct CertificateChain {
  std::vector<Certificate> elements;  // From the server's own certificate up, as far as it could be built.
  std::vector<std::string> problems;  // Empty when every signature and date holds and the chain ends in an anchor.
};

// Builds the chain of `presented[0]` from the rest of `presented` up to one of `anchors`, which need not be
// self-signed. The system's store is never read, and revocation is not checked.
CertificateChain BuildCertificateChain(const std::vector<Certificate>& presented,
                                       const std::vector<Certificate>& anchors);

// Decides alone whether to talk to `host`, given the certificates that it presented (at least one, its own first).
// Runs on a connection's thread; an exception refuses the connection.
using CertificateCheck = std::function<bool(const std::string& host, const std::vector<Certificate>& presented)>;

}  // namespace platform
