/*
 * Drives the home screen's banner carousel through a small layout of its own and checks which rows
 * become entries, how the carousel turns and what a tap opens. Show puts the test's rows in the
 * banner table, publishes the shared user, clones the layout and has the manager create its
 * entries. The tests then let time pass, drag or tap, and compare the manager's current entry with
 * the view in the middle and the lit dot. The lesson flag has to be set before Show, and a test
 * that shows the carousel again first destroys the earlier root or clears the manager.
 */
#include "home/top_banner.h"

#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/tutorial_data.h"
#include "core/user_data.h"
#include "masterdata/tables/banner_tables.h"
#include "masterdata/text_data.h"
#include "platform/device/device.h"
#include "platform/scene/layout.h"
#include "platform/ui/scroll_view.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"
#include "tools/harness/driver.h"
#include "tools/harness/screen_query.h"
#include "ui/controls/center_on_child.h"

namespace {

// The home screen's carousel as its layout has it, with the least number of entries given.
std::string Carousel(int min_items) {
  // The first literal stops just inside the quotes of e_ScrollMinItem, and the second begins with
  // the quote that closes them. The second needs the xml delimiter because OnClickArrow(-1)"
  // contains the two characters that would end a plain raw string. The helpers below look nodes up
  // as Banners, Content, Dots and Arrows, so those must keep their spelling.
  return R"(<canvas><node id="Banners" size="384 136">
      <TopBannerManager e_BannerParent="#Lane" e_LightObject="#Dot" e_ScrollList="#Lane" e_ScrollRect="#Carousel"
                        e_Arrows="#Arrows" e_CenterOnChild="#Lane" e_BaneerAutoChangeTime="5" e_ScrollMinItem=")" +
         std::to_string(min_items) + R"xml("/>
      <line-list id="Carousel" anchor="fill" margin="0 0 18 0" bar="false">
        <line-content id="Lane" name="Content" item="./Banner" anchor="fill-left" eDirection="HORIZONTAL" eMoveType="INFINITE"
                      eScrollItemCount="5">
          <CenterOnChild e_NextPageThreshold="48" e_OnCenter="TopBannerManager.OnCenter"/>
          <TopBannerScrollController/>
          <node name="Banner" anchor="fill-left" width="400">
            <HitArea/>
            <TopBanner e_Text="#Caption" e_Countdown="#Countdown" e_Time="#Countdown" e_Image="#Overlay"
                       e_AssistantImage="#Assistant" e_BackgroundImage="#Picture"/>
            <tile anchor="fill" margin="0 8" on-click="TopBanner.OnClick" on-pointer-down="TopBanner.OnPointerDown"
                  on-pointer-up="TopBanner.OnPointerUp">
              <raw-image id="Picture" anchor="fill"/>
              <raw-image id="Overlay" anchor="right" size="88 88"/>
              <raw-image id="Assistant" anchor="right" size="88 88"/>
              <text id="Caption" anchor="left" size="200 40"/>
              <text id="Countdown" anchor="bottom-left" size="200 20"/>
            </tile>
          </node>
        </line-content>
      </line-list>
      <row id="Dots" anchor="fill-bottom" height="12"><page-dot id="Dot" active="false"/></row>
      <node id="Arrows" name="Arrows" anchor="fill" active="false">
        <icon-button name="Back" style="ghost" icon="chevron-left" size="24 48" anchor="left"
                     on-click="TopBannerManager.OnClickArrow(-1)"/>
        <icon-button name="On" style="ghost" icon="chevron-right" size="24 48" anchor="right"
                     on-click="TopBannerManager.OnClickArrow(1)"/>
      </node>
    </node></canvas>)xml";
}

// Twelve columns, which Row must fill in this order. unlock_content_id is not among them, so a
// test that needs it sets it on the loaded row.
constexpr const char* kColumns =
    "id,assetbundle_no,image,time_zone_type,start_at,end_at,link,display_type,display_target_id,limit_level,seq,text\n";

