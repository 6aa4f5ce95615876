/*
 * Draws one card of the item, shop and medal lists and reports its clicks to the scene that owns
 * it. A SetParam method stores the content and the type and sets mState to Init, and DrawNow then
 * draws the card once and sets mState to None. Each draw begins by hiding the optional parts,
 * after which the method for the type shows what its content needs. Footballer portraits are
 * requested during the draw and put in place by SetFaceImage. The lock set while drawing also
 * decides what OnButtonClick tells the scene.
 */
#include "shop/button_item.h"

#include <algorithm>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/item_stack.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/exchange_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/reward_tables.h"
#include "masterdata/tables/shop_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "shop/item_base_scene.h"
#include "shop/item_messages.h"
#include "shop/item_room.h"
#include "shop/item_shop_dialog.h"
#include "shop/shop_base.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/remaining_time.h"
#include "ui/wait_mark.h"

REGISTER_COMPONENT(ButtonItem);

namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

// A part that a layout leaves out is an empty Ref and is skipped, so callers can name parts
// without testing them.
void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

template <class T>
void Show(const Ref<T>& part, bool shown) {
  if (part) part->node()->SetActive(shown);
}

int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

bool IsTarget(int target_type, const char* constant) { return target_type == Constant(constant); }

}  // namespace

// Content

void ButtonItem::ClearContent() {
  m_itemStack.reset();
  m_shopItemData.reset();
  m_UserShop.reset();
  m_iapShopItemData.reset();
  m_iapShopItemAdditionIds.clear();
  mBuyNum = 0;
  // Makes DrawNow draw again. Each SetParam method clears first and then stores its own content,
  // since the draw methods choose by which pointer is set.
  mState = State::Init;
}

void ButtonItem::SetParamItemStack(const std::shared_ptr<ItemStack>& stack, Type type) {
  ClearContent();
  m_itemStack = stack;
  mType = type;
}

void ButtonItem::SetParamShopItem(const std::shared_ptr<const ShopItemData>& offer,
                                  const std::shared_ptr<UserShop>& user_shop, Type type) {
  ClearContent();
  m_shopItemData = offer;
  m_UserShop = user_shop;
  mType = type;
}

void ButtonItem::SetParamIapShopItem(const std::shared_ptr<const IapShopItemData>& product,
                                     std::vector<std::shared_ptr<const IapShopItemAdditionsData>> additions,
                                     Type type) {
  ClearContent();
  m_iapShopItemData = product;
  m_iapShopItemAdditionIds = std::move(additions);
  mType = type;
}

void ButtonItem::SetParamMedal(const std::shared_ptr<const ExchangeMedalData>& offer) {
  ClearContent();
  m_exchangeMedalData = offer;
  mType = Type::Medal;
  if (offer && !offer->exchange_item.empty()) {
    // The first prize alone decides which picture parts are prepared. An empty list leaves them as
    // they are.
    const int target = offer->exchange_item.front().target_type;
    const bool footballer =
        IsTarget(target, "TARGET_TYPE_PC_FOOTBALLER") || IsTarget(target, "TARGET_TYPE_MAX_FOOTBALLER");
    if (footballer) {
      Show(eRawImageItem, false);
      Show(eRawImagePlayer, false);
    } else if (IsTarget(target, "TARGET_TYPE_ITEM")) {
      Show(eDummyImagePlayer, false);
    }
  }
  Show(e_BaseRemaining, true);
}

void ButtonItem::SetParamAd() {
  ClearContent();
  mType = Type::Ad;
}

std::string ButtonItem::RemainingText(int left) const {
  // In a preview the wording is for the number left after the deal, otherwise for the number still
  // on offer.
  return Utility::StringFormat(
      Text(mIsPreview ? "MSG_SHOP_T_ITEMINFO_LEFT_AFTER" : "MSG_SHOP_T_ITEMINFO_LIMITED_QUANTITY"), left);
}

