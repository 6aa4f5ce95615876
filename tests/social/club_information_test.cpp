/*
 * Drives the club page frame by frame against queued server replies and checks what it shows, what
 * it sends and how it leaves the shared records. The fixture owns the user and the viewed club; a
 * test changes them, opens the page, calls a click handler directly and answers the dialogs that
 * follow. The page writes its results back into the same club object, so tests read outcomes from
 * there as well as from the widgets. A reply is queued before the call that sends its request, and
 * the recorded requests are compared afterwards. Two derived fixtures reuse this setup for a club
 * reached through the social network and for the user's own page.
 */
#include "social/club_information.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "avatar/avatar_controller.h"
#include "avatar/uniform_item_set.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/scene_changer.h"
#include "core/session_types.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/npc_club_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/team_data.h"
#include "platform/base/json_mapper.h"
#include "platform/device/stand_in.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "social/canvas_trade.h"
#include "social/club_info_panels.h"
#include "social/friendship_application_process.h"
#include "social/sns_friend.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/content.h"

namespace {

using Network::StatusCode;
using Action = ClubInformation::Action;

// Another club's page, as a friend list would open it, over a club of level 10 in division 1 with 40 days played.
class OtherClubPage : public GameTest {
 protected:
  // The ids 1 and 42 differ, which makes the page open as another club's. Both clubs start with 40
  // days played, above the 30 that presents and trades ask for, so a test about those refusals has
  // to lower the figures itself.
  OtherClubPage() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
    user->user_id = 1;
    user->level = 10;
    user->division_id = 1;
    user->total_login_day = 40;
    // Tests go on changing `user` after this line and the page follows, so the game state and the
    // fixture share one record.
    GameStateManager::mUserData.mValue(user);
    club->user_id = 42;
    club->club_name = "Rovers";
    club->division_id = 1;
    club->client_edition = 4;
    club->level = 30;
    club->total_login_day = 40;
    club->friend_count = 3;
  }
  // The page is closed and given two frames while the user record is still set; the record is
  // withdrawn last, so that those frames do not run without a user.
  ~OtherClubPage() override {
    ClubInformation::Close();
    Step(2);
    GameStateManager::mUserData.mValue(nullptr);
  }

  // Tests call this again after changing `user` or `club`, so that the page is filled from the
  // changed records. It returns void because the ASSERT macros need that.
  void Open() {
    window = ClubInformation::CreateInstance();
    ASSERT_TRUE(window);
    window->SetActive(true);
    window->SetOtherClubInfo(club);
    // The page takes taps once the helper's photograph is there.
    const auto panel = window->node()->FindDeep("Basic")->Get<ClubBasicInfoPanel>();
    // The limit of 300 frames keeps a photograph that never arrives from hanging the test; the
    // assertion after the loop tells that case from a finished one.
    for (int frame = 0; frame < 300 && panel->GetIsHelperImageSetting(); ++frame) Step(1);
    ASSERT_FALSE(panel->GetIsHelperImageSetting());
    Step(3);
  }
  Ref<platform::Button> Button(std::string_view name) const {
    return window->node()->FindDeep(name)->Get<platform::Button>();
  }
  // "" hidden, "on" shown and enabled, "off" shown and disabled.
  std::string Look(std::string_view name) const {
    // Visibility is tested before the enabled state, so a hidden button gives "" even if it is
    // still marked as interactable.
    const auto button = Button(name);
    if (!button->node()->active()) return "";
    return button->interactable() ? "on" : "off";
  }
  // Waits for the window's request, answers its dialogs as given.
  void Settle() {
    // The first frames let the click turn into a request, the wait lets the transport finish, and
    // the last frames let the page act on the reply and open its dialog. The caller then reads and
    // answers that dialog.
    Step(2);
    WaitForTransport();
    Step(2);
  }

  // Both clubs must have played on enough days: the user's shortage is told first, then the other club's, with the
  // texts whose keys end in `suffix`. Nothing else happens.
  void ExpectLoginDayRefusals(void (ClubInformation::*click)(), const char* suffix) {
    // The handler comes in as a member pointer so that presents and trades share these checks. The
    // records are left at 30 and 29 days, so a test that goes on afterwards must raise the club's
    // figure again.
    const auto shortage = [suffix](const char* key) {
      return Utility::StringFormat(TextDataManager::Change(std::string(key) + suffix), 30);
    };
    struct Case {
      int mine, theirs;
      std::string text;
    };
    // With 29 and 10 days both clubs fall short, and the text must be the user's, which proves the
    // order of the checks. With 30 and 29 the user just passes, as 30 is enough, and the other
    // club's shortage is told.
    const Case cases[] = {{29, 10, shortage("MSG_FRIENDSHIP_D_PLAYERPLAYTIMESHORTAGE")},
                          {30, 29, shortage("MSG_FRIENDSHIP_D_TARGETPLAYERPLAYTIMESHORTAGE")}};
    for (const Case& c : cases) {
      user->total_login_day = c.mine;
      club->total_login_day = c.theirs;
      Open();
      ((*window).*click)();
      Step(2);
      EXPECT_EQ(DialogText(), c.text);
      EXPECT_EQ(DialogAlignment(), platform::TextAlign::Top) << "the window's messages read from the top";
      // Read while the dialog is still open: the refusal comes before the page starts any action,
      // which is also why no transport is waited for here.
      EXPECT_EQ(window->action(), Action::NONE);
      AnswerDialog();
      Step(2);
    }
  }

