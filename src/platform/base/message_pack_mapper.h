#pragma once

#include <string>

#include "platform/base/fields.h"
#include "platform/base/message_pack.h"

namespace platform {

// Stores a variable of any plain field type as it stands, compactly: a record is an array of its fields in their
// declared order, DERIVED ones included, without their names. Only the same description reads it back, so keep
// SchemaOf with the values and compare it before unpacking.
void PackValue(MessagePackWriter& writer, Value from);
// The reverse; no AfterSetup runs. Throws MessagePackError, also for a record of another length.
void UnpackValue(MessagePackReader& reader, Value into);
// The names and kinds of a type's fields, nested records and elements included: equal texts read each other's values.
std::string SchemaOf(const ValueType& type);

}  // namespace platform
