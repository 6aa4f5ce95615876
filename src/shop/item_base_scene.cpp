/*
 * Shows the club's item stacks as a scrolling list, as a dialog or on its own screen, and starts
 * the use, sale or gift of the one tapped. Data comes in through Reload, whose reply
 * CallbackMessage stores in mItems; OnStep then builds the list over several steps, driven by
 * mState. mDrawType says which tab is shown, and so which stacks are listed and what a tap leads
 * to. A tap opens an item dialog, then a question, then a request, whose reply comes back to
 * CallbackMessage. mItemId, mSellNum and m_sellTotal carry the choice from the tap to the message
 * that tells the sale's result.
 */
#include "shop/item_base_scene.h"

#include <algorithm>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/scene_base.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/exchange_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "shop/button_item.h"
#include "shop/item_dialog.h"
#include "shop/item_messages.h"
#include "social/club_information.h"
#include "social/trade_messages.h"
#include "ui/back_button_manager.h"
#include "ui/base_dialog.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/controls/label_toggle.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(ItemBaseScene);
REGISTER_DIALOG_KIND(ItemList, .mask = DialogMask::Back, .canvas = "CanvasBackDialog");

namespace {

using ButtonType = BaseDialog::ButtonType;

std::string Text(const char* key) { return TextDataManager::Change(key); }
template <class... Args>
std::string Formatted(const char* key, const Args&... args) {
  return Utility::StringFormat(Text(key), args...);
}
// The name must have a row in the constants, as the result is read without a test.
int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

// The categories of which the club keeps one copy: both the Sell tab and givableItems offer one
// less than the stack holds.
bool IsPart(ItemCategoryId category) {
  return category == ItemCategoryId::AVATAR || category == ItemCategoryId::EMBLEM;
}

}  // namespace

// mIsDialog must be set before Init, which reads it to choose between the dialog's layout and that
// of the separate screen. Init also sends the request for the stacks, so the box may open before
// its list is filled.
Ref<Node> DialogManager::CallItemListDialog(ItemCategoryId category, Dialog::Callback callback) {
  const Ref<ItemBaseScene> box = CreateDialog<ItemBaseScene>(CallType::ItemList, "Common/Shop/ItemListDialog");
  box->mIsDialog = true;
  box->Init(category);
  return StartDialog(CallType::ItemList, box, std::move(callback));
}

void ItemBaseScene::Message(const std::string& text, bool yes_no, std::function<void(bool)> answer) {
  MessageWindow(text, yes_no, std::move(answer));
}

// The answer gets true only for Yes, and false for any other way of ending the window. Callers
// that show a plain Ok message therefore ignore the value and use the call only to go on. An empty
// answer is allowed.
Ref<Node> ItemBaseScene::MessageWindow(const std::string& text, bool yes_no, std::function<void(bool)> answer) {
  return DialogManager::GetInstance()->CallAppliDialogBase(
      text, yes_no ? ButtonType::YesNoClose : ButtonType::Ok,
      [answer = std::move(answer)](Ref<Dialog>, int result) {
        if (answer) answer(result == static_cast<int>(BaseDialog::Result::Yes));
      },
      true, yes_no ? Text("MSG_COMMON_B_YES") : std::string(), false, platform::TextAlign::Top);
}

// Opening

