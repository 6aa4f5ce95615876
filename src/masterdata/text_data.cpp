/*
 * Turns text keys into display text and breaks long text by hand to fit a node's width. A lookup
 * ends in the one-argument ChangeLanguage; the overload with a target hands that result to
 * HyphenationString. That decides whether breaking is wanted at all, and its second overload then
 * walks the text character by character, with parseRichText stepping over markup so that tags take
 * up no width.
 */
#include "masterdata/text_data.h"

#include <string>
#include <string_view>

#include "core/game_common_manager.h"
#include "core/utility.h"
#include "masterdata/data_define.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/table_support.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/text.h"
#include "ui/string_tag_analyzer.h"

REGISTER_TABLE(TextDataManager, .name = "text_resources", .key = "text_key", .per_language = true,
               .manager_version = 4);

// A row with an empty text is treated like a missing one, so the caller gets the key back. Line
// breaks are put in before the tags are analysed.
std::string TextDataManager::ChangeLanguage(std::string_view key) {
  const Row row = ContainsId(key) ? Get(key) : nullptr;
  if (!row || row->text.empty()) return std::string(key);
  return StringTagAnalyzer::TagAnalyze(DataBase::WithLineBreaks(row->text));
}

// Clears first, so that no rows of an earlier load stay beside those of the in-app resource.
void TextDataManager::LocalSetup() {
  Clear();
  localDataSetup(platform::Format(DataBase::DataDefine::RESOURCE_NAME, GetBaseNamePlus(NAME_IN_APP, false)));
}

std::string TextDataManager::ChangeLanguage(std::string_view key, const Ref<Node>& target) {
  return HyphenationString(ChangeLanguage(key), target, false, false);
}

std::string TextDataManager::HyphenationString(const std::string& text, const Ref<Node>& target,
                                               bool isConvertingForcibly, bool isHelp) {
  // Only ASCII has as many UTF-8 bytes as UTF-16 units: "é" takes 2 bytes but 1 unit.
  const bool is_ascii = platform::Utf16Length(text) == std::ssize(text);
  if (!target || (!isConvertingForcibly && (!LanguageDataManager::IsManualLineBreak() || (isHelp && is_ascii))))
    return text;
  std::string result;
  if (const Ref<platform::Text> component = target->Get<platform::Text>()) {
    if (isHelp) component->wrap = false;
    HyphenationString(*component, *target, text, result);
  }
  return result;
}

void TextDataManager::HyphenationString(const platform::Text& component, const Node& rectangle, std::string_view text,
                                        std::string& result) {
  result.clear();
  size_t line_start = 0;
  float line_width = 0;
  for (size_t position = 0; position < text.size();) {
    const std::string_view character = parseRichText(text, position);
    const float width = component.WidthOf(character);
    line_width = (character == "\n" ? 0 : line_width) + width;
    if (line_width > rectangle.size().x) {
      // With a width of 100 and characters of 40, the third brings the line to 120, so the break
      // goes before it and the new line starts at 40. Tags just passed stay on the line that ends,
      // because `position` is already behind them.
      result.append(text.substr(line_start, position - line_start)).append("\n");
      line_start = position;
      line_width = width;
    }
    position += character.size();
  }
  result += text.substr(line_start);
}

std::string_view TextDataManager::parseRichText(std::string_view text, size_t& position) {
  while (parseBeginRichText(text, position) || parseEndRichText(text, position)) continue;
  size_t end = position;
  if (end < text.size()) platform::NextCodePoint(text, end);
  return text.substr(position, end - position);
}

bool TextDataManager::parseBeginRichText(std::string_view text, size_t& position) {
  return parseTag(text, position, {"<b>", "<i>", "<size=", "<color="});
}

bool TextDataManager::parseEndRichText(std::string_view text, size_t& position) {
  return parseTag(text, position, {"</b>", "</i>", "</size>", "</color>"});
}

// A tag that ends in "=" goes on with a value of at least one character.
bool TextDataManager::parseTag(std::string_view text, size_t& position, std::initializer_list<std::string_view> tags) {
  for (const std::string_view tag : tags) {
    if (!text.substr(position).starts_with(tag)) continue;
    // For "<size=20>" the search starts at index 7, behind the first character of the value, and
    // finds the ">" at 8. A line break met first means that this is no tag, and its characters are
    // then measured like others.
    const size_t close =
        tag.ends_with('=') ? text.find_first_of(">\n", position + tag.size() + 1) : position + tag.size() - 1;
    if (close == text.npos || text[close] != '>') continue;
    position = close + 1;
    return true;
  }
  return false;
}

std::string TextDataManager::getRankText(int startRanking, int endRanking) {
  return Utility::StringFormat(Change("MSG_CUP_T_PAGER_RANK"), startRanking,
                               GameCommonManager::GetRankEndString(startRanking), endRanking,
                               GameCommonManager::GetRankEndString(endRanking));
}
