#pragma once

#include <memory>
#include <optional>

#include "platform/base/math.h"

namespace platform {

class Texture;

// Small pictures made while the game runs, such as footballers' faces, are copied side by side onto shared pages, so
// that a screen of them costs a draw call for each page and not one for each picture.
class PictureSheet {
 public:
  static constexpr int kLargestSide = 128;

  struct Place {
    const Texture* page = nullptr;
    Rect uv;
  };

  static PictureSheet& Shared();
  PictureSheet();
  ~PictureSheet();

  // Where to draw `uv` of the picture from, copying it there first if need be. Nothing for pictures that are larger,
  // repeat, have mipmaps or are a camera's (which change every frame), and when every place has been drawn this frame
  // or the last one.
  std::optional<Place> Find(const Texture& picture, const Rect& uv);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
