#pragma once

#include <memory>

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace platform {

// A texture, such as one that a camera draws into. Without a texture it draws nothing.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  Rect uv{0, 0, 1, 1};
  bool keep_aspect = false;
  float radius = 0;

  // Gives the node the size of the shown part of the texture.
  void SetNativeSize();
  // For a screen about to show it: its texture, or `picture` where that is to take its place, is made aside at the
  // scale that it will be drawn at here.
  void MakePictureReadyAside() const;
  std::shared_ptr<Texture> WillShow(std::shared_ptr<Texture> picture) const;
  // The same for a pattern whose copies will show it under `parent`, at its scale, such as a list's rows.
  std::shared_ptr<Texture> WillShowUnder(std::shared_ptr<Texture> picture, const Node& parent) const;

  void Draw(Painter& painter) const override;

 private:
  // Names the scale that `picture` will be drawn at here, where this node's rectangle is drawn `to_screen` times
  // larger.
  std::shared_ptr<Texture> WillShowAt(std::shared_ptr<Texture> picture, Vec2 to_screen) const;

  COMPONENT(RawImage, FIELDS(texture, uv, keep_aspect, radius))
};

}  // namespace platform
