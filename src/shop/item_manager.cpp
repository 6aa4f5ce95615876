/*
 * Runs one item-use operation at a time: it fetches the stacks of a category, picks one, asks the
 * user, sends the use and reports a bool to the caller. ItemUse and ItemUseCategory start it, and
 * CallbackMessage takes the operation's replies and leads to the next dialog or to End. The item,
 * category and callback of the operation are static, so lambdas that capture nothing can still
 * finish it, while the fetched stacks belong to the single instance. The caller waits for that one
 * callback, so a dialog answer must either carry the operation on or reach End.
 */
#include "shop/item_manager.h"

#include <array>

#include "api/network_define.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/exchange_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/text.h"
#include "services/rewarded_ads_manager.h"
#include "shop/item_dialog.h"
#include "shop/item_messages.h"
#include "shop/item_use_messages.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(ItemManager);

namespace {

using ButtonType = BaseDialog::ButtonType;
using Result = BaseDialog::Result;
using Stacks = std::vector<std::shared_ptr<ItemStack>>;
// The item dialog answers with its own Result enum, not the BaseDialog::Result that the alias
// above names, so its answers are compared with this value.
constexpr int kItemDialogUse = static_cast<int>(ItemDialog::Result::Use);

std::string Text(const char* key) { return TextDataManager::Change(key); }

std::string NameOf(int item_id) {
  const auto item = ItemDataManager::Get(item_id);
  return item ? item->name : std::string();
}

// Passes on only the number of the pressed button; the dialog itself is dropped. An empty `answer`
// is allowed and means that nothing follows.
void Message(const std::string& text, ButtonType buttons, std::function<void(int)> answer) {
  DialogManager::GetInstance()->CallAppliDialogBase(
      text, buttons,
      [answer = std::move(answer)](Ref<Dialog>, int result) {
        if (answer) answer(result);
      },
      true, {}, false, platform::TextAlign::Top);
}

// Only items for a match have the advert as a substitute, and only while the ads service exists
// and has a stamina advert active.
bool AdvertOffered(const ItemData& item) {
  const auto ads = RewardedAdsManager::mInstance();
  return item.category == ItemCategoryId::FOR_MATCH && ads && ads->IsActive(AD_TYPE::STAMINA);
}

// The advert may have gone between the question and the answer, and it may fail to play or to be reported; each of
// these ends the operation, so that the match start or the raid that waits for it goes on.
void ShowStaminaAdvert(const std::function<void(bool)>& end) {
  const auto ads = RewardedAdsManager::mInstance();
  if (!ads || !ads->IsActive(AD_TYPE::STAMINA)) return end(false);
  ads->ShowAd(AD_TYPE::STAMINA, [end] { end(true); }, [end] { end(false); });
}

}  // namespace

Ref<ItemManager> ItemManager::GetInstance() {
  if (!m_instance) m_instance = Node::Create("ItemManager")->Add<ItemManager>();
  return m_instance;
}

void ItemManager::End(bool success) {
  // The slot is emptied before the call. A callback that starts another item use can therefore
  // store its own callback without losing it here, and a second End finds nothing to call.
  if (const Callback callback = std::exchange(mCallback, nullptr)) callback(success);
}

// Fetching and choosing

void ItemManager::GetItemStacks(ItemCategoryId category, Callback callback) {
  const auto manager = GetInstance();
  // This fetch has a callback slot of its own, so it does not touch the callback of a running item
  // use.
  manager->mGetItemStackCallback = std::move(callback);
  const int id = static_cast<int>(category);
  // Category 0 is sent as no category at all, which asks for all items; the session update below
  // is told the same.
  Network::Send<Network::MessageGetUserItemStacks>(
      [manager, id](Network::Message& reply) {
        const auto stacks = reply.As<Network::MessageGetUserItemStacks>();
        if (reply.mIsSuccess && stacks) {
          manager->mItems = stacks->mItems;
          GameStateManager::mItemStack.UpdateData(stacks->mItems, id == 0 ? std::nullopt : std::optional(id));
        }
        // Called on failure too, and on success only after the session has the new stacks, so the
        // callback can read them there. Emptying the slot first lets it start another fetch.
        if (const Callback done = std::exchange(manager->mGetItemStackCallback, nullptr)) done(reply.mIsSuccess);
        return reply.mIsSuccess;
      },
      id == 0 ? std::nullopt : std::optional(id));
}

