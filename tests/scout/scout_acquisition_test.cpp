#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/animator.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "scout/reveal/scout_acquisition.h"
#include "scout/scout_scene.h"
#include "tests/support/game_test.h"
#include "tools/harness/content.h"

namespace {

// The reveal's overlay of a drawn footballer on plain nodes, eight elements to each rarity array.
class ScoutAcquisitionTest : public GameTest {
 protected:
  ScoutAcquisitionTest() {
    harness::LoadSampleTables();
    card_ = platform::Node::Create("Card")->Add<AcquisitionPlayer>();
    card_->node()->SetActive(false);
    const auto group = [&](const char* name) { return platform::Node::Create(name, card_->node()); };
    card_->eRarityObject = group("Rarity");
    card_->eRarityStarObject = group("Stars");
    card_->eRarityEffectObject = group("Effect");
    card_->eRarityParticleObject = group("Particles");
    card_->eRarityFlashObject = group("Flash");
    card_->eNameObject = group("Name");
    for (int i = 0; i < 8; ++i) {
      card_->eImageStar.push_back(platform::Node::Create("Star", card_->eRarityStarObject)->Add<platform::Image>());
      card_->eImageEffect.push_back(platform::Node::Create("Glow", card_->eRarityEffectObject)->Add<platform::Image>());
      card_->eImageParticle.push_back(
          platform::Node::Create("Spark", card_->eRarityParticleObject)->Add<platform::ParticleEmitter>());
      card_->eImageFlash.push_back(platform::Node::Create("Flash", card_->eRarityFlashObject)->Add<platform::Image>());
    }
    card_->eNameAnimator = card_->eNameObject->Add<platform::Animator>();
    card_->eTextName = platform::Node::Create("Text", card_->eNameObject)->Add<platform::Text>();
    card_->eImageNationality = platform::Node::Create("Flag", card_->eNameObject)->Add<platform::RawImage>();
    card_->eImagePosition = platform::Node::Create("Position", card_->eNameObject)->Add<platform::RawImage>();
    card_->eImageSpeciality = platform::Node::Create("Speciality", card_->eNameObject)->Add<platform::RawImage>();
    card_->SetLayoutedCallback([this](bool layouted) { layouted_.push_back(layouted); });
  }

  // Shows the overlay of a footballer of this rarity.
  void Show(int rarity) {
    footballer_ = PcFootballerDataManager::First([&](const auto& row) { return row.rarity_id == rarity; });
    ASSERT_TRUE(footballer_);
    card_->Init(ScoutScene::TargetTypePcFootballer(), footballer_->id);
    card_->node()->SetActive(true);
  }

  // Which of the overlay's parts are shown, in a fixed order.
  std::string Shown() const {
    std::string shown;
    for (const auto& [name, node] : {std::pair{"rarity", card_->eRarityObject},
                                     {"stars", card_->eRarityStarObject},
                                     {"effect", card_->eRarityEffectObject},
                                     {"flash", card_->eRarityFlashObject},
                                     {"name", card_->eNameObject}})
      if (node->active()) shown += std::string(shown.empty() ? "" : " ") + name;
    return shown;
  }

  Ref<AcquisitionPlayer> card_;
  std::shared_ptr<PcFootballerData> footballer_;
  std::vector<bool> layouted_;
};

// A rare footballer's stars come in at 1.3 s with their glow, his name at 2.8 s, the flash at 3.3 s.
TEST_F(ScoutAcquisitionTest, TheOverlayComesInOnItsOwnClockUpToTheFootballersRarity) {
  Show(5);
  std::vector<bool> stars;
  for (const auto& star : card_->eImageStar) stars.push_back(star->node()->active());
  EXPECT_EQ(stars, (std::vector{true, true, true, true, true, true, false, false})) << "elements 0 to 5";
  EXPECT_NE(card_->eTextName->text().find(footballer_->name), std::string::npos);
  EXPECT_EQ(Shown(), "");

  struct Moment {
    float seconds;
    const char* shown;
  };
  float now = 0;
  for (const Moment& moment :
       {Moment{1.2f, ""}, Moment{1.35f, "rarity stars effect"}, Moment{2.75f, "rarity stars effect"},
        Moment{2.85f, "rarity stars effect name"}, Moment{3.4f, "rarity stars effect flash name"}}) {
    SCOPED_TRACE(moment.seconds);
    StepSeconds(moment.seconds - now);
    now = moment.seconds;
    EXPECT_EQ(Shown(), moment.shown);
  }
  EXPECT_EQ(layouted_, std::vector{true}) << "the director learns once that the name is in";

  card_->SetActive(false);
  EXPECT_EQ(layouted_, (std::vector{true, false}));
  EXPECT_EQ(card_->eTextName->text(), "");
  EXPECT_FALSE(card_->eImageStar[0]->node()->active());
}

TEST_F(ScoutAcquisitionTest, ALesserFootballerHasNoGlowAndATimeSetLateShowsAllAtOnce) {
  Show(GameConstantDataManager::Get("SCOUT_FOOTBALLER_DEMO_RARITY_THRESHOLD")->intValue - 1);
  card_->SetTime(10);
  Step(1);
  EXPECT_EQ(Shown(), "rarity stars flash name");

  // Shown again, the overlay starts its clock anew.
  card_->node()->SetActive(false);
  Show(1);
  Step(1);
  EXPECT_EQ(Shown(), "");
}

TEST_F(ScoutAcquisitionTest, AnItemsNameComesInOnItsOwn) {
  const auto card = platform::Node::Create("Item")->Add<AcquisitionItem>();
  card->node()->SetActive(false);
  card->eNameObject = platform::Node::Create("Name", card->node());
  card->eTextName = platform::Node::Create("Text", card->eNameObject)->Add<platform::Text>();
  const auto item = ItemDataManager::First([](const auto&) { return true; });
  card->Init(ScoutScene::TargetTypeItem(), item->id);
  card->node()->SetActive(true);
  EXPECT_NE(card->eTextName->text().find(item->name), std::string::npos);
  StepSeconds(2.7f);
  EXPECT_FALSE(card->eNameObject->active());
  StepSeconds(0.2f);
  EXPECT_TRUE(card->eNameObject->active());
}

}  // namespace
