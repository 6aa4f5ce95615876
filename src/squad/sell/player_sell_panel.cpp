/*
 * Draws a footballer in a selling list and decides whether he may be sold. The panel keeps the
 * footballer and whether he is in the box, and its information block turns these into a cancel
 * button, a chosen mark or a refusal text. Each redraw runs through ShowInBox(), which
 * recalculates whether he can be sold before it shows the choice. SetAddInfo() therefore has to
 * come before the footballer is set.
 */
#include "squad/sell/player_sell_panel.h"

#include "core/game_state_manager.h"
#include "core/utility.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/stockyard_data_manager.h"
#include "model/team_manager.h"
#include "platform/ui/if_present.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "squad/long_short_selection_manager.h"
#include "squad/profile/profile_window.h"
#include "squad/sell/sell_list_manager.h"
#include "ui/controls/count_badge.h"
#include "ui/controls/press_panel.h"

REGISTER_COMPONENT(PlayerSellPanelInfo);
REGISTER_COMPONENT(PlayerSellPanel);

// Information

bool PlayerSellPanelInfo::CheckCanSell(const Ref<Player>& player) const {
  if (!player) return false;
  // A starting member can't be sold, but the test is skipped for panels marked as stockyard. The
  // conditions below hold for both kinds.
  if (!mIsStockyard && !TeamManager::CheckStartingMemberPlayer(player).empty()) return false;
  return !TeamManager::IsStudyingAbroad(player) && TeamManager::IsCanSell(player) && !TeamManager::IsTrading(player) &&
         !TeamManager::IsProtect(player);
}

void PlayerSellPanelInfo::SetPlayerParams(const Ref<Player>& player) {
  PanelInfo::SetPlayerParams(player);
  if (!player) return;
  m_playerData = player->GetOwnedFootballer();
  if (eLv) {
    eLv->SetText(TextDataManager::Change("MSG_COMMON_T_LEVEL") +
                 Utility::StringFormat(TextDataManager::Change("MSG_PLAYERRELEASE_T_PLAYER_INFO_02_NUM"),
                                       player->mCurrentLevel));
  }
  setTotal(*player);
  // Stored because the cancel button, ChoiceUpdate() and the drag layer all rely on it. A
  // footballer who can't be sold shows his refusal text at once.
  m_canSell = CheckCanSell(player);
  SetShown(eCancelBtn, m_canSell);
  updateFrontText(!m_canSell, !m_canSell);
  setAllocateBadge(player);
}

// disp shows the front layer, and ngDisp picks what it says: the reason he can't be sold, or the
// marks of a chosen footballer with the item he leaves. With the mask switched off the layer stays
// hidden whatever is asked.
void PlayerSellPanelInfo::updateFrontText(bool disp, bool ngDisp) {
  if (!eFrontParts) return;
  if (!m_IsShowMask) {
    eFrontParts->SetActive(false);
    return;
  }
  eFrontParts->SetActive(disp);
  if (eNgText) {
    SetShown(eNgText, ngDisp);
    if (ngDisp) eNgText->SetText(getNgPlayerText());
    SetShown(eSelectText, !ngDisp);
  }
  // True only if a refusal text is really there; an empty reason doesn't count.
  mHasFrontNgText = ngDisp && eNgText && !eNgText->text().empty();
  if (eReleaseText) {
    SetShown(eReleaseText, !ngDisp);
    if (eSpilitValidImage && eSpilitInvalidImage && eSpilitName) {
      // Both marks are hidden first, so that a panel reused for another footballer doesn't keep
      // the old one.
      SetShown(eSpilitValidImage, false);
      SetShown(eSpilitInvalidImage, false);
      if (!ngDisp && m_playerData && m_playerData->commonData) {
        // One who came by trade leaves no item: he gets the invalid text and mark, and no item is
        // looked up.
        const bool traded = m_playerData->is_trade != 0;
        const auto item = traded ? nullptr : ProfileWindow::GetSpilitItemData(m_playerData->commonData);
        eSpilitName->SetText(traded ? TextDataManager::Change("MSG_SPILIT_T_INVALID") : item ? item->name : "");
        SetShown(traded ? eSpilitInvalidImage : eSpilitValidImage, true);
      }
    }
  }
  SetShown(e_SelectFrame, !ngDisp);
}

