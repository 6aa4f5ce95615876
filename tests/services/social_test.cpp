/*
 * Checks logging in, sharing and the picture post dialog of the social services. Answers arrive in
 * later frames, so a test scripts an outcome, makes the call, steps, and then reads the flags, the
 * dialog text or the journal. The Posting fixture opens the dialog at a chosen screen size and
 * collects in one list how each dialog ended.
 */
#include <chrono>

#include "platform/app.h"
#include "platform/device/identity_sign_in.h"
#include "platform/device/native_alert.h"
#include "platform/render/texture.h"
#include "platform/ui/input_field.h"
#include "platform/ui/raw_image.h"
#include "services/facebook_manager.h"
#include "services/sns_post_dialog.h"
#include "services/sns_post_trigger.h"
#include "services/social_network.h"
#include "tests/services/services_test.h"
#include "tests/support/open_dialog.h"
#include "ui/dialog_manager.h"

using Social = ServicesTest;

TEST_F(Social, RefreshFinishesEvenWithNobodyLoggedIn) {
  const auto manager = FacebookManager::Instance();
  manager->FBMInit();
  // With nobody logged in there is nothing to wait for: the refresh is finished at once, with an
  // empty token.
  manager->FBMAccessTokenRefresh();
  EXPECT_TRUE(manager->FBMAccessTokenRefreshCheck());
  EXPECT_EQ(manager->FBMAccessTokenRefreshGet(), "");

  manager->FBMLogin({"public_profile"});
  // Game time stands still while the log-in alert is up and must run again after the answer.
  EXPECT_EQ(platform::Time::Scale(), 0);
  platform::NativeAlert::Press(1);
  Step(2);
  EXPECT_EQ(platform::Time::Scale(), 1);
  // This returns true although the log-in succeeded, as the token below shows.
  EXPECT_TRUE(manager->FBMLoginErrorCheck());
  manager->FBMAccessTokenRefresh();
  // Once logged in, the refresh needs a frame, so a caller has to poll the check before taking the
  // token.
  EXPECT_FALSE(manager->FBMAccessTokenRefreshCheck());
  Step();
  EXPECT_THAT(manager->FBMAccessTokenRefreshGet(), testing::StartsWith("player."));
}

TEST_F(Social, OnlyAPublishedShareCounts) {
  const auto social = SocialNetwork::Instance();
  for (const Outcome outcome : {Outcome::Success, Outcome::Cancel, Outcome::Error}) {
    StandIn::Script("social.share", outcome);
    social->FacebookPostMessage("Join me", "picture", "title", "link");
    // Each new share must clear the finished flag left by the round before. Finished is true after
    // a cancel or an error too, so success has to be asked for separately.
    EXPECT_FALSE(social->FacebookIsPostFinish());
    Step();
    EXPECT_TRUE(social->FacebookIsPostFinish());
    EXPECT_EQ(social->FacebookIsPostSucceeded(), outcome == Outcome::Success);
  }
}

TEST_F(Social, TextsReachTheOtherTwoServices) {
  const auto social = SocialNetwork::Instance();
  StandIn::Script("apps.find", Outcome::Error);
  EXPECT_FALSE(social->LineIsInstalled());
  // An empty message opens no address, which is why a single one is expected below.
  social->LinePostMessage("");
  social->LinePostMessage("a é");
  // The space becomes one character, and "é" its two UTF-8 bytes, C3 and A9, in either letter
  // case.
  EXPECT_THAT(Device::OpenedUrls(), ElementsAre(testing::MatchesRegex("line://msg/text/a.%[cC]3%[aA]9")));

  social->TwitterInitialize();
  social->TwitterInitialize();
  StandIn::Script("microblog.login", Outcome::Success);
  social->TwitterShowLoginDialog();
  Step();
  social->TwitterPostMessage("Goal");
  Step();
  EXPECT_TRUE(social->TwitterIsLoginSucceeded && social->TwitterIsPostSucceeded);
  EXPECT_THAT(StandIn::Journal("microblog"),
              ElementsAre("microblog.init(twitterplugin)", "microblog.login()", "microblog.post(Goal)"));
}

TEST_F(Social, TheDeviceAccountGivesItsTokenOnlyWhenConfirmed) {
  for (const bool confirm : {false, true}) {
    int answers = 0;
    // One of the two texts is filled: the error when declined, the token when confirmed.
    platform::SignInWithDeviceIdentity([&](const std::string& error, const std::string& token) {
      ++answers;
      EXPECT_EQ(error.empty(), confirm);
      EXPECT_EQ(token.empty(), !confirm);
    });
    EXPECT_THAT(platform::NativeAlert::Current().value().message, HasSubstr("simulated"));
    platform::NativeAlert::Press(confirm ? 1 : 0);
    Step();
    // The checks inside the callback prove nothing if it does not run, so its calls are counted
    // here.
    ASSERT_EQ(answers, 1);
  }
}

