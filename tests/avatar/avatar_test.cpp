/*
 * Builds avatars from sample descriptions and checks the mesh, materials and textures that come
 * out, and how long they are held. Avatars come from Built(), finished at once, or from a deferred
 * Create whose build waits in the generator's queue until frames are stepped or ForceGenerateAll
 * is called. Results are read from the skinned renderer under his node: material 0 carries the
 * atlas of body, kit and number, material 1 the face. Atlases and faces are shared between avatars
 * of equal look, so several tests compare texture pointers for sharing and pixels for content.
 */
#include <gtest/gtest.h>

#include "avatar/avatar_generator.h"
#include "avatar/avatar_object.h"
#include "avatar/club_info_design_select_window.h"
#include "core/game_state_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "model/team_manager.h"
#include "platform/base/format.h"
#include "platform/render/renderer.h"
#include "tests/avatar/avatar_test_base.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"

namespace PlayerAvatar {
namespace {

using platform::Pixel;
using platform::Texture;
using Access = AvatarController::AccessFlag;

class AvatarTest : public AvatarTestBase {
 protected:
  // Found through the node's children, so it can be called only once a model has been built under
  // the avatar.
  static Ref<platform::SkinnedRenderer> Pack(const Ref<AvatarController>& avatar) {
    return avatar->node()->GetInChildren<platform::SkinnedRenderer>();
  }
  static std::vector<Pixel> Atlas(const Ref<AvatarController>& avatar) {
    return Pack(avatar)->materials.at(0)->MainTexture()->pixels();
  }
  // The dummy is one shared texture, so comparing pointers is enough to tell that the real face
  // was not made.
  static bool IsDummy(const Ref<AvatarController>& avatar) {
    return Pack(avatar)->materials.at(1)->MainTexture() == AvatarGenerator::FaceDummyTexture();
  }
};

TEST_F(AvatarTest, DescriptionsKeepEveryFieldOfTheirRecords) {
  const auto player = SampleAvatar(5, 12, 2)->GetPlayerAvatarInfomation();
  player->uniform->socks_color_id = 9;
  player->footballer_id = 40;
  EXPECT_EQ(player->Clone()->ToString(), player->ToString());
  // The texts above are equal though the pointers differ: the clone has a person of its own, so
  // changing it leaves the first alone.
  EXPECT_NE(player->Clone()->person, player->person);

  const auto info = std::make_shared<AvatarInfomation>();
  info->SetInfomation(player, nullptr);
  EXPECT_TRUE(info->IsValid());
  EXPECT_EQ(info->playerType, PlayerType::GoalKeeper);
  EXPECT_EQ(info->GetPersonAvatarInfomation()->ToString(), player->person->ToString());
  EXPECT_EQ(info->GetUniformAvatarInfomation()->ToString(), player->uniform->ToString());
  // One colour too few makes the description invalid. The copy then shows the default number 1,
  // where a copied one would show the sample's 12.
  info->bodyPartTextureColor.pop_back();
  EXPECT_EQ(AvatarInfomation(info).uniformNumber, 1) << "a malformed description is not copied";
}

TEST_F(AvatarTest, EveryLookIsOneSmallMeshOfTheRightSize) {
  for (int look = 0; look < 12; ++look) {
    const auto avatar = Built(look + 1, look);
    ASSERT_FALSE(IsDummy(avatar)) << look;
    EXPECT_LT(Pack(avatar)->mesh->TriangleCount(), 1000u) << look;
    EXPECT_EQ(Pack(avatar)->materials.size(), 3u);
    for (const auto& material : Pack(avatar)->materials) EXPECT_TRUE(material->MainTexture()) << look;
    // Body size scales his height alone around the model: a size of 1 gives 0.95 + 0.05 = 1, a
    // size of 0 gives 0.95.
    EXPECT_FLOAT_EQ(avatar->node()->Find("PlayerAvatar")->local_scale().y,
                    0.95f + 0.05f * avatar->mInfomation()->mBodySize);
  }
}

TEST_F(AvatarTest, TheSampleFootballersAndKitsAskOnlyForWhatIsGenerated) {
  harness::LoadSampleTables();
  const auto generator = AvatarGenerator::Instance();
  for (const auto& row : PcFootballerDataManager::AllData()) {
    AvatarInfomation info;
    info.SetInfomation(row->GetPersonAvatarInfomation());
    // The chain stops at the first part that fails to load, and the row's id is printed to tell
    // whose part it was.
    EXPECT_TRUE(generator->LoadHairModel(info.hairMesh) && generator->LoadHeadModel(info.headMesh) &&
                generator->LoadHairTexture(info) && generator->LoadSkinTexture(info) &&
                generator->LoadFaceTexture(info))
        << row->id;
  }
  for (const auto& item : ItemDataManager::AllData()) {
    if (item->category == ItemCategoryId::AVATAR) EXPECT_TRUE(item->LoadTexture()) << item->id;
  }
}

TEST_F(AvatarTest, EveryMotionMovesHimAndKeepsHimAboveTheGround) {
  const auto avatar = Built();
  ASSERT_TRUE(avatar->node()->Find("PlayerAvatar/root/Upperbody/chest/L_shoulder/L_uparm/L_forearm/L_hand"));
  // The clips come from a shared player and are handed to his own animation, which has to happen
  // before any of them is played.
  AvatarController::setUpMotion(AvatarController::getMatchMotionData()->Get<platform::ClipPlayer>(),
                                avatar->GetAnimation());
  // Kind closes the enumeration and serves as its count, so it is not played itself.
  for (int number = 0; number < static_cast<int>(AnimationId::Kind); ++number) {
    const auto id = static_cast<AnimationId>(number);
    SCOPED_TRACE(platform::EnumLabel(id));
    avatar->PlayAnimation(id);
    ASSERT_TRUE(avatar->IsPlayingAnimation(id));
    // One frame passes first so that the mesh is posed by the new clip. Otherwise the difference
    // measured below could come from the change of clip and not from its motion.
    Step();
    const auto before = Pack(avatar)->Skin();
    Step(5);
    const auto after = Pack(avatar)->Skin();
    const auto position = &platform::Mesh::Vertex::position;
    // Positions alone are compared, and one moved vertex is enough to make the two skins unequal.
    EXPECT_FALSE(std::ranges::equal(before, after, {}, position, position));
    // The margin lets a foot dip a little under the ground at height 0.
    for (const auto& vertex : after) ASSERT_GT(vertex.position.y, -0.15f);
  }
}

TEST_F(AvatarTest, StampsDigitsUnitsFirstAndFurtherLeftOnKeepers) {
  // The digit as the atlas's scale draws it, at its place counted from the top left.
  const auto holds_digit = [](const Texture& atlas, int digit, int x) {
    // Places are written for an atlas 256 wide and multiplied up: in one 512 wide the scale is 2,
    // and x = 45 begins at column 90.
    const int scale = atlas.width() / 256;
    std::shared_ptr<Texture> made;
    // The result is a reference, and made is declared outside the call so that an enlarged copy
    // can outlive it.
    const Texture& glyph = GameStateManager::Enlarged(
        *AvatarGenerator::LoadTexture(platform::Format("Number/digit_number_{0:d2}_00", digit)), scale, made);
    for (int i = 0; i < glyph.width() * glyph.height(); ++i) {
      const int column = i % glyph.width(), row = i / glyph.width();
      const Color ink = glyph.GetPixel(column, row);
      // Clear pixels of the glyph are skipped because the shirt shows through them. Rows count
      // from the bottom, so the glyph's height is taken off as well to put its top edge 142 *
      // scale below the atlas's top.
      if (ink.a > 0 && atlas.GetPixel(x * scale + column, atlas.height() - 142 * scale - glyph.height() + row) != ink)
        return false;
    }
    return true;
  };
  AvatarInfomation info;
  info.uniformNumber = 23;
  // For 23 the units digit 3 goes at x and the tens digit 2 at x + 12: 45 and 57 on a field
  // player, 27 and 39 on a keeper.
  for (const auto [type, x] : {std::pair(PlayerType::FieldPlayer, 45), {PlayerType::GoalKeeper, 27}}) {
    info.playerType = type;
    const auto atlas = AvatarGenerator::Instance()->CreateAtlasBodyTexture(nullptr, nullptr, info);
    EXPECT_TRUE(holds_digit(*atlas, 3, x));
    EXPECT_TRUE(holds_digit(*atlas, 2, x + 12));
  }
}

TEST_F(AvatarTest, TexturesOfTheWrongSizeAreClippedOrRefused) {
  const auto huge = std::make_shared<Texture>(600, 600, Pixel{255, 0, 0, 255});
  const auto atlas = AvatarGenerator::Instance()->CreateAtlasBodyTexture(huge, huge, {});
  // The oversized red image reaches the far corner, so it was clipped and not dropped. GetPixel
  // gives channels from 0 to 1, hence 1 for a byte of 255.
  EXPECT_EQ(atlas->GetPixel(atlas->width() - 1, atlas->height() - 1).r, 1);
  EXPECT_EQ(atlas->GetPixel(0, 100).a, 0) << "nothing wraps into the next row";
  // Merging, unlike composing, takes no layer of another size and no null one: it returns nothing.
  EXPECT_FALSE(AvatarGenerator::mergeTexture({atlas, huge}));
  EXPECT_FALSE(AvatarGenerator::mergeTexture({atlas, nullptr}));
}

TEST_F(AvatarTest, ChangesKitAndNumberWithoutARebuildAndLeavesCopiesAlone) {
  const auto avatar = Built(7);
  const auto copy = AvatarController::CopyAvatar(avatar->node())->Get<AvatarController>();
  const auto mesh = Pack(copy)->mesh;
  const auto seven = Atlas(avatar);
  ASSERT_TRUE(copy->IsBuiltModel());
  // The copy must hang on its own skeleton. Were its bones still those of the first avatar, it
  // would move with him.
  EXPECT_TRUE(Pack(copy)->bones.back()->IsInside(copy->node()));

  copy->UpdateUniformNumber(23);
  EXPECT_TRUE(Atlas(copy) == Atlas(Built(23)));
  // Look 1 and number 23 stay as they are and only the kit changes, so a fresh build of this
  // description must give the same pixels.
  const auto other = SampleAvatar(1, 23, 1);
  copy->UpdateUniform(other->GetUniformAvatarInfomation(), other->bodyTextureArray);
  EXPECT_TRUE(Atlas(copy) == Atlas(AvatarController::Create(other, true, false)));
  // The same mesh pointer as before both changes shows that only the texture was replaced.
  EXPECT_EQ(Pack(copy)->mesh, mesh);
  EXPECT_TRUE(Atlas(avatar) == seven);
}

TEST_F(AvatarTest, AFootballerShownTwiceWearsOneFaceUntilNeitherIsShown) {
  const auto face = [](const Ref<AvatarController>& avatar) { return Pack(avatar)->materials.at(1)->MainTexture(); };
  auto first = Built(7, 1);
  auto second = Built(9, 1);
  EXPECT_EQ(face(second), face(first)) << "another shirt number, the same face";
  EXPECT_NE(face(Built(7, 2)), face(first));
  // A copy of the pixels, since the texture itself is to be gone by the time they are compared.
  const std::vector<Pixel> pixels = face(first)->pixels();
  // Held weakly so that the test does not keep the face alive itself.
  const std::weak_ptr<Texture> shared = face(first);
  first->node()->DestroyNow();
  second->node()->DestroyNow();
  first = second = nullptr;
  Step();
  EXPECT_TRUE(shared.expired());
  EXPECT_TRUE(face(Built(7, 1))->pixels() == pixels) << "merged again as it was";
}

TEST_F(AvatarTest, AFootballerShownTwiceInOneKitWearsOneAtlasAndAChangeOfNumberTakesAnother) {
  const auto atlas = [](const Ref<AvatarController>& avatar) { return Pack(avatar)->materials.at(0)->MainTexture(); };
  auto first = Built(7, 1);
  auto second = Built(7, 1);
  EXPECT_EQ(atlas(second), atlas(first));
  EXPECT_NE(atlas(Built(9, 1)), atlas(first)) << "another shirt number";
  const std::vector<Pixel> seven = atlas(first)->pixels();
  second->UpdateUniformNumber(9);
  EXPECT_NE(atlas(second), atlas(first));
  EXPECT_TRUE(atlas(first)->pixels() == seven) << "the other keeps his number";
  // Back at 7 he finds the atlas the first still wears, the same texture and not merely an equal
  // one.
  second->UpdateUniformNumber(7);
  EXPECT_EQ(atlas(second), atlas(first));
  const std::weak_ptr<Texture> shared = atlas(first);
  first->node()->DestroyNow();
  second->node()->DestroyNow();
  // The controllers are let go too, and a frame passes, before the texture is expected to be gone.
  first = second = nullptr;
  Step();
  EXPECT_TRUE(shared.expired());
  EXPECT_TRUE(atlas(Built(7, 1))->pixels() == seven) << "composed again as it was";
}

// A footballer's atlas, composed of his kit, skin and number, is composed only for the first frame that draws him,
// and is on the card alone once drawn: a team built for a match held its eleven atlases in memory (1 MB each) until
// each footballer had shown. While no screen draws him, as the team parked under a ceremony or the last opponent under
// the league table, it goes from the card too (1.3 MB each), and it is composed again as it was, aside for a screen on
// its way or by the frame that draws him.
TEST_F(AvatarTest, AnAtlasIsHeldOnlyWhileScreensDrawItAndIsComposedAgainAsItWas) {
  const auto avatar = Built(7, 1);
  const std::shared_ptr<Texture> atlas = Pack(avatar)->materials.at(0)->MainTexture();
  const auto held = [&] { return atlas->bytes_on_card() + atlas->bytes_in_memory(); };
  EXPECT_EQ(held(), 0u) << "held before a frame draws him";
  // Reading the pixels needs the atlas composed, so this comes after the check that nothing is
  // held yet.
  const std::vector<Pixel> composed = atlas->pixels();
  const auto drawn_then_left = [&] {
    atlas->Bind();
    ASSERT_GT(atlas->bytes_on_card(), 0u);
    // Forty frames without a draw pass the limit of 30 given below, while the ten frames further
    // down stay within it.
    for (int frame = 0; frame < 40; ++frame) Step();
    Texture::LetGoOfUndrawn(30);
  };
  drawn_then_left();
  EXPECT_EQ(held(), 0u) << "held while no screen draws him";
  EXPECT_FALSE(atlas->ReadyToBind());
  atlas->MakeReadyAside();
  // The work goes on aside, so it has to be waited for before readiness can be judged.
  Texture::AwaitSizesInMaking();
  EXPECT_TRUE(atlas->ReadyToBind()) << "composed again aside";
  atlas->Bind();
  EXPECT_TRUE(atlas->pixels() == composed);

  drawn_then_left();
  ASSERT_EQ(held(), 0u);
  atlas->Bind();
  EXPECT_TRUE(atlas->pixels() == composed) << "composed again by the frame that draws him";
  atlas->Bind();
  for (int frame = 0; frame < 10; ++frame) Step();
  Texture::LetGoOfUndrawn(30);
  EXPECT_GT(atlas->bytes_on_card(), 0u) << "one drawn of late stays";
  // Between two chances of a match, one that the next may show again stays too.
  for (int frame = 0; frame < 40; ++frame) Step();
  atlas->KeepDrawn();
  Texture::LetGoOfUndrawn(30);
  EXPECT_GT(atlas->bytes_on_card(), 0u) << "kept between two chances";
}

TEST_F(AvatarTest, QueuedBuildsFinishOneAtATimeInOrder) {
  const auto generator = AvatarGenerator::Instance();
  std::vector<Ref<AvatarController>> team;
  for (int i = 0; i < 11; ++i) team.push_back(AvatarController::Create(SampleAvatar(i, i + 1, 0), true, true));
  const auto built = [&] {
    std::string marks;
    // A destroyed avatar's reference tests false, and that is asked first so that nothing is
    // called on him.
    for (const auto& avatar : team) marks += !avatar ? 'x' : avatar->IsBuiltModel() ? '#' : '.';
    return marks;
  };
  // He is destroyed while still waiting, and the queue has to pass over him without stalling.
  team[1]->node()->DestroyNow();
  generator->GenerateEnable(false);
  Step(3);
  EXPECT_EQ(built(), ".x.........");
  generator->GenerateEnable(true);
  // A quick worker may finish a build in the frame that starts it, so only the order is certain.
  for (int frame = 0; frame < 30 && !team[3]->IsBuiltModel(); ++frame) {
    Step();
    // Looks for a finished build behind the first unfinished one. "#x#........" passes,
    // ".x#........" fails, and with no '.' left the search starts past the end and finds nothing.
    EXPECT_EQ(built().find('#', built().find('.')), std::string::npos) << built();
  }
  EXPECT_TRUE(built().starts_with("#x##")) << built();
  EXPECT_FALSE(generator->IsCompleted());
  generator->ForceGenerateAll();
  EXPECT_EQ(built(), "#x#########");
  EXPECT_TRUE(generator->IsCompleted());
}

TEST_F(AvatarTest, MissingPartsFallBack) {
  for (int AvatarInfomation::* part :
       {&AvatarInfomation::hairMesh, &AvatarInfomation::headMesh, &AvatarInfomation::bodyMesh}) {
    const auto info = SampleAvatar(1, 7, 0);
    (*info).*part = 5001;
    const auto avatar = AvatarController::Create(info, true, false);
    // A missing hair or head leaves him with the dummy face, while a missing body is replaced and
    // the face is still made.
    EXPECT_EQ(IsDummy(avatar), part != &AvatarInfomation::bodyMesh);
    EXPECT_EQ(Atlas(avatar).size(), size_t{GameStateManager::BODY_ATLAS_TEXELS} * GameStateManager::BODY_ATLAS_TEXELS);
  }
}

TEST_F(AvatarTest, WithoutAnyBodyTheBuildEndsWithNothingDrawn) {
  // Removed before the avatar is created, so that the build finds no body to fall back on.
  RemoveBundle("model_body_0_0");
  const auto avatar = AvatarController::Create(SampleAvatar(1, 7, 0), true, true);
  Step(6);
  EXPECT_TRUE(avatar->IsBuiltModel());
  EXPECT_TRUE(AvatarGenerator::Instance()->IsCompleted());
  // An empty model still counts as built, so these calls reach it and must cope with having
  // nothing to draw.
  avatar->SetVisible(true);
  avatar->UpdateUniformNumber(9);
  EXPECT_FALSE(Pack(avatar)->Bounds());
}

TEST_F(AvatarTest, TheModelLivesUntilItsLastClaimGoes) {
  const auto avatar = Built();
  const auto model = avatar->Model();
  // A second claim on the model that already exists. Giving up the first claim then leaves the
  // model standing.
  avatar->Generate(true, Access::RenderPlayer);
  avatar->CleanAvatar(Access::Normal);
  EXPECT_EQ(avatar->Model(), model);
  EXPECT_FALSE(avatar->IsClean(Access::RenderPlayer));
  EXPECT_TRUE(avatar->IsClean(Access::Normal));
  avatar->CleanAvatar(Access::RenderPlayer);
  Step();
  // The reference turns false by itself once the model is destroyed.
  EXPECT_FALSE(model);

  avatar->node()->SetActive(false);
  avatar->Generate(false);
  avatar->node()->SetActive(true);
  // Generated with false while his node was off, the model must stay hidden when the node comes on
  // again.
  EXPECT_FALSE(avatar->Model()->node()->active());
}

TEST_F(AvatarTest, ASmileGrowsToWhatItsCodeSays) {
  const auto avatar = Built();
  const auto row = std::make_shared<CommonFootballerData>();
  row->face_param_smile_eye = 537;
  avatar->SetFaceLook(AvatarDefine::FaceLookType::SMILE, row, 0.5f, 0.2f);
  const auto face = Pack(avatar)->materials.at(1);
  EXPECT_EQ(face->GetTextureOffset("_DistTexE"), Vec2(1, -1) / 64.f);
  // At 0.4 s the wait of 0.5 s is not over and the ratio is still 0. At 0.8 s both times, 0.7 s
  // together, have passed and it is full.
  StepSeconds(0.4f);
  EXPECT_EQ(face->GetFloat("_DistRatioE"), 0);
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(face->GetFloat("_DistRatioE"), 0.198f);
  // The look is written to his own material. In the common one it would show on other faces too.
  EXPECT_EQ(AvatarGenerator::FaceLookMaterial()->GetFloat("_DistRatioE"), 0);
  avatar->SetFaceLook(AvatarDefine::FaceLookType::NORMAL, row);
  EXPECT_EQ(face->GetFloat("_DistRatioE"), 0);
}

TEST_F(AvatarTest, PreviewFootballersSkipGapsAndFallBackToTheConstants) {
  SetTable<GameConstantDataManager>("id,name,value\n1,INIT_PC_FOOTBALLER_ID_10,1\n2,INIT_PC_FOOTBALLER_ID_11,900");
  SetTable<PcFootballerDataManager>("id,position_id,model_body_no\n1,1,0\n2,1,11\n3,2,0");
  // The constants name footballers 1 and 900, but the table has no row 900, so the list below
  // holds the parts of footballer 1 alone.
  EXPECT_TRUE(AvatarGenerator::AssetBundlesForAvatar(900).empty());
  EXPECT_EQ(AvatarGenerator::AssetBundlesForInitialClubCustomization(),
            (std::vector<std::string>{"motion_legacy_common", "model_hair_0_11", "model_head_0_5", "model_body_0_0",
                                      "tex_skin_0_99", "tex_faceall_0_2", "tex_hair_0_2"}));

  TeamManager::GetInstance();
  const auto deck = std::make_shared<TeamData>();
  deck->deck_num = deck->main_deck_flag = 1;
  // 0 and 77 match no owned record. Owned ids are ten times the footballer's, so 20 stands for
  // footballer 2 and 30 for footballer 3.
  deck->fieldPlayers = {0, 77, 20};
  deck->reserves = {30};
  GameStateManager::mTeamData.mValue() = {deck};
  for (int id : {2, 3}) {
    GameStateManager::mOwnedFootballerData.mValue()[id * 10] =
        std::make_shared<OwnedFootballerData>(id * 10, 1, OwnedFootballerType::Pc, id);
  }
  EXPECT_EQ(ClubInfoDesignSelectWindow::GetPreviewFootballerID(true), 3);
  // The answer is the constant's 900 as it stands, although the table has no such row.
  EXPECT_EQ(ClubInfoDesignSelectWindow::GetPreviewFootballerID(false), 900);
}

}  // namespace
}  // namespace PlayerAvatar
