#include "platform/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>
#include <thread>

#include "platform/base/resources.h"
#include "platform/render/gl.h"
#include "platform/render/sprite.h"
#include "platform/scene/world.h"
#include "tests/support/expected_errors.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define KELO_SEES_ALLOCATIONS 1
#endif
#if __has_feature(thread_sanitizer)
// Each byte that the process touches comes with several of the race checker's own, so what it holds says nothing of
// what the game holds.
#define KELO_RESIDENT_IS_SHADOWED 1
#endif
#endif

namespace platform {
namespace {

// The largest single allocation of any thread since the last Reset, where the sanitizer lets it be seen.
class LargestAllocation {
 public:
  LargestAllocation() {
#ifdef KELO_SEES_ALLOCATIONS
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(Note, [](const volatile void*) {});
    EXPECT_TRUE(installed);
#endif
    largest = 0;
  }
  static bool Seen() {
#ifdef KELO_SEES_ALLOCATIONS
    return true;
#else
    return false;
#endif
  }
  size_t Bytes() const { return largest; }

 private:
  static void Note(const volatile void*, size_t size) {
    for (size_t seen = largest; size > seen && !largest.compare_exchange_weak(seen, size);) {
    }
  }
  static inline std::atomic<size_t> largest = 0;
};

TEST(Texture, RowsRunFromTheBottomAndSurvivePng) {
  const auto loaded = Texture::Load("Drawing/Stripes");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetPixel(8, 0), (Color{0, 0, 1, 1}));
  EXPECT_EQ(loaded->GetPixel(8, 99), (Color{1, 0, 0, 1}));

  const auto edited = loaded->Copy();
  edited->SetPixel(1, 2, {255, 0.5f, -1, 0.25f});
  EXPECT_EQ(edited->pixels()[2 * 16 + 1], (Pixel{255, 128, 0, 64}));
  EXPECT_EQ(Texture::Decode(edited->EncodePng())->pixels(), edited->pixels());
  EXPECT_NE(loaded->pixels(), edited->pixels());
}

TEST(Texture, APictureWithoutAlphaIsDecodedOpaqueWithItsRowsFromTheBottom) {
  // Two rows of two, the top one red and green, the bottom one blue and white.
  const std::uint8_t rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgb), 2, 2, 24, 6, SDL_PIXELFORMAT_RGB24);
  ASSERT_TRUE(surface);
  std::string png(4096, '\0');
  SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  ASSERT_EQ(IMG_SavePNG_RW(surface, stream, 0), 0);
  png.resize(static_cast<size_t>(SDL_RWtell(stream)));
  SDL_RWclose(stream);
  SDL_FreeSurface(surface);
  for (const auto& texture : {Texture::Decode(png), Texture::DecodeInBackground(png)}) {
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->pixels(),
              (std::vector<Pixel>{{0, 0, 255, 255}, {255, 255, 255, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}}));
  }
}

TEST(Texture, OnceDrawnAPictureIsReadBackFromTheCardAndStillEditable) {
  const auto texture = Texture::Decode(Texture::Load("Drawing/Stripes")->EncodePng());
  const std::vector<Pixel> made = texture->pixels();
  texture->Bind();
  EXPECT_EQ(texture->bytes_in_memory(), 0u);
  EXPECT_EQ(texture->pixels(), made);
  texture->Bind();
  texture->SetPixel(0, 0, Color::White());
  texture->Bind();
  EXPECT_EQ(texture->GetPixel(0, 0), Color::White());
  EXPECT_EQ(texture->GetPixel(texture->width() - 1, 0), made[texture->width() - 1].ToColor());

  // So is one edited before it is first drawn.
  const auto edited = std::make_shared<Texture>(4, 4, Pixel{0, 0, 255, 255});
  edited->SetPixel(1, 2, Color::White());
  edited->Bind();
  EXPECT_EQ(edited->GetPixel(1, 2), Color::White());
  EXPECT_EQ(edited->GetPixel(2, 1), (Color{0, 0, 1, 1}));
}

TEST(Texture, AnOverlayMixesStampsOrReplacesWhatFallsOnTheTexture) {
  constexpr Pixel kUnder{0, 0, 200, 255}, kHalf{200, 0, 0, 128}, kClear{0, 255, 0, 0};
  const struct {
    Texture::Mix mix;
    Pixel half, clear;
  } cases[] = {
      {Texture::Mix::Blend, {100, 0, 100, 255}, kUnder},
      {Texture::Mix::Stamp, kHalf, kUnder},
      {Texture::Mix::Replace, kHalf, kClear},
  };
  for (const auto& test : cases) {
    Texture texture(3, 1, kUnder);
    // Its left pixel falls outside, and is cut off.
    texture.Overlay(Texture(3, 1, std::vector<Pixel>{kHalf, kHalf, kClear}), -1, 0, test.mix);
    EXPECT_EQ(texture.pixels(), (std::vector<Pixel>{test.half, test.clear, kUnder})) << int(test.mix);
  }
}

// What the card holds at a smaller size of the texture bound to unit 0.
std::vector<Pixel> ReadSize(int level, int width, int height) {
  std::vector<Pixel> pixels(static_cast<size_t>(width) * height);
  GLint texture = 0, previous = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(texture), level);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, previous);
  glDeleteFramebuffers(1, &framebuffer);
  return pixels;
}

TEST(Texture, EachSmallerSizeAveragesSquaresOfTheOneBefore) {
  Texture texture(4, 2,
                  {{0, 0, 0, 255},
                   {100, 0, 0, 255},
                   {0, 40, 0, 0},
                   {0, 40, 0, 0},
                   {0, 0, 0, 255},
                   {100, 0, 0, 255},
                   {0, 0, 200, 0},
                   {0, 0, 200, 0}});
  texture.mipmaps = true;
  texture.Bind();
  EXPECT_EQ(ReadSize(1, 2, 1), (std::vector<Pixel>{{50, 0, 0, 255}, {0, 20, 100, 0}}));
  EXPECT_EQ(ReadSize(2, 1, 1), (std::vector<Pixel>{{25, 10, 50, 128}}));
  // Edited pixels reach every size.
  texture.SetPixel(0, 0, Color::White());
  texture.Bind();
  EXPECT_EQ(ReadSize(1, 2, 1)[0], (Pixel{114, 64, 64, 255}));
}

