#include "platform/device/device.h"

#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "platform/device/native_alert.h"
#include "platform/device/permissions.h"
#include "platform/device/stand_in.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

class DeviceTest : public testing::Test {
  void TearDown() override { Device::Reset(); }
};

TEST_F(DeviceTest, ReadsTheLocaleAndKeepsOneIdForEachHome) {
  Device::Override({.locale = "pt_BR.UTF-8"});
  EXPECT_EQ(Device::Language() + Device::Country(), "ptBR");
  // This locale names neither a language nor a country, so both fall back, to "en" and "US".
  Device::Override({.locale = "C.UTF-8"});
  EXPECT_EQ(Device::Language() + Device::Country(), "enUS");

  const TemporaryFolder folder;
  Device::SetHome(folder.Path() + "first");
  const std::string id = Device::Id();
  Device::SetHome(folder.Path() + "second");
  EXPECT_NE(Device::Id(), id);
  // Going back to the first home brings its id back, and the trailing slash does not make it
  // another home.
  Device::SetHome(folder.Path() + "first/");
  EXPECT_EQ(Device::Id(), id);
}

TEST_F(DeviceTest, OpensOnlyAbsoluteAddresses) {
  EXPECT_FALSE(Device::OpenUrl("--help"));
  EXPECT_FALSE(Device::OpenUrl("/bin/sh"));
  EXPECT_TRUE(Device::OpenUrl("https://kelo.test/$(a);b"));
  EXPECT_EQ(Device::OpenedUrls(), std::vector<std::string>{"https://kelo.test/$(a);b"});
}

TEST_F(DeviceTest, AlertsWaitTheirTurn) {
  // Pressing OK queues "third" from inside the handler, behind "second", which is already waiting.
  // The Cancel after it therefore closes "second" and leaves "third" showing.
  NativeAlert::Show({.message = "first", .buttons = {{"OK", [] { NativeAlert::Show({.message = "third"}); }}}});
  NativeAlert::Show({.message = "second", .cancelable = true});
  // "first" is not cancelable, so it stays.
  EXPECT_FALSE(NativeAlert::Cancel());
  EXPECT_FALSE(NativeAlert::Press(-1));
  EXPECT_TRUE(NativeAlert::Press(0));
  EXPECT_TRUE(NativeAlert::Cancel());
  EXPECT_EQ(NativeAlert::Current().value().message, "third");
}

// The back key on a stand-in's sheet answers as its Cancel does; its buttons still answer as labelled.
class StandInSheetTest : public WorldTest {
  void TearDown() override {
    NativeAlert::DismissAll();
    StandIn::Reset();
    WorldTest::TearDown();
  }
};

TEST_F(StandInSheetTest, TheBackKeyAnswersCancel) {
  std::vector<StandIn::Outcome> answers;
  const auto ask = [&] {
    StandIn::Ask({"games.sign_in"}, "Achievements", "Sign in?", [&](StandIn::Outcome o) { answers.push_back(o); });
  };
  ask();
  EXPECT_TRUE(NativeAlert::Cancel());
  EXPECT_FALSE(NativeAlert::IsShown());
  ask();
  EXPECT_TRUE(NativeAlert::Press(1));
  Step();
  EXPECT_EQ(answers, (std::vector{StandIn::Outcome::Cancel, StandIn::Outcome::Success}));
}

TEST_F(DeviceTest, APermissionRefusedForGoodIsNotAskedAgain) {
  using enum Permissions::Answer;
  // The answers are used up one by a request. The third request never reaches Grant, as
  // DenyForGood has settled the matter, so the camera stays refused.
  Permissions::Withhold("camera", {Deny, DenyForGood, Grant});
  for (const bool explain : {true, false, false}) {
    Permissions::Request({"camera"}, 0);
    EXPECT_EQ(Permissions::ShouldExplain("camera"), explain);
    EXPECT_FALSE(Permissions::IsGranted("camera"));
  }
}

}  // namespace
}  // namespace platform
