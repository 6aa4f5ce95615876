/*
 * Fills one row of an offer with either a footballer or an item stack, and opens the footballer's
 * profile from it. The SetTradeCondition overloads store what the row stands for, then show the
 * matching block and hide the other. For a footballer, the row's own record feeds both fillPlayer
 * and the profile window, and a name changed there comes back through a callback that redraws the
 * row. m_profileType links these steps: it decides which name is shown and how the window opens.
 */
#include "social/trade_condition_panel.h"

#include <utility>

#include "avatar/avatar_controller.h"
#include "core/game_common_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "platform/ui/button.h"
#include "platform/ui/if_present.h"
#include "platform/ui/text.h"
#include "social/canvas_trade.h"
#include "social/trade.h"
#include "social/trade_player_info.h"
#include "social/trade_records.h"
#include "squad/profile/profile_window.h"

REGISTER_COMPONENT(TradeConditionPanel);

namespace {

using ProfileType = ProfileWindow::Type;

std::string Text(const char* key) { return TextDataManager::Change(key); }

template <class... Args>
std::string Format(const char* key, const Args&... args) {
  // Looks the text up by its key first, then puts the arguments into its placeholders.
  return Utility::StringFormat(Text(key), args...);
}

}  // namespace

void TradeConditionPanel::OnEnable() {
  platform::SetText(e_TextPlayerLevel, Text("MSG_COMMON_T_LEVEL"));
  // The button is set here too, so that a row not yet filled shows it as not interactable.
  updateProfileButton();
}

void TradeConditionPanel::OnDestroy() {
  // An item row, or one whose footballer got no avatar, has nothing to clean up.
  if (m_avatar) m_avatar->CleanAvatar(PlayerAvatar::AvatarController::AccessFlag::Normal);
  m_tradeOwnedFootballerData = nullptr;
}

void TradeConditionPanel::SetTradeCondition(const std::shared_ptr<TradePlayerInfo>& trade_player_info,
                                            const std::shared_ptr<OtherUser>& other_user, bool reload) {
  // Without reload the first content stays: null, or a row already holding a footballer or item,
  // changes nothing. With reload even null goes through, which drops the footballer and makes
  // fillPlayer hide his block.
  if (!reload && (!trade_player_info || m_tradePlayerInfo || m_tradeItem)) return;
  m_tradePlayerInfo = trade_player_info;
  m_tradeOwnedFootballerData = nullptr;
  if (trade_player_info && trade_player_info->IsOwnedFootballer()) {
    const auto& source = trade_player_info->GetOwnedFootballerData();
    m_tradeOwnedFootballerData = std::make_shared<OwnedFootballerData>(source->id, source->user_id,
                                                                       source->footballer_type, source->footballer_id);
    // The constructor takes just the four identifying values; the level and the other parameters
    // follow with this copy.
    m_tradeOwnedFootballerData->ParamCopyFrom(source);
    m_profileType = static_cast<int>(ProfileType::TRADE);
  } else if (trade_player_info && trade_player_info->IsUserBox()) {
    // The result may be null, for example when the box entry is no footballer. The row then hides
    // the player block and its profile button does not respond.
    m_tradeOwnedFootballerData = TradeUtil::CreateOwnedFootballerData(trade_player_info->GetUserBox(), other_user);
    if (m_tradeOwnedFootballerData) m_tradeOwnedFootballerData->other_can_trade = 1;
    m_profileType = static_cast<int>(ProfileType::PRESENT_BOX);
  }
  const auto& copy = m_tradeOwnedFootballerData;
  // The profile window works on the Player component found on the avatar's node. If there is no
  // avatar or no such component, m_player stays null and OnClickProfile returns at once.
  if (!m_player && copy) {
    if (!m_avatar) m_avatar = copy->CreateAvatar(node(), other_user, false, 0);
    if (m_avatar) m_player = m_avatar->node()->Get<Player>();
    if (m_player) m_player->m_OwnedFootballerID = copy->id;
  }
  if (m_player && copy) m_player->mUserFootballerName = copy->other_user_footballer_name;
  // Id 0 is a record made for showing: a present-box entry, or the other club's footballer by its master id.
  if (copy) m_profileType = static_cast<int>(copy->id == 0 ? ProfileType::TRADE_OPPONENT : ProfileType::TRADE);
  // Must come after m_profileType is settled, because the choice of name in fillPlayer reads it.
  fillPlayer();
  platform::SetShown(e_ObjItemInfo, false);
  updateProfileButton();
}

