// What the item box does with an item that the player chose to use.

#include "api/command.h"
#include "api/message.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/exchange_tables.h"
#include "masterdata/tables/skill_ball_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "shop/item_base_scene.h"
#include "shop/item_manager.h"
#include "shop/item_use_messages.h"
#include "training/skill_ball_dialog.h"
#include "ui/base_dialog.h"
#include "ui/controls/profile_info.h"
#include "ui/dialog_manager.h"

namespace {

using ButtonType = BaseDialog::ButtonType;
using StatusCode = Network::StatusCode;

// Looks the key up again on each call, so no text is kept between one window and the next.
std::string Text(const char* key) { return TextDataManager::Change(key); }
template <class... Args>
std::string Formatted(const char* key, const Args&... args) {
  // The looked-up text serves as the format string, so its placeholders must match the arguments
  // in number and order.
  return Utility::StringFormat(Text(key), args...);
}

// An id without a row gives an empty name, so callers can put the result straight into a message.
std::string ItemName(int item_id) {
  const auto item = ItemDataManager::Get(item_id);
  return item ? item->name : std::string();
}

// The points that the player has spent on the footballer's abilities.
int StoredPoints(const OwnedFootballerData& footballer) {
  // The total includes the bonus points, so they are taken off: a total of 30 with a bonus of 10
  // leaves 20 to reset.
  return footballer.GetParamTotal() - footballer.ability_bonus_point;
}

// The order is the slot order used throughout: indices 0 to 2 are the ordinary skills, 3 the set
// play and 4 the passive skill. It must match BallsOf and the index that the slot dialog gives. A
// zero means an empty slot.
std::array<int, 5> SkillsOf(const OwnedFootballerData& footballer) {
  return {footballer.skill_id1, footballer.skill_id2, footballer.skill_id3, footballer.setplay_skill_id,
          footballer.passive_skill_id};
}

// Runs parallel to SkillsOf: entry i is the ball item behind the skill in slot i. Changing the
// order of one without the other would name or remove the wrong ball.
std::array<int, 5> BallsOf(const OwnedFootballerData& footballer) {
  return {footballer.skill_ball_item_id1, footballer.skill_ball_item_id2, footballer.skill_ball_item_id3,
          footballer.setplay_skill_ball_item_id, footballer.passive_skill_ball_item_id};
}

// Follows the order of the owned collection, which decides both how the candidates are listed and
// which copy useSkillBall picks. The entries are the shared objects themselves, not copies.
std::vector<std::shared_ptr<OwnedFootballerData>> OwnedInOrder() {
  std::vector<std::shared_ptr<OwnedFootballerData>> owned;
  for (const auto& footballer : GameStateManager::mOwnedFootballerData.mValue().values()) {
    // Empty entries are dropped here, which lets the callers dereference each footballer without a
    // check of their own.
    if (footballer) owned.push_back(footballer);
  }
  return owned;
}

// The rarity ceiling of each kind of reset item.
const char* CeilingOf(ItemCategoryId category) {
  switch (category) {
    case ItemCategoryId::STATUS_RESET:
      return "MISANGA_RESET_STATUS_FOOTBALLER_RARITY_SEVEN";
    case ItemCategoryId::STATUS_RESET6:
      return "MISANGA_RESET_STATUS_FOOTBALLER_RARITY_SIX";
    case ItemCategoryId::STATUS_RESET5:
      return "MISANGA_RESET_STATUS_FOOTBALLER_RARITY_FIVE";
    // Of the categories that CheckItemUse lets through to StatusReset, only STATUS_RESET4 lands
    // here.
    default:
      return "MISANGA_RESET_STATUS_FOOTBALLER_RARITY_FOUR";
  }
}

}  // namespace

