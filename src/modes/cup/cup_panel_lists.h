// The hub keeps one entry for each panel of its cup strip, in lists side by side.
#pragma once

#include <vector>

// The entry of the panel at `index`, or `fallback` for an index outside the list.
template <class T>
T PanelEntry(const std::vector<T>& list, int index, T fallback) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : fallback;
}