void ButtonItem::SetParamMedalExchangeCount(int exchange_count) {
  if (!m_exchangeMedalData) return;
  // With a limit of 5 and 2 exchanges made, 3 are left. DrawMedal later reads this number to
  // decide on the lock.
  mExchangeCount = m_exchangeMedalData->limit_number - exchange_count;
  // A limit below 1 means no limit, so no count is shown.
  if (m_exchangeMedalData->limit_number < 1) return Show(e_BaseRemaining, false);
  Show(e_BaseRemaining, true);
  if (e_TextRemaining) {
    e_TextRemaining->SetText(RemainingText(mExchangeCount));
  }
}

void ButtonItem::SetBuyNumLimit(int num) {
  if (!m_shopItemData) return;
  // Kept even if nothing can be shown now, because DrawRemaining passes it in again on a later
  // draw.
  mBuyNum = num;
  if (!e_BaseRemaining || !e_TextRemaining || m_shopItemData->limit_number <= 0 || !m_UserShop) return;
  // With a limit of 10, 4 already bought and 3 chosen, 3 are left. Choosing 8 would give -2, which
  // is shown as 0.
  const int left = std::max(0, m_shopItemData->limit_number - m_UserShop->buy_count - num);
  e_TextRemaining->SetText(RemainingText(left));
}

// Takes over new purchase counts and redraws just the number left, without going through DrawNow.
// Cards that hold no shop offer ignore the call.
void ButtonItem::TakeUserShop(const std::shared_ptr<UserShop>& user_shop) {
  if (!m_shopItemData) return;
  m_UserShop = user_shop;
  DrawRemaining();
}

void ButtonItem::SetTimeIconActive(bool active) { Show(e_TimeIcon, active); }

int ButtonItem::GetItemId() const { return m_itemStack ? m_itemStack->item_id : 0; }

int ButtonItem::GetShopItemId() const { return m_shopItemData ? m_shopItemData->id : 0; }

int ButtonItem::GetExchangeMedalId() const { return m_exchangeMedalData ? m_exchangeMedalData->id : 0; }

// From the left edge of the list's content, which the pivot of each button is placed from.
float ButtonItem::GetPosX() const {
  const Node* content = node()->raw_parent();
  // With an anchor at 0.5, content 800 wide and an offset of 20, the result is 420. Without a
  // parent the width counts as 0 and just the offset remains.
  return node()->anchor_min().x * (content ? content->size().x : 0) + node()->anchored_position().x;
}

// Steps back from the pivot to the card's left edge: at position 420, with a width of 200 and a
// pivot of 0.5, it is 320.
float ButtonItem::GetFocusPosX() const { return GetPosX() - node()->size().x * node()->pivot().x; }

// Fades the sale, bonus and level marks along with the bonus picture. The three nodes have no
// alpha of their own here, so it is set on the graphics found in their children.
void ButtonItem::SetSellAlpha(float alpha) {
  for (const Ref<Node>& part : {eImageSale, eImageBonus, e_SpConditions}) {
    if (!part) continue;
    for (const Ref<platform::Graphic>& graphic : part->GetAllInChildren<platform::Graphic>()) graphic->SetAlpha(alpha);
  }
  if (eRawImageItemDrink) eRawImageItemDrink->SetAlpha(alpha);
  if (e_TextConditions) e_TextConditions->SetAlpha(alpha);
}

void ButtonItem::ResetScale() {
  // Returns to the scale that OnStart read from the layout, which need not be 1.
  if (eButtonItem) eButtonItem->SetLocalScale(m_buttonItemScale);
}

// Lets go of the textures and the portrait but leaves mState alone. A card that was already drawn
// therefore stays without pictures until its state is Init again and DrawNow runs.
void ButtonItem::DeleteTexture() {
  if (eRawImageItem) eRawImageItem->texture.reset();
  DropPortrait();
  if (eRawImagePlayer) eRawImagePlayer->texture.reset();
  if (eRawImageItemDrink) eRawImageItemDrink->texture.reset();
}

