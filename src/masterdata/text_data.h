#pragma once

#include <string>
#include <string_view>

#include "masterdata/manager_base.h"
#include "platform/scene/node.h"

namespace platform {
class Text;
}

struct TextData : DataBase::DataBasis {
  std::string id;
  std::string text_key;
  std::string text;

  RECORD(TextData, FIELDS(id, text_key, text))
};

class TextDataManager : public DataBase::ManagerBase<TextDataManager, TextData> {
 public:
  static constexpr std::string_view NAME_IN_APP = "text_resources_in_app";

  // The text in the current language, or the key itself when there is none. Placeholders stay.
  static std::string Change(std::string_view key) { return ChangeLanguage(key); }
  static std::string ChangeLanguage(std::string_view key);

  // Also breaks the lines by hand, in a language that needs it.
  static std::string ChangeLanguage(std::string_view key, const Ref<Node>& target);
  static std::string HyphenationString(const std::string& text, const Ref<Node>& target, bool isConvertingForcibly,
                                       bool isHelp);
  // Breaks before each character that would pass the rectangle's width.
  static void HyphenationString(const platform::Text& component, const Node& rectangle, std::string_view text,
                                std::string& result);
  // Moves `position` past any tags, and gives the character there; none at the end of the text.
  static std::string_view parseRichText(std::string_view text, size_t& position);
  static std::string getRankText(int startRanking, int endRanking);

  void LocalSetup() override;

 private:
  static bool parseBeginRichText(std::string_view text, size_t& position);
  static bool parseEndRichText(std::string_view text, size_t& position);
  static bool parseTag(std::string_view text, size_t& position, std::initializer_list<std::string_view> tags);
};
