/*
 * Opens a library with dlopen, where RTLD_NOW makes unresolved functions fail in the constructor
 * instead of at their first call, and finds addresses with dlsym.
 */
#include "platform/base/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <utility>

namespace platform {

SharedLibrary::SharedLibrary(std::string file) : file_(std::move(file)), handle_(dlopen(file_.c_str(), RTLD_NOW)) {
  if (!handle_) throw std::runtime_error("Cannot open " + file_ + ": " + dlerror());
}

void* SharedLibrary::Address(const char* name) const {
  void* address = dlsym(handle_, name);
  if (!address) throw std::runtime_error(file_ + " has no " + name);
  return address;
}

}  // namespace platform