TEST(Texture, AnSvgIsRasterisedAgainUntilItsPixelsAreEdited) {
  const auto texture = Texture::Load("Drawing/Stripes")->Copy();
  EXPECT_EQ(texture->AtScale(4).width(), 64);
  texture->SetPixel(0, 0, Color::Black());
  EXPECT_EQ(&texture->AtScale(4), texture.get());
}

TEST(Texture, AnSvgDrawnOnlyAtOtherSizesKeepsNoPixelsAtItsOwn) {
  const std::string svg = *Resources::Read("Drawing/Stripes.svg");
  const std::vector<Pixel> made = Texture::Decode(svg)->pixels();
  for (const auto& texture : {Texture::Decode(svg), Texture::DecodeInBackground(svg)}) {
    texture->AtScale(4).Bind();
    EXPECT_EQ(texture->bytes_in_memory(), 0u);
    EXPECT_EQ(texture->pixels(), made);
  }
  // Asked for ahead of a screen that shows it at its own size, it is made again at it on a worker thread.
  const auto ahead = Texture::Decode(svg);
  ahead->AtScale(4).Bind();
  ASSERT_EQ(&ahead->AtScaleInTime(1), ahead.get());
  ASSERT_FALSE(ahead->ReadyToBind());
  ahead->MakeReadyAside();
  EXPECT_TRUE(Texture::AwaitSizesInMaking());
  EXPECT_TRUE(ahead->MakeReadyAside());
  EXPECT_EQ(ahead->pixels(), made);
  // Once drawn at its own size, it is on the card.
  const auto drawn = Texture::DecodeInBackground(svg);
  drawn->AtScale(4);
  drawn->AtScale(1).Bind();
  drawn->AtScale(4);
  EXPECT_EQ(drawn->bytes_in_memory(), 0u);
  EXPECT_EQ(drawn->pixels(), made);
}

TEST(Texture, AnSvgThatStoodInAtItsOwnSizeLeavesTheCardOnceAFrameHasGoneWithoutIt) {
  const std::string svg = *Resources::Read("Drawing/Stripes.svg");
  const std::vector<Pixel> made = Texture::Decode(svg)->pixels();
  const auto on_card = [](const Texture& texture) {
    texture.Bind();
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return static_cast<GLuint>(name);
  };
  const auto texture = Texture::DecodeInBackground(svg);
  ASSERT_EQ(&texture->AtScaleInTime(4), texture.get());
  const GLuint stand_in = on_card(*texture);
  Texture::AwaitSizesInMaking();
  // The last frame may still draw it.
  World::Step(0.02f);
  EXPECT_EQ(texture->AtScaleInTime(4).width(), 64);
  gl::FreeReleased();
  EXPECT_TRUE(glIsTexture(stand_in));
  World::Step(0.02f);
  EXPECT_EQ(texture->AtScaleInTime(4).width(), 64);
  gl::FreeReleased();
  EXPECT_FALSE(glIsTexture(stand_in));
  EXPECT_EQ(texture->bytes_in_memory(), 0u);
  EXPECT_EQ(texture->pixels(), made);

  // Drawn at its own size too, in every frame, it stays.
  const GLuint own = on_card(texture->AtScaleInTime(1));
  for (int frame = 0; frame < 3; ++frame) {
    World::Step(0.02f);
    EXPECT_EQ(texture->AtScaleInTime(4).width(), 64);
    EXPECT_EQ(on_card(texture->AtScaleInTime(1)), own);
  }
  gl::FreeReleased();
  EXPECT_TRUE(glIsTexture(own));
}

TEST(Texture, ALargeDrawingAskedForTwiceAtOneScaleIsMadeAtExactlyThatScale) {
  const auto drawing = [](int width) {
    return Texture::Decode(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="100">)"
                                       R"(<rect width="{}" height="100" fill="#0f0"/></svg>)",
                                       width, width));
  };
  const auto large = drawing(300);
  EXPECT_EQ(&large->AtScale(0.9f), large.get());
  const Texture& exact = large->AtScale(0.9f);
  EXPECT_EQ(exact.size(), Vec2(270, 90));
  EXPECT_EQ(&large->AtScale(0.9f), &exact);
  // Asked for at one scale and then another, it keeps to the steps; the exact one made before stays.
  for (float scale : {0.7f, 0.95f, 0.7f, 0.95f}) EXPECT_EQ(large->AtScale(scale).height(), scale < 0.9f ? 71 : 100);
  EXPECT_EQ(&large->AtScale(0.9f), &exact);

  // A small one keeps to the steps.
  const auto small = drawing(200);
  small->AtScale(0.9f);
  EXPECT_EQ(&small->AtScale(0.9f), small.get());
}

// A drawing of many shapes, so that a size of it takes a worker thread long enough to be known as not made yet.
std::shared_ptr<Texture> SlowDrawing(int width, int height) {
  std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)", width, height);
  for (int shape = 0; shape < 3000; ++shape) {
    svg += fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="#0f0"/>)", shape % width, shape % height, 1 + shape % 7);
  }
  return Texture::Decode(svg + "</svg>");
}