void ItemBaseScene::Init(ItemCategoryId focus) {
  if (!mIsDialog) {
    if (const Ref<Node> scrim = node()->Find("Scrim")) scrim->SetActive(false);
    if (eButtonClose) eButtonClose->SetActive(false);
    Sound::Play(Sound::BGM::ID_000, true);
    // Leaves before anything is requested: with this flag set, the separate screen gets no titles,
    // no tabs and no list from here.
    if (GameStateManager::mIsClubInformation) return;
  } else if (eCanvasItemTransform) {
    eCanvasItemTransform->SetLocalScale(Vec3(1));
  }
  if (eTitleText) eTitleText->SetText(Text("MSG_ITEM_T_POSSESSED_TITLE"));
  if (eInfoText) eInfoText->node()->SetActive(false);
  SetEmptyText("");
  // The chosen tab is made untappable and the other tappable, the same rule that the two toggle
  // handlers keep later. The index is tested because the arrays may hold fewer entries than there
  // are tabs.
  const auto tab = [this](TOGGLE_TYPE type, bool on, const char* label) {
    const size_t index = static_cast<size_t>(type);
    if (index < eToggle.size() && eToggle[index]) {
      eToggle[index]->SetOnSilently(on);
      eToggle[index]->SetInteractable(!on);
    }
    if (index < eLabelToggle.size() && eLabelToggle[index]) {
      if (eLabelToggle[index]->view) eLabelToggle[index]->view->SetText(Text(label));
      eLabelToggle[index]->UpdateView();
    }
  };
  tab(TOGGLE_TYPE::ITEM, true, "MSG_COMMON_B_POSSESSEDITEM");
  tab(TOGGLE_TYPE::SELL, false, "MSG_COMMON_B_SALE");
  for (const Ref<Node>& part : {eButtonItem, eCanvasUseSellItem, eCanvasUseItem, ePageArrowL, ePageArrowR}) {
    if (part) part->SetActive(false);
  }
  mDrawType = DrawType::Item;
  // Kept until the list has been built, when FocusScroll uses it once and sets it back to NONE.
  mFocusItemCategoryId = focus;
  AllHideObject();
  CampaignInit();
  Reload(false);
}

// Asks for the stacks anew. With keep_scroll the list stays where the player left it, as after a
// sale or a gift; without it SizeSet moves the list back to its start. The state stays at Network
// until CallbackMessage sets Init.
void ItemBaseScene::Reload(bool keep_scroll) {
  mScrollInit = !keep_scroll;
  Network::Send<Network::MessageGetUserItemStacks>(Bind(&ItemBaseScene::CallbackMessage), std::nullopt);
  mState = State::Network;
}

void ItemBaseScene::CampaignInit() {
  if (!eCampaignTelopScroll) return;
  eCampaignTelopScroll->AllClear();
  eCampaignTelopScroll->AddString(Text("MSG_ITEM_T_POSSESSEDITEMTEXT1"));
  eCampaignTelopScroll->startTelop(0);
}

// ArrowProc tests both arrows before use, so it can still run after this.
void ItemBaseScene::Exit() {
  ePageArrowL = nullptr;
  ePageArrowR = nullptr;
}

void ItemBaseScene::SetEmptyText(const std::string& text) {
  if (eTextEmpty) eTextEmpty->SetText(text);
}

// The list

void ItemBaseScene::AllHideObject() {
  if (eList) eList->Empty();
}

void ItemBaseScene::SetButtonItem(const std::shared_ptr<ItemStack>& stack, const Ref<ButtonItem>& button) {
  button->SetParamItemStack(stack, ButtonItem::Type::Use);
}

// Only the buttons that the view can show at once are made: a club may hold hundreds of kinds of items.
void ItemBaseScene::AddObjectItem(const std::shared_ptr<ItemStack>& stack) {
  if (!stack || !eList) return;
  if (!eList->bind) {
    // Set once, with the first stack, and kept for later fillings. A button that has no stack to
    // show is called with null and is hidden.
    eList->bind = Bind([this](const Ref<ButtonItem>& button, const std::shared_ptr<ItemStack>& shown) {
      button->node()->SetActive(shown != nullptr);
      if (!shown) return;
      // Compares pointers, not contents. The Sell and gift tabs make new copies at each filling,
      // so their buttons are always set again, even if the item and count are the same.
      if (button->mItemStack() != shown) SetButtonItem(shown, button);
      OnButtonBound(button);
      // A button that the list gives another stack as it scrolls shows it in the frame that brings it into view.
      button->DrawNow();
    });
  }
  // The list calls this when it needs one more button, so the panel is cloned from the template
  // only then, not for each stack added.
  eList->Add(stack, [this] {
    const Ref<Node> panel = eItemTemplate->Clone();
    panel->SetActive(true);
    if (const Ref<ButtonItem> button = panel->Get<ButtonItem>()) {
      button->SetItemScene(this);
      // Hidden until the BackupEnable step of OnStep, which turns it on for the active buttons
      // once the list has its position.
      if (button->eButtonItem) button->eButtonItem->SetActive(false);
    }
    return panel;
  });
}