// Picks the stack to spend. When no entry fits, `list` is emptied and refilled with count-0
// entries of the category, and one of those is returned; null means that the master data has no
// item of the category either. Callers must check `cnt` before a use.
std::shared_ptr<ItemStack> ItemManager::ChooseStack(Stacks& list, ItemCategoryId category, bool only_category) const {
  // Tickets skip the ranking below: the first fetched stack is taken, or else one is built from
  // mItemId and the session's count, so mItemId must already name the ticket.
  if (category == ItemCategoryId::EXP_UP_TICKET) {
    if (!list.empty()) return list.front();
    return std::make_shared<ItemStack>(mItemId, GameStateManager::HaveItemStack(mItemId));
  }
  // Items that can be neither given nor traded go first.
  for (const auto& [present, trade] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 1}}) {
    // Each pass walks the whole list for one pair of flags, so the flags outrank the position.
    // With A (can be given, not traded) before B (can be traded, not given), the second pass
    // returns B although A stands first.
    for (const auto& stack : list) {
      if (!stack || (only_category && stack->category != static_cast<int>(category))) continue;
      const auto item = ItemDataManager::Get(stack->item_id);
      if (item && (item->other_can_present != 0) == (present != 0) && (item->other_can_trade != 0) == (trade != 0)) {
        return stack;
      }
    }
  }
  // None held: an item of the category, with a count of 0, names what the shop sells.
  list.clear();
  for (int index = 0; index < ItemDataManager::GetItemCountFromCategoryID(category); ++index) {
    if (const auto item = ItemDataManager::GetItemFromCategoryID(category, index)) {
      list.push_back(std::make_shared<ItemStack>(item->id, 0));
    }
  }
  if (list.empty()) return nullptr;
  std::shared_ptr<ItemStack> chosen = list.front();
  const auto both = [](const std::shared_ptr<ItemStack>& stack) {
    const auto item = ItemDataManager::Get(stack->item_id);
    return item && item->other_can_present != 0 && item->other_can_trade != 0;
  };
  // Moves on to each later item that can be given, and stops once the chosen one can be both given
  // and traded. With (give, trade) flags of (0,1), (1,0), (1,1), (1,0) the choice goes from the
  // first to the second to the third, and the fourth is not looked at.
  for (size_t i = 1; i < list.size() && !both(chosen); ++i) {
    const auto item = ItemDataManager::Get(list[i]->item_id);
    if (item && item->other_can_present != 0) chosen = list[i];
  }
  return chosen;
}

std::shared_ptr<ItemStack> ItemManager::GetUseItemCategory(ItemCategoryId category) {
  const auto manager = GetInstance();
  // The session's stacks are used only while nothing has been fetched; a list that is set, even an
  // empty one, is used as it stands. It can hold several categories, hence the filter in the call
  // below.
  if (!manager->mItems) manager->mItems = GameStateManager::mItemStack.mValue().values();
  return manager->ChooseStack(*manager->mItems, category, true);
}

// The item-use operation

void ItemManager::ItemUse(int item_id, Callback callback) {
  // Set before the fetch, since ChooseStack falls back on it for a ticket when the reply lists no
  // stack.
  mItemId = item_id;
  const auto item = ItemDataManager::Get(item_id);
  ItemUseCategory(item ? item->category : ItemCategoryId::NONE, std::move(callback));
}

