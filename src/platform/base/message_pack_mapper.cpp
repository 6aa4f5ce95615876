#include "platform/base/message_pack_mapper.h"

#include <string>
#include <string_view>

namespace platform {
namespace {

size_t FloatCount(Value value) { return value.type().size / sizeof(float); }

void UnpackRecord(MessagePackReader& reader, Value into) {
  const RecordType& type = into.record();
  const size_t count = reader.ReadMapHeader();
  for (size_t i = 0; i < count; ++i) {
    const std::string_view name = reader.ReadStringView();
    // Fields come in their declared order unless an older build wrote them.
    const bool in_order = i < type.fields.size() && type.fields[i].name == name;
    if (const Field* field = in_order ? &type.fields[i] : type.Find(name)) {
      UnpackValue(reader, into[*field]);
    } else {
      reader.Skip();
    }
  }
}

void UnpackList(MessagePackReader& reader, Value into) {
  const size_t count = reader.ReadArrayHeader();
  into.Reset(count);
  if (into.Count() != count) throw MessagePackError("wrong length for " + into.type().Name());
  for (size_t i = 0; i < count; ++i) UnpackValue(reader, into.At(i));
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
      writer.WriteArrayHeader(FloatCount(from));
      for (size_t i = 0; i < FloatCount(from); ++i) writer.WriteFloat(static_cast<float*>(from.data())[i]);
      return;
    case Kind::Optional:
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
      writer.WriteMapHeader(from.record().fields.size());
      for (const Field& field : from.record().fields) {
        writer.WriteString(field.name);
        PackValue(writer, from[field]);
      }
      return;
    default:
      throw MessagePackError("cannot store a " + from.type().Name());
  }
}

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
      for (size_t i = 0; i < FloatCount(into); ++i) UnpackValue(reader, ValueOf(static_cast<float*>(into.data())[i]));
      return;
    case Kind::Optional:
      into.Reset(reader.TryReadNil() ? 0 : 1);
      if (into.Count() > 0) UnpackValue(reader, into.At(0));
      return;
    case Kind::List:
      return UnpackList(reader, into);
    case Kind::Map:
      into.Reset(0);
      for (size_t left = reader.ReadMapHeader(); left > 0; --left) {
        UnpackValue(reader, into.Insert([&](Value key) { UnpackValue(reader, key); }));
      }
      return;
    case Kind::Record:
      return UnpackRecord(reader, into);
    default:
      throw MessagePackError("cannot restore a " + into.type().Name());
  }
}

}  // namespace platform