// Limit breaks and union points are shown here too, though they have no use of their own.
bool ItemBaseScene::IsUseItem(int item_id) {
  const auto item = ItemDataManager::Get(item_id);
  return item && (ItemDialog::IsUsableCategory(item->category) || item->category == ItemCategoryId::LIMIT_BREAK ||
                  item->category == ItemCategoryId::POINT_UNION);
}

// By the items' `seq`; a stack whose item has no row goes last.
void ItemBaseScene::SortBySeq() {
  if (!mItems) return;
  // Pairs compare by their first number, then by the second: items with seq 5 and 900 give (0, 5)
  // and (0, 900), and a stack without a row gives (1, 0), which comes after both whatever their
  // seq. The sort is stable, so stacks with equal keys keep the order they had.
  const auto key = [](const std::shared_ptr<ItemStack>& stack) {
    const auto item = stack ? ItemDataManager::Get(stack->item_id) : nullptr;
    return item ? std::pair(0, item->seq) : std::pair(1, 0);
  };
  std::ranges::stable_sort(*mItems, {}, key);
}

// Fills the list for the current tab from mItems alone, without a request; an unset mItems counts
// as an empty list. The text for an empty list is shown only if no stack was added, and the gift
// tabs leave its wording as it was.
void ItemBaseScene::SetParam() {
  AllHideObject();
  int added = 0;
  const auto add = [&](const std::shared_ptr<ItemStack>& stack) {
    AddObjectItem(stack);
    ++added;
  };
  switch (mDrawType) {
    case DrawType::Item:
      SortBySeq();
      for (const auto& stack : mItems.value_or(ItemStackList{})) {
        if (stack && IsUseItem(stack->item_id)) add(stack);
      }
      if (added == 0) SetEmptyText(Text("MSG_ITEM_T_NOITEM"));
      break;
    case DrawType::Sell:
      SortBySeq();
      for (const auto& stack : mItems.value_or(ItemStackList{})) {
        const auto item = stack ? ItemDataManager::Get(stack->item_id) : nullptr;
        if (!item || item->can_sell < 1) continue;
        // A copy, so that the lowered count below does not change mItems, which the other tabs
        // read too. An emblem stack of 5 is listed as 4 and one of 1 is left out; an item of
        // another category is listed with its full count.
        auto copy = std::make_shared<ItemStack>(stack->item_id, stack->category, stack->cnt);
        // The last uniform part or emblem stays with the club.
        if (IsPart(item->category)) {
          if (stack->cnt < 2) continue;
          copy->cnt = stack->cnt - 1;
        }
        add(copy);
      }
      if (added == 0) SetEmptyText(Text("MSG_ITEM_T_NOSELLITEM"));
      break;
    default:
      for (const auto& stack : givableItems(mDrawType, false)) add(stack);
      break;
  }
  if (eTextEmpty) eTextEmpty->node()->SetActive(added == 0);
}

// Turns a tab into filters for getFilterItems, then returns copies with the counts that may be
// given away. The part tabs leave `only` true, so stacks of one are dropped and the count after
// taking one off is at least 1: an emblem stack of 3 gives 2. Other items may go to the last one,
// so a stack of 3 stays 3. A tab not named here is treated as emblems.
std::vector<std::shared_ptr<ItemStack>> ItemBaseScene::givableItems(DrawType tab, bool is_trade) const {
  std::optional<std::vector<ItemCategoryId>> categories, ignores;
  std::optional<std::vector<PlayerAvatarType>> avatars;
  bool only = true;
  switch (tab) {
    case DrawType::PresentItem:
      ignores = std::vector{ItemCategoryId::AVATAR, ItemCategoryId::EMBLEM};
      only = false;
      break;
    case DrawType::PresentAvatarFP:
      categories = std::vector{ItemCategoryId::AVATAR};
      avatars = std::vector{PlayerAvatarType::FieldPlayer};
      break;
    case DrawType::PresentAvatarGK:
      categories = std::vector{ItemCategoryId::AVATAR};
      avatars = std::vector{PlayerAvatarType::GoalKeeper};
      break;
    default:
      categories = std::vector{ItemCategoryId::EMBLEM};
      break;
  }
  std::vector<std::shared_ptr<ItemStack>> copies;
  for (const auto& stack : getFilterItems(categories, ignores, avatars, only, is_trade)) {
    const auto item = ItemDataManager::Get(stack->item_id);
    copies.push_back(std::make_shared<ItemStack>(stack->item_id, stack->category,
                                                 stack->cnt - (item && IsPart(item->category) ? 1 : 0)));
  }
  return copies;
}