void ButtonItem::CreateAvatarImage(int player_id, bool is_bonus) {
  const int id = SubstituteFootballerDataManager::Substitute(player_id, true);
  // Remembered for SetFaceImage, which receives just a texture and could not tell a bonus portrait
  // from the main one.
  m_renderIsBonus = is_bonus;
  // Footballer 1 stands in when the substituted id has no row in the table.
  CreatePortraitAvatar(PcFootballerDataManager::Get(id) ? id : 1);
  RequestPortrait("StatusStandB", RenderPlayer::CameraType::SHOP_ICON, RenderPlayer::ResolutionSize::SIZE_256);
}

// Puts the finished portrait into the bonus picture or the player picture, as m_renderIsBonus
// says. The main portrait also replaces the dummy player.
void ButtonItem::SetFaceImage(const std::shared_ptr<platform::Texture>& texture) {
  if (m_renderIsBonus) {
    if (eRawImageItemDrink) {
      eRawImageItemDrink->texture = texture;
      Show(eRawImageItemDrink, true);
    }
  } else if (eRawImagePlayer) {
    eRawImagePlayer->texture = texture;
    Show(eRawImagePlayer, true);
    Show(eDummyImagePlayer, false);
  }
  // Comes last, when the picture already holds the texture. The portrait is dropped even if the
  // card has no part to show it.
  DropPortrait();
}

// Drawing

void ButtonItem::OnStart() {
  // Must be read before anything scales the button, since ResetScale returns to this value.
  if (eButtonItem) m_buttonItemScale = eButtonItem->local_scale();
  InitObjectActive();
  m_started = true;
}

void ButtonItem::DrawNow() {
  // Before OnStart the call returns without touching mState, so the content stays pending and is
  // drawn by a later call. After a draw the state is None and further calls cost nothing.
  if (mState != State::Init || !m_started) return;
  InitObjectActive();
  switch (mType) {
    case Type::Select:
      DrawSelect();
      break;
    case Type::Use:
      DrawUse(true);
      break;
    case Type::Sell:
      DrawUse(false);
      break;
    case Type::Buy:
      DrawBuy();
      break;
    case Type::Medal:
      DrawMedal();
      break;
    case Type::Ad:
      DrawAd();
      break;
    default:
      break;
  }
  mState = State::None;
}

// Brings a reused card back to a bare state, so marks of its former content do not stay. The lock
// is opened here too, and the draw methods therefore just ever set it.
void ButtonItem::InitObjectActive() {
  for (const Ref<Node>& part : {eImageSale, eImageBonus, e_SpConditions, e_BaseLimitSet, e_BaseRemaining, e_BasePeriod,
                                e_AdPanel, e_HeldMark, e_NoRoomMark})
    Show(part, false);
  Show(eRawImageItemDrink, false);
  Show(eRawImageItem, false);
  Show(eRawImagePlayer, false);
  Show(eTextItemName, false);
  Show(eTextItemNumber, false);
  Show(eTextItemNumberKelo, false);
  if (e_LockImage) e_LockImage->mLocked(false);
}

void ButtonItem::SetName(const std::string& name, bool friendship_format) {
  if (!eTextItemName) return;
  eTextItemName->SetText(Utility::StringFormat(
      Text(friendship_format ? "MSG_FRIENDSHIP_T_ITEMNAME" : "MSG_MEDAL_T_PRIZE_ITEMNAME"), name));
  Show(eTextItemName, true);
}

void ButtonItem::DrawItemPicture(int item_id) {
  // When no image can be set the picture stays hidden, as InitObjectActive left it.
  if (eRawImageItem && GameCommonManager::SetItemImage(eRawImageItem->node(), item_id, true)) {
    Show(eRawImageItem, true);
  }
}

void ButtonItem::DrawProductPicture() {
  if (!eRawImageItem || !m_iapShopItemData) return;
  if (const auto icon = m_iapShopItemData->LoadIcon()) {
    eRawImageItem->texture = icon;
    Show(eRawImageItem, true);
  }
}