  // Holds the answers in the order they are queued and keeps the requests in `sent`, oldest first,
  // so `sent.back()` is the latest one.
  PreparedReplies replies;
  std::shared_ptr<UserData> user = std::make_shared<UserData>();
  // Handed to the page as a shared pointer; the page changes `friendship` in this very object when
  // a request or a removal succeeds.
  std::shared_ptr<OtherUser> club = std::make_shared<OtherUser>();
  Ref<ClubInformation> window;
};

TEST_F(OtherClubPage, ItsButtonsFollowHowTheClubStandsToTheUser) {
  // The strings are results of Look(). `teacher` comes last with a default, so that only the row
  // about a user who has a teacher needs to name it.
  struct Case {
    const char* what;
    int friendship, guild_id, division_id, level;
    std::string request, release, chat, present, trade, enrolling;
    int teacher = 0;  // The user's own teacher.
  };
  // Reading the rows against each other gives the rules: friendship 3 swaps the request for the
  // release and brings chat and presents; a shared union brings chat too. The union member in
  // division 2 keeps the chat but loses presents and trade, while level 19 instead of 30 hides the
  // application.
  const Case cases[] = {
      {"a stranger", 0, 0, 1, 30, "on", "", "", "", "on", "on"},
      {"asked already", 1, 0, 1, 30, "off", "", "", "", "on", "on"},
      {"a friend", 3, 0, 1, 30, "", "on", "on", "on", "on", "on"},
      {"a union member", 0, 7, 1, 30, "on", "", "on", "on", "on", "on"},
      {"a union member elsewhere", 0, 7, 2, 30, "on", "", "on", "", "", "on"},
      {"a club below the teachers' level", 0, 0, 1, 19, "on", "", "", "", "on", ""},
      {"a possible teacher of a club that has one", 0, 0, 1, 30, "on", "", "", "", "on", "on", 5},
  };
  // Set once for the whole table: a row with guild 7 shares the user's union, and a row with 0
  // does not.
  user->guild_id = 7;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row sets every field it depends on, so nothing carries over from the row before.
    user->teacher_user_id = c.teacher;
    club->friendship = c.friendship;
    club->guild_id = c.guild_id;
    club->division_id = c.division_id;
    club->level = c.level;
    Open();
    EXPECT_EQ(window->mode(), ClubInformation::Mode::OTHER_CLUB);
    EXPECT_EQ(Look("Friend"), c.request);
    EXPECT_EQ(Look("Unfriend"), c.release);
    EXPECT_EQ(Look("Chat"), c.chat);
    EXPECT_EQ(Look("Present"), c.present);
    EXPECT_EQ(Look("Trade"), c.trade);
    EXPECT_EQ(Look("Enrolling"), c.enrolling);
    // The lock is only a sign: the button stays "on" when the user has a teacher, because a tap
    // must still reach the message that says so.
    EXPECT_EQ(window->node()->FindDeep("Enrolling")->Find("Lock")->active(), c.teacher != 0)
        << "locked while the club has a teacher";
    EXPECT_EQ(Look("Members"), "on");
    EXPECT_FALSE(window->node()->FindDeep("Names")->active()) << "no names to type";
    EXPECT_EQ(window->node()->FindDeep("Pennants")->active(), c.guild_id == 7) << "a union member's pennants";
    EXPECT_EQ(window->node()->FindDeep("FriendMark")->active(), c.friendship == 3);
    EXPECT_EQ(window->node()->FindDeep("UnionMark")->active(), c.guild_id == 7);
    EXPECT_FALSE(window->node()->FindDeep("Emblem")->Find("Edit")->active()) << "another club's emblem is not edited";
  }
  // Equal ids alone turn the page into the user's own, even though it is opened through the call
  // for another club.
  club->user_id = user->user_id;
  replies.Add(R"({"other_user": null})");  // The own page reads the club as the server holds it.
  Open();
  EXPECT_EQ(window->mode(), ClubInformation::Mode::MY_CLUB) << "the user's own club is shown as such";
  EXPECT_EQ(Look("Friend"), "");
  EXPECT_EQ(Look("Members"), "on");
  // `club->guild_id` is still 0 from the last row, so the mark here follows the user's guild 7 and
  // not the viewed record.
  EXPECT_TRUE(window->node()->FindDeep("UnionMark")->active()) << "the user's own club is in a union";
  EXPECT_TRUE(window->node()->FindDeep("Emblem")->Find("Edit")->active()) << "the club's own emblem can be changed";
}

