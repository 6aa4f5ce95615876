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

// Homes made before the store had keys get theirs at their next start.
void CreateStoreKeys(const fs::path& folder) {
  const platform::KeyPair store = platform::GenerateRsaKeyPair();
  platform::WriteFile(folder / "store.key", store.private_key, platform::FileAccess::OwnerOnly);
  platform::WriteFile(folder / "store.pub", store.public_key);
}

}  // namespace

Identity Identity::LoadOrCreate(const fs::path& home) {
  const fs::path folder = home / "keys";
  if (!platform::FileExists(folder / "authority.pem")) Create(folder);
  if (!platform::FileExists(folder / "store.pub")) CreateStoreKeys(folder);
  return {.tls_certificate_file = folder / "tls.pem",
          .tls_key_file = folder / "tls.key",
          .authority_certificate = platform::ReadFile(folder / "authority.pem"),
          .request_public_key = platform::ReadFile(folder / "request.pub"),
          .request_private_key = platform::ReadFile(folder / "request.key"),
          .store_public_key = platform::ReadFile(folder / "store.pub"),
          .store_private_key = platform::ReadFile(folder / "store.key")};
}

}  // namespace server