TEST(Texture, ADrawingAtItsExactSizeLetsGoOfItsStepSizeOnceNoListDrawsIt) {
  const auto drawing = [](int width) {
    return Texture::Decode(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="200">)"
                                       R"(<rect width="{}" height="200" fill="#0f0"/></svg>)",
                                       width, width));
  };
  // Where the step's size is the exact one, it is not made twice.
  const auto halved = drawing(600);
  const Texture& stepped = halved->AtScale(0.5f);
  EXPECT_EQ(stepped.size(), Vec2(300, 100));
  EXPECT_EQ(&halved->AtScale(0.5f), &stepped);

  const auto large = SlowDrawing(600, 200);
  const Texture& step = large->AtScale(0.45f);
  const Texture& exact = large->AtScale(0.45f);
  EXPECT_EQ(step.size(), Vec2(300, 100));
  EXPECT_EQ(exact.size(), Vec2(270, 90));
  // A list of this frame may still draw the step's size.
  EXPECT_EQ(step.width(), 300);
  World::Step(0.02f);
  World::Step(0.02f);
  EXPECT_EQ(&large->AtScale(0.45f), &exact);
  // It is gone: for a scale of the same step, the exact size stands in. Nothing is made for a scale seen for one frame,
  // as a zoom's are; asked for again in the next, its size is made meanwhile.
  EXPECT_EQ(&large->AtScaleInTime(0.47f), &exact);
  EXPECT_FALSE(Texture::AwaitSizesInMaking());
  World::Step(0.02f);
  EXPECT_EQ(&large->AtScaleInTime(0.47f), &exact);
  EXPECT_TRUE(Texture::AwaitSizesInMaking());
}

TEST(Texture, ASizeThatStoodInIsKeptToTheEndOfTheFrame) {
  const auto texture = SlowDrawing(300, 100);
  for (int ask = 0; ask < 2; ++ask) {
    texture->AtScaleInTime(1.3f);
    Texture::AwaitSizesInMaking();
  }
  const Texture& exact = texture->AtScaleInTime(1.3f);
  ASSERT_EQ(exact.width(), 390);
  World::Step(0.02f);
  // Drawn twice in one frame at a new scale: the exact size of the last stands in, until the new one is made.
  const Texture& stand_in = texture->AtScaleInTime(1.45f);
  EXPECT_EQ(&stand_in, &exact);
  EXPECT_EQ(&texture->AtScaleInTime(1.45f), &exact);
  Texture::AwaitSizesInMaking();
  EXPECT_EQ(texture->AtScaleInTime(1.45f).width(), 435);
  EXPECT_EQ(stand_in.width(), 390);
}

TEST(Texture, ASizeAskedForInTimeIsMadeAsideWhileTheNearestAtHandStandsIn) {
  const auto texture = SlowDrawing(16, 16);
  EXPECT_EQ(&texture->AtScaleInTime(4), texture.get());
  // However soon it is made, it is not drawn in the frame that asked for it.
  EXPECT_EQ(&texture->AtScaleInTime(4), texture.get());
  EXPECT_TRUE(Texture::AwaitSizesInMaking());
  EXPECT_FALSE(Texture::AwaitSizesInMaking());
  const Texture& sharp = texture->AtScaleInTime(4);
  EXPECT_EQ(sharp.width(), 64);
  // A size near it stands in for the next, and one that must be there at once waits for its making.
  EXPECT_EQ(&texture->AtScaleInTime(4.5f), &sharp);
  EXPECT_EQ(texture->AtScale(4.5f).width(), 77);
  EXPECT_EQ(&texture->AtScale(4), &sharp);
}

TEST(Texture, TheSizesThatAZoomingDrawingPassedThroughAreLetGoOfButTheLast) {
  const auto texture = SlowDrawing(16, 16);
  const Texture& twice = texture->AtScale(2);
  World::Step(0.02f);
  const Texture& four_times = texture->AtScale(4);
  World::Step(0.02f);
  World::Step(0.02f);
  EXPECT_EQ(&texture->AtScale(4), &four_times);
  // Twice its size is made again, and meanwhile another stands in.
  EXPECT_NE(&texture->AtScaleInTime(2), &twice);
  EXPECT_TRUE(Texture::AwaitSizesInMaking());
  // Hidden for a while, the size drawn last is still at hand.
  for (int frame = 0; frame < 5; ++frame) World::Step(0.02f);
  EXPECT_EQ(&texture->AtScaleInTime(4), &four_times);
  // Drawn at its own size since, it keeps none.
  for (int frame = 0; frame < 3; ++frame) {
    World::Step(0.02f);
    texture->AtScale(1);
  }
  EXPECT_EQ(&texture->AtScaleInTime(4), texture.get());
  EXPECT_TRUE(Texture::AwaitSizesInMaking());
}

TEST(Texture, ASizeInMakingThatAZoomNoLongerAsksForIsLetGoOf) {
  const auto live = [] {
    int count = 0;
    Texture::ForEachLive([&count](const Texture&) { ++count; });
    return count;
  };
  const auto texture = SlowDrawing(300, 100);
  const int before = live();
  // A picture that grows a little each frame, drawn twice in each, asks for a new exact size each frame; each is made
  // by the frame after, when the zoom has gone on to the next.
  for (int frame = 0; frame < 20; ++frame) {
    const float scale = 1.0f + 0.02f * static_cast<float>(frame + 1);
    texture->AtScaleInTime(scale);
    texture->AtScaleInTime(scale);
    Texture::AwaitSizesInMaking();
    World::Step(0.02f);
  }
  // This frame's size and the last's, and the one drawn last.
  EXPECT_LE(live() - before, 3);
  // Once the zoom rests, its size is drawn.
  texture->AtScaleInTime(1.4f);
  texture->AtScaleInTime(1.4f);
  Texture::AwaitSizesInMaking();
  World::Step(0.02f);
  EXPECT_EQ(texture->AtScaleInTime(1.4f).width(), 420);
}

