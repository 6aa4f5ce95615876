/*
 * Decides whether a server's certificates are accepted, by collecting error flags instead of
 * stopping at the first objection. Validate builds a chain from the presented and pinned
 * certificates, then adds flags for the chain's problems, its last element, the server
 * certificate's permitted usage and its common name. A result of 0 means no objection. The
 * functions keep no state between calls.
 */
#include "api/chain_validation_helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/base/settings.h"
#include "platform/base/text.h"

using platform::Certificate;

std::vector<Certificate> TrustedRootCertificates::Decode() {
  if (!platform::Settings::Has("pinned_certificate")) return {};
  return {Certificate::FromPem(platform::Settings::Get("pinned_certificate"))};
}

namespace Network {
namespace {

constexpr std::string_view kServerAuthentication = "1.3.6.1.5.5.7.3.1";
constexpr std::string_view kServerGatedCryptography = "2.16.840.1.113730.4.1";

// Splits a distinguished name at its separators, so that "CN=" inside another attribute's value is not taken for one.
std::vector<std::string> SplitAttributes(std::string_view subject) {
  // Starts with one empty attribute so that back() is valid from the first letter.
  std::vector<std::string> attributes(1);
  bool quoted = false;
  for (size_t i = 0; i < subject.size(); ++i) {
    const char letter = subject[i];
    // An escaped letter is copied with its backslash and skipped, so "CN=a\,b" stays one
    // attribute.
    if (letter == '\\' && i + 1 < subject.size()) {
      attributes.back() += subject.substr(i++, 2);
    } else if (letter == '"') {
      quoted = !quoted;
    } else if (!quoted && (letter == ',' || letter == '+')) {
      attributes.emplace_back();
    } else {
      attributes.back() += letter;
    }
  }
  return attributes;
}

std::vector<std::string> CommonNames(std::string_view subject) {
  std::vector<std::string> names;
  for (const std::string& attribute : SplitAttributes(subject)) {
    // Only the first '=' divides key from value: the quoted O="x, CN=y" arrives as one attribute
    // with the key O and gives no common name.
    const size_t equals = attribute.find('=');
    if (equals != std::string::npos && platform::Trim(attribute.substr(0, equals)) == "CN") {
      names.push_back(platform::Trim(attribute.substr(equals + 1)));
    }
  }
  return names;
}

}  // namespace

int ChainValidationHelper::Validate(const std::string& host, const std::vector<Certificate>& presented,
                                    const std::vector<Certificate>& pinned) {
  try {
    // at() throws on an empty list, which the handler below turns into kChainError.
    const Certificate& certificate = presented.at(0);
    const platform::CertificateChain chain = platform::BuildCertificateChain(presented, pinned);
    int errors = GetErrorsFromChain(chain);
    // back() needs a chain that is not empty, hence the order of the two tests.
    if (chain.elements.empty() || std::ranges::count(pinned, chain.elements.back()) == 0) errors |= kNotPinned;
    if (!CheckCertificateUsage(certificate)) errors |= kChainError;
    if (!CheckServerIdentity(certificate, host)) errors |= kNameMismatch;
    return errors;
  } catch (const std::exception& error) {
    fmt::print(stderr, "ERROR processing certificate: {0}\nPlease report this problem.\n", error.what());
    return kChainError;
  }
}

ChainValidationHelper::Errors ChainValidationHelper::GetErrorsFromChain(const platform::CertificateChain& chain) {
  return chain.problems.empty() ? kNone : kChainError;
}

bool ChainValidationHelper::CheckCertificateUsage(const Certificate& certificate) {
  // Usage extensions exist only from version 3 on.
  if (certificate.version < 3) return true;
  // One of the three usages in `s_flags` is enough, and a missing extension sets no limit.
  if (certificate.key_usage && (*certificate.key_usage & s_flags) == 0) return false;
  return !certificate.extended_key_usage ||
         std::ranges::any_of(*certificate.extended_key_usage, [](const std::string& purpose) {
           return purpose == kServerAuthentication || purpose == kServerGatedCryptography;
         });
}

bool ChainValidationHelper::CheckServerIdentity(const Certificate& certificate, std::string_view targetHost) {
  return CheckDomainName(certificate.subject, targetHost);
}

bool ChainValidationHelper::CheckDomainName(std::string_view subjectName, std::string_view targetHost) {
  const std::vector<std::string> names = CommonNames(subjectName);
  // A subject without a common name, or with several, matches no host.
  return names.size() == 1 && Match(targetHost, names.front());
}

bool ChainValidationHelper::Match(std::string_view hostname, std::string_view pattern) {
  const size_t star = pattern.find('*');
  if (star == std::string_view::npos) return platform::EqualsIgnoreCase(hostname, pattern);

  const std::string_view head = pattern.substr(0, star);
  const std::string_view tail = pattern.substr(star + 1);
  // One star is allowed, at the end or directly before a dot.
  if (!(tail.empty() || tail.starts_with('.')) || platform::Contains(tail, "*")) return false;
  // Keeps head and tail from overlapping: "a.*.b" against "a.b" passes both comparisons below, but
  // 3 - 2 - 2 would wrap around in the last line.
  if (hostname.size() <= tail.size() || hostname.size() < head.size() + tail.size()) return false;
  if (!platform::StartsWithIgnoreCase(hostname, head) || !platform::EndsWithIgnoreCase(hostname, tail)) return false;
  // The star covers no dot: "*.x.y" takes "a.x.y" but not "a.b.x.y".
  return !platform::Contains(hostname.substr(head.size(), hostname.size() - head.size() - tail.size()), ".");
}

}  // namespace Network
