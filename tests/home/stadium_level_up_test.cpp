#include "home/stadium_level_up.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/game_common_manager.h"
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

}  // namespace
