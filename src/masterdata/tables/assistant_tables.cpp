/*
 * Finds an assistant by the item that stands for her, and the lines she speaks. Both tables are
 * set up per language.
 */
#include "masterdata/tables/assistant_tables.h"

#include <memory>
#include <string>
#include <string_view>

#include "masterdata/tables/table_support.h"

REGISTER_TABLE(AssistantDataManager, .name = "assistants", .per_language = true);
REGISTER_TABLE(AssistantTextsDataManager, .name = "assistant_texts", .per_language = true);

auto AssistantDataManager::GetFromItemId(int item_id) -> Row {
  return First([&](const auto& row) { return row.item_id == item_id; });
}

std::shared_ptr<platform::Texture> AssistantDataManager::GetTextureFromItemId(int item_id) {
  // Several rows may share an item, so each is tried until a picture loads, whereas GetFromItemId
  // stops at the first row.
  for (const Row& assistant : Where([&](const auto& row) { return row.item_id == item_id; })) {
    if (auto picture = DataBase::LoadPicture(IMAGE_AST_FILE_NAME, assistant->assetbundle_no, assistant->image))
      return picture;
  }
  return nullptr;
}

void AssistantTextsData::AfterSetup() { text = DataBase::WithLineBreaks(text); }

std::string AssistantTextsDataManager::GetMessage(std::string_view text_key, std::string_view message_type,
                                                  std::string_view message_base_type) {
  // Searching one type at a time lets her own line win even when the base line stands earlier in
  // the table.
  for (const std::string_view type : {message_type, message_base_type}) {
    if (const Row line = First([&](const auto& row) { return row.text_key == text_key && row.message_type == type; }))
      return line->text;
  }
  return std::string(text_key);
}
