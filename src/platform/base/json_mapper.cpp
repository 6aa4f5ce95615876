#include "platform/base/json_mapper.h"

#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

// Already names its field, so the records around it pass it on as it is.
struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

double ReadNumber(const Json& json) { return json.IsBool() ? json.AsBool() : json.AsDouble(); }

// What an exact reading refuses: a number of another kind than the field's.
void RequireExact(const Json& json, const Value& into) {
  const bool fits = [&] {
    switch (into.kind()) {
      case Kind::Bool:
        return json.IsBool() || (json.IsInt() && (json.AsInt64() == 0 || json.AsInt64() == 1));
      case Kind::Int:
      case Kind::Enum:
        return json.IsInt();
      default:
        return json.IsInt() || json.IsFloat();
    }
  }();
  if (!fits) throw std::runtime_error("the value is not of the field's kind");
}

void ReadInt(const Json& json, const Value& into) {
  int64_t number = 0;
  if (json.IsInt()) {
    number = json.AsInt64();
  } else if (into.kind() == Kind::Bool) {
    number = ReadNumber(json) != 0;
  } else if (!json.IsNull() || into.type().size != sizeof(int) || !into.type().is_signed) {
    const double rounded = std::nearbyint(ReadNumber(json));
    if (!(std::abs(rounded) < 0x1p63)) throw std::runtime_error("the number is out of range");
    number = static_cast<int64_t>(rounded);
  }
  if (!into.SetInt(number)) throw std::runtime_error("the number is out of range");
}

void ReadRecord(const Json& json, const Value& into, JsonKeys keys, JsonNumbers numbers) {
  if (!json.IsObject()) throw std::runtime_error("the JSON value is not an object");
  for (const Field& field : into.record().fields) {
    if (field.use == FieldUse::Derived) continue;
    try {
      if (field.use == FieldUse::Required && keys == JsonKeys::Required) {
        ReadJson(json.At(field.name), into[field], keys, numbers);
      } else if (const Json* value = json.Find(field.name);
                 value && (!value->IsNull() || field.use == FieldUse::Required)) {
        ReadJson(*value, into[field], keys, numbers);
      }
    } catch (const FieldError&) {
      throw;
    } catch (const std::exception& error) {
      throw FieldError("fail get data name=" + into.record().name + "." + field.name + " type=" + field.type->Name() +
                       " (" + error.what() + ")");
    }
  }
  into.AfterSetup();
}

}  // namespace

void ReadJson(const Json& json, Value into, JsonKeys keys, JsonNumbers numbers) {
  switch (into.kind()) {
    case Kind::Bool:
    case Kind::Int:
    case Kind::Enum:
      if (numbers == JsonNumbers::Exact) RequireExact(json, into);
      return ReadInt(json, into);
    case Kind::Float:
      if (numbers == JsonNumbers::Exact) RequireExact(json, into);
      into.As<float>() = static_cast<float>(ReadNumber(json));
      return;
    case Kind::Double:
      if (numbers == JsonNumbers::Exact) RequireExact(json, into);
      into.As<double>() = ReadNumber(json);
      return;
    case Kind::String:
      return into.Parse(json.IsNull() ? "" : json.AsString());
    case Kind::Floats:
    case Kind::Text:
      return into.Parse(json.AsString());
    case Kind::Optional:
      into.Reset(json.IsNull() ? 0 : 1);
      if (!json.IsNull()) ReadJson(json, into.At(0), keys, numbers);
      return;
    case Kind::List:
      into.Reset(json.IsNull() ? 0 : json.items().size());
      for (size_t i = 0; i < std::min(json.size(), into.Count()); ++i) ReadJson(json.At(i), into.At(i), keys, numbers);
      return;
    case Kind::Map:
      into.Reset(0);
      if (json.IsNull()) return;
      for (const Json::Member& member : json.members()) {
        ReadJson(member.second, into.Insert([&](Value key) { key.Parse(member.first); }), keys, numbers);
      }
      return;
    case Kind::Record:
      return ReadRecord(json, into, keys, numbers);
    default:
      throw std::runtime_error(into.type().Name() + " cannot be read from JSON");
  }
}

Json WriteJson(Value from) {
  Json json = from.kind() == Kind::List ? Json::Array() : Json::Object();
  switch (from.kind()) {
    case Kind::Bool:
      return from.As<bool>();
    case Kind::Int:
    case Kind::Enum:
      return from.GetInt();
    case Kind::Float:
      return from.As<float>();
    case Kind::Double:
      return from.As<double>();
    case Kind::Optional:
      return from.Count() ? WriteJson(from.At(0)) : Json();
    case Kind::List:
      for (size_t i = 0; i < from.Count(); ++i) json.Add(WriteJson(from.At(i)));
      return json;
    case Kind::Map:
      from.EachEntry([&](Value key, Value value) { json[key.Print()] = WriteJson(value); });
      return json;
    case Kind::Record:
      for (const Field& field : from.record().fields) {
        if (field.use != FieldUse::Derived) json[field.name] = WriteJson(from[field]);
      }
      return json;
    default:
      return from.Print();
  }
}

}  // namespace platform
