#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <thread>

#include "avatar/avatar_controller.h"
#include "avatar/avatar_define.h"
#include "avatar/club_info_client.h"
#include "avatar/plane_shadow.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "core/uniform_items.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "model/team_manager.h"
#include "modes/career/championship_controller.h"
#include "platform/app.h"
#include "platform/base/clock.h"
#include "platform/base/json_mapper.h"
#include "platform/render/camera.h"
#include "platform/render/compositor.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "tests/stages/sample_avatars.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "ui/fader.h"
#include "ui/now_loading_image.h"
#include "union/cup/union_cup_data_manager.h"
#include "union/guild.h"

namespace {

using Positions = ChampionshipController::PosArray;
using SceneName = SceneChanger::SceneName;

// All but black, as the window's player sees it: the mean of its channels below 8 of 255.
bool Dark(const platform::Texture& picture) {
  double sum = 0;
  for (const platform::Pixel& pixel : picture.pixels()) sum += pixel.r + pixel.g + pixel.b;
  return sum < 8.0 * 3 * static_cast<double>(picture.pixels().size());
}

bool IsOrderOfAllPlaces(Positions positions) {
  std::ranges::sort(positions);
  Positions all{};
  std::iota(all.begin(), all.end(), 0);
  return positions == all;
}

TEST(Championship, TheCaptainHoldsTheTrophyAndTheOthersAreDrawnAmongThemselves) {
  struct Case {
    int captain;
    int first;  // -1: any.
  };
  for (const Case c : {Case{3, 3}, Case{10, 10}, Case{0, 0}, Case{11, 0}, Case{-1, -1}}) {
    SCOPED_TRACE(c.captain);
    bool moved = false;
    for (int run = 0; run < 20; ++run) {
      const Positions positions = ChampionshipController::MakePositions(c.captain);
      EXPECT_TRUE(IsOrderOfAllPlaces(positions));
      if (c.first >= 0) EXPECT_EQ(positions[0], c.first);
      moved |= c.first < 0 ? positions[0] != 0 : positions[1] != (c.first == 1 ? 0 : 1);
    }
    EXPECT_TRUE(moved) << "the places are drawn";
  }
}

// The ceremony of a union that won its cup: the club's first deck in the union's kit, and the union on the board.
class UnionCeremonyTest : public GameTest {
 protected:
  UnionCeremonyTest() {
    InstallSampleContent({"emblem_guild", "model_", "tex_", "motion_", "avatartexture1", "animator_"});
    platform::Text::SetTranslator(&TextDataManager::Change);
    SignInSampleUser(1);
    OwnedFootballerMap squad;
    auto deck = std::make_shared<TeamData>();
    deck->deck_num = 1;
    deck->main_deck_flag = 1;
    int64_t id = 100;
    const std::array slots = {&deck->user_footballer_id1, &deck->user_footballer_id2, &deck->user_footballer_id3,
                              &deck->user_footballer_id4, &deck->user_footballer_id5, &deck->user_footballer_id6,
                              &deck->user_footballer_id7, &deck->user_footballer_id8, &deck->user_footballer_id9,
                              &deck->user_footballer_id10};
    for (const bool keeper : {true, false}) {
      for (const auto& row : PcFootballerDataManager::Where(
               [keeper](const PcFootballerData& footballer) { return footballer.IsGoalKeeper() == keeper; })) {
        if (keeper ? deck->goalKeeper != 0 : id >= 111) break;
        auto owned =
            std::make_shared<OwnedFootballerData>(++id, GameStateManager::mUserId, OwnedFootballerType::Pc, row->id);
        squad[owned->id] = owned;
        if (keeper)
          deck->user_footballer_id_keeper = deck->goalKeeper = owned->id;
        else
          *slots.at(static_cast<size_t>(id - 102)) = owned->id;
      }
    }
    GameStateManager::mOwnedFootballerData.mValue(squad);
    GameStateManager::UpdateTeamData({deck});
    // The union as the server describes it.
    UnionCupDataManager::GetInstance()->mMessanger->mGuild = std::make_shared<Guild>(platform::FromJson<Guild>(
        platform::Json::Parse(R"({"guild_id": 4, "master_user_id": 1, "master_club_name": "Harbour Rovers",
          "master_short_club_name": "HAR", "sub_master1_user_id": 0, "sub_master1_club_name": "",
          "sub_master1_short_club_name": "", "sub_master2_user_id": 0, "sub_master2_club_name": "",
          "sub_master2_short_club_name": "", "nationality_id": 1, "language_id": 0, "division_id": 1,
          "field_guild_uniform_items": {"shirt_guild_item_id": 1, "pants_guild_item_id": 2, "socks_guild_item_id": 3,
                                        "shoes_guild_item_id": 0, "gloves_guild_item_id": 0},
          "keeper_guild_uniform_items": {"shirt_guild_item_id": 1, "pants_guild_item_id": 2, "socks_guild_item_id": 3,
                                         "shoes_guild_item_id": 0, "gloves_guild_item_id": 0},
          "guild_member_count": 12, "guild_emblem_guild_item_id": 1, "guild_name": "Coast Alliance",
          "guild_stance_id": 1, "guild_comment": "", "guild_search_no": 900001})")));
  }

  // The ceremony and its stages, loaded as they are behind the fade-out of the screen that opens it.
  static void Load() {
    const auto changer = SceneChanger::Instance();
    changer->SceneLoad(SceneName::CHAMPIONSHIP_CONTROLLER);
    for (int i = 0;
         i < 200 && !(changer->IsLoaded(SceneName::CHAMPIONSHIP_CONTROLLER) &&
                      changer->IsLoaded(SceneName::CHAMPIONSHIP_00) && changer->IsLoaded(SceneName::CHAMPIONSHIP_01));
         ++i)
      Step();
  }
  Ref<ChampionshipController> Start() {
    const auto changer = SceneChanger::Instance();
    changer->SceneLoad(SceneName::CHAMPIONSHIP_CONTROLLER);
    for (int i = 0; i < 200 && !changer->IsLoaded(SceneName::CHAMPIONSHIP_CONTROLLER); ++i) Step();
    changer->SceneSetActive(SceneName::CHAMPIONSHIP_CONTROLLER, true);
    const auto controller =
        changer->GetScene(SceneName::CHAMPIONSHIP_CONTROLLER)->GetInChildren<ChampionshipController>();
    const auto& guild = *UnionCupDataManager::GetInstance()->mMessanger->mGuild;
    controller->Init([this] { ++ended; }, 1, ChampionshipController::PART::A, 1, "Union Cup Final",
                     guild.field_guild_uniform_items, guild.keeper_guild_uniform_items);
    return controller;
  }
  static Ref<Node> Stage(SceneName scene) { return SceneChanger::Instance()->GetScene(scene); }

  int ended = 0;
};

TEST_F(UnionCeremonyTest, TheDeckStandsInTheUnionsKitAndTheBoardNamesTheUnion) {
  const auto controller = Start();
  for (int i = 0; i < 400 && controller->State() != ChampionshipController::STATE::A_PART; ++i) Step();
  ASSERT_EQ(controller->State(), ChampionshipController::STATE::A_PART);
  const Ref<Node> a = Stage(SceneName::CHAMPIONSHIP_00);
  ASSERT_TRUE(a);
  EXPECT_FALSE(a->FindDeep("Stand0")->active()) << "the club's own stands stay empty";
  const Ref<Node> captain = a->FindDeep("GuildStand0");
  ASSERT_TRUE(captain->active());
  const auto footballer = captain->Get<UnionClient::Footballer>();
  ASSERT_TRUE(footballer->GetPlayer()) << "built from the deck";
  EXPECT_TRUE(captain->FindDeep("Trophy")) << "the winners' captain holds the trophy";
  EXPECT_TRUE(captain->GetInChildren<PlaneShadow>(platform::Include::Inactive) || PlaneShadow::m_isUseHardShadow())
      << "a shadow on the pitch";

  for (int i = 0; i < 800 && controller->State() != ChampionshipController::STATE::B_PART; ++i) Step();
  ASSERT_EQ(controller->State(), ChampionshipController::STATE::B_PART);
  StepSeconds(2);
  const Ref<Node> b = Stage(SceneName::CHAMPIONSHIP_01);
  ASSERT_TRUE(b);
  EXPECT_TRUE(b->FindDeep("GuildStand3")->active());
  EXPECT_EQ(b->FindDeep("CupName")->Get<platform::Text>()->text(), "Union Cup Final") << "the cup's name as it is";
  EXPECT_EQ(b->FindDeep("ClubName")->Get<platform::Text>()->text(), "Coast Alliance");
  EXPECT_TRUE(b->FindDeep("Emblem")->active());

  controller->End();
  controller->End();
  for (int i = 0; i < 100 && !controller->IsEnd(); ++i) Step();
  controller->End();
  Step(4);
  EXPECT_EQ(ended, 1) << "the caller hears of the end once";
}

// The screen that opens the ceremony turns black for it. Its stages' footballers, stadium and first drawing take many
// frames, so the loading sign shows first, in frames that build nothing, and the build goes on behind it once a frame
// has shown it: the frame that raises it draws it under the black, and one that built in the frame after would hold
// the first sight of it back for as long as it took. Once the eleven stand, the sign goes behind a fade-out and the
// ceremony fades in. Each frame is drawn as the window draws it, over an opaque screen as the league result's is, and
// the ceremony then shows its camera's picture as it moves.
TEST_F(UnionCeremonyTest, BehindTheBlackOfItsScreenTheLoadingSignShowsWhileTheStagesAreBuilt) {
  platform::App::Resize(334, 188);
  const Ref<Node> behind =
      platform::BuildTemplate(
          "<node><Canvas reference='0 0'/><node size='334 188'><Image color='#203040'/></node></node>", "behind")
          ->Clone();
  const auto step = [] {
    while (platform::BusyScope::Any()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    platform::App::StepDrawn(kFrame);
  };
  Load();
  Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, 0);
  step();
  const auto controller = Start();
  bool sign_seen = false;
  for (int i = 0; i < 400 && controller->State() != ChampionshipController::STATE::A_PART; ++i) {
    const Ref<Node> a = Stage(SceneName::CHAMPIONSHIP_00);
    if (a && a->IsActiveInTree()) ASSERT_TRUE(sign_seen) << "a stage shows only once the sign is in sight";
    step();
    sign_seen |= NowLoadingImage::IsShown() && !Dark(*platform::App::Capture());
  }
  ASSERT_EQ(controller->State(), ChampionshipController::STATE::A_PART);
  ASSERT_TRUE(sign_seen) << "the loading sign, not the black, while the stages are built";
  EXPECT_TRUE(NowLoadingImage::IsShown()) << "up until the eleven stand";
  for (int i = 0; i < 200 && (NowLoadingImage::IsShown() || Fader::Instance()->IsFade()); ++i) step();
  EXPECT_FALSE(NowLoadingImage::IsShown());
  EXPECT_EQ(Fader::Instance()->GetState(), FaderState::FADE_NONE) << "the ceremony has faded in";
  const Ref<Node> a = Stage(SceneName::CHAMPIONSHIP_00);
  ASSERT_TRUE(a->IsActiveInTree());
  const Ref<platform::Camera> eye = a->FindDeep("Eye")->Get<platform::Camera>();
  ASSERT_TRUE(eye && eye->target);
  const std::uint64_t drawn = eye->target->revision();
  step();
  EXPECT_NE(eye->target->revision(), drawn) << "the stage's camera draws its picture on the screen";
  behind->DestroyNow();
  platform::App::Resize(1334, 750);
}

// Between its two parts the ceremony fades out and in again. The black between them is the one frame that ends the
// fade-out: part A ended a frame after it, the controller showed part B a frame later, and part B began to fade in a
// frame after that, behind a black that waits for a drawn frame; four frames, a fifth of a second in a window.
TEST_F(UnionCeremonyTest, BetweenItsTwoPartsTheBlackLastsOneFrame) {
  const auto step = [] {
    while (platform::BusyScope::Any()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    platform::App::StepDrawn(kFrame);
  };
  const auto controller = Start();
  for (int i = 0; i < 400 && controller->State() != ChampionshipController::STATE::A_PART; ++i) step();
  ASSERT_EQ(controller->State(), ChampionshipController::STATE::A_PART);
  for (int i = 0; i < 200 && Fader::Instance()->IsFade(); ++i) step();
  ASSERT_FALSE(Fader::Instance()->IsFade()) << "part A shows";
  for (int i = 0; i < 800 && !Fader::Instance()->IsFade(); ++i) step();
  ASSERT_EQ(Fader::Instance()->GetState(), FaderState::FADE_OUT) << "part A fades out";
  int black = 0;
  for (int i = 0; i < 100 && (Fader::Instance()->IsFade() || Fader::Instance()->IsBlack() ||
                              controller->State() != ChampionshipController::STATE::B_PART);
       ++i) {
    step();
    black += Fader::Instance()->IsBlack();
  }
  EXPECT_EQ(controller->State(), ChampionshipController::STATE::B_PART);
  EXPECT_TRUE(Stage(SceneName::CHAMPIONSHIP_01)->IsActiveInTree());
  EXPECT_FALSE(Stage(SceneName::CHAMPIONSHIP_00)->IsActiveInTree());
  EXPECT_EQ(black, 1) << "frames of black between the parts";
}

// Both stages draw only kinds of drawing that the title built ahead: one first drawn in part B, its confetti's in the
// stage's view, brought the renderer's compiler back in the middle of the ceremony, 10 MB of its code and work.
TEST_F(UnionCeremonyTest, BothStagesDrawOnlyKindsOfDrawingBuiltAhead) {
  const auto step = [] {
    while (platform::BusyScope::Any()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    platform::App::StepDrawn(kFrame);
  };
  for (int frame = 0; frame < 400 && platform::Compositor::BuildAhead(); ++frame) step();
  ASSERT_FALSE(platform::Compositor::BuildAhead());
  const std::vector<std::string> built = platform::Compositor::DrawnKinds();
  const auto controller = Start();
  for (int i = 0; i < 1200 && controller->State() != ChampionshipController::STATE::B_PART; ++i) step();
  ASSERT_EQ(controller->State(), ChampionshipController::STATE::B_PART);
  for (int i = 0; i < 200; ++i) step();
  for (const std::string& kind : platform::Compositor::DrawnKinds()) {
    // A copy is made where its picture is shown, and cannot be built ahead.
    if (kind.find(" paint 1 ") != std::string::npos) continue;
    EXPECT_TRUE(std::ranges::count(built, kind)) << kind << " is built at the ceremony";
  }
}

// Once the ceremony is over, the screen beneath it, drawn flat, holds nothing that its view drew with: the buffers that
// smoothed the view, as large as the window (30 MB in a window), stayed until the next change of screen.
TEST_F(UnionCeremonyTest, OnceOverItLeavesNoSmoothingBuffersToTheScreenBeneath) {
  using platform::RenderTexture;
  const auto step = [] {
    while (platform::BusyScope::Any()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    platform::App::StepDrawn(kFrame);
  };
  RenderTexture::LetGoOfSharedSmoothing();
  const std::size_t before = RenderTexture::SmoothingBytes();
  const auto controller = Start();
  // Part B's view takes over those of part A's, as large, in the frame that shows it: they are not made again.
  bool smoothed = false;
  for (int i = 0; i < 1200 && controller->State() != ChampionshipController::STATE::B_PART; ++i) {
    step();
    const bool now = RenderTexture::SmoothingBytes() > before;
    EXPECT_FALSE(smoothed && !now) << "let go of between the parts";
    smoothed |= now;
  }
  ASSERT_EQ(controller->State(), ChampionshipController::STATE::B_PART);
  step();
  EXPECT_GT(RenderTexture::SmoothingBytes(), before) << "part B's view is smoothed";
  controller->End();
  for (int i = 0; i < 100 && !controller->IsEnd(); ++i) step();
  ASSERT_TRUE(controller->IsEnd());
  step();
  step();
  EXPECT_EQ(RenderTexture::SmoothingBytes(), before);
}

// The union's eleven stand over several frames, as the club's do, so that no frame behind the sign stalls on all of
// them: the first stands in a frame of his own, before the stadium and the rest.
TEST_F(UnionCeremonyTest, TheUnionsElevenStandOverSeveralFrames) {
  const auto controller = Start();
  const auto built = [](const char* name) {
    const Ref<Node> a = Stage(SceneName::CHAMPIONSHIP_00);
    const Ref<Node> stand = a ? a->FindDeep(name) : nullptr;
    const auto footballer = stand ? stand->Get<UnionClient::Footballer>() : nullptr;
    return footballer && footballer->GetAvatar();
  };
  for (int i = 0; i < 400 && !built("GuildStand0"); ++i) Step();
  ASSERT_TRUE(built("GuildStand0"));
  EXPECT_FALSE(built("GuildStand10")) << "the last stands in a later frame";
  EXPECT_EQ(controller->State(), ChampionshipController::STATE::IN) << "the ceremony waits for the eleven";
  for (int i = 0; i < 400 && controller->State() != ChampionshipController::STATE::A_PART; ++i) Step();
  EXPECT_TRUE(built("GuildStand10"));
}

// The build waits for a frame after the first that found the loading sign whole: that frame is the first to show it
// whole, and one that built in it would hold that sight back for as long as the first footballer took.
TEST_F(UnionCeremonyTest, TheBuildBeginsAfterTheFirstFrameThatShowsTheSignWhole) {
  Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, 0);
  Step();
  const auto controller = Start();
  const auto whole = [] {
    return NowLoadingImage::IsShown() && !Fader::Instance()->IsFade() && !Fader::Instance()->IsBlack();
  };
  int i = 0;
  for (; i < 400 && !whole(); ++i) Step();
  ASSERT_TRUE(whole()) << "the sign comes out of the black";
  EXPECT_EQ(controller->State(), ChampionshipController::STATE::INIT) << "nothing is built in its first whole frame";
  for (; i < 400 && controller->State() == ChampionshipController::STATE::INIT; ++i) Step();
  EXPECT_EQ(controller->State(), ChampionshipController::STATE::IN) << "the build begins behind the sign";
}

// Should something keep the sign out of sight, here a black that stays over it, the ceremony waits for it a second at
// most, then builds behind the black: it never stands on the black for good.
TEST_F(UnionCeremonyTest, ASignKeptOutOfSightHoldsTheBuildBackForASecondAtMost) {
  Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, 0);
  Step();
  const auto controller = Start();
  for (int i = 0; i < 100 && !NowLoadingImage::IsShown(); ++i) Step();
  ASSERT_TRUE(NowLoadingImage::IsShown());
  const float raised = platform::Time::RealNow();
  for (int i = 0; i < 200 && controller->State() == ChampionshipController::STATE::INIT; ++i) {
    Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, 0);
    Step();
    ASSERT_FALSE(NowLoadingImage::InSight());
  }
  EXPECT_EQ(controller->State(), ChampionshipController::STATE::IN) << "the build went on behind the black";
  const float waited = platform::Time::RealNow() - raised;
  EXPECT_GE(waited, 0.9f);
  EXPECT_LE(waited, 1.2f);
}

// A ceremony that goes before its stages are built takes its loading sign with it.
TEST_F(UnionCeremonyTest, ACeremonyLeftWhileItsSignShowsTakesTheSignAway) {
  Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, 0);
  Step();
  Start();
  Step(2);
  ASSERT_TRUE(NowLoadingImage::IsShown());
  SceneChanger::Instance()->SceneSetActive(SceneName::CHAMPIONSHIP_CONTROLLER, false);
  EXPECT_FALSE(NowLoadingImage::IsShown());
}

// The kits that the footballers in `root`'s tree wear: the first part of each, his body.
std::vector<std::shared_ptr<platform::Texture>> KitsIn(const Ref<Node>& root) {
  std::vector<std::shared_ptr<platform::Texture>> kits;
  for (const auto& renderer : root->GetAllInChildren<platform::SkinnedRenderer>(platform::Include::Inactive)) {
    const auto& body = renderer->materials.empty() ? nullptr : renderer->materials.front();
    if (body && body->shader().name == PlayerAvatar::AvatarDefine::BODY_SHADER_NAME && body->MainTexture())
      kits.push_back(body->MainTexture());
  }
  return kits;
}

// The eleven's kits are composed on worker threads as they stand behind the loading sign: the first frame that drew
// them composed all eleven on the game's thread, a tenth of a second with the sign standing still.
TEST_F(UnionCeremonyTest, TheElevensKitsAreComposedAsideAsTheyStand) {
  const auto controller = Start();
  for (int i = 0; i < 400 && controller->State() != ChampionshipController::STATE::A_PART; ++i) Step();
  ASSERT_EQ(controller->State(), ChampionshipController::STATE::A_PART);
  const std::vector<std::shared_ptr<platform::Texture>> kits = KitsIn(Stage(SceneName::CHAMPIONSHIP_00));
  ASSERT_GE(kits.size(), 11u);
  platform::Texture::AwaitSizesInMaking();
  for (const auto& kit : kits) {
    EXPECT_TRUE(kit->ReadyToBind()) << "composed aside";
    EXPECT_EQ(kit->bytes_on_card(), 0u) << "before any frame has drawn him";
  }
}

// The match's team stands out of sight beneath the ceremony: its kits leave the card as the ceremony's cover comes,
// before the eleven are built, though the last frame before the cover drew them; and they are composed again as
// they were when the team shows once more.
TEST_F(UnionCeremonyTest, TheMatchsTeamGivesBackItsKitsAsTheCeremonyCoversIt) {
  Load();
  const Ref<Node> team = TeamManager::GetInstance()->node();
  const auto footballer = PlayerAvatar::AvatarController::Create(SampleAvatar(1, 7, 0), true, false);
  ASSERT_TRUE(footballer);
  footballer->node()->SetParent(team);
  const std::vector<std::shared_ptr<platform::Texture>> kits = KitsIn(team);
  ASSERT_FALSE(kits.empty());
  const std::vector<platform::Pixel> composed = kits[0]->pixels();
  for (const auto& kit : kits) kit->Bind();
  Step();
  ASSERT_GT(kits[0]->bytes_on_card(), 0u);
  Fader::Instance()->FadeStart(Fader::Type::FADE_OUT, 0);
  Step();
  const auto controller = Start();
  for (int i = 0; i < 100 && !NowLoadingImage::IsShown(); ++i) Step();
  ASSERT_TRUE(NowLoadingImage::IsShown());
  ASSERT_EQ(controller->State(), ChampionshipController::STATE::INIT) << "the eleven are not built yet";
  for (const auto& kit : kits) EXPECT_EQ(kit->bytes_on_card() + kit->bytes_in_memory(), 0u) << "given back";
  kits[0]->Bind();
  EXPECT_TRUE(kits[0]->pixels() == composed) << "composed again as it was";
}

// Without a union the board keeps its name empty; without both kits the club's own ceremony plays.
TEST_F(UnionCeremonyTest, WithOneKitMissingTheClubsOwnCeremonyPlays) {
  UnionCupDataManager::GetInstance()->mMessanger->mGuild->keeper_guild_uniform_items.reset();
  const auto controller = Start();
  for (int i = 0; i < 400 && controller->State() != ChampionshipController::STATE::A_PART; ++i) Step();
  const Ref<Node> a = Stage(SceneName::CHAMPIONSHIP_00);
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->FindDeep("Stand0")->active());
  EXPECT_FALSE(a->FindDeep("GuildStand0")->active());
  // The board part is made ready while the trophy part plays: its eleven stand before it is shown.
  const Ref<Node> b = Stage(SceneName::CHAMPIONSHIP_01);
  ASSERT_TRUE(b);
  StepSeconds(1);
  ASSERT_EQ(controller->State(), ChampionshipController::STATE::A_PART);
  EXPECT_FALSE(b->IsActiveInTree());
  const auto last = b->FindDeep("Stand10")->Get<ClubInfoClient::Footballer>();
  ASSERT_TRUE(last);
  EXPECT_TRUE(last->GetAvatar()) << "built while hidden";
}

}  // namespace
