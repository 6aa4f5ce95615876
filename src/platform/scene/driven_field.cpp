/*
 * Lets an animation drive a component's field by name, as numbers. Find or GroupAlpha yields the
 * component and its field, and Read and Write then convert between the field and a Vec4; test the
 * result first, as both need a component.
 */
#include "platform/scene/driven_field.h"

#include <cmath>
#include <cstring>

namespace platform {

DrivenField DrivenField::Find(const Node& node, std::string_view field, std::string_view owner) {
  DrivenField found;
  for (const auto& component : node.raw_components()) {
    const ComponentType* type = component->type();
    if (!type || (!owner.empty() && !type->Is(owner))) continue;
    // The search goes on after a match, so the last component wins.
    if (const Field* declared = type->record.Find(field)) found = {component.get(), declared};
  }
  return found;
}

DrivenField DrivenField::GroupAlpha(Node& node) {
  const ComponentType* group = ComponentType::Find("CanvasGroup");
  if (group && !Find(node, "alpha", "CanvasGroup")) node.Attach(group->create());
  // Still empty when no CanvasGroup is registered.
  return Find(node, "alpha", "CanvasGroup");
}

Vec4 DrivenField::Read() const {
  const Value value = component->FieldValue(*field);
  Vec4 numbers(0);
  if (value.kind() == Kind::Float || value.kind() == Kind::Floats) {
    // Only the field's own size is copied: two floats fill x and y, and z and w stay 0.
    std::memcpy(&numbers[0], value.data(), value.type().size);
  } else if (value.kind() <= Kind::Enum) {
    numbers.x = static_cast<float>(value.GetInt());
  }
  return numbers;
}

void DrivenField::Write(Vec4 numbers) const {
  // An unchanged value sends no notice. Unused numbers must be 0 to compare equal.
  if (numbers == Read()) return;
  const Value value = component->FieldValue(*field);
  if (value.kind() == Kind::Float || value.kind() == Kind::Floats) {
    std::memcpy(value.data(), &numbers[0], value.type().size);
  } else if (value.kind() <= Kind::Enum) {
    // Rounds to the nearest, so 1.6 is stored as 2.
    value.SetInt(std::lround(numbers.x));
  }
  component->OnFieldsChanged();
}

}  // namespace platform
