#include "masterdata/language_data.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "core/save_data_manager.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/table_support.h"
#include "platform/base/text.h"

REGISTER_TABLE(LanguageDataManager, .name = "languages");

void LanguageData::AfterSetup() {
  // The code becomes part of every per-language file name, and must not lead out of the cache folder.
  if (language_code.find_first_of(std::string_view("/\\.\0", 4)) != std::string::npos) {
    throw std::runtime_error("bad language_code id=" + std::to_string(id));
  }
  if (auto list = DataBase::ReadIntList(publishers)) m_publisherList = std::move(*list);
  publishers.clear();
}

auto LanguageDataManager::MakeList() -> Rows {
  return Where([](const LanguageData& row) {
    return std::ranges::count(row.m_publisherList, RegionDataManager::kPublisher) > 0 && row.language_code != "th";
  });
}

// Worker threads name per-language files by it, so it only reads: setting the table up from its built-in copy here
// and letting the rows go again, as a lookup once did, could drop the rows that another thread had just installed.
std::string LanguageDataManager::CodeOf(int language) {
  const Row row = Typed(Instance()->FindRowWithoutLoading(std::to_string(language)));
  return row ? row->language_code : std::string();
}

bool LanguageDataManager::IsManualLineBreak() {
  const std::shared_ptr<SaveData> save = SaveDataManager::Data();
  const Row language = save ? Get(save->m_LanguageID()) : nullptr;
  return language && language->m_IsManualLineBreak();
}

std::string LanguageDataManager::Return4byteStringDelete(std::string_view text) {
  // The same rule as the typing filter: what takes four bytes goes, every other character stays, so that a symbol
  // shown as emoji by its selector, or a letter with a combining accent, is kept; a joiner or selector that only bound
  // what went goes with it.
  std::string kept;
  bool after_dropped = false;
  for (const char32_t character : platform::ToUtf32(text)) {
    const bool binds = character == 0x200D || character == 0xFE0E || character == 0xFE0F;
    if (Trim4ByteValidateInput({}, 0, character) == 0 || (binds && after_dropped)) {
      after_dropped = true;
      continue;
    }
    after_dropped = false;
    platform::AppendUtf8(kept, character);
  }
  return kept;
}

char32_t LanguageDataManager::Trim4ByteValidateInput(std::string_view, int, char32_t charToValidate) {
  return charToValidate > 0xFFFF || (charToValidate >= 0xD800 && charToValidate <= 0xDFFF) ? 0 : charToValidate;
}

bool LanguageDataManager::IsTypedText(std::string_view text, bool lines) {
  if (!platform::IsValidUtf8(text)) return false;
  return std::ranges::all_of(platform::ToUtf32(text), [lines](char32_t character) {
    if (character < U' ' || character == 0x7F) return character == U'\n' && lines;
    return Trim4ByteValidateInput({}, 0, character) != 0;
  });
}
