#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <random>
#include <thread>
#include <tuple>

#include "platform/base/files.h"
#include "platform/base/memory.h"
#include "platform/base/resources.h"
#include "platform/render/bloom.h"
#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/gltf.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_texture.h"
#include "platform/render/scene_pass.h"
#include "platform/scene/layout.h"
#include "tests/support/compiler_code.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

class Scene3dTest : public WorldTest {
 protected:
  // Ten metres behind the origin, seeing four metres across in 32 pixels.
  void Stage(const std::string& nodes) {
    root = BuildTemplate(R"(<node><node name="Eye" pos="0 0 -10"><Camera orthographic="true" orthographic-size="2"
                            background="#00000000" target="32 32"/></node>)" +
                             nodes + "</node>",
                         "test")
               ->Clone();
    camera = root->GetInChildren<Camera>();
  }

  Pixel Seen(int x = 16, int y = 16) {
    camera->Render();
    return Pixel::From(camera->target->GetPixel(x, y));
  }

  Ref<Node> root;
  Ref<Camera> camera;
};

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

TEST_F(Scene3dTest, ProjectsBothWays) {
  Stage("");
  camera->node()->SetEuler({20, 30, 0});
  camera->viewport = {0.5f, 0, 0.5f, 1};
  for (bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    const Vec3 point(3, -2, 1), screen = camera->WorldToScreen(point);
    EXPECT_LT(glm::distance(camera->ScreenToWorld(screen), point), 1e-3f);
    const Vec4 clip = camera->Projection() * camera->View() * Vec4(point, 1);
    EXPECT_LT(glm::distance(Vec2(clip) / clip.w * 0.5f + 0.5f, Vec2(camera->WorldToViewport(point))), 1e-4f);
    const Ray ray = camera->ScreenRay(screen);
    EXPECT_LT(glm::distance(Normalized(point - ray.origin), ray.direction), 1e-3f);
  }
}

// A copy takes the other's settings and its place in the world, so that a camera moved by its scene can be put back.
TEST_F(Scene3dTest, ACameraCopyTakesTheSettingsAndThePlaceOfTheOther) {
  Stage(R"(<node name="Rig" pos="5 0 0"><node name="Backup" pos="1 1 1"><Camera/></node></node>)");
  const Ref<Camera> backup = root->Find("Rig/Backup")->Get<Camera>();
  camera->node()->SetEuler({10, 40, 0});
  camera->field_of_view = 33;
  camera->clear = Camera::Clear::Depth;
  backup->CopyFrom(*camera);
  EXPECT_EQ(backup->field_of_view, 33);
  EXPECT_EQ(backup->clear, Camera::Clear::Depth);
  EXPECT_EQ(backup->target, camera->target);
  EXPECT_LT(glm::distance(backup->node()->Position(), camera->node()->Position()), 1e-4f);
  EXPECT_LT(glm::distance(backup->node()->Rotation() * Vec3(0, 0, 1), camera->node()->Rotation() * Vec3(0, 0, 1)),
            1e-4f);
  camera->node()->SetPosition({7, 7, 7});
  camera->field_of_view = 60;
  camera->CopyFrom(*backup);
  EXPECT_EQ(camera->field_of_view, 33);
  EXPECT_LT(glm::distance(camera->node()->Position(), Vec3(0, 0, -10)), 1e-4f) << "back where it was";
}

