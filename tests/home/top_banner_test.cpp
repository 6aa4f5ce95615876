#include "home/top_banner.h"

#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/banner_tables.h"
#include "platform/scene/layout.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "tools/harness/driver.h"

namespace {

// The home screen's carousel as its layout has it, with the least number of entries given.
std::string Carousel(int min_items) {
  return R"(<canvas><node id="Banners" size="384 136">
      <TopBannerManager e_BannerObject="#Banner" e_LightObject="#Dot" e_ScrollRect="#Carousel" e_Arrows="#Arrows"
                        e_CenterOnChild="#Carousel/Viewport/Content" e_BaneerAutoChangeTime="5" e_ScrollMinItem=")" +
         std::to_string(min_items) + R"("/>
      <carousel id="Carousel" anchor="fill" margin="0 0 18 0" content.e_OnCenter="TopBannerManager.OnCenter">
        <tile id="Banner" width="384" active="false" on-click="TopBanner.OnClick">
          <TopBanner e_Text="#Caption" e_Countdown="#Countdown" e_Time="#Countdown" e_Image="#Overlay"
                     e_AssistantImage="#Assistant" e_BackgroundImage="#Picture"/>
          <raw-image id="Picture" anchor="fill"/>
          <raw-image id="Overlay" anchor="right" size="88 88"/>
          <raw-image id="Assistant" anchor="right" size="88 88"/>
          <text id="Caption" anchor="left" size="200 40"/>
          <text id="Countdown" anchor="bottom-left" size="200 20"/>
        </tile>
      </carousel>
      <row id="Dots" anchor="fill-bottom" height="12"><page-dot id="Dot" active="false"/></row>
      <node id="Arrows" anchor="fill" active="false"/>
    </node></canvas>)";
}

constexpr const char* kColumns =
    "id,assetbundle_no,image,time_zone_type,start_at,end_at,link,display_type,display_target_id,limit_level,seq,text\n";

std::string Row(int id, int seq, int limit_level = 0, const std::string& period = "2030/05/01 00:00:00,2030/06/01") {
  return std::to_string(id) + ",1,b" + std::to_string(id) + ",1," + period + ",Career,0,0," +
         std::to_string(limit_level) + "," + std::to_string(seq) + ",Banner " + std::to_string(id) + "\n";
}

}  // namespace

class TopBanners : public GameTest {
 protected:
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
  ~TopBanners() override { GameStateManager::mUserData.mValue() = nullptr; }

  std::vector<int> EntryRows() const {
    std::vector<int> ids;
    for (const auto& entry : banners_->Entries()) ids.push_back(entry.m_Data->id);
    return ids;
  }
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
  driver_.Wait(8);
  EXPECT_EQ(banners_->CurrentEntry(), 0u);
}

TEST_F(TopBanners, TwoBannersRepeatUpToTheLeastNumberAndTheDotFollowsTheRow) {
  Show(Row(2, 2) + Row(1, 1), 5);
  EXPECT_EQ(EntryRows(), (std::vector{1, 2, 1, 2, 1, 2}));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(banners_->Entries()[i].m_ContentIndex, i);
  EXPECT_TRUE(ArrowsShown());
  EXPECT_EQ(LitDot(), 0);
  for (int advance = 1; advance <= 6; ++advance) {
    driver_.Wait(5.2f);
    EXPECT_EQ(banners_->CurrentEntry(), static_cast<size_t>(advance % 6));
    EXPECT_EQ(LitDot(), advance % 2) << "the dot of the entry's row";
  }
}

TEST_F(TopBanners, AHeldFingerStopsTheCarousel) {
  Show(Row(1, 1) + Row(2, 2), 1);
  banners_->onPointerDown();
  driver_.Wait(8);
  EXPECT_EQ(banners_->CurrentEntry(), 0u);
  banners_->onPointerUp();
  driver_.Wait(4);
  EXPECT_EQ(banners_->CurrentEntry(), 0u) << "the idle time starts again from nothing";
  driver_.Wait(1.5f);
  EXPECT_EQ(banners_->CurrentEntry(), 1u);
}

TEST_F(TopBanners, TheLevelLimitAndThePeriodDecide) {
  const std::string rows = Row(1, 1, 10) + Row(2, 2, 0) + Row(3, 3, 0, "2030/05/01 00:00:00,2030/05/01 00:00:00") +
                           Row(4, 4, 0, "2030/05/01 00:00:00,");
  Show(rows, 1, 10);
  EXPECT_EQ(EntryRows(), (std::vector{1, 2}));
  banners_->Clear();
  user_->level = 11;
  banners_->Create();
  driver_.StepUntil([this] { return banners_->IsBannerDisplay(); }, 2);
  EXPECT_EQ(EntryRows(), (std::vector{2}));
}
