#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>

#include "avatar/uniform_item_set.h"
#include "core/game_state_manager.h"
#include "core/uniform_items.h"
#include "core/user_data.h"
#include "platform/render/texture.h"
#include "tests/stages/sample_avatars.h"
#include "tests/support/game_test.h"
#include "tools/harness/content.h"

namespace {

using State = GameStateManager;

class KitEmblemTest : public GameTest {
 protected:
  KitEmblemTest() {
    harness::LoadSampleTables();
    InstallAvatarBundles();
  }

  // The pixels of the chest where the emblem goes, at the atlas's own scale.
  static std::vector<platform::Pixel> Badge(const State::BodyAtlas& atlas) {
    const int side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(atlas.size()))));
    const int scale = side / State::BODY_ATLAS_SIZE;
    const auto [x, y, width, height] = State::BADGE_POS;
    std::vector<platform::Pixel> badge;
    for (int row = y * scale; row < (y + height) * scale; ++row) {
      for (int column = x * scale; column < (x + width) * scale; ++column)
        badge.push_back(atlas[static_cast<size_t>(side - 1 - row) * side + column]);
    }
    return badge;
  }

  // The club's own field kit as the game builds it for every footballer of the club.
  static State::BodyAtlas ClubKit(std::optional<int> emblem) {
    auto user = std::make_shared<UserData>();
    user->field_uniform_items = std::make_shared<UniformItemSet>();
    user->field_uniform_items->shirt_item_id = 101;
    user->field_uniform_items->pants_item_id = 111;
    user->emblem_item_id = emblem;
    State::GetInstance()->UpdateUserUniform(user);
    return State::GetInstance()->GetFeildPlayerBodyTexture(false);
  }
};

// The shirt leaves its chest plain, and the club's kit wears the emblem that the club chose there: another emblem
// changes the chest and nothing else.
TEST_F(KitEmblemTest, AClubsKitWearsTheEmblemItChoseOnThePlainChestOfItsShirt) {
  const State::BodyAtlas bare = ClubKit(std::nullopt);
  const auto chest = Badge(bare);
  EXPECT_TRUE(std::ranges::all_of(chest, [&](const platform::Pixel& pixel) { return pixel == chest.front(); }))
      << "the shirt draws no badge of its own";

  const State::BodyAtlas first = ClubKit(301), second = ClubKit(302);
  EXPECT_NE(Badge(first), chest);
  EXPECT_NE(Badge(first), Badge(second));
  const auto changed = [](const auto& a, const auto& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0, std::plus<>(), std::not_equal_to<>());
  };
  EXPECT_EQ(changed(first, bare), changed(Badge(first), chest)) << "the emblem stays on the chest";
}

}  // namespace
