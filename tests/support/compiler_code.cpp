/*
 * Adds up the resident code of the LLVM library from Linux's list of the process's mappings, and
 * gives zero where that list cannot be read.
 */
#include "tests/support/compiler_code.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>

std::size_t CompilerCodeResident() {
  std::ifstream smaps("/proc/self/smaps");
  std::size_t kilobytes = 0;
  bool compiler = false;
  for (std::string line; std::getline(smaps, line);) {
    // A mapping's first line has a space before its first colon, while a field such as
    // "Anonymous:" also begins with a hex digit but has no space before the colon.
    if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find(' ') < line.find(':')) {
      compiler = line.find(" r-xp ") != std::string::npos && line.find("/libLLVM") != std::string::npos;
    } else if (compiler && line.starts_with("Rss:")) {
      kilobytes += std::stoull(line.substr(4));
    }
  }
  // From kilobytes to bytes: 12 becomes 12288.
  return kilobytes << 10;
}

bool OtherTestsRanBefore() {
  const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
  return tests.successful_test_count() + tests.failed_test_count() + tests.skipped_test_count() > 0;
}