// A large picture that comes at a scale and rests there is made at its size alone: the size of the scale's step, made
// for its first frame as if it zoomed, stood beside it, 9.8 MB beside 7.5 for rays 1400 pixels wide.
TEST(Texture, APictureThatComesAtAScaleAndRestsThereIsMadeAtItsSizeAlone) {
  const auto texture = SlowDrawing(300, 100);
  World::Step(0.02f);
  EXPECT_EQ(&texture->AtScaleInTime(1.9f), texture.get());
  EXPECT_FALSE(Texture::AwaitSizesInMaking()) << "nothing is made in the frame that it comes in";
  World::Step(0.02f);
  EXPECT_EQ(&texture->AtScaleInTime(1.9f), texture.get());
  EXPECT_TRUE(Texture::AwaitSizesInMaking());
  World::Step(0.02f);
  EXPECT_EQ(texture->AtScaleInTime(1.9f).width(), 570);
  // One that zooms from its first frame has the sizes of its steps made from its second.
  const auto zooming = SlowDrawing(300, 100);
  World::Step(0.02f);
  zooming->AtScaleInTime(2.2f);
  EXPECT_FALSE(Texture::AwaitSizesInMaking());
  World::Step(0.02f);
  zooming->AtScaleInTime(2);
  EXPECT_TRUE(Texture::AwaitSizesInMaking());
  World::Step(0.02f);
  EXPECT_EQ(zooming->AtScaleInTime(1.9f).width(), 600);
  // So does one that the frame before drew more than a step away, as rays that a build-up drew pulsing at 1100 pixels
  // and a reveal shows at 1400, which made the step's 1600 as well.
  const auto rays = SlowDrawing(300, 100);
  for (int frame = 0; frame < 6; ++frame) {
    rays->AtScaleInTime(1.375f + 0.01f * frame);
    Texture::AwaitSizesInMaking();
    World::Step(0.02f);
  }
  EXPECT_EQ(&rays->AtScaleInTime(1.75f), rays.get());
  EXPECT_FALSE(Texture::AwaitSizesInMaking()) << "nothing is made in the frame that it comes in at its scale";
  World::Step(0.02f);
  rays->AtScaleInTime(1.75f);
  EXPECT_TRUE(Texture::AwaitSizesInMaking());
  World::Step(0.02f);
  EXPECT_EQ(rays->AtScaleInTime(1.75f).width(), 525);
}

// The scale of a turning picture, read from its turning transform, wavers in its last bit from frame to frame: rays
// asked for at 1.75 and at 1.7499999 by turns were rasterised again at each turn.
TEST(Texture, APictureThatTurnsAtOneSizeIsMadeOnceAtIt) {
  const auto texture = SlowDrawing(300, 100);
  const float scale = 1.4f, wavered = std::nextafter(scale, 0.f);
  const Texture* made = nullptr;
  for (int frame = 0; frame < 24; ++frame) {
    const Texture& drawn = texture->AtScaleInTime(frame / 3 % 2 ? wavered : scale);
    Texture::AwaitSizesInMaking();
    World::Step(0.02f);
    if (drawn.width() != 420) continue;
    if (!made) made = &drawn;
    EXPECT_EQ(&drawn, made) << "made again at frame " << frame;
  }
  EXPECT_TRUE(made);
}

TEST(Texture, AScreenLeftBehindLetsGoOfThePicturesMadeForItsDrawingsWhileTheShownOnesKeepTheirs) {
  const auto held = [] {
    std::vector<Memory::Holding> holdings;
    Texture::CountHeld(holdings);
    std::size_t bytes = 0;
    for (const Memory::Holding& holding : holdings) bytes += holding.bytes;
    return bytes;
  };
  const auto bytes_of = [](const Texture& texture) { return texture.bytes_in_memory() + texture.bytes_on_card(); };
  // What screens shown before this one made for their drawings goes at the first change, and what they never drew at
  // the next.
  for (int frame = 0; frame <= 30; ++frame) World::Step(0.02f);
  Texture::LetGoOfUndrawn(30);
  Texture::LetGoOfUndrawn(30);
  const auto left = Texture::Decode(*Resources::Read("Drawing/Stripes.svg"));
  const auto shown = Texture::Decode(*Resources::Read("Drawing/Stripes.svg"));
  const auto veil = Pixel{0, 0, 0, 128};
  for (const auto& texture : {left, shown}) {
    texture->AtScale(4).Bind();
    texture->Veiled(veil).Bind();
  }
  const std::size_t made_for_left = bytes_of(left->AtScale(4)) + bytes_of(left->Veiled(veil));
  ASSERT_GT(made_for_left, 0u);
  const Texture* shown_size = &shown->AtScale(4);
  const Texture* shown_veil = &shown->Veiled(veil);
  for (int frame = 0; frame < 40; ++frame) {
    World::Step(0.02f);
    EXPECT_EQ(&shown->AtScale(4), shown_size);
    EXPECT_EQ(&shown->Veiled(veil), shown_veil);
  }
  const std::size_t before = held();
  Texture::LetGoOfUndrawn(30);
  EXPECT_EQ(before - held(), made_for_left);
  EXPECT_EQ(&shown->AtScale(4), shown_size);
  EXPECT_EQ(&shown->Veiled(veil), shown_veil);
  // Drawn again, it is made again, the same.
  EXPECT_EQ(left->AtScale(4).pixels(), shown->AtScale(4).pixels());
}

TEST(Texture, APictureChangedOnTheCardKeepsItsPixelsThereAloneOnceItsScreenIsLeft) {
  const auto composed = std::make_shared<Texture>(64, 32, Pixel{10, 20, 30, 255});
  composed->Bind();
  EXPECT_EQ(composed->bytes_in_memory(), 0u);
  composed->SetPixel(3, 4, Color(1, 0, 0, 1));
  composed->Bind();
  const std::vector<Pixel> drawn = composed->pixels();
  ASSERT_GT(composed->bytes_in_memory(), 0u);
  Texture::LetGoOfUndrawn(30);
  EXPECT_EQ(composed->bytes_in_memory(), 0u);
  EXPECT_GT(composed->bytes_on_card(), 0u);
  EXPECT_EQ(composed->pixels(), drawn);
  // Changed again, it is read back from the card first, and draws the change.
  composed->SetPixel(5, 6, Color(0, 1, 0, 1));
  composed->Bind();
  EXPECT_EQ(composed->GetPixel(3, 4), Color(1, 0, 0, 1));
  EXPECT_EQ(composed->GetPixel(5, 6), Color(0, 1, 0, 1));
  // One changed and not drawn since keeps the change.
  composed->SetPixel(7, 8, Color(0, 0, 1, 1));
  Texture::LetGoOfUndrawn(30);
  EXPECT_EQ(composed->GetPixel(7, 8), Color(0, 0, 1, 1));
}

