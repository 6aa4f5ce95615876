#include "platform/base/message_pack_mapper.h"

#include <string>

namespace platform {
namespace {

size_t FloatCount(Value value) { return value.type().size / sizeof(float); }

void AddSchema(std::string& out, const ValueType& type, int depth) {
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
      writer.WriteArrayHeader(from.record().fields.size());
      for (const Field& field : from.record().fields) PackValue(writer, from[field]);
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
    case Kind::List: {
      const size_t count = reader.ReadArrayHeader();
      into.Reset(count);
      if (into.Count() != count) throw MessagePackError("wrong length for " + into.type().Name());
      for (size_t i = 0; i < count; ++i) UnpackValue(reader, into.At(i));
      return;
    }
    case Kind::Map:
      into.Reset(0);
      for (size_t left = reader.ReadMapHeader(); left > 0; --left) {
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

std::string SchemaOf(const ValueType& type) {
  std::string schema;
  AddSchema(schema, type, 0);
  return schema;
}

}  // namespace platform