// What a view takes in across the shape that it is framed for stays in sight on a narrower picture, and what it takes
// in upwards and downwards on a wider one.
TEST_F(Scene3dTest, AViewKeepsWhatItsFramingTakesInAtAnyShape) {
  Stage("");
  camera->orthographic = false;
  camera->field_of_view = 34;
  camera->target = std::make_shared<RenderTexture>(160, 90);
  const Vec3 corner = camera->ViewportToWorld({1, 1, 12});
  const auto corner_on = [&](int width, int height, float framed_aspect) {
    camera->framed_aspect = framed_aspect;
    camera->target = std::make_shared<RenderTexture>(width, height);
    return Vec2(camera->WorldToViewport(corner));
  };
  const struct {
    int width, height;
    float framed_aspect;
    Vec2 seen;
  } cases[] = {
      {160, 90, 16.f / 9, {1, 1}},
      {120, 90, 16.f / 9, {1, 0.875f}},             // 4:3: as wide as before, and more above and below.
      {200, 90, 16.f / 9, {0.9f, 1}},               // 20:9: as high as before, and more at the sides.
      {90, 160, 16.f / 9, {1, 0.5f + 81.f / 512}},  // Upright: still the whole width.
      {120, 90, 0, {0.5f + 2.f / 3, 1}},            // A shape of its own keeps the vertical view and loses the sides.
  };
  for (const auto& c : cases) {
    const Vec2 seen = corner_on(c.width, c.height, c.framed_aspect);
    EXPECT_NEAR(seen.x, c.seen.x, 1e-3f) << c.width << "x" << c.height;
    EXPECT_NEAR(seen.y, c.seen.y, 1e-3f) << c.width << "x" << c.height;
  }
  // Kept at the top, a 4:3 picture has the framing's upper edge where it was and all its extra height below; the point
  // found again from there, and the drawn view, agree.
  camera->framed_top = true;
  corner_on(160, 90, 16.f / 9);
  const Vec3 bottom = camera->ViewportToWorld({0, 0, 12});
  for (const auto& [width, height, seen_y] : {std::tuple{160, 90, 1.f}, std::tuple{120, 90, 1.f}}) {
    const Vec2 seen = corner_on(width, height, 16.f / 9);
    EXPECT_NEAR(seen.x, 1, 1e-3f) << width << "x" << height;
    EXPECT_NEAR(seen.y, seen_y, 1e-3f) << width << "x" << height;
    const Vec4 clip = camera->Projection() * camera->View() * Vec4(corner, 1);
    EXPECT_NEAR(clip.y / clip.w, 1, 1e-3f) << width << "x" << height;
  }
  EXPECT_NEAR(camera->WorldToViewport(bottom).y, 0.25f, 1e-3f)
      << "the 16:9 view's lower edge, a quarter up the picture";
  EXPECT_LT(glm::distance(camera->ViewportToWorld(camera->WorldToViewport(corner)), corner), 1e-3f);
}

TEST_F(Scene3dTest, DrawsTheNearestFrontFacesOfItsLayers) {
  Stage(R"(<node name="Near" layer="UI"><MeshRenderer mesh="quad" materials="Unlit _Color=#FF0000"/></node>
           <node name="Far" pos="0.5 0 2" scale="-2 1 1"><MeshRenderer mesh="cube" materials="Unlit _Color=#0000FF"/></node>)");
  EXPECT_EQ(Seen(), kRed);
  EXPECT_EQ(Seen(25), kBlue) << "+x is to the right, and a mirrored mesh keeps its outside";
  EXPECT_EQ(Seen(7), Pixel());
  camera->layers = TextValue<LayerMask>::Parse("-UI");
  EXPECT_EQ(Seen(), kBlue);
  camera->layers = {};
  root->Find("Near")->SetEuler({0, 180, 0});
  EXPECT_EQ(Seen(), kBlue);
}

// Such as the soft shadows under the footballers: one draw call for them all, each where it stands, but for one that a
// mirror turns inside out, which culls the other faces.
TEST_F(Scene3dTest, SmallMeshesOfOneMaterialAreDrawnTogetherWhereTheyStand) {
  Stage(
      R"(<node name="A" pos="-1.25 0 0" scale="0.5 0.5 1"><MeshRenderer mesh="quad" materials="Unlit _Color=#FF0000"/></node>
           <node name="B" rotation="0 0 45" scale="0.8 0.8 1"><MeshRenderer mesh="quad"/></node>
           <node name="C" pos="1.25 0 0" scale="0.5 0.5 1"><MeshRenderer mesh="quad"/></node>)");
  const MaterialList shared = root->Find("A")->Get<MeshRenderer>()->materials;
  for (const char* name : {"B", "C"}) root->Find(name)->Get<MeshRenderer>()->materials = shared;
  const auto drawn = [this] {
    const int before = gl::DrawCalls();
    camera->Render();
    return gl::DrawCalls() - before;
  };
  EXPECT_EQ(drawn(), 1);
  for (const int x : {6, 16, 26}) EXPECT_EQ(Seen(x), kRed) << x;
  for (const int x : {11, 21}) EXPECT_EQ(Seen(x), Pixel()) << x;
  EXPECT_EQ(Seen(16, 12), kRed) << "turned, its corner reaches beyond its side";

  root->Find("C")->SetLocalScale({-0.5f, 0.5f, 1});
  EXPECT_EQ(drawn(), 2);
  EXPECT_EQ(Seen(26), kRed);
}

