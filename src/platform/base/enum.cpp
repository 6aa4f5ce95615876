/*
 * Rebuilds an enumeration's names, values and labels from the source text of its declaration. The
 * ENUM macros turn their arguments into a string, in which LABEL(...) survives although the
 * compiler sees it as nothing. The constructor splits that string with SplitNames and repeats the
 * compiler's numbering; the lookups then search the members in order of declaration, so the first
 * of several members with one value gives the name and label.
 */
#include "platform/base/enum.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/base/fields.h"

namespace platform {
namespace {

// Reads the string literals that follow `LABEL(` and leaves `rest` after the closing parenthesis.
std::string ReadLabel(std::string_view& rest) {
  std::string label;
  bool quoted = false;
  size_t i = 0;
  // A parenthesis inside quotes does not end the label, and neighbouring literals are joined. Text
  // that ends too early makes `at` throw.
  for (; quoted || rest.at(i) != ')'; ++i) {
    if (rest.at(i) == '"') {
      quoted = !quoted;
    } else if (quoted && rest[i] == '\\') {
      label += rest.at(++i) == 'n' ? '\n' : rest[i];
    } else if (quoted) {
      label += rest[i];
    }
  }
  rest.remove_prefix(i + 1);
  return label;
}

std::string Folded(std::string_view name) {
  std::string folded;
  for (const unsigned char c : name) {
    if (c != '_' && c != '-') folded += static_cast<char>(std::tolower(c));
  }
  return folded;
}

}  // namespace

EnumInfo::EnumInfo(std::string_view declaration) {
  int64_t next = 0;
  for (std::string_view entry : SplitNames(declaration)) {
    EnumMember member{std::string(entry.substr(0, entry.find_first_of(" =")))};
    // This uses the length of the full name, so it must come before the trailing underscore is
    // dropped.
    entry.remove_prefix(member.name.size());
    std::string number;
    while (!entry.empty()) {
      if (entry.starts_with("LABEL(")) {
        member.label = ReadLabel(entry);
        continue;
      }
      if (entry[0] != ' ' && entry[0] != '=' && entry[0] != '\'') number += entry[0];
      entry.remove_prefix(1);
    }
    if (member.name.ends_with('_')) member.name.pop_back();
    // `number` may name an earlier member, whose value is then taken over. It is empty when the
    // entry has no value, and `next` carries on from the member before.
    if (const EnumMember* alias = Find(number)) {
      next = alias->value;
    } else if (!number.empty()) {
      size_t used = 0;
      next = std::stoll(number, &used, 0);
      // For "1<<4", stoll stops after one character, and 1 is shifted to 16.
      if (number.compare(used, 2, "<<") == 0) next <<= std::stoi(number.substr(used + 2));
    }
    // After Invalid = -1 the next member gets 0, as in the enumeration itself.
    member.value = static_cast<int32_t>(next++);
    members_.push_back(std::move(member));
  }
}

const EnumMember* EnumInfo::Find(int32_t value) const {
  const auto found = std::ranges::find(members_, value, &EnumMember::value);
  return found == members_.end() ? nullptr : &*found;
}

const EnumMember* EnumInfo::Find(std::string_view name) const {
  const auto found = std::ranges::find(members_, name, &EnumMember::name);
  return found == members_.end() ? nullptr : &*found;
}

const EnumMember* EnumInfo::FindLoosely(std::string_view name) const {
  // The exact match goes first, so that members differing only in case or underscores can still be
  // told apart.
  if (const EnumMember* exact = Find(name)) return exact;
  const auto found = std::ranges::find(members_, Folded(name), [](const EnumMember& m) { return Folded(m.name); });
  return found == members_.end() ? nullptr : &*found;
}

std::string EnumInfo::NameOf(int32_t value) const {
  const EnumMember* member = Find(value);
  return member ? member->name : std::to_string(value);
}

const std::string& EnumInfo::LabelOf(int32_t value) const {
  const EnumMember* member = Find(value);
  if (!member || !member->label) throw std::runtime_error("the enumeration value " + NameOf(value) + " has no label");
  return *member->label;
}

}  // namespace platform