// A stack whose item has no row can be neither given nor traded.
std::vector<std::shared_ptr<ItemStack>> ItemBaseScene::getFilterItems(
    const std::optional<std::vector<ItemCategoryId>>& categories,
    const std::optional<std::vector<ItemCategoryId>>& ignores,
    const std::optional<std::vector<PlayerAvatarType>>& avatars, bool only, bool is_trade) const {
  // The results are the very stacks of mItems, not copies, so a caller that wants other counts
  // must copy them, as givableItems does. A filter that is not set lets everything through.
  std::vector<std::shared_ptr<ItemStack>> found;
  for (const auto& stack : mItems.value_or(ItemStackList{})) {
    const auto item = stack ? ItemDataManager::Get(stack->item_id) : nullptr;
    if (!item || (only && stack->cnt <= 1)) continue;
    if ((is_trade ? item->other_can_trade : item->other_can_present) < 1) continue;
    if (categories && !std::ranges::count(*categories, item->category)) continue;
    if (ignores && std::ranges::count(*ignores, item->category)) continue;
    // Every type listed must equal the item's single type, so a list of two different types would
    // let nothing through. givableItems passes one at most.
    if (avatars &&
        !std::ranges::all_of(*avatars, [&](PlayerAvatarType type) { return type == item->avatar_player_type; }))
      continue;
    found.push_back(stack);
  }
  return found;
}

// 0 at the start of the list and negative as the content moves left. The scroll view must exist:
// ArrowProc and PanelAlphaProc test for it before they call this or ViewWidth.
float ItemBaseScene::ContentX() const { return eScrollMask->content->anchored_position().x; }

float ItemBaseScene::ViewWidth() const {
  const Ref<Node> view = eScrollWindow ? eScrollWindow : eScrollMask->viewport;
  return view ? view->size().x : 0;
}

// Stops any movement left over from the previous list, and resets the position only if it was
// asked for, clearing the request. An empty list leaves the request standing for the next filling.
void ItemBaseScene::SizeSet() {
  if (!eList || eList->Count() == 0) return;
  eScrollMask->StopMovement();
  if (mScrollInit) {
    mScrollInit = false;
    eList->ResetPosition();
  }
}

void ItemBaseScene::ArrowProc() {
  if (!eScrollMask) return;
  const float width = ViewWidth(), content_width = eScrollMask->content->size().x, x = ContentX();
  // Content that fits the view gets no arrows. With a view of 800 and content of 2000, x runs from
  // 0 to -1200: at 0 only the right arrow shows, at -600 both, at -1200 only the left. The 0.1
  // keeps rounding at either end from showing an arrow that leads nowhere.
  const bool scrolls = width < content_width;
  if (ePageArrowL) ePageArrowL->SetActive(scrolls && x < -0.1f);
  if (ePageArrowR) ePageArrowR->SetActive(scrolls && x > -(content_width - width - 0.1f));
}

void ItemBaseScene::PanelAlphaProc() {
  if (!eScrollMask) return;
  const float width = ViewWidth(), x = ContentX();
  for (const Ref<ButtonItem>& button : eList ? eList->Buttons() : std::vector<Ref<ButtonItem>>()) {
    if (!button->node()->active()) continue;
    const float p = button->GetPosX();
    // Fades a button near either edge by its place in the view, x + p. Near the left this comes to
    // (x + p) / kFadeMargin, near the right to (width - x - p) / kFadeMargin. If the margin were
    // 100 and the width 800, a button at 25 would get 0.25, one at 400 would get 1 and one at 760
    // would get 0.4.
    const float alpha = p < kFadeMargin - x           ? (kFadeMargin - (kFadeMargin - x - p)) / kFadeMargin
                        : p > width - x - kFadeMargin ? (kFadeMargin - (p - (width - x - kFadeMargin))) / kFadeMargin
                                                      : 1;
    button->SetSellAlpha(alpha);
  }
}

