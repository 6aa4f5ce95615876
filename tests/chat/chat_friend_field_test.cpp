/*
 * Checks how the chat window's friend list orders, pages and selects friends, on a small layout
 * built for it alone. The fixture starts from an empty ChatData, clones the layout and takes the
 * list's component from it. AddFriend fills two places: the fixture's vector of users, and
 * ChatData with the matching rooms. Each test adds its friends first and then hands the vector to
 * Initialize by pointer, so the results can be read from the vector, the component's fields and
 * the panels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/chat_data.h"
#include "chat/chat_window.h"
#include "core/other_user.h"
#include "platform/scene/layout.h"
#include "platform/ui/text.h"
#include "tests/support/game_test.h"

namespace {

// The friend list alone, with the window's own panel parts.
constexpr const char* kField = R"(<canvas>
  <card id="friends" size="420 600">
    <ChatWindowFriendField e_TextFriendNotFound="#none" e_TextTitle="#title" e_TextPage="#page" e_TextPageMax="#max"
                           e_TextPageSlash="#slash" e_PageArrowLeft="#prev" e_PageArrowRight="#next"
                           e_FieldRect="#list/Viewport/Content" e_MaskRect="#list/Viewport" e_MaskScrollRect="#list"
                           e_baseFriendPanel="#panel"/>
    <text id="title"/><text id="page"/><text id="slash"/><text id="max"/><text id="none"/>
    <node id="prev" size="10 10"/><node id="next" size="10 10"/>
    <scroll-area id="list" height="400">
      <tile id="panel" name="Panel" anchor="fill-top" height="88">
        <ChatWindowFriendObject e_RectTransform="." e_Button="." e_Emblem="./Emblem" e_Nationality="./Flag"
                                e_TextLv="./Level" e_TextChatName="./ChatName" e_TextClubName="./ClubName"
                                e_TextLastLogin="./Time" e_TextLastLoginBase="./Time" e_NewAraival="./Unread"
                                e_Aura="./Aura"/>
        <node name="Aura" size="4 4"/><image name="Emblem" size="8 8"/><image name="Flag" size="8 8"/>
        <text name="ClubName" anchor="top-left" size="250 28"/><text name="ChatName" size="100 20"/>
        <text name="Level" size="60 20"/><text name="Time" size="200 20"/><node name="Unread" size="8 8"/>
      </tile>
    </scroll-area>
  </card>
</canvas>)";

class ChatFriendFieldTest : public GameTest {
 protected:
  // ChatData is shared by the whole process and the tests reuse the ids from 1 up, so a room "r1"
  // left by an earlier test could be taken for this one's.
  ChatFriendFieldTest() {
    *ChatData::Instance() = ChatData();
    root = platform::BuildTemplate(kField, "chat_friend_field_test.xml")->Clone();
    Step(2);
    field = root->FindDeep("friends")->Get<ChatWindowFriendField>();
  }

  // A friend with a room: unread messages and the room's time.
  void AddFriend(int id, const std::string& name, int unread, int64_t time) {
    auto user = std::make_shared<OtherUser>();
    user->user_id = id;
    user->club_name = name;
    // Must equal the rid of the room below, which is how a friend finds his unread count and time:
    // id 4 gives "r4" in both.
    user->friend_chat_room_no = "r" + std::to_string(id);
    friends.push_back(user);
    auto room = std::make_shared<ChatRoomData>(
        platform::Json::Parse(R"({"rid":"r)" + std::to_string(id) + R"(","unread":)" + std::to_string(unread) +
                              R"(,"timestamp":)" + std::to_string(time) + R"(,"target":{"id":)" + std::to_string(id) +
                              R"(,"type":"direct"}})")
            .value());
    ChatData::Instance()->AddRoom(room);
  }

  // Reads the fixture's own vector, not the panels: Initialize sorts the list it is pointed to in
  // place.
  std::vector<std::string> Order() const {
    std::vector<std::string> names;
    for (const auto& user : friends) names.push_back(user->club_name);
    return names;
  }

  int ActivePanels() const {
    int active = 0;
    for (const Ref<Node>& child : root->FindDeep("list")->FindDeep("Content")->Children()) {
      if (child->active()) ++active;
    }
    return active;
  }

  Ref<Node> root;
  Ref<ChatWindowFriendField> field;
  std::vector<std::shared_ptr<OtherUser>> friends;
};

TEST_F(ChatFriendFieldTest, UnreadRoomsComeFirstThenTheLatestThenTheNames) {
  // Late leads with its unread messages despite the oldest time, 50. Mid follows with 300. Alpha
  // and Zeta tie at 100, so the name decides against the order of adding. Lost comes after Zeta
  // although its name sorts earlier.
  AddFriend(1, "Zeta", 0, 100);
  AddFriend(2, "Alpha", 0, 100);
  AddFriend(3, "Mid", 0, 300);
  AddFriend(4, "Late", 2, 50);
  // A friend whose room number names no room counts as a room without messages.
  auto lost = std::make_shared<OtherUser>();
  lost->user_id = 5;
  lost->club_name = "Lost";
  friends.push_back(lost);
  field->Initialize(&friends);
  EXPECT_EQ(Order(), (std::vector<std::string>{"Late", "Mid", "Alpha", "Zeta", "Lost"}));
  EXPECT_FALSE(field->e_TextFriendNotFound->node()->active());
  EXPECT_FALSE(field->e_PageArrowRight->active());
  EXPECT_FALSE(field->e_TextPage->node()->active()) << "one page tells no page";
  EXPECT_FALSE(field->e_TextPageMax->node()->active());
}

TEST_F(ChatFriendFieldTest, ThirtyOneFriendsMakeTwoPagesOnTenPanels) {
  // Times fall from 999 to 969 as the ids rise, so sorting keeps the order of adding and
  // friends.back() stays id 31.
  for (int id = 1; id <= 31; ++id) AddFriend(id, "Club " + std::to_string(100 + id), 0, 1000 - id);
  field->Initialize(&friends);
  Step();
  EXPECT_EQ(field->m_maxPage, 2);
  EXPECT_TRUE(field->e_PageArrowLeft->active());
  EXPECT_TRUE(field->e_PageArrowRight->active());
  EXPECT_TRUE(field->e_TextPage->node()->active());
  EXPECT_TRUE(field->e_TextPageMax->node()->active());
  // The first page holds 30 friends, but the list is 400 high and a panel 88, so about five are in
  // view at once.
  EXPECT_LE(ActivePanels(), ChatWindowFriendField::CACHE_PANEL_NUM);
  EXPECT_GT(ActivePanels(), 0);

  // Paging stops at the first page and does not wrap round to the last.
  field->OnPrev();
  EXPECT_EQ(field->m_nowPageIdx, 0);
  // The last friend is on the second page, alone, and selected.
  field->SelectPanel(friends.back(), true);
  Step();
  // The index counts from 0 while m_maxPage counts pages, so 1 is the last of two.
  EXPECT_EQ(field->m_nowPageIdx, 1);
  EXPECT_EQ(field->m_selectedUid, 31);
  EXPECT_EQ(ActivePanels(), 1);
  field->OnNext();
  EXPECT_EQ(field->m_nowPageIdx, 1);
  field->OnPrev();
  EXPECT_EQ(field->m_nowPageIdx, 0);
  // Turning the page keeps the selection, even though friend 31 is not on this page.
  EXPECT_EQ(field->m_selectedUid, 31);
}

}  // namespace