class Posting : public ServicesTest {
 protected:
  static void Run(int frames) {
    for (int i = 0; i < frames; ++i) platform::App::Step(kFrame);
  }
  // The size is set before posting because the picture is captured from the screen, and the log-in
  // is scripted to succeed so that the dialog is there after ten frames.
  void Open(int width, int height) {
    platform::App::Resize(width, height);
    StandIn::Script("social.login", Outcome::Success);
    SNSPostDialog::Post(SNSPostDialog::ImageType::CAPTURE, {}, {}, {},
                        [this](bool is_cancel) { ends.push_back(is_cancel); });
    Run(10);
    dialog = platform::World::Find<SNSPostDialog>();
  }
  Vec2 PictureSize() const { return dialog->node()->FindDeep("Thumbnail")->Get<platform::RawImage>()->texture->size(); }
  void TearDown() override {
    ServicesTest::TearDown();
    // The screen size outlives the fixture, so it is put back for the tests that follow.
    platform::App::Resize(1334, 750);
  }

  Ref<SNSPostDialog> dialog;
  std::vector<bool> ends;
};

TEST_F(Posting, ThePictureIs1024WideAndNeverTaller) {
  Open(800, 400);
  // 800×400 scales to 1024 wide and 400 × 1024 / 800 = 512 tall. 400×800 would come to 2048 tall
  // and is held at 1024.
  EXPECT_EQ(PictureSize(), Vec2(1024, 512));
  dialog->OnCloseButtonClicked();
  Open(400, 800);
  EXPECT_EQ(PictureSize(), Vec2(1024, 1024));
  // One entry, from the dialog that was closed; the second is still open.
  EXPECT_THAT(ends, ElementsAre(true));
}

TEST_F(Posting, RetryAfterNoNetworkAndATimeOutSendsTheSamePost) {
  Open(400, 200);
  dialog->node()->GetInChildren<platform::InputField>()->SetText(" Champions ");
  Device::Override({.reachability = platform::Reachability::None});
  dialog->OnPositiveButtonClicked();
  Run(2);
  EXPECT_THAT(DialogText(), HasSubstr("no network"));

  Device::Override({});
  // Silence means that no answer comes, so only the time-out can end this attempt. The checks at
  // 59 and 61 seconds place the limit between them.
  StandIn::Script("social.api", Outcome::Silence);
  AnswerDialog(BaseDialog::Result::Yes);
  StepSeconds(59);
  EXPECT_TRUE(DialogManager::GetInstance()->IsNetworkAccess());
  StepSeconds(2);
  EXPECT_THAT(DialogText(), HasSubstr("too long"));

  AnswerDialog(BaseDialog::Result::Yes);
  Run(5);
  EXPECT_FALSE(DialogManager::GetInstance()->IsNetworkAccess());
  AnswerDialog();
  EXPECT_THAT(ends, ElementsAre(false));
  const auto posts = StandIn::Calls("social.api");
  // The attempt without a network did not reach the service; the silent one and the retry did. The
  // caption has lost the spaces typed around it.
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_THAT(posts[1].arguments, ElementsAre("me/photos", HasSubstr(".png"), "caption=Champions"));
  EXPECT_EQ(posts[0].arguments, posts[1].arguments);
}

TEST_F(Posting, AnOfferToShareReturnsAfterAFailedLogIn) {
  StandIn::Script("social.login", Outcome::Error);
  SNSPostTrigger::PostCaptureImage();
  // Kept to show that the same offer comes back once the failure message is closed.
  const std::string offer = DialogText();
  EXPECT_EQ(DialogAlignment(), platform::TextAlign::Top);
  AnswerDialog(BaseDialog::Result::Yes);
  Run(5);
  EXPECT_THAT(DialogText(), HasSubstr("log-in failed"));
  AnswerDialog();
  Run(2);
  EXPECT_EQ(DialogText(), offer);
  AnswerDialog(BaseDialog::Result::No);
  Run(2);
  EXPECT_FALSE(OpenDialog());
}

TEST_F(Posting, ALinkThatCannotBeFetchedEndsAsCancelled) {
  StandIn::Script("social.login", Outcome::Success);
  // The second argument is no usable link, so the fetch fails and the dialog offers a choice. No
  // ends the post as cancelled, and the network indicator must be released as well.
  SNSPostDialog::Post(SNSPostDialog::ImageType::LINK, "no address", {}, {},
                      [this](bool is_cancel) { ends.push_back(is_cancel); });
  // The transfer fails on its own thread, in real time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!OpenDialog() && std::chrono::steady_clock::now() < deadline) Run(1);
  EXPECT_THAT(DialogText(), HasSubstr("could not be fetched"));
  AnswerDialog(BaseDialog::Result::No);
  Run(2);
  EXPECT_THAT(ends, ElementsAre(true));
  EXPECT_FALSE(DialogManager::GetInstance()->IsNetworkAccess());
}
