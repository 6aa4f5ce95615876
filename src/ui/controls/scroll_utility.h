#pragma once

#include "platform/scene/node.h"
#include "platform/ui/forward.h"

// Scrolls a vertical list so that the row is at the top, as far as the list's end allows.
void ScrollRowToTop(platform::ScrollView& list, const Node& row);

// Shrinks a vertical list's view to its rows, up to `tallest`, so that a short list leaves no empty space below it.
void FitListHeight(platform::ScrollView& list, float tallest);