// Starts the use of an item. True means that a request went out or a selection was begun; false
// means that a message has already told the player why not. mItemId is not set here although the
// later dialogs and requests read it, so it must already name this stack's item.
bool ItemBaseScene::CheckItemUse(const std::shared_ptr<ItemStack>& stack) {
  // Kept before any check because the later steps return to this stack: BackToItem opens its item
  // dialog again, and a declined overwrite passes it to useSkillBall.
  mItemStack = stack;
  const auto item = stack ? ItemDataManager::Get(stack->item_id) : nullptr;
  if (!item) {
    Message("", false);
    return false;
  }
  switch (item->category) {
    case ItemCategoryId::FOR_TRAINING:
      Message(Text("MSG_ITEM_D_TRAINING_SUPPLEMENT_DISCONTINUATION_NOTICE"), false);
      return false;
    case ItemCategoryId::FOR_MATCH: {
      const auto& user = GameStateManager::mUserData.mValue();
      const auto level = user ? ClubLevelDataManager::Get(user->level) : nullptr;
      // Match points at or above the level's maximum refuse the item before anything is sent: with
      // a maximum of 5, a club at 5 is refused and one at 4 goes on. A missing user or level row
      // is refused with the same message, as the limit can't be known.
      if (!user || !level || user->match_point >= level->match_point_max) {
        Message(Text("MSG_ITEM_D_COSTCHEAK2"), false);
        return false;
      }
      Network::Send<Network::MessageUseItem>(Bind(&ItemBaseScene::CallbackMessage), stack->item_id);
      mState = State::Network;
      return true;
    }
    case ItemCategoryId::EXP_UP_TICKET: {
      // The table is loaded on demand, so this has to come before the lookup.
      ExperienceTicketsDataManager::LoadIfEmpty();
      const auto ticket = ExperienceTicketsDataManager::GetItemId(item->id);
      if (!ticket || ticket->IsObsolete()) {
        Message(Text("MSG_ITEM_D_EXP_BOOTS_DISCONTINUATION_NOTICE"), false);
        return false;
      }
      // The first attempt carries neither flag. If the reply asks for a confirmation, TicketRetry
      // puts the question and sends the request again with the flags filled in.
      Network::Send<Network::MessageUseExpTicket>(Bind(&ItemBaseScene::CallbackMessage), stack->item_id, std::nullopt,
                                                  std::nullopt);
      mState = State::Network;
      return true;
    }
    case ItemCategoryId::SKILL_SPOIT:
    case ItemCategoryId::SKILL_EEASER:
      // The helper shows nothing itself when no footballer qualifies; its false is what brings up
      // the message below. The skill ball and reset cases work the same way.
      if (useSkillSpoit(stack, *item)) return true;
      Message(Text("MSG_ITEM_D_NOPLAYER"), false);
      return false;
    case ItemCategoryId::SKILL_BALL:
      if (useSkillBall(stack)) return true;
      Message(Text("MSG_ITEM_D_USEABLE_NOPLAYER"), false);
      return false;
    case ItemCategoryId::STATUS_RESET:
    case ItemCategoryId::STATUS_RESET6:
    case ItemCategoryId::STATUS_RESET5:
    case ItemCategoryId::STATUS_RESET4:
      if (StatusReset(*item)) return true;
      Message(Text("MSG_ITEM_D_NOPLAYER"), false);
      return false;
    default:
      Message("", false);
      return false;
  }
}

// The way back out of a use that was not completed: the state returns to Item and the item dialog
// opens again on the same stack.
void ItemBaseScene::BackToItem() {
  mState = State::Item;
  if (mItemStack) OnButtonClick(mItemStack);
}

void ItemBaseScene::FootballerSelectDialog(const std::string& title,
                                           const std::vector<std::shared_ptr<OwnedFootballerData>>& list,
                                           std::function<void(Ref<Dialog>, int)> answer) {
  const Ref<Node> shown = DialogManager::GetInstance()->CallSkillBallUseFootballer(
      SkillBallDialog::ButtonType::SkillClose, title, list, mItemId, std::move(answer));
  // Without a window there is no answer to move the scene on, so the state is put back to Item
  // here.
  if (!shown) mState = State::Item;
}

// Shows the slots of mSelectOwnedFootballer, which must be set before the call. The skill ball
// path and the removal path share it and differ only in the answer they pass.
void ItemBaseScene::SkillSlotSelectDialog(std::function<void(Ref<Dialog>, int)> answer) {
  const Ref<Node> shown = DialogManager::GetInstance()->CallSkillBallUseSkill(
      SkillBallDialog::ButtonType::Close, mSelectOwnedFootballer, mItemId, std::move(answer));
  if (!shown) mState = State::Item;
}

// Status reset

