#pragma once

#include "platform/base/fields.h"
#include "platform/base/json.h"

namespace platform {

enum class JsonKeys { Required, MayBeMissing };
// How a number meets a field of another kind. Convert is for what the game reads. Exact is for what a peer sends: an
// integer or an enum takes only a JSON integer (null too is refused), a truth value only true, false, 0 or 1, and a
// fraction only a number.
enum class JsonNumbers { Convert, Exact };

// Fills a variable of any field type from JSON and throws when it cannot, leaving the variable half filled.
//  - Every FIELDS key must be present (unless `keys` says otherwise); unknown keys are ignored; DERIVED is skipped.
//  - Numbers and booleans convert into each other, fractions round half to even, and a number out of range fails;
//    with JsonNumbers::Exact, anything that would have to convert fails, in every nested value.
//  - Null gives an empty optional, pointer, string, list or map and 0 for an `int` or enum; it fails for the rest.
//  - A std::array takes as many elements as it can hold. Maps are objects. Each record's AfterSetup runs.
void ReadJson(const Json& json, Value into, JsonKeys keys = JsonKeys::Required,
              JsonNumbers numbers = JsonNumbers::Convert);
Json WriteJson(Value from);

template <class T>
T FromJson(const Json& json) {
  T result{};
  ReadJson(json, ValueOf(result));
  return result;
}

template <class T>
Json ToJson(const T& value) {
  return WriteJson(ValueOf(value));
}

}  // namespace platform
