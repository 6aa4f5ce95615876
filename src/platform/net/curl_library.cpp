/*
 * Looks up every listed libcurl function on the first Get and keeps the pointers, with the opened
 * library, in statics for later calls.
 */
#include "platform/net/curl_library.h"

#include "platform/base/shared_library.h"

namespace platform {

const CurlLibrary& CurlLibrary::Get() {
  static const CurlLibrary functions = [] {
    static const SharedLibrary library("libcurl.so.4");
    CurlLibrary found{};
#define KELO_CURL_FIND(name) found.name = library.Find<decltype(curl_##name)>("curl_" #name);
    KELO_CURL_FUNCTIONS(KELO_CURL_FIND)
#undef KELO_CURL_FIND
    return found;
  }();
  return functions;
}

}  // namespace platform
