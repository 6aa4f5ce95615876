#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "platform/base/date_time.h"
#include "platform/scene/animator.h"
#include "platform/scene/layout.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/ui_test.h"
#include "tools/harness/content.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/search_dialog.h"
#include "union/union_free_make.h"
#include "union/union_free_offer.h"
#include "union/union_free_top.h"
#include "union/union_log.h"
#include "union/union_member.h"
#include "union/union_member_windows.h"
#include "union/union_message_window.h"
#include "union/union_messenger.h"
#include "union/union_panel_manager.h"
#include "union/union_search_menu.h"
#include "union/union_utility.h"

namespace {

using UnionClient::UnionMemberPanel;
using Button = UnionMemberPanel::ButtonType;
using Disp = UnionClient::UnionMemberDispType;
using Position = UnionUtility::UnionPosition;

// The chat room of a new union is named by the local time on the 12-hour clock, with no AM or PM.
TEST(UnionFreeMakeTest, TheChatRoomIsNamedByTheTwelveHourClock) {
  const std::pair<const char*, const char*> times[] = {
      {"2024-03-02 15:07:09", "dummy_union_room_id_2024/03/02_03:07:09"},
      {"2024-03-02 00:30:00", "dummy_union_room_id_2024/03/02_12:30:00"},
      {"2024-12-31 12:00:05", "dummy_union_room_id_2024/12/31_12:00:05"},
  };
  for (const auto& [time, expected] : times) {
    platform::DateTime local;
    ASSERT_TRUE(platform::DateTime::TryParse(time, local));
    EXPECT_EQ(UnionClient::UnionFreeMake::MakeChatRoomId(local), expected) << time;
  }
}

int P(Position position) { return static_cast<int>(position); }

// Which action buttons a row shows, by the viewer's role, the row's club's role and whether it is the viewer's own.
TEST(UnionMemberPanelTest, TheButtonsFollowBothRoles) {
  struct Case {
    const char* what;
    Button type;
    Position viewer, target;
    bool own_row;
    int blank;
    bool shown;
  };
  const Case cases[] = {
      {"the leader expels a member", Button::DISCHAGE, Position::LEADER, Position::NO_POSITION, false, 1, true},
      {"nobody expels the leader", Button::DISCHAGE, Position::SUB_LEADER1, Position::LEADER, false, 1, false},
      {"nobody expels themselves", Button::DISCHAGE, Position::SUB_LEADER1, Position::SUB_LEADER1, true, 1, false},
      {"a free slot takes a member", Button::APPOINT_SUB_LEADER, Position::LEADER, Position::NO_POSITION, false, 2,
       true},
      {"no free slot", Button::APPOINT_SUB_LEADER, Position::LEADER, Position::NO_POSITION, false, 0, false},
      {"a sub-leader is no candidate", Button::APPOINT_SUB_LEADER, Position::LEADER, Position::SUB_LEADER2, false, 1,
       false},
      {"the lead goes to a sub-leader", Button::APPOINT_LEADER, Position::LEADER, Position::SUB_LEADER2, false, 0,
       true},
      {"not to a plain member", Button::APPOINT_LEADER, Position::LEADER, Position::NO_POSITION, false, 0, false},
      {"a member without a role takes over", Button::DISMISS_LEADER, Position::NO_POSITION, Position::LEADER, false, 1,
       true},
      {"only from the leader", Button::DISMISS_LEADER, Position::NO_POSITION, Position::SUB_LEADER1, false, 1, false},
      {"a member without a role admits nobody", Button::APPROVAL, Position::NO_POSITION, Position::NO_DATA, false, 1,
       false},
      {"a sub-leader admits", Button::APPROVAL, Position::SUB_LEADER2, Position::NO_DATA, false, 1, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnionMemberPanel::IsShown(c.type, P(c.viewer), P(c.target), c.own_row, c.blank), c.shown) << c.what;
  }
  EXPECT_EQ(UnionMemberPanel::ButtonsOf(Disp::TO_JOIN)[0], Button::APPROVAL);
  EXPECT_EQ(UnionMemberPanel::ButtonsOf(Disp::TO_JOIN)[1], Button::DENIAL);
  EXPECT_EQ(UnionMemberPanel::ButtonsOf(Disp::DISMISS_LEADER)[2], Button::DISMISS_LEADER);
  EXPECT_EQ(UnionMemberPanel::ButtonsOf(Disp::MEMBER)[0], Button::NONE);
}

// The latest to play first; rows without a club, and missing rows, last.
TEST(GuildMemberSortTest, TheLastToPlayComesFirstAndEmptyRowsLast) {
  const auto member = [](const char* played_at) {
    auto row = std::make_shared<GuildMember>();
    row->other_user = std::make_shared<OtherUser>();
    row->other_user->played_at = played_at;
    return row;
  };
  const auto old = member("2030-05-01 10:00:00");
  const auto recent = member("2030-05-14 10:00:00");
  const auto gone = std::make_shared<GuildMember>();
  std::vector<std::shared_ptr<GuildMember>> rows = {nullptr, old, gone, recent};
  std::ranges::stable_sort(rows, GuildMemberToSortAtPlayedAt{});
  EXPECT_EQ(rows[0], recent);
  EXPECT_EQ(rows[1], old);
  EXPECT_EQ(rows[2], gone);
  EXPECT_EQ(rows[3], nullptr);
}

class UnionClubScreensTest : public GameTest {
 protected:
  UnionClubScreensTest() {
    harness::LoadSampleTables();
    auto user = std::make_shared<UserData>();
    user->user_id = 7;
    GameStateManager::mUserData.mValue() = user;
  }
  ~UnionClubScreensTest() override { UnionClient::UnionMessenger::DestroyInstance(); }

