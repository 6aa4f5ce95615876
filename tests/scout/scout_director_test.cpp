#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/scout_effect_tables.h"
#include "platform/app.h"
#include "platform/base/memory.h"
#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/render/compositor.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input.h"
#include "platform/ui/raw_image.h"
#include "scout/reveal/scout_acquisition.h"
#include "scout/reveal/scout_director_controller.h"
#include "scout/reveal/scout_director_parts.h"
#include "scout/scout_base.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"
#include "ui/fader.h"

namespace {

using Director = ScoutDirectorController;
using Effect = Director::Effect;
using SceneName = SceneChanger::SceneName;

int Constant(std::string_view name) { return GameConstantDataManager::Get(name)->intValue; }

// The staging of a draw follows its footballers' rarities and specialities, by the weights of the effect table.
class ScoutDirectorTest : public GameTest {
 protected:
  ScoutDirectorTest() {
    harness::LoadSampleTables();
    SetTable<PcFootballerDataManager>(
        "id,name,rarity_id,other_pc_footballers_specialty_id\n900,Star,7,1\n901,Plain,1,1\n902,Unlisted,3,9");
    SetTable<ScoutEffectDataManager>(
        "id,rarity_id,pc_footballers_specialty_id,bg_type,effect_weight_normal,effect_weight_silver,"
        "effect_weight_gold\n1,7,1,1,0,0,5\n2,1,1,0,100,0,0");
    const int coach = Constant("HEAL_ITEM_CATEGORY_COACH"), trainer = Constant("HEAL_ITEM_CATEGORY_MISANGA_7");
    const int rare = Constant("SCOUT_ITEM_DEMO_RARITY_THRESHOLD");
    SetTable<ItemDataManager>(
        fmt::format("id,name,category,rarity_id\n70,Coach,{},1\n71,Band,{},1\n72,Drink,1,{}\n"
                    "73,Gem,1,{}",
                    coach, trainer, rare - 1, rare));
  }

