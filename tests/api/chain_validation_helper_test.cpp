/*
 * Checks three decisions about a server's certificate: whether its subject names the host, whether
 * its usage fields allow a server, and whether its chain leads to the pinned authority. The first
 * two tests give the helper hand-made input directly. The last one issues real certificates and
 * goes through the validators of the API and the chat, so it also covers the setting that holds
 * the pin.
 */
#include "api/chain_validation_helper.h"

#include <gtest/gtest.h>

#include <tuple>

#include "api/chat_websocket_helper.h"
#include "api/network_manager.h"
#include "platform/base/crypto.h"
#include "platform/base/settings.h"

namespace {

using Network::ChainValidationHelper;
using platform::Certificate;

TEST(ChainValidationHelperTest, OnlyTheOneCommonNameCountsAndAStarNeverCoversADot) {
  // A star stands for at least one character and must end its label: "api*" takes the "2" of
  // "api2", while "*pi" fails even for "api". The two backslashes in the literal are one in the
  // subject, where it escapes the comma, so that "CN=" belongs to the O value and no common name
  // is left.
  const std::tuple<const char*, const char*, bool> cases[] = {{"CN=api.example,O=Club", "API.example", true},
                                                              {"O=Club, CN = api.example", "api.example", true},
                                                              {"CN=api.example,CN=api.example", "api.example", false},
                                                              {"O=x\\,CN=api.example", "api.example", false},
                                                              {"O=CN=api.example", "api.example", false},
                                                              {"CN=*.example", "api.example", true},
                                                              {"CN=*.example", "a.b.example", false},
                                                              {"CN=*.example", ".example", false},
                                                              {"CN=api*.example", "api2.example", true},
                                                              {"CN=api*.example", "api.evil.example", false},
                                                              {"CN=*pi.example", "api.example", false},
                                                              {"CN=*.*.example", "a.b.example", false}};
  for (const auto& [subject, host, matches] : cases) {
    EXPECT_EQ(ChainValidationHelper::CheckDomainName(subject, host), matches) << subject << " for " << host;
  }
}

TEST(ChainValidationHelperTest, ACertificateMustBeMeantForAServer) {
  Certificate certificate;
  EXPECT_TRUE(ChainValidationHelper::CheckCertificateUsage(certificate));
  // This is the standard identifier for client authentication; the one added below is for server
  // authentication. A certificate without the list passed above, but a list that is present must
  // include the server's.
  certificate.extended_key_usage = {{"1.3.6.1.5.5.7.3.2"}};
  EXPECT_FALSE(ChainValidationHelper::CheckCertificateUsage(certificate));
  certificate.extended_key_usage->push_back("1.3.6.1.5.5.7.3.1");
  EXPECT_TRUE(ChainValidationHelper::CheckCertificateUsage(certificate));
  // The extended list still allows a server here, so this refusal comes from the key usage alone.
  certificate.key_usage = 0x04;
  EXPECT_FALSE(ChainValidationHelper::CheckCertificateUsage(certificate));
}

TEST(ChainValidationHelperTest, TheApiAndTheChatTrustOnlyThePinnedAuthorityForTheHostContacted) {
  const platform::Credentials pinned = platform::GenerateAuthority("Authority");
  // Both authorities bear the same name, so a validator that compared names instead of keys would
  // accept the impostor's chain.
  const platform::Credentials impostor = platform::GenerateAuthority("Authority");
  const auto presented = [](const platform::Credentials& authority) {
    return std::vector{Certificate::FromPem(platform::IssueServerCertificate(authority, "api.example").certificate),
                       Certificate::FromPem(authority.certificate)};
  };
  platform::Settings::Set("pinned_certificate", pinned.certificate);
  for (const auto accepts :
       {NetworkManager::ValidateSslServerCertificate, ChatWebsocketHelper::ValidateSslServerCertificate}) {
    EXPECT_TRUE(accepts("api.example", presented(pinned)));
    EXPECT_FALSE(accepts("other.example", presented(pinned)));
    EXPECT_FALSE(accepts("api.example", presented(impostor)));
  }
}

}  // namespace
