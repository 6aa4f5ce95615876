// Writes the copies of the tables that the game needs before its first download.
#include <iostream>

#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/resources.h"
#include "tools/catalog/catalog.h"

int main(int argc, char** argv) try {
  // A leading dash is refused, so an option such as "--help" is not taken for a folder name.
  if (argc != 2 || argv[1][0] == '-') throw std::runtime_error("usage: generate-built_in FOLDER");
  const platform::Json settings =
      platform::Json::Parse(platform::ReadFile(platform::SourceFolder() / "content/settings.json")).value();
  catalog::Catalog content({});
  for (const catalog::Row& language : content.Rows("languages")) {
    const std::string& code = language.at("language_code");
    for (const char* table : {"languages", "text_resources_in_app", "game_constants", "divisions", "nationalities",
                              "region_groups", "regions", "tutorials", "scout_effects"}) {
      // A table that all languages share has the same file name on each round, and is written
      // again from the cached bytes.
      platform::WriteFile(argv[1] + ("/assets/Common/Data/" + content.FileName(table, code)),
                          content.File(table, code, settings.At("master_passphrase").AsString()));
    }
  }
} catch (const std::exception& error) {
  // The handler covers the whole of main, so a failure to read, build or write ends here.
  std::cerr << error.what() << '\n';
  return 1;
}
