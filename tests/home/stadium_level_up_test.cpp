#include "home/stadium_level_up.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/game_common_manager.h"
#include "platform/app.h"
#include "platform/base/memory.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"

namespace {

class StadiumGrowth : public GameTest {
 protected:
  StadiumGrowth() { InstallSampleContent({"stadiumbg"}); }

  std::weak_ptr<platform::Texture> Shown(const char* part) const {
    return GameCommonManager::GetTexture(growth->Find(part));
  }

  const Ref<Node> growth = platform::Instantiate("Common/CrossOver/StadiumLevelUp");
};

// Each stadium is a picture as large as the screen, and larger while it zooms.
TEST_F(StadiumGrowth, TheOldStadiumLeavesMemoryOnceFadedAndTheNewOneOnceTheGrowthEnds) {
  bool moved_in = false;
  growth->Get<StadiumLevelUp>()->Play(1, 2, [&](Ref<StadiumLevelUp>) { moved_in = true; });
  Step(2);
  const std::weak_ptr<platform::Texture> old = Shown("Old"), fresh = Shown("New");
  ASSERT_FALSE(old.expired());
  ASSERT_FALSE(fresh.expired());
  ASSERT_NE(old.lock(), fresh.lock());
  StepSeconds(1.5f);
  EXPECT_TRUE(old.expired());
  EXPECT_EQ(Shown("Base").lock(), fresh.lock());
  StepSeconds(1.5f);
  growth->Get<StadiumLevelUp>()->OnClickButton();
  Step(2);
  EXPECT_TRUE(moved_in);
  EXPECT_TRUE(fresh.expired());
}

// Each stadium is as large as the screen at rest and zooms by a third: drawn larger while it zooms, not made larger. A
// size made for each step of the zoom was a picture of 1903 x 1071, 7.8 MB, for frames in which it fades, beside the
// screen-sized one: 18 MB of stadiums at once.
TEST_F(StadiumGrowth, TheStadiumsAreNotMadeLargerWhileTheyZoom) {
  growth->Get<StadiumLevelUp>()->Play(1, 2, nullptr);
  const auto step = [] {
    platform::App::StepDrawn(kFrame);
    platform::Texture::AwaitSizesInMaking();
  };
  // A picture first drawn is read at its own size, 1600 x 900, until its size on the screen is made.
  for (int frame = 0; frame < 3; ++frame) step();
  for (int frame = 3; frame < 90; ++frame) {
    step();
    std::size_t bytes = 0;
    std::string held;
    for (const platform::Memory::Holding& holding : platform::Memory::Count(SIZE_MAX)) {
      if (holding.kind != "pictures in memory" && holding.kind != "pictures on the card") continue;
      for (const auto& [name, size] : holding.largest) {
        if (!name.starts_with("BgTop")) continue;
        bytes += size;
        held += " " + name;
        EXPECT_LE(size, 1600u * 900 * 4) << name << " at frame " << frame;
      }
    }
    EXPECT_LE(bytes, 2u * 1600 * 900 * 4) << held << " at frame " << frame;
  }
}

}  // namespace
