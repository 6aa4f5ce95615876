#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace platform {

class Painter;
class Texture;

// An HTML document without scripts, laid out for a view. Its upper left corner is the origin, with y up.
class Page {
 public:
  struct Link {
    std::string text;
    std::string target;
    Rect rect;  // Of its first word.
  };

  // `find_picture` is asked for each picture's address, and answers null for one that has not arrived.
  using FindPicture = std::function<std::shared_ptr<Texture>(const std::string& address)>;
  Page(const std::string& html, Vec2 view_size, FindPicture find_picture);
  ~Page();

  Vec2 view_size() const;
  float Height() const;
  std::string PlainText() const;
  std::vector<Link> Links() const;
  // Empty where there is no link.
  std::string LinkAt(Vec2 point) const;
  void Draw(Painter& painter) const;

 private:
  class Container;
  std::unique_ptr<Container> container_;
};

}  // namespace platform