// Brings the first stack of the wanted category into view. It must run after SetParam has filled
// the list and SizeSet has reset the position, or its offset would be lost. On another tab the
// wish is kept for the Item tab.
void ItemBaseScene::FocusScroll() {
  if (mFocusItemCategoryId == ItemCategoryId::NONE || mDrawType != DrawType::Item || !eList) return;
  const auto& stacks = eList->Stacks();
  for (int index = 0; index < static_cast<int>(stacks.size()); ++index) {
    const auto item = ItemDataManager::Get(stacks[static_cast<size_t>(index)]->item_id);
    if (item && item->category == mFocusItemCategoryId) {
      // Negative, because the content moves left to show what lies further along.
      eScrollMask->content->SetAnchoredPosition(Vec2(-eList->StartOfRow(index), 0));
      break;
    }
  }
  // Cleared even if nothing matched, so that a later reload does not pull the list away from where
  // the player has scrolled.
  mFocusItemCategoryId = ItemCategoryId::NONE;
}

// OnStep calls this only in the settled states, not while a reply is awaited or the list is being
// built. The gift tabs close on the back key even when the box is not a dialog.
void ItemBaseScene::BackKey() {
  if (mIsDialog || mState == State::Present) {
    BackButtonManager::Instance()->BackButtonProc(node(), [this] { OnButtonClickClose(); });
  } else if (const Ref<SceneBase> scene = node()->GetInParents<SceneBase>()) {
    // On its own screen the key is the screen's, which takes it for the menu.
    BackButtonManager::Instance()->BackButtonProc(scene->node());
  }
}

// On its own screen the box is no dialog: the screen takes the back key, which a box on top of the stack would keep.
void ItemBaseScene::OnStart() {
  if (mIsDialog) Dialog::OnStart();
}

// Goes through one state per step: Init fills the list, SizeSet settles its position, BackupEnable
// reveals the buttons and picks the settled state for the tab. Network waits for CallbackMessage
// to move it on.
void ItemBaseScene::OnStep() {
  switch (mState) {
    case State::Init:
      // The loading circle goes on here and off in BackupEnable, so a filling that has begun must
      // be let run through to that state.
      GameStateManager::GetInstance()->SetLoadingCircle(true);
      SetParam();
      mState = State::SizeSet;
      ArrowProc();
      break;
    case State::SizeSet:
      SizeSet();
      mState = State::BackupEnable;
      break;
    case State::BackupEnable:
      for (const Ref<ButtonItem>& button : eList ? eList->Buttons() : std::vector<Ref<ButtonItem>>()) {
        if (!button->node()->active()) continue;
        if (button->eButtonItem) button->eButtonItem->SetActive(true);
        if (button->eParamBackUpper) button->eParamBackUpper->SetActive(true);
      }
      // Moves the list before the arrows are worked out below, so that they fit the new position.
      FocusScroll();
      mState = mDrawType == DrawType::Item ? State::Item : mDrawType == DrawType::Sell ? State::Sell : State::Present;
      ArrowProc();
      GameStateManager::GetInstance()->SetLoadingCircle(false);
      break;
    case State::Network:
      ArrowProc();
      break;
    case State::Item:
    case State::Sell:
    case State::Present:
      ArrowProc();
      PanelAlphaProc();
      BackKey();
      break;
    default:
      break;
  }
}

// Tabs and closing

