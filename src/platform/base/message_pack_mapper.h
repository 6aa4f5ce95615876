#pragma once

#include <string>
#include <vector>

#include "platform/base/fields.h"
#include "platform/base/message_pack.h"

namespace platform {

// Stores a variable of any plain field type as it stands, compactly: a record is an array of its fields in their
// declared order, DERIVED ones included, without their names. Only the same description reads it back, so keep
// SchemaOf with the values and compare it before unpacking.
void PackValue(MessagePackWriter& writer, Value from);
// The reverse; no AfterSetup runs. Throws MessagePackError, also for a record of another length.
void UnpackValue(MessagePackReader& reader, Value into);
// UnpackValue for many records of one type: the record's plain fields are read without looking their kinds up again.
class RecordUnpacker {
 public:
  // For a type that is no record, each value is unpacked as UnpackValue does.
  explicit RecordUnpacker(const ValueType& type);

  // Throws as UnpackValue does, for the same input.
  void Unpack(MessagePackReader& reader, void* into) const;

 private:
  enum class Step : uint8_t { Int8, UInt8, Int16, UInt16, Int32, UInt32, Int64, Bool, Float, Double, String, Other };
  // A run of `count` plain fields of one step that lie one after the other, as the many numbers of a row do, is read in
  // one loop rather than one step each.
  struct Field {
    Step step;
    size_t count;
    ptrdiff_t offset;
    const ValueType* type;
  };

  // The bytes of a field of the step, or 0 for one that is read alone.
  static size_t SizeOf(Step step);

  const ValueType& type_;
  std::vector<Field> fields_;
  size_t field_count_ = 0;
};

// The names and kinds of a type's fields, nested records and elements included: equal texts read each other's values.
std::string SchemaOf(const ValueType& type);

}  // namespace platform
