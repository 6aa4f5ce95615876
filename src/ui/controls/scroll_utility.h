#pragma once

#include "platform/scene/node.h"
#include "platform/ui/forward.h"

// Scrolls a vertical list so that the row is at the top, as far as the list's end allows.
void ScrollRowToTop(platform::ScrollView& list, const Node& row);
