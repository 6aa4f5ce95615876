/*
 * Prepares the tables behind the menu's game, training and scout panels and gives the message for
 * a locked panel. `LockUpdate` copies the lock states into members and `UseLockMessage` reads
 * those copies, so a change in a lock shows only after the next `LockUpdate`.
 */
#include "core/kelo_utility.h"
#include "core/unlock_content_stage_manager.h"
#include "home/menu_common.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/exchange_tables.h"
#include "masterdata/tables/shop_tables.h"
#include "modes/career/career_data_manager.h"

namespace {

using Stage = UnlockContentStageManager::UnlockStage;

std::optional<std::string> LockText(bool locked, Stage stage) {
  // An open panel gives no text, which callers can tell apart from an empty message.
  return locked ? UnlockContentStageManager::GetUnlockConditionText(stage) : std::nullopt;
}

}  // namespace

void MenuCommon::BadgeInfoGame::Update() {
  CareerAreasDataManager::LoadIfEmpty();
  CareerLeaguesDataManager::LoadIfEmpty();
  CampaignSchedulesDataManager::LoadIfEmpty();
  CareerDataManager::CreateInstance();
}

void MenuCommon::BadgeInfoGame::LockUpdate() {
  m_Lock_Cup = KeloUtility::IsLockedCup();
  m_Lock_Union = KeloUtility::IsLockedUnion();
  m_Lock_Arena = KeloUtility::IsLockedArena();
}

std::optional<std::string> MenuCommon::BadgeInfoGame::UseLockMessage(int index) const {
  if (index == SUBMENU_GAME_PANELS::ARENA) return LockText(m_Lock_Arena, Stage::STAGE_4);
  if (index == SUBMENU_GAME_PANELS::CUP) return LockText(m_Lock_Cup, Stage::FINAL);
  // Also handles every remaining index: the condition is false for them, so they count as open.
  return LockText(index == SUBMENU_GAME_PANELS::UNION && m_Lock_Union, Stage::STAGE_5);
}

void MenuCommon::BadgeInfoTraining::LockUpdate() { m_Lock_Abroad = KeloUtility::IsLockedAbroad(); }

std::optional<std::string> MenuCommon::BadgeInfoTraining::UseLockMessage(int index) const {
  return LockText(index == SUBMENU_TRAINING_PANELS::ABROAD && m_Lock_Abroad, Stage::STAGE_3);
}

// The top screen does not keep the exchange tables in memory.
void MenuCommon::BadgeInfoScout::Update() {
  ShopItemDataManager::LoadIfEmpty();
  // Unlike the shop items, which are kept once loaded, both exchange tables are emptied on each
  // update.
  ExchangeMedalDataManager::Instance()->Reset();
  ExchangeTicketsDataManager::Instance()->Reset();
}