// For a footballer who can't be sold disp makes no difference: the refusal stays up and the cancel
// button stays hidden.
void PlayerSellPanelInfo::ChoiceUpdate(bool disp) {
  SetShown(eCancelBtn, m_canSell && disp);
  if (m_canSell) {
    updateFrontText(disp, false);
  } else {
    updateFrontText(true, true);
  }
}

// Looks among the club's own footballers first and then in the stockyard, so one block serves both
// lists.
std::shared_ptr<OwnedFootballerData> PlayerSellPanelInfo::getOwnedFootballerData(const Ref<Player>& player) const {
  if (!player) return nullptr;
  if (const auto owned = GameStateManager::mOwnedFootballerData.mValue().get(player->m_OwnedFootballerID)) return owned;
  return StockyardDataManager::mInstance()->Get(player->m_OwnedFootballerID);
}

// Panel

void PlayerSellPanel::SetAddInfo(const Ref<SellListManager>& manager, bool isStockyard) {
  m_manager = manager;
  if (eInfo) eInfo->mIsStockyard = isStockyard;
}

void PlayerSellPanel::ShowInBox() {
  if (!eInfo || !mPlayer) return;
  eInfo->SetPlayerParams(mPlayer);
  // Without a manager the flag keeps its last value.
  if (m_manager) m_isInSellBox = m_manager->IsInBoxPlayer(mPlayer);
  eInfo->ChoiceUpdate(m_isInSellBox);
}

void PlayerSellPanel::SetPlayer(const Ref<Player>& player, Category category, bool isDisp) {
  PlayerFacePanel::SetPlayer(player, category, isDisp);
  if (!eInfo || !mPlayer) return;
  ShowInBox();
  const Ref<LongShortSelectionManager> selection = LongShortClick::mSelectionMgr;
  if (selection && selection->containsPlayer(mPlayer)) {
    eInfo->setPanelActive(true);
    // The index counts from 0 and the label from 1, so the first pick shows 1.
    updateIndexText(true, std::to_string(selection->getPlayerIndex(mPlayer) + 1));
  } else {
    updateIndexText(false, "");
    // An unpicked panel is active only while there is a pick with room left.
    eInfo->setPanelActive(selection && !selection->isFull());
  }
}

// Stores the footballer without drawing him; SetDispPlayerParams() does that later.
// Category::Invalid means that the panel keeps the category it has.
void PlayerSellPanel::SetPlayerOnly(const Ref<Player>& player, Category category) {
  if (category != Category::Invalid) ePanelCategory = category;
  mPlayer = player;
}

void PlayerSellPanel::SetDispPlayerParams() {
  Disp(static_cast<bool>(mPlayer));
  if (mPlayer) RequestFaceImage();
  ShowInBox();
}

// Changes the panel alone. Entering him in the box is the caller's part.
void PlayerSellPanel::ChoiceEntry() {
  m_isInSellBox = true;
  if (eInfo) eInfo->ChoiceUpdate(true);
}

void PlayerSellPanel::ChoiceReset() {
  // Cleared first, because updateIndexText() reads the flag and would otherwise show him as chosen
  // again.
  m_isInSellBox = false;
  if (eInfo) eInfo->ChoiceUpdate(false);
  if (!m_manager) return;
  m_manager->DeletePanelInfo(Ref<PlayerPanelBase>(this));
  // Leaving the box also leaves the pick, so that the two never disagree.
  if (const Ref<LongShortSelectionManager> selection = m_manager->eSelectionManager;
      selection && mPlayer && selection->containsPlayer(mPlayer)) {
    selection->delPanel(Ref<PlayerPanelBase>(this));
  }
}

void PlayerSellPanel::updateIndexText(bool disp, const std::string& text) {
  if (!eInfo) return;
  // A footballer dropped into the box has no number, yet must still look chosen, hence the second
  // condition.
  eInfo->ChoiceUpdate(disp || m_isInSellBox);
  eInfo->updateIndexText(disp, text);
}

void PlayerSellPanel::setPanelActive(bool active) {
  if (eInfo) eInfo->setPanelActive(active);
}