// The period fills two columns, start_at and end_at, so it must carry its own comma, even with an
// empty end. Row(2, 2) gives "2,1,b2,1,2030/05/01 00:00:00,2030/06/01,Career,0,0,0,2,Banner 2".
std::string Row(int id, int seq, int limit_level = 0, const std::string& period = "2030/05/01 00:00:00,2030/06/01",
                const std::string& link = "Career") {
  return std::to_string(id) + ",1,b" + std::to_string(id) + ",1," + period + "," + link + ",0,0," +
         std::to_string(limit_level) + "," + std::to_string(seq) + ",Banner " + std::to_string(id) + "\n";
}

// Ids and seq count from 1 but entries from 0: with Rows(8), entry 0 shows "Banner 1" and entry 7
// "Banner 8".
std::string Rows(int count) {
  std::string rows;
  for (int id = 1; id <= count; ++id) rows += Row(id, id);
  return rows;
}

}  // namespace

class TopBanners : public GameTest {
 protected:
  // A club past its first lesson, unless the test says otherwise.
  TopBanners() { SetLessonOver(true); }
  // Starts from fresh event data on every call, so going back into the lesson needs no flag taken
  // away.
  static void SetLessonOver(bool over) {
    SaveDataManager::Data()->m_TutorialEventData = std::make_shared<TutorialData::EventData>();
    if (over) {
      SaveDataManager::Data()->m_TutorialEventData->SetEventFlag(
          TutorialData::Define::EventFlag::V260_TUTORIAL_STATUS_COMPLETE);
    }
  }
  // The table and the user must be in place before Create, which builds the entries from them. The
  // wait ends early once banners are displayed; it does not assert that they are, so a test with
  // no valid row would go on with an empty carousel.
  void Show(const std::string& rows, int min_items, int level = 5) {
    SetTable<TopBannerDataManager>(kColumns + rows);
    user_->level = level;
    GameStateManager::mUserData.mValue() = user_;
    root_ = platform::BuildTemplate(Carousel(min_items), "test.xml")->Clone();
    driver_.Step(2);
    banners_ = root_->FindDeep("Banners")->Get<TopBannerManager>();
    banners_->Create();
    driver_.StepUntil([this] { return banners_->IsBannerDisplay(); }, 2);
  }
  // The user holder is static and would otherwise hand this test's user on to the next one.
  ~TopBanners() override { GameStateManager::mUserData.mValue() = nullptr; }

  std::vector<int> EntryRows() const {
    std::vector<int> ids;
    for (const auto& entry : banners_->Entries()) ids.push_back(entry.m_Data->id);
    return ids;
  }
  // Counts only active dots, so the inactive template in the layout does not shift the index. With
  // two active dots and the second one lit it gives 1; with none lit, -1.
  int LitDot() const {
    int index = 0, lit = -1;
    for (const Ref<Node>& dot : root_->FindDeep("Dots")->Children()) {
      if (!dot->active()) continue;
      if (dot->Find("On")->active()) lit = index;
      ++index;
    }
    return lit;
  }
  bool ArrowsShown() const { return root_->FindDeep("Arrows")->active(); }
  // The entry of the view that stands in the middle, and how many views the list made.
  int CentredEntry() const {
    // Asks the centring control which view is nearest the middle, independently of the manager's
    // own count, so that a carousel whose views lag behind its current entry is caught. -1 means
    // that no view was found.
    const Ref<Node> centre = root_->FindDeep("Content")->Get<CenterOnChild>()->GetCloseTransform();
    return centre ? centre->Get<TopBanner>()->ContentIndex() : -1;
  }
  int Views() const {
    int views = 0;
    for (const Ref<Node>& child : root_->FindDeep("Content")->Children())
      views += child->active() && child->Get<TopBanner>();
    return views;
  }

  // Shared with GameStateManager, so a level changed here after Show is what the next Create
  // reads.
  const std::shared_ptr<UserData> user_ = std::make_shared<UserData>();
  harness::Driver driver_;
  Ref<Node> root_;
  Ref<TopBannerManager> banners_;
};

