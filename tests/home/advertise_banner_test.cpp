/*
 * Drives the home screen's banner carousel with a layout, a picture bundle and table rows made
 * here. SetUp packs the pictures into the cache and hands the carousel the nodes of the layout; a
 * test then sets the rows, calls Init and runs frames, because the carousel turns its pages as
 * Update is called. State tells whether a page rests or turns, and a tap counts only while it
 * rests. The nodes belong to the tree under root_, so the tests read there what carousel_ has
 * done.
 */
#include "home/banner/advertise_banner.h"

#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "core/utility.h"
#include "masterdata/tables/banner_tables.h"
#include "platform/base/files.h"
#include "platform/device/device.h"
#include "platform/render/texture.h"
#include "platform/scene/animator.h"
#include "platform/scene/bundle.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "tools/harness/driver.h"
#include "ui/controls/animation_controler.h"

namespace {

using State = AdvertiseBannerManager::STATE;
using Target = harness::Target;

// Two banners of 300 fill a page, so the strip moves by 2 * 300 + 2 * 20 = 640 from one page to
// the next. BannerPageRoot is found by its name, and renaming it makes Init fail.
constexpr const char* kCarousel = R"(<canvas>
  <node id="Carousel" anchor="center" size="640 150" animator="fade">
    <AnimationControler/>
    <node name="BannerImageRoot" anchor="fill-top" height="120">
      <node name="View" anchor="left" size="640 120"><RowLayout gap="20"/></node>
    </node>
    <node name="BannerPageRoot" anchor="fill-bottom" height="12"><RowLayout gap="8"/></node>
    <node id="ArrowL" anchor="left" size="16 16"><AdvertiseBannerArrow/></node>
    <node id="ArrowR" anchor="right" size="16 16"><AdvertiseBannerArrow/></node>
  </node>
</canvas>)";

// Banner n has the picture "b<n>" and a web link ending in n, unless its row says otherwise.
std::string Rows(int count, const std::string& extra = "") {
  std::string rows = "id,seq,file_name,url,scene_name,type,campaign_type,campaign_target_value,assetbundle_no\n";
  for (int id = 1; id <= count; ++id) {
    rows += std::to_string(id) + "," + std::to_string(id) + ",b" + std::to_string(id) + ",https://kelo.example/" +
            std::to_string(id) + ",,1,0,0,1\n";
  }
  return rows + extra;
}

}  // namespace

class AdvertiseBanners : public GameTest {
 protected:
  void SetUp() override {
    platform::Bundle::Files pictures;
    // Nine pictures exist, b1 to b9, so a row with another file_name, such as missing, has nothing
    // to show.
    for (int id = 1; id <= 9; ++id) pictures["b" + std::to_string(id) + ".png"] = platform::Texture(6, 3).EncodePng();
    platform::WriteFile(Utility::GetCachePath() + "banner1.ast", platform::Bundle::Pack(pictures));
    root_ = platform::BuildTemplate(kCarousel, "test.xml")->Clone();
    const Ref<Node> carousel = root_->FindDeep("Carousel");
    carousel_.e_Banner = carousel;
    carousel_.e_BannerAnim = carousel->Get<platform::Animator>();
    carousel_.e_BannerAnimCtrl = carousel->Get<AnimationControler>();
    carousel_.e_ArrorwL = root_->FindDeep("ArrowL");
    carousel_.e_ArrorwR = root_->FindDeep("ArrowR");
  }

  // Steps the carousel with the frames, as its host does.
  void Run(float seconds) {
    // The loop goes by the game's clock, so a positive time runs at least one frame even when it
    // is shorter than a frame.
    const float end = platform::Time::Now() + seconds;
    while (platform::Time::Now() < end) {
      carousel_.Update();
      driver_.Step();
    }
  }

  void Start(const std::string& rows) {
    // The rows have to be in the table before Init, which builds the banners from them.
    SetTable<BannerTypesDataManager>(rows);
    ASSERT_TRUE(carousel_.Init());
    Run(0.2f);
    ASSERT_EQ(carousel_.State(), State::NORMAL);
  }

  bool ArrowsShown() const { return root_->FindDeep("ArrowL")->active() && root_->FindDeep("ArrowR")->active(); }
  float StripX() const { return root_->FindDeep("View")->anchored_position().x; }

  harness::Driver driver_;
  Ref<Node> root_;
  AdvertiseBannerManager carousel_;
};

