#pragma once

#include "platform/scene/node.h"

// Where the mark of a wait stands: over the card whose deal the wait is for, while it is in sight, or else in the
// middle of the screen. In a row of offers the middle of the screen is some other card, over which the mark read as
// that card's. The card is forgotten once a wait that it marked is over, once nothing stands open or waits after its
// tap, or once its row is filled anew.
namespace wait_mark {

// The card tapped, whose deal leads through its dialogs to the wait.
void StandOver(const Ref<Node>& card);
void Forget();
// Each frame, with the mark: whether a wait shows it, and whether a dialog stands open or a request waits.
void Place(Node& mark, bool shown, bool busy);

}  // namespace wait_mark
