#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A JSON value. Objects keep their key order; 64-bit integers, fractions, null and absent are told apart.
// Asking for the wrong kind throws.
class Json {
 public:
  enum class Type { Null, Bool, Int, Float, String, Array, Object };
  using Member = std::pair<std::string, Json>;

  Json();
  Json(std::nullptr_t) : Json() {}
  Json(bool value);
  Json(int64_t value);
  Json(float value);  // Written with the digits of the float: 0.1f is 0.1.
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>)
  Json(T value) : Json(static_cast<int64_t>(value)) {}
  template <class T>
  Json(T* value) = delete;
  template <class T>
    requires std::is_constructible_v<Json, const T&>
  Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}
  template <class T>
    requires std::is_constructible_v<Json, const T&>
  Json(const std::vector<T>& values) : Json(Array()) {
    for (const T& value : values) Add(Json(value));
  }
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json Array();
  static Json Array(std::initializer_list<Json> items);
  static Json Object();
  static Json Object(std::initializer_list<Member> members);

  // Empty when the text is not JSON or is nested absurdly deep.
  static std::optional<Json> Parse(std::string_view text);
  // On one line, or indented by that many spaces.
  std::string Dump(int indent = 0) const;

  Type type() const { return type_; }
  bool IsNull() const { return type_ == Type::Null; }
  bool IsBool() const { return type_ == Type::Bool; }
  bool IsInt() const { return type_ == Type::Int; }
  bool IsFloat() const { return type_ == Type::Float; }
  bool IsString() const { return type_ == Type::String; }
  bool IsArray() const { return type_ == Type::Array; }
  bool IsObject() const { return type_ == Type::Object; }

  bool AsBool() const;
  int64_t AsInt64() const;
  int AsInt() const;        // Also throws when it does not fit.
  double AsDouble() const;  // Of an integer too.
  const std::string& AsString() const;

  // Of an array or an object; 0 for anything else.
  size_t size() const;
  const std::vector<Json>& items() const;
  const std::vector<Member>& members() const;

  // Null when the key is absent or this is no object.
  const Json* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // Throw when the key or the index is absent.
  const Json& At(std::string_view key) const;
  const Json& At(size_t index) const;
  // Adds the key when it is absent; turns null into an object. Adding a key invalidates references to the others.
  Json& operator[](std::string_view key);
  // Gives null for an absent key.
  const Json& operator[](std::string_view key) const;
  void Erase(std::string_view key);
  // Appends; turns null into an array.
  Json& Add(Json item);

  bool operator==(const Json& other) const;

 private:
  void Expect(Type type) const;
  void Write(std::string& out, int indent, int depth) const;

  Type type_ = Type::Null;
  union {
    bool bool_;
    int64_t int_;
    double float_;
    std::string* string_;
    std::vector<Json>* items_;
    std::vector<Member>* members_;
  };
};

}  // namespace platform