  static ScoutEffectData Row(int normal, int silver, int gold) {
    ScoutEffectData row;
    row.effect_weight_normal = normal;
    row.effect_weight_silver = silver;
    row.effect_weight_gold = gold;
    return row;
  }
};

TEST_F(ScoutDirectorTest, TheFirstPrizeChoosesThePartsAndTheRareStageFollowsTheEffectTable) {
  const int pc = Constant("TARGET_TYPE_PC_FOOTBALLER"), item = Constant("TARGET_TYPE_ITEM");
  struct Case {
    int type, value;
    Director::Target target;
    SceneName part_b, part_c;
  };
  for (const Case& c : std::vector<Case>{
           {pc, 900, Director::Target::FOOTBALLER, SceneName::SCOUT_DIRECTOR_B_02_01,
            SceneName::SCOUT_DIRECTOR_C_02_01},
           {pc, 901, Director::Target::FOOTBALLER, SceneName::SCOUT_DIRECTOR_B_01_01,
            SceneName::SCOUT_DIRECTOR_C_01_01},
           {pc, 902, Director::Target::FOOTBALLER, SceneName::SCOUT_DIRECTOR_B_01_01,
            SceneName::SCOUT_DIRECTOR_C_01_01},
           {item, 70, Director::Target::COACH, SceneName::SCOUT_DIRECTOR_B_01_03, SceneName::SCOUT_DIRECTOR_C_01_01},
           {item, 71, Director::Target::TRAINER, SceneName::SCOUT_DIRECTOR_B_01_04, SceneName::SCOUT_DIRECTOR_C_01_01},
           {item, 72, Director::Target::ITEM, SceneName::SCOUT_DIRECTOR_B_01_02, SceneName::SCOUT_DIRECTOR_C_01_01},
           {item, 73, Director::Target::ITEM, SceneName::SCOUT_DIRECTOR_B_01_02, SceneName::SCOUT_DIRECTOR_C_02_01},
           {item, 999, Director::Target::ITEM, SceneName::SCOUT_DIRECTOR_B_01_02, SceneName::SCOUT_DIRECTOR_C_01_01},
           {99, 1, Director::Target::FOOTBALLER, SceneName::SCOUT_DIRECTOR_B_01_01, SceneName::SCOUT_DIRECTOR_C_01_01},
       }) {
    SCOPED_TRACE(fmt::format("{} {}", c.type, c.value));
    const auto choice = Director::ChooseScenes(c.type, c.value);
    EXPECT_EQ(choice.target, c.target);
    EXPECT_EQ(choice.part_a, SceneName::SCOUT_DIRECTOR_A);
    EXPECT_EQ(choice.part_b, c.part_b);
    EXPECT_EQ(choice.part_c, c.part_c);
  }
  EXPECT_EQ(Director::SelectScoutEffectBgForPartC(Director::MakeRecord(pc, 900)), Director::PartC::RARE);
  EXPECT_EQ(Director::SelectScoutEffectBgForPartC(Director::MakeRecord(pc, 902)), Director::PartC::NORMAL)
      << "a footballer without a row is staged plainly";
}

TEST_F(ScoutDirectorTest, AnEffectIsDrawnByItsWeightsAndTheHighestDrawnLeads) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    platform::Random::Seed(seed);
    EXPECT_EQ(Director::testScoutEffect(Row(0, 0, 0)), Effect::NON);
    EXPECT_EQ(Director::testScoutEffect(Row(0, 0, 5)), Effect::SPECIAL);
    EXPECT_EQ(Director::testScoutEffect(Row(0, 5, 0)), Effect::NORMAL);
    EXPECT_EQ(Director::testScoutEffect(Row(5, 0, 0)), Effect::NON);
  }
  int silver = 0;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    platform::Random::Seed(seed);
    silver += Director::testScoutEffect(Row(1, 1, 0)) == Effect::NORMAL;
  }
  EXPECT_GT(silver, 60);
  EXPECT_LT(silver, 140);

  std::vector<Director::ScoutEffectDataSet> none;
  EXPECT_EQ(Director::selectScoutEffect(none), Effect::NON);
  std::vector<Director::ScoutEffectDataSet> draw = {
      {.pc_footballer_id = 901, .eff_data = ScoutEffectDataManager::GetScoutEffectData(1, 1)},
      {.pc_footballer_id = 900, .eff_data = ScoutEffectDataManager::GetScoutEffectData(7, 1)}};
  EXPECT_EQ(Director::selectScoutEffect(draw), Effect::SPECIAL) << "the star's gold outshines the other";
  EXPECT_EQ(draw.front().pc_footballer_id, 900);

  EXPECT_EQ(Director::SelectScoutEffectShoesTex(Effect::NON), Scout::FigureBase::SHOES_TEX::NORMAL);
  EXPECT_EQ(Director::SelectScoutEffectShoesTex(Effect::NORMAL), Scout::FigureBase::SHOES_TEX::RARE);
  EXPECT_EQ(Director::SelectScoutEffectShoesTex(Effect::SPECIAL), Scout::FigureBase::SHOES_TEX::SPECIAL);
}

}  // namespace

namespace {

// A whole run on the real scenes: the director loads its parts beside the caller and steps them in order.
class ScoutDirectorRunTest : public ScoutDirectorTest {
 protected:
  ScoutDirectorRunTest() {
    changer_->SceneLoad(SceneName::SCOUT_DIRECTOR_CONTROLLER);
    changer_->SceneLoad(SceneName::SCOUT_DIRECTOR_A);
    StepUntil([this] { return changer_->IsLoaded(SceneName::SCOUT_DIRECTOR_CONTROLLER); });
    const Ref<Node> root = changer_->GetScene(SceneName::SCOUT_DIRECTOR_CONTROLLER);
    director_ = root ? root->Get<Director>() : nullptr;
  }

  static std::vector<std::shared_ptr<GachaResult>> Results(std::initializer_list<int> footballers) {
    std::vector<std::shared_ptr<GachaResult>> results;
    for (const int id : footballers)
      results.push_back(std::make_shared<GachaResult>(
          GachaResult{.target_type = Constant("TARGET_TYPE_PC_FOOTBALLER"), .target_value = id, .cnt = 1}));
    return results;
  }

  void Start(std::initializer_list<int> footballers, Director::Part part = Director::Part::A) {
    ASSERT_TRUE(director_);
    changer_->SceneSetActive(SceneName::SCOUT_DIRECTOR_CONTROLLER, true);
    director_->Init(Results(footballers), [this] { ++calls_; }, part);
  }