TEST_F(TopBanners, ASingleBannerIsOneEntryThatStaysPut) {
  Show(Row(1, 1), 5);
  ASSERT_TRUE(banners_->IsBannerDisplay());
  EXPECT_EQ(EntryRows(), (std::vector{1}));
  EXPECT_FALSE(ArrowsShown());
  EXPECT_EQ(LitDot(), 0);
  // Longer than the idle time of 5, so a carousel that could turn would have turned by now.
  driver_.Wait(8);
  EXPECT_EQ(banners_->CurrentEntry(), 0u);
}

TEST_F(TopBanners, TwoBannersRepeatUpToTheLeastNumberAndTheDotFollowsTheRow) {
  Show(Row(2, 2) + Row(1, 1), 5);
  // Whole sets are repeated until the least number is reached: two rows and a least number of 5
  // give three sets, six entries. The rows are written 2 then 1 and come out in rising seq.
  EXPECT_EQ(EntryRows(), (std::vector{1, 2, 1, 2, 1, 2}));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(banners_->Entries()[i].m_ContentIndex, i);
  EXPECT_TRUE(ArrowsShown());
  EXPECT_EQ(LitDot(), 0);
  for (int advance = 1; advance <= 6; ++advance) {
    driver_.Wait(5.2f);
    EXPECT_EQ(banners_->CurrentEntry(), static_cast<size_t>(advance % 6));
    // Six entries share two dots: entry 3 is the second row of its set, so 3 % 2 lights dot 1.
    EXPECT_EQ(LitDot(), advance % 2) << "the dot of the entry's row";
  }
}

TEST_F(TopBanners, AHeldFingerStopsTheCarousel) {
  Show(Row(1, 1) + Row(2, 2), 1);
  banners_->onPointerDown();
  driver_.Wait(8);
  EXPECT_EQ(banners_->CurrentEntry(), 0u);
  banners_->onPointerUp();
  // 4 after the release is short of the idle time of 5, and the 1.5 that follows makes 5.5. Had
  // the 8 under the finger counted, the carousel would have turned at once.
  driver_.Wait(4);
  EXPECT_EQ(banners_->CurrentEntry(), 0u) << "the idle time starts again from nothing";
  driver_.Wait(1.5f);
  EXPECT_EQ(banners_->CurrentEntry(), 1u);
}

TEST_F(TopBanners, TheLevelLimitAndThePeriodDecide) {
  // The limit is the highest level that still sees the banner, and 0 means no limit: row 1 shows
  // at level 10 and is gone at 11. Row 3 ends at the moment it starts and row 4 has no end;
  // neither becomes an entry.
  const std::string rows = Row(1, 1, 10) + Row(2, 2, 0) + Row(3, 3, 0, "2030/05/01 00:00:00,2030/05/01 00:00:00") +
                           Row(4, 4, 0, "2030/05/01 00:00:00,");
  Show(rows, 1, 10);
  EXPECT_EQ(EntryRows(), (std::vector{1, 2}));
  // The same manager is filled again, so the old entries are cleared before Create reads the new
  // level.
  banners_->Clear();
  user_->level = 11;
  banners_->Create();
  driver_.StepUntil([this] { return banners_->IsBannerDisplay(); }, 2);
  EXPECT_EQ(EntryRows(), (std::vector{2}));
}

TEST_F(TopBanners, EightBannersGoRoundOnFiveRecycledViews) {
  Show(Rows(8), 6);
  EXPECT_EQ(banners_->Entries().size(), 8u) << "enough rows are not repeated";
  EXPECT_EQ(Views(), 5);
  // Seventeen turns go round twice and one further, so the wrap from entry 7 to 0 is passed two
  // times. Each wait exceeds the idle time by 0.2; over 17 rounds that adds up to 3.4, too little
  // for an extra turn.
  for (int advance = 1; advance <= 17; ++advance) {
    driver_.Wait(5.2f);
    EXPECT_EQ(banners_->CurrentEntry(), static_cast<size_t>(advance % 8));
    EXPECT_EQ(CentredEntry(), advance % 8) << "the view in the middle shows the current entry";
    EXPECT_EQ(LitDot(), advance % 8);
  }
  EXPECT_EQ(Views(), 5) << "the views are reused, not added";
}

