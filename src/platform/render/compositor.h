#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/draw_list.h"

namespace platform {

class Camera;
class RenderTexture;

// Puts a frame together: each camera by depth with its canvases above it, then the canvases without a camera.
class Compositor {
 public:
  // Draws the cameras that have a target texture, with their canvases.
  static void DrawTextures();
  static void DrawTexture(Camera& camera);

  // Draws the screen into the bound framebuffer.
  void DrawScreen();
  // The same, unless the picture would be the one that this compositor drew last and nothing under a black is left to
  // build. Returns whether it drew.
  bool DrawScreenIfChanged();

  // Whether the picture that it drew last is a screen of one colour alone, as a black is, the same as the one that it
  // drew before: a window that shows that one needs no new picture.
  bool ShowsTheSamePlainColor() const { return same_plain_; }

  // Whether the cameras behind a black that hides the screen may still be building what they will draw, a few kinds of
  // drawing a frame: the last frame drew some, or renderers have been enabled since. A fade that would uncover them
  // waits for that, and for a frame drawn from the one that it began in, `since`, on: a screen that has just come may
  // have drawn nothing yet. False when the last frame was not drawn.
  static bool Warming(std::int64_t since = -1);
  // Whether the canvases of the screen being recorded now are hidden by a black that covers it, as a screen that has
  // come is until it fades in: what they draw there is not seen, and a picture still in making need not be waited for.
  static bool RecordsHidden();

  // The kinds of drawing that the game is known to draw, which the shipped list "Common/DrawingKinds.txt" names, are
  // built ahead where a slow frame does not show: while nothing is drawn, as under the logo that stands still, on a
  // thread of their own, which has the drawing context meanwhile, for as long as `go_on` holds; then the thread is
  // asked to stop after the kind in hand. Whether it has the context still, while which nothing else may draw.
  static bool BuildAheadUndrawn(bool go_on);
  // Where the context cannot be lent, the same a few a frame, in the frame after each call and the next, each frame
  // that has worked little yet. Whether any are left.
  static bool BuildAhead();
  // The kinds that this run has drawn, in the order first drawn, as that list names them.
  static std::vector<std::string> DrawnKinds();
  // Forgets the kinds drawn so far and takes up the shipped list again, as a run starts: each kind is built again as
  // it is next drawn, or ahead. For runs that follow each other in one process, as tests do.
  static void ForgetDrawnKinds();

 private:
  struct Pass {
    const Camera* camera;
    Rect viewport;
    Mat4 to_clip_space;
    bool depth_test;
    DrawList list;
  };

  // Of the canvases that one camera draws into its texture, or without a camera of those on the screen.
  static std::vector<Pass> Record(const Camera* texture_camera);
  static void Submit(std::span<const Pass> passes, const Camera* camera);
  // Under the black, the canvases that it hides draw one of each kind of drawing that nothing has drawn yet, a few a
  // frame, so that the first frame to show them does not stall either. Their pixel is drawn over by the black. They
  // wait while what is shown builds kinds of its own.
  static void WarmHidden(std::span<const Pass> hidden, std::span<const Pass> shown);
  // The last pass that hides the whole screen, behind which neither the passes before it nor any camera shows.
  static std::optional<size_t> LastCovering(std::span<const Pass> passes);
  // The colour of the screen that the passes show, when it is one colour alone: nothing at all, which the clear leaves
  // black, or under the cover of one flat polygon of one colour that covers it all, nothing else.
  static std::optional<Pixel> PlainColor(std::span<const Pass> shown, bool covered, bool cameras);
  // Whether the passes show a picture that a camera draws into a texture, as a view above an opaque background does.
  static bool ShowsACamerasPicture(std::span<const Pass> passes);

  // Empty when the last picture had more in it than canvases, or kinds of drawing were built under its black.
  std::optional<std::vector<Pass>> last_passes_;
  // The colour of the last picture, when it was one colour alone.
  std::optional<Pixel> last_plain_;
  bool same_plain_ = false;
};

}  // namespace platform
