#pragma once

#include <string>
#include <vector>

#include "masterdata/language.h"
#include "masterdata/manager_base.h"

struct LanguageData : DataBase::DataBasis {
  void AfterSetup();
  bool m_IsManualLineBreak() const { return manual_line_break == "1"; }

  int id = 0;  // A DataBase::Language.
  std::string name;
  std::string language_code;  // Also the suffix of the table files.
  int seq = 0;
  std::string publishers;
  std::string asset_language_group;
  std::string web_language_group;
  std::string manual_line_break;

  std::vector<int> m_publisherList;

  RECORD(LanguageData,
         FIELDS(id, name, language_code, seq, publishers, asset_language_group, web_language_group, manual_line_break),
         DERIVED(m_publisherList))
};

class LanguageDataManager : public DataBase::ManagerBase<LanguageDataManager, LanguageData> {
 public:
  using ManagerBase::Get;
  static Row Get(DataBase::Language language) { return Get(static_cast<int>(language)); }
  // The languages on offer, in table order.
  static Rows MakeList();
  // A language's code, "" for none. Before the table is set up (early in a start) the built-in rows answer. Any thread
  // may ask.
  static std::string CodeOf(int language);
  static bool IsManualLineBreak();

  // The text without its characters of four bytes (see the filter below).
  static std::string Return4byteStringDelete(std::string_view text);
  // An input field's filter: 0 refuses the character.
  static char32_t Trim4ByteValidateInput(std::string_view input, int charIndex, char32_t charToValidate);
  // Whether a field of the game could have given the text: the server takes no other from a client. Every character
  // passes the filter above, and none is a control character but a line feed where `lines` allows them.
  static bool IsTypedText(std::string_view text, bool lines = false);
};
