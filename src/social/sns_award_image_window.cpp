/*
 * Fills a reward row in one of two layouts picked by the award's target type, a footballer or an
 * item, then writes the received mark and the friend count for either. The widgets are optional in
 * the layout, so direct uses of them sit behind null checks.
 */
#include "social/sns_award_image_window.h"

#include "core/game_common_manager.h"
#include "core/utility.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/if_present.h"

REGISTER_COMPONENT(FriendList::SnsAwardImageWindow);

namespace FriendList {

void SnsAwardImageWindow::SetSnsAwardItemData(const AwardItem& award, int friends_needed, bool received) {
  switch (award.target_type) {
    case 1:
    case 3: {
      // The awarded id goes through substitution before the lookup, so the row shows the
      // substitute's data. The lookup may give null: nationality then falls back to 0, position
      // and stars are hidden, and the name is empty.
      const auto footballer =
          PcFootballerDataManager::Get(SubstituteFootballerDataManager::Substitute(award.target_value, true));
      if (e_ItemIcon) GameCommonManager::SetNationalityImage(e_ItemIcon, footballer ? footballer->nationality_id : 0);
      platform::SetShown(e_Position, footballer != nullptr);
      platform::SetShown(e_RareStar, footballer != nullptr);
      if (footballer && e_Position) GameCommonManager::SetPositionImage(e_Position, footballer->position_id);
      if (footballer && e_RareStar) GameCommonManager::SetRareStarImage(e_RareStar, footballer->rarity_id);
      // A footballer's name goes on the sub line, which items use for their count, so the main
      // name line is hidden here and shown again for items.
      platform::SetShown(e_TextItemName, false);
      platform::SetText(e_TextItemNameSub,
                        footballer ? Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PLAYERNAME"),
                                                           footballer->name, footballer->playing_year)
                                   : "");
      break;
    }
    case 2:
    case 4:
    case 5:
      platform::SetShown(e_Position, false);
      platform::SetShown(e_RareStar, false);
      // The icon stays visible only if setting the item's picture returns true.
      if (e_ItemIcon) e_ItemIcon->SetActive(GameCommonManager::SetItemImage(e_ItemIcon, award.target_value));
      platform::SetShown(e_TextItemName, true);
      platform::SetText(e_TextItemName, GameCommonManager::GetItemName(award.target_value));
      platform::SetText(e_TextItemNameSub,
                        Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_ITEMNUM"), award.cnt));
      break;
    default:
      break;
  }
  platform::SetShown(e_ItemGetCheck, received);
  platform::SetText(e_TextItemHuman,
                    Utility::StringFormat(TextDataManager::Change("MSG_SNS_FRIEND_HCOUNT"), friends_needed));
}

void SnsAwardImageWindow::DestroyTexture() {
  if (e_ItemIcon) GameCommonManager::ChangeImage(e_ItemIcon, nullptr);
}

}  // namespace FriendList