TEST_F(TopBanners, ADragSnapsToTheNeighbourBothWaysRound) {
  Show(Rows(8), 6);
  // A drag to the left brings the next banner. 120 is well short of the banner's width of 400, so
  // the rest of the way is the snap's work.
  driver_.DragBy(harness::Target::Text("Banner 1"), {-120, 0});
  driver_.Wait(1);
  EXPECT_EQ(banners_->CurrentEntry(), 1u);
  EXPECT_EQ(CentredEntry(), 1);
  EXPECT_EQ(LitDot(), 1);
  driver_.DragBy(harness::Target::Text("Banner 2"), {120, 0});
  driver_.Wait(1);
  driver_.DragBy(harness::Target::Text("Banner 1"), {120, 0});
  driver_.Wait(1);
  EXPECT_EQ(banners_->CurrentEntry(), 7u) << "before the first comes the last";
  EXPECT_EQ(CentredEntry(), 7);
  EXPECT_EQ(LitDot(), 7);
  // With the wait of 1 after the drag this makes 4.5, just under the idle time; the next wait
  // brings it to 5.5 and the carousel turns from the last entry to the first.
  driver_.Wait(3.5f);
  EXPECT_EQ(banners_->CurrentEntry(), 7u) << "the idle time began again at the drag";
  driver_.Wait(1);
  EXPECT_EQ(banners_->CurrentEntry(), 0u);
}

// The arrows at its sides look like controls, and act as they look: in the lesson as after it, since the carousel
// turns there too and only a banner's link stays shut.
TEST_F(TopBanners, TheArrowsTurnTheCarouselBothWaysInTheLessonAndAfter) {
  for (const bool in_lesson : {false, true}) {
    SCOPED_TRACE(in_lesson ? "in the lesson" : "after it");
    SetLessonOver(!in_lesson);
    Show(Rows(8), 6);
    driver_.Tap(harness::Target::Path("Arrows/On"));
    driver_.Wait(1);
    EXPECT_EQ(banners_->CurrentEntry(), 1u);
    EXPECT_EQ(CentredEntry(), 1);
    EXPECT_EQ(LitDot(), 1);
    driver_.Tap(harness::Target::Path("Arrows/Back"));
    driver_.Wait(1);
    driver_.Tap(harness::Target::Path("Arrows/Back"));
    driver_.Wait(1);
    EXPECT_EQ(banners_->CurrentEntry(), 7u) << "before the first comes the last";
    EXPECT_EQ(CentredEntry(), 7);
    EXPECT_EQ(LitDot(), 7);
    driver_.Wait(3.5f);
    EXPECT_EQ(banners_->CurrentEntry(), 7u) << "the idle time began again at the tap";
    // The old carousel has to go before the next round shows its own, or two would answer to the
    // same arrow paths.
    root_->Destroy();
    driver_.Step(1);
  }
}

