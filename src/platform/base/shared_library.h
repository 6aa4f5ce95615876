#pragma once

#include <string>

namespace platform {

// A library that the program opens where it first needs it rather than at its start: the start would otherwise wait
// while the system loads it and every library that it brings along. It stays open for the rest of the program.
class SharedLibrary {
 public:
  // Throws when the library cannot be opened.
  explicit SharedLibrary(std::string file);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // The function of that name, which is declared as `Function`. Throws when the library has none.
  template <typename Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(Address(name));
  }

 private:
  void* Address(const char* name) const;

  std::string file_;
  void* handle_;
};

}  // namespace platform