// The vertices are posed on other threads from the bones as they stand when the camera draws.
TEST_F(Scene3dTest, ASkinnedMeshIsDrawnWhereItsBonesStandEachTimeItIsDrawn) {
  Stage("");
  const std::string model = ReadFile(GeneratedFolder() / "assets/Common/Player/NothingDummy/head_99999.glb");
  const Ref<Node> head = LoadGltf(model, "head.glb");
  head->SetParent(root);
  const Ref<SkinnedRenderer> skinned = head->GetInChildren<SkinnedRenderer>();
  ASSERT_TRUE(skinned && skinned->root_bone);
  Vec3 low(1e9f), high(-1e9f);
  for (const Mesh::Vertex& vertex : skinned->Skin())
    low = glm::min(low, vertex.position), high = glm::max(high, vertex.position);
  camera->orthographic_size = 0.4f;
  camera->node()->SetPosition((low + high) / 2.f + Vec3(0, 0, -10));
  // The columns that it covers.
  const auto columns = [this] {
    camera->Render();
    int first = 32, last = -1;
    for (int x = 0; x < 32; ++x) {
      for (int y = 0; y < 32; ++y) {
        if (Pixel::From(camera->target->GetPixel(x, y)).a > 0) first = std::min(first, x), last = std::max(last, x);
      }
    }
    return std::pair(first, last);
  };
  const auto [first, last] = columns();
  ASSERT_LT(first, last);
  // A tenth of the 0.8 metres seen across is 3.2 pixels.
  skinned->root_bone->SetPosition(skinned->root_bone->Position() + Vec3(0.08f, 0, 0));
  const auto [moved_first, moved_last] = columns();
  EXPECT_NEAR(moved_first - first, 3, 1);
  EXPECT_NEAR(moved_last - last, 3, 1);
  EXPECT_EQ(columns(), std::pair(moved_first, moved_last)) << "drawn again as it stands";
}

