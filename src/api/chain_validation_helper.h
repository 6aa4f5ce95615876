#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/net/certificate.h"

// The pinned authorities, from the setting "pinned_certificate".
struct TrustedRootCertificates {
  // Empty when the setting is missing, and then no server is trusted.
  static std::vector<platform::Certificate> Decode();
};

namespace Network {

// The client alone decides which servers it talks to; the system's trust store plays no part. Safe on any thread.
class ChainValidationHelper {
 public:
  enum Errors { kNone = 0, kChainError = 1, kNameMismatch = 2, kNotPinned = 4 };

  // The flags of all that speaks against the certificates that `host` presented, its own first.
  static int Validate(const std::string& host, const std::vector<platform::Certificate>& presented,
                      const std::vector<platform::Certificate>& pinned);

  static Errors GetErrorsFromChain(const platform::CertificateChain& chain);
  static bool CheckCertificateUsage(const platform::Certificate& certificate);
  // Only the common name counts, not the alternative names.
  static bool CheckServerIdentity(const platform::Certificate& certificate, std::string_view targetHost);
  static bool CheckDomainName(std::string_view subjectName, std::string_view targetHost);
  static bool Match(std::string_view hostname, std::string_view pattern);

 private:
  static constexpr int s_flags = platform::Certificate::kDigitalSignature | platform::Certificate::kKeyEncipherment |
                                 platform::Certificate::kKeyAgreement;
};

}  // namespace Network
