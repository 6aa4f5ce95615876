#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "api/login_bonus_records.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "core/tutorial_data.h"
#include "core/user_data.h"
#include "home/stadium_level_up.h"
#include "home/top_scene.h"
#include "masterdata/tables/assistant_tables.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/item_tables.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "platform/ui/canvas.h"
#include "tests/core/probe_scene.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "title/login_bonus_scene.h"
#include "ui/dialog_manager.h"

namespace {

class TopPictures : public GameTest {
 protected:
  TopPictures() {
    InstallSampleContent({"stadiumbg", "emblem", "assistant"});
    SignInSampleUser(1);
    GameStateManager::mUserData.mValue()->assistant_item_id = AssistantDataManager::AllData().front()->item_id;
    // A club with an emblem that has its picture.
    for (const auto& item : ItemDataManager::AllData()) {
      if (item->category == ItemCategoryId::EMBLEM && item->LoadIcon()) {
        GameStateManager::mUserData.mValue()->emblem_item_id = item->id;
        break;
      }
    }
  }
};

// Before its entry the home names the pictures that its enabling sets, the stadium of the club's level as large as the
// screen, the club's emblem and the assistant, so that the switch to it has them decoded while the screen left fades
// out.
TEST_F(TopPictures, BeforeItsEntryTheHomeNamesTheStadiumTheEmblemAndTheAssistantThatItSets) {
  const Ref<Node> root = platform::Instantiate("Scenes/Top");
  const Ref<TopScene> top = root->Get<TopScene>();
  ASSERT_TRUE(top);
  root->SetActive(false);
  const std::vector<std::shared_ptr<platform::Texture>> named = top->PicturesItWillShow();
  root->SetActive(true);
  for (const char* part : {"Stadium", "Emblem", "Secretary"}) {
    const std::shared_ptr<platform::Texture> shown = GameCommonManager::GetTexture(root->FindDeep(part));
    ASSERT_TRUE(shown) << part;
    EXPECT_TRUE(std::ranges::count(named, shown)) << part << " is set and was not named";
  }
  root->SetActive(false);
}

// At the lesson's end the home comes with the game's summary open over it: the guide's first picture, decoded only as
// the guide opened behind the black, held that black until it was made. The home names it ahead with its own.
TEST_F(TopPictures, AtTheLessonsEndTheHomeNamesTheFirstPictureOfTheSummaryThatOpensOverIt) {
  InstallSampleContent({"simple_tutorials_image"});
  GameStateManager::mUserData.mValue()->v260_tutorial_status =
      TutorialData::ToID(TutorialData::Define::EventFlag::V260_TUTORIAL_STATUS_MATCH_END);
  const Ref<Node> root = platform::Instantiate("Scenes/Top");
  const Ref<TopScene> top = root->Get<TopScene>();
  ASSERT_TRUE(top);
  root->SetActive(false);
  const std::vector<std::shared_ptr<platform::Texture>> named = top->PicturesItWillShow();
  const Ref<Node> guide = DialogManager::mInstance()->CallSimpleTutorialDialog(
      SimpleTutorial::Define::SimpleTutorialGroup::GAME_SUMMARY_GUIDE, nullptr);
  ASSERT_TRUE(guide);
  Step(2);
  const std::shared_ptr<platform::Texture> shown = GameCommonManager::GetTexture(guide->FindDeep("Picture"));
  ASSERT_TRUE(shown) << "the guide's first page shows a picture";
  EXPECT_TRUE(std::ranges::count(named, shown)) << "the guide's first picture was not named";
}

// While the log-in bonus is read, the home that its visit leads to has its stadium made at the size that its backdrop
// draws it at, and the kits of the club's eleven, whom it shows, composed on the workers: asked for only as the switch
// began, the stadium as large as the window outlasted the fade-out on a busy machine, and the first frames of the home
// composed the eleven's kits on the game's thread as it faded in. The home's scene is neither loaded for it nor woken,
// and what was made for it goes when the player goes elsewhere.
TEST_F(TopPictures, WhileTheLogInBonusIsReadTheHomesStadiumAndTheElevensKitsAreMadeWithoutItsScene) {
  ProbeScene::ReplaceScenes({SceneName::LOGIN_BONUS});
  InstallSampleContent({"campaign", "language_login"});
  TeamManager::GetInstance();
  Step(4);
  TeamManager::GetInstance()->IsTeamManagerSettingFinish = true;
  const Ref<Team> team = TeamManager::FindPlayerTeam();
  ASSERT_TRUE(team);
  const auto kit = platform::Texture::Composed(8, 8, [] { return std::vector<platform::Pixel>(64, {9, 9, 9, 255}); });
  team->mGoalKeeper = Node::Create("Keeper", team->node());
  const Ref<platform::MeshRenderer> wears = team->mGoalKeeper->Add<platform::MeshRenderer>();
  wears->materials = {std::make_shared<platform::Material>()};
  wears->materials[0]->SetMainTexture(kit);
  ASSERT_FALSE(kit->ReadyToBind());

  auto bonus = std::make_shared<LoginBonusAll>();
  bonus->mNormal->get_login_bonus_day = 1;
  bonus->mNormal->login_bonus_five_days.push_back({.login_day = 1});
  LoginBonusScene::mLoginBonusAll = bonus;
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  ASSERT_TRUE(changer->SceneChange(SceneName::LOGIN_BONUS, true));
  FinishSwitch();
  Step(3);
  platform::Texture::AwaitSizesInMaking();
  EXPECT_FALSE(changer->IsLoading(SceneName::TOP) || changer->IsLoaded(SceneName::TOP)) << "the home is not loaded";
  EXPECT_FALSE(TopScene::Instance()) << "nor woken";
  EXPECT_TRUE(kit->ReadyToBind()) << "the keeper's kit is composed before any frame draws him";

  std::weak_ptr<platform::Texture> held;
  {
    const auto level = ClubLevelDataManager::Get(GameStateManager::mUserData.mValue()->level);
    ASSERT_TRUE(level);
    const std::shared_ptr<platform::Texture> stadium = StadiumLevelUp::BgPicture(level->stadium_type);
    ASSERT_TRUE(stadium);
    held = stadium;
    // The size that the home, once it comes, draws it at, read off a home that no frame draws.
    const Ref<Node> home = platform::Instantiate("Scenes/Top");
    home->SetActive(false);
    const Ref<Node> backdrop = home->FindDeep("Stadium");
    platform::Canvas::RootOf(*backdrop)->Fit();
    const Vec2 on_screen = platform::ScreenRect(*backdrop).size();
    home->Destroy();
    ASSERT_LT(on_screen.x, stadium->width()) << "the home draws it below its own size";
    const float scale = std::max(on_screen.x / stadium->width(), on_screen.y / stadium->height());
    const platform::Texture& drawn = stadium->AtScaleInTime(scale);
    EXPECT_NE(&drawn, stadium.get()) << "made at the size that the home draws it at";
    EXPECT_EQ(drawn.height(), static_cast<int>(std::ceil(stadium->height() * scale - 0.01f)));
    EXPECT_TRUE(drawn.ReadyToBind());
  }
  ASSERT_TRUE(changer->SceneChange(SceneName::FORMATION, true));
  FinishSwitch();
  Step(2);
  EXPECT_TRUE(held.expired()) << "held for a home that the player did not go to";
  EXPECT_FALSE(changer->IsLoaded(SceneName::TOP));
  LoginBonusScene::mLoginBonusAll = nullptr;
  team->mGoalKeeper->Destroy();
  team->mGoalKeeper = nullptr;
}

}  // namespace