void ItemManager::ItemUseCategory(ItemCategoryId category, Callback callback) {
  mCategoryId = category;
  // Stored before the request goes out, because the reply ends the operation through this slot.
  mCallback = std::move(callback);
  const auto manager = GetInstance();
  Network::Send<Network::MessageGetUserItemStacks>(
      [manager](Network::Message& reply) { return manager->CallbackMessage(reply); }, static_cast<int>(category));
}

void ItemManager::ItemUseDialogDraw() {
  // ChooseStack may rewrite the list, so it works on a copy, which is then stored back. No
  // category filter is needed, as the fetch was for this category.
  Stacks list = mItems.value_or(Stacks{});
  const auto stack = ChooseStack(list, mCategoryId, false);
  mItems = list;
  if (!stack) return End(false);
  // From here on the chosen item is the operation's item: the shortage, shop, result and ticket
  // questions all read mItemId.
  mItemId = stack->item_id;
  // A ticket is shown in the item dialog even with a count of 0; the shortage is raised only after
  // the user presses Use.
  if (mCategoryId == ItemCategoryId::EXP_UP_TICKET) {
    const auto shown = DialogManager::GetInstance()->CallItemUseSell(ItemDialog::ButtonType::UseClose, *stack,
                                                                     Bind([this, stack](Ref<Dialog>, int result) {
                                                                       if (result != kItemDialogUse) return End(false);
                                                                       if (stack->cnt < 1) return NoItemDialog();
                                                                       CheckItemUse(stack);
                                                                     }),
                                                                     nullptr);
    // With no dialog there is no answer to wait for, so the operation ends here.
    if (!shown) End(false);
    return;
  }
  if (stack->cnt < 1) return NoItemDialog();
  UseSelectDialog(stack);
}

// Yes goes on to the checks in CheckItemUse, the advert meets the cost without spending the item,
// and closing or No ends with false.
void ItemManager::UseSelectDialog(const std::shared_ptr<ItemStack>& stack) {
  const auto item = stack ? ItemDataManager::Get(stack->item_id) : nullptr;
  if (!item) return End(false);
  const std::string text =
      stack->category == static_cast<int>(ItemCategoryId::FOR_MATCH)
          ? Utility::StringFormat(Text("MSG_MATCH_BEFORE_D_USE_ITEM_CHECK1"), item->name, stack->cnt)
          : std::string();
  const bool advert = AdvertOffered(*item);
  Message(text, advert ? ButtonType::YesNoAdClose : ButtonType::YesNoClose, Bind([this, stack](int result) {
            if (result == static_cast<int>(Result::Ad)) {
              ShowStaminaAdvert(&ItemManager::End);
            } else if (result == static_cast<int>(Result::Yes)) {
              CheckItemUse(stack);
            } else {
              End(false);
            }
          }));
}

// Here Yes leads to the shop rather than to a use, while the advert can still meet the cost.
void ItemManager::NoItemDialog() {
  const auto item = ItemDataManager::Get(mItemId);
  const bool advert = item && AdvertOffered(*item);
  Message(Utility::StringFormat(Text("MSG_TEAMTRAINING_D_NOITEM"), NameOf(mItemId)),
          advert ? ButtonType::YesNoAdClose : ButtonType::YesNoClose, Bind([this](int result) {
            if (result == static_cast<int>(Result::Ad)) {
              ShowStaminaAdvert(&ItemManager::End);
            } else if (result == static_cast<int>(Result::Yes)) {
              ItemShopDraw();
            } else {
              End(false);
            }
          }));
}

// A purchase does not resume the use: when the shop closes the operation ends with false, and the
// caller must start again to spend what was bought.
void ItemManager::ItemShopDraw() {
  ItemShop(ItemShopDialog::DrawType::ITEM, mItemId, [](bool) { End(false); });
}