bool ItemBaseScene::StatusReset(const ItemData& item) {
  // The ceiling is inclusive and comes from the game constants by item category. With a ceiling of
  // 5, a footballer of rarity 5 with one point spent qualifies, while one of rarity 6, or one with
  // no points spent, does not.
  const int ceiling = GameConstantDataManager::Get(CeilingOf(item.category))->intValue;
  std::vector<std::shared_ptr<OwnedFootballerData>> candidates;
  for (const auto& footballer : OwnedInOrder()) {
    // Footballers put up for trade are offered too.
    if (footballer->commonData && footballer->commonData->rarity_id <= ceiling && StoredPoints(*footballer) >= 1)
      candidates.push_back(footballer);
  }
  // False before any window is opened, so that CheckItemUse can report that there is nobody to
  // reset.
  if (candidates.empty()) return false;
  FootballerSelectDialog(Text("MSG_ITEM_T_ITEMINFOTITLE_SKILLPOINT"), candidates,
                         Bind([this](Ref<Dialog> dialog, int result) {
                           // Any result other than a chosen footballer leads back to the item
                           // dialog, as does a refusal of the question that follows.
                           if (result != static_cast<int>(SkillBallDialog::Result::Footballer)) return BackToItem();
                           // Held in a member because it is needed after this dialog has answered:
                           // the request takes its id, and ItemUseDialog puts its name in the
                           // notice.
                           mSelectOwnedFootballer = dialog->Get<SkillBallDialog>()->GetOwnedFootballerData();
                           if (!mSelectOwnedFootballer) return BackToItem();
                           Message(Formatted("MSG_ITEM_D_USECHEAK1", ItemName(mItemId)), true, Bind([this](bool yes) {
                                     if (!yes) return BackToItem();
                                     Network::Send<Network::MessageUseItemFootballerStatusReset>(
                                         Bind(&ItemBaseScene::CallbackMessage), mSelectOwnedFootballer->id, mItemId);
                                     mState = State::Network;
                                   }));
                         }));
  return true;
}

// Skill balls

bool ItemBaseScene::useSkillBall(const std::shared_ptr<ItemStack>& stack) {
  // A ball is usable only if it has a row, that row leads to skill data, and the club owns the
  // footballer it is made for. Each failure returns false without a window.
  const auto ball = SkillBallDataManager::GetFromSkillBallItemId(stack->item_id);
  if (!ball) return false;
  // Passive, nationality boost and ordinary balls keep their skill data in different places, so
  // the kind decides which one must exist.
  const bool teaches = ball->IsPassiveSkillBall()            ? ball->PassiveSkillData() != nullptr
                       : ball->IsNationalityBoostSkillBall() ? ball->NationalityBoostSkillData() != nullptr
                                                             : ball->SkillData() != nullptr;
  if (!teaches) return false;
  // This method runs again when the player declines to overwrite a skill, so the previous pick has
  // to go first.
  mOwnedList.clear();
  if (ball->footballer_id != 0) {
    for (const auto& footballer : OwnedInOrder()) {
      // Only the first matching footballer who is not up for trade is taken. With two copies of
      // him and the first one up for trade, the second gets the skill. A ball with a footballer id
      // of 0 matches nobody.
      if (!footballer->IsTrade() && footballer->footballer_id == ball->footballer_id) {
        mOwnedList.push_back(footballer);
        break;
      }
    }
  }
  if (mOwnedList.empty()) return false;
  mSelectOwnedFootballer = mOwnedList.front();
  SkillSlotSelectDialog(Bind([this](Ref<Dialog> dialog, int result) {
    // Closing the slot dialog only frees the scene; unlike the reset path it does not open the
    // item dialog again.
    if (result != static_cast<int>(SkillBallDialog::Result::Skill)) {
      mState = State::Item;
      return;
    }
    const int index = dialog->Get<SkillBallDialog>()->GetSelectId();
    // The dialog's index counts from 0 and the stored slot number from 1: index 3, the set play,
    // is kept as 4. Code that reads mSelectSkillSlotNum as an index must take the 1 off again.
    mSelectSkillSlotNum = index + 1;
    if (index >= 0 && index < 5 && SkillsOf(*mSelectOwnedFootballer)[index] != 0)
      mSkillBallItemId = BallsOf(*mSelectOwnedFootballer)[index];
    if (const auto item = ItemDataManager::Get(mItemId)) showOverrideSkillBallDialog(*item);
  }));
  return true;
}

// Asks only when the chosen slot already holds a skill that would be replaced; an empty slot goes
// straight to the request.
void ItemBaseScene::showOverrideSkillBallDialog(const ItemData& item) {
  const int slot = mSelectSkillSlotNum - 1;
  if (slot < 0 || slot >= 5 || SkillsOf(*mSelectOwnedFootballer)[slot] == 0) return useSkillBallItem();
  Message(Formatted("MSG_ITEM_D_USECHEAK2", item.name), true, Bind([this](bool yes) {
            if (yes) return useSkillBallItem();
            // A refusal goes back one step, to the slot choice, by running the ball's checks again
            // from the start.
            useSkillBall(mItemStack);
          }));
}