TEST_F(AdvertiseBanners, FiveBannersMakeThreePagesAndTurnByThemselvesWrappingRoundTheEnd) {
  Start(Rows(5));
  EXPECT_EQ(carousel_.BannerNum(), 5);
  EXPECT_EQ(carousel_.BannerIndexMax(), 3);
  EXPECT_TRUE(ArrowsShown());
  EXPECT_EQ(root_->FindDeep("BannerPageRoot")->ChildCount(), 3);

  // After five seconds the first turn goes left, from page 0 round to the last page, across two page widths.
  Run(4.6f);
  // 0.2 s in Start and 4.6 s here make 4.8 s, just short of the turn; the loop then allows up to
  // 30 frames for it.
  EXPECT_EQ(carousel_.State(), State::NORMAL);
  for (int frame = 0; frame < 30 && carousel_.State() == State::NORMAL; ++frame) Run(kFrame);
  EXPECT_EQ(carousel_.State(), State::SCROLL);
  EXPECT_EQ(carousel_.BannerIndex(), 2);
  Run(0.3f);
  EXPECT_EQ(carousel_.State(), State::SCROLL) << "a wrap lasts 0.2 s for each page crossed";
  Run(0.15f);
  EXPECT_EQ(carousel_.State(), State::NORMAL);
  EXPECT_FLOAT_EQ(StripX(), -2 * (2 * 300 + 2 * 20));
}

TEST_F(AdvertiseBanners, TwoBannersMakeOnePageWithoutArrowsThatStaysPut) {
  Start(Rows(2));
  EXPECT_EQ(carousel_.BannerIndexMax(), 1);
  EXPECT_FALSE(ArrowsShown());
  // With one page the turn comes back to page 0 and has no distance to cover, so a single Update
  // ends it.
  carousel_.ScrollStart(true);
  EXPECT_EQ(carousel_.State(), State::SCROLL);
  EXPECT_EQ(carousel_.BannerIndex(), 0);
  carousel_.Update();
  EXPECT_EQ(carousel_.State(), State::NORMAL);
  EXPECT_FLOAT_EQ(StripX(), 0);
}

TEST_F(AdvertiseBanners, OnlyRowsWithAKnownTypeSceneAndPictureAreShownInTheirOrder) {
  Start(Rows(0,
             "1,4,b1,,Career,2,0,0,1\n"
             "2,1,b2,,NoSuchScene,2,0,0,1\n"
             "3,3,b3,,,0,0,0,1\n"
             "4,2,b4,,,3,0,0,1\n"
             "5,5,missing,,,6,0,0,1\n"));
  // Taken by seq, row 4 comes first and row 1 second. Row 2 names an unknown scene, row 3 has type
  // 0 and row 5 lacks its picture, so those three drop out.
  ASSERT_EQ(carousel_.BannerNum(), 2);
  EXPECT_EQ(carousel_.Banners()[0]->Type(), EBANNER_TYPE::SCOUT_TOP);
  EXPECT_EQ(carousel_.Banners()[1]->Type(), EBANNER_TYPE::SCENE);
  EXPECT_FALSE(AdvertiseBannerManager::campainCheck(7, 0)) << "a campaign that does not run hides its banner";
}

TEST_F(AdvertiseBanners, ASwipeOfFiftyUnitsTurnsThePageAndATapFollowsTheLinkUnlessItTurns) {
  Start(Rows(5));
  const Target first = Target::Path("View/Banner(Clone)");
  // The gestures go through the driver rather than Run, so this hook gives the carousel its Update
  // during their frames.
  driver_.after_frame = [this] { carousel_.Update(); };
  driver_.DragBy(first, {-40, 0});
  Run(0.3f);
  EXPECT_EQ(carousel_.BannerIndex(), 0) << "40 units are not enough";
  driver_.DragBy(first, {-80, 0});
  EXPECT_EQ(carousel_.BannerIndex(), 1) << "the finger moved left: the next page";
  EXPECT_EQ(carousel_.State(), State::SCROLL);
  driver_.TapAt({667, 375});
  EXPECT_TRUE(platform::Device::OpenedUrls().empty()) << "a tap during a turn does nothing";
  Run(0.3f);
  ASSERT_EQ(carousel_.State(), State::NORMAL);
  // Back to page 0, which puts the first banner under the tap again; the single address found
  // below also shows that the drags opened no link.
  carousel_.ScrollStart(false);
  Run(0.3f);
  driver_.Tap(first);
  ASSERT_EQ(platform::Device::OpenedUrls().size(), 1u);
  EXPECT_EQ(platform::Device::OpenedUrls()[0], "https://kelo.example/1");
}

TEST_F(AdvertiseBanners, InitFailsWithoutItsObjectsAndExitRemovesTheBanners) {
  SetTable<BannerTypesDataManager>(Rows(3));
  // No node is assigned to this manager, and Init reports that by returning false.
  AdvertiseBannerManager bare;
  EXPECT_FALSE(bare.Init());
  root_->FindDeep("BannerPageRoot")->name = "Elsewhere";
  EXPECT_FALSE(carousel_.Init());
  root_->FindDeep("Elsewhere")->name = "BannerPageRoot";
  ASSERT_TRUE(carousel_.Init());
  carousel_.Exit();
  driver_.Step();
  EXPECT_EQ(carousel_.State(), State::NONE);
  EXPECT_EQ(root_->FindDeep("View")->ChildCount(), 0);
  EXPECT_EQ(root_->FindDeep("BannerPageRoot")->ChildCount(), 0);
}
