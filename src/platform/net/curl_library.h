#pragma once

#include <curl/curl.h>

namespace platform {

// The transfer library's functions that the game calls, under their names without the "curl_" in front. It is opened
// with the first transfer or address, not at the program's start, which would wait for it and for the twenty libraries
// that it brings along, those of protocols that the game never speaks among them.
// clang-format off
#define KELO_CURL_FUNCTIONS(F)                                                                        \
  F(global_init)                                                                                      \
  F(easy_init) F(easy_cleanup) F(easy_setopt) F(easy_getinfo) F(easy_strerror)                        \
  F(multi_init) F(multi_cleanup) F(multi_add_handle) F(multi_remove_handle) F(multi_perform)          \
  F(multi_poll) F(multi_wakeup) F(multi_info_read)                                                    \
  F(share_init) F(share_setopt) F(share_cleanup)                                                      \
  F(slist_append) F(slist_free_all)                                                                   \
  F(mime_init) F(mime_addpart) F(mime_name) F(mime_data) F(mime_filename) F(mime_type) F(mime_free)   \
  F(url) F(url_set) F(url_get) F(url_cleanup) F(free)
// clang-format on

struct CurlLibrary {
#define KELO_CURL_FIELD(name) decltype(&curl_##name) name;
  KELO_CURL_FUNCTIONS(KELO_CURL_FIELD)
#undef KELO_CURL_FIELD

  // Opened on the first call, on any thread. Throws when the library is missing.
  static const CurlLibrary& Get();
};

// The library's functions, e.g. `Curl().easy_init()`.
inline const CurlLibrary& Curl() { return CurlLibrary::Get(); }

}  // namespace platform
