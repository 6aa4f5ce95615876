#include "social/canvas_friend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/scene_changer.h"
#include "core/user_data.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/region_tables.h"
#include "platform/base/json_mapper.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "social/trade_records.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/content.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

namespace {

using FriendList::CanvasFriend;
using State = CanvasFriend::State;

// The friend list window of the friend screen, over a club of level 20 with requests received.
class CanvasFriendTest : public GameTest {
 protected:
  CanvasFriendTest() {
    harness::LoadSampleTables();
    user->level = 20;
    user->friend_invited_count = 31;
    GameStateManager::mUserData.mValue(user);
    root_ =
        platform::BuildTemplate(R"(<canvas><include src="Scene/Friend/CanvasFriend"/></canvas>)", "test.xml")->Clone();
    window_ = root_->GetInChildren<CanvasFriend>();
    Step(2);
  }
  ~CanvasFriendTest() override {
    GameStateManager::s_FriendSceneEntryType = GameStateManager::FriendSceneEntryType::NORMAL;
    GameStateManager::mUserData.mValue(nullptr);
  }

  // A reply of the friendship lists, with `invited` clubs that asked the user.
  static platform::Json Lists(int invited) {
    platform::Json list = platform::Json::Array();
    for (int i = 0; i < invited; ++i) {
      OtherUser club;
      club.user_id = 100 + i;
      club.club_name = "Club " + std::to_string(i);
      club.level = 1 + i % 30;
      club.friendship = 2;
      list.Add(platform::ToJson(Friend{std::make_shared<OtherUser>(club), ""}));
    }
    return platform::Json::Object(
        {{"friends", platform::Json::Array()}, {"inviting", platform::Json()}, {"invited", list}});
  }
  void Settle() {
    for (int frame = 0; frame < 120 && (window_->state() != State::NONE || OpenDialog()); ++frame) {
      Step(1);
      if (OpenDialog()) return;
    }
    Step(35);  // A page fills one row a frame.
  }
  std::string TextOf(const std::string& name) const {
    const Ref<Node> node = root_->FindDeep(name);
    return node && node->IsActiveInTree() ? node->GetInChildren<platform::Text>()->text() : "";
  }
  int RowsShown() const {
    int shown = 0;
    for (const Ref<Node>& row : root_->FindDeep("list")->FindDeep("Content")->Children())
      shown += row->active() ? 1 : 0;
    return shown;
  }