TEST(Texture, APictureThatWasNeverDrawnIsNotLetGoOfBeforeItsScreenShows) {
  const auto waiting = Texture::Decode(*Resources::Read("Drawing/Stripes.svg"));
  const std::size_t bytes = waiting->bytes_in_memory();
  ASSERT_GT(bytes, 0u);
  for (int frame = 0; frame < 40; ++frame) World::Step(0.02f);
  Texture::LetGoOfUndrawn(30);
  EXPECT_EQ(waiting->bytes_in_memory(), bytes);
}

TEST(Texture, AHiddenPictureIsLetGoOfOnceTheScreenThatItCameWithIsLeft) {
  const std::string svg = *Resources::Read("Drawing/Stripes.svg");
  const auto hidden = Texture::DecodeInBackground(svg);
  const std::vector<Pixel> drawn = Texture::Decode(svg)->pixels();
  ASSERT_EQ(hidden->pixels(), drawn);
  for (int frame = 0; frame < 40; ++frame) World::Step(0.02f);
  // The screen that it may be on its way to comes.
  Texture::LetGoOfUndrawn(30);
  EXPECT_GT(hidden->bytes_in_memory(), 0u);
  for (int frame = 0; frame < 40; ++frame) World::Step(0.02f);
  // That screen is left, and it was never drawn.
  Texture::LetGoOfUndrawn(30);
  EXPECT_EQ(hidden->bytes_in_memory(), 0u);
  EXPECT_EQ(hidden->pixels(), drawn);
}

TEST(Texture, ASizeMadeAheadBehindAChangesBlackOutlastsWhatTheChangeLetsGoOf) {
  const auto backdrop = Texture::DecodeInBackground(*Resources::Read("Drawing/Stripes.svg"));
  ASSERT_EQ(backdrop->AtScale(4).width(), 64);
  backdrop->AtScale(4).Bind();
  // Shown on a screen left long ago: its size went with that screen, and its own pixels, which it drew at no scale.
  for (int frame = 0; frame < 40; ++frame) World::Step(0.02f);
  Texture::LetGoOfUndrawn(30);
  ASSERT_EQ(backdrop->bytes_in_memory(), 0u);
  // A screen that shows it comes: as the screen left fades out, its size is made ahead on a worker thread, and as the
  // screen that comes replaces it, what no frame drew of late is let go of.
  backdrop->MakeReadyAside();
  World::Step(0.02f);
  Texture::LetGoOfUndrawn(30);
  Texture::AwaitSizesInMaking();
  World::Step(0.02f);
  // The first frame that shows it draws that size, and rasterises nothing itself, neither that size nor its own.
  const Texture& drawn = backdrop->AtScaleInTime(4);
  EXPECT_EQ(drawn.width(), 64);
  EXPECT_EQ(backdrop->bytes_in_memory(), 0u);
}

TEST(Texture, WhatIsNoPictureGivesNull) {
  for (const std::string& bytes : {std::string(), std::string("text"), Texture::White()->EncodePng().substr(0, 30)}) {
    EXPECT_FALSE(Texture::Decode(bytes));
  }
  EXPECT_FALSE(Sprite::Load("Drawing/Missing"));
  EXPECT_FALSE(Sprite::Load("icon:missing"));
  EXPECT_EQ(Sprite::Load("icon:close")->icon, Sprite::Load("icon:times")->icon);
  EXPECT_EQ(Texture::LoadAll("Drawing").size(), 1u);
}

TEST(Texture, APictureDecodedInTheBackgroundHasItsSizeAtOnceAndTheSamePixels) {
  const std::string png = Texture::Load("Drawing/Stripes")->EncodePng();
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" width="7.5px" height='3'>)"
                          R"(<rect width="8" height="3" fill="#0f0"/></svg>)";
  // Sizes that the first bytes do not tell are decoded at once.
  const std::string view_box = R"(<svg viewBox="0 0 5 4"><rect width="5" height="4"/></svg>)";
  const std::string percent = R"(<svg width="50%" height="4" viewBox="0 0 5 4"><rect width="5" height="4"/></svg>)";
  for (const std::string& bytes : {png, svg, view_box, percent}) {
    const auto at_once = Texture::Decode(bytes);
    const auto later = Texture::DecodeInBackground(bytes);
    ASSERT_TRUE(at_once && later);
    EXPECT_EQ(later->size(), at_once->size());
    EXPECT_EQ(later->pixels(), at_once->pixels());
    EXPECT_EQ(later->mipmaps, at_once->mipmaps);
  }
  EXPECT_EQ(Texture::DecodeInBackground(svg)->AtScale(2).width(), 15);
  EXPECT_FALSE(Texture::DecodeInBackground("text"));
}

TEST(Texture, APictureThatAFrameNeedsIsNotHeldBehindThePicturesQueuedBeforeIt) {
  const auto stripes = Texture::Load("Drawing/Stripes");
  const std::string png = stripes->EncodePng();
  // Long pictures keep every worker busy, as a screen's made ahead do on a loaded machine; they end when let go.
  std::atomic<int> begun = 0;
  std::atomic<bool> let_go = false;
  std::vector<std::shared_ptr<Texture>> long_ones;
  for (int worker = 0; worker < 4; ++worker) {
    long_ones.push_back(Texture::Composed(1, 1, [&] {
      ++begun;
      while (!let_go) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return std::vector<Pixel>(1, Pixel{1, 2, 3, 255});
    }));
    long_ones.back()->MakeReadyAside();
  }
  while (begun < 4) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // What the worst of them would hold a frame for, were it waited for.
  std::thread ends_them([&] {
    std::this_thread::sleep_for(std::chrono::seconds(3));
    let_go = true;
  });
  const auto kit = Texture::Composed(2, 1, [] { return std::vector<Pixel>(2, Pixel{200, 0, 0, 255}); });
  const auto backdrop = Texture::DecodeInBackground(png);
  const auto drawing = SlowDrawing(16, 16);
  kit->MakeReadyAside();
  EXPECT_EQ(&drawing->AtScaleInTime(4), drawing.get());
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_EQ(kit->GetPixel(1, 0), Color::FromBytes(200, 0, 0, 255));
  EXPECT_EQ(backdrop->pixels(), stripes->pixels());
  // A size that must be there at once.
  EXPECT_EQ(drawing->AtScale(4).width(), 64);
  EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
  ends_them.join();
  for (const auto& picture : long_ones) EXPECT_EQ(picture->GetPixel(0, 0), Color::FromBytes(1, 2, 3, 255));
}

