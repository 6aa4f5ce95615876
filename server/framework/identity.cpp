#include "server/framework/identity.h"

#include "platform/base/crypto.h"
#include "platform/base/files.h"

namespace server {
namespace {

namespace fs = std::filesystem;

// The authority's own key is thrown away: it has signed the one certificate it will ever sign. The authority's
// certificate is written last, so that a start that was killed in here is simply repeated.
void Create(const fs::path& folder) {
  const platform::Credentials authority = platform::GenerateAuthority("Kelo local authority");
  const platform::Credentials tls = platform::IssueServerCertificate(authority, kHost);
  const platform::KeyPair request = platform::GenerateRsaKeyPair();
  platform::WriteFile(folder / "tls.key", tls.private_key, platform::FileAccess::OwnerOnly);
  platform::WriteFile(folder / "tls.pem", tls.certificate);
  platform::WriteFile(folder / "request.key", request.private_key, platform::FileAccess::OwnerOnly);
  platform::WriteFile(folder / "request.pub", request.public_key);
  platform::WriteFile(folder / "authority.pem", authority.certificate);
}

}  // namespace

Identity Identity::LoadOrCreate(const fs::path& home) {
  const fs::path folder = home / "keys";
  if (!platform::FileExists(folder / "authority.pem")) Create(folder);
  // Homes of earlier versions kept a key pair of the store here, whose private half every game was handed. The store
  // signs with a key of its own now, and this one is trusted for nothing.
  for (const char* retired : {"store.key", "store.pub"}) fs::remove(folder / retired);
  return {.tls_certificate_file = folder / "tls.pem",
          .tls_key_file = folder / "tls.key",
          .authority_certificate = platform::ReadFile(folder / "authority.pem"),
          .request_public_key = platform::ReadFile(folder / "request.pub"),
          .request_private_key = platform::ReadFile(folder / "request.key")};
}

}  // namespace server
