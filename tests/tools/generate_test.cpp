#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/base/files.h"
#include "platform/base/resources.h"

namespace {

// Two generators share an output folder, as the build's do. Each writes the files that its input names, one a line, and
// fails at a line "fail".
class GenerateScript : public ::testing::Test {
 protected:
  GenerateScript() {
    for (const char* name : {"tables", "sounds"}) {
      const std::string program = Path(std::string("generate-") + name);
      platform::WriteFile(
          program,
          "#!/bin/sh\nwhile read -r file; do [ \"$file\" = fail ] && exit 1; mkdir -p \"$1/$(dirname \"$file\")\"; "
          "echo made >\"$1/$file\"; done <\"" +
              Path(std::string(name) + ".in") + "\"\n");
      chmod(program.c_str(), 0755);
    }
  }

  std::string Path(const std::string& name) const { return folder.Path() + name; }
  std::string Output(const std::string& file) const { return Path("generated/" + file); }
  // Runs the generator on its input as the build does; the script's exit status.
  int Generate(const std::string& name, const std::string& input) {
    platform::WriteFile(Path(name + ".in"), input);
    const std::string script = (platform::SourceFolder() / "scripts/generate").string();
    return std::system(("'" + script + "' '" + Path("generate-" + name) + "' '" + Path("generated") + "' " + name +
                        " '" + Path(name + ".in") + "'")
                           .c_str());
  }

  platform::TemporaryFolder folder;
};

// A table that a generator made once and makes no more (taken out, or moved back to the content) leaves the shared
// folder with its own folder, where it stayed and was served beside the current ones; what it still makes is there
// once, and what the other generator made stays.
TEST_F(GenerateScript, TheOutputIsWhatTheLastRunMadeAndNothingThatAnEarlierRunMade) {
  ASSERT_EQ(Generate("sounds", "bundles/sound/bgm.ogg\n"), 0);
  ASSERT_EQ(Generate("tables", "tables/rivals/world.csv\ntables/footballers/world.csv\n"), 0);
  EXPECT_TRUE(platform::FileExists(Output("tables/rivals/world.csv")));

  ASSERT_EQ(Generate("tables", "tables/footballers/world.csv\n"), 0);
  EXPECT_FALSE(platform::FileExists(Output("tables/rivals/world.csv")));
  EXPECT_FALSE(platform::FolderExists(Output("tables/rivals")));
  EXPECT_EQ(platform::ReadFile(Output("tables/footballers/world.csv")), "made\n");
  EXPECT_TRUE(platform::FileExists(Output("bundles/sound/bgm.ogg")));
  EXPECT_FALSE(platform::FolderExists(Path("generated/.tables.new"))) << "its own folder goes when it is done";

  // Unchanged, a generator does not run again.
  platform::DeleteFile(Output("tables/footballers/world.csv"));
  ASSERT_EQ(Generate("tables", "tables/footballers/world.csv\n"), 0);
  EXPECT_FALSE(platform::FileExists(Output("tables/footballers/world.csv")));
}

// A generator that fails leaves the last run's output as it was, and runs again the next time.
TEST_F(GenerateScript, AFailedRunLeavesTheLastOutput) {
  ASSERT_EQ(Generate("tables", "tables/footballers/world.csv\n"), 0);
  EXPECT_NE(Generate("tables", "tables/rivals/world.csv\nfail\n"), 0);
  EXPECT_TRUE(platform::FileExists(Output("tables/footballers/world.csv")));
  EXPECT_FALSE(platform::FileExists(Output("tables/rivals/world.csv")));
  ASSERT_EQ(Generate("tables", "tables/rivals/world.csv\n"), 0);
  EXPECT_TRUE(platform::FileExists(Output("tables/rivals/world.csv")));
  EXPECT_FALSE(platform::FileExists(Output("tables/footballers/world.csv")));
}

}  // namespace
