/*
 * Turns described values into MessagePack and back by walking the type description and the value
 * side by side. PackValue and UnpackValue recurse by kind and must mirror each other case by case,
 * because the bytes carry no field names and only the order tells which value belongs where.
 * RecordUnpacker does the record case from a plan built once in its constructor: neighbouring
 * plain fields become runs, and the rest goes through UnpackValue. SchemaOf walks the same
 * description without a value and renders it as text.
 */
#include "platform/base/message_pack_mapper.h"

#include <string>
#include <utility>

namespace platform {
namespace {

// The floats lie back to back in the value, so its size gives their number: 12 bytes are 3 floats.
size_t FloatCount(Value value) { return value.type().size / sizeof(float); }

// Appends to one shared string while recursing. With X and Y as plain type names, a list of
// optional X becomes "[?X]", a map "<X,Y>" and a record "Name{a:X;b:Y;}", so a renamed or
// reordered field changes the text as well.
void AddSchema(std::string& out, const ValueType& type, int depth) {
  // A record that reaches itself through a list would otherwise recurse without end. The outermost
  // type has depth 0, so 33 levels pass and the next one throws.
  if (depth > 32) throw MessagePackError("a type nested too deep: " + type.Name());
  switch (type.kind) {
    case Kind::Optional:
      out += '?';
      return AddSchema(out, *type.element, depth + 1);
    case Kind::List:
      out += '[';
      AddSchema(out, *type.element, depth + 1);
      out += ']';
      return;
    case Kind::Map:
      out += '<';
      AddSchema(out, *type.key, depth + 1);
      out += ',';
      AddSchema(out, *type.element, depth + 1);
      out += '>';
      return;
    case Kind::Record:
      out += type.record().name + '{';
      for (const Field& field : type.record().fields) {
        out += field.name + ':';
        AddSchema(out, *field.type, depth + 1);
        out += ';';
      }
      out += '}';
      return;
    default:
      out += type.Name();
  }
}

}  // namespace

void PackValue(MessagePackWriter& writer, Value from) {
  switch (from.kind()) {
    case Kind::Bool:
      return writer.WriteBool(from.As<bool>());
    case Kind::Int:
    case Kind::Enum:
      return writer.WriteInt(from.GetInt());
    case Kind::Float:
      return writer.WriteFloat(from.As<float>());
    case Kind::Double:
      return writer.WriteDouble(from.As<double>());
    case Kind::String:
      return writer.WriteString(from.As<std::string>());
    case Kind::Floats:
      // The length is written although the type fixes it, so that UnpackValue can notice a type
      // whose number of floats has changed.
      writer.WriteArrayHeader(FloatCount(from));
      for (size_t i = 0; i < FloatCount(from); ++i) writer.WriteFloat(static_cast<float*>(from.data())[i]);
      return;
    case Kind::Optional:
      // A present value is written bare, with no marker before it; only absence has a form of its
      // own, nil.
      return from.Count() == 0 ? writer.WriteNil() : PackValue(writer, from.At(0));
    case Kind::List:
      writer.WriteArrayHeader(from.Count());
      for (size_t i = 0; i < from.Count(); ++i) PackValue(writer, from.At(i));
      return;
    case Kind::Map:
      writer.WriteMapHeader(from.Count());
      return from.EachEntry([&](Value key, Value value) {
        PackValue(writer, key);
        PackValue(writer, value);
      });
    case Kind::Record:
      writer.WriteArrayHeader(from.record().fields.size());
      for (const Field& field : from.record().fields) PackValue(writer, from[field]);
      return;
    default:
      throw MessagePackError("cannot store a " + from.type().Name());
  }
}

// Fills the value in place, in the order of the input. A throw part way leaves the elements read
// so far in `into`, so discard it after an error.
void UnpackValue(MessagePackReader& reader, Value into) {
  switch (into.kind()) {
    case Kind::Bool:
      into.As<bool>() = reader.ReadBool();
      return;
    case Kind::Int:
    case Kind::Enum:
      if (!into.SetInt(reader.ReadInt())) throw MessagePackError("number out of range");
      return;
    case Kind::Float:
      into.As<float>() = static_cast<float>(reader.ReadDouble());
      return;
    case Kind::Double:
      into.As<double>() = reader.ReadDouble();
      return;
    case Kind::String:
      into.As<std::string>() = reader.ReadStringView();
      return;
    case Kind::Floats:
      if (reader.ReadArrayHeader() != FloatCount(into))
        throw MessagePackError("wrong length for " + into.type().Name());
      // Wrapping each element with ValueOf sends it through the Float case above, which also
      // accepts integers.
      for (size_t i = 0; i < FloatCount(into); ++i) UnpackValue(reader, ValueOf(static_cast<float*>(into.data())[i]));
      return;
    case Kind::Optional:
      // TryReadNil consumes the nil if there is one; otherwise the reader still stands at the
      // value, which the next line reads into the fresh element.
      into.Reset(reader.TryReadNil() ? 0 : 1);
      if (into.Count() > 0) UnpackValue(reader, into.At(0));
      return;
    case Kind::List: {
      const size_t count = reader.ReadArrayHeader();
      into.Reset(count);
      // Reset need not reach the count it was asked for. Without this check, At(i) could go past
      // the end of the list.
      if (into.Count() != count) throw MessagePackError("wrong length for " + into.type().Name());
      for (size_t i = 0; i < count; ++i) UnpackValue(reader, into.At(i));
      return;
    }
    case Kind::Map:
      into.Reset(0);
      for (size_t left = reader.ReadMapHeader(); left > 0; --left) {
        // Insert takes a callback that reads the key, then hands back the place for the mapped
        // value. The argument is evaluated first, so the key is consumed before its value, as
        // PackValue wrote them.
        UnpackValue(reader, into.Insert([&](Value key) { UnpackValue(reader, key); }));
      }
      return;
    case Kind::Record: {
      const RecordType& type = into.record();
      if (reader.ReadArrayHeader() != type.fields.size()) throw MessagePackError("wrong length for " + type.name);
      for (const Field& field : type.fields) UnpackValue(reader, into[field]);
      return;
    }
    default:
      throw MessagePackError("cannot restore a " + into.type().Name());
  }
}

// The 0 for String and Other also keeps them out of the constructor's runs, which need a size
// above 0.
size_t RecordUnpacker::SizeOf(Step step) {
  switch (step) {
    case Step::Int8:
    case Step::UInt8:
      return 1;
    case Step::Bool:
      return sizeof(bool);
    case Step::Int16:
    case Step::UInt16:
      return 2;
    case Step::Int32:
    case Step::UInt32:
    case Step::Float:
      return 4;
    case Step::Int64:
    case Step::Double:
      return 8;
    case Step::String:
    case Step::Other:
      break;
  }
  return 0;
}

// Keeps a reference to `type` and pointers to its fields' types, so the description must outlive
// the unpacker.
RecordUnpacker::RecordUnpacker(const ValueType& type) : type_(type) {
  if (type.kind != Kind::Record) return;
  for (const platform::Field& field : type.record().fields) {
    Step step = Step::Other;
    const ValueType& kind = *field.type;
    switch (kind.kind) {
      case Kind::Bool:
        step = Step::Bool;
        break;
      case Kind::Int:
      case Kind::Enum:
        switch (kind.size) {
          case 1:
            step = kind.is_signed ? Step::Int8 : Step::UInt8;
            break;
          case 2:
            step = kind.is_signed ? Step::Int16 : Step::UInt16;
            break;
          case 4:
            step = kind.is_signed ? Step::Int32 : Step::UInt32;
            break;
          default:
            step = Step::Int64;
        }
        break;
      case Kind::Float:
        step = Step::Float;
        break;
      case Kind::Double:
        step = Step::Double;
        break;
      case Kind::String:
        step = Step::String;
        break;
      default:
        break;
    }
    // Counts declared fields, not runs, because the array header in the input holds the number of
    // fields.
    ++field_count_;
    const size_t size = SizeOf(step);
    // A field joins the last run if it has the same step and starts exactly where the run ends.
    // Int32 fields at offsets 8, 12 and 16 make one run: 8 + 1 * 4 is 12, then 8 + 2 * 4 is 16.
    // One at 24 would start a new run, as the run ends at 20. Only the last run is tried, since
    // the runs must keep the declared order in which the values arrive.
    if (Field* last = fields_.empty() ? nullptr : &fields_.back();
        size > 0 && last && last->step == step &&
        last->offset + static_cast<ptrdiff_t>(last->count * size) == field.offset) {
      ++last->count;
    } else {
      fields_.push_back({step, 1, field.offset, field.type});
    }
  }
}

namespace {

// Advances by sizeof(Number), which has to equal SizeOf of the step, or the run would be stored at
// the wrong offsets.
template <class Number, class Read>
void StoreEach(char* data, size_t count, Read read) {
  for (size_t i = 0; i < count; ++i, data += sizeof(Number)) *reinterpret_cast<Number*>(data) = read();
}

}  // namespace

// `into` must point to a constructed object of the type, since strings are assigned to and not
// created.
void RecordUnpacker::Unpack(MessagePackReader& reader, void* into) const {
  if (type_.kind != Kind::Record) return UnpackValue(reader, {type_, into});
  if (reader.ReadArrayHeader() != field_count_) throw MessagePackError("wrong length for " + type_.record().name);
  char* const record = static_cast<char*>(into);
  const auto ints = [&reader]<class Number>(char* data, size_t count) {
    StoreEach<Number>(data, count, [&reader] {
      const int64_t number = reader.ReadInt();
      // Checked before the cast, which would wrap silently: 300 for a uint8_t field throws instead
      // of becoming 44.
      if (!std::in_range<Number>(number)) throw MessagePackError("number out of range");
      return static_cast<Number>(number);
    });
  };
  for (const Field& field : fields_) {
    char* const data = record + field.offset;
    switch (field.step) {
      case Step::Int8:
        ints.operator()<int8_t>(data, field.count);
        break;
      case Step::UInt8:
        ints.operator()<uint8_t>(data, field.count);
        break;
      case Step::Int16:
        ints.operator()<int16_t>(data, field.count);
        break;
      case Step::UInt16:
        ints.operator()<uint16_t>(data, field.count);
        break;
      case Step::Int32:
        ints.operator()<int32_t>(data, field.count);
        break;
      case Step::UInt32:
        ints.operator()<uint32_t>(data, field.count);
        break;
      case Step::Int64:
        // ReadInt already returns an int64_t, so no range check is needed here.
        StoreEach<int64_t>(data, field.count, [&reader] { return reader.ReadInt(); });
        break;
      case Step::Bool:
        StoreEach<bool>(data, field.count, [&reader] { return reader.ReadBool(); });
        break;
      case Step::Float:
        StoreEach<float>(data, field.count, [&reader] { return static_cast<float>(reader.ReadDouble()); });
        break;
      case Step::Double:
        StoreEach<double>(data, field.count, [&reader] { return reader.ReadDouble(); });
        break;
      case Step::String:
        reinterpret_cast<std::string*>(data)->assign(reader.ReadStringView());
        break;
      case Step::Other:
        UnpackValue(reader, {*field.type, data});
        break;
    }
  }
}

std::string SchemaOf(const ValueType& type) {
  std::string schema;
  AddSchema(schema, type, 0);
  return schema;
}

}  // namespace platform
