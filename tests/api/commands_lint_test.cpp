// Every command that the game's requests send has a handler in the local server, so that a built screen never meets
// a request that its server cannot answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "api/command.h"
#include "platform/base/enum.h"
#include "platform/base/text.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names that follow `opening` in the files under `folder`, such as "Login" in "Message(Command::Login".
std::map<std::string, std::string> NamesAfter(const std::string& folder, const std::vector<std::string>& openings) {
  std::map<std::string, std::string> names;  // Name, and the first file that names it.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    const std::string text = Read(entry.path());
    for (const std::string& opening : openings) {
      for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
        size_t end = at + opening.size();
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
        names.emplace(text.substr(at + opening.size(), end - at - opening.size()), entry.path().generic_string());
      }
    }
  }
  return names;
}

TEST(Commands, EveryCommandThatARequestSendsHasAHandlerInTheLocalServer) {
  const auto sent = NamesAfter("src", {"Message(Command::", "Message(Network::Command::", "Begin(Command::"});
  const auto handled = NamesAfter("server", {"API_HANDLER("});
  std::set<std::string> outside;
  for (const Network::Command command : Network::kOutsideServiceCommands) outside.insert(platform::EnumName(command));

  std::vector<std::string> faults;
  for (const auto& [command, file] : sent) {
    if (!platform::EnumFromName<Network::Command>(command)) continue;
    if (handled.contains(command) || outside.contains(command)) continue;
    faults.push_back(file + " sends " + command + ", which the local server has no handler for");
  }
  EXPECT_TRUE(faults.empty()) << platform::Join(faults, "\n");
}

}  // namespace
