#include "platform/base/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {
namespace {

constexpr size_t kMaxDepth = 200;

// Builds our own tree straight from the library's parser events.
class TreeBuilder {
 public:
  Json root;

  bool null() { return Put(nullptr), true; }
  bool boolean(bool value) { return Put(value), true; }
  bool number_integer(int64_t value) { return Put(value), true; }
  bool number_unsigned(uint64_t value) {
    return Put(std::in_range<int64_t>(value) ? Json(value) : Json(static_cast<double>(value))), true;
  }
  bool number_float(double value, const std::string&) { return Put(value), true; }
  bool string(std::string& value) { return Put(std::move(value)), true; }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool key(std::string& value) { return key_ = std::move(value), true; }
  bool start_object(size_t) { return Open(Json::Object()); }
  bool start_array(size_t) { return Open(Json::Array()); }
  bool end_object() { return open_.pop_back(), true; }
  bool end_array() { return open_.pop_back(), true; }
  bool parse_error(size_t, const std::string&, const std::exception&) { return false; }

 private:
  Json& Put(Json value) {
    if (open_.empty()) return root = std::move(value);
    Json& parent = *open_.back();
    return parent.IsArray() ? parent.Add(std::move(value)) : parent[key_] = std::move(value);
  }

  bool Open(Json container) {
    open_.push_back(&Put(std::move(container)));
    return open_.size() <= kMaxDepth;
  }

  std::vector<Json*> open_;
  std::string key_;
};

void WriteString(std::string& out, const std::string& text) {
  out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void WriteFloat(std::string& out, double number) {
  const std::string text = std::isfinite(number) ? fmt::to_string(number) : "null";
  out += text;
  if (text.find_first_of(".en") == text.npos) out += ".0";
}

}  // namespace

Json::Json() : int_(0) {}
Json::Json(bool value) : type_(Type::Bool), bool_(value) {}
Json::Json(int64_t value) : type_(Type::Int), int_(value) {}
Json::Json(double value) : type_(Type::Float), float_(value) {}
Json::Json(std::string value) : type_(Type::String), string_(new std::string(std::move(value))) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}

Json::Json(float value) : Json(double{value}) {
  const std::string digits = fmt::to_string(value);
  std::from_chars(digits.data(), digits.data() + digits.size(), float_);
}

Json::Json(const Json& other) : type_(other.type_) {
  std::memcpy(&int_, &other.int_, sizeof int_);
  if (IsString()) string_ = new std::string(*other.string_);
  if (IsArray()) items_ = new std::vector<Json>(*other.items_);
  if (IsObject()) members_ = new std::vector<Member>(*other.members_);
}

Json::Json(Json&& other) noexcept : type_(std::exchange(other.type_, Type::Null)) {
  std::memcpy(&int_, &other.int_, sizeof int_);
}

Json& Json::operator=(Json other) noexcept {
  std::destroy_at(this);
  return *std::construct_at(this, std::move(other));
}

Json::~Json() {
  if (IsString()) delete string_;
  if (IsArray()) delete items_;
  if (IsObject()) delete members_;
}

Json Json::Array() { return Array({}); }
Json Json::Object() { return Object({}); }

Json Json::Array(std::initializer_list<Json> items) {
  Json array;
  array.items_ = new std::vector<Json>(items);
  array.type_ = Type::Array;
  return array;
}

Json Json::Object(std::initializer_list<Member> members) {
  Json object;
  object.members_ = new std::vector<Member>(members);
  object.type_ = Type::Object;
  return object;
}

std::optional<Json> Json::Parse(std::string_view text) {
  TreeBuilder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
  return std::optional<Json>(std::in_place, std::move(builder.root));
}

std::string Json::Dump(int indent) const {
  std::string out;
  Write(out, indent, 0);
  return out;
}

void Json::Write(std::string& out, int indent, int depth) const {
  if (IsString()) return WriteString(out, *string_);
  if (IsFloat()) return WriteFloat(out, float_);
  if (!IsArray() && !IsObject()) {
    out += IsInt() ? std::to_string(int_) : IsNull() ? "null" : bool_ ? "true" : "false";
    return;
  }
  const auto new_line = [&](int level) {
    if (indent > 0) out.append(1, '\n').append(level * indent, ' ');
  };
  out += IsArray() ? '[' : '{';
  for (size_t i = 0; i < size(); ++i) {
    if (i > 0) out += ',';
    new_line(depth + 1);
    if (IsObject()) {
      WriteString(out, (*members_)[i].first);
      out += indent > 0 ? ": " : ":";
    }
    (IsArray() ? (*items_)[i] : (*members_)[i].second).Write(out, indent, depth + 1);
  }
  if (size() > 0) new_line(depth);
  out += IsArray() ? ']' : '}';
}

void Json::Expect(Type type) const {
  static constexpr const char* kNames[] = {"null",   "a boolean", "an integer", "a fraction",
                                           "a text", "a list",    "an object"};
  if (type_ == type) return;
  throw std::runtime_error(
      fmt::format("the JSON value is {}, not {}", kNames[static_cast<int>(type_)], kNames[static_cast<int>(type)]));
}

bool Json::AsBool() const { return Expect(Type::Bool), bool_; }
int64_t Json::AsInt64() const { return Expect(Type::Int), int_; }
double Json::AsDouble() const { return IsInt() ? static_cast<double>(int_) : (Expect(Type::Float), float_); }
const std::string& Json::AsString() const { return Expect(Type::String), *string_; }
const std::vector<Json>& Json::items() const { return Expect(Type::Array), *items_; }
const std::vector<Json::Member>& Json::members() const { return Expect(Type::Object), *members_; }
size_t Json::size() const { return IsArray() ? items_->size() : IsObject() ? members_->size() : 0; }

int Json::AsInt() const {
  if (!std::in_range<int>(AsInt64())) throw std::runtime_error(fmt::format("{} does not fit 32 bits", int_));
  return static_cast<int>(int_);
}

const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  const auto found = std::ranges::find(*members_, key, &Member::first);
  return found == members_->end() ? nullptr : &found->second;
}

const Json& Json::At(std::string_view key) const {
  if (const Json* value = Find(key)) return *value;
  throw std::runtime_error(fmt::format("the JSON key \"{}\" is missing", key));
}

const Json& Json::At(size_t index) const { return items().at(index); }

Json& Json::operator[](std::string_view key) {
  if (IsNull()) *this = Object();
  Expect(Type::Object);
  const Json* value = Find(key);
  return value ? const_cast<Json&>(*value) : members_->emplace_back(key, Json()).second;
}

const Json& Json::operator[](std::string_view key) const {
  static const Json null;
  const Json* value = Find(key);
  return value ? *value : null;
}

void Json::Erase(std::string_view key) {
  if (IsObject()) std::erase_if(*members_, [key](const Member& member) { return member.first == key; });
}

Json& Json::Add(Json item) {
  if (IsNull()) *this = Array();
  Expect(Type::Array);
  return items_->emplace_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
  if (type_ != other.type_) return false;
  if (IsString()) return *string_ == *other.string_;
  if (IsArray()) return *items_ == *other.items_;
  if (IsObject()) return *members_ == *other.members_;
  return IsNull() || (IsBool() ? bool_ == other.bool_ : IsInt() ? int_ == other.int_ : float_ == other.float_);
}

}  // namespace platform