// It runs when a kind of drawing is first built, which the game does ahead: the pages of its code then go with the
// heap's free ones, and come back from its file when it builds again.
TEST_F(Scene3dTest, TheCompilersCodeGoesWithTheFreeMemoryAndComesBackWhenItBuildsAgain) {
  Stage(R"(<node><MeshRenderer mesh="quad" materials="Unlit _Color=#FF0000"/></node>)");
  EXPECT_EQ(Seen(), kRed);
  const std::size_t built = CompilerCodeResident();
  if (built == 0) GTEST_SKIP() << "the renderer has no compiler of its own, or the tests before built this kind";
  Memory::ReturnFree();
  const std::size_t handed_back = CompilerCodeResident();
  EXPECT_LT(handed_back, built / 4);
  // A kind not drawn before, in front of the first.
  Stage(R"(<node pos="0 0 -1"><MeshRenderer mesh="cube" materials="Standard _Color=#0000FF"/></node>)");
  const Pixel seen = Seen();
  EXPECT_NE(seen, kRed);
  EXPECT_NE(seen, Pixel());
  if (CompilerCodeResident() == handed_back && OtherTestsRanBefore()) GTEST_SKIP() << "the tests before built it";
  EXPECT_GT(CompilerCodeResident(), handed_back);
}

// A game that has played every mode has named more than 32 layers: the later ones are told apart as well.
TEST_F(Scene3dTest, ACameraTellsApartLayersNamedBeyondThirtyTwo) {
  ForgetLayerNames();
  const int late = LayerOf("Late");
  for (int i = 0; LayerOf("Named " + std::to_string(i)) > late - 31; ++i) {
  }
  ASSERT_EQ(LayerOf("Later"), late - 32) << "a layer and the one 32 below it";
  Stage(R"(<node name="Near" layer="Late"><MeshRenderer mesh="quad" materials="Unlit _Color=#FF0000"/></node>
           <node name="Far" pos="0 0 2" layer="Later"><MeshRenderer mesh="cube" materials="Unlit _Color=#0000FF"/></node>)");
  camera->layers = TextValue<LayerMask>::Parse("Later");
  EXPECT_EQ(Seen(), kBlue);
  camera->layers = TextValue<LayerMask>::Parse("-Later");
  EXPECT_EQ(Seen(), kRed);
  ForgetLayerNames();
}

TEST_F(Scene3dTest, LightAndFogChangeTheColour) {
  Stage(
      R"(<node><MeshRenderer mesh="quad" materials="Standard _Color=#FF0000"/></node><node name="Sun"><Light/></node>)");
  const Pixel lit = Seen();
  root->Find("Sun")->SetEuler({0, 180, 0});
  EXPECT_NEAR(Seen().r, 128, 2) << "only the ambient light is left";
  EXPECT_GT(lit.r, 240);
  Environment::Current() = {.fog = true, .fog_color = kBlue.ToColor(), .fog_end = 5};
  EXPECT_EQ(Seen(), kBlue);
  Environment::Current() = {};
}

TEST_F(Scene3dTest, ABakedColourStandsInFullLightAndDimsWithTheLightAndTheAir) {
  Stage(R"(<node><MeshRenderer mesh="quad" materials="Baked _Color=#C08040"/></node>
           <node name="Sun" rotation="0 180 0"><Light intensity="1.1"/></node>)");
  EXPECT_EQ(Seen(), (Pixel{192, 128, 64, 255})) << "its facing does not matter";
  root->Find("Sun")->Get<Light>()->intensity = 0.2f;
  Environment::Current().ambient = {75 / 255.f, 75 / 255.f, 75 / 255.f, 1};
  const Pixel dim = Seen();
  EXPECT_NEAR(dim.r, 192 * (75 / 255.f + 0.62f * 0.2f), 2);
  EXPECT_NEAR(dim.b, 64 * (75 / 255.f + 0.62f * 0.2f), 2);
  Environment::Current() = {};
}

TEST_F(Scene3dTest, BloomGlowsBeyondABrightShape) {
  Stage(R"(<node scale="2 2 2"><MeshRenderer mesh="quad" materials="Unlit"/></node>)");
  const Ref<Bloom> bloom = camera->node()->Add<Bloom>();
  EXPECT_EQ(Seen(27).r, 0);
  bloom->intensity = 1;
  EXPECT_GT(Seen(27).r, 0);
}

// While warming, a camera draws one of each kind of drawing that nothing has drawn yet, one a frame on a budget too
// short for more, and then nothing: a picture sampled otherwise is a kind of its own, as is a target with other
// samples. Warming leaves the state of drawing as it found it.
TEST_F(Scene3dTest, WarmingDrawsEachNewKindOnceAFrameAndIsThenDone) {
  Stage(R"(<node><MeshRenderer mesh="quad" materials="Masked _Color=#FF0000"/></node>
           <node pos="0 0 -1"><MeshRenderer mesh="quad" materials="Tinted blend=alpha _Color=#0000FF80"/></node>
           <node pos="1 0 -1"><MeshRenderer mesh="cube" materials="Tinted blend=alpha _Color=#0000FF"/></node>)");
  const auto warm = [this] {
    Step();
    const int before = gl::DrawCalls();
    const SceneWarming warming(0);
    camera->Render();
    return std::pair(gl::DrawCalls() - before, warming.left());
  };
  EXPECT_EQ(warm(), std::pair(1, true));
  EXPECT_EQ(warm(), std::pair(1, false)) << "the second Tinted one is of the same kind";
  EXPECT_EQ(warm(), std::pair(0, false));
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));

  auto picture = std::make_shared<Texture>(4, 4, Pixel{0, 0, 255, 255});
  picture->mipmaps = true;
  root->GetInChildren<MeshRenderer>()->OwnMaterial()->SetMainTexture(picture);
  EXPECT_EQ(warm(), std::pair(1, false)) << "the same program sampling a picture otherwise";
  camera->target = std::make_shared<RenderTexture>(32, 32, RenderTexture::kViewSamples);
  EXPECT_EQ(warm(), std::pair(1, true)) << "another target";
  EXPECT_EQ(warm(), std::pair(1, false));
  EXPECT_EQ(warm(), std::pair(0, false));
  const int before = gl::DrawCalls();
  Seen();
  EXPECT_EQ(gl::DrawCalls() - before, 3) << "drawn whole without warming";
}

// A frame that has worked as long as a warming may spend leaves even its first drawing to the next frame, which draws
// however busy it is.
TEST_F(Scene3dTest, ABusyFrameLeavesItsWarmingToTheNext) {
  Stage(R"(<node><MeshRenderer mesh="quad" materials="SelfLit _Color=#00FF00"/></node>)");
  // Sampled as nothing else is, so a kind of its own.
  auto picture = std::make_shared<Texture>(3, 5, Pixel{0, 255, 0, 255});
  picture->smooth = false;
  picture->mipmaps = true;
  root->GetInChildren<MeshRenderer>()->OwnMaterial()->SetMainTexture(picture);
  const auto warm_in_a_busy_frame = [this] {
    std::pair<int, bool> drawn_and_left;
    World::Post([&] {
      std::this_thread::sleep_for(std::chrono::duration<double>(SceneWarming::kFrameSeconds * 1.5));
      const int before = gl::DrawCalls();
      const SceneWarming warming(1);
      camera->Render();
      drawn_and_left = {gl::DrawCalls() - before, warming.left()};
    });
    Step();
    return drawn_and_left;
  };
  EXPECT_EQ(warm_in_a_busy_frame(), std::pair(0, true));
  EXPECT_EQ(warm_in_a_busy_frame(), std::pair(1, false));
}

// An emitter that has no particles yet, as one that waits for its moment, still has its kind built by warming.
TEST_F(Scene3dTest, WarmingBuildsTheKindOfWhatHasNothingToDrawYet) {
  Stage(R"(<node><ParticleEmitter looping="false" start-delay="5" burst="4" rate="0"
                 materials="Tinted blend=additive _TintColor=#FF00FF"/></node>)");
  auto picture = std::make_shared<Texture>(5, 3, Pixel{255, 0, 255, 255});
  picture->repeat = true;
  picture->smooth = false;
  root->GetInChildren<ParticleEmitter>()->OwnMaterial()->SetMainTexture(picture);
  Step();
  ASSERT_EQ(root->GetInChildren<ParticleEmitter>()->Count(), 0);
  const auto warmed = [this] {
    const int before = gl::DrawCalls();
    const SceneWarming warming(0);
    camera->Render();
    return gl::DrawCalls() - before;
  };
  EXPECT_EQ(warmed(), 1);
  EXPECT_EQ(warmed(), 0);
  const int before = gl::DrawCalls();
  Seen();
  EXPECT_EQ(gl::DrawCalls() - before, 0) << "nothing to draw outside warming";
}

// The line that names a kind drawn builds that kind into another target without touching a pixel, so that drawing the
// scene there builds nothing new, and names it again as the same kind.
TEST_F(Scene3dTest, AKindIsBuiltAheadByTheLineThatNamesIt) {
  Stage(R"(<node><MeshRenderer mesh="quad" materials="Standard _Color=#FF0000"/></node>)");
  auto picture = std::make_shared<Texture>(5, 3, kRed);
  picture->repeat = true;
  picture->mipmaps = true;
  root->GetInChildren<MeshRenderer>()->OwnMaterial()->SetMainTexture(picture);
  Seen();
  ASSERT_EQ(DrawnSceneKinds().size(), 1u);
  const std::string line = DrawnSceneKinds()[0].line;
  EXPECT_EQ(line, "0 scene Standard 1 0 0 1 0 7 26 -1");
  const std::string words = line.substr(line.find(' '));

  const auto elsewhere = std::make_shared<RenderTexture>(32, 32, RenderTexture::kViewSamples);
  const auto build = [&] {
    const RenderTexture::Scope scope(*elsewhere);
    const int before = gl::DrawCalls();
    SceneWarming warming(1);
    return std::pair(BuildSceneKind(words, &warming), gl::DrawCalls() - before);
  };
  EXPECT_FALSE(BuildSceneKind(" scene Standard 1 0 0 1 0 7 -1 -1", nullptr)) << "Standard reads an emission map";
  EXPECT_FALSE(BuildSceneKind(" scene NoSuchShader 1 0 0 1 0 7 -1 -1", nullptr));
  EXPECT_EQ(build(), std::pair(true, 1));
  EXPECT_EQ(build(), std::pair(true, 0)) << "built already";
  EXPECT_EQ(elsewhere->GetPixel(0, 0), Color(0, 0, 0, 0)) << "no pixel is drawn";

  camera->target = elsewhere;
  const int before = gl::DrawCalls();
  {
    const SceneWarming warming(1);
    camera->Render();
  }
  EXPECT_EQ(gl::DrawCalls() - before, 0) << "nothing new to build";
  ASSERT_EQ(DrawnSceneKinds().size(), 2u);
  EXPECT_EQ(DrawnSceneKinds()[1].line, "4" + words);
  EXPECT_LT(DrawnSceneKinds()[0].order, DrawnSceneKinds()[1].order);
}

TEST_F(Scene3dTest, ACopyNeverSharesAMaterialThatWasChanged) {
  Stage(R"(<node name="A"><MeshRenderer mesh="quad" materials="Unlit _Color=#FF0000"/></node>)");
  const auto original = root->Find("A")->Get<Renderer>();
  const auto early = original->node()->Clone()->Get<Renderer>();
  const auto own = original->OwnMaterial();
  const auto late = original->node()->Clone()->Get<Renderer>();
  own->SetColor(kBlue.ToColor());
  EXPECT_EQ(original->OwnMaterial(), own);
  EXPECT_EQ(early->materials[0]->color(), kRed.ToColor());
  EXPECT_EQ(late->materials[0]->color(), kRed.ToColor());
}

TEST_F(Scene3dTest, ParticlesWaitBurstDieAndPlayAgain) {
  Stage(R"(<node><ParticleEmitter looping="false" start-delay="0.5" duration="0.1" rate="0" burst="8" speed="0 0"
                 particle-size="2 2" colors="#FF0000"/></node>)");
  const auto emitter = root->GetInChildren<ParticleEmitter>();
  StepSeconds(0.4f);
  EXPECT_EQ(emitter->Count(), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(emitter->Count(), 8);
  EXPECT_EQ(Seen(), kRed);
  StepSeconds(1);
  EXPECT_FALSE(emitter->IsPlaying());
  emitter->Play();
  StepSeconds(0.6f);
  EXPECT_EQ(emitter->Count(), 8);
}

TEST(Strip, HasTwoEdgesForEachPointItPassesAndNoneForAPointThatGoesNowhere) {
  const Color red{1, 0, 0, 1}, clear{1, 0, 0, 0};
  const StripPoint points[] = {{{0, 0, 0}, 2, red}, {{0, 0, 0}, 2, red}, {{4, 0, 0}, 1, clear}};
  const auto flat = BuildStrip(points, std::nullopt);
  ASSERT_EQ(flat.size(), 4u) << "the repeated point is left out";
  EXPECT_EQ(flat[0].position, Vec3(0, 1, 0));
  EXPECT_EQ(flat[1].position, Vec3(0, -1, 0));
  EXPECT_EQ(flat[3].position, Vec3(4, -0.5f, 0));
  EXPECT_EQ(flat[2].color, clear);

  const auto facing_up = BuildStrip(points, Vec3(2, 10, 0));
  ASSERT_EQ(facing_up.size(), 4u);
  EXPECT_NEAR(std::abs(facing_up[0].position.z), 1, 1e-5f) << "seen from above, it spreads across z";

  const Vec3 nowhere(std::nanf(""), 0, 0);
  const StripPoint lone[] = {{{1, 1, 1}, 1, red}, {{1, 1, 1}, 1, red}, {nowhere, 1, red}};
  EXPECT_TRUE(BuildStrip(lone, Vec3(0, 0, -10)).empty());
  // Seen along its own way, a strip keeps a side and no vertex is lost to a division by zero.
  const StripPoint toward_the_eye[] = {{{0, 0, 0}, 1, red}, {{0, 0, -5}, 1, red}};
  for (const StripVertex& vertex : BuildStrip(toward_the_eye, Vec3(0, 0, -10))) {
    EXPECT_TRUE(std::isfinite(glm::dot(vertex.position, vertex.position)));
  }
}

TEST_F(Scene3dTest, ALineIsDrawnFacingTheEyeAndFadesAsItsColoursSay) {
  Stage(R"(<node rotation="0 0 0"><LineRenderer positions="-2 0 0, 2 0 0" start-width="1" end-width="1"
                 start-color="#FF0000" end-color="#FF000000"/></node>)");
  EXPECT_GT(Seen(2).r, 220);
  EXPECT_GT(Seen(8).r, Seen(24).r) << "it fades toward its end";
  EXPECT_EQ(Seen(16, 2), Pixel()) << "it is a metre wide and no more";
  const auto line = root->GetInChildren<LineRenderer>();
  line->node()->SetEuler({0, 60, 0});
  EXPECT_GT(Seen(12).r, 100) << "turned away, it still faces the eye";
  EXPECT_EQ(Seen(16, 2), Pixel());
  EXPECT_EQ(Seen(3), Pixel()) << "and looks shorter";
  line->SetPositions({});
  EXPECT_EQ(Seen(2), Pixel());
}

TEST_F(Scene3dTest, ATrailFollowsItsNodeAndFadesAway) {
  Stage(R"(<node name="Runner" pos="-2 0 0"><TrailRenderer time="0.5" start-width="1" end-width="1"
                 start-color="#0000FF" end-color="#0000FF"/></node>)");
  const Ref<Node> runner = root->Find("Runner");
  const auto trail = runner->Get<TrailRenderer>();
  for (int frame = 0; frame < 8; ++frame) {
    runner->SetPosition({-2 + frame * 0.25f, 0, 0});
    Step(1);
  }
  EXPECT_GE(trail->PointCount(), 6);
  EXPECT_EQ(Seen(4), kBlue) << "behind the runner";
  EXPECT_EQ(Seen(28), Pixel()) << "where it never went";
  trail->emitting = false;
  StepSeconds(0.6f);
  EXPECT_EQ(trail->PointCount(), 0);
  EXPECT_EQ(Seen(4), Pixel());
  trail->emitting = true;
  Step(1);
  runner->SetPosition({2, 0, 0});
  Step(1);
  EXPECT_EQ(trail->PointCount(), 2) << "a new trail starts where the node is";
  trail->Clear();
  EXPECT_EQ(trail->PointCount(), 0);
}

TEST_F(Scene3dTest, ADamagedModelThrowsOrLoads) {
  const std::string model = ReadFile(GeneratedFolder() / "assets/Common/Player/NothingDummy/head_99999.glb");
  EXPECT_THROW(LoadGltf(model.substr(0, model.size() / 2), "half.glb"), std::runtime_error);
  std::minstd_rand random(1);
  for (int round = 0; round < 300; ++round) {
    // Changed digits keep the JSON readable, and so reach the counts, offsets and indices.
    std::string damaged = model;
    for (int changed = 0; changed < 3;) {
      char& character = damaged[20 + random() % 2500];
      if (character >= '0' && character <= '9') character = static_cast<char>('0' + random() % 10), ++changed;
    }
    try {
      const Ref<Node> loaded = LoadGltf(damaged, "damaged.glb");
      if (const auto skinned = loaded->GetInChildren<SkinnedRenderer>()) skinned->Skin();
      loaded->DestroyNow();
    } catch (const std::runtime_error&) {
    }
  }
}

}  // namespace
}  // namespace platform