// Expects the footballer and the slot number to be chosen already, since it sends both without
// asking further.
void ItemBaseScene::useSkillBallItem() {
  // The ball's row may number the slots differently for the request, so it converts the chosen
  // number; without a row the number goes out as chosen.
  const auto ball = SkillBallDataManager::GetFromSkillBallItemId(mItemId);
  Network::Send<Network::MessageUseItemFootballerGiveSkill>(
      Bind(&ItemBaseScene::CallbackMessage), mSelectOwnedFootballer->id, mItemId,
      ball ? ball->SlotNumberToSend(mSelectSkillSlotNum) : mSelectSkillSlotNum);
  mState = State::Network;
}

// Skill removal

bool ItemBaseScene::useSkillSpoit(const std::shared_ptr<ItemStack>&, const ItemData& item) {
  // Serves both removal categories, which differ here only in the title. Candidates are
  // footballers not up for trade with a ball item recorded in at least one of the five slots; a
  // skill with no ball behind it does not count. The list is built anew on each call, including
  // when SpoitSlotChosen steps back to it.
  std::vector<std::shared_ptr<OwnedFootballerData>> candidates;
  for (const auto& footballer : OwnedInOrder()) {
    const auto balls = BallsOf(*footballer);
    if (!footballer->IsTrade() && std::ranges::any_of(balls, [](int ball) { return ball != 0; }))
      candidates.push_back(footballer);
  }
  if (candidates.empty()) return false;
  const char* title = item.category == ItemCategoryId::SKILL_EEASER ? "MSG_ITEM_T_ITEMINFOTITLE_SKILLERASER"
                                                                    : "MSG_ITEM_T_ITEMINFOTITLE_SKILLRESET";
  FootballerSelectDialog(Text(title), candidates, Bind([this, candidates](Ref<Dialog> dialog, int result) {
                           if (result != static_cast<int>(SkillBallDialog::Result::Footballer)) return BackToItem();
                           mSelectOwnedFootballer = dialog->Get<SkillBallDialog>()->GetOwnedFootballerData();
                           if (!mSelectOwnedFootballer) return BackToItem();
                           SkillSlotSelectDialog(Bind(&ItemBaseScene::SpoitSlotChosen));
                         }));
  return true;
}

// Handles the slot dialog's answer. Each refusal goes back one step: closing the slots returns to
// the list of footballers, and declining the question returns to the slots with this same handler.
void ItemBaseScene::SpoitSlotChosen(Ref<Dialog> dialog, int result) {
  const auto item = ItemDataManager::Get(mItemId);
  if (result != static_cast<int>(SkillBallDialog::Result::Skill)) {
    if (item) useSkillSpoit(mItemStack, *item);
    return;
  }
  // An eraser has no use here: the slot view is all it shows.
  if (!item || item->category == ItemCategoryId::SKILL_EEASER) {
    mState = State::Item;
    return;
  }
  const int index = dialog->Get<SkillBallDialog>()->GetSelectId();
  mSelectSkillSlotNum = index + 1;
  // An index outside the five slots gives item id 0 instead of reading past the array.
  const int ball_item = index >= 0 && index < 5 ? BallsOf(*mSelectOwnedFootballer)[index] : 0;
  const auto ball = SkillBallDataManager::GetFromSkillBallItemId(ball_item);
  Message(Formatted("MSG_ITEM_D_USECHEAK4", ball ? ball->SkillName() : ""), true, Bind([this, ball](bool yes) {
            if (!yes) return SkillSlotSelectDialog(Bind(&ItemBaseScene::SpoitSlotChosen));
            // The id is copied so that the reply updates the footballer the request was made for,
            // whatever mSelectOwnedFootballer points to by then. The ball is captured for the same
            // reason: its slot may have been emptied when the reply is handled.
            const int64_t footballer = mSelectOwnedFootballer->id;
            Network::Send<Network::MessageUseItemFootballerDelSkill>(
                Bind([this, footballer, ball](Network::Message& message) {
                  if (!message.mIsSuccess) return false;
                  // The reply's footballers are taken in first, because UpdateTeamPlayerParam
                  // reads the new values from the owned data.
                  TakeFootballers(message.As<Network::MessageUseItemFootballerDelSkill>()->mUserFootballers);
                  UpdateTeamPlayerParam(footballer);
                  // Must be set before ItemUseDialog, which names the removed ball from this
                  // member and not from the item that was used.
                  mSkillBallItemId = ball ? ball->item_id : 0;
                  ItemUseDialog(mItemId);
                  return true;
                }),
                footballer, mItemId, ball ? ball->skill_ball_type : 0, mSelectSkillSlotNum);
          }));
}