  template <class T>
  Ref<T> Open(const std::string& path) {
    root_ = platform::BuildTemplate("<canvas><include src=\"" + path + "\"/></canvas>", "test.xml")->Clone();
    Step(1);
    return root_->GetInChildren<T>(platform::Include::Inactive);
  }

  static UnionClient::UnionMessenger& Messenger() { return *UnionClient::UnionMessenger::Instance(); }

  static std::shared_ptr<GuildStatus> Offer(int guild_id) {
    auto status = std::make_shared<GuildStatus>();
    if (guild_id) {
      status->guild = std::make_shared<Guild>();
      status->guild->guild_id = guild_id;
      status->guild->guild_name = "Union " + std::to_string(guild_id);
    }
    return status;
  }

  Ref<Node> root_;
};

// A member row whose club is gone is an empty row without buttons, and tapping it opens nothing.
TEST_F(UnionClubScreensTest, AMemberRowWithoutItsClubIsEmpty) {
  const Ref<UnionClient::UnionMember> screen = Open<UnionClient::UnionMember>("Scene/Union/UnionMember");
  ASSERT_TRUE(screen);
  auto guild = std::make_shared<Guild>();
  guild->master_user_id = 7;
  guild->guild_member_count = 2;
  Messenger().mGuild() = guild;
  const Ref<Node> row = screen->e_RowTemplate->Clone(screen->e_GridLayout);
  row->SetActive(true);
  const Ref<UnionMemberPanel> panel = row->Get<UnionMemberPanel>();
  panel->DataSet(0, std::make_shared<GuildMember>(), Disp::TO_JOIN);
  for (int button = 0; button < 3; ++button) EXPECT_FALSE(panel->IsButtonShown(button)) << button;
  EXPECT_TRUE(panel->e_ClubNameText->text().empty());
  screen->callbackMemberPanelButton(panel->Data());
  Step(1);
}

// A club card whose club is gone opens empty, with neither a name nor a user number.
TEST_F(UnionClubScreensTest, AnInvitationCardWithoutItsClubIsEmpty) {
  Step(1);
  DialogManager::GetInstance()->CallUnionInvitationDialog(UnionInvitationWindowType::INVITATION, GuildScoutUser{},
                                                          nullptr);
  Step(2);
  const auto windows = platform::World::FindAll<UnionClient::UnionInvitationWindow>();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_TRUE(windows.front()->e_ClubNameText->text().empty());
  EXPECT_FALSE(windows.front()->e_InfoOfferBase->active());
  windows.front()->ClickClose();
  Step(2);
}

// Offers whose union is gone have no row; the offers are read again as the club's invitations.
TEST_F(UnionClubScreensTest, TheOfferListSkipsGoneUnionsAndReloadsTheInvitations) {
  Messenger().mGuildScoutUser() = std::make_shared<GuildScoutUser>();
  Messenger().mGuildStatuses() = {Offer(3), Offer(0), nullptr, Offer(4)};
  const Ref<UnionClient::UnionFreeOfferList> list =
      Open<UnionClient::UnionFreeOfferList>("Scene/Union/UnionFreeOfferList");
  ASSERT_TRUE(list);
  list->Init(nullptr);
  EXPECT_EQ(list->RowCount(), 2);

  PreparedReplies replies;
  replies.Add(R"({"guild_statuses": null, "guild_scout_user": {"hope_stance": 1}})");
  list->OfferListUpdate();
  WaitForTransport();
  Step(1);
  ASSERT_FALSE(replies.sent.empty());
  EXPECT_EQ(replies.sent.back().body["type"].AsInt(),
            GameConstantDataManager::Get("GUILD_USER_PROPOSAL_TYPE_SCOUT")->intValue);
  EXPECT_EQ(list->GetState(), UnionClient::UnionFreeOfferList::State::NONE);
  EXPECT_EQ(list->RowCount(), 2) << "a reply without a list keeps the offers";

  // The top's offer badge counts the same two offers.
  const Ref<UnionClient::UnionFreeTop> top = Open<UnionClient::UnionFreeTop>("Scene/Union/UnionFreeTop");
  ASSERT_TRUE(top);
  top->Init(nullptr);
  Step(1);
  const Ref<UnionClient::UnionFreeTopPanel>& offer_panel =
      top->e_PanelList.at(static_cast<int>(UnionClient::UnionFreeTop::PanelType::OFFER));
  EXPECT_TRUE(offer_panel->e_ObjBadge->active());
  EXPECT_EQ(offer_panel->e_TextBadge->text(), "2");
}

// With no application the first visit lands on the search, with its dialog open; the list is empty even though the
// reply named no list and none was cached.
TEST_F(UnionClubScreensTest, TheFirstVisitWithoutApplicationsLandsOnTheSearch) {
  const Ref<UnionClient::UnionSearchMenu> menu = Open<UnionClient::UnionSearchMenu>("Scene/Union/UnionSearchMenu");
  ASSERT_TRUE(menu);
  PreparedReplies replies;
  replies.Add(R"({"guild_statuses": null, "guild_scout_user": null})");
  menu->Init(UnionClient::UnionSearchMenu::Mode::FREE_SEARCH, nullptr);
  for (int i = 0; i < 10 && !DialogManager::GetInstance()->IsExistSearchDialog(); ++i) {
    WaitForTransport();
    Step(1);
  }
  EXPECT_EQ(menu->GetToggleType(), UnionClient::UnionSearchMenu::ToggleType::SEARCH);
  EXPECT_TRUE(DialogManager::GetInstance()->IsExistSearchDialog());
  EXPECT_EQ(menu->RowCount(), 0);
}

// The message window: an untouched close ends at once as cancelled; after typing it asks, and "no" goes back to
// editing; a forbidden word is refused, and an accepted text ends the window.
TEST_F(UnionClubScreensTest, TheMessageWindowAsksBeforeItDropsAnEdit) {
  const Ref<UnionClient::UnionMessageWindow> window =
      Open<UnionClient::UnionMessageWindow>("Scene/Union/UnionMessageWindow");
  ASSERT_TRUE(window);
  window->e_InputMessage->SetTextSilently("We play on Sundays");
  window->Open();
  Step(1);
  window->OnClickClose();
  Step(1);
  EXPECT_TRUE(window->IsCancel());

  window->Close();
  window->Open();
  Step(1);
  window->e_InputMessage->SetText("We play on Mondays");
  window->OnClickClose();
  Step(2);
  ASSERT_TRUE(OpenDialog());
  AnswerDialog(BaseDialog::Result::No);
  Step(2);
  EXPECT_EQ(window->GetState(), UnionClient::UnionMessageWindow::STATE::IDLE);
  EXPECT_FALSE(window->IsEnd());

  window->e_InputMessage->SetText("You idiots");
  window->OnClickUpdate();
  Step(2);
  ASSERT_TRUE(OpenDialog());
  AnswerDialog(BaseDialog::Result::Ok);
  Step(2);
  EXPECT_FALSE(window->IsEnd());
  window->e_InputMessage->SetText("");
  window->OnClickUpdate();
  Step(2);
  EXPECT_TRUE(window->IsEnd());
  EXPECT_FALSE(window->IsCancel());
}

}  // namespace