// Looks for a picture from the most specific to the most general. A shop offer's own icon wins,
// and otherwise the first entry of the contents decides: a footballer gets a portrait, an item
// gets the exchange's icon or its own, and a MAX footballer gets the portrait of the footballer
// its row names. Other kinds leave the picture hidden.
void ButtonItem::DrawOfferPicture() {
  if (m_shopItemData) {
    // An offer without an icon falls through to its contents.
    if (const auto icon = m_shopItemData->LoadIcon(); icon && eRawImageItem) {
      eRawImageItem->texture = icon;
      return Show(eRawImageItem, true);
    }
  }
  const std::vector<AwardItem> contents =
      m_shopItemData ? std::vector<AwardItem>(m_shopItemData->shop_item_contents_list.begin(),
                                              m_shopItemData->shop_item_contents_list.end())
      : m_exchangeMedalData
          ? std::vector<AwardItem>(m_exchangeMedalData->exchange_item.begin(), m_exchangeMedalData->exchange_item.end())
          : std::vector<AwardItem>{};
  if (contents.empty()) return;
  const AwardItem& first = contents.front();
  if (IsTarget(first.target_type, "TARGET_TYPE_PC_FOOTBALLER")) return CreateAvatarImage(first.target_value, false);
  if (IsTarget(first.target_type, "TARGET_TYPE_ITEM")) {
    if (m_exchangeMedalData) {
      if (const auto icon = m_exchangeMedalData->LoadIcon(); icon && eRawImageItem) {
        eRawImageItem->texture = icon;
        Show(eRawImageItem, true);
        return Show(eDummyImagePlayer, false);
      }
    }
    // The id goes through the substitute table first, so the picture is that of the item standing
    // in for it, if there is one.
    DrawItemPicture(SubstituteItemDataManager::Substitute(first.target_value, true));
    if (m_exchangeMedalData) Show(eDummyImagePlayer, false);
    return;
  }
  if (IsTarget(first.target_type, "TARGET_TYPE_MAX_FOOTBALLER")) {
    MaxFootballerDataManager::LoadIfEmpty();
    if (const auto max = MaxFootballerDataManager::Get(first.target_value))
      CreateAvatarImage(max->pc_footballer_id, false);
  }
}

void ButtonItem::DrawLevelMark(int limit_level) {
  // A limit of 0 or less means no level is required, so no mark is shown.
  if (!e_SpConditions || limit_level <= 0) return;
  Show(e_SpConditions, true);
  if (e_TextConditions) {
    e_TextConditions->SetText(Utility::StringFormat(Text("MSG_SHOP_T_ITEMINFO_LIMITED_LV"), limit_level));
  }
}

// Shows the countdown and returns whether it did, which DrawBuy uses to colour it. In a selection
// an end time that can be parsed is enough, even outside the period, while other cards must be
// within it. In both cases the time remaining must also pass IsInLimitTime.
bool ButtonItem::DrawLimitTime(int time_zone_type, const std::string& start_at, const std::string& end_at,
                               bool is_select) {
  if (!e_BaseLimitSet) return false;
  platform::TimeSpan remaining;
  const bool within = GameStateManager::IsWithinTheTime(time_zone_type, start_at, end_at, remaining);
  platform::DateTime end;
  const bool condition = is_select ? (platform::DateTime::TryParse(end_at, end) || within) : within;
  if (!condition || !GameStateManager::IsInLimitTime(remaining)) return false;
  Show(e_BaseLimitSet, true);
  if (e_TextLimit) {
    e_TextLimit->SetType(RemainingTime::RemainingType::DETAIL_MINUTE, RemainingTime::WarningType::HOUR_1);
    e_TextLimit->SetTime(time_zone_type, end_at, true);
  }
  return true;
}

bool ButtonItem::IsLimitTimeOver() const {
  // A card whose countdown was not shown never counts as over, because the panel has to be active.
  return e_BaseLimitSet && e_BaseLimitSet->active() && e_TextLimit && e_TextLimit->mIsEnd();
}