void ItemBaseScene::OnButtonClickToggleItem() {
  const size_t item = static_cast<size_t>(TOGGLE_TYPE::ITEM), sell = static_cast<size_t>(TOGGLE_TYPE::SELL);
  // A call that finds the toggle off is ignored, so only the tab being switched on does the work.
  if (item >= eToggle.size() || !eToggle[item] || !eToggle[item]->is_on()) return;
  if (eTitleText) eTitleText->SetText(Text("MSG_ITEM_T_POSSESSED_TITLE"));
  if (eImageWindowItem) eImageWindowItem->SetActive(true);
  eToggle[item]->SetInteractable(false);
  if (sell < eToggle.size() && eToggle[sell]) {
    eToggle[sell]->SetOnSilently(false);
    eToggle[sell]->SetInteractable(true);
  }
  for (const Ref<LabelToggle>& label : eLabelToggle) {
    if (label) label->UpdateView();
  }
  mDrawType = DrawType::Item;
  mScrollInit = true;
  // Going to Init rather than Network refills the list from the stacks already held, without
  // asking the server.
  mState = State::Init;
  Sound::PlayDecideSE();
}

// The mirror of OnButtonClickToggleItem: whichever tab is chosen, one toggle is on and untappable
// and the other is off and tappable. A change to one handler usually needs the same in the other.
void ItemBaseScene::OnButtonClickToggleSell() {
  const size_t item = static_cast<size_t>(TOGGLE_TYPE::ITEM), sell = static_cast<size_t>(TOGGLE_TYPE::SELL);
  if (sell >= eToggle.size() || !eToggle[sell] || !eToggle[sell]->is_on()) return;
  if (eTitleText) eTitleText->SetText(Text("MSG_ITEM_T_SELL_TITLE"));
  if (eImageWindowItem) eImageWindowItem->SetActive(true);
  eToggle[sell]->SetInteractable(false);
  if (item < eToggle.size() && eToggle[item]) {
    eToggle[item]->SetOnSilently(false);
    eToggle[item]->SetInteractable(true);
  }
  for (const Ref<LabelToggle>& label : eLabelToggle) {
    if (label) label->UpdateView();
  }
  mDrawType = DrawType::Sell;
  mScrollInit = true;
  mState = State::Init;
  Sound::PlayDecideSE();
}

void ItemBaseScene::OnButtonClickClose() {
  AllHideObject();
  mResult = static_cast<int>(Result::Close);
  Finish(0);
}

// A tap

void ItemBaseScene::OnButtonClick(const std::shared_ptr<ItemStack>& stack) {
  // What a tap leads to depends on the tab, not on the item. The callbacks hold the shared stack,
  // so it outlives a list that is emptied while the dialog is open.
  if (!stack) return;
  const auto item = ItemDataManager::Get(stack->item_id);
  const Ref<DialogManager> dialogs = DialogManager::GetInstance();
  switch (mDrawType) {
    case DrawType::Item: {
      if (item && item->category == ItemCategoryId::FOR_TRAINING) {
        return Message(Text("MSG_ITEM_D_TRAINING_SUPPLEMENT_DISCONTINUATION_NOTICE"), false);
      }
      if (item && item->category == ItemCategoryId::EXP_UP_TICKET) {
        // The ticket table must be loaded before the lookup, since a missing row counts as
        // discontinued just like an obsolete one.
        ExperienceTicketsDataManager::LoadIfEmpty();
        const auto ticket = ExperienceTicketsDataManager::GetItemId(item->id);
        if (!ticket || ticket->IsObsolete()) return Message(Text("MSG_ITEM_D_EXP_BOOTS_DISCONTINUATION_NOTICE"), false);
      }
      dialogs->CallItemUseSell(ItemDialogButtonType::UseClose, *stack, Bind([this, stack](Ref<Dialog>, int result) {
                                 if (result != static_cast<int>(ItemDialog::Result::Use)) return;
                                 mItemId = stack->item_id;
                                 CheckItemUse(stack);
                               }),
                               nullptr);
      return;
    }
    case DrawType::Sell:
      // The stack here is the copy made by SetParam, so for uniform parts and emblems the dialog
      // is given the count without the one that stays.
      dialogs->CallItemUseSell(ItemDialogButtonType::SellClose, *stack,
                               Bind([this, stack](Ref<Dialog> dialog, int result) {
                                 if (result != static_cast<int>(ItemDialog::Result::Sell)) return;
                                 const Ref<ItemDialog> shown = dialog->Get<ItemDialog>();
                                 // Kept for the reply: ItemSellDialog words its message from these
                                 // three members.
                                 mItemId = stack->item_id;
                                 mSellNum = shown->mInputNumber;
                                 m_sellTotal = shown->GetTotalSell();
                                 ItemSellCheckDialog(mItemId, mSellNum, m_sellTotal, false);
                               }),
                               nullptr);
      return;
    default:
      dialogs->CallItemUseSell(ItemDialogButtonType::PresentClose, *stack,
                               Bind([this, stack](Ref<Dialog> dialog, int result) {
                                 if (result != static_cast<int>(ItemDialog::Result::Present)) return;
                                 mItemId = stack->item_id;
                                 m_presentNum = dialog->Get<ItemDialog>()->mInputNumber;
                                 itemPresentCheckDialog(mItemId, m_presentNum);
                               }),
                               nullptr);
      return;
  }
}