// True means that a request was sent and CallbackMessage goes on from there. False means that a
// refusal is on screen and ends the operation once answered, so the caller must not call End as
// well.
bool ItemManager::CheckItemUse(const std::shared_ptr<ItemStack>& stack) {
  const auto item = stack ? ItemDataManager::Get(stack->item_id) : nullptr;
  const auto refuse = [](const std::string& text) { Message(text, ButtonType::Ok, [](int) { End(false); }); };
  if (!item) {
    refuse("");
    return false;
  }
  switch (item->category) {
    case ItemCategoryId::FOR_TRAINING:
      refuse(Text("MSG_ITEM_D_TRAINING_SUPPLEMENT_DISCONTINUATION_NOTICE"));
      return false;
    case ItemCategoryId::FOR_MATCH: {
      const auto& user = GameStateManager::mUserData.mValue();
      const auto level = user ? ClubLevelDataManager::Get(user->level) : nullptr;
      // A full gauge refuses the use before anything is sent: with a maximum of 5, a club with 5
      // points is refused and one with 4 goes on. A missing user or level row is refused in the
      // same way.
      if (!user || !level || user->match_point >= level->match_point_max) {
        refuse(Text("MSG_ITEM_D_COSTCHEAK2"));
        return false;
      }
      Network::Send<Network::MessageUseItem>(Bind(&ItemManager::CallbackMessage), stack->item_id);
      return true;
    }
    case ItemCategoryId::EXP_UP_TICKET: {
      ExperienceTicketsDataManager::LoadIfEmpty();
      const auto ticket = ExperienceTicketsDataManager::GetItemId(stack->item_id);
      // A ticket without a row in the table is treated like an obsolete one.
      if (!ticket || ticket->IsObsolete()) {
        refuse(Text("MSG_ITEM_D_EXP_BOOTS_DISCONTINUATION_NOTICE"));
        return false;
      }
      // The first try carries neither the rewriting nor the forcing flag; the server's status then
      // decides whether one of the two questions is put.
      Network::Send<Network::MessageUseExpTicket>(Bind(&ItemManager::CallbackMessage), stack->item_id, std::nullopt,
                                                  std::nullopt);
      return true;
    }
    default:
      refuse("");
      return false;
  }
}

// Reports a successful use. The caller hears true only after the user has closed this message.
void ItemManager::ItemUseDialog(int item_id) {
  const auto item = ItemDataManager::Get(item_id);
  const bool named =
      item && (item->category == ItemCategoryId::EXP_UP_TICKET || item->category == ItemCategoryId::FOR_MATCH);
  Message(named ? Utility::StringFormat(Text("MSG_COMMON_D_USEITEM"), item->name) : std::string(), ButtonType::Ok,
          [](int) { End(true); });
}

// Tells the replies apart by their type. It returns false when a failed reply ends the operation
// at once, or for a type it does not know; a refusal that gets its own dialog counts as handled
// and returns true, with End left to that dialog.
bool ItemManager::CallbackMessage(Network::Message& message) {
  if (const auto stacks = message.As<Network::MessageGetUserItemStacks>()) {
    if (!message.mIsSuccess) {
      End(false);
      return false;
    }
    mItems = stacks->mItems;
    GameStateManager::mItemStack.UpdateData(stacks->mItems, stacks->Category);
    ItemUseDialogDraw();
    return true;
  }
  if (message.As<Network::MessageUseItem>()) {
    if (message.mIsSuccess) {
      ItemUseDialog(mItemId);
      return true;
    }
    if (message.mStatusCode == Network::StatusCode::ITEM_NEED_NOT_BE_USED) {
      const auto item = ItemDataManager::Get(mItemId);
      const bool match = item && item->category == ItemCategoryId::FOR_MATCH;
      DialogManager::GetInstance()->CallAppliDialogError(
          match ? Text("MSG_ITEM_D_COSTCHEAK2") : std::string(), ButtonType::OkClose,
          [](Ref<Dialog>, int) { End(false); }, message.mStatusCode);
      return true;
    }
    End(false);
    return false;
  }
  if (const auto ticket = message.As<Network::MessageUseExpTicket>()) {
    if (message.mIsSuccess) {
      ItemUseDialog(mItemId);
      // Overwrites the code of an earlier refusal, so the next ticket does not take over its
      // answered question.
      mUseTicketResultCode = message.mStatusCode;
      return true;
    }
    // The previous code tells which question was already answered with yes. If REWRITING_TICKET
    // comes first and ITEM_NOT_USE_BEFORE_MAINTENANCE second, `previous` is the former, and the
    // next request carries both flags; otherwise the server could ask the first question again.
    const Network::StatusCode previous = std::exchange(mUseTicketResultCode, message.mStatusCode);
    if (message.mStatusCode == Network::StatusCode::REWRITING_TICKET) {
      AskRewriting(previous == Network::StatusCode::ITEM_NOT_USE_BEFORE_MAINTENANCE);
      return true;
    }
    if (message.mStatusCode == Network::StatusCode::ITEM_NOT_USE_BEFORE_MAINTENANCE) {
      AskBeforeMaintenance(ticket->GetMaintenanceStartAt(), previous == Network::StatusCode::REWRITING_TICKET);
      return true;
    }
    End(false);
    return false;
  }
  return false;
}