bool ButtonItem::IsSoldOut() const {
  // With a limit of 3 and 3 bought, 0 are left and the offer is sold out. No limit, or no purchase
  // record, means it is not.
  return m_shopItemData && m_shopItemData->limit_number > 0 && m_UserShop &&
         m_shopItemData->limit_number - m_UserShop->buy_count < 1;
}

void ButtonItem::DrawRemaining() {
  if (!m_shopItemData || !e_BaseRemaining || m_shopItemData->limit_number <= 0 || !m_UserShop) return;
  Show(e_BaseRemaining, true);
  // Writes the text again with the number chosen earlier, so a redraw does not lose it.
  SetBuyNumLimit(mBuyNum);
}

void ButtonItem::DrawRoomMark(const ItemRoom& room) {
  if (room.room) return;
  // Two reasons for no room have separate marks: everything is held already, or the space is
  // missing.
  Show(room.held_all ? e_HeldMark : e_NoRoomMark, true);
}

void ButtonItem::DrawLimitMarks(bool is_select) {
  DrawLevelMark(m_shopItemData->limit_level);
  DrawLimitTime(m_shopItemData->time_zone_type, m_shopItemData->start_at, m_shopItemData->end_at, is_select);
  DrawRemaining();
}

// Runs after the name and picture but before prices, sale and bonus marks, since it would hide
// those again. The player picture is hidden too, and SetFaceImage shows it once a portrait is
// delivered. With `keep_first_price` the first number text is left alone.
void ButtonItem::HideExtras(bool keep_first_price) {
  if (!keep_first_price) Show(eTextItemNumber, false);
  Show(eTextItemNumberKelo, false);
  for (const Ref<Node>& part : {eImageSale, eImageBonus, e_AdPanel}) Show(part, false);
  Show(eRawImagePlayer, false);
  Show(eRawImageItemDrink, false);
}

void ButtonItem::DrawSelect() {
  // Just one kind of content is drawn, with a shop offer first, then a store product, then an
  // owned stack.
  if (m_shopItemData) {
    DrawOfferPicture();
    SetName(m_shopItemData->name, true);
    DrawLimitMarks(true);
    DrawRoomMark(RoomForOne(m_shopItemData->shop_item_contents_list, true));
  } else if (m_iapShopItemData) {
    DrawProductPicture();
    SetName(m_iapShopItemData->name, false);
  } else if (m_itemStack) {
    SetName(GameCommonManager::GetItemName(m_itemStack->item_id), false);
    DrawItemPicture(m_itemStack->item_id);
  }
  HideExtras(false);
}

// Serves both Use and Sell: the picture and name are the same, and `with_count` adds the number
// held for Use.
void ButtonItem::DrawUse(bool with_count) {
  if (!m_itemStack) return;
  DrawItemPicture(m_itemStack->item_id);
  SetName(GameCommonManager::GetItemName(m_itemStack->item_id), false);
  HideExtras(with_count);
  if (with_count && eTextItemNumber) {
    eTextItemNumber->SetText(Utility::StringFormat(Text("MSG_FRIENDSHIP_T_ITEMNUM"), m_itemStack->cnt));
    Show(eTextItemNumber, true);
  }
}

// Shows one bonus of a store product, the first that is not free money. For a list of free money,
// item 7 and item 9 the card shows item 7. If there is nothing but free money, neither the mark
// nor a picture appears. Just the first of the additions is looked at.
void ButtonItem::DrawBonus() {
  if (m_iapShopItemAdditionIds.empty() || !m_iapShopItemAdditionIds.front()) return;
  const int free_money = Constant("FREE_MONEY_ITEM_ID");
  for (const ShopAdditionItem& bonus : m_iapShopItemAdditionIds.front()->shop_addition_items_list) {
    if (IsTarget(bonus.target_type, "TARGET_TYPE_ITEM") && bonus.target_value == free_money) continue;
    Show(eImageBonus, true);
    // The bonus mark stays on even if the layout has no place for the picture.
    if (!eRawImageItemDrink) return;
    Show(eRawImageItemDrink, false);
    // The flag sends the portrait to the bonus picture instead of the main one.
    if (IsTarget(bonus.target_type, "TARGET_TYPE_PC_FOOTBALLER")) return CreateAvatarImage(bonus.target_value, true);
    const int item = SubstituteItemDataManager::Substitute(bonus.target_value, true);
    if (GameCommonManager::SetItemImage(eRawImageItemDrink->node(), item, true)) Show(eRawImageItemDrink, true);
    return;
  }
}

