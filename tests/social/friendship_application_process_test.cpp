#include "social/friendship_application_process.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/other_user.h"
#include "masterdata/text_data.h"
#include "platform/ui/text.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"

namespace {

using Network::StatusCode;
using Process = FriendshipApplicationProcess;

class FriendRequestTest : public GameTest {
 protected:
  FriendRequestTest() {
    SetTable<TextDataManager>(
        "id,text_key,text\n1,MSG_COMMON_D_FRIENDREQUEST01,Ask {0}?\n2,MSG_COMMON_D_FRIENDREQUEST02,Sent to {0}.\n"
        "3,MSG_COMMON_D_FRIENDREQUEST05,They are full.\n4,MSG_COMMON_D_FRIENDREQUEST08,{0} asked you first.");
    club->user_id = 42;
    club->club_name = "Rovers";
    club->friend_count = 3;
  }

  // Asks, answers the question, and waits for the reply.
  void Propose(BaseDialog::Result answer) {
    ASSERT_TRUE(Process::StartPropose(club));
    Step(2);
    EXPECT_EQ(DialogText(), "Ask Rovers?");
    EXPECT_EQ(DialogAlignment(), platform::TextAlign::Top);
    EXPECT_FALSE(Process::StartPropose(club));  // one at a time
    AnswerDialog(answer);
    Step(2);
    WaitForTransport();
    Step(2);
  }

  PreparedReplies replies;
  std::shared_ptr<OtherUser> club = std::make_shared<OtherUser>();
};

TEST_F(FriendRequestTest, AnAcceptedQuestionSendsTheRequestAndTellsItsOutcome) {
  replies.Add("{}");
  Propose(BaseDialog::Result::Yes);
  ASSERT_EQ(replies.sent.size(), 1u);
  EXPECT_EQ(replies.sent[0].path, "propose_friendships");
  EXPECT_EQ(replies.sent[0].body["user_id"].AsInt(), 42);
  EXPECT_EQ(DialogText(), "Sent to Rovers.");
  EXPECT_EQ(DialogAlignment(), platform::TextAlign::Top);
  EXPECT_TRUE(Process::IsBusy());
  AnswerDialog();
  Step(2);
  EXPECT_FALSE(Process::IsBusy());
  ASSERT_TRUE(Process::GetResultPropose());
  EXPECT_TRUE(Process::GetResultPropose()->mIsSuccess);

  replies.AddStatus(StatusCode::ALREADY_INVITED);
  Propose(BaseDialog::Result::Yes);
  EXPECT_EQ(DialogText(), "Rovers asked you first.");
  AnswerDialog();
  Step(2);
  EXPECT_FALSE(Process::IsBusy());
}

TEST_F(FriendRequestTest, NoAnswerOrAClubWithoutAFriendCountSendsNothing) {
  Propose(BaseDialog::Result::No);
  EXPECT_FALSE(Process::IsBusy());
  EXPECT_FALSE(Process::GetResultPropose());

  club->friend_count.reset();
  Propose(BaseDialog::Result::Yes);
  EXPECT_EQ(DialogText(), "They are full.");
  AnswerDialog();
  Step(2);
  EXPECT_FALSE(Process::IsBusy());
  EXPECT_TRUE(replies.sent.empty());
  EXPECT_FALSE(Process::GetResultPropose());
}

// An acceptance names the pair's chat room and carries the lists back; a request that was taken back meanwhile gets
// the flow's own text, and a code without one the standard error dialog.
TEST_F(FriendRequestTest, AnAcceptanceNamesTheRoomAndTellsItsRefusals) {
  SetTable<TextDataManager>(
      "id,text_key,text\n1,MSG_FRIENDSHIP_D_FRIENDSHIPAPPROVAL,Accept {0}?\n2,MSG_FRIENDSHIP_D_FRIENDSHIPSUCCESS,"
      "Friends with {0}.\n3,MSG_COMMON_D_FRIENDREQUEST18,{0} took it back.");
  replies.Add(R"({"friends": [], "inviting": null, "invited": []})");
  ASSERT_TRUE(Process::StartAccept(club));
  Step(2);
  EXPECT_EQ(DialogText(), "Accept Rovers?");
  AnswerDialog(BaseDialog::Result::Yes);
  Step(2);
  WaitForTransport();
  Step(2);
  ASSERT_EQ(replies.sent.size(), 1u);
  EXPECT_EQ(replies.sent[0].path, "accept_friendship_proposals");
  EXPECT_TRUE(replies.sent[0].body["friend_chat_room_no"].AsString().starts_with("dummy_friend_room_id_"));
  EXPECT_EQ(DialogText(), "Friends with Rovers.");
  AnswerDialog();
  Step(2);
  ASSERT_TRUE(Process::GetResultAccept());
  EXPECT_TRUE(Process::GetResultAccept()->mIsSuccess);

  replies.AddStatus(StatusCode::INCONSISTENT);
  ASSERT_TRUE(Process::StartAccept(club));
  Step(2);
  AnswerDialog(BaseDialog::Result::Yes);
  Step(2);
  WaitForTransport();
  Step(2);
  EXPECT_EQ(DialogText(), "Rovers took it back.");
  AnswerDialog();
  Step(2);
  EXPECT_FALSE(Process::IsBusy());
  EXPECT_FALSE(Process::GetResultAccept()->mIsSuccess);
}

// A maintenance takes the request over with its own dialog, which leads to the title, and the flow never hears its
// reply: it ends with that dialog, so that the next visit can change a friendship again.
TEST_F(FriendRequestTest, AMaintenanceEndsTheFlow) {
  replies.AddStatus(StatusCode::MAINTENANCE);
  Propose(BaseDialog::Result::Yes);
  ASSERT_TRUE(OpenDialog());
  EXPECT_TRUE(Process::IsBusy());
  AnswerDialog();
  Step(2);
  EXPECT_FALSE(Process::IsBusy());
  EXPECT_TRUE(Process::StartPropose(club));
  AnswerDialog(BaseDialog::Result::No);
  Step(2);
}

}  // namespace