namespace {

class UnionPanelManagerTest : public UiTest {
 protected:
  void SetUp() override {
    Show(R"(<scroll-row id="strip" size="600 200" gap="40" padding="0 300">
              <node size="200 200"><node id="a" anchor="fill" animator="Scene/Cup/Anim/PanelScale"/></node>
              <node size="200 200"><node id="b" anchor="fill" animator="Scene/Cup/Anim/PanelScale"/></node>
              <node size="200 200"><node id="c" anchor="fill" animator="Scene/Cup/Anim/PanelScale"/></node>
            </scroll-row>
            <UnionPanelManager e_ScrollRect="#strip" e_PanelList="#a #b #c"/>)");
    manager = root->GetInChildren<UnionPanelManager>();
    driver.Step(2);
  }
  // How far the panel's middle lies from the strip's.
  float Off(const char* panel) {
    const Ref<Node> node = Named(panel);
    const Ref<Node> view = Named("strip");
    return node->ToWorld({node->LocalRect().center(), 0}).x - view->ToWorld({view->LocalRect().center(), 0}).x;
  }

  Ref<UnionPanelManager> manager;
};

// Each panel sits in a holder of its own, as on the top, so that drawing it in front keeps the strip's order. The
// remembered panel starts in the middle, enlarged; a panel outside the list moves nothing; a chosen panel is
// glided to, a tenth of the gap at a time, and takes over the enlargement.
TEST_F(UnionPanelManagerTest, TheStripStartsOnAPanelAndGlidesToAnother) {
  manager->InitScrollForcus(1);
  driver.Step(2);
  EXPECT_NEAR(Off("b"), 0, 1);
  EXPECT_EQ(manager->CurrentIndex(), 1);
  manager->InitScrollForcus(3);
  manager->InitScrollForcus(-1);
  driver.Step(1);
  EXPECT_NEAR(Off("b"), 0, 1);

  const float gap = Off("c");
  manager->AutoScroll(2);
  driver.Step(1);
  EXPECT_NEAR(Off("c"), gap * 0.9f, 2);
  driver.Step(60);
  EXPECT_NEAR(Off("c"), 0, 2);
  EXPECT_EQ(manager->CurrentIndex(), 2);
  EXPECT_TRUE(Named("c")->Get<platform::Animator>()->IsIn("ScaleBig"));
  EXPECT_TRUE(Named("b")->Get<platform::Animator>()->IsIn("ScaleSmall"));
}

}  // namespace