// Selling

void ItemBaseScene::ItemSellCheckDialog(int id, int num, int64_t total_sell_num, bool is_2nd) {
  // Asks up to three questions before anything is sent; any answer but Yes ends the sale, as does
  // an item without a row.
  const std::string name = GameCommonManager::GetItemName(id);
  Message(Formatted(is_2nd ? "MSG_ITEM_D_ITEMSSALE_2ND" : "MSG_ITEM_D_ITEMSSALE", name, num), true,
          Bind([this, id, num, total_sell_num, is_2nd](bool yes) {
            if (!yes) return;
            const auto item = ItemDataManager::Get(id);
            if (!item) return;
            // can_sell is more than a yes or no: below 1 the item is not listed for sale, and one
            // special value asks a second time. The second call passes is_2nd as true, which skips
            // this test and so ends the recursion.
            if (item->can_sell == Constant("SELL_ITEM_2ND_CONFIRM_CAN_SELL_FLAG") && !is_2nd) {
              return ItemSellCheckDialog(id, num, total_sell_num, true);
            }
            // The limit matters only if the sale pays in game points. The player may still go on,
            // and then the sale is sent from this question's own answer.
            if (item->sell_result_item_id == Constant("GAME_POINT_ITEM_ID") &&
                GameStateManager::IsOverMoney(total_sell_num)) {
              return Message(Text("MSG_ITEM__D_LIMITOVER01"), true, Bind([this, id, num](bool again) {
                               if (again) sendMessageSellItem(id, num);
                             }));
            }
            sendMessageSellItem(id, num);
          }));
}

void ItemBaseScene::sendMessageSellItem(int id, int num) {
  Network::Send<Network::MessageSellItem>(
      Bind(&ItemBaseScene::CallbackMessage),
      std::vector<SellItem>{{.sell_target_type = 1, .sell_target_value = id, .sell_target_cnt = num}});
  // Stops taps on the back key from being handled by OnStep until the reply sets the state to
  // Sell.
  mState = State::Network;
}

void ItemBaseScene::ItemSellDialog(int id, const std::vector<std::shared_ptr<GetItem>>& items) {
  const auto item = ItemDataManager::Get(id);
  // The sale says what it brought in, as the header's figure moves by it.
  std::vector<std::string> messages{Formatted("MSG_ITEM_D_SELLCOMPLETION", item ? item->name : "", mSellNum,
                                              m_sellTotal,
                                              item ? GameCommonManager::GetItemName(item->sell_result_item_id) : "")};
  // Things received other than game points may add messages of their own, one for each entry that
  // passes the test below, shown after the completion message.
  if (!items.empty() && item && item->sell_result_item_id != Constant("GAME_POINT_ITEM_ID")) {
    for (const auto& received : items) {
      if (received && received->get_result == 6 && received->target_type == 2) {
        messages.push_back(Formatted("MSG_ACHIEVEMENT_D_ITEMFULL",
                                     GameCommonManager::GetItemName(received->target_value), received->cnt));
      }
    }
  }
  itemSellDialogProc(std::move(messages));
}