TEST_F(OtherClubPage, AFriendRequestAndARemovalChangeTheClubsStanding) {
  Open();
  replies.Add("{}");
  window->OnClickFriendRequest();
  Step(3);
  // Nothing goes out on the click itself; this question has to be answered with Yes first.
  EXPECT_EQ(DialogText(), Utility::StringFormat(TextDataManager::Change("MSG_COMMON_D_FRIENDREQUEST01"), "Rovers"));
  AnswerDialog(BaseDialog::Result::Yes);
  Settle();
  // This closes the second dialog, the one that tells the outcome. The standing is read after it,
  // as the page updates once the message has gone.
  AnswerDialog();
  Step(3);
  EXPECT_EQ(club->friendship, 1) << "asked";
  EXPECT_EQ(Look("Friend"), "off");
  EXPECT_EQ(window->action(), Action::NONE);

  // Friendship is set by hand, as if the other club had accepted, and the page is opened again so
  // that its buttons follow.
  club->friendship = 3;
  Open();
  window->OnClickFriendRelease();
  Step(3);
  AnswerDialog(BaseDialog::Result::No);
  Step(3);
  EXPECT_EQ(club->friendship, 3) << "nothing sent";
  // The one request counted is the friend request from the first half, so the No has added
  // nothing.
  EXPECT_EQ(replies.sent.size(), 1u);
  replies.Add(R"({"friends": [], "inviting": [], "invited": []})");
  window->OnClickFriendRelease();
  Step(3);
  AnswerDialog(BaseDialog::Result::Yes);
  Settle();
  EXPECT_EQ(replies.sent.back().path, "cancel_friendships");
  EXPECT_EQ(replies.sent.back().body["user_id"].AsInt(), 42);
  AnswerDialog();
  Step(3);
  // The lists in the reply are empty, and the club falls back to 0, a stranger, which brings the
  // request button back in place of the release.
  EXPECT_EQ(club->friendship, 0);
  EXPECT_EQ(Look("Friend"), "on");
  EXPECT_EQ(Look("Unfriend"), "");
}

TEST_F(OtherClubPage, APresentNeedsEnoughDaysOnBothSidesTheUsersFirst) {
  // A friend in the user's division is offered presents, so the refusal comes from the days alone.
  club->friendship = 3;
  ExpectLoginDayRefusals(&ClubInformation::OnClickPresent, "02");
}

TEST_F(OtherClubPage, AnApplicationAsADiscipleIsToldItsOutcome) {
  // First the case that ends on the device: a user with a teacher is told so at once, without a
  // question and without a request.
  user->teacher_user_id = 5;
  Open();
  window->OnClickEnrolling();
  Step(2);
  EXPECT_EQ(DialogText(), TextDataManager::Change("MSG_MENTOR_D_ALREADY_APPRENTICED"));
  AnswerDialog();
  Step(2);
  EXPECT_TRUE(replies.sent.empty());

  user->teacher_user_id = 0;
  const auto named = [](const char* key) { return Utility::StringFormat(TextDataManager::Change(key), "Rovers"); };
  struct Case {
    StatusCode status;
    std::string text;
  };
  // The server's status picks the text: success and a full teacher name the club, while the
  // waiting time after a broken bond has a text without a name.
  const Case cases[] = {{StatusCode::SUCCESS, named("MSG_FOLLOWSEARCH_D_FOLLOWING")},
                        {StatusCode::MAX_STUDENTS, named("MSG_FOLLOWSEARCH_D_OVER")},
                        {StatusCode::EXCOMMUNICATION_TIME, TextDataManager::Change("MSG_FOLLOWSEARCH_D_CANNOT")}};
  // The page is not opened again between the cases, so the later ones also prove that it accepts
  // another application after an outcome was told.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    replies.Add(R"({"award_items": []})", c.status);
    window->OnClickEnrolling();
    Step(2);
    EXPECT_EQ(DialogText(), named("MSG_PUPILS_D_CHECK"));
    AnswerDialog(BaseDialog::Result::Yes);
    Settle();
    EXPECT_EQ(replies.sent.back().path, "propose_disciples");
    EXPECT_EQ(DialogText(), c.text);
    AnswerDialog();
    Step(2);
  }
}

TEST_F(OtherClubPage, AMissingClubOrDeckLeavesThePageUsable) {
  // The page is opened anew for each status, because closing the first error may have closed it.
  for (const StatusCode status : {StatusCode::USER_NOT_FOUND, StatusCode::USER_ITEM_NOT_FOUND}) {
    SCOPED_TRACE(static_cast<int>(status));
    Open();
    replies.AddStatus(status);
    window->OnClickFormation();
    // The action is set inside the click, before a frame has passed; it returns to NONE once the
    // failed reply has been handled.
    EXPECT_EQ(window->action(), Action::OTHER_FORMATION_START);
    Settle();
    EXPECT_EQ(replies.sent.back().path, "get_user_team");
    EXPECT_EQ(replies.sent.back().body["user_id"].AsInt(), 42);
    EXPECT_EQ(window->action(), Action::NONE);
    // The error's own follow-up may close the page.
    while (OpenDialog()) AnswerDialog(), Step(2);
    Step(2);
  }
  Open();
  // A successful reply with its lists present but empty, so this is a club without a deck and not
  // a failed request. The page must drop the action and stay open.
  replies.Add(R"({"cup_type": 0, "target_schedule_value": null, "user_teams": [], "user_footballers": []})");
  window->OnClickFormation();
  Settle();
  EXPECT_EQ(window->action(), Action::NONE) << "a club without a deck has nothing to show";
  EXPECT_TRUE(ClubInformation::IsInstance());
}

}  // namespace

