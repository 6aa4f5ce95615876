#pragma once

#include <string>

// A logged error fails the running test, unless one of these is alive and the message contains its text.
// The test also fails when no such error was logged by the time it goes out of scope.
class ExpectedError {
 public:
  explicit ExpectedError(std::string text);
  ~ExpectedError();
  ExpectedError(const ExpectedError&) = delete;

  static bool Claim(const std::string& message);

 private:
  std::string text_;
  bool seen_ = false;
};