// Shows the messages one after another, each Ok calling this again with the rest. With two
// messages: the first, Ok, the second, Ok, then Reload, so the list takes its new counts only
// after the last has been put away. An empty text at the front ends the chain too.
void ItemBaseScene::itemSellDialogProc(std::vector<std::string> messages) {
  if (messages.empty() || messages.front().empty()) return Reload(true);
  // Copied before the erase, which would destroy the string that a reference pointed to.
  const std::string text = messages.front();
  messages.erase(messages.begin());
  Message(text, false, Bind([this, messages](bool) { itemSellDialogProc(messages); }));
}

// Presenting

void ItemBaseScene::itemPresentCheckDialog(int item_id, int item_num) {
  Message(Formatted("MSG_GIFT_D_GIFTCHECK", m_targetClubName, GameCommonManager::GetItemName(item_id), item_num), true,
          Bind([this, item_id, item_num](bool yes) {
            if (!yes) return;
            Network::Send<Network::MessageSendGift>(Bind(&ItemBaseScene::CallbackMessage), m_targetUserId, item_id,
                                                    item_num);
            mState = State::Network;
          }));
}

bool ItemBaseScene::OnGiftReply(Network::Message& message) {
  // Set before the result is looked at, so the list answers again after a failed gift too.
  mState = State::Present;
  if (message.mIsSuccess) {
    Message(Formatted("MSG_GIFT_D_GIFTCOMPLETION", m_targetClubName), false, Bind([this](bool) { Reload(true); }));
    return true;
  }
  const auto status = message.mStatusCode;
  // Only these two failures are dealt with here. For the others false goes back through
  // CallbackMessage, as it does for a failed sale or list request.
  if (status != Network::StatusCode::PUBLISHER_NOT_MATCH && status != Network::StatusCode::INCONSISTENT) return false;
  const char* key = status == Network::StatusCode::PUBLISHER_NOT_MATCH ? "MSG_ERROR_81" : "MSG_ERROR_46";
  // After Ok the box is emptied and finished and the club information closed before the change to
  // the TOP scene.
  DialogManager::GetInstance()->CallAppliDialogError(Formatted(key, static_cast<int>(status)), ButtonType::Ok,
                                                     Bind([this](Ref<Dialog>, int) {
                                                       AllHideObject();
                                                       mResult = static_cast<int>(Result::Close);
                                                       Finish(0);
                                                       ClubInformation::Close();
                                                       SceneChanger::Instance()->SceneChange(SceneName::TOP, true);
                                                     }),
                                                     status);
  return true;
}

// Replies

bool ItemBaseScene::CallbackMessage(Network::Message& message) {
  // Tries each kind of reply in turn and returns true for one it has dealt with. Whatever is not a
  // list, a sale or a gift goes to OnUseReply.
  if (const auto stacks = message.As<Network::MessageGetUserItemStacks>()) {
    if (!message.mIsSuccess) return false;
    mItems = stacks->mItems;
    // The game's shared stacks are brought up to date along with this list's own, so the two agree
    // after each reload.
    GameStateManager::mItemStack.UpdateData(stacks->mItems, std::nullopt);
    mState = State::Init;
    return true;
  }
  if (const auto sale = message.As<Network::MessageSellItem>()) {
    // Leaves Network before the test, so that a refused sale returns the player to a working list.
    mState = State::Sell;
    if (!message.mIsSuccess) return false;
    TakeFootballers(sale->mUserFootballers);
    GameStateManager::UpdateTeamData(sale->mUserTeams);
    ItemSellDialog(mItemId, sale->mGetItems);
    return true;
  }
  if (message.As<Network::MessageSendGift>()) return OnGiftReply(message);
  return OnUseReply(message);
}

// Builds a map by id: null entries are skipped, and of two entries with the same id the later one
// stays. An empty reply still hands over an empty map.
void ItemBaseScene::TakeFootballers(const std::vector<std::shared_ptr<OwnedFootballerData>>& footballers) {
  OwnedFootballerMap owned;
  for (const auto& footballer : footballers) {
    if (footballer) owned[footballer->id] = footballer;
  }
  GameStateManager::mOwnedFootballerData.mValue(std::move(owned));
}
