/*
 * Checks permission requests, push registration and the text codec. The permission test scripts
 * the system's answers, presses whatever alerts appear over a run of frames, and compares the
 * alerts, the callback's two flags and the quit request with each case.
 */
#include <thread>

#include "platform/app.h"
#include "platform/device/native_alert.h"
#include "platform/device/permissions.h"
#include "services/permission_check.h"
#include "services/vexmo_manager.h"
#include "tests/services/services_test.h"

using StartUpServices = ServicesTest;
using Rule = PermissionCheck::PermissionRequirement::ASK_AGAIN;

TEST_F(StartUpServices, ARefusalIsExplainedAndAskedAgainByItsRule) {
  using enum platform::Permissions::Answer;
  struct Case {
    Rule rule;
    std::vector<platform::Permissions::Answer> answers;
    int alerts;
    std::optional<std::pair<bool, bool>> result;
  };
  // With UNTIL_GRANTED, Deny, Deny, Grant gives two alerts and then {true, false}. DenyForGood
  // ends that rule at once with the second flag set, but under the settings rule it gives one
  // alert, no callback and a quit request.
  const Case cases[] = {{Rule::NEXT_TIME, {Grant}, 0, {{true, false}}},
                        {Rule::NEXT_TIME, {Deny, Grant}, 1, {{false, false}}},
                        {Rule::UNTIL_GRANTED, {DenyForGood}, 0, {{false, true}}},
                        {Rule::UNTIL_GRANTED, {Deny, Deny, Grant}, 2, {{true, false}}},
                        {Rule::UNTIL_GRANTED_AND_RESORT_TO_SETTINGS_SCREEN, {DenyForGood}, 1, std::nullopt}};
  for (const Case& test : cases) {
    platform::Permissions::Reset();
    platform::Permissions::Withhold("camera", test.answers);
    std::optional<std::pair<bool, bool>> result;
    PermissionCheck::Instance()->RequirePermissions({{"camera", "MSG_PERMISSION_01", test.rule}},
                                                    [&](bool all, bool never) { result = {all, never}; });
    // Called before a frame has run since the request above.
    EXPECT_THROW(PermissionCheck::Instance()->RequirePermissions({}, nullptr), std::runtime_error);
    int alerts = 0;
    for (int frame = 0; frame < 30; ++frame, Step()) alerts += platform::NativeAlert::Press(0);
    EXPECT_EQ(alerts, test.alerts);
    EXPECT_EQ(result, test.result);
    EXPECT_EQ(platform::App::QuitRequested(), !test.result);
  }
}

TEST_F(StartUpServices, PushRegistrationCallsBackInALaterFrameOnTheMainThread) {
  std::optional<std::thread::id> called_on;
  VexmoManager::RegisterPUSH([&] { called_on = std::this_thread::get_id(); });
  EXPECT_FALSE(called_on);
  Step();
  // An empty optional equals no id, so this also fails if the callback did not run.
  EXPECT_EQ(called_on, std::this_thread::get_id());
  EXPECT_NE(VexmoManager::GetRegistrationId(), "");
}

TEST_F(StartUpServices, TheCodecIsReversibleAndSafeInAnAddress) {
  for (const std::string text : {"", "a", "ab", "a=1&b=?>~ é日本"}) {
    EXPECT_EQ(VexmoManager::DecodeVintrel(VexmoManager::EncodeVintrel(text)), text);
    // These characters would break up a query. "=" is not among them, so encoded text may contain
    // it.
    EXPECT_EQ(VexmoManager::EncodeVintrel(text).find_first_of("+/&?# "), std::string::npos);
  }
}