  PreparedReplies replies;
  std::shared_ptr<UserData> user = std::make_shared<UserData>();
  Ref<Node> root_;
  Ref<CanvasFriend> window_;
};

// Thirty-one requests make two pages, the second with one club; turning that one down goes back to a single page.
TEST_F(CanvasFriendTest, ThirtyOneClubsMakeTwoPagesAndTheLastRemovalMovesToTheFirst) {
  GameStateManager::s_FriendSceneEntryType = GameStateManager::FriendSceneEntryType::NEWS_FRIEND_PROPOSE;
  replies.Add(Lists(31));
  window_->Init(CanvasFriend::Mode::FRIENDS, nullptr);
  Settle();
  ASSERT_EQ(replies.sent.size(), 1u);
  EXPECT_EQ(replies.sent[0].path, "get_friendships");
  EXPECT_EQ(replies.sent[0].body["filter_type"].AsInt(), 0);
  EXPECT_EQ(replies.sent[0].body["filter_value"].AsString(), "");
  EXPECT_EQ(window_->current_page(), 1);
  EXPECT_EQ(TextOf("pages"), "2");
  EXPECT_EQ(RowsShown(), 30);
  EXPECT_EQ(TextOf("invited"), "31");
  EXPECT_EQ(GameStateManager::s_FriendSceneEntryType, GameStateManager::FriendSceneEntryType::NORMAL);

  window_->OnButtonClickPageNext();
  Settle();
  EXPECT_EQ(window_->current_page(), 2);
  EXPECT_EQ(RowsShown(), 1);
  EXPECT_TRUE(root_->FindDeep("prev")->active());
  EXPECT_FALSE(root_->FindDeep("next")->active());

  replies.Add(Lists(30));
  window_->DenialFriendship(window_->shown().back());
  Settle();
  AnswerDialog(BaseDialog::Result::Yes);
  Settle();
  AnswerDialog();
  Settle();
  EXPECT_EQ(replies.sent.back().path, "decline_friendship_proposals");
  EXPECT_EQ(window_->current_page(), 1);
  EXPECT_EQ(TextOf("pages"), "1");
  EXPECT_EQ(RowsShown(), 30);
}

// An empty list says so on page 1 of 1; a failed list is empty too, and the window takes input again.
TEST_F(CanvasFriendTest, AnEmptyOrFailedListSaysSoOnASinglePage) {
  replies.Add(Lists(0));
  window_->Init(CanvasFriend::Mode::FRIENDLY_MATCH, nullptr);
  Settle();
  EXPECT_EQ(TextOf("empty"), "No friends yet. Find clubs and send them a request.");
  EXPECT_EQ(TextOf("page"), "1");
  EXPECT_EQ(TextOf("pages"), "1");
  EXPECT_FALSE(root_->FindDeep("next")->active());
  EXPECT_FALSE(root_->FindDeep("prev")->active());
  // The request badge is the friend screen's alone.
  EXPECT_EQ(TextOf("invited"), "");

  window_->Uninit();
  replies.AddStatus(Network::StatusCode::INCONSISTENT);
  window_->Init(CanvasFriend::Mode::FRIENDS, nullptr);
  Settle();
  EXPECT_TRUE(OpenDialog()) << "the common error dialog";
  AnswerDialog();
  Settle();
  EXPECT_EQ(window_->state(), State::NONE);
  EXPECT_EQ(RowsShown(), 0);
  EXPECT_EQ(TextOf("empty"), "No friends yet. Find clubs and send them a request.");
}

// A trade start with a club that trades with another is told so and leaves the list as it was; another edition is
// an error that leads home.
TEST_F(CanvasFriendTest, ATradeStartThatTheServerRefusesSaysWhy) {
  user->total_login_day = 30;
  window_->Init(CanvasFriend::Mode::TRADE, nullptr);
  Settle();
  OtherUser club;
  club.user_id = 7;
  club.club_name = "Rovers";
  club.total_login_day = 30;
  const auto rovers = std::make_shared<OtherUser>(club);

  replies.AddStatus(Network::StatusCode::TRADE_ALREADY_OTHER_USER);
  window_->TradeFriendship(rovers);
  Settle();
  ASSERT_EQ(replies.sent.back().path, "get_trade");
  EXPECT_EQ(replies.sent.back().body["target_user_id"].AsInt(), 7);
  EXPECT_EQ(DialogText(), "Rovers is already trading with another club.");
  AnswerDialog();
  Settle();
  EXPECT_EQ(window_->state(), State::NONE);
  EXPECT_TRUE(window_->node()->active());
  EXPECT_FALSE(SceneChanger::Instance()->IsSceneChanging());

  replies.AddStatus(Network::StatusCode::PUBLISHER_NOT_MATCH);
  window_->TradeFriendship(rovers);
  Settle();
  EXPECT_TRUE(DialogManager::GetInstance()->IsExistErrorDialog()) << DialogText();
  EXPECT_NE(DialogText().find("(Error code 133)"), std::string::npos) << DialogText();
  AnswerDialog();
  Step(2);
  EXPECT_EQ(window_->state(), State::NONE);
  EXPECT_TRUE(SceneChanger::Instance()->IsSceneChanging()) << "to the home screen";
}

// The counts follow the user's record that comes with the list, as a friend who accepted meanwhile adds to them.
TEST_F(CanvasFriendTest, TheCountsFollowTheRecordThatComesWithTheList) {
  user->friend_count = 0;
  platform::Json reply = Lists(2);
  UserData updated = *user;
  updated.friend_count = 1;
  updated.friend_invited_count = 2;
  reply["common"] = platform::Json::Object({{"user", platform::ToJson(updated)}});
  replies.Add(reply);
  window_->Init(CanvasFriend::Mode::FRIENDS, nullptr);
  Settle();
  EXPECT_EQ(TextOf("countValue"), "1 / 20");
  EXPECT_EQ(TextOf("invited"), "2");
}

// The friendlies' list is asked for as the switch to its screen begins, so that its reply comes while the screen left
// fades out; the window opens on that reply without asking again, and behind the black it shows the page whole at once,
// where in sight it builds a row a frame.
TEST_F(CanvasFriendTest, TheFirstListIsAskedForAsTheSwitchBeginsAndComesWholeBehindTheBlack) {
  replies.Add(Lists(31));
  Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, Fader::DEFAULT_FADE_TIME);
  GameHooks::OnSwitchBegins::Run(SceneName::FRIENDLY_MATCH);
  Step(2);
  ASSERT_EQ(replies.sent.size(), 1u) << "asked for while the screen left fades out";
  EXPECT_EQ(replies.sent[0].path, "get_friendships");
  StepSeconds(0.3f);
  ASSERT_TRUE(Fader::Instance()->IsBlack());
  window_->Init(CanvasFriend::Mode::FRIENDLY_MATCH, nullptr);
  EXPECT_FALSE(window_->AwaitsItsList());
  EXPECT_EQ(RowsShown(), 30) << "the first page whole, in the frame of the init";
  Step(2);
  EXPECT_EQ(replies.sent.size(), 1u) << "not asked for again";