// A ticket replaces only a boost of its own type, so the type selects which field of the user is
// read. An unknown ticket, a missing user or another type gives 0.
int ItemManager::RunningBoostOf(int ticket_item_id) {
  ExperienceTicketsDataManager::LoadIfEmpty();
  const auto ticket = ExperienceTicketsDataManager::GetItemId(ticket_item_id);
  const auto& user = GameStateManager::mUserData.mValue();
  if (!ticket || !user) return 0;
  if (ticket->experience_type == ExperienceType::UNION) return user->guild_point_item_id;
  if (ticket->experience_type == ExperienceType::CLUB) return user->club_exp_item_id;
  return 0;
}

// A boost of the same kind is running: replace it? The forcing of an earlier maintenance question is kept.
void ItemManager::AskRewriting(bool forcing) {
  // The running boost is named first, then the ticket that would replace it.
  Message(Utility::StringFormat(Text("MSG_ITEM_D_UPTIMERESET_ASK"), NameOf(RunningBoostOf(mItemId)), NameOf(mItemId)),
          ButtonType::YesNoClose, Bind([this, forcing](int result) {
            if (result != static_cast<int>(Result::Yes)) return End(false);
            Network::Send<Network::MessageUseExpTicket>(Bind(&ItemManager::CallbackMessage), mItemId, 1,
                                                        forcing ? std::optional(1) : std::nullopt);
          }));
}

// A maintenance starts soon: use it all the same? The rewriting of an earlier question is kept.
void ItemManager::AskBeforeMaintenance(int minutes, bool rewriting) {
  Message(Utility::StringFormat(Text("MSG_ITEM_D_USE_MAINTECHECK"), minutes, NameOf(mItemId)), ButtonType::YesNoClose,
          Bind([this, rewriting](int result) {
            if (result != static_cast<int>(Result::Yes)) return End(false);
            Network::Send<Network::MessageUseExpTicket>(Bind(&ItemManager::CallbackMessage), mItemId,
                                                        rewriting ? std::optional(1) : std::nullopt, 1);
          }));
}

// Whatever happens in the shop, the caller hears false: purchases reach it through the session.
void ItemManager::ItemShop(ItemShopDialog::DrawType drawType, int shop_item_id, Callback callback) {
  // Copied into each way out below, so the caller's callback stays alive until the shop closes; an
  // empty callback is allowed.
  const auto closed = [callback] {
    if (callback) callback(false);
  };
  const auto open = [drawType, shop_item_id, closed] {
    DialogManager::GetInstance()->CallShopListDialog(drawType, shop_item_id, [closed](Ref<Dialog>, int) { closed(); });
  };
  // This type goes through another step first, which gets both ways on: `open` leads to the shop,
  // `closed` answers the caller without it.
  if (drawType == ItemShopDialog::DrawType::KELO_POINT) return ItemShopDialog::ShowYoungProtectIfNeed(open, closed);
  open();
}
