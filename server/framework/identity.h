#pragma once

#include <filesystem>
#include <string>

namespace server {

// The name in the server's certificate, and the only address it listens on.
inline constexpr const char* kHost = "127.0.0.1";

// The server's keys and certificates, as PEM. They are made on the first start and kept in the home.
struct Identity {
  static Identity LoadOrCreate(const std::filesystem::path& home);

  std::filesystem::path tls_certificate_file;
  std::filesystem::path tls_key_file;
  std::string authority_certificate;
  std::string request_public_key;
  std::string request_private_key;
};

}  // namespace server
