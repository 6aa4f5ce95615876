#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/fields.h"
#include "platform/base/math.h"
#include "platform/base/memory.h"

namespace platform {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  // Channels are clamped to 0..1. Inline, as every vertex of every drawing is made with it.
  static Pixel From(const Color& color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  Color ToColor() const;
  bool operator==(const Pixel&) const = default;
};

// RGBA8 pixels with straight alpha, rows from bottom to top. They reach the graphics card when first drawn, so a
// texture can be made, read and written without a context.
class Texture : public Counted<Texture> {
 public:
  Texture(int width, int height, Pixel fill = {});
  Texture(int width, int height, std::vector<Pixel> pixels);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture();

  // The PNG or SVG picture at a resource path without extension, shared by all callers. Null when there is none.
  static std::shared_ptr<Texture> Load(std::string_view path);
  // Every picture directly in a resource folder, by name.
  static std::vector<std::shared_ptr<Texture>> LoadAll(std::string_view folder);
  // Decodes PNG, JPEG or SVG. Null when the bytes are not a picture.
  static std::shared_ptr<Texture> Decode(std::string_view bytes);
  // The same on a worker thread, for pictures whose size their first bytes tell (PNG, and SVG with a width and a
  // height): the texture has its size at once and waits for its pixels when they are first read or drawn. Null when
  // the bytes do not begin as a picture. A picture that proves damaged later is logged and stays transparent.
  static std::shared_ptr<Texture> DecodeInBackground(std::string bytes);
  // Forgets loaded pictures that nobody holds.
  static void FreeUnused();
  // Lets go of what live pictures made for drawing and no frame has drawn in the last `frames` frames: the sizes and
  // veils of pictures that screens left behind, such as a parked screen's backdrop, and an SVG picture's own size, also
  // that of one decoded in the background and never drawn since before the last call. They are made again if the
  // picture shows once more. For a scene change; `at_change` false, for a screen that has rested since one, leaves
  // the pictures that were never drawn, which may be on their way to it, and the count of changes as they are.
  static void LetGoOfUndrawn(std::int64_t frames, bool at_change = true);
  static const std::shared_ptr<Texture>& White();

  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return Vec2(width_, height_); }

  const std::vector<Pixel>& pixels() const;
  // Throws unless there are width x height pixels.
  void SetPixels(std::vector<Pixel> pixels);
  // Reading clamps to the edge; writing outside does nothing.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);

  // Blend mixes the colours by the source's alpha and keeps the alpha here; Stamp copies every pixel that has any
  // alpha; Replace copies every pixel.
  enum class Mix { Blend, Stamp, Replace };
  // Lays `source` over this one with its lower left corner at (x, y). What falls outside is cut off.
  void Overlay(const Texture& source, int x, int y, Mix mix);
  // Puts `pixels`, `width` x `height` of them, in place of those of the rectangle whose lower left corner is at (x, y),
  // which must lie within it. A picture whose pixels are on the card alone gets them there at its next binding, and
  // still keeps none in memory: for one that is changed a piece at a time and hardly ever read, such as a sheet of
  // small pictures. Throws when the rectangle or the pixels do not fit.
  void Replace(int x, int y, int width, int height, std::vector<Pixel> pixels);

  // A picture composed of others, such as a footballer's kit with his skin and number stamped on it: `compose` makes
  // its pixels, the same each time, from what stays unchanged and without the graphics card, on any thread. They are
  // composed when first read or drawn, or aside by MakeReadyAside, so that none are held for a footballer built ahead
  // of the frame that shows him; and once no frame has drawn it for the frames that LetGoOfUndrawn keeps, it gives them
  // back, on the card too, as a picture read from a file does, to be composed again.
  static std::shared_ptr<Texture> Composed(int width, int height, std::function<std::vector<Pixel>()> compose);
  // For a picture that a screen shows again soon though no frame draws it meanwhile, such as a footballer's kit between
  // two chances of a match: one that a frame has drawn counts as drawn in this one, so that LetGoOfUndrawn keeps it.
  void KeepDrawn() const;
  // For a picture that no screen will draw for a while though one drew it of late, such as the kits of a team that a
  // ceremony hides: one that can be made again as it was, read from its file, rasterised or composed, gives back its
  // pixels at its own size, in memory and on the card, to be made again aside or by the frame that draws it. Others
  // keep theirs.
  void GiveBack() const;

  std::shared_ptr<Texture> Copy() const;
  std::string EncodePng() const;
  // Makes missing folders. Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;
  // The same for pixels with their rows from the bottom up, as a texture holds them, encoded where they lie: a
  // picture as large as the window is held once while it is written, not twice.
  static std::string EncodePng(int width, int height, std::vector<Pixel> pixels);
  static void SavePng(const std::filesystem::path& file, int width, int height, std::vector<Pixel> pixels);

