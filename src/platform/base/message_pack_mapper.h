#pragma once

#include "platform/base/fields.h"
#include "platform/base/message_pack.h"

namespace platform {

// Stores a variable of any plain field type as it stands. A record is a map from field name to value that holds its
// DERIVED fields too.
void PackValue(MessagePackWriter& writer, Value from);
// The reverse; no AfterSetup runs. Unknown fields are skipped and missing ones left alone. Throws MessagePackError.
void UnpackValue(MessagePackReader& reader, Value into);

}  // namespace platform
