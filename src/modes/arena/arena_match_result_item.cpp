#include "modes/arena/arena_match_result_item.h"

#include <algorithm>

REGISTER_COMPONENT(Arena::ArenaMatchResultItem);

namespace Arena {

bool ArenaMatchResultItem::initUI() {
  if (e_resultImage && e_resultImage->active()) e_resultImage->SetActive(false);
  return true;
}

// Each sprite is a picture of its own under the mark; the code's one is shown.
bool ArenaMatchResultItem::initResultImage(int code) {
  constexpr size_t kMarks = static_cast<size_t>(MatchResult::MAX);
  if (!e_resultImage || e_matchResultSprites.size() < kMarks ||
      std::any_of(e_matchResultSprites.begin(), e_matchResultSprites.begin() + kMarks,
                  [](const auto& s) { return !s; }))
    return false;
  e_resultImage->SetActive(true);
  if (code < 0 || code >= static_cast<int>(MatchResult::MAX)) return false;
  for (int i = 0; i < static_cast<int>(MatchResult::MAX); ++i) e_matchResultSprites[i]->SetActive(i == code);
  return true;
}

}  // namespace Arena
