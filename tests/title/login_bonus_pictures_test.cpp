#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "api/login_bonus_records.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/assistant_tables.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/item_tables.h"
#include "platform/base/memory.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "tests/support/pictures_named.h"
#include "tests/support/tables.h"
#include "title/login_bonus_scene.h"
#include "tools/harness/driver.h"

namespace {

using testing::IsEmpty;

// A due campaign of one period, on the sample picture of that name.
void Campaign(const std::string& picture) {
  SetTable<CampaignSchedulesDataManager>(
      "id,campaign_type,division_id,target_value,image,assetbundle_no,time_zone_type,start_at,end_at,is_display,"
      "display_start_at,display_end_at\n1,1207,0,0," +
      picture + ",1,0,2030-05-14 00:00:00,2030-05-20 00:00:00,0,,");
}

class LoginBonusPictures : public GameTest {
 protected:
  LoginBonusPictures() {
    InstallSampleContent({"item", "campaign", "language_login", "assistant"});
    SignInSampleUser(1);
    GameStateManager::mUserData.mValue()->division_id = 1;
    GameStateManager::mUserData.mValue()->assistant_item_id = AssistantDataManager::AllData().front()->item_id;
    SetTable<CampaignSchedulesDataManager>(
        "id,campaign_type,division_id,target_value,image,assetbundle_no,time_zone_type,start_at,end_at,is_display,"
        "display_start_at,display_end_at");
    for (const auto& item : ItemDataManager::AllData())
      if (item->LoadIcon() && items.size() < 6) items.push_back(item->id);
  }
  ~LoginBonusPictures() override { LoginBonusScene::mLoginBonusAll = nullptr; }

  LoginItem Reward(int nth) const {
    LoginItem reward;
    reward.target_type = 2;  // An item.
    reward.target_value = items.at(nth % items.size());
    reward.cnt = 1;
    return reward;
  }

  // The five days' window, its rewards an item a day, on the given day.
  void FiveDays(LoginBonusAll& all, int today) const {
    all.mNormal->get_login_bonus_day = today;
    for (int day = 1; day <= 5; ++day)
      all.mNormal->login_bonus_five_days.push_back({.login_day = day, .login_bonus_items = {Reward(day)}});
  }

  // A seven days' streak with two rewards.
  void AStreak(LoginBonusAll& all) const {
    all.mContinue->login_continues.push_back({.continue_day = 7, .login_continue_items = {Reward(0), Reward(3)}});
  }