  // A reply still on its way at the init is taken as it comes, and fills the page whole in the frame it comes in.
  window_->Uninit();
  replies.Add(Lists(3));
  GameHooks::OnSwitchBegins::Run(SceneName::FRIEND);
  window_->Init(CanvasFriend::Mode::FRIENDS, nullptr);
  EXPECT_TRUE(window_->AwaitsItsList());
  for (int frame = 0; frame < 10 && window_->AwaitsItsList(); ++frame) Step();
  EXPECT_FALSE(window_->AwaitsItsList());
  EXPECT_EQ(RowsShown(), 0) << "a friend screen's first tab lists friends, of whom there are none";
  EXPECT_EQ(replies.sent.size(), 2u);

  // A window that goes before its list has come leaves that list to no later visit, which asks for its own.
  window_->Uninit();
  replies.Add(Lists(5));
  GameHooks::OnSwitchBegins::Run(SceneName::FRIENDLY_MATCH);
  window_->Init(CanvasFriend::Mode::FRIENDLY_MATCH, nullptr);
  window_->Uninit();
  Step(3);
  replies.Add(Lists(2));
  window_->Init(CanvasFriend::Mode::FRIENDLY_MATCH, nullptr);
  Settle();
  EXPECT_EQ(replies.sent.size(), 4u);
  EXPECT_EQ(RowsShown(), 2);

  // Over a club's information the list stays as it was, and nothing is asked for.
  GameStateManager::mIsClubInformation = true;
  GameHooks::OnSwitchBegins::Run(SceneName::FRIENDLY_MATCH);
  GameStateManager::mIsClubInformation = false;
  Step(3);
  EXPECT_EQ(replies.sent.size(), 4u);
}

// The emblems and flags of the first list are made as its reply comes, while the screen left fades out, at the size
// that the rows draw them at: the rows decoded them as they were filled, after the black, and the black waited for
// them, and then for each to be made again at the rows' size.
TEST_F(CanvasFriendTest, TheFirstListsEmblemsAndFlagsAreMadeAsItComesAtTheSizeThatTheRowsDrawThem) {
  InstallSampleContent({"item", "emblem"});
  int emblem = 0;
  for (const auto& item : ItemDataManager::AllData())
    if (item->category == ItemCategoryId::EMBLEM && item->LoadIcon()) emblem = item->id;
  int nationality = 0;
  for (const auto& row : NationalityDataManager::AllData())
    if (row->LoadIcon()) nationality = row->id;
  ASSERT_NE(emblem, 0);
  platform::Texture::FreeUnused();
  platform::Json list = platform::Json::Array();
  for (int i = 0; i < 3; ++i) {
    OtherUser club;
    club.user_id = 100 + i;
    club.club_name = "Club " + std::to_string(i);
    club.friendship = 2;
    club.emblem_item_id = emblem;
    club.nationality_id = nationality;
    list.Add(platform::ToJson(Friend{std::make_shared<OtherUser>(club), ""}));
  }
  replies.Add(platform::Json::Object(
      {{"friends", platform::Json::Array()}, {"inviting", platform::Json()}, {"invited", list}}));
  Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, Fader::DEFAULT_FADE_TIME);
  GameHooks::OnSwitchBegins::Run(SceneName::FRIENDLY_MATCH);
  StepSeconds(0.3f);
  ASSERT_TRUE(Fader::Instance()->IsBlack());
  window_->Init(CanvasFriend::Mode::FRIENDLY_MATCH, nullptr);
  ASSERT_EQ(RowsShown(), 3);
  int pictures = 0;
  for (const char* part : {"Emblem", "Flag"}) {
    const Ref<Node> shown = root_->FindDeep("Content")->FindDeep(part);
    const Ref<platform::RawImage> image = shown ? shown->Get<platform::RawImage>() : nullptr;
    if (!image || !image->texture) continue;
    ++pictures;
    const Vec2 on_screen = platform::ScreenRect(*shown).size();
    const float scale = std::min(on_screen.x / image->texture->width(), on_screen.y / image->texture->height());
    const platform::Texture& drawn = image->texture->AtScaleInTime(scale);
    EXPECT_TRUE(drawn.ReadyToBind()) << part;
    if (scale < 0.9f) EXPECT_LT(drawn.height(), image->texture->height()) << part << " at the rows' size";
    EXPECT_GE(drawn.height() + 1, image->texture->height() * scale) << part;
  }
  EXPECT_GE(pictures, 1);
  EXPECT_FALSE(platform::Texture::AnyInMaking()) << "the first frame makes nothing more";
  Fader::Instance()->FadeStart(Fader::Type::FADE_IN, Fader::DEFAULT_FADE_TIME);
}

}  // namespace
