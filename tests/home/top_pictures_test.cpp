#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/tutorial_data.h"
#include "core/user_data.h"
#include "home/top_scene.h"
#include "masterdata/tables/assistant_tables.h"
#include "masterdata/tables/item_tables.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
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

}  // namespace
