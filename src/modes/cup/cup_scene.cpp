#include "modes/cup/cup_scene.h"

#include "masterdata/text_data.h"
#include "platform/base/format.h"

std::string CupScene::GetCampaignName(CUP_CAMPAIGN_TYPE type, int hurdle) {
  switch (type) {
    case CUP_CAMPAIGN_TYPE::ENTRY:
      return TextDataManager::Change("MSG_COMMON_T_CAMPAIGN_ENTRY");
    case CUP_CAMPAIGN_TYPE::WIN_COUNT:
      return platform::Format(TextDataManager::Change("MSG_COMMON_T_CAMPAIGN_GAMEWINNUM"), hurdle);
    case CUP_CAMPAIGN_TYPE::MATCH_COUNT:
      return platform::Format(TextDataManager::Change("MSG_COMMON_T_CAMPAIGN_GAMEPLAY"), hurdle);
    case CUP_CAMPAIGN_TYPE::ALL_STEP:
      return TextDataManager::Change("MSG_COMMON_T_CAMPAIGN_GAMECOMPLETE");
    case CUP_CAMPAIGN_TYPE::ALL_MATCH:
      return TextDataManager::Change("MSG_COMMON_T_CAMPAIGN_GLOBALGAME");
    default:
      return {};
  }
}
