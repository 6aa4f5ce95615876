#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "home/top_scene.h"
#include "masterdata/tables/assistant_tables.h"
#include "masterdata/tables/item_tables.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"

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

}  // namespace