// A tap on an arrow in the frame in which the carousel has just begun to turn by itself, its first small nudge made,
// turns it one banner from the one the player saw, the way the arrow points.
TEST_F(TopBanners, AnArrowTappedAsTheCarouselTurnsByItselfTurnsItOneBanner) {
  for (const int step : {1, -1}) {
    SCOPED_TRACE(step);
    Show(Rows(8), 6);
    const Ref<Node> lane = root_->FindDeep("Content");
    driver_.Wait(2);
    // The resting place is read well before the idle time of 5 runs out, and the wait below
    // reaches to 6, so the first change of position is the start of the carousel's own turn.
    const Vec2 rest = lane->anchored_position();
    ASSERT_TRUE(driver_.StepUntil([&] { return lane->anchored_position() != rest; }, 4))
        << "the carousel turns by itself after its idle time";
    ASSERT_LT(glm::distance(lane->anchored_position(), rest), 1.f) << "the turn has only nudged it";
    ASSERT_EQ(banners_->CurrentEntry(), 0u);
    // Called directly rather than tapped, so that it falls in the very frame in which the movement
    // was noticed.
    banners_->OnClickArrow(step);
    driver_.Wait(1);
    // One step from entry 0, the banner still counted as current: forward gives 1, backward wraps
    // to 7. Counting from the turn already begun would give 2 or 0.
    const size_t shown = step > 0 ? 1 : 7;
    EXPECT_EQ(banners_->CurrentEntry(), shown);
    EXPECT_EQ(CentredEntry(), static_cast<int>(shown));
    EXPECT_EQ(LitDot(), static_cast<int>(shown));
    driver_.Wait(3.5f);
    EXPECT_EQ(banners_->CurrentEntry(), shown) << "the idle time began again at the tap";
    root_->Destroy();
    driver_.Step(1);
  }
}

TEST_F(TopBanners, ATapFollowsOnlyAValidLinkOfARunningBanner) {
  // An empty dialog or opened means that the tap must bring up no message or open no address. The
  // stage is compared with the user's content_status of 1, so the Career link at stage 6 is
  // locked.
  struct Case {
    std::string link;
    int stage;
    bool ends_first, in_tutorial;
    std::string dialog, opened;
  };
  const std::vector<Case> cases = {
      {"external://https://kelo.example/x", 1, false, false, "", "https://kelo.example/x"},
      {"external://https://kelo.example/x", 1, false, true, "", ""},
      {"http://kelo.example/x", 1, false, false, "", ""},
      {"Nowhere", 1, false, false, "", ""},
      {"Career", 6, false, false, "MSG_TOP_BANNER_D_LOCKED", ""},
      {"external://https://kelo.example/x", 1, true, false, "MSG_TOP_ERROR_BANNER", ""},
  };
  // Loaded before the loop because Show then replaces the banner table with the case's single row.
  harness::LoadSampleTables();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    user_->content_status = 1;
    SetLessonOver(!c.in_tutorial);
    const std::string row = "1,1,b1,1,2030/05/01 00:00:00,2030/05/15 12:00:30," + c.link + ",0,0,0,1,Banner 1\n";
    Show(row, 1);
    // The list of opened addresses carries over from case to case, so only growth beyond this
    // count belongs to this tap.
    const size_t opened = platform::Device::OpenedUrls().size();
    // Set after Show, which loads the table anew for each case.
    TopBannerDataManager::Get(1)->unlock_content_id = c.stage;
    // The period ends at 12:00:30 and is let run out while the banner is already on the screen, so
    // it is the tap that has to notice the end.
    if (c.ends_first) PassSeconds(60);
    const auto caption = harness::FindVisible(harness::Target::Text("Banner 1"));
    ASSERT_FALSE(caption.empty());
    // Under the lesson the banner is drawn as dead as its tap is, as the home's other switched-off controls.
    EXPECT_EQ(harness::IsDim(caption.front()), c.in_tutorial);
    const auto aim = harness::AimAt(harness::Target::Text("Banner 1"), harness::AimFor::Hover);
    ASSERT_TRUE(aim.position);
    // Tapped by position, so the touch is also made in the lesson, where the banner is dimmed and
    // must not respond.
    driver_.TapAt(*aim.position);
    driver_.Step(2);
    EXPECT_EQ(DialogText(), c.dialog.empty() ? "" : TextDataManager::Change(c.dialog));
    if (OpenDialog()) AnswerDialog();
    const auto urls = platform::Device::OpenedUrls();
    EXPECT_EQ(urls.size() > opened ? urls.back() : "", c.opened);
    root_->Destroy();
    driver_.Step(2);
  }
}
