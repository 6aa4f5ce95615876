#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/base/enum.h"
#include "platform/base/math.h"

// A record lists its fields once, at the end of its class:
//
//   struct AwardItem {
//     int target_type = 0;
//     std::optional<int> cnt;
//     void AfterSetup();  // If there is one, the mappers call it once the record is filled.
//     RECORD(AwardItem, FIELDS(target_type, cnt))
//   };
//
// FIELDS are required, OPTIONAL ones may be missing from the input, and DERIVED ones are never read from outside but
// are cached and copied. Each may appear any number of times. The fields of a base class come first, by themselves.
// A trailing underscore is not part of a field's name. Nothing is compiled until a mapper asks for the table.
#define RECORD(Type, ...) PLATFORM_DESCRIBE(Type, __VA_ARGS__)
#define FIELDS(...) describer.Add(::platform::FieldUse::Required, #__VA_ARGS__, __VA_ARGS__)
#define OPTIONAL(...) describer.Add(::platform::FieldUse::Optional, #__VA_ARGS__, __VA_ARGS__)
#define DERIVED(...) describer.Add(::platform::FieldUse::Derived, #__VA_ARGS__, __VA_ARGS__)

// NearestDescribed finds the base class: of the overloads that the bases declare, the closest one converts best.
#define PLATFORM_DESCRIBE(Type, ...)                                                                   \
 public:                                                                                               \
  using DescribedType = Type;                                                                          \
  [[maybe_unused]] static constexpr const char* kTypeName = #Type;                                     \
  template <class Derived>                                                                             \
    requires(!std::is_same_v<Derived, Type>)                                                           \
  friend Type* NearestDescribed(Type* base, Derived*) {                                                \
    return base;                                                                                       \
  }                                                                                                    \
  template <class Self = Type, class Describer>                                                        \
  void DescribeFields([[maybe_unused]] Describer& describer) {                                         \
    if constexpr (requires(Self* self) { NearestDescribed(self, self); }) {                            \
      NearestDescribed(static_cast<Self*>(this), static_cast<Self*>(this))->DescribeFields(describer); \
    }                                                                                                  \
    describer.AddClass(#Type);                                                                         \
    __VA_ARGS__;                                                                                       \
  }

namespace platform {

enum class Kind {
  Bool,
  Int,
  Enum,
  Float,
  Double,
  String,
  Floats,    // Vec2, Vec3, Vec4, Quat, Rect or Color: `size / 4` floats.
  Optional,  // std::optional or a std::shared_ptr to a record: none or one element.
  List,      // std::vector, std::deque or std::array. Not std::vector<bool>: use a deque.
  Map,       // OrderedMap, std::map or std::unordered_map.
  Record,
  Text,       // A type with a TextValue.
  Reference,  // Ref<T>; the data is a RefBase.
  Event,      // Event<...>; the data is an EventBase.
};

// Specialise to make a type a field that is written as text (a date, an asset's path):
//   static T Parse(std::string_view);      // Throws for bad text.
//   static std::string Print(const T&);    // May be left out.
template <class T>
struct TextValue;

class Object;
class RecordType;

struct ValueType {
  Kind kind = Kind::Int;
  const std::type_info* id = nullptr;
  size_t size = 0;
  bool is_signed = true;
  bool is_fixed_length = false;
  const ValueType* element = nullptr;
  const ValueType* key = nullptr;
  const EnumInfo& (*enumeration)() = nullptr;  // Null for an enumeration without names.
  const RecordType& (*record)() = nullptr;
  void (*copy)(void* to, const void* from) = nullptr;
  size_t (*count)(const void*) = nullptr;
  void (*reset)(void*, size_t count) = nullptr;
  void* (*at)(void*, size_t index) = nullptr;
  void (*each_entry)(void* map, void (*visit)(void* context, void* key, void* value), void* context) = nullptr;
  void* (*insert)(void* map, void (*read_key)(void* context, void* key), void* context) = nullptr;
  void (*parse)(void*, std::string_view) = nullptr;
  std::string (*print)(const void*) = nullptr;
  bool (*accepts)(Object*) = nullptr;  // Whether a Reference can point at that object.

  std::string Name() const;
};

enum class FieldUse { Required, Optional, Derived };

struct Field {
  std::string name;
  const ValueType* type = nullptr;
  ptrdiff_t offset = 0;
  FieldUse use = FieldUse::Required;
};

class RecordType {
 public:
  std::string name;
  std::vector<Field> fields;
  std::vector<std::string_view> lineage;  // The described classes, from the first base down.
  void (*after_setup)(void* record) = nullptr;

  const Field* Find(std::string_view field_name) const;
};

// A typed view of a variable that lives elsewhere. The mappers are written against this, and are no templates.
class Value {
 public:
  Value(const ValueType& type, void* data) : type_(&type), data_(data) {}

  const ValueType& type() const { return *type_; }
  Kind kind() const { return type_->kind; }
  void* data() const { return data_; }
  template <class T>
  T& As() const {
    return *static_cast<T*>(data_);
  }

  // Bool, Int and Enum. SetInt is false, and changes nothing, when the number does not fit.
  int64_t GetInt() const;
  bool SetInt(int64_t number) const;

  // Optional, List and Map. Reset leaves `count` fresh elements: a Map always none, a std::array always its length.
  size_t Count() const { return type_->count(data_); }
  void Reset(size_t count) const { type_->reset(data_, count); }
  Value At(size_t index) const { return {*type_->element, type_->at(data_, index)}; }

  // Map: `visit(Value key, Value value)`. Insert has `read_key(Value key)` fill in the key, and gives its value.
  template <class F>
  void EachEntry(F visit) const {
    auto call = [&](void* key, void* value) { visit(Value(*type_->key, key), Value(*type_->element, value)); };
    type_->each_entry(
        data_, [](void* f, void* key, void* value) { (*static_cast<decltype(call)*>(f))(key, value); }, &call);
  }
  template <class F>
  Value Insert(F read_key) const {
    auto call = [&](void* key) { read_key(Value(*type_->key, key)); };
    return {*type_->element,
            type_->insert(data_, [](void* f, void* key) { (*static_cast<decltype(call)*>(f))(key); }, &call)};
  }

  // Record.
  const RecordType& record() const { return type_->record(); }
  Value operator[](const Field& field) const { return {*field.type, static_cast<char*>(data_) + field.offset}; }
  void AfterSetup() const;

  // Numbers (white space around them is allowed), "true"/"false", enum names or numbers, "1 2 3" for vectors, colours,
  // and lists of those separated by commas or, without any comma, by spaces. Throws with the reason.
  void Parse(std::string_view text) const;
  // Any value, for dumps: records as "Name <a=1,b=2> ".
  std::string Print() const;

 private:
  const ValueType* type_;
  void* data_;
};

template <class T>
concept Described = requires { typename T::DescribedType; };

// Specialised for the scene's Ref and Event.
template <class T>
struct ValueTypeMaker {
  static constexpr ValueType Make();
};

template <class T>
inline constexpr ValueType kValueType = ValueTypeMaker<T>::Make();

template <class T>
Value ValueOf(const T& variable) {
  return {kValueType<T>, const_cast<T*>(&variable)};
}

// Collects the fields of one instance, which serves to measure their offsets.
class FieldDescriber {
 public:
  FieldDescriber(RecordType& type, const void* instance) : type_(type), instance_(instance) {}

  void AddClass(const char* name);
  template <class... T>
  void Add(FieldUse use, const char* names, T&... fields) {
    AddAll(use, names, {&kValueType<T>...}, {static_cast<const void*>(&fields)...});
  }

 private:
  void AddAll(FieldUse use, std::string_view names, std::initializer_list<const ValueType*> types,
              std::initializer_list<const void*> addresses);

  RecordType& type_;
  const void* instance_;
};

template <Described T>
const RecordType& RecordTypeOf() {
  static const RecordType* const type = [] {
    auto* made = new RecordType{T::kTypeName};
    T instance;
    FieldDescriber describer(*made, &instance);
    instance.DescribeFields(describer);
    if constexpr (requires { instance.AfterSetup(); }) {
      made->after_setup = [](void* record) { static_cast<T*>(record)->AfterSetup(); };
    }
    return made;
  }();
  return *type;
}

// The entries of a macro's argument list, trimmed.
std::vector<std::string_view> SplitNames(std::string_view names);
// The entries of a list in a layout: separated by commas or, when there is none, by white space.
std::vector<std::string_view> SplitList(std::string_view text);
std::string TypeName(const std::type_info& type);
std::string TypeName(const char* mangled);

template <class T>
constexpr ValueType BasicValueType(Kind kind) {
  ValueType type{kind, &typeid(T), sizeof(T)};
  if constexpr (std::is_copy_assignable_v<T>) {
    type.copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
  }
  return type;
}

template <class T>
constexpr ValueType ValueTypeMaker<T>::Make() {
  ValueType type = BasicValueType<T>(Kind::Int);
  if constexpr (requires { TextValue<T>::Parse(std::string_view()); }) {
    type.kind = Kind::Text;
    type.parse = [](void* data, std::string_view text) { *static_cast<T*>(data) = TextValue<T>::Parse(text); };
    if constexpr (requires(const T& value) { TextValue<T>::Print(value); }) {
      type.print = [](const void* data) { return TextValue<T>::Print(*static_cast<const T*>(data)); };
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    type.kind = Kind::Bool;
  } else if constexpr (std::is_integral_v<T>) {
    type.is_signed = std::is_signed_v<T>;
  } else if constexpr (std::is_enum_v<T>) {
    type.kind = Kind::Enum;
    type.is_signed = std::is_signed_v<std::underlying_type_t<T>>;
    if constexpr (NamedEnum<T>) type.enumeration = &EnumInfoOf<T>;
  } else if constexpr (std::is_floating_point_v<T>) {
    type.kind = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
  } else if constexpr (std::is_same_v<T, std::string>) {
    type.kind = Kind::String;
  } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> ||
                       std::is_same_v<T, Quat> || std::is_same_v<T, Rect> || std::is_same_v<T, Color>) {
    type.kind = Kind::Floats;
  } else if constexpr (Described<T>) {
    type.kind = Kind::Record;
    type.record = &RecordTypeOf<T>;
  } else if constexpr (requires(T holder) { holder.reset(); }) {
    using Element = std::remove_cvref_t<decltype(*std::declval<T>())>;
    type.kind = Kind::Optional;
    type.element = &kValueType<Element>;
    type.count = [](const void* data) -> size_t { return *static_cast<const T*>(data) ? 1 : 0; };
    type.at = [](void* data, size_t) -> void* { return const_cast<Element*>(&**static_cast<T*>(data)); };
    type.reset = [](void* data, size_t count) {
      T& holder = *static_cast<T*>(data);
      holder.reset();
      if (count == 0) return;
      if constexpr (requires { holder.use_count(); }) {
        holder = std::make_shared<Element>();
      } else {
        holder = Element();
      }
    };
  } else if constexpr (requires { typename T::mapped_type; }) {
    using Key = typename T::key_type;
    type.kind = Kind::Map;
    type.key = &kValueType<Key>;
    type.element = &kValueType<typename T::mapped_type>;
    type.count = [](const void* data) -> size_t { return static_cast<const T*>(data)->size(); };
    type.reset = [](void* data, size_t) { static_cast<T*>(data)->clear(); };
    type.each_entry = [](void* data, void (*visit)(void*, void*, void*), void* context) {
      for (auto& entry : *static_cast<T*>(data)) visit(context, const_cast<Key*>(&entry.first), &entry.second);
    };
    type.insert = [](void* data, void (*read_key)(void*, void*), void* context) -> void* {
      Key key{};
      read_key(context, &key);
      return &(*static_cast<T*>(data))[key];
    };
  } else {
    static_assert(
        requires(T list) { static_cast<void*>(&list[0]); },
        "This type cannot be a field: it needs RECORD, a TextValue, or its header included");
    type.kind = Kind::List;
    type.is_fixed_length = !requires(T list) { list.clear(); };
    type.element = &kValueType<typename T::value_type>;
    type.count = [](const void* data) -> size_t { return static_cast<const T*>(data)->size(); };
    type.at = [](void* data, size_t index) -> void* { return &static_cast<T*>(data)->at(index); };
    type.reset = [](void* data, [[maybe_unused]] size_t count) {
      T& list = *static_cast<T*>(data);
      list = T();
      if constexpr (requires { list.clear(); }) list.resize(count);
    };
  }
  return type;
}

}  // namespace platform
