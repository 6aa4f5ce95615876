#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "chat/chat_data.h"
#include "chat/chat_window.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/json.h"
#include "platform/scene/layout.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"

namespace {

// The log alone: a viewport of 300, a text balloon of 60 with room for one line, and a system line of 40.
constexpr const char* kField = R"(<canvas>
  <define tag="balloon" params="height">
    <node name="Balloon" anchor="fill-top" height="$height">
      <ChatWindowLogObject e_LogRect="." e_ClubNameRect="./Name" e_ClubNameText="./Name" e_TimeStampRect="./Time"
                           e_TimeStampText="./Time" e_EmblemRect="./Emblem" e_BalloonRootRect="./Root"
                           e_BalloonImageRect="./Root" e_BalloonImageImage="./Root" e_NewIconObj="./New"
                           e_CommentRect="./Root/Comment" e_CommentText="./Root/Comment"/>
      <text name="Name" size="100 20"/><text name="Time" size="100 20"/><image name="Emblem" size="8 8"/>
      <node name="New" size="8 8" active="false"/>
      <panel name="Root" anchor="fill" margin="20 0 0 0">
        <text name="Comment" anchor="fill" style="body" text="Hi"/>
      </panel>
    </node>
  </define>
  <node id="log" size="600 400">
    <ChatWindowLogField e_TextRoomName="#room" e_TextMember="#member" e_TextMemberNum="#count" e_TextNotOpen="#closed"
                        e_ScrollWindowRect="#list/Viewport/Content" e_ScrollWindowMaskRect="#list/Viewport"
                        e_ScrollWindowScrollRect="#list" e_BaseOtherLogObjectScript="#other"
                        e_BaseMyselfLogObjectScript="#own" e_BaseSystemLogObjectScript="#system"
                        e_CulcCommentRect="#measure" e_CulcCommentText="#measure"/>
    <text id="room"/><text id="member"/><text id="count"/><text id="closed"/>
    <text id="measure" size="10 10" alpha="0"/>
    <scroll-area id="list" anchor="top-left" size="600 300">
      <balloon id="own" height="60"/><balloon id="other" height="60"/><balloon id="system" height="60"/>
    </scroll-area>
  </node>
</canvas>)";

class ChatLogFieldTest : public GameTest {
 protected:
  ChatLogFieldTest() {
    auto user = std::make_shared<UserData>();
    user->user_id = 7;
    GameStateManager::mUserData.mValue(user);
    SetTable<TextDataManager>("id,text_key,text\n1,MSG_CHAT_T_MEMBERIN1,{0} joined.");
    SetTable<GameConstantDataManager>("name,value\nMAX_CHAT_MSG_NUM,3");
    *ChatData::Instance() = ChatData();
    room = std::make_shared<ChatRoomData>(
        platform::Json::Parse(R"({"rid":"5","unread":0,"timestamp":0,"target":{"id":8,"type":"direct"}})").value());
    ChatData::Instance()->AddRoom(room);
    ChatData::Instance()->m_JoinRoomId = "5";
    root = platform::BuildTemplate(kField, "chat_log_field_test.xml")->Clone();
    Step(2);
    field = root->FindDeep("log")->Get<ChatWindowLogField>();
  }
  ~ChatLogFieldTest() override { GameStateManager::mUserData.mValue(nullptr); }

  void Add(int uid, const std::string& text, const std::string& event = "TEXT", bool unread = false) {
    const std::string payload = event == "TEXT"
                                    ? R"({"text":")" + text + R"(","club_name":"A","chat_name":"B","eid":0})"
                                    : R"({"club_name":"A","chat_name":"B"})";
    room->AddLog(std::make_shared<ChatLogData>(
                     platform::Json::Parse(R"({"uid":)" + std::to_string(uid) + R"(,"rid":"5","created":)" +
                                           std::to_string(++created) + R"(,"body":{"event":")" + event +
                                           R"(","payload":)" + payload + "}}")
                         .value(),
                     unread),
                 false);
  }

  std::shared_ptr<ChatRoomData> room;
  Ref<Node> root;
  Ref<ChatWindowLogField> field;
  int64_t created = 0;
};