void ButtonItem::DrawBuy() {
  if (m_shopItemData) {
    DrawOfferPicture();
    SetName(m_shopItemData->name, false);
    const bool sold_out = IsSoldOut();
    if (DrawLimitTime(m_shopItemData->time_zone_type, m_shopItemData->start_at, m_shopItemData->end_at, false) &&
        e_TextLimit) {
      // White is written back for offers still on sale, because a reused card may keep the locked
      // colour from a sold-out one.
      e_TextLimit->Get<platform::Text>()->color = sold_out && e_LockImage ? e_LockImage->eLockedColor : Color(1, 1, 1);
    }
    DrawLevelMark(m_shopItemData->limit_level);
    DrawRemaining();
    DrawRoomMark(RoomForOne(m_shopItemData->shop_item_contents_list, true));
    // OnButtonClick reads this lock and reports a locked card instead of starting a purchase.
    if (sold_out && e_LockImage) e_LockImage->mLocked(true);
  } else if (m_iapShopItemData) {
    DrawProductPicture();
    SetName(m_iapShopItemData->name, false);
  }
  HideExtras(false);
  // InitObjectActive does not cover the currency icons, so they are cleared here before the one
  // that fits the cost is shown.
  for (const Ref<Node>& icon : {eImageKpxCoinUp, eImageKpxCoin, eImageClubMoney, eImageMedal}) Show(icon, false);
  Show(e_ImageItem, false);

  Ref<platform::Text> price_text;
  std::string price;
  if (m_shopItemData) {
    const bool sale = mShopScene && mShopScene->IsSaleShopItemData(m_shopItemData->id);
    // A running sale replaces the normal cost, and the sale mark follows the same test, so the two
    // agree.
    const int value = sale ? m_shopItemData->cost_sale_value : m_shopItemData->cost_value;
    Show(eImageSale, sale);
    // The cost type picks both the icon and the text that carries the price. Types 1, 2 and 5 use
    // the first number text and type 3 the second. An unlisted type leaves `price_text` empty, so
    // no price appears.
    switch (m_shopItemData->cost_type) {
      case 1:
        price_text = eTextItemNumber;
        Show(eImageClubMoney, true);
        break;
      case 2:
        price_text = eTextItemNumber;
        Show(eImageKpxCoin, true);
        break;
      case 3:
        price_text = eTextItemNumberKelo;
        Show(eImageMedal, true);
        break;
      case 5:
        price_text = eTextItemNumber;
        // Here the price is paid in an item, named by cost_target_value, and its icon stands in
        // the place of a currency.
        if (const auto paid = ItemDataManager::Get(m_shopItemData->cost_target_value); paid && e_ImageItem) {
          if (const auto icon = paid->LoadIcon()) {
            e_ImageItem->texture = icon;
            Show(e_ImageItem, true);
          }
        }
        break;
      default:
        break;
    }
    price = Utility::StringFormat("{0:N0}", value);
  } else if (m_iapShopItemData) {
    price_text = eTextItemNumberKelo;
    // A store product brings its price as finished text, so it is not formatted as a number.
    price = m_iapShopItemData->price_str;
    DrawBonus();
  }
  if (price_text) {
    price_text->SetText(Utility::StringFormat(Text("MSG_SHOP_T_PRICE"), price));
    Show(price_text, true);
  }
}