  // Uploads what changed and binds to a texture unit.
  void Bind(int unit = 0) const;
  // Whether binding it would wait for nothing: no decoding of its pixels is under way, nor a rasterising due.
  bool ReadyToBind() const;
  // For a screen about to show it: an SVG picture is made on a worker thread at the size that it was drawn at last, as
  // drawing in time makes a size, or, where that is its own size and it gave back those pixels, rasterised again at
  // it, as a picture being decoded is; so that the frame that draws it finds it made, or waits only for what is left,
  // rather than making it on the game's thread. Whether drawing it at that size would wait for nothing. One that no
  // frame has drawn yet is made at the scale that WillBeDrawnAt gave, where it was given, and not at its own size too.
  bool MakeReadyAside() const;
  // For a screen about to show a picture that no frame has drawn yet: the scale, in screen pixels to the texel, that it
  // will draw it at, such as a screen-wide backdrop's below its own size. Nothing once a frame has drawn it.
  void WillBeDrawnAt(float scale) const;
  // Copies its texels from `from` (the lower left corner and the size) unchanged into the bound draw framebuffer, with
  // their lower left corner at `to`: far faster than drawing them one to one, for a software renderer.
  void CopyInto(const glm::ivec4& from, glm::ivec2 to) const;
  // Differs between any two textures and after every change.
  std::uint64_t revision() const { return revision_; }
  // Whether every pixel is known to be opaque. A picture is looked at as it goes to the graphics card.
  bool opaque() const { return opaque_revision_ == revision_; }
  // Which squares of its texels a smoothed, blended drawing may show anything of: those within a texel of one that is
  // not wholly transparent. The rest leave the pixels beneath as they are.
  struct Visibility {
    static constexpr int kCell = 16;
    int columns = 0, rows = 0;
    // By rows from the bottom.
    std::vector<bool> cells;
    bool Shows(int column, int row) const { return cells[static_cast<size_t>(row) * columns + column]; }
  };
  // Null where that is not known yet, or where every square may show. A picture is looked at as it goes to the
  // graphics card.
  virtual const Visibility* visibility() const;
  // The texture to draw at `scale` screen pixels per texel: an SVG picture is rasterised again to stay sharp.
  const Texture& AtScale(float scale) const;
  // What its pixels take in main memory now, those being decoded included; not what the graphics card holds.
  std::size_t bytes_in_memory() const;
  // What the graphics card holds of it: its texels, their smaller sizes and, for a target, its depth.
  virtual std::size_t bytes_on_card() const;
  // Adds what the live textures hold, in main memory and on the card, to a memory report.
  static void CountHeld(std::vector<Memory::Holding>& holdings);
  // The same without waiting for it: a size not made yet is rasterised on a worker thread, and until it is there the
  // nearest size at hand is drawn in its place. For drawing, where one frame's picture is less sharp but on time. A
  // size is drawn from the frame after the one that asked for it, or once AwaitSizesInMaking has waited for it, never
  // in the frame that asked, so that all of one frame's lists draw the same picture.
  const Texture& AtScaleInTime(float scale) const;
  // The picture under a veil of translucent colour, as a box of that colour drawn over it would show it: made once
  // and kept while drawings ask for it, so that an opaque picture stays opaque and costs no layer blended over it. The
  // alpha is its own.
  const Texture& Veiled(Pixel veil) const;
  // Waits for the sizes that are being made. False when none was asked for since the last call.
  static bool AwaitSizesInMaking();
  // Whether worker threads are decoding pictures or making their sizes, which the first frame to draw them would wait
  // for.
  static bool AnyInMaking();
  // Calls `call` once none is in making: on the worker that makes the last, or at once where none is, or where a large
  // picture that the last frame drew asks the next frame for its size.
  static void WhenMade(std::function<void()> call);

  std::string name;
  bool repeat = false;
  bool smooth = true;
  bool mipmaps = false;

 protected:
  // Leaves the pixels unmade, for a subclass that makes them when first asked.
  struct Unfilled {};
  Texture(int width, int height, Unfilled);

  void MarkChanged();
  // Brings `pixels_` up to date before it is read.
  virtual void FetchPixels() const;
  void AwaitDecoding() const;
  // Of the pixels at the current revision.
  void LearnVisibility(const std::vector<Pixel>& pixels) const;
  bool KnowsVisibility() const { return visibility_revision_ == revision_; }

  mutable std::vector<Pixel> pixels_;
  // What Replace put in place of the card's pixels since it last had them all, for the next binding to give it. Bind
  // may come from the thread that the drawing context is lent to.
  struct Piece {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<Pixel> pixels;
  };
  mutable std::mutex pieces_mutex_;
  mutable std::vector<Piece> pieces_;
  mutable unsigned handle_ = 0;
  mutable std::uint64_t uploaded_revision_ = 0;

