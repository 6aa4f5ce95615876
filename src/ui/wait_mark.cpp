/*
 * Remembers one card and, on each call of Place, puts the mark over its centre or back at the
 * mark's first position.
 */
#include "ui/wait_mark.h"

#include <optional>

#include "platform/ui/canvas.h"

namespace wait_mark {
namespace {

Ref<Node>& Card() {
  static Ref<Node> card;
  return card;
}
bool& Marked() {
  static bool marked = false;
  return marked;
}
std::optional<Vec3>& Home() {
  static std::optional<Vec3> home;
  return home;
}

}  // namespace

void StandOver(const Ref<Node>& card) {
  Card() = card;
  Marked() = false;
}

void Forget() {
  Card() = nullptr;
  Marked() = false;
}

void Place(Node& mark, bool shown, bool busy) {
  // Read on the first call, before Place has moved the mark; a later reading could be a place over
  // a card.
  if (!Home()) Home() = mark.local_position();
  // The wait that the card led to is over, or its dialogs closed with nothing to wait for.
  if ((Marked() && !shown) || !busy) Forget();
  Vec3 place = *Home();
  const Ref<Node> card = Card();
  const std::optional<platform::Rect> seen =
      card && card->IsActiveInTree() && mark.parent() ? platform::VisibleScreenRect(*card) : std::nullopt;
  if (shown && seen) {
    Marked() = true;
    const Node& parent = *mark.parent();
    const std::optional<Vec2> at = platform::ScreenToLocal(parent, seen->center());
    const std::optional<Vec2> now = platform::ScreenToLocal(parent, platform::ScreenRect(mark).center());
    if (at && now) {
      // The mark moves by the distance between the centres, whatever its pivot: with x 10, its
      // centre at 12 and the card's at 50, x becomes 48.
      const Vec3 local = mark.local_position();
      place = Vec3(local.x + at->x - now->x, local.y + at->y - now->y, local.z);
    }
  }
  if (mark.local_position() != place) mark.SetLocalPosition(place);
}

}  // namespace wait_mark