namespace {

TEST_F(OtherClubPage, TheLastPlayIsShownInLocalTimeAndNothingWhenUnreadable) {
  // Reads through the fixture's `window` at the time of the call, so it stays valid after a later
  // Open() replaces the page.
  const auto last_login = [&] {
    return window->node()->FindDeep("LastLogin")->FindDeep("Value")->Get<platform::Text>()->text();
  };
  club->played_at = "2030-05-14 23:30:00";
  Open();
  // Searches for the date within the text instead of comparing the whole, so that wording around
  // it may change.
  EXPECT_NE(last_login().find("14 May 2030 23:30"), std::string::npos) << last_login();
  club->played_at = "whenever";
  Open();
  // The field was filled by the opening before; an unreadable time must give an empty text,
  // neither the old date nor an invented one.
  EXPECT_EQ(last_login(), "");
}

TEST_F(OtherClubPage, TheHelperIsShownUnderTheNameTheUserCanRead) {
  const auto first = PcFootballerDataManager::GetPcFootBaller(1);
  ASSERT_TRUE(first);
  // The playing year can be taken from footballer 1 throughout, as the helper is him in every case
  // here: by fallback at first, by id later.
  const auto shown = [&](const std::string& name) {
    return Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PLAYERNAME"), name, first->playing_year);
  };
  const auto helper_name = [&] { return window->node()->FindDeep("HelperName")->Get<platform::Text>()->text(); };
  club->helper_pc_footballer_id = 987654;
  Open();
  EXPECT_EQ(helper_name(), shown(first->name)) << "an unknown helper is the first footballer";

  club->helper_pc_footballer_id = 1;
  club->helper_user_footballer = std::make_shared<OwnedFootballerData>(77, 42, OwnedFootballerType::Pc, 1);
  club->helper_user_footballer->other_user_footballer_name = "Big Joe";
  // The user's language is 2. A club of language 2 shows the name its owner typed, "Big Joe"; a
  // club of language 3 shows the footballer's name from the table instead.
  for (const auto& [language, name] : {std::pair(2, std::string("Big Joe")), std::pair(3, first->name)}) {
    user->language_id = 2;
    club->language_id = language;
    Open();
    EXPECT_EQ(helper_name(), shown(name)) << language;
  }
}

}  // namespace