TEST(Texture, PicturesOfEveryPixelOrderDecodedSideBySideHaveThePixelsOfOnesDecodedAtOnce) {
  // With alpha, without, and paletted, each made here while those before it are decoded.
  std::vector<std::pair<std::string, std::shared_ptr<Texture>>> pictures;
  for (int round = 0; round < 8; ++round) {
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_INDEX8}) {
      const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
          SDL_CreateRGBSurfaceWithFormat(0, 64, 64, SDL_BITSPERPIXEL(format), format), SDL_FreeSurface);
      ASSERT_TRUE(surface);
      if (surface->format->palette) {
        const SDL_Color colours[] = {{255, 0, 0, 255}, {0, 128, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 255}};
        SDL_SetPaletteColors(surface->format->palette, colours, 0, 4);
      }
      for (int y = 0; y < 64; ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < 64 * surface->format->BytesPerPixel; ++x) {
          row[x] = static_cast<std::uint8_t>((x * 7 + y * 13 + round * 29) % (surface->format->palette ? 4 : 256));
        }
      }
      std::string png(65536, '\0');
      SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
      ASSERT_EQ(IMG_SavePNG_RW(surface.get(), stream, 0), 0);
      png.resize(static_cast<size_t>(SDL_RWtell(stream)));
      SDL_RWclose(stream);
      auto later = Texture::DecodeInBackground(png);
      pictures.emplace_back(std::move(png), std::move(later));
    }
  }
  for (const auto& [png, later] : pictures) {
    const auto at_once = Texture::Decode(png);
    ASSERT_TRUE(at_once && later);
    EXPECT_EQ(later->pixels(), at_once->pixels());
  }
}

// A large picture, decoded or drawn, is held about once while it becomes a texture: the decoder's copy goes as ours
// grows, where both were whole at once, twice the picture for a moment, which set the game's peak.
TEST(Texture, ALargePictureIsHeldAboutOnceWhileItIsDecoded) {
#ifdef KELO_RESIDENT_IS_SHADOWED
  GTEST_SKIP() << "the race checker's shadow memory is resident too";
#endif
  constexpr int kSide = 2048;
  constexpr std::size_t kBytes = std::size_t{kSide} * kSide * sizeof(Pixel);
  std::vector<Pixel> gradient(std::size_t{kSide} * kSide);
  for (std::size_t index = 0; index < gradient.size(); ++index) {
    gradient[index] = {static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(index / kSide), 90, 255};
  }
  const std::string png = Texture::EncodePng(kSide, kSide, std::move(gradient));
  const std::string side = std::to_string(kSide);
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + side + R"(" height=")" + side +
                          R"("><rect width="100%" height="100%" fill="#3a6"/></svg>)";
  for (const std::string* bytes : {&png, &svg}) {
    const std::size_t before = Memory::Resident().first;
    // The most that the process holds from here on.
    std::ofstream("/proc/self/clear_refs") << "5";
    const auto texture = Texture::Decode(*bytes);
    ASSERT_TRUE(texture);
    ASSERT_EQ(texture->width(), kSide);
    const std::size_t peak = Memory::Resident().second;
    EXPECT_LT(peak, before + kBytes * 3 / 2) << (bytes == &png ? "png" : "svg") << ": " << ((peak - before) >> 20)
                                             << " MB more at most, for a picture of " << (kBytes >> 20) << " MB";
  }
}

TEST(Texture, ADrawingThatClaimsAnEnormousSizeIsRefusedLikeOneTooLarge) {
  for (const std::string size : {"1e30", "3e9px", "9000"}) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + size + R"(" height="2">)" +
                            R"(<rect width="2" height="2"/></svg>)";
    EXPECT_FALSE(Texture::DecodeInBackground(svg)) << size;
  }
}

TEST(Texture, APictureThatClaimsFarMorePixelsThanItsBytesHoldIsRefusedWithoutTheirMemory) {
  constexpr uint32_t kSide = 60000;
  const auto big_endian = [](uint32_t number, int bytes) {
    std::string text;
    while (bytes-- > 0) text += static_cast<char>(number >> (8 * bytes));
    return text;
  };
  // A one-pixel picture whose header claims the side.
  std::string png = Texture::White()->EncodePng();
  png.replace(16, 8, big_endian(kSide, 4) + big_endian(kSide, 4));
  const auto* header = reinterpret_cast<const Bytef*>(png.data() + 12);
  png.replace(29, 4, big_endian(static_cast<uint32_t>(crc32(0, header, 17)), 4));
  const auto segment = [&](char marker, const std::string& payload) {
    return std::string("\xFF") + marker + big_endian(payload.size() + 2, 2) + payload;
  };
  const std::string jpeg =
      "\xFF\xD8" + segment('\xDB', std::string(1, '\0') + std::string(64, '\1')) +
      segment('\xC0', "\x08" + big_endian(kSide, 2) + big_endian(kSide, 2) + "\x01\x01\x11" + std::string(1, '\0')) +
      segment('\xDA', std::string("\x01\x01\0\0\x3F\0", 6)) + std::string(16, '\0') + "\xFF\xD9";
  const std::string side = std::to_string(kSide);
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" )";
  for (const std::string& bytes :
       {png, jpeg, svg + "width='" + side + "' height='" + side + "'/>",
        svg + "viewBox='0 0 " + side + " " + side + "'/>", svg + "width='700in' height='700in'/>",
        svg + "><rect width='" + side + "' height='" + side + "'/></svg>"}) {
    const LargestAllocation allocation;
    EXPECT_FALSE(Texture::Decode(bytes)) << bytes;
    EXPECT_FALSE(Texture::DecodeInBackground(bytes)) << bytes;
    if (LargestAllocation::Seen()) EXPECT_LT(allocation.Bytes(), size_t{1} << 30) << bytes;
  }
}

