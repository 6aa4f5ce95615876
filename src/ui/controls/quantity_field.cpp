#include "ui/controls/quantity_field.h"

#include <algorithm>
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
