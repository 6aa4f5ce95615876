#include "ui/now_loading_image.h"

#include <gtest/gtest.h>

#include "masterdata/text_data.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "tools/harness/driver.h"

namespace {

class NowLoadingImageTest : public GameTest {
 protected:
  NowLoadingImageTest() {
    SetTable<TextDataManager>("id,text_key,text\n1,MSG_LOADING_T_TITLE,Tip\n2,MSG_LOADING_T_LOAD,Loading");
  }
};

platform::Task AwaitHiddenLoad(bool& ended) {
  co_await NowLoadingImage::HiddenLoad();
  ended = true;
}

// Behind the black of a change of scene, a load that ends at once is waited for, and one that goes on for no more than
// a tenth of a second: then its loading picture is shown instead of the black.
TEST_F(NowLoadingImageTest, TheBlackWaitsATenthOfASecondAtMostForALoad) {
  harness::Driver driver;
  const Ref<NowLoadingImage> overlay = NowLoadingImage::Instance();
  for (const bool load_ends : {true, false}) {
    SCOPED_TRACE(load_ends ? "a load that ends at once" : "a load that goes on");
    overlay->Enable();
    bool ended = false;
    overlay->StartTask(AwaitHiddenLoad(ended));
    driver.Step();
    EXPECT_FALSE(ended);
    if (load_ends) overlay->Disable(false);
    driver.Step(2);
    EXPECT_EQ(ended, load_ends);
    driver.Wait(0.15f);
    EXPECT_TRUE(ended);
    overlay->Disable(false);
  }
}

}  // namespace