TEST(Texture, ADrawingCutThroughAPixelStaysOpaqueAndIsKnownSoOnceUploaded) {
  const auto drawing = [](const std::string& rect) {
    return Texture::Decode(R"(<svg xmlns="http://www.w3.org/2000/svg" width="7.5" height="3.5">)" + rect + "</svg>");
  };
  const auto full = drawing(R"(<rect width="7.5" height="3.5" fill="#0f0"/>)");
  ASSERT_EQ(full->size(), Vec2(8, 4));
  EXPECT_TRUE(std::ranges::all_of(full->pixels(), [](const Pixel& pixel) { return pixel.a == 255; }));
  EXPECT_FALSE(full->opaque());
  full->Bind();
  EXPECT_TRUE(full->opaque());
  const Texture& larger = full->AtScale(1.3f);
  ASSERT_NE(&larger, full.get());
  EXPECT_TRUE(std::ranges::all_of(larger.pixels(), [](const Pixel& pixel) { return pixel.a == 255; }));

  // A drawing that leaves its last column or a corner empty keeps it so.
  for (const char* rect : {R"(<rect width="7" height="3.5"/>)", R"(<rect width="7.5" height="3.5" rx="1"/>)"}) {
    const auto holed = drawing(rect);
    holed->Bind();
    EXPECT_FALSE(holed->opaque()) << rect;
    EXPECT_LT(holed->GetPixel(7, 0).a, 1) << rect;
  }
}

// The image library strokes the last dash of a closed outline with directions that it never worked out, so what its
// memory held before could send that dash across the picture: a dashed frame keeps its inside clear at every size.
TEST(Texture, ADashedFrameIsDrawnWithoutAStrokeAcrossItsInsideAtEverySize) {
  // A dark card in a dashed green frame, with a green ring in its middle.
  for (int width = 100; width <= 200; ++width) {
    const auto card = Texture::Decode(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 160 216">)"
        R"(<rect x="3" y="3" width="154" height="210" rx="12" fill="#0F1B2E" stroke="#2ED67A" stroke-width="3")"
        R"( stroke-dasharray="10 6"/><circle cx="80" cy="100" r="36" fill="none" stroke="#2ED67A" stroke-width="4"/>)"
        R"(</svg>)",
        width, width * 216 / 160));
    ASSERT_NE(card, nullptr);
    const float texels = card->width() / 160.0f;
    int strays = 0;
    for (int y = 0; y < card->height(); ++y) {
      for (int x = 0; x < card->width(); ++x) {
        // Rows run from the bottom.
        const Vec2 at = Vec2(x + 0.5f, card->height() - y - 0.5f) / texels;
        const bool inside = at.x > 12 && at.x < 148 && at.y > 12 && at.y < 204 && glm::distance(at, Vec2(80, 100)) > 42;
        if (inside && card->GetPixel(x, y).g > 0.3f) ++strays;
      }
    }
    EXPECT_EQ(strays, 0) << "at " << card->width() << " x " << card->height();
  }
}

// Squares of 16 texels, which show what lies up to a texel beyond them.
TEST(Texture, ASquareIsKnownToShowOnceUploadedWhereItOrATexelBesideItIsNotTransparent) {
  const struct {
    glm::ivec2 texel;
    std::vector<glm::ivec2> shown;
  } cases[] = {
      {{20, 20}, {{1, 1}}},
      {{16, 16}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
      {{31, 33}, {{1, 2}, {2, 2}}},
      {{0, 47}, {{0, 2}}},
  };
  for (const auto& [texel, shown] : cases) {
    Texture picture(40, 48);
    picture.SetPixel(texel.x, texel.y, Color::FromBytes(255, 255, 255, 1));
    EXPECT_EQ(picture.visibility(), nullptr);
    picture.Bind();
    const Texture::Visibility* visible = picture.visibility();
    ASSERT_NE(visible, nullptr);
    ASSERT_EQ(glm::ivec2(visible->columns, visible->rows), glm::ivec2(3, 3));
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(visible->Shows(column, row), std::ranges::count(shown, glm::ivec2(column, row)) == 1)
            << texel.x << "," << texel.y << ": " << column << "," << row;
      }
    }
    // Every change is looked at again.
    picture.SetPixel(texel.x, texel.y, Color::Clear());
    EXPECT_EQ(picture.visibility(), nullptr);
    picture.Bind();
    ASSERT_NE(picture.visibility(), nullptr);
    EXPECT_TRUE(std::ranges::none_of(picture.visibility()->cells, std::identity()));
  }
  // Where every square shows, there is nothing to leave out.
  Texture opaque(40, 48, Pixel{1, 2, 3, 255}), faint(40, 48, Pixel{1, 2, 3, 1});
  opaque.Bind();
  faint.Bind();
  EXPECT_EQ(opaque.visibility(), nullptr);
  EXPECT_EQ(faint.visibility(), nullptr);
}

TEST(Texture, EveryShippedPictureTellsItsSizeAsItsDecoderSeesIt) {
  for (const std::string& path : Resources::List("")) {
    if (!path.ends_with(".png") && !path.ends_with(".svg")) continue;
    const std::string bytes = *Resources::Read(path);
    const auto at_once = Texture::Decode(bytes);
    ASSERT_TRUE(at_once) << path;
    EXPECT_EQ(Texture::DecodeInBackground(bytes)->size(), at_once->size()) << path;
  }
}