 private:
  int width_;
  int height_;
  std::uint64_t revision_ = 0;
  // A picture that is not changed after it first reached the graphics card keeps its pixels only there, and reads them
  // back from there when asked. One changed after that is likely to change again, and keeps them in both places.
  bool changed_on_card_ = false;
  mutable bool pixels_on_card_ = false;
  // An SVG picture drawn only at other sizes gives back its pixels at its own size, and is rasterised again if they are
  // read or it is drawn at that size after all; a PNG picture of a resource that no screen draws any longer gives back
  // its pixels, and is decoded again.
  mutable bool given_back_ = false;
  mutable int applied_sampling_ = -1;
  // The last frame that drew it, or asked for it, at its own size.
  mutable std::int64_t own_size_in_ = -1;
  // The frame in which a picture decoded in the background was made; -1 for the others.
  std::int64_t made_in_ = -1;
  mutable std::uint64_t opaque_revision_ = 0;
  mutable std::uint64_t visibility_revision_ = 0;
  mutable std::unique_ptr<Visibility> visibility_;
  // The SVG picture at `scale`; with `wait` false, one not made yet is made aside and null stands for it.
  const Texture* Sized(float scale, bool wait) const;
  // With `ahead`, for a scale that no frame asks for yet, as the screen about to show it will: nothing stands in, and
  // the size is made at once.
  const Texture* MakeSized(float scale, bool wait, bool ahead = false) const;
  // Sizes that no list of this frame or the last draws go, such as those a zooming picture passed through, but for the
  // one drawn last.
  void LetGoOfUndrawnSizes() const;
  // Lets go of the pixels at its own size, on the card too, to be rasterised again if they are wanted after all.
  void GiveBackOwnSize() const;
  // The last frame that drew it at any size, or asked for a size or a veil of it.
  std::int64_t LastDrawn() const;
  static std::shared_ptr<Texture> Rasterise(const std::string& svg, Vec2 size, Vec2 wanted, bool repeat);
  std::string svg_;
  // The resource file of a PNG picture that Load read, which it is decoded again from once it gave back its pixels.
  std::string file_;
  std::function<std::vector<Pixel>()> compose_;
  // What it is decoded again from: its SVG text, or its file.
  std::string Source() const;
  // What makes its pixels again once it gave them back, on any thread: its source decoded, or its composing. Empty
  // pixels where they cannot be made at its size.
  std::function<std::vector<Pixel>()> Remaker() const;
  // A size made, and the last frame whose drawing asked for it.
  struct MadeSize {
    std::shared_ptr<Texture> texture;
    std::int64_t asked_in = 0;
  };
  // By steps of scale. The one of a scale that has its exact size is let go once no list may still draw it.
  mutable std::map<int, MadeSize> svg_sizes_;
  // Besides those by steps of scale, by scales asked for twice running; those are let go when another is made.
  mutable std::map<float, MadeSize> exact_sizes_;
  // By the veil's colour; each of the revision that it was made of.
  struct MadeVeiled {
    std::shared_ptr<Texture> texture;
    std::uint64_t revision = 0;
    std::int64_t asked_in = 0;
  };
  mutable std::map<std::uint32_t, MadeVeiled> veiled_;
  mutable float last_scale_ = 0;
  // The scale that a screen about to show it will draw it at, while no frame has drawn it.
  mutable float coming_scale_ = 0;
  // The scales asked for in this frame and in the last, to tell a picture that rests at a scale from one that zooms.
  mutable std::vector<float> scales_now_, scales_before_;
  mutable std::int64_t scales_frame_ = -1;
  // A scale that it was asked for lately, or that a size was made at, if `scale` is all but the same; else `scale`.
  float KnownScale(float scale) const;
  // Whether the scale was asked for in the last frame, or already in this one; notes it.
  bool RestsAt(float scale) const;
  // Whether the last frame asked for it at a scale within a step of this one, as a zoom does from frame to frame.
  bool DrawnNearLastFrame(float scale) const;
  // Whether the size of `scale` is being made, as one made ahead for a screen on its way is.
  bool InMakingAt(float scale) const;
  // While a picture zooms, the size at hand nearest to that of `scale`, if one is near enough to stand in for it.
  const Texture* StandInWhileZooming(float scale) const;
  // By the size in pixels that is being made.
  struct SizeInMaking;
  mutable std::map<std::pair<int, int>, std::shared_ptr<SizeInMaking>> svg_making_;
  struct Decoding;
  mutable std::shared_ptr<Decoding> decoding_;
};

// Layouts name a texture by its resource path; an empty text is none.
template <>
struct TextValue<std::shared_ptr<Texture>> {
  static std::shared_ptr<Texture> Parse(std::string_view path);
  static std::string Print(const std::shared_ptr<Texture>& texture) { return texture ? texture->name : ""; }
};

}  // namespace platform