namespace {

// A trade is asked for once both clubs have played on enough days, and the reply opens the trade window on a new offer.
TEST_F(OtherClubPage, ATradeIsAskedForOnceBothClubsHavePlayedEnough) {
  ExpectLoginDayRefusals(&ClubInformation::OnClickTrade, "01");
  EXPECT_TRUE(replies.sent.empty());

  // The reply's footballers become the user's.
  user->total_login_day = 30;
  // The refusal checks left this at 29; 30 on both sides is the least that lets the trade through.
  club->total_login_day = 30;
  Open();
  // Footballer 5 is put in place beforehand so that the reply can be seen to replace the user's
  // footballers and not to add to them: afterwards 77 is there and 5 is gone.
  OwnedFootballerMap before;
  before[5] = std::make_shared<OwnedFootballerData>(5, 1, OwnedFootballerType::Pc, 1);
  GameStateManager::mTeamData.mValue() = {std::make_shared<TeamData>()};
  GameStateManager::OwnedFootballerDataReSetup(before);
  OwnedFootballerData traded(77, 1, OwnedFootballerType::Pc, 53);
  traded.level = 1;
  // Written from a real record so that the reply has the fields the reader expects, then spliced
  // into the list of the reply below.
  const std::string footballer = platform::ToJson(traded).Dump();
  replies.Add(R"({"trade": null, "friends": null, "trade_notify": null, "user_item_stacks": [],
                  "user_footballers": [)" +
              footballer + "]}");
  window->OnClickTrade();
  EXPECT_EQ(window->action(), Action::GET_TRADE_START);
  Settle();
  EXPECT_EQ(replies.sent.back().path, "get_trade");
  EXPECT_EQ(replies.sent.back().body["target_user_id"].AsInt(), 42);
  // The page stays in this action for as long as the trade window is open, and goes back to NONE
  // after it has closed and the club has been read again.
  EXPECT_EQ(window->action(), Action::TRADE_WINDOW_WAIT);
  EXPECT_FALSE(OpenDialog()) << DialogText();
  EXPECT_TRUE(GameStateManager::mOwnedFootballerData.mValue().contains(77));
  EXPECT_FALSE(GameStateManager::mOwnedFootballerData.mValue().contains(5));
  const Ref<CanvasTrade> trade = platform::World::Find<CanvasTrade>();
  ASSERT_TRUE(trade);
  EXPECT_EQ(trade->mode(), CanvasTrade::Mode::FROM_USER_REQUEST);
  // Its questions read at the top of their dialog; a No keeps the window.
  trade->OnClickNoButton();
  Step(2);
  EXPECT_EQ(DialogText(), Utility::StringFormat(TextDataManager::Change("MSG_TRADE_D_TRADECANCEL"), "Rovers"));
  EXPECT_EQ(DialogAlignment(), platform::TextAlign::Top);
  AnswerDialog(BaseDialog::Result::No);
  Step(2);
  EXPECT_TRUE(trade->IsShown());
  // Once the window has gone, the page reads the club again, as the trade may have changed it.
  replies.Add(R"({"other_user": null})");
  trade->OnClickCloseButton();
  Settle();
  EXPECT_EQ(window->action(), Action::NONE);
  EXPECT_EQ(replies.sent.back().path, "get_user");

  // A reply without its keys is no reply.
  replies.Add(R"({"trade": null})");
  // The same click again, now with a reply that has "trade" but lacks the other keys. A null value
  // is accepted, as the first reply showed; an absent key is treated as an error.
  window->OnClickTrade();
  Settle();
  EXPECT_TRUE(OpenDialog()) << "the standard error";
  while (OpenDialog()) AnswerDialog(), Step(2);
  // The fixture's destructor clears just the user record, so the static tables filled above are
  // emptied here before another test runs.
  GameStateManager::mTeamData.mValue().clear();
  GameStateManager::mOwnedFootballerData.mValue().clear();
}

TEST_F(OtherClubPage, ATradeRefusedByTheServerSaysWhy) {
  user->total_login_day = 30;
  club->total_login_day = 30;
  Open();
  // The first refusal concerns this one trade: it is told with the club's name, and the page stays
  // open and idle, ready for the second click below.
  replies.AddStatus(StatusCode::TRADE_ALREADY_OTHER_USER);
  window->OnClickTrade();
  Settle();
  EXPECT_EQ(DialogText(), Utility::StringFormat(TextDataManager::Change("MSG_TRADE_D_TRADEFAIL"), "Rovers"));
  AnswerDialog();
  Step(2);
  EXPECT_TRUE(ClubInformation::IsInstance());
  EXPECT_EQ(window->action(), Action::NONE);

  replies.AddStatus(StatusCode::PUBLISHER_NOT_MATCH);
  window->OnClickTrade();
  Settle();
  // This refusal has no text of its own but the general one with the status number, 133, filled
  // in. Closing it closes the page and starts the change of scene.
  EXPECT_EQ(DialogText(), Utility::StringFormat(TextDataManager::Change("MSG_ERROR_81"), 133));
  AnswerDialog();
  Step(2);
  EXPECT_FALSE(ClubInformation::IsInstance()) << "the page closes on the way home";
  EXPECT_TRUE(SceneChanger::Instance()->IsSceneChanging()) << "to the home screen";
}

}  // namespace