TEST_F(ChatLogFieldTest, HeightsFollowTheTextsAndTheLimitKeepsTheNewest) {
  field->Initialize("Ashby", 0);
  field->UpdateAllMessage();
  EXPECT_EQ(field->nowLogSumHeight(), 0);

  Add(8, "Hi");
  field->UpdateAllMessage();
  ASSERT_EQ(field->logs().size(), 1u);
  // One line keeps the template's height; a room with one message is as high as it.
  EXPECT_FLOAT_EQ(field->logs()[0].m_Height, 60);
  EXPECT_FLOAT_EQ(field->nowLogSumHeight(), 60);

  Add(7, "A text long enough to wrap onto more lines than one in a balloon of six hundred, and then some more words");
  Add(8, "", "JOIN");
  field->UpdateNewMessage();
  ASSERT_EQ(field->logs().size(), 3u);
  EXPECT_GT(field->logs()[1].m_Height, 60);  // Wrapped.
  EXPECT_LE(field->logs()[0].m_Height, 60);  // A system line is no higher than its text needs.
  const float sum = field->logs()[0].m_Height + field->logs()[1].m_Height + field->logs()[2].m_Height +
                    2 * ChatWindowLogField::COMMENT_INTERVAL_HEIGHT;
  EXPECT_FLOAT_EQ(field->nowLogSumHeight(), sum);

  // A fourth message pushes the oldest out.
  Add(8, "Fourth");
  field->UpdateNewMessage();
  ASSERT_EQ(field->logs().size(), 3u);
  EXPECT_EQ(field->logs().back().m_Data->Payload->ToString(), room->LogDatas[1]->Payload->ToString());

  // Another room without messages is empty, however high the last one was.
  room->ClearLog();
  field->UpdateAllMessage();
  EXPECT_TRUE(field->logs().empty());
  EXPECT_EQ(field->nowLogSumHeight(), 0);
  EXPECT_FALSE(field->e_ScrollWindowScrollRect->vertical_bar->node()->active());
}

// A message that arrives while the room is open blinks as new, except the club's own, which the server sends back to
// it as it does to everyone in the room.
TEST_F(ChatLogFieldTest, OnlyOtherClubsNewMessagesAreMarkedNew) {
  field->Initialize("Ashby", 0);
  field->UpdateAllMessage();
  Add(8, "Hello", "TEXT", true);
  Add(7, "Hi Ashby", "TEXT", true);
  field->UpdateNewMessage();
  bool other_marked = false, own_marked = false;
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    for (const auto& entry : field->logs()) {
      if (!entry.m_LogObj || !entry.m_LogObj->e_NewIconObj->active()) continue;
      (entry.m_Data->Uid == 7 ? own_marked : other_marked) = true;
    }
  }
  EXPECT_TRUE(other_marked);
  EXPECT_FALSE(own_marked);
}

// Where a message's balloon stands in the view.
float ScreenY(const ChatWindowLogField& field, size_t entry) {
  const auto& balloon = field.logs().at(entry).m_LogObj;
  return balloon ? balloon->node()->Position().y : -1e9f;
}

TEST_F(ChatLogFieldTest, ANewMessageLeavesTheOlderOnesInViewWhereTheyStand) {
  SetTable<GameConstantDataManager>("name,value\nMAX_CHAT_MSG_NUM,100");
  for (int i = 0; i < 12; ++i) Add(8, "Message " + std::to_string(i));
  field->Initialize("Ashby", 0);
  field->UpdateAllMessage();
  Step();
  // Read older messages: the view a good way above the newest.
  field->e_ScrollWindowScrollRect->SetNormalizedY(0.5f);
  Step();
  const size_t shown = 5;
  const float before = ScreenY(*field, shown);
  ASSERT_GT(before, -1e9f);
  // A higher message than the newest arrives.
  Add(8, "A text long enough to wrap onto more lines than one in a balloon of six hundred, and then some more words");
  field->UpdateNewMessage();
  Step();
  EXPECT_FLOAT_EQ(ScreenY(*field, shown + 1), before);

  // At the bottom, a new message is scrolled to.
  field->e_ScrollWindowScrollRect->SetNormalizedY(0);
  Step();
  Add(8, "Latest");
  field->UpdateNewMessage();
  Step();
  EXPECT_NEAR(field->e_ScrollWindowScrollRect->NormalizedPosition().y, 0, 1e-4);
}

// How far apart two opaque colours are to the eye, from 1 to 21; 4.5 reads as body text.
float Contrast(const Color& a, const Color& b) {
  const auto luminance = [](const Color& c) {
    const auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
  };
  const float x = luminance(a), y = luminance(b);
  return (std::max(x, y) + 0.05f) / (std::min(x, y) + 0.05f);
}

// Every balloon's words read over its body, which lies over the window's card.
TEST(ChatWindowLook, BalloonTextsReadOverTheirBodies) {
  const Ref<Node> window = platform::FindTemplate("Common/MenuCommon/Chat");
  ASSERT_TRUE(window);
  const Color card = Color::Named("panel");
  for (const char* balloon : {"ownBalloon", "otherBalloon"}) {
    const Ref<Node> body = window->FindDeep(balloon)->Find("Root/Body");
    ASSERT_TRUE(body) << balloon;
    const Color fill = body->Get<platform::Image>()->color;
    const Color under = card * (1 - fill.a) + fill.WithAlpha(1) * fill.a;
    const Color ink = body->Find("Comment")->Get<platform::Text>()->color;
    EXPECT_GE(Contrast(ink, under.WithAlpha(1)), 4.5f) << balloon;
  }
}

}  // namespace
