#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "masterdata/manager_base.h"

namespace platform {
class Texture;
}

// A secretary, whom the user owns as an item.
struct AssistantData : DataBase::DataBasis {
  int id = 0;
  int item_id = 0;
  std::string message_base_type;  // Whose lines she speaks when she has none of her own.
  std::string message_type;
  std::string name;
  std::string image;
  int assetbundle_no = 0;

  RECORD(AssistantData, FIELDS(id, item_id, message_base_type, message_type, name, image, assetbundle_no))
};

class AssistantDataManager : public DataBase::ManagerBase<AssistantDataManager, AssistantData> {
 public:
  static constexpr std::string_view IMAGE_AST_FILE_NAME = "assistant{0}";

  static Row GetFromItemId(int item_id);
  static std::shared_ptr<platform::Texture> GetTextureFromItemId(int item_id);
};

struct AssistantTextsData : DataBase::DataBasis {
  void AfterSetup();

  int id = 0;
  std::string text_key;
  std::string message_type;
  std::string text;

  RECORD(AssistantTextsData, FIELDS(id, text_key, message_type, text))
};

class AssistantTextsDataManager : public DataBase::ManagerBase<AssistantTextsDataManager, AssistantTextsData> {
 public:
  // The line of the first type, else of the base type, else the key itself.
  static std::string GetMessage(std::string_view text_key, std::string_view message_type,
                                std::string_view message_base_type);
};
