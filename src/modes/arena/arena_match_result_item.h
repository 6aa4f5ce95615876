#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Arena {

// The mark of one of today's ranking matches: lost, drawn or won, or none for a match still to play.
class ArenaMatchResultItem : public platform::Component {
 public:
  MEMBER_ENUM(MatchResult, LOSE, DRAW, WIN, MAX);

  // Hides the mark.
  bool initUI();
  bool initUI(int code) { return initResultImage(code); }
  // False when the mark cannot show that code; for an unknown code the mark is shown with its last picture.
  bool initResultImage(int code);
  bool SetNoResult() { return initUI(); }
  bool SetResult(int code) { return initResultImage(code); }

 private:
  std::vector<Ref<Node>> e_matchResultSprites;  // Lost, drawn, won.
  Ref<Node> e_resultImage;

  COMPONENT(ArenaMatchResultItem, FIELDS(e_matchResultSprites, e_resultImage))
};

}  // namespace Arena