namespace {

// One frame, in the colour of the helper's position, and his specialty's mark when it has one (a regular has none).
// Another club's helper is drawn in that club's kit, where he wore the user's shirt and emblem.
TEST_F(OtherClubPage, TheHelperWearsHisClubsKit) {
  const auto mine = NpcClubDataManager::Get(1);
  const auto theirs = NpcClubDataManager::Get(2);
  // If both clubs wore the same shirt, the comparison at the end would pass whoever's kit was
  // drawn.
  ASSERT_NE(mine->field_uniform->shirt_id, theirs->field_uniform->shirt_id);
  user->field_uniform_items = mine->field_uniform->ToItemSet();
  user->keeper_uniform_items = mine->keeper_uniform->ToItemSet();
  user->UpdateWorkUniform();
  club->field_uniform_items = std::make_shared<FieldUniformItems>();
  club->keeper_uniform_items = std::make_shared<KeeperUniformItems>();
  // Assigns through the base class, so just the part that both types share is copied and whatever
  // the club's own type adds keeps its initial value.
  static_cast<UniformItems&>(*club->field_uniform_items) = *theirs->field_uniform->ToItemSet();
  static_cast<UniformItems&>(*club->keeper_uniform_items) = *theirs->keeper_uniform->ToItemSet();
  // A forward is picked because he wears the field kit; a goalkeeper could not be checked against
  // `field_uniform`.
  const auto forward = PcFootballerDataManager::First(
      [](const PcFootballerData& row) { return row.position_id == FootballerPositionType::FW; });
  ASSERT_TRUE(forward);
  club->helper_pc_footballer_id = forward->id;
  // Open() is not used here, as it waits until the photograph is done, and by then the figure
  // whose kit is read below would be gone.
  window = ClubInformation::CreateInstance();
  ASSERT_TRUE(window);
  window->SetActive(true);
  window->SetOtherClubInfo(club);
  // The figure stands until his photograph is taken.
  const auto figure = window->node()->FindDeep("Basic")->GetInChildren<PlayerAvatar::AvatarController>();
  ASSERT_TRUE(figure);
  const auto kit = figure->mInfomation()->GetUniformAvatarInfomation();
  EXPECT_EQ(kit->shirt_id, theirs->field_uniform->shirt_id);
  EXPECT_EQ(kit->pants_id, theirs->field_uniform->pants_id);
}

TEST_F(OtherClubPage, TheHelperShowsHisPositionAndSpecialty) {
  // Indexed by the position's number, 1 to 4, so slot 0 is a filler that is never read.
  const char* frames[] = {nullptr, "FrameFw", "FrameMf", "FrameDf", "FrameGk"};
  for (const bool special : {true, false}) {
    const auto master = PcFootballerDataManager::First([special](const PcFootballerData& row) {
      const auto specialty = PcFootballerSpecialtiesDataManager::Get(row.other_pc_footballers_specialty_id);
      // A missing specialty row and a row without an image both count as having none. Positions
      // outside 1 to 4 are passed over, since the number indexes `frames` and the colour table
      // below.
      return (specialty && !specialty->short_name_base_image.empty()) == special &&
             static_cast<int>(row.position_id) >= 1 && static_cast<int>(row.position_id) <= 4;
    });
    ASSERT_TRUE(master) << special;
    club->helper_pc_footballer_id = master->id;
    Open();
    const int position = static_cast<int>(master->position_id);
    const Ref<Node> helper = window->node()->FindDeep("Helper");
    ASSERT_TRUE(helper);
    // The frames are checked to exist first, so that the loop after next can follow the pointers;
    // exactly the one whose number equals the position may be active.
    for (int each = 1; each <= 4; ++each) ASSERT_TRUE(helper->Find(frames[each])) << frames[each];
    ASSERT_TRUE(helper->FindDeep("Speciality"));
    for (int each = 1; each <= 4; ++each) EXPECT_EQ(helper->Find(frames[each])->active(), each == position) << each;
    const auto text = helper->FindDeep("Position")->FindDeep("Label")->Get<platform::Text>();
    EXPECT_EQ(text->text(), Player::GetPositionName(position));
    EXPECT_EQ(text->color.r, Player::POSITION_COLOR[position].r);
    EXPECT_EQ(text->color.g, Player::POSITION_COLOR[position].g);
    EXPECT_EQ(helper->FindDeep("Speciality")->active(), special);
  }
}

}  // namespace

namespace {

using platform::StandIn;

// The page as the social-network friend list opens it: the request goes through the social network.
class OtherClubPageOfASocialFriend : public OtherClubPage {
 protected:
  void OpenAsSocialFriend() {
    // The page is opened as for any other club first, as the two setters below work on the open
    // window and switch its request to the social route.
    Open();
    sns_friend.user_id = 42;
    sns_friend.club_name = "Rovers";
    window->SNSClubInfoSnsSet(true);
    window->SNSClubInfoUserDataSet(sns_friend);
  }
  // Taps the request, agrees, and lets the log-in and the token refresh end as given.
  void Request(StandIn::Outcome login) {
    // The outcome of the log-in is scripted before the click, since it is used as soon as the
    // question is answered with Yes.
    StandIn::Script("social.login", login);
    window->OnClickFriendRequest();
    Step(3);
    EXPECT_EQ(DialogText(), Utility::StringFormat(TextDataManager::Change("MSG_COMMON_D_FRIENDREQUEST01"), "Rovers"));
    AnswerDialog(BaseDialog::Result::Yes);
    // Ends when a message appears or when the page has given up, as a cancelled log-in returns to
    // NONE without a dialog. The transport is waited for in every turn, because the request
    // follows the log-in and the token refresh.
    for (int frame = 0; frame < 30 && DialogText().empty() && window->action() != Action::NONE; ++frame) {
      Step(1);
      WaitForTransport();
    }
    Step(3);
  }
  static bool MaskLeft() {
    // Inactive nodes are searched too, so a mask that was merely hidden and not removed counts as
    // left.
    return !platform::World::FindAllNamed("SnsMask_Canvas", platform::Include::Inactive).empty();
  }
  size_t SocialRequests() const {
    // Counts by path, so other requests among those sent do not disturb the figure.
    return std::ranges::count(replies.sent, std::string("propose_social_friendships"), &PreparedReplies::Sent::path);
  }

