/*
 * Turns XML text into a tree of plain Tags that know their file and line, and fills `$name`
 * parameters into text. Tag::Parse lets pugixml parse the buffer, then TagReader copies names,
 * attributes and text out, so nothing in a Tag points into the document, which ends with the call.
 * Parameters is separate from that path: Declare builds the name table, Holds tests it and
 * Substitute applies it.
 */
#include "platform/scene/layout_source.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "platform/scene/layout.h"

namespace platform {
namespace {

// Far deeper than any layout. Reading tags recurses, and a downloaded file could otherwise nest them past the stack.
constexpr int kDeepestTag = 100;

class TagReader {
 public:
  TagReader(std::string_view xml, std::string_view file) : file_(file) {
    // The offsets of the line breaks, in rising order, which the binary search in Where needs.
    for (size_t at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1)) line_ends_.push_back(at);
  }

  std::string Where(ptrdiff_t offset) const {
    return fmt::format("{}:{}", file_, std::ranges::lower_bound(line_ends_, offset) - line_ends_.begin() + 1);
  }

  Tag Read(pugi::xml_node element, int depth = 0) const {
    Tag tag{element.name(), {}, {}, element.text().get(), Where(element.offset_debug())};
    // The root has depth 0. The check comes after the tag is built, so that the error can say
    // where it is, and before the recursion goes deeper.
    if (depth > kDeepestTag) tag.Fail(fmt::format("the tags nest more than {} deep", kDeepestTag));
    for (pugi::xml_attribute attribute : element.attributes())
      tag.attributes.push_back({attribute.name(), attribute.value()});
    for (pugi::xml_node child : element.children()) {
      if (child.type() == pugi::node_element) tag.children.push_back(Read(child, depth + 1));
    }
    return tag;
  }

 private:
  std::string_view file_;
  std::vector<ptrdiff_t> line_ends_;
};

}  // namespace

std::string_view Tag::operator[](std::string_view attribute) const {
  // When an attribute is written twice, the first one is found.
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found == attributes.end() ? std::string_view() : found->value;
}

void Tag::Fail(std::string_view reason) const { throw LayoutError(fmt::format("{}: {}", where, reason)); }

Tag Tag::Parse(std::string_view xml, std::string_view file) {
  // The reader needs only the raw text, so it can place an error even when parsing fails.
  const TagReader reader(xml, file);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw LayoutError(fmt::format("{}: bad XML: {}", reader.Where(result.offset), result.description()));
  return reader.Read(document.document_element());
}

// A word without "=" is a name, so a default with spaces is written in single quotes: size='160 56'.
Parameters Parameters::Declare(std::string_view declaration) {
  Parameters parameters;
  std::istringstream words{std::string(declaration)};
  for (std::string word; words >> word;) {
    const size_t equals = std::min(word.find('='), word.size());
    std::string value = word.substr(std::min(equals + 1, word.size()));
    if (value.starts_with('\'')) {
      // In size='160 56' the first word gives '160, and words are added until one ends with a
      // quote. A lone quote both starts and ends with one, hence the test of the size. Runs of
      // spaces become one space.
      for (std::string more; (value.size() < 2 || !value.ends_with('\'')) && words >> more;) value += " " + more;
      value = value.substr(1, value.size() - 2);
    }
    parameters.Set(word.substr(0, equals), value);
  }
  return parameters;
}

bool Parameters::Holds(std::string_view condition) const {
  const size_t equals = condition.find('=');
  const auto found = values_.find(condition.substr(0, equals));
  if (found == values_.end()) return false;
  // An undeclared name has already failed by here, so "icon=" holds only for a declared icon with
  // an empty value.
  if (equals != condition.npos) return found->second == condition.substr(equals + 1);
  return !found->second.empty() && found->second != "false";
}

// The longest declared name wins, so "$text-size" is not "$text" followed by "-size".
std::string Parameters::Substitute(std::string_view text, size_t most) const {
  std::string result;
  for (size_t dollar; (dollar = text.find('$')) != text.npos && result.size() <= most;) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    // A longer name sorts after its own prefix, so walking the map backwards meets it first. The
    // value put in is not searched for `$` again.
    const auto match = std::find_if(values_.rbegin(), values_.rend(),
                                    [&](const auto& entry) { return text.starts_with(entry.first); });
    result += match == values_.rend() ? "$" : match->second;
    text.remove_prefix(match == values_.rend() ? 0 : match->first.size());
  }
  return result += text;
}

}  // namespace platform