void ButtonItem::DrawMedal() {
  if (!m_exchangeMedalData) return;
  DrawOfferPicture();
  SetName(m_exchangeMedalData->name, false);
  DrawLimitTime(m_exchangeMedalData->time_zone_type, m_exchangeMedalData->start_at, m_exchangeMedalData->end_at, false);
  HideExtras(false);
  for (const Ref<Node>& icon : {eImageKpxCoinUp, eImageKpxCoin, eImageClubMoney, eImageMedal}) Show(icon, false);
  Show(e_ImageItem, false);
  if (eTextItemNumber) {
    eTextItemNumber->SetText(
        Utility::StringFormat(Text("MSG_MEDAL_T_EXCHANGERATE01"), m_exchangeMedalData->exchange_num));
    Show(eTextItemNumber, true);
  }
  // Uses the count from SetParamMedalExchangeCount, which must have run before the draw. A limit
  // of 5 with 5 exchanges gives 0, so the count stays visible and the card is locked, except in a
  // preview. A limit of 0 with 3 exchanges gives -3, and neither branch applies: there is no count
  // and no lock.
  if (mExchangeCount > 0) {
    Show(e_BaseRemaining, true);
  } else if (m_exchangeMedalData->limit_number > 0) {
    Show(e_BaseRemaining, true);
    if (e_LockImage && !mIsPreview) e_LockImage->mLocked(true);
  }
  if (e_BasePeriod && m_exchangeMedalData->exchange_type > 0) {
    Show(e_BasePeriod, true);
    if (e_TextPeriod) e_TextPeriod->SetText(m_exchangeMedalData->PeriodMessageId());
  }
  DrawLevelMark(m_exchangeMedalData->limit_level);
  DrawRoomMark(RoomForOne(m_exchangeMedalData->exchange_item, true));
}

void ButtonItem::DrawAd() {
  AdRewardsDataManager::LoadIfEmpty();
  // The card shows the first award of reward row 1, and it gets a picture and name just if that
  // award is an item.
  const auto reward = AdRewardsDataManager::Get(1);
  if (reward && !reward->award_item_list.empty() &&
      IsTarget(reward->award_item_list.front().target_type, "TARGET_TYPE_ITEM")) {
    const int item = SubstituteItemDataManager::Substitute(reward->award_item_list.front().target_value, true);
    DrawItemPicture(item);
    if (const auto row = ItemDataManager::Get(item)) SetName(row->name, false);
  }
  Show(e_AdPanel, true);
  HideExtras(false);
  // HideExtras has just hidden this panel with the other extras, so it has to be shown after that
  // call.
  Show(e_AdPanel, true);
  for (const Ref<Node>& icon : {eImageKpxCoinUp, eImageKpxCoin, eImageClubMoney, eImageMedal}) Show(icon, false);
  Show(e_ImageItem, false);
}

// Reports to whichever scenes are set, each tested by itself. A locked card sends the scene a
// message key instead of its content.
void ButtonItem::OnButtonClick() {
  Sound::PlayDecideSE();
  // A wait that the card's deal leads to shows its mark over the card.
  wait_mark::StandOver(node());
  if (mItemScene && m_itemStack) mItemScene->OnButtonClick(m_itemStack);
  if (mShopScene) {
    if (e_LockImage && e_LockImage->mLocked()) {
      // Offers paid with an item, cost type 5, have their own message for the lock.
      mShopScene->OnButtonClickLock(m_shopItemData && m_shopItemData->cost_type == 5 ? "MSG_ERROR_72" : "MSG_ERROR_76");
    } else if (IsAdType()) {
      mShopScene->OnButtonClickAd();
    } else {
      // At most one of the two is set, since each SetParam method clears both before storing its
      // own. The scene can tell from that which kind of purchase it is.
      mShopScene->OnButtonClick(m_shopItemData, m_iapShopItemData);
    }
  }
  if (mMedalScene) {
    if (e_LockImage && e_LockImage->mLocked()) {
      mMedalScene->OnButtonClickLock("MSG_ERROR_72");
    } else if (m_exchangeMedalData) {
      mMedalScene->OnButtonClickMedal(m_exchangeMedalData);
    }
  }
}