  std::vector<int> items;
  harness::Driver driver;
};

// Before its visit begins the login bonus names the pictures of the first window that it shows, so that the switch to
// it has them decoded while the title fades out and not behind the black after that fade: the rewards of the streak
// bonus or of the five days, or the picture of the campaign that comes first.
TEST_F(LoginBonusPictures, BeforeItsVisitTheScreenNamesThePicturesOfItsFirstWindow) {
  struct Case {
    const char* what;
    std::function<void(LoginBonusAll&)> bonus;
  };
  const Case cases[] = {
      {"five days", [this](LoginBonusAll& all) { FiveDays(all, 2); }},
      {"a streak", [this](LoginBonusAll& all) { AStreak(all); }},
      {"a campaign",
       [](LoginBonusAll& all) {
         all.mNormal = nullptr;
         Campaign("scout_week");
       }},
  };
  ASSERT_FALSE(items.empty());
  for (const Case& c : cases) {
    auto all = std::make_shared<LoginBonusAll>();
    c.bonus(*all);
    LoginBonusScene::mLoginBonusAll = all;
    const Ref<Node> root = platform::Instantiate("Scenes/LoginBonus");
    const Ref<LoginBonusScene> scene = root->Get<LoginBonusScene>();
    ASSERT_TRUE(scene);
    driver.Step(1);
    const std::set<const platform::Texture*> before = PicturesUnder(root);
    const std::vector<std::shared_ptr<platform::Texture>> named = scene->PicturesItWillShow();
    scene->init();
    scene->SetActive(true);
    EXPECT_THAT(SetAndNotNamed(root, before, named), IsEmpty()) << c.what;
    EXPECT_TRUE(std::ranges::any_of(PicturesUnder(root), [&](const auto* set) { return !before.contains(set); }))
        << c.what << " sets a picture";
    scene->SetActive(false);
    root->Destroy();
    driver.Step(1);
  }
}

// The pictures of the first window are made, while the title fades out, at the size that the window draws them at: the
// rewards, drawn well below their own size in their frames, and the secretary who reads them out. The first frame
// found the rewards at their own size only, and the black after the title waited while each was made again.
TEST_F(LoginBonusPictures, TheFirstWindowsPicturesAreMadeAheadAtTheSizeThatItDrawsThem) {
  struct Case {
    const char* what;
    std::function<void(LoginBonusAll&)> bonus;
  };
  const Case cases[] = {
      {"five days", [this](LoginBonusAll& all) { FiveDays(all, 1); }},
      {"a streak", [this](LoginBonusAll& all) { AStreak(all); }},
  };
  for (const Case& c : cases) {
    platform::Texture::FreeUnused();
    auto all = std::make_shared<LoginBonusAll>();
    c.bonus(*all);
    LoginBonusScene::mLoginBonusAll = all;
    const Ref<Node> root = platform::Instantiate("Scenes/LoginBonus");
    const Ref<LoginBonusScene> scene = root->Get<LoginBonusScene>();
    ASSERT_TRUE(scene);
    driver.Step(1);
    // As the switch does while the title fades out.
    const std::vector<std::shared_ptr<platform::Texture>> named = scene->PicturesItWillShow();
    for (const auto& picture : named) picture->MakeReadyAside();
    driver.Step(1);
    ASSERT_FALSE(platform::Texture::AnyInMaking()) << c.what;
    scene->init();
    scene->SetActive(true);
    driver.Step(1);
    int rewards = 0;
    bool secretary = false;
    for (const auto& image : root->GetAllInChildren<platform::RawImage>()) {
      if (!image->texture || !IsNamed(named, image->texture.get())) continue;
      const Vec2 on_screen = platform::ScreenRect(*image->node()).size();
      const float scale = std::min(on_screen.x / image->texture->width(), on_screen.y / image->texture->height());
      const platform::Texture& drawn = image->texture->AtScaleInTime(scale);
      EXPECT_TRUE(drawn.ReadyToBind()) << c.what << ": " << image->texture->name;
      // A size of its own for the scale that the frame draws it at, not its own one scaled down.
      if (scale < 0.9f) EXPECT_LT(drawn.height(), image->texture->height()) << c.what << ": " << image->texture->name;
      EXPECT_GE(drawn.height() + 1, image->texture->height() * scale) << c.what << ": " << image->texture->name;
      rewards += image->node()->name == "Picture";
      secretary = secretary || image->node()->name == "Figure";
    }
    EXPECT_GE(rewards, 2) << c.what;
    EXPECT_TRUE(secretary) << c.what << ": the secretary is named";
    EXPECT_FALSE(platform::Texture::AnyInMaking()) << c.what << ": the first frame makes nothing more";
    scene->SetActive(false);
    root->Destroy();
    driver.Step(1);
  }
}

// A campaign that the visit looks over and does not show has nothing of its picture decoded: its check decoded the
// screen-wide picture of each campaign that runs, behind the black of the change to the login bonus.
TEST_F(LoginBonusPictures, ACampaignLookedOverAndNotShownHasNothingOfItsPictureDecoded) {
  // Shown on the first play of the day only, which this is not.
  SetTable<CampaignSchedulesDataManager>(
      "id,campaign_type,division_id,target_value,image,assetbundle_no,time_zone_type,start_at,end_at,is_display,"
      "display_start_at,display_end_at\n1,1204,0,0,double_money,1,0,2030-05-14 00:00:00,2030-05-20 00:00:00,0,,");
  auto all = std::make_shared<LoginBonusAll>();
  all->mNormal = nullptr;
  LoginBonusScene::mLoginBonusAll = all;
  const Ref<Node> root = platform::Instantiate("Scenes/LoginBonus");
  const Ref<LoginBonusScene> scene = root->Get<LoginBonusScene>();
  ASSERT_TRUE(scene);
  driver.Step(1);
  EXPECT_THAT(scene->PicturesItWillShow(), IsEmpty());
  scene->init();
  scene->SetActive(true);
  driver.Step(3);
  std::vector<platform::Memory::Holding> held;
  platform::Texture::CountHeld(held);
  ASSERT_FALSE(held.empty());
  for (const auto& [name, bytes] : held.front().largest) EXPECT_FALSE(name.starts_with("double_money")) << name;
  scene->SetActive(false);
  root->Destroy();
}

}  // namespace
