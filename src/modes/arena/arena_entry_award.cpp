/*
 * Fills one award row in a fixed order: look up the award, check that it is an item, look up that
 * item, then write the texts and the stamp. The node is hidden first, so each early return leaves
 * it hidden.
 */
#include "modes/arena/arena_entry_award.h"

#include <algorithm>

#include "core/game_common_manager.h"
#include "core/utility.h"
#include "masterdata/tables/arena_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/arena/arena_utility.h"
#include "platform/ui/text.h"
#include "ui/dialogs/award_image.h"

REGISTER_COMPONENT(Arena::ArenaEntryAward);

namespace Arena {

bool ArenaEntryAward::initUI(const ArenaClassAwardsData* row) {
  e_arenaEntryAward->SetActive(false);
  const auto award = ArenaClassAwardsDataManager::GetAwardItem(row);
  if (!award || !ArenaUtility::IsAwardItemItem(&*award)) return false;
  const auto item = ItemDataManager::Get(award->target_value);
  if (!item) return false;
  e_awardIcon->SetParam(*award);
  e_awardNameText->SetText(
      Utility::StringFormat(TextDataManager::Change("MSG_ARENA_T_ENTRY_REWARD_DETAIL"), item->name, row->cnt));
  // The day's matches can exceed the limit, so the count is capped: 5 matches against a limit of 3
  // show as 3 of 3, which also turns the stamp on.
  const int received = std::min(ArenaDataManager::Instance()->GetTotalTodayMatchResult(), row->limit);
  e_awardReceivedText->SetText(
      Utility::StringFormat(TextDataManager::Change("MSG_ARENA_T_ENTRY_REWARD_RECEIVED"), received, row->limit));
  e_awardStampImage->SetActive(received >= row->limit);
  e_arenaEntryAward->SetActive(true);
  return true;
}

}  // namespace Arena
