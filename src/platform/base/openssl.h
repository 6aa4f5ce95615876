// Ownership and error handling for the engine files that call OpenSSL.
#pragma once

#include <openssl/bio.h>
#include <openssl/err.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/crypto.h"

namespace platform::openssl {

inline void Check(bool succeeded, const char* failure) {
  if (succeeded) return;
  // Left in the thread's queue, the errors would be blamed on its next TLS call.
  ERR_clear_error();
  throw CryptoError(failure);
}

template <typename T, typename Free>
std::unique_ptr<T, Free> Own(T* object, Free free, const char* failure = "Out of memory") {
  Check(object != nullptr, failure);
  return {object, free};
}

inline const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

inline unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

inline auto Source(std::string_view bytes) { return Own(BIO_new_mem_buf(In(bytes), bytes.size()), BIO_free); }

// What `write` puts into the stream that it is given.
template <typename Write>
std::string Written(Write write) {
  const auto sink = Own(BIO_new(BIO_s_mem()), BIO_free);
  Check(write(sink.get()) > 0, "Cannot write a key or certificate");
  char* data = nullptr;
  const long size = BIO_get_mem_data(sink.get(), &data);
  return std::string(data, data + size);
}

}  // namespace platform::openssl