  bool StepUntil(const std::function<bool()>& done, int frames = 2000) {
    for (int frame = 0; frame < frames; ++frame) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  void Touch() {
    platform::Input::FeedDown(0, {600, 300});
    Step();
    platform::Input::FeedUp(0, {600, 300});
    Step();
  }

  const Ref<SceneChanger> changer_ = SceneChanger::Instance();
  Ref<Director> director_;
  int calls_ = 0;
};

TEST_F(ScoutDirectorRunTest, ASingleDrawBuildsUpRevealsAndCallsBackOnce) {
  Start({901});
  ASSERT_TRUE(StepUntil([this] { return director_->GetState() == Director::State::A_PART; }));
  EXPECT_TRUE(changer_->IsActive(SceneName::SCOUT_DIRECTOR_A));
  EXPECT_FALSE(changer_->IsLoaded(SceneName::SCOUT_DIRECTOR_C_01_01)) << "one prize needs no part C";
  ASSERT_TRUE(StepUntil([this] { return director_->GetState() == Director::State::B_PART; }));
  EXPECT_GE(director_->Time(), 5.5f) << "the build-up lasts its whole timeline";
  EXPECT_TRUE(changer_->IsActive(SceneName::SCOUT_DIRECTOR_B_01_01));
  EXPECT_TRUE(changer_->IsActive(SceneName::SCOUT_DIRECTOR_2D));
  Step();
  EXPECT_FALSE(changer_->IsLoaded(SceneName::SCOUT_DIRECTOR_A)) << "a part that has played unloads itself";
  ASSERT_TRUE(StepUntil([this] { return calls_ > 0; }));
  EXPECT_EQ(calls_, 1);
  EXPECT_TRUE(director_->IsEnd());
  EXPECT_FALSE(changer_->IsLoaded(SceneName::SCOUT_DIRECTOR_B_01_01));
  EXPECT_FALSE(changer_->IsLoaded(SceneName::SCOUT_DIRECTOR_2D));
  StepSeconds(1);
  EXPECT_EQ(calls_, 1);
  changer_->SceneSetActive(SceneName::SCOUT_DIRECTOR_CONTROLLER, false);
  Step();
  EXPECT_FALSE(changer_->IsLoaded(SceneName::SCOUT_DIRECTOR_CONTROLLER)) << "the next caller loads a new director";
}

// The build-up's glow, a soft gradient drawn at five sizes at once and pulsing, is one picture whatever its sizes: it
// was rasterised again for each, up to 15 MB as large as the screen's smoothing buffers were being made.
TEST_F(ScoutDirectorRunTest, TheGlowOfTheBuildUpIsHeldOnceWhateverItsSizes) {
  Start({900});
  ASSERT_TRUE(StepUntil([this] { return director_->GetState() == Director::State::A_PART; }));
  const auto glow_bytes = [] {
    std::size_t bytes = 0;
    for (const platform::Memory::Holding& holding : platform::Memory::Count(SIZE_MAX)) {
      if (holding.kind != "pictures in memory" && holding.kind != "pictures on the card") continue;
      for (const auto& [name, size] : holding.largest) bytes += name.starts_with("scout_glow") ? size : 0;
    }
    return bytes;
  };
  for (int look = 0; look < 8; ++look) {
    StepSeconds(0.4f);
    ASSERT_TRUE(platform::App::Capture());
    EXPECT_LE(glow_bytes(), 512u * 512 * 4 * 4 / 3) << "at " << director_->Time() << " s";
  }
}

// Every kind of drawing that a reveal draws is one that the game builds ahead behind its logo: one left off the list,
// the build-up's glow, was built at the reveal's first frames, which stalled them and brought the renderer's compiler
// back into memory, 26 MB, as the reveal's largest pictures were being made.
TEST_F(ScoutDirectorRunTest, ARevealDrawsOnlyKindsOfDrawingBuiltAhead) {
  for (int frame = 0; frame < 400 && platform::Compositor::BuildAhead(); ++frame) platform::App::StepDrawn(kFrame);
  ASSERT_FALSE(platform::Compositor::BuildAhead());
  const std::vector<std::string> built = platform::Compositor::DrawnKinds();
  Start({900, 901, 901});
  for (int frame = 0; frame < 2000 && calls_ == 0; ++frame) platform::App::StepDrawn(kFrame);
  ASSERT_EQ(calls_, 1);
  for (const std::string& kind : platform::Compositor::DrawnKinds()) {
    // A copy is made where its picture is shown, and cannot be built ahead.
    if (kind.find(" paint 1 ") != std::string::npos) continue;
    EXPECT_TRUE(std::ranges::count(built, kind)) << kind << " is built at the reveal";
  }
}

// The lottery starts the run as its screen begins to fade out: the parts are set up behind that fade, and the reveal
// begins to fade in as the fade-out ends, where the frames that set them up came first, black. Nothing of the run shows
// before the black.
TEST_F(ScoutDirectorRunTest, ThePartsAreSetUpWhileTheCallersScreenFadesOut) {
  ASSERT_TRUE(director_);
  const Ref<Fader> fader = Fader::Instance();
  fader->FadeStart(Fader::Type::FADE_OUT, 0.5f);
  changer_->SceneSetActive(SceneName::SCOUT_DIRECTOR_CONTROLLER, true);
  std::vector<std::shared_ptr<GachaResult>> drinks;
  for (int i = 0; i < 3; ++i)
    drinks.push_back(std::make_shared<GachaResult>(
        GachaResult{.target_type = Constant("TARGET_TYPE_ITEM"), .target_value = 72, .cnt = 1}));
  director_->Init(drinks, [this] { ++calls_; }, Director::Part::A);
  for (int frame = 0; frame < 100 && fader->GetState() == FaderState::FADE_OUT; ++frame) {
    ASSERT_FALSE(changer_->IsActive(SceneName::SCOUT_DIRECTOR_A)) << "nothing of the reveal shows during the fade";
    Step();
  }
  int black = 0;
  for (; black < 100 && fader->GetState() != FaderState::FADE_IN; ++black) Step();
  EXPECT_EQ(black, 0) << "frames of black after the fade-out";
  EXPECT_EQ(director_->GetState(), Director::State::A_PART);
  EXPECT_TRUE(changer_->IsActive(SceneName::SCOUT_DIRECTOR_A));
}

// An arena lottery's ten draws are set up behind the black after its screen has faded out, one or two frames for each
// further prize: those frames follow at once, where at the pace they held the black a third of a second. The overlay's
// backdrop, as large as the window, is made while the build-up shows, where it was rasterised on the game's thread as
// the reveal first showed it, a frame of a fifth of a second.
TEST_F(ScoutDirectorRunTest, ATenDrawIsSetUpBehindTheBlackAtOnceAndItsOverlaysBackdropIsMadeAhead) {
  ASSERT_TRUE(director_);
  const Ref<Fader> fader = Fader::Instance();
  fader->FadeStart(Fader::Type::FADE_OUT, 0.25f);
  ASSERT_TRUE(StepUntil([&] { return fader->GetState() == FaderState::FADE_OUT_END; }));
  changer_->SceneSetActive(SceneName::SCOUT_DIRECTOR_CONTROLLER, true);
  std::vector<std::shared_ptr<GachaResult>> drinks;
  for (int i = 0; i < 10; ++i)
    drinks.push_back(std::make_shared<GachaResult>(
        GachaResult{.target_type = Constant("TARGET_TYPE_ITEM"), .target_value = 72, .cnt = 1}));
  director_->Init(drinks, [this] { ++calls_; }, Director::Part::A);
  int set_up = 0, at_once = 0;
  for (; set_up < 200 && director_->GetState() != Director::State::A_PART; ++set_up) {
    // As the window's frames do, each asks afresh when the next is due.
    platform::App::Step(kFrame);
    at_once += platform::App::FrameDue() <= platform::Time::RealNow();
  }
  EXPECT_GE(at_once, 18) << "of the set-up's " << set_up << " frames, those that its nine further prizes wait for";

  ASSERT_TRUE(StepUntil([&] { return !fader->IsFade(); }));
  Step();
  platform::Texture::AwaitSizesInMaking();
  const Ref<Node> root = changer_->GetScene(SceneName::SCOUT_DIRECTOR_2D);
  const Ref<ScoutDirector2DScene> overlay = root ? root->Get<ScoutDirector2DScene>() : nullptr;
  ASSERT_TRUE(overlay && overlay->eImageBg);
  const auto backdrop =
      platform::Texture::Load(std::string(ScoutDirector2DScene::FILE_PATH) + ScoutDirector2DScene::SCOUT_BG_FILE[0]);
  ASSERT_EQ(director_->GetState(), Director::State::A_PART);
  EXPECT_TRUE(overlay->eImageBg->WillShow(backdrop)->MakeReadyAside())
      << "made during the build-up at the size that the overlay draws it at";
  ASSERT_TRUE(StepUntil([this] { return calls_ > 0; }, 4000));
}

TEST_F(ScoutDirectorRunTest, ATouchEndsEverythingButNotInTheFirstSecond) {
  Start({900, 901, 901});
  Touch();
  ASSERT_LT(director_->Time(), Director::SKIP_WAIT_TIME);
  ASSERT_TRUE(StepUntil([this] { return director_->GetState() == Director::State::A_PART; }));
  EXPECT_EQ(calls_, 0) << "too early to skip";
  if (director_->Time() < 1.2f) StepSeconds(1.2f - director_->Time());
  Touch();
  ASSERT_TRUE(StepUntil([this] { return calls_ > 0; }, 40));
  EXPECT_EQ(calls_, 1);
  for (const SceneName scene : {SceneName::SCOUT_DIRECTOR_A, SceneName::SCOUT_DIRECTOR_B_02_01,
                                SceneName::SCOUT_DIRECTOR_C_02_01, SceneName::SCOUT_DIRECTOR_2D})
    EXPECT_FALSE(changer_->IsLoaded(scene)) << SceneChanger::GetSceneString(scene);
}

TEST_F(ScoutDirectorRunTest, AMultiDrawShowsEachFurtherPrizeInPartC) {
  Start({901, 901, 900}, Director::Part::B);
  ASSERT_TRUE(StepUntil([this] { return director_->GetState() == Director::State::C_PART; }));
  EXPECT_FALSE(changer_->IsActive(SceneName::SCOUT_DIRECTOR_A)) << "an award's reveal has no build-up";
  const Ref<Node> root = changer_->GetScene(SceneName::SCOUT_DIRECTOR_C_01_01);
  ASSERT_TRUE(root);
  const Ref<ScoutDirectorPartCScene> part_c = root->Get<ScoutDirectorPartCScene>();
  EXPECT_EQ(part_c->ResultCount(), 2) << "the first prize is part B's";
  EXPECT_EQ(part_c->LoopCount(), 0);
  const Ref<Node> rare = root->Find("Stage/Rare");
  EXPECT_FALSE(rare->active());
  // A post stops the clock; afterwards the prize stays its extension longer, from the loop time on.
  part_c->IsPause = true;
  StepSeconds(3);
  EXPECT_EQ(part_c->LoopCount(), 0);
  part_c->IsPause = false;
  part_c->SetLoopExtendedTime(2.0f, true);
  StepSeconds(1.9f);
  EXPECT_EQ(part_c->LoopCount(), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(part_c->LoopCount(), 1);
  part_c->SetLoopExtendedTime(0, false);
  EXPECT_TRUE(rare->active()) << "the star of the draw has the rare effect";
  ASSERT_TRUE(StepUntil([this] { return calls_ > 0; }));
  EXPECT_EQ(calls_, 1);
}

// The card of a footballer: its stars and their glows up to his rarity, and the plate last, which the share button
// follows.
// An item is presented by an anonymous player, and its icon stands clear of him: the icon lay over his chest, so that
// a draw's coins or ticket looked pasted on a footballer. So it is in part B for the first prize and in part C for
// each further one.
TEST_F(ScoutDirectorRunTest, AnItemsIconStandsBesideThePlayerWhoPresentsIt) {
  const auto item = [](int id) {
    return std::make_shared<GachaResult>(
        GachaResult{.target_type = Constant("TARGET_TYPE_ITEM"), .target_value = id, .cnt = 1});
  };
  ASSERT_TRUE(director_);
  changer_->SceneSetActive(SceneName::SCOUT_DIRECTOR_CONTROLLER, true);
  director_->Init({item(72), item(72)}, [this] { ++calls_; }, Director::Part::B);
  // Where the player stands on the screen, as a share of its width, against the icon's sides.
  const auto clear_of = [](const Ref<Node>& root, Vec3 feet, const char* icon_path) {
    const Ref<platform::Camera> eye = root->GetInChildren<platform::Camera>(platform::Include::Inactive);
    const Ref<Node> icon = root->Find(icon_path);
    if (!eye || !icon) return ::testing::AssertionFailure() << "no camera or icon";
    const platform::Rect rect = platform::ScreenRect(*icon);
    const float left = rect.x / static_cast<float>(platform::Screen::Width());
    const float right = (rect.x + rect.width) / static_cast<float>(platform::Screen::Width());
    for (const float height : {0.f, 0.9f, 1.7f}) {
      for (const float side : {-0.3f, 0.f, 0.3f}) {
        const float x = eye->WorldToViewport(feet + Vec3(side, height, 0)).x;
        if (x > left && x < right)
          return ::testing::AssertionFailure() << "the icon spans " << left << " to " << right << ", the player " << x;
      }
    }
    return ::testing::AssertionSuccess();
  };
  ASSERT_TRUE(StepUntil([this] { return director_->GetState() == Director::State::B_PART; }));
  const Ref<Node> part_b = changer_->GetScene(SceneName::SCOUT_DIRECTOR_B_01_02);
  ASSERT_TRUE(part_b);
  EXPECT_TRUE(clear_of(part_b, part_b->Find("Stand")->Position(), "Stage/Item"));
  ASSERT_TRUE(StepUntil([this] { return director_->GetState() == Director::State::C_PART; }));
  const Ref<Node> part_c = changer_->GetScene(SceneName::SCOUT_DIRECTOR_C_01_01);
  ASSERT_TRUE(part_c);
  const auto& places = part_c->Find("Model")->Get<Scout::ScoutModel>()->eModelInfo;
  ASSERT_GE(places.size(), 2u);
  EXPECT_TRUE(clear_of(part_c, places[1].position, "Stage/Item"));
}

TEST_F(ScoutDirectorRunTest, TheCardShowsTheStarsOfItsRarityAndSaysWhenItsPlateIsIn) {
  ASSERT_TRUE(StepUntil([this] { return changer_->IsLoaded(SceneName::SCOUT_DIRECTOR_2D); }));
  const Ref<ScoutDirector2DScene> overlay =
      changer_->GetScene(SceneName::SCOUT_DIRECTOR_2D)->Get<ScoutDirector2DScene>();
  std::vector<bool> layouted;
  overlay->ePlayer->SetLayoutedCallback([&](bool in) { layouted.push_back(in); });
  overlay->Init(Constant("TARGET_TYPE_PC_FOOTBALLER"), 900, 1);
  changer_->SceneSetActive(SceneName::SCOUT_DIRECTOR_2D, true);
  const auto& stars = overlay->ePlayer->eImageStar;
  ASSERT_EQ(stars.size(), 8u);
  for (size_t i = 0; i < stars.size(); ++i) EXPECT_TRUE(stars[i]->node()->active()) << i;
  EXPECT_FALSE(overlay->ePlayer->eNameObject->active());
  StepSeconds(2.7f);
  EXPECT_TRUE(overlay->ePlayer->eRarityEffectObject->active()) << "a rare footballer's stars glow";
  EXPECT_TRUE(layouted.empty());
  StepSeconds(0.2f);
  EXPECT_TRUE(overlay->ePlayer->eNameObject->active());
  EXPECT_EQ(layouted, (std::vector<bool>{true}));
  overlay->Clear();
  EXPECT_EQ(layouted, (std::vector<bool>{true, false}));

  overlay->Init(Constant("TARGET_TYPE_PC_FOOTBALLER"), 901, 0);
  overlay->SetTime(5);
  Step();
  EXPECT_TRUE(overlay->ePlayer->eNameObject->active()) << "a clock set beyond every timing shows all at once";
  EXPECT_FALSE(overlay->ePlayer->eRarityEffectObject->active());
  EXPECT_TRUE(stars[1]->node()->active());
}

TEST_F(ScoutDirectorRunTest, EndBeforeTheRunCallsBackAtOnceAndOnlyOnce) {
  ASSERT_TRUE(director_);
  director_->Init(Results({901}), [this] { ++calls_; }, Director::Part::A);
  director_->End();
  EXPECT_EQ(calls_, 1);
  director_->End();
  EXPECT_EQ(calls_, 1);
  EXPECT_TRUE(director_->IsEnd());
}

}  // namespace