// The notice, and the replies

void ItemBaseScene::ItemUseDialog(int item_id) {
  // The notice after a successful use. An item without a row or of an unlisted category leaves the
  // text empty, but the window still opens, because its answer is what reloads the list.
  const auto item = ItemDataManager::Get(item_id);
  std::string text;
  if (item) {
    switch (item->category) {
      case ItemCategoryId::STATUS_RESET:
      case ItemCategoryId::STATUS_RESET6:
      case ItemCategoryId::STATUS_RESET5:
      case ItemCategoryId::STATUS_RESET4: {
        const auto& common = mSelectOwnedFootballer ? mSelectOwnedFootballer->commonData : nullptr;
        text = Formatted("MSG_ITEM_D_BONUSPOINTRESET",
                         common ? ProfileInfo::NameText(common->name, common->playing_year) : std::string());
        break;
      }
      case ItemCategoryId::FOR_TRAINING:
      case ItemCategoryId::FOR_MATCH:
      case ItemCategoryId::EXP_UP_TICKET:
        text = Formatted("MSG_COMMON_D_USEITEM", item->name);
        break;
      case ItemCategoryId::SKILL_EEASER:
        text = Text("MSG_ITEM_D_SKILLBALLRESET");
        break;
      case ItemCategoryId::SKILL_BALL: {
        const auto ball = SkillBallDataManager::GetFromSkillBallItemId(item_id);
        text = Formatted("MSG_ITEM_D_SKILLSET", ball ? ball->SkillName() : "");
        break;
      }
      case ItemCategoryId::SKILL_SPOIT:
        // Names the ball that was removed; the item used is the remover itself, so item_id would
        // give the wrong name.
        text = Formatted("MSG_ITEM_D_SKILLBALLRESET2", ItemName(mSkillBallItemId));
        break;
      default:
        break;
    }
  }
  // The reload waits for the window to be closed and keeps the scroll position, so the player
  // returns to the same place in the list.
  const Ref<Node> window = MessageWindow(text, false, Bind([this](bool) { Reload(true); }));
  // The window names what a skill item did: once it has been in sight, a later start has nothing of it to tell.
  if (item && item->category == ItemCategoryId::SKILL_BALL)
    Network::Message::NoteDealShownWhenSeen(window, Network::Command::GetUseItemFootballerGiveSkill);
  if (item && item->category == ItemCategoryId::SKILL_SPOIT)
    Network::Message::NoteDealShownWhenSeen(window, Network::Command::UseItemFootballerDelSkill);
  if (item && (item->category == ItemCategoryId::STATUS_RESET || item->category == ItemCategoryId::STATUS_RESET6 ||
               item->category == ItemCategoryId::STATUS_RESET5 || item->category == ItemCategoryId::STATUS_RESET4))
    Network::Message::NoteDealShownWhenSeen(window, Network::Command::UseItemFootballerStatusReset);
}

// The team's players carry parameters of their own, so a change to the owned footballer does not
// reach them by itself. Call it after the owned data has been updated, or the old values are set
// again.
void ItemBaseScene::UpdateTeamPlayerParam(int64_t footballer_id) {
  const auto owned = GameStateManager::mOwnedFootballerData.mValue().get(footballer_id);
  const Ref<Team> team = TeamManager::FindPlayerTeam();
  if (!owned || !team) return;
  for (const auto& player : team->Players()) {
    if (player && player->OwnedFootballerID().user_footballer_id == footballer_id) {
      player->SetParameter(owned);
      return;
    }
  }
}

