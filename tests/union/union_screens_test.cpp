/*
 * Drives the union screens, windows and helpers headlessly: a fixture signs in user 1, makes that
 * user the leader of a one-member union and puts the union into the shared messenger. Tests change
 * the union, tables or messenger first, then build a panel or dialog, because the widgets are
 * filled from that state when initialised. Server traffic is scripted by queuing replies before
 * the action that sends the request, then waiting for the transport and stepping frames so that
 * the result reaches the screen. Checks then read widget texts, visibility, the open dialog, the
 * sent requests and the state the scene is to enter next.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "api/union_cup_records.h"
#include "avatar/club_info_client.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/text_data.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"
#include "tools/harness/driver.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/choice_window.h"
#include "union/guild.h"
#include "union/union_design_select_window.h"
#include "union/union_info.h"
#include "union/union_info_window.h"
#include "union/union_lobby.h"
#include "union/union_log.h"
#include "union/union_messenger.h"
#include "union/union_scene.h"
#include "union/union_trophy_room.h"
#include "union/union_utility.h"

namespace {

using UnionClient::UnionInfo;
using UnionClient::UnionLobby;
using UnionClient::UnionMessenger;
using Status = Network::StatusCode;

std::string Text(const char* key) { return TextDataManager::Change(key); }

// Expected texts are built from the same text table as the screens use, so a test checks the
// choice of key and its arguments rather than a fixed wording.
template <class... Args>
std::string Format(const char* key, const Args&... args) {
  return Utility::StringFormat(Text(key), args...);
}

// A value left out stays unset rather than zero, which is how the log tests build entries that
// lack a needed number. The date is readable, so a test that wants a bad one has to overwrite it.
std::shared_ptr<GuildNotice> Notice(int type, std::optional<int> value1 = {}, std::optional<int> value2 = {}) {
  auto notice = std::make_shared<GuildNotice>();
  notice->guild_notice_type = type;
  notice->target_club_name = "Ashby Town";
  notice->guild_target_value1 = value1;
  notice->guild_target_value2 = value2;
  notice->display_date = "2030-05-15 10:00:00";
  return notice;
}

// Every entry is its own object of type 1, the kind that needs only the club name, so a full page
// can be made without any trophy table.
std::vector<std::shared_ptr<GuildNotice>> Notices(int count) {
  std::vector<std::shared_ptr<GuildNotice>> page;
  for (int i = 0; i < count; ++i) page.push_back(Notice(1));
  return page;
}

// GoogleTest builds a new fixture for each test, so changes to the union or the scene do not carry
// over. The messenger is a singleton and needs the explicit teardown below.
class UnionScreensTest : public GameTest {
 protected:
  UnionScreensTest() {
    InstallSampleContent({"trophy", "emblem_guild"});
    SignInSampleUser(1);
    // Widgets translate their keys through the same lookup as Text(), so the texts they show can
    // be compared with it directly.
    platform::Text::SetTranslator(&TextDataManager::Change);
    guild = std::make_shared<Guild>();
    guild->guild_id = 7;
    guild->guild_name = "Harbour Union";
    // The master is the signed-in user, so by default the screens show the leader's view. Tests
    // for an ordinary member move this id to 5.
    guild->master_user_id = 1;
    guild->guild_member_count = 1;
    guild->nationality_id = 1;
    guild->guild_stance_id = 1;
    guild->field_guild_uniform_items = std::make_shared<FieldGuildUniformItems>();
    // Shirt 2 is the value that a refused save has to restore, and it is one of the two shirts
    // that OpenShirtChooser puts in the union's stock.
    guild->field_guild_uniform_items->shirt_guild_item_id = 2;
    guild->keeper_guild_uniform_items = std::make_shared<KeeperGuildUniformItems>();
    // The messenger holds the same object as the fixture, not a copy, so a later write through
    // `guild` is seen by the screens and a screen's write is seen by the test.
    messenger().mGuild() = guild;
    const Ref<Node> root = Node::Create("Guild");
    scene = root->Add<UnionScene>();
    root->SetActive(true);
  }
  // Without this the singleton would live on into the next test with this union and its log still
  // in it.
  ~UnionScreensTest() override { UnionMessenger::DestroyInstance(); }

  static UnionMessenger& messenger() { return *UnionMessenger::Instance(); }

  // The panel is hung under the scene's node and initialised by hand, then given one frame. State
  // that Init reads must be set before this call; a later change needs another Init(scene), as
  // some tests do.
  template <class T>
  Ref<T> Panel(const char* path) {
    const Ref<T> panel = platform::Instantiate(path, scene->node())->Get<T>();
    panel->Init(scene);
    driver.Step(1);
    return panel;
  }

  // The union owns a blue and a red shirt: the field shirt's chooser opens on them, and the save that follows is
  // answered with `save`.
  void OpenShirtChooser(const Ref<UnionInfo>& info, PreparedReplies& replies, Status save) {
    SetTable<GuildItemsDataManager>(
        "id,name,category,avatar_part_type,avatar_player_type\n2,Blue shirt,1,1,0\n6,Red shirt,1,1,0");
    // Replies are used up in order: this stock list answers the opening of the chooser, and the
    // status queued after it stays waiting until the caller confirms a save.
    replies.Add(R"({"items": [{"guild_item_id": 2, "category": 1, "cnt": 1},
                              {"guild_item_id": 6, "category": 1, "cnt": 1}]})");
    replies.AddStatus(save);
    info->OnClickShirtFP();
    WaitForTransport();
    driver.Step(3);
  }

  std::shared_ptr<Guild> guild;
  Ref<UnionScene> scene;
  harness::Driver driver;
};

// ---- The log

TEST_F(UnionScreensTest, ALogLineSaysWhatHappenedAndAMissingValueLeavesItEmpty) {
  SetTable<GuildAchievementDataManager>(
      "id,guild_achievement_type,value1,name\n1,1,5,Members 5\n2,1,10,Members 10\n3,2,30,Days together 30");
  EXPECT_EQ(ActiveLogPanel::GetNoticeText(*Notice(1)), Format("MSG_GUILD_T_ACTLOG1", "Ashby Town"));
  // A trophy line is given the trophy room's page (the achievement's type), the trophy's place on it and its name,
  // which the line says: "trophy 1 on page 5" told nothing without the room beside it.
  EXPECT_EQ(ActiveLogPanel::GetNoticeText(*Notice(8, 2)), Format("MSG_GUILD_T_ACTLOG7", 1, 2, "Members 10"));
  // Trophy 3 is the only row of type 2, so it reads page 2, place 1. Trophy 2 above is the second
  // row of type 1, hence page 1, place 2.
  EXPECT_EQ(ActiveLogPanel::GetNoticeText(*Notice(8, 3)), Format("MSG_GUILD_T_ACTLOG7", 2, 1, "Days together 30"));
  EXPECT_NE(ActiveLogPanel::GetNoticeText(*Notice(8, 3)).find("Days together 30"), std::string::npos);
  // A trophy that the tables do not hold, a cup entry without its rank, no type: nothing to say, and no crash.
  EXPECT_EQ(ActiveLogPanel::GetNoticeText(*Notice(8, 99)), "");
  EXPECT_EQ(ActiveLogPanel::GetNoticeText(*Notice(8)), "");
  // Type 7 is the cup entry: its first value is given here, but one value alone is not enough to
  // make a line.
  EXPECT_EQ(ActiveLogPanel::GetNoticeText(*Notice(7, 1)), "");
  EXPECT_EQ(ActiveLogPanel::GetNoticeText(*Notice(13)), "");
  // A date that cannot be parsed gives an empty string instead of an exception, so one bad entry
  // cannot break the whole log.
  auto unreadable = Notice(1);
  unreadable->display_date = "yesterday";
  EXPECT_EQ(ActiveLogPanel::GetNoticeDate(*unreadable), "");
  EXPECT_NE(ActiveLogPanel::GetNoticeDate(*Notice(1)), "");
}

TEST_F(UnionScreensTest, TheLogWindowPagesItsEntriesAndAsksForTheNextPage) {
  const int per_page = UnionLogPageSize();
  ASSERT_GT(per_page, 0);
  std::vector<int> asked;
  // The dialog call takes a vector of plain notices while Renew takes one of shared pointers, so
  // the first page is copied out element by element.
  std::vector<GuildNotice> first;
  for (const auto& notice : Notices(per_page)) first.push_back(*notice);
  // The total is two full pages and 5 entries more. With a page of 20, for example, that is 45
  // entries and so 3 pages. The callback receives the offset of the page wanted, not its number.
  DialogManager::GetInstance()->CallUnionLogDialog("Log", &first, 2 * per_page + 5, nullptr,
                                                   [&](int offset) { asked.push_back(offset); });
  driver.Step(2);
  const auto window = platform::World::FindAll<UnionLogWindow>().front();
  EXPECT_EQ(window->RowCount(), per_page);
  EXPECT_EQ(window->e_TextPageAllNum->text(), "3");
  EXPECT_FALSE(window->e_ObjArrowLeft->active());
  EXPECT_TRUE(window->e_ObjArrowRight->active());
  const auto last = Notices(5);
  // The third argument is the offset of the first entry shown, so 2 * per_page is the third page.
  // Being the last, it loses its right arrow and gains the left one.
  window->Renew(&last, 2 * per_page + 5, 2 * per_page);
  EXPECT_EQ(window->e_TextPageNum->text(), "3");
  EXPECT_EQ(window->RowCount(), 5);
  EXPECT_TRUE(window->e_ObjArrowLeft->active());
  EXPECT_FALSE(window->e_ObjArrowRight->active());
  // One step back from offset 2 * per_page asks for per_page. Exactly one request is expected, so
  // drawing the pages must not have asked for anything itself.
  window->ClickButtonLogArrowLeft();
  EXPECT_EQ(asked, std::vector<int>{per_page});
  // A null page with a total of zero still reads 1 of 1, never 0 pages, and leaves no arrow to
  // press.
  window->Renew(nullptr, 0, 0);
  EXPECT_EQ(window->e_TextPageNum->text(), "1");
  EXPECT_EQ(window->e_TextPageAllNum->text(), "1");
  EXPECT_FALSE(window->e_ObjArrowLeft->active());
  EXPECT_FALSE(window->e_ObjArrowRight->active());
  // Back is a result without a button of its own, so asking for its button throws rather than
  // returning an empty reference.
  EXPECT_THROW(window->GetButton(static_cast<int>(UnionLogWindow::Result::Back)), std::invalid_argument);
}

// ---- The utility

TEST_F(UnionScreensTest, UnionTextsAreCutToTheirWidthAndChecked) {
  EXPECT_EQ(UnionUtility::LimitUnionName(std::nullopt), "");
  // Width is counted, not letters: twenty ASCII letters fit exactly, while eleven é are cut to
  // ten, so each é takes two of the twenty units.
  EXPECT_EQ(UnionUtility::LimitUnionName("abcdefghijklmnopqrst"), "abcdefghijklmnopqrst");
  EXPECT_EQ(UnionUtility::LimitUnionName("ééééééééééé"), "éééééééééé");
  // A limit of 0 means no limit, not an empty result.
  EXPECT_EQ(UnionUtility::limitText("long text", 0), "long text");
  using Check = UnionUtility::TextCheckResult;
  EXPECT_EQ(UnionUtility::CheckUnionNameText(""), Check::NG_EMPTY);
  // A name of spaces is refused with another result than an empty one. A comment, unlike a name,
  // may be left empty.
  EXPECT_EQ(UnionUtility::CheckUnionNameText("   "), Check::NG_ETC);
  EXPECT_EQ(UnionUtility::CheckUnionNameText("Harbour"), Check::OK);
  EXPECT_EQ(UnionUtility::CheckUnionCommentText(""), Check::OK);
}

TEST_F(UnionScreensTest, AClubsPlaceInItsUnionDecidesWhatItMayDo) {
  // Dropping the messenger that the constructor filled gives the case of a club without union
  // data. The next messenger() call makes a new one, which has to be given the union again.
  UnionMessenger::DestroyInstance();
  EXPECT_EQ(UnionUtility::CheckUnionPosition(1), UnionUtility::UnionPosition::NO_DATA);
  EXPECT_EQ(UnionUtility::GetBlankSubLeaderPosition(), 0);
  messenger().mGuild() = guild;
  guild->sub_master1_user_id = 2;
  EXPECT_EQ(UnionUtility::CheckUnionPosition(1), UnionUtility::UnionPosition::LEADER);
  EXPECT_EQ(UnionUtility::CheckUnionPosition(2), UnionUtility::UnionPosition::SUB_LEADER1);
  EXPECT_EQ(UnionUtility::CheckUnionPosition(3), UnionUtility::UnionPosition::NO_POSITION);
  // Leading and leaving exclude each other: the leader may disband but not leave, and a sub-leader
  // may leave. Editing is open to the sub-leader too, but not to user 3, who holds no position.
  EXPECT_TRUE(UnionUtility::IsDisband(1));
  EXPECT_FALSE(UnionUtility::IsLeave(1));
  EXPECT_TRUE(UnionUtility::IsLeave(2));
  EXPECT_TRUE(UnionUtility::IsGuildEdit(2));
  EXPECT_FALSE(UnionUtility::IsGuildEdit(3));
  // The answer is the number of the free sub-leader seat: seat 1 is taken by user 2, so it is 2.
  // Once both are filled it is 0, the same value as without a union.
  EXPECT_EQ(UnionUtility::GetBlankSubLeaderPosition(), 2);
  guild->sub_master2_user_id = 3;
  EXPECT_EQ(UnionUtility::GetBlankSubLeaderPosition(), 0);
  GuildCupResult result;
  // The null in the middle must be skipped, and the last member adds nothing as its points are
  // left at their default.
  result.guild_cup_members = {std::make_shared<GuildCupMember>(), nullptr, std::make_shared<GuildCupMember>()};
  result.guild_cup_members[0]->week_max_point = 30;
  EXPECT_EQ(UnionUtility::GetTotalGuildGetNonBonusPoint(&result), 30);
  // The bonus is what remains after the members' own points are taken away. No total is set on the
  // result, so 0 - 30 gives -30; the value is not held at zero. A null result gives 0.
  EXPECT_EQ(UnionUtility::GetTotalGuildGetBonusPoint(&result), -30);
  EXPECT_EQ(UnionUtility::GetTotalGuildGetBonusPoint(nullptr), 0);
}

// ---- The trophy room

TEST_F(UnionScreensTest, TheTrophyRoomLightsWhatWasWonAndDarkensTheNextOne) {
  // The rows of type 1 are deliberately out of order, 5, 10, 8, so that the next trophy by value
  // differs from the next row. Types 2 to 4 have no rows at all.
  SetTable<GuildAchievementDataManager>("id,guild_achievement_type,value1\n1,1,5\n2,1,10\n3,1,8\n4,5,1\n5,5,2");
  const auto room = Panel<UnionTrophyRoom>("Scene/Union/UnionTrophyRoom");
  auto won = std::make_shared<GuildGetAchievement>();
  won->guild_achievement_id = 1;
  won->achievement_at = "2030-05-01 12:00:00";
  // Collects the indices of the visible slots. Slots follow the order of the table rows, so the
  // trophy of 8, the third row, is slot 2 even though it comes second by value.
  const auto shown = [&] {
    std::vector<int> slots;
    for (int i = 0; i < static_cast<int>(room->eTrophyParentObj.size()); ++i)
      if (room->eTrophyParentObj[i]->active()) slots.push_back(i);
    return slots;
  };
  // Nothing won: only the cheapest trophy, dark.
  room->SetData({}, {}, true);
  EXPECT_EQ(shown(), std::vector<int>{0});
  EXPECT_EQ(room->eTrophyImage[0]->color, room->eTrophyNonActiveColor);
  // The first won: it is lit, and the next is the one of 8, not the later row of 10.
  room->SetData({won}, {}, true);
  EXPECT_EQ(shown(), (std::vector<int>{0, 2}));
  EXPECT_EQ(room->eTrophyImage[0]->color, room->eTrophyDefaultColor);
  EXPECT_TRUE(room->eTrophyButton[0]->interactable());
  // The argument does not count from zero as the slot arrays do: the won trophy is 1 here and slot
  // 0 above. Only a won trophy has a date.
  const auto [info, date] = room->TrophyInfo(1);
  EXPECT_NE(date, "");
  EXPECT_EQ(room->TrophyInfo(2).second, "");
  // Another union's room shows the same, and nothing opens.
  room->SetData({won}, {}, false);
  EXPECT_FALSE(room->eTrophyButton[0]->interactable());
  // Left from the first page is the last.
  room->ClickLeftArrow();
  driver.Step(30);
  // Pages count from 0, so going left from page 0 wraps to 4, the page of achievement type 5. The
  // thirty frames before this give the page change time to finish.
  EXPECT_EQ(room->GetPage(), 4);
}

// ---- The lobby

TEST_F(UnionScreensTest, AnEmptyLogShowsOnePageAndAFailedPageKeepsThePageShown) {
  // The accessors return references, so the messenger's own log is set by plain assignment. The
  // lobby reads it in Init, which is why Init is called again after the entries change below.
  messenger().mNoticeTotalCountMy() = 0;
  auto lobby = Panel<UnionLobby>("Scene/Union/UnionLobby");
  EXPECT_TRUE(lobby->e_ObjNoLogText->active());
  EXPECT_EQ(lobby->e_TextPageAllNum->text(), "1");
  EXPECT_FALSE(lobby->e_ObjArrowLeft->active());
  EXPECT_FALSE(lobby->e_ObjArrowRight->active());

  const int per_page = UnionLogPageSize();
  messenger().mGuildNoticeMy() = Notices(per_page);
  messenger().mNoticeTotalCountMy() = per_page + 3;
  lobby->Init(scene);
  EXPECT_EQ(lobby->MaxLogPage(), 2);
  EXPECT_TRUE(lobby->e_ObjArrowRight->active());
  PreparedReplies replies;
  // The first click is refused. The page number must move only once a page has arrived, or the
  // lobby would show page 2 over the entries of page 1.
  replies.AddStatus(Status::GUILD_NOT_BELONG);
  lobby->ClickButtonLogArrowRight();
  WaitForTransport();
  driver.Step(2);
  // CurrentLogPage counts from 0 while the text beside it counts from 1, so page 0 reads "1" and
  // page 1 reads "2".
  EXPECT_EQ(lobby->CurrentLogPage(), 0);
  EXPECT_EQ(lobby->e_TextPageNum->text(), "1");
  replies.Add(R"({"guild_notice": [{"guild_notice_type": 2, "target_user_id": 3, "target_club_name": "Ashby",
                  "guild_id": 7, "guild_name": "Harbour Union", "guild_target_value1": null,
                  "guild_target_value2": null, "guild_target_value3": null, "display_date": "2030-05-15 10:00:00"}],
                  "total_count": 23})");
  lobby->ClickButtonLogArrowRight();
  WaitForTransport();
  driver.Step(2);
  EXPECT_EQ(lobby->CurrentLogPage(), 1);
  EXPECT_EQ(lobby->e_TextPageNum->text(), "2");
  // The second click asks for the second page again, offset per_page. Had the refused click moved
  // the page, this offset would be too large.
  EXPECT_EQ(replies.sent.back().body["offset"].AsInt(), per_page);
}

TEST_F(UnionScreensTest, AReloadWhoseUnionIsRefusedEndsAndAnExpelledClubIsToldSo) {
  // Builds one schedule row with a start and end for each of seven days, 15 to 21 May 2030. Day 1
  // runs from 06:00:00 to 12:00:05, the others from 06:00:00 to 20:00:00.
  std::string header = "id,division_id,time_zone_type", row = "1,1,0";
  for (int day = 1; day <= 7; ++day) {
    header += ",day_" + std::to_string(day) + "_start_at,day_" + std::to_string(day) + "_end_at";
    const std::string date = "2030-05-" + std::to_string(14 + day);
    row += "," + date + " 06:00:00," + (day == 1 ? date + " 12:00:05" : date + " 20:00:00");
  }
  SetTable<GuildCupSchedulesDataManager>(header + "\n" + row);
  // The id must match the schedule row above and be set before the lobby is built, otherwise the
  // cup timer that this test depends on is not shown.
  messenger().mCurrentGuildCupScheduleId() = 1;
  auto lobby = Panel<UnionLobby>("Scene/Union/UnionLobby");
  ASSERT_TRUE(lobby->e_UnionCupTimeBase->active());
  PreparedReplies replies;
  replies.AddStatus(Status::GUILD_NOT_BELONG);
  // The clock jumps a day, into the next day's window: the day that is over is still the first.
  PassSeconds(24 * 60 * 60);
  // Lets the lobby notice the change second by second and stops at the first dialog, so the test
  // does not depend on the exact tick. Eight seconds is the upper limit.
  for (int second = 0; second < 8 && !OpenDialog(); ++second) PassSeconds(1);
  EXPECT_EQ(DialogText(), Format("MSG_GUILD_D_TIMER_ZERO_TODAY_END", 1));
  // The reload already counts as running while its dialog is open. It ends only after the dialog
  // is answered and the refused reply has come in.
  EXPECT_TRUE(lobby->IsReloading());
  AnswerDialog();
  driver.Step(2);
  WaitForTransport();
  driver.Step(2);
  // The reload has ended, so the back key works again, and the scene leaves for the notice of the discharge.
  EXPECT_FALSE(lobby->IsReloading());
  EXPECT_EQ(scene->GetNextState(), UnionScene::State::CMN_UNION_FIRED_NOTICE);
}

// ---- Another union's window

TEST_F(UnionScreensTest, AnApplicationWindowLeftUntouchedClosesAtOnceAndAskForATypedMessage) {
  Guild other;
  other.guild_id = 9;
  other.guild_name = "Northern Lights";
  // No result is expected to be -1, so this value tells that the close callback has not run.
  int closed = -1;
  DialogManager::GetInstance()->CallUnionInfoDialog(UnionInfoWindowType::OfferRequest, other, GuildStatus{},
                                                    [&](Ref<Dialog>, int result) { closed = result; });
  driver.Step(2);
  auto window = platform::World::FindAll<UnionInfoWindow>().front();
  // The untouched field already returns the standard message, so the window has to compare with
  // that text, not with an empty one, to know whether anything was typed.
  EXPECT_EQ(window->GetInputText(), Text("MSG_GUILD_T_ADMISSIONCOMMENT"));
  window->ClickClose();
  EXPECT_EQ(closed, static_cast<int>(UnionInfoWindow::ResultType::Normal));
  EXPECT_EQ(DialogText(), "");
  driver.Step(2);

  DialogManager::GetInstance()->CallUnionInfoDialog(UnionInfoWindowType::OfferRequest, other, GuildStatus{},
                                                    [&](Ref<Dialog>, int result) { closed = result; });
  driver.Step(2);
  // Reset after the first window's close, so that the last check speaks only of the second one.
  // Answering No there keeps the window open and must not call the callback.
  closed = -1;
  window = platform::World::FindAll<UnionInfoWindow>().front();
  window->eInputMessage->SetText("We play every evening");
  window->ClickClose();
  EXPECT_EQ(DialogText(), Text("MSG_COMMON_D_WINDOWCLOSE"));
  AnswerDialog(BaseDialog::Result::No);
  EXPECT_EQ(closed, -1);
}

// A club that has lost its own union while looking at another's log is told so with that union's name.
TEST_F(UnionScreensTest, AnotherUnionsLogRefusedForALostUnionNamesIt) {
  Guild other;
  other.guild_id = 9;
  other.guild_name = "Northern Lights";
  DialogManager::GetInstance()->CallUnionInfoDialog(UnionInfoWindowType::Other, other, GuildStatus{}, nullptr);
  driver.Step(2);
  PreparedReplies replies;
  replies.AddStatus(Status::GUILD_NOT_BELONG);
  platform::World::FindAll<UnionInfoWindow>().front()->ClickLog();
  WaitForTransport();
  driver.Step(2);
  // This key is filled with the name of the union looked at. On the information screen the same
  // key is filled with the status number instead.
  EXPECT_EQ(DialogText(), Format("MSG_ERROR_33", "Northern Lights"));
  EXPECT_NE(DialogText().find("Northern Lights"), std::string::npos);
  AnswerDialog();
  driver.Step(1);
  EXPECT_EQ(scene->GetNextState(), UnionScene::State::CMN_UNION_OFFER_CHECK);
}

// ---- The information screen

TEST_F(UnionScreensTest, ALeaderWithMembersCannotDisbandAndAMemberSeesNoEditButtons) {
  // Three members make disbanding impossible for the leader. The button is still shown, and the
  // refusal comes as a dialog on the click, with the state left at IDLE.
  guild->guild_member_count = 3;
  auto info = Panel<UnionInfo>("Scene/Union/UnionInfo");
  EXPECT_FALSE(info->e_LeaveButton->node()->active());
  EXPECT_TRUE(info->e_DisbandButton->node()->active());
  info->OnClickDisband();
  EXPECT_EQ(DialogText(), Text("MSG_GUILD_D_CANNOTDISBAND"));
  EXPECT_EQ(info->GetState(), UnionInfo::STATE::IDLE);
  AnswerDialog();

  // With another master and no sub-leader seats set, user 1 is an ordinary member. The second Init
  // must undo what the first one showed to the leader.
  guild->master_user_id = 5;
  info->Init(scene);
  EXPECT_TRUE(info->e_LeaveButton->node()->active());
  EXPECT_FALSE(info->e_DisbandButton->node()->active());
  EXPECT_FALSE(info->e_Stance.button->node()->active());
  EXPECT_FALSE(info->e_ImageButton[0].button->interactable());
  EXPECT_EQ(info->e_ImageButton[0].text->text(), "");
}

TEST_F(UnionScreensTest, ARefusedLeaveStaysInTheUnion) {
  guild->master_user_id = 5;
  auto info = Panel<UnionInfo>("Scene/Union/UnionInfo");
  PreparedReplies replies;
  replies.AddStatus(Status::REQUIREMENTS);
  // The click only opens the question; the request goes out after Yes. The reply has to be queued
  // before that answer.
  info->OnClickLeave();
  driver.Step(1);
  AnswerDialog(BaseDialog::Result::Yes);
  driver.Step(2);
  WaitForTransport();
  driver.Step(2);
  // The request layer tells of the refusal; nothing says the club left, and the scene stays.
  ASSERT_FALSE(replies.sent.empty());
  EXPECT_NE(replies.sent.back().path.find("cancel_guild_users"), std::string::npos);
  EXPECT_TRUE(DialogManager::GetInstance()->IsExistErrorDialog());
  // The text with the union's name is the one for a club that has left, so it must not appear
  // after a refusal.
  EXPECT_NE(DialogText(), Format("MSG_GUILD_D_GUILDINFO7", "Harbour Union"));
  EXPECT_EQ(info->GetState(), UnionInfo::STATE::IDLE);
  EXPECT_NE(scene->GetNowState(), UnionScene::State::CMN_UNION_OFFER_CHECK);
}

// A club expelled while it looked at the union's information is told so, whether it tried to leave or to save, and
// goes to the screens of a club without a union instead of staying on a union it is no longer in.
TEST_F(UnionScreensTest, ALeaveOrASaveOfAnExpelledClubEndsOutsideTheUnion) {
  guild->master_user_id = 5;
  // A sub-leader is the one position that may both leave and edit, so the same club can go through
  // both rounds of the loop.
  guild->sub_master1_user_id = 1;
  for (const bool leaving : {true, false}) {
    SCOPED_TRACE(leaving ? "leave" : "save");
    // The first round ends with the club outside its union, so the second has to put the union
    // back before a new panel is built.
    messenger().mGuild() = guild;
    auto info = Panel<UnionInfo>("Scene/Union/UnionInfo");
    // Sets the next state back to the present one. Otherwise the state left by the first round
    // would satisfy the last check of the second without anything having happened.
    scene->SetNextState(scene->GetNowState());
    PreparedReplies replies;
    if (leaving) {
      replies.AddStatus(Status::GUILD_NOT_BELONG);
      info->OnClickLeave();
      driver.Step(1);
      AnswerDialog(BaseDialog::Result::Yes);
    } else {
      OpenShirtChooser(info, replies, Status::GUILD_NOT_BELONG);
      info->e_UnionDesignWindow->Select(1);
      driver.Step(2);
      info->e_UnionDesignWindow->OnClickOK();
      AnswerDialog(BaseDialog::Result::Yes);
    }
    driver.Step(2);
    WaitForTransport();
    driver.Step(4);
    EXPECT_EQ(DialogText(), Format("MSG_ERROR_33", static_cast<int>(Status::GUILD_NOT_BELONG)));
    // The scene must wait for the notice to be answered; only then does it turn to the screens for
    // a club without a union.
    EXPECT_EQ(scene->GetNextState(), scene->GetNowState());
    AnswerDialog();
    driver.Step(2);
    EXPECT_EQ(DialogText(), "");
    EXPECT_EQ(scene->GetNextState(), UnionScene::State::CMN_UNION_OFFER_CHECK);
    EXPECT_EQ(info->GetState(), UnionInfo::STATE::IDLE);
    // The old panel is removed and a frame given for it, so the next round does not run with two
    // information panels under the scene.
    info->node()->Destroy();
    driver.Step(1);
  }
}

// The language list starts with every language, which saves language 0 and reads as such; No sends nothing and shows
// the union's language again.
TEST_F(UnionScreensTest, TheLanguageListOpensOnEveryLanguageAndNoKeepsTheUnionsOwn) {
  guild->language_id = 1;
  auto info = Panel<UnionInfo>("Scene/Union/UnionInfo");
  const std::string own = info->e_Language.text->text();
  PreparedReplies replies;
  // One reply serves two rounds: the No round must send nothing, which leaves it for the Yes
  // round.
  replies.Add("{}");
  for (const auto answer : {BaseDialog::Result::No, BaseDialog::Result::Yes}) {
    SCOPED_TRACE(answer == BaseDialog::Result::No ? "no" : "yes");
    info->OnClickLanguage();
    driver.Step(2);
    const auto lists = platform::World::FindAll<ChoiceOkWindow>();
    ASSERT_FALSE(lists.empty());
    lists.back()->Select(0, false);
    lists.back()->OnClickOkBtn();
    driver.Step(3);
    // The chosen language is taken over before the question is answered, so No has to put back
    // both the id and the text.
    EXPECT_EQ(info->GetLanguageId(), 0);
    EXPECT_EQ(DialogText(), Text("MSG_GUILD_D_GUILDINFO12_LANGUAGE"));
    AnswerDialog(answer);
    driver.Step(2);
    WaitForTransport();
    driver.Step(2);
    EXPECT_EQ(info->GetState(), UnionInfo::STATE::IDLE);
    if (answer == BaseDialog::Result::No) {
      EXPECT_TRUE(replies.sent.empty());
      EXPECT_EQ(info->GetLanguageId(), 1);
      EXPECT_EQ(info->e_Language.text->text(), own);
    }
  }
  // Counted over both rounds, so exactly one save went out. Language 0 is sent as a real value and
  // not dropped as if nothing were chosen.
  ASSERT_EQ(replies.sent.size(), 1u);
  EXPECT_EQ(replies.sent.back().body["language_id"].AsInt(), 0);
  EXPECT_EQ(info->e_Language.text->text(), Format("MSG_GUILD_T_GUILDLANGUAGE", Text("MSG_COMMON_T_GUILDLANGUAGE10")));
  EXPECT_NE(info->e_Language.text->text(), own);
}

TEST_F(UnionScreensTest, ARefusedSaveGivesTheKitItsPartsBack) {
  auto info = Panel<UnionInfo>("Scene/Union/UnionInfo");
  PreparedReplies replies;
  OpenShirtChooser(info, replies, Status::REQUIREMENTS);
  ASSERT_EQ(info->GetState(), UnionInfo::STATE::SHIRT_FP);
  auto chooser = info->e_UnionDesignWindow;
  ASSERT_GE(chooser->EntryCount(), 1);
  // Prefers an entry other than the first, and falls back to entry 0 so that the index stays valid
  // if the chooser holds just one.
  const int other = chooser->EntryCount() > 1 ? 1 : 0;
  chooser->Select(other);
  driver.Step(2);
  // Choosing writes the shirt straight into the shared union object before any save. That is why a
  // refusal has to restore shirt 2 instead of simply closing the window.
  const int tried = chooser->GetSelectId();
  EXPECT_EQ(guild->field_guild_uniform_items->shirt_guild_item_id, tried);  // The preview wears it.
  ASSERT_TRUE(info->e_Footballer);
  EXPECT_TRUE(info->e_Footballer->node()->IsActiveInTree());
  EXPECT_TRUE(info->e_Footballer->GetAvatar());
  chooser->OnClickOK();
  EXPECT_EQ(DialogAlignment(), platform::TextAlign::Top);
  AnswerDialog(BaseDialog::Result::Yes);
  driver.Step(3);
  WaitForTransport();
  driver.Step(3);
  EXPECT_EQ(replies.sent.back().path.find("save_guild") != std::string::npos, true);
  EXPECT_EQ(guild->field_guild_uniform_items->shirt_guild_item_id, 2);
  EXPECT_EQ(info->GetState(), UnionInfo::STATE::IDLE);
}

// The chooser brings the entry looked at to the middle of its strip as near as whole entries allow: entry k lies past
// k cells and k - 1 spacings, the strip never leaves the view's edges, and no entry stands cut at either edge.
TEST_F(UnionScreensTest, TheDesignChooserCentresTheEntryLookedAtAsFarAsTheStripsEndsAndWholeEntriesAllow) {
  auto info = Panel<UnionInfo>("Scene/Union/UnionInfo");
  // Twelve shirts, each owned once, make a strip longer than the view. Both the item table and the
  // stock reply are built from the same ids so that no entry is missing from either.
  std::string rows = "id,name,category,avatar_part_type,avatar_player_type", stacks;
  for (int id = 1; id <= 12; ++id) {
    rows += fmt::format("\n{},Shirt {},1,1,0", id, id);
    stacks += fmt::format(R"({}{{"guild_item_id": {}, "category": 1, "cnt": 1}})", id > 1 ? "," : "", id);
  }
  SetTable<GuildItemsDataManager>(rows);
  PreparedReplies replies;
  replies.Add(fmt::format(R"({{"items": [{}]}})", stacks));
  info->OnClickShirtFP();
  WaitForTransport();
  driver.Step(3);
  const auto chooser = info->e_UnionDesignWindow;
  ASSERT_EQ(chooser->EntryCount(), 12);
  const auto scroll = chooser->node()->FindDeep("Strip")->Get<platform::ScrollView>();
  const platform::Rect view = platform::ScreenRect(*scroll->viewport);
  // Screen units per layout unit. Dividing by it below puts all measurements in layout units,
  // whatever the size of the window.
  const float scale = view.width / scroll->viewport->size().x;
  // As the strip lays its entries out.
  const auto place = [&](int k) { return platform::ScreenRect(*scroll->content->Child(k)); };
  // The pitch is the distance between neighbouring entries, averaged over the 11 gaps. Cells of
  // 100 with spacings of 10 give a pitch of 110 and a strip of 12 * 100 + 11 * 10 = 1310.
  const float cell = place(0).width / scale, pitch = (place(11).x - place(0).x) / 11 / scale, spacing = pitch - cell;
  const float edge = (place(0).x - platform::ScreenRect(*scroll->content).x) / scale;
  const float width = 12 * cell + 11 * spacing, shown = view.width / scale;
  // Besides making scrolling necessary, this keeps shown - width below 0, which std::clamp needs
  // further down for its lower bound.
  ASSERT_GT(width, shown + 2 * cell) << "the strip is longer than the view";
  // Solves n cells, n - 1 spacings and two edges for n. With cell 100, spacing 10, edge 5 and a
  // view of 550, (550 - 10 + 10) / 110 gives 5 entries.
  const float held = (shown - 2 * edge + spacing) / pitch;
  EXPECT_NEAR(held, std::round(held), 0.01f) << "the view holds whole entries";
  // The two ends, a near neighbour of the start and the two middle entries, so that both the stops
  // at the edges and the free centring are covered.
  for (const int k : {0, 1, 5, 6, 11}) {
    SCOPED_TRACE(k);
    chooser->Init(k);
    driver.Step(2);
    const float hidden = (view.x - platform::ScreenRect(*scroll->content).x) / scale;
    // At the far end the view's right side meets the end of the content, edges included. There the
    // scroll distance need not be a multiple of the pitch, so this case is let through separately.
    const bool at_end = std::abs(hidden + shown - (2 * edge + width)) < 0.5f;
    EXPECT_TRUE(at_end || std::abs(std::remainder(hidden, pitch)) < 0.5f) << hidden << " leaves an entry cut";
    // Where the strip's left end lies against the view's left edge by the exact rule, and how near the rest is.
    const float wanted = shown / 2 - (k * cell + std::max(k - 1, 0) * spacing + cell / 2);
    // With the numbers above, entry 5 wants 275 - (500 + 40 + 50) = -315, which lies within -760
    // and 0. Entry 0 wants 225 and is held at 0, so no gap opens on the left.
    const float left = std::clamp(wanted, shown - width, 0.f);
    // `hidden` is positive and `left` negative for the same shift, so their sum is the error.
    // Moving to whole entries may cost half a pitch: a shift of 330 against -315 is off by 15,
    // within 55.
    EXPECT_LE(std::abs(hidden + left), pitch / 2 + 0.5f);
    const platform::Rect entry = place(k);
    EXPECT_GE(entry.x, view.x - 0.5f);
    EXPECT_LE(entry.max().x, view.max().x + 0.5f) << "the entry looked at is whole";
  }
}

}  // namespace