void TradeConditionPanel::fillPlayer() {
  const auto& footballer = m_tradeOwnedFootballerData;
  const auto master = footballer ? footballer->commonData : nullptr;
  // Without master data there is no name, flag or position to show, so the whole block is hidden
  // and its old contents are left as they are.
  if (!master) return platform::SetShown(e_ObjPlayerInfo, false);
  if (e_ObjPlayerFlag) GameCommonManager::SetNationalityImage(e_ObjPlayerFlag, master->nationality_id, true);
  if (e_ObjPlayerPosition) GameCommonManager::SetPositionImage(e_ObjPlayerPosition, master->position_id);
  // The result of setting the image decides whether the node is active, so a footballer without a
  // specialty picture shows no empty frame.
  if (e_ObjPlayerSpecialty)
    e_ObjPlayerSpecialty->SetActive(
        GameCommonManager::SetRarityShortImage(e_ObjPlayerSpecialty, master->other_pc_footballers_specialty_id));
  if (e_ObjPlayerRarity) GameCommonManager::SetRareStarImage(e_ObjPlayerRarity, master->rarity_id);
  platform::SetText(e_TextPlayerLevelValue, Format("MSG_COMMON_T_LEVELNUM", footballer->level));
  platform::SetText(e_TextPlayerLevelLimit, Format("MSG_TRADE_T_LIMITUPPER", footballer->limit_break));
  platform::SetShown(e_TextPlayerLevelLimit, false);
  // The name given by the owner is used for a real owned footballer, type TRADE, when it is not
  // empty. A record with id 0 has type TRADE_OPPONENT and shows the master name.
  const bool own_name =
      m_profileType == static_cast<int>(ProfileType::TRADE) && !footballer->other_user_footballer_name.empty();
  platform::SetText(e_TextPlayerNameAndYear,
                    Format("MSG_COMMON_T_PLAYERNAME", own_name ? footballer->other_user_footballer_name : master->name,
                           master->playing_year));
  platform::SetText(e_TextPlayerParameter, Format("MSG_TRADE_T_PLAYERPOWER", footballer->GetTotal()));
  platform::SetText(e_TextPlayerAwake, Format("MSG_COMMON_T_PLAYER_AWAKE", footballer->awake_level));
  // An awake level of 0 hides the text; from 1 on it is shown.
  platform::SetShown(e_TextPlayerAwake, footballer->awake_level > 0);
  platform::SetShown(e_ObjPlayerInfo, true);
}

void TradeConditionPanel::SetTradeCondition(const std::shared_ptr<UserTradeItem>& trade_item) {
  // There is no reload for items: once the row holds a footballer or an item, another item is
  // ignored.
  if (!trade_item || m_tradePlayerInfo || m_tradeItem) return;
  m_tradeItem = trade_item;
  platform::SetShown(e_ObjPlayerInfo, false);
  if (e_ObjItemImage)
    e_ObjItemImage->SetActive(GameCommonManager::SetItemImage(e_ObjItemImage, trade_item->item_id, true));
  const auto item = ItemDataManager::Get(trade_item->item_id);
  // An item id without a master row gives an empty name, while the count is still shown.
  platform::SetText(e_TextItemName, item ? item->name : std::string());
  platform::SetText(e_TextItemNum, Format("MSG_COMMON_T_ITEMNUM", trade_item->item_count));
  platform::SetShown(e_ObjItemInfo, true);
  updateProfileButton();
}

void TradeConditionPanel::SetVisibleCancelButton(bool is_visible) { platform::SetShown(e_ObjCancelButton, is_visible); }

// An item row has no profile, and shows its item block in the profile button's place.
void TradeConditionPanel::updateProfileButton() {
  if (!e_ButtonProfile) return;
  // A row with neither footballer nor item keeps the button visible but inert; once m_tradeItem is
  // set, the next line hides it altogether.
  e_ButtonProfile->SetInteractable(m_tradeOwnedFootballerData != nullptr);
  e_ButtonProfile->node()->SetActive(!m_tradeItem);
}

void TradeConditionPanel::OnClickProfile() {
  if (!m_player || !m_tradeOwnedFootballerData) return;
  // Over another club's information the trade window lies over a profile's place.
  const Ref<ProfileWindow> window = ProfileWindow::InstantiateProfileWindow(node());
  if (!window) return;
  Sound::PlayDecideSE();
  // The Player is brought up to date on each click, before Init hands it to the window, so that
  // the profile shows the row's present record.
  m_player->mPositionID = ProfileWindow::BENCH_POSISION_ID;
  m_player->SetParameter(m_tradeOwnedFootballerData);
  // The skills come from the master record and are set separately from the parameters; without
  // that record they are left untouched.
  if (const auto& master = m_tradeOwnedFootballerData->pcData) {
    m_player->SetSkill(master->skill_id1, master->skill_id2, master->skill_id3, master->setplay_skill_id,
                       master->passive_skill_id);
  }
  const auto type = static_cast<ProfileType>(m_profileType);
  window->node()->SetActive(true);
  // The callback ends the visit to the profile. A null `changed` skips the renaming, but the
  // window is deleted either way. The new name goes into the row's copy before fillPlayer, which
  // reads it from there.
  window->Init(m_player, Bind([this, window](const Ref<Player>& changed) {
                 if (changed && m_tradeOwnedFootballerData) {
                   m_tradeOwnedFootballerData->other_user_footballer_name = changed->mUserFootballerName;
                   fillPlayer();
                 }
                 ProfileWindow::DeleteProfileWindow(window);
               }),
               type, nullptr, true, nullptr, type == ProfileType::TRADE ? m_tradeOwnedFootballerData : nullptr);
}

void TradeConditionPanel::OnClickCancel() {
  // A click counts only while the trade window is in state NONE; in any other state the offer
  // stays as it is, and no sound plays.
  if (!m_canvasTrade || m_canvasTrade->state() != CanvasTrade::State::NONE) return;
  Sound::PlayCancelSE();
  // The row clears none of its own fields here and leaves the removal to the trade window.
  m_canvasTrade->RemoveMyCondition(this);
}