// Tries each kind of use reply in turn and returns true only when the reply was dealt with here.
// Failures that get no window of their own return false, as does a message of another kind.
bool ItemBaseScene::OnUseReply(Network::Message& message) {
  if (message.As<Network::MessageUseItem>()) {
    mState = State::Item;
    if (message.mIsSuccess) {
      ItemUseDialog(mItemId);
      return true;
    }
    // Only this refusal gets its own window, with the match point text for match items.
    if (message.mStatusCode != StatusCode::ITEM_NEED_NOT_BE_USED) return false;
    const auto item = mItemStack ? ItemDataManager::Get(mItemStack->item_id) : nullptr;
    DialogManager::GetInstance()->CallAppliDialogError(
        item && item->category == ItemCategoryId::FOR_MATCH ? Text("MSG_ITEM_D_COSTCHEAK2") : std::string(),
        ButtonType::OkClose, [](Ref<Dialog>, int) {}, message.mStatusCode);
    return true;
  }
  if (const auto reset = message.As<Network::MessageUseItemFootballerStatusReset>()) {
    mState = State::Item;
    if (!message.mIsSuccess) return false;
    // Footballers are stored before the teams and the notice, so what follows sees the new values.
    TakeFootballers(reset->mUserFootballers);
    GameStateManager::UpdateTeamData(reset->mUserTeams);
    ItemUseDialog(mItemId);
    return true;
  }
  if (const auto give = message.As<Network::MessageUseItemFootballerGiveSkill>()) {
    mState = State::Item;
    if (!message.mIsSuccess) return false;
    TakeFootballers(give->mUserFootballers);
    // The footballer's id is taken from the request that the message still carries, not from the
    // reply's list.
    if (give->RequestGiveSkill()) UpdateTeamPlayerParam(give->RequestGiveSkill()->mUserFootballerId);
    GameStateManager::UpdateTeamData(give->mUserTeam);
    ItemUseDialog(mItemId);
    return true;
  }
  if (message.As<Network::MessageUseExpTicket>()) {
    if (message.mIsSuccess) {
      ItemUseDialog(mItemId);
      mState = State::Item;
      // Replaces the code that TicketRetry would otherwise read as the previous answer to a
      // ticket.
      ItemManager::GetInstance()->mUseTicketResultCode = message.mStatusCode;
      return true;
    }
    TicketRetry(message);
    // TicketRetry has put a question for these two codes, so they count as handled; for others it
    // only resets the state.
    return message.mStatusCode == StatusCode::REWRITING_TICKET ||
           message.mStatusCode == StatusCode::ITEM_NOT_USE_BEFORE_MAINTENANCE;
  }
  return false;
}

// A boost of the same kind runs, or a maintenance starts soon: asked about, and sent again with the flags so far.
void ItemBaseScene::TicketRetry(Network::Message& message) {
  const Ref<ItemManager> manager = ItemManager::GetInstance();
  // Reads the last code and stores the new one in a single step. The old code tells whether the
  // other question came just before, so that its confirmation is not lost on the next request.
  const StatusCode previous = std::exchange(manager->mUseTicketResultCode, message.mStatusCode);
  // A flag of 1 says that the player agreed to that point; nullopt leaves it unset. If the first
  // reply is REWRITING_TICKET, a yes sends (1, nullopt); if ITEM_NOT_USE_BEFORE_MAINTENANCE
  // follows, the next yes sends (1, 1). The other order ends in the same pair.
  const auto resend = [this](std::optional<int> rewriting, std::optional<int> forcing) {
    return Bind([this, rewriting, forcing](bool yes) {
      if (!yes) return BackToItem();
      Network::Send<Network::MessageUseExpTicket>(Bind(&ItemBaseScene::CallbackMessage), mItemId, rewriting, forcing);
      mState = State::Network;
    });
  };
  if (message.mStatusCode == StatusCode::REWRITING_TICKET) {
    const bool forcing = previous == StatusCode::ITEM_NOT_USE_BEFORE_MAINTENANCE;
    return Message(
        Formatted("MSG_ITEM_D_UPTIMERESET_ASK", ItemName(ItemManager::RunningBoostOf(mItemId)), ItemName(mItemId)),
        true, resend(1, forcing ? std::optional(1) : std::nullopt));
  }
  if (message.mStatusCode == StatusCode::ITEM_NOT_USE_BEFORE_MAINTENANCE) {
    const bool rewriting = previous == StatusCode::REWRITING_TICKET;
    const int minutes = message.As<Network::MessageUseExpTicket>()->GetMaintenanceStartAt();
    return Message(Formatted("MSG_ITEM_D_USE_MAINTECHECK", minutes, ItemName(mItemId)), true,
                   resend(rewriting ? std::optional(1) : std::nullopt, 1));
  }
  // Other codes ask nothing, so the scene is released from the Network state here.
  mState = State::Item;
}
