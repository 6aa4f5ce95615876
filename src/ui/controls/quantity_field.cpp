#include "ui/controls/quantity_field.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/base/text.h"
#include "platform/ui/input_field.h"

int TypedQuantity(platform::InputField& field, int most) {
  most = std::max(most, 1);
  int typed = 0;
  const bool read = platform::TryParse(field.text(), typed);
  const int count = std::clamp(read ? typed : 1, 1, most);
  // A count still being typed is left as it stands unless it asks for more than can be had.
  if (field.IsEditing() && !(read && typed > most)) return count;
  if (field.text() != std::to_string(count)) field.SetTextSilently(std::to_string(count));
  return count;
}

int MostQuantity(int64_t held, int64_t unit, std::initializer_list<int64_t> bounds) {
  int64_t most = unit > 0 ? std::max<int64_t>(held, 0) / unit : INT32_MAX;
  for (const int64_t bound : bounds)
    if (bound >= 0) most = std::min(most, bound);
  return static_cast<int>(std::clamp<int64_t>(most, 1, INT32_MAX));
}
