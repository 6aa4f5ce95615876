#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "api/union_cup_records.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/user_data.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/region_tables.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "tests/support/pictures_named.h"
#include "tools/harness/driver.h"
#include "union/cup/union_cup_data_manager.h"
#include "union/cup/union_cup_scenes.h"
#include "union/guild.h"
#include "union/union_messenger.h"

namespace {

using testing::IsEmpty;

// The union cup's two menus, on a running cup of the sample tables whose union and members have emblems and flags.
class UnionCupPictures : public GameTest {
 protected:
  UnionCupPictures() {
    InstallSampleContent({"item", "emblem", "flag"});
    SignInSampleUser(1);
    Cup()->mMessanger = std::make_shared<UnionCup::Messanger>();
    UnionCup::Messanger& messenger = *Cup()->mMessanger;
    messenger.mCurrentGuildCupScheduleId = 1;
    messenger.mGuild = std::make_shared<Guild>();
    messenger.mGuild->guild_emblem_guild_item_id = 1;
    messenger.mGuild->nationality_id = Nation(0);
    auto result = std::make_shared<GuildCupResult>();
    result->guild_ranking = 2;
    // Ranked first, third and fifth, and one without a rank, who has no row.
    for (const std::optional<int> rank : {std::optional(5), std::optional(1), std::optional<int>(), std::optional(3)}) {
      auto member = std::make_shared<GuildCupMember>();
      member->in_guild_ranking = rank;
      member->user = std::make_shared<OtherUser>();
      member->user->club_name = "Club " + std::to_string(rank.value_or(0));
      member->user->emblem_item_id = Emblem(rank.value_or(0));
      member->user->nationality_id = Nation(rank.value_or(0));
      result->guild_cup_members.push_back(member);
    }
    messenger.mCurrentGuildCupResult = result;
    auto own = std::make_shared<UserGuildCupResult>();
    own->in_guild_ranking = 5;
    own->week_total_point = 120;
    messenger.SetCurrentUserGuildCupResult(own);
  }
  ~UnionCupPictures() override { UnionClient::UnionMessenger::DestroyInstance(); }

  static Ref<UnionCupDataManager> Cup() { return UnionCupDataManager::GetInstance(); }
  // The nth emblem and the nth nation of the tables that have their pictures.
  static int Emblem(int nth) {
    std::vector<int> ids;
    for (const auto& item : ItemDataManager::AllData())
      if (item->category == ItemCategoryId::EMBLEM && item->LoadIcon()) ids.push_back(item->id);
    return ids.empty() ? 0 : ids[nth % ids.size()];
  }
  static int Nation(int nth) {
    std::vector<int> ids;
    for (const auto& nation : NationalityDataManager::AllData())
      if (nation->LoadIcon()) ids.push_back(nation->id);
    return ids.empty() ? 0 : ids[nth % ids.size()];
  }

  // Every picture that the scene's init sets beyond its layout, by name, that it did not name before.
  template <class Scene>
  std::vector<std::string> SetAndNotNamedByInit(const char* layout, size_t* set) {
    const Ref<Node> root = platform::Instantiate(layout);
    const Ref<Scene> scene = root->Get<Scene>();
    EXPECT_TRUE(scene) << layout;
    if (!scene) return {};
    driver.Step(1);
    const std::set<const platform::Texture*> before = PicturesUnder(root);
    const std::vector<std::shared_ptr<platform::Texture>> named = scene->PicturesItWillShow();
    scene->init();
    *set = std::ranges::count_if(PicturesUnder(root), [&](const auto* picture) { return !before.contains(picture); });
    std::vector<std::string> missing = SetAndNotNamed(root, before, named);
    scene->exit();
    root->Destroy();
    return missing;
  }

  harness::Driver driver;
};

// Before its init each menu names the pictures that it sets, so that the switch to it has them decoded while the
// screen left fades out and not behind the black after that fade: the top menu the union's emblem, flag and rank and
// each ranked member's rank, emblem and flag; the user's page the icon of the user's rank and the next award's.
TEST_F(UnionCupPictures, BeforeItsInitEachMenuNamesThePicturesThatItSets) {
  size_t set = 0;
  EXPECT_THAT(SetAndNotNamedByInit<UnionCup::GuildCupTopMenuScene>("Scenes/GuildCupTopMenu", &set), IsEmpty());
  EXPECT_GE(set, 5u) << "the union's emblem, flag and rank, and the members' rows";
  EXPECT_THAT(SetAndNotNamedByInit<UnionCup::UnionCupUserMenu>("Scenes/GuildCupUserMenu", &set), IsEmpty());
  EXPECT_GE(set, 2u) << "the rank's icon and the award's";
}

}  // namespace
