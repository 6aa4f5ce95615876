#pragma once

#include <string>
#include <string_view>

#include "masterdata/manager_base.h"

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

  void LocalSetup() override;
};