  SnsFriend sns_friend;
};

TEST_F(OtherClubPageOfASocialFriend, AnAcceptedRequestIsToldAndLeavesTheClubAsked) {
  OpenAsSocialFriend();
  replies.Add("{}");
  Request(StandIn::Outcome::Success);
  ASSERT_EQ(SocialRequests(), 1u);
  const auto& body = replies.sent.back().body;
  EXPECT_EQ(body["sns_type"].AsInt(), 1);
  EXPECT_EQ(body["user_id"].AsInt(), 42);
  EXPECT_FALSE(body["access_token"].AsString().empty()) << "the refreshed token";
  EXPECT_EQ(DialogText(), TextDataManager::Change("MSG_SNS_FRIENDREQUEST_RESULT"));
  // The reply has already arrived here, yet the standing changes only when the user closes the
  // message.
  EXPECT_EQ(club->friendship, 0) << "not before the message is closed";
  AnswerDialog();
  Step(3);
  EXPECT_EQ(club->friendship, 1);
  // The page keeps its own record of the social friend beside the club, and both must move to 1
  // together.
  EXPECT_EQ(window->GetSnsTargetUser().friendship, 1);
  EXPECT_EQ(Look("Friend"), "off");
  EXPECT_EQ(window->action(), Action::NONE);
  EXPECT_FALSE(MaskLeft()) << "the mask goes at the end";
}

TEST_F(OtherClubPageOfASocialFriend, ARefusalSaysWhyAndThePageStaysUsable) {
  struct Case {
    StatusCode status;
    std::string text;
  };
  const auto named = [](const char* key) { return Utility::StringFormat(TextDataManager::Change(key), "Rovers"); };
  const auto coded = [](const char* key, int code) {
    return Utility::StringFormat(TextDataManager::Change(key), code);
  };
  // Two refusals name the club; the others show their status number in the text, such as 223 for
  // the unknown log-in error.
  const Case cases[] = {
      {StatusCode::ALREADY_FRIEND, named("MSG_COMMON_D_FRIENDREQUEST03_2")},
      {StatusCode::ALREADY_INVITED, named("MSG_COMMON_D_FRIENDREQUEST08")},
      {StatusCode::SOCIAL_LOGIN_UNKNOWN_ERROR, coded("MSG_SNS_FRIEND_MES_ERROR_07", 223)},
      {StatusCode::SOCIAL_LOGIN_SNS_IDENTIFICATION_NUM_ALREADY_EXIST, coded("MSG_SNS_FRIEND_MES_ERROR_04", 224)},
      {StatusCode::SOCIAL_LOGIN_SNS_IDENTIFICATION_UNREGISTERED, coded("MSG_SNS_FRIEND_MES_ERROR_05", 225)},
      {StatusCode::SOCIAL_LOGIN_DISABLED, coded("MSG_SNS_FRIEND_MES_ERROR_08", 226)},
      {StatusCode::TERMINAL_CHANGE_UUID_ALREADY_EXIST, coded("MSG_SNS_FRIEND_MES_ERROR_02", 141)},
  };
  OpenAsSocialFriend();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    replies.AddStatus(c.status);
    // The log-in succeeds each time, so the refusal comes from the server's reply. The page is
    // opened once for the whole table, which shows that every refusal leaves it able to ask again.
    Request(StandIn::Outcome::Success);
    EXPECT_EQ(DialogText(), c.text);
    AnswerDialog();
    Step(3);
    EXPECT_EQ(club->friendship, 0);
    EXPECT_EQ(window->action(), Action::NONE);
    EXPECT_FALSE(MaskLeft());
  }
  // One request for each case: a refusal is neither repeated by the page nor does it block the
  // next attempt.
  EXPECT_EQ(SocialRequests(), std::size(cases));
  // The limits on friends have their own texts, whatever code brings them.
  EXPECT_EQ(window->SNSFriendListErrorStringGet(StatusCode::TARGET_REACHED_MAX_NUM_FRIEND),
            TextDataManager::Change("MSG_COMMON_D_FRIENDREQUEST05"));
  EXPECT_EQ(window->SNSFriendListErrorStringGet(StatusCode::INVITER_REACHED_MAX_NUM_FRIEND),
            TextDataManager::Change("MSG_COMMON_D_FRIENDREQUEST04"));
}

TEST_F(OtherClubPageOfASocialFriend, WithoutALoginOrAYesNothingIsSent) {
  OpenAsSocialFriend();
  // Both a cancelled and a failed log-in end silently: no message, no request, and the page idle
  // again.
  for (const auto login : {StandIn::Outcome::Cancel, StandIn::Outcome::Error}) {
    Request(login);
    EXPECT_EQ(window->action(), Action::NONE);
    EXPECT_TRUE(DialogText().empty());
  }
  window->OnClickFriendRequest();
  Step(3);
  AnswerDialog(BaseDialog::Result::No);
  Step(3);
  EXPECT_EQ(window->action(), Action::NONE);
  EXPECT_EQ(SocialRequests(), 0u) << "no token, no request";
  EXPECT_FALSE(MaskLeft());
  EXPECT_EQ(club->friendship, 0);
}