TEST(Texture, APictureDamagedPastItsHeaderIsLoggedAndTransparent) {
  const auto whole = Texture::Load("Drawing/Stripes");
  const std::string png = whole->EncodePng();
  constexpr size_t kHeaderEnd = 33;
  // Cut in half; a chunk after the header that claims two gigabytes of the nothing that follows; no last chunk.
  for (const std::string& bytes :
       {png.substr(0, png.size() / 2), png.substr(0, kHeaderEnd) + std::string("\x7F\xFF\xFF\xFF", 4) + "bKGD",
        png.substr(0, png.size() - 12)}) {
    EXPECT_FALSE(Texture::Decode(bytes));
    const auto texture = Texture::DecodeInBackground(bytes);
    ASSERT_TRUE(texture);
    texture->name = "Half";
    const ExpectedError damaged("\"Half\" is damaged");
    EXPECT_EQ(texture->size(), whole->size());
    EXPECT_EQ(texture->GetPixel(8, 0), Color(0, 0, 0, 0));
  }
}

// A composed picture whose composing fails, as when memory runs short, is logged and drawn transparent whether a
// worker composed it for a screen on its way or the frame that draws it did: on the frame, the failure went through
// the drawing and left the picture without pixels.
TEST(Texture, APictureWhoseMakingFailsIsLoggedAndTransparentOnAWorkerAsOnTheFrame) {
  for (const bool aside : {true, false}) {
    const auto kit = Texture::Composed(2, 1, []() -> std::vector<Pixel> { throw std::runtime_error("no memory"); });
    kit->name = "Kit";
    const ExpectedError failed("could not be made: no memory"), damaged("\"Kit\" is damaged");
    if (aside) {
      kit->MakeReadyAside();
      Texture::AwaitSizesInMaking();
      EXPECT_TRUE(kit->ReadyToBind());
    }
    EXPECT_EQ(kit->GetPixel(1, 0), Color(0, 0, 0, 0)) << aside;
    kit->Bind();
    EXPECT_GT(kit->bytes_on_card(), 0u) << aside;
  }
}

// A PNG picture of a resource that no screen draws any longer, such as the glow of the scout's reveal, which the
// reveal's layouts keep once read, goes from the card, and is read again from its file once a screen shows it again:
// aside, for a screen on its way, or by the frame that draws it. One drawn of late stays.
TEST(Texture, APngPictureThatNoScreenDrawsAnyLongerGoesFromTheCardAndIsReadAgainTheSame) {
  const std::string file = "Scene/Scout/Sprite/scout_glow";
  const auto glow = Texture::Load(file);
  ASSERT_TRUE(glow);
  const std::vector<Pixel> decoded = Texture::Decode(*Resources::Read(file + ".png"))->pixels();
  const auto shown = Texture::Decode(*Resources::Read(file + ".png"));
  glow->AtScale(1).Bind();
  ASSERT_GT(glow->bytes_on_card(), 0u);
  for (int frame = 0; frame < 40; ++frame) {
    shown->AtScale(1).Bind();
    World::Step(0.02f);
  }
  Texture::LetGoOfUndrawn(30);
  EXPECT_EQ(glow->bytes_on_card() + glow->bytes_in_memory(), 0u) << "held once no screen draws it";
  EXPECT_FALSE(glow->ReadyToBind());
  EXPECT_GT(shown->bytes_on_card(), 0u) << "one drawn of late stays";

  glow->MakeReadyAside();
  Texture::AwaitSizesInMaking();
  EXPECT_TRUE(glow->ReadyToBind()) << "read again aside";
  glow->AtScale(1).Bind();
  EXPECT_EQ(glow->pixels(), decoded);
  EXPECT_TRUE(glow->opaque() == shown->opaque());

  for (int frame = 0; frame < 40; ++frame) World::Step(0.02f);
  Texture::LetGoOfUndrawn(30);
  ASSERT_EQ(glow->bytes_on_card(), 0u);
  glow->AtScale(1).Bind();
  EXPECT_EQ(glow->pixels(), decoded) << "read again by the frame that draws it";
}

// A PNG picture that can not be read again from a file of the game's own keeps its pixels once no screen draws it: one
// that a bundle lent to the layouts it built, whose files are gone with them, and one changed before it first reached
// the card, which its file no longer shows. Given back, they came again transparent, or as the file was.
TEST(Texture, APngPictureThatItsFileCanNotGiveAgainKeepsItsPixelsUndrawn) {
  Texture dot(2, 2, Pixel{200, 40, 10, 255});
  dot.SetPixel(1, 1, Color::FromBytes(0, 0, 255, 255));
  const std::map<std::string, std::string> lent = {{"Lent/Dot.png", dot.EncodePng()}};
  std::shared_ptr<Texture> from_bundle;
  {
    const Resources::Extra neighbours(lent);
    from_bundle = Texture::Load("Lent/Dot");
  }
  ASSERT_TRUE(from_bundle);
  const auto changed = Texture::Load("Common/Player/Texture/shadow");
  ASSERT_TRUE(changed);
  changed->SetPixel(0, 0, Color::FromBytes(1, 2, 3, 4));
  struct Case {
    const char* what;
    std::shared_ptr<Texture> picture;
  };
  for (const Case& c : {Case{"lent by a bundle", from_bundle}, Case{"changed before it reached the card", changed}}) {
    const std::vector<Pixel> shown = c.picture->pixels();
    c.picture->AtScale(1).Bind();
    for (int frame = 0; frame < 40; ++frame) World::Step(0.02f);
    Texture::LetGoOfUndrawn(30);
    EXPECT_TRUE(c.picture->ReadyToBind()) << c.what;
    c.picture->AtScale(1).Bind();
    EXPECT_EQ(c.picture->pixels(), shown) << c.what;
  }
}

}  // namespace
}  // namespace platform