TEST_F(OtherClubPageOfASocialFriend, TheFriendRecordKeepsItsAccountAndGivesItsClub) {
  auto read = std::make_shared<SnsFriend>();
  // Read with missing keys allowed, as the text carries only some of the record's fields; the
  // kits, for one, are left out.
  platform::ReadJson(*platform::Json::Parse(R"({"user_id": 5, "club_name": "Ajax", "level": 10, "is_sns_friend": 1,
      "social_data": {"id": "abc", "name": "Ann", "icon_url": "https://x/y.png", "is_disable": 1}})"),
                     platform::ValueOf(*read), platform::JsonKeys::MayBeMissing);
  EXPECT_EQ(read->social_data->name, "Ann");
  const auto copy = read->GetSnsFriendData();
  // Compares the pointers, not the contents: the copy must own a second object, so that changing
  // one record's account leaves the other's alone.
  EXPECT_NE(copy->social_data, read->social_data) << "its own social data";
  EXPECT_EQ(copy->social_data->id, "abc");
  // Without a count the club is given the most friends its level allows, here the figure for level
  // 10 in the table.
  read->friend_count.reset();
  const auto club_of = read->GetSnsFriendOtherUser();
  EXPECT_EQ(club_of->club_name, "Ajax");
  EXPECT_EQ(club_of->friend_count, ClubLevelDataManager::Get(10)->friend_cnt_max);
  ASSERT_TRUE(club_of->field_uniform_items && club_of->keeper_uniform_items)
      << "a record without kits gives empty ones";
  EXPECT_EQ(club_of->field_uniform_items->shirt_item_id, 0);
}

}  // namespace

namespace {

// The user's own page: its figures, counted up to their limits, and refreshed as they change.
class OwnClubPage : public OtherClubPage {
 protected:
  // Opens the page through the call for the user's own club. The null club in the reply leaves the
  // figures to come from the `user` record, which tests fill beforehand.
  void OpenMine() {
    window = ClubInformation::CreateInstance();
    ASSERT_TRUE(window);
    window->SetActive(true);
    replies.Add(R"({"other_user": null})");  // The own page reads the club as the server holds it.
    window->SetMyClubInfo();
    Step(3);
  }
  std::string Value(std::string_view field) const {
    return window->node()->FindDeep(field)->FindDeep("Value")->Get<platform::Text>()->text();
  }
};

// The coins add up, 100 paid and 50 free to 150. Medals of 100,000 are cut to 99,999, and 101 lost
// raids become 100 with the mark, while 3 won and 0 drawn are below the limit and stay bare.
TEST_F(OwnClubPage, TheFiguresAreCountedUpToTheirLimits) {
  user->toll_money = 100;
  user->free_money = 50;
  user->medal = 100000;
  user->game_point = 1234;
  user->total_raid_win = 3;
  user->total_raid_lose = 101;
  OpenMine();
  EXPECT_EQ(Value("PaidCoins"), "100");
  EXPECT_EQ(Value("FreeCoins"), "50");
  EXPECT_EQ(Value("Coins"), "150");
  EXPECT_EQ(Value("Money"), "1,234") << "figures are grouped as the header groups them";
  EXPECT_EQ(Value("Medals"), "99,999") << "medals stop at their limit without a mark";
  const std::string more = TextDataManager::Change("MSG_COMMON_T_NUMMAX");
  EXPECT_EQ(Value("Raids"), "3 / 0 / 100" + more)
      << "raids won, drawn and lost, in the raid log's order, stop with the mark";

  user->toll_money = 1'000'000;
  // The figures are filled again on the open page, and that call reads the club once more, so it
  // needs a reply of its own.
  replies.Add(R"({"other_user": null})");
  window->SetMyClubInfo();
  Step(2);
  EXPECT_EQ(Value("PaidCoins"), "999,999" + more);
  // The sum is limited like its parts: 1,000,000 and 50 make 1,000,050, shown as 999,999 with the
  // mark, while the free coins keep their 50.
  EXPECT_EQ(Value("Coins"), "999,999" + more);
  EXPECT_EQ(Value("FreeCoins"), "50");
}

TEST_F(OwnClubPage, WithUnionsOffThePennantsKeepTheirValueButLoseTheirLabel) {
  OpenMine();
  const auto panel = window->node()->FindDeep("Looks")->Get<ClubMyInfoPanel>();
  const auto pennants = window->node()->FindDeep("OwnPennants");
  // The second argument tells whether unions are on. It governs the label and its base; the value
  // is written either way.
  panel->SetGuildPoint(12, false);
  EXPECT_EQ(pennants->FindDeep("Value")->Get<platform::Text>()->text(), "12");
  EXPECT_FALSE(pennants->FindDeep("Label")->active());
  EXPECT_FALSE(pennants->FindDeep("Base")->active());
  // Switched on again on the same panel, so hiding the label must not be a one-way step.
  panel->SetGuildPoint(12, true);
  EXPECT_TRUE(pennants->FindDeep("Label")->active());
  EXPECT_TRUE(pennants->FindDeep("Base")->active());
  EXPECT_EQ(pennants->FindDeep("Label")->Get<platform::Text>()->text(),
            TextDataManager::Change("MSG_CLUBINFO_T_UNIONPENNANT"));
}

}  // namespace
