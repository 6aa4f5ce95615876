/*
 * Runs the two windows in which a club exchanges medals or tickets for a prize: it builds the
 * window, works out how many exchanges are possible and reports the player's choice.
 * DialogManager's two Call methods create a window, give it the offer and then start it.
 * ExchangeCountDialog holds the shared work, and the medal and ticket classes supply its texts,
 * balance, prize ids and preview card. Fill sets the labels, limits and refusal flags, and
 * UpdateText then redraws the price, the balance and the locks from them after a count change. A
 * tap ends in SetResult, which stores the answer and moves the window to its closing state.
 */
#include "shop/exchange/exchange_dialog.h"

#include <algorithm>
#include <stdexcept>

#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/exchange_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "platform/base/text.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "shop/button_item.h"
#include "shop/exchange/exchange_tickets_dialog.h"
#include "shop/item_room.h"
#include "squad/profile/profile_window.h"
#include "ui/back_button_manager.h"
#include "ui/base_dialog.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/quantity_field.h"
#include "ui/controls/remaining_time.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(ExchangeCountDialog);
REGISTER_COMPONENT(ExchangeDialog);
REGISTER_COMPONENT(ExchangeTicketsExchangeDialog);
// The kinds carry the same names as the CallType values that the Call methods below create and
// start their dialogs with.
REGISTER_DIALOG_KIND(MedalExchange, .mask = DialogMask::Appli, .canvas = "CanvasDialog");
REGISTER_DIALOG_KIND(ExchangeTicket, .mask = DialogMask::Appli, .canvas = "CanvasDialog");

namespace {

// The medal and ticket windows each have their own ButtonType, which is cast to int before Fill,
// so both enums have to agree with these two values.
constexpr int kChangeClose = 0, kClose = 1;

std::string Text(const char* key) { return TextDataManager::Change(key); }

// The name has to exist in the constant table, because the entry is read without a check.
int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

// Covers both kinds of footballer prize: one named directly by its footballer id, and one that
// goes through the max footballer table.
bool IsFootballerPrize(int target_type) {
  return target_type == Constant("TARGET_TYPE_PC_FOOTBALLER") || target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER");
}

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// Integer division that truncates toward zero, and gives 0 for a divisor of 0.
int64_t Divide(int64_t a, int64_t b) { return b == 0 ? 0 : a / b; }

// A footballer's layout, or an item's.
std::string LayoutOf(const ExchangeProductData& offer, bool tickets) {
  // The first prize alone picks the layout, so an offer with several prizes looks like its first.
  // A ticket offer led by a footballer gives "Common/Shop/ExchangeTicketsDialogPlayer"; an offer
  // with no prize takes the item layout.
  const bool footballer = !offer.exchange_item.empty() && IsFootballerPrize(offer.exchange_item.front().target_type);
  return std::string(tickets ? "Common/Shop/ExchangeTicketsDialog" : "Common/Shop/ExchangeDialog") +
         (footballer ? "Player" : "Item");
}

}  // namespace

// The offer is set between creation and start, so the window has its content before it opens.
// Without an offer no window is made, null is returned and the callback is dropped without being
// called.
Ref<Node> DialogManager::CallExchangeMedalDialog(ExchangeDialogButtonType type,
                                                 const std::shared_ptr<ExchangeMedalData>& exchangeMedalData,
                                                 int now_exchange_count, Dialog::Callback callback) {
  if (!exchangeMedalData) return nullptr;
  const Ref<ExchangeDialog> dialog =
      CreateDialog<ExchangeDialog>(CallType::MedalExchange, LayoutOf(*exchangeMedalData, false));
  dialog->SetParameterExchangeItem(type, exchangeMedalData, now_exchange_count);
  return StartDialog(CallType::MedalExchange, dialog, std::move(callback));
}

// Follows the same order as the medal call, with the ticket layout and the ticket dialog kind.
Ref<Node> DialogManager::CallExchangeTicketsDialog(ExchangeTicketsExchangeDialogButtonType type,
                                                   const std::shared_ptr<ExchangeTicketsData>& exchange_tickets_data,
                                                   int now_exchange_count, Dialog::Callback callback) {
  if (!exchange_tickets_data) return nullptr;
  const Ref<ExchangeTicketsExchangeDialog> dialog =
      CreateDialog<ExchangeTicketsExchangeDialog>(CallType::ExchangeTicket, LayoutOf(*exchange_tickets_data, true));
  dialog->SetParameterExchangeItem(type, exchange_tickets_data, now_exchange_count);
  return StartDialog(CallType::ExchangeTicket, dialog, std::move(callback));
}

// Results

int ExchangeCountDialog::GetTotal() const { return m_offer ? m_offer->exchange_num * mInputNumber : 0; }

std::string ExchangeCountDialog::GetName() const { return m_offer ? m_offer->name : ""; }

// Just Change and Close have a button here; asking for another result throws rather than returning
// an empty node.
Ref<Node> ExchangeCountDialog::GetButton(Result result) const {
  if (result == Result::Change) return eButtonChange;
  if (result == Result::Close) return eButtonClose;
  throw std::runtime_error("wrong button idnt=" + std::to_string(static_cast<int>(result)));
}

// Filling

void ExchangeCountDialog::Fill(int button_type, const std::shared_ptr<const ExchangeProductData>& offer,
                               int now_exchange_count) {
  // Nothing is touched without an offer. Further down, the quota left is limit_number less the
  // exchanges already made, so 5 with 2 made leaves 3; a limit_number of 0 or less sets no quota
  // and passes -1 in its place.
  if (!offer) return;
  m_offer = offer;
  mNowExchangeCount = now_exchange_count;
  // Both parts start hidden and are shown again below just for an item prize and for an offer with
  // a running time limit.
  Show(eBaseItems, false);
  Show(e_TimeBase, false);
  mInputNumberMax = 1;
  m_noRoom = false;
  m_cannotPay = false;
  // The labels are kept as members so that UpdateText can redraw the rows for a new count without
  // choosing the texts again. An empty label also blanks the number beside it in SetMessage.
  m_labelConsumption = m_labelPossession = m_labelAfter = m_labelItems = "";
  if (button_type == kChangeClose) {
    mInputNumberMax = 0;
    const Keys& text = keys();
    eTextTitle->SetText("");
    if (!offer->exchange_item.empty()) {
      const ExchangeItem& prize = offer->exchange_item.front();
      if (prize.target_type == Constant("TARGET_TYPE_PC_FOOTBALLER")) {
        // PrizeId may put another id in place of the offer's, so the card has to be built from its
        // result and not from target_value.
        const int id = PrizeId(prize.target_value, true);
        auto footballer =
            std::make_shared<OwnedFootballerData>(0, GameStateManager::mUserId, OwnedFootballerType::Pc, id);
        // This footballer exists just to fill the card: SetPlayerParam reads his figures and keeps
        // no hold on him.
        footballer->SetupMyTeam(1);
        SetPlayerParam(footballer, 1);
        eTextTitle->SetText(Text(text.player));
      } else if (prize.target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER")) {
        MaxFootballerDataManager::LoadIfEmpty();
        // This prize id names an entry of the max footballer table, which in turn gives the
        // footballer and his level. If there is no such entry the player panel is left unfilled,
        // but the title is still set.
        if (const auto max = MaxFootballerDataManager::Get(PrizeId(prize.target_value, true))) {
          auto footballer = std::make_shared<OwnedFootballerData>(0, GameStateManager::mUserId, OwnedFootballerType::Pc,
                                                                  max->pc_footballer_id);
          footballer->SetupMaxFootballer(std::const_pointer_cast<MaxFootballerData>(max));
          SetPlayerParam(footballer, max->level);
        }
        eTextTitle->SetText(Text(text.player));
      } else if (prize.target_type == Constant("TARGET_TYPE_ITEM")) {
        const int id = PrizeId(prize.target_value, false);
        const int held = GameStateManager::HaveItemStack(id);
        const auto item = ItemDataManager::Get(id);
        if (mItemNum == -1 || mItemNum > held) {
          mItemNum = held;
          // Counts how many whole prizes still fit in the stack. With a max_stack of 99, 90 held
          // and 2 items per prize, 9 / 2 gives 4. An unknown item counts as a stack of 0, and a
          // club already over the maximum would come out negative, so the result is held at 0 or
          // more.
          mInputNumberMax =
              static_cast<int>(std::max<int64_t>(Divide((item ? item->max_stack : 0) - held, prize.cnt), 0));
        }
        Show(eBaseItems, true);
        const ItemCategoryId category = item ? item->category : ItemCategoryId::NONE;
        // Emblems and uniforms are items too, so their titles depend on the item's category and
        // not on the prize's target type.
        eTextTitle->SetText(Text(category == ItemCategoryId::EMBLEM   ? text.emblem
                                 : category == ItemCategoryId::AVATAR ? text.uniform
                                                                      : text.item));
      }
    }
    m_heldAll = false;
    // HasRoomForOne also writes m_heldAll, which NoRoomText reads later to choose between its two
    // messages.
    m_noRoom = !HasRoomForOne(*offer, &m_heldAll);
    // Both flags are judged for a single exchange, so they stay true or false whatever count is
    // chosen afterwards.
    m_cannotPay = !PaysForOne(Held(), offer->exchange_num);
    m_labelConsumption = Text(text.change_rate);
    m_labelPossession = Text(text.possession);
    // What the club would hold after an exchange it cannot make is not said.
    m_labelAfter = m_noRoom || m_cannotPay ? "" : Text(text.change_after);
    // A negative mItemNum means there is no item count to show, and the empty label then blanks
    // that row.
    m_labelItems = mItemNum >= 0 ? Text("MSG_SHOP_T_ITEMNUM") : "";
  }
  SetButtonType(kChangeClose);
  // Inactive children are searched as well, so the field is found even while it is hidden. The
  // result is kept for later calls.
  if (!mInput) mInput = eInputField->GetInChildren<platform::InputField>(platform::Include::Inactive);
  mInputNumber = INIT_INPUT_NUM;
  ShowCount();
  // As many as the medals or tickets held pay for, the room for the prize and the quota left allow; one, locked, where
  // none can be made.
  if (button_type == kChangeClose)
    mInputNumberMax = MostQuantity(
        Held(), offer->exchange_num,
        {mInputNumberMax, offer->limit_number > 0 ? offer->limit_number - now_exchange_count : -1, kMostAtOnce});
  ShowChosenPreview();
  m_isTimeLimit = false;
  platform::TimeSpan remaining;
  // The order of the two tests matters: the first fills in the remaining time that the second one
  // reads.
  if (GameStateManager::IsWithinTheTime(offer->time_zone_type, offer->start_at, offer->end_at, remaining) &&
      GameStateManager::IsInLimitTime(remaining)) {
    m_isTimeLimit = true;
    // The end is stored as a point in time, so the time left can be worked out afresh from the
    // current time on each update instead of being counted down.
    m_endTime = GameStateManager::GetCurrentTime() + remaining;
    if (const Ref<ButtonItem> preview = Preview()) preview->SetTimeIconActive(true);
    Show(e_TimeBase, true);
    m_updateTime = 0;
    updateTimeLimit();
  }
  UpdateText();
}

// Builds the text in steps: the offer's own description, or the item's if the offer has none, then
// the reason the exchange is refused. The reason goes on a new line, or stands alone without a
// leading line break when there is no description.
std::string ExchangeCountDialog::Description() const {
  if (!m_offer) return "";
  std::string description = m_offer->description;
  if (!m_offer->exchange_item.empty()) {
    const ExchangeItem& prize = m_offer->exchange_item.front();
    // A footballer has no description: his card says who he is.
    if (IsFootballerPrize(prize.target_type)) description.clear();
    if (prize.target_type == Constant("TARGET_TYPE_ITEM") && description.empty()) {
      if (const auto item = ItemDataManager::Get(PrizeId(prize.target_value, false))) description = item->description;
    }
  }
  if (const std::string why = WhyNotText(); !why.empty()) description += (description.empty() ? "" : "\n") + why;
  return description;
}

// Writes the count to the label and, unless in_field is false, to the input field. The field is
// set silently so that the program's own writing is not taken for typing, which would lead back
// here through InputLimitText.
void ExchangeCountDialog::ShowCount(bool in_field) {
  if (mInput && in_field) mInput->SetTextSilently(std::to_string(mInputNumber));
  if (mInputNumberText) mInputNumberText->SetText(Utility::StringFormat(Text(keys().exchange_num), mInputNumber));
}

void ExchangeCountDialog::UpdateText() {
  if (m_buttonType != kChangeClose || !m_offer) return;
  // The product is taken in 64 bits so that a high price times a high count does not overflow an
  // int. At 30 each, a count of 3 costs 90, and 100 held leaves 10.
  const int64_t cost = int64_t{m_offer->exchange_num} * mInputNumber;
  const int64_t held = Held();
  const int64_t after = held - cost;
  // An exchange the club has no room for or cannot pay for takes the locked look, where it looked live and refused
  // only when tapped.
  if (eLockButtonChange) eLockButtonChange->mLocked(after < 0 || m_noRoom || m_cannotPay);
  SetMessage(Description(), m_labelConsumption, cost, m_labelPossession, held, m_labelAfter, after, m_labelItems,
             mItemNum);
  UpdateStepLocks();
  ShowChosenPreview();
}

// The lock buttons are looked up on first use, because Fill gets here before the dialog is
// started.
void ExchangeCountDialog::UpdateStepLocks() {
  if (!mLockButtonLeft) mLockButtonLeft = eButtonLeft->Get<LockButton>();
  if (!mLockButtonRight) mLockButtonRight = eButtonRight->Get<LockButton>();
  // The count never steps below 1, so minus locks at 1 and plus locks at the maximum. With a
  // maximum of 1 both are locked.
  if (mLockButtonLeft) mLockButtonLeft->mLocked(mInputNumber < 2);
  if (mLockButtonRight) mLockButtonRight->mLocked(mInputNumber >= mInputNumberMax);
}

// Each number depends on its label: an empty label leaves the number empty too, whatever value was
// passed.
void ExchangeCountDialog::SetMessage(const std::string& message_item, const std::string& consumption,
                                     int64_t consumptionNum, const std::string& possession, int64_t possessionNum,
                                     const std::string& afterUse, int64_t afterUseNum, const std::string& itemsText,
                                     int64_t itemsNum) {
  const Keys& text = keys();
  eMessageItemText->SetText(Utility::StringFormat(Text(text.prize_info), message_item));
  eTextConsumption->SetText(consumption);
  eTextConsumptionNumber->SetText(consumption.empty() ? ""
                                                      : Utility::StringFormat(Text(text.rate_number), consumptionNum));
  eTextPossession->SetText(possession);
  eTextPossessionNumber->SetText(possession.empty() ? ""
                                                    : Utility::StringFormat(Text(text.have_number), possessionNum));
  // A row with nothing to say leaves no gap among the others.
  Show(eTextAfterUse->node()->parent(), !afterUse.empty());
  eTextAfterUse->SetText(afterUse);
  eTextAfterUseNumber->SetText(afterUse.empty() ? "" : Utility::StringFormat(Text(text.have_after), afterUseNum));
  // A balance that would fall below zero is drawn in red; exactly zero is still white.
  eTextAfterUseNumber->color = afterUseNum >= 0 ? Color(1, 1, 1, 1) : Color(1, 0, 0, 1);
  eTextItems->SetText(itemsText);
  eTextItemsNumber->SetText(itemsText.empty() ? "" : Utility::StringFormat(Text(text.rate_number), itemsNum));
}

// Many parts of the player panel are optional, since the item and player layouts differ, so each
// is checked before it is filled. A footballer without master data leaves the panel as it was.
void ExchangeCountDialog::SetPlayerParam(const std::shared_ptr<OwnedFootballerData>& footballer, int level) {
  if (!footballer || !footballer->pcData) return;
  const auto& pc = *footballer->pcData;
  Show(ePlayerBase, true);
  if (ePosition) GameCommonManager::SetPositionImage(ePosition, pc.position_id);
  if (eRareStar) GameCommonManager::SetRareStarImage(eRareStar, pc.rarity_id);
  // The icon's node is shown or hidden by whether an image could be set for this footballer's
  // speciality.
  if (eSpecialityIcon)
    Show(eSpecialityIcon,
         GameCommonManager::SetRarityShortImage(eSpecialityIcon, pc.other_pc_footballers_specialty_id));
  if (eName) eName->SetText(Utility::StringFormat(Text("MSG_COMMON_T_PLAYERNAME"), pc.name, pc.playing_year));
  if (eFlag) GameCommonManager::SetNationalityImage(eFlag, pc.nationality_id);
  if (eLv) eLv->SetText(Text("MSG_COMMON_T_LEVEL") + Utility::StringFormat(Text("MSG_COMMON_T_LEVELNUM"), level));
  if (eLimit) eLimit->SetText("");
  if (eTotalNum) eTotalNum->SetText(Utility::StringFormat(Text(keys().player_power), footballer->GetTotal()));
}

void ExchangeCountDialog::updateTimeLimit() {
  if (!m_isTimeLimit || !e_RemainTime) return;
  m_updateTime -= platform::Time::RealDelta();
  if (m_updateTime <= 0) m_updateTime = UPDATE_TIME;
  e_RemainTime->SetType(RemainingTime::RemainingType::DETAIL_MINUTE, RemainingTime::WarningType::HOUR_1);
  // The timer is given the time left, not the end time, so it has to be worked out against the
  // current time here.
  e_RemainTime->SetTimer(m_endTime - GameStateManager::GetCurrentTime());
}

// Buttons

void ExchangeCountDialog::SetButtonType(int type) {
  m_buttonType = type;
  UpdateButtonType();
}

void ExchangeCountDialog::SetButtonTypeProcess(int type) {
  // Everything is hidden first, so a change of type leaves no button over from the previous one,
  // and a type other than the two known ones shows none.
  for (const Ref<Node>& part : {eButtonChange, eButtonClose, eButtonLeft, eButtonRight, eInputField}) Show(part, false);
  if (type == kChangeClose) {
    for (const Ref<Node>& part : {eButtonChange, eButtonClose, eButtonLeft, eButtonRight, eInputField})
      Show(part, true);
  } else if (type == kClose) {
    Show(eButtonClose, true);
  }
}

void ExchangeCountDialog::SetDisableInputField() { Show(eInputField, false); }

void ExchangeCountDialog::SetInputFieldParam(const std::string& defaultParam, const std::string& placeHolder) {
  Show(eInputField, true);
  if (mInput) mInput->SetTextSilently(defaultParam);
  if (const Ref<Node> holder = eInputField->Find("Placeholder"))
    if (const auto text = holder->Get<platform::Text>()) text->SetText(placeHolder);
  int number = 0;
  // Text that is not a number, or a number below 1, counts as 1: "7" gives 7, while "0" and "abc"
  // both give 1.
  mInputNumber = platform::TryParse(defaultParam, number) && number >= 1 ? number : 1;
}

std::string ExchangeCountDialog::GetInputText() const { return mInput ? mInput->text() : ""; }

// Both steps are needed: the result says which answer was given, and the Out state starts the
// closing that OnStep carries forward.
void ExchangeCountDialog::SetResult(int result) {
  mResult = result;
  state = Status::Out;
}

// Each item prize, as this exchange names it, must fit once more beside what the club holds.
bool ExchangeCountDialog::HasRoomForOne(const ExchangeProductData& offer, bool* held_all) const {
  // One ItemRoom goes through all the item and other prizes in turn, so the answer is for the
  // offer as a whole and not for its first prize.
  ItemRoom room;
  // The prize is taken by copy because its id is replaced on the next line, and the shared offer
  // must keep its own.
  for (ExchangeItem prize : offer.exchange_item) {
    if (prize.target_type == Constant("TARGET_TYPE_ITEM")) prize.target_value = PrizeId(prize.target_value, false);
    CountRoomFor(room, prize, false);
  }
  if (held_all) *held_all = room.held_all;
  return room.room;
}

// A club that has no room for the prize is told so on the window itself, as the shop's window tells it: that it already
// holds all it may keep, when it does.
std::string ExchangeCountDialog::NoRoomText() const {
  return Utility::StringFormat(m_heldAll ? Text("MSG_SHOP_D_ITEMHELD") : Text(keys().item_over), GetName());
}

// The screen's own shortage message, in the window before any question.
std::string ExchangeCountDialog::WhyNotText() const {
  // Lack of room comes first, so a club that has neither the room nor the balance is told about
  // the room.
  if (m_noRoom) return NoRoomText();
  if (m_cannotPay) return ShortageText();
  return "";
}

void ExchangeCountDialog::OnButtonClickChange() {
  // A locked exchange says why when it is tapped, as the shop's locked Buy does: a club that has no room for the prize
  // or cannot pay for one is told so here, not after the question and the server's refusal.
  if (const std::string why = WhyNotText(); !why.empty()) {
    Sound::PlayDecideSE();
    DialogManager::GetInstance()->CallAppliDialogBase(why, BaseDialog::ButtonType::Ok, [](Ref<Dialog>, int) {});
    // A refused exchange ends as Close, so the caller does not take the tap for a confirmed
    // exchange.
    return SetResult(static_cast<int>(Result::Close));
  }
  // With the two reasons above already handled, the lock that remains is for a count costing more
  // than is held. The window stays open so that a lower count can be chosen.
  if (eLockButtonChange && eLockButtonChange->mLocked()) return;
  Sound::PlayDecideSE();
  SetResult(static_cast<int>(Result::Change));
}

void ExchangeCountDialog::OnButtonClickClose() {
  Sound::PlayCancelSE();
  SetResult(static_cast<int>(Result::Close));
}

void ExchangeCountDialog::OnButtonClickLeft() {
  if (mLockButtonLeft && mLockButtonLeft->mLocked()) return;
  Sound::PlayDecideSE();
  if (--mInputNumber < 1) mInputNumber = INIT_INPUT_NUM;
  ShowCount();
  UpdateText();
}

void ExchangeCountDialog::OnButtonClickRight() {
  if (mLockButtonRight && mLockButtonRight->mLocked()) return;
  Sound::PlayDecideSE();
  // The maximum is applied here as well as by the lock, because the lock button may be absent: at
  // a maximum of 4, a step from 4 stays at 4.
  mInputNumber = std::min(mInputNumber + 1, mInputNumberMax);
  ShowCount();
  UpdateText();
}

// Also as each key is typed, as the item dialog's quantity does.
void ExchangeCountDialog::InputEndEdit() { InputLimitText(); }

void ExchangeCountDialog::InputLimitText() {
  if (!mInput) return;
  mInputNumber = TypedQuantity(*mInput, mInputNumberMax);
  // The field is left alone while the player types, so the text and cursor are not replaced under
  // them; the label and the price follow the number that was accepted.
  ShowCount(false);
  UpdateText();
}

// Opens the profile of the first prize, the same one that the title and the panel show.
void ExchangeCountDialog::OnButtonClickPlayerPanel() {
  if (!m_offer || m_offer->exchange_item.empty()) return;
  const ExchangeItem& prize = m_offer->exchange_item.front();
  ProfileWindow::OpenReward(prize.target_type, prize.target_value, prize.cnt, ProfileWindow::Type::MEDAL);
}

// Life

void ExchangeCountDialog::OnStart() {
  Dialog::OnStart();
  const Vec3 position = node()->local_position();
  // Centres the window but keeps its z, so its depth among the other nodes does not change.
  node()->SetLocalPosition({0, 0, position.z});
  // The preview takes no taps, but reads as the offer's own card rather than as a switched-off button.
  if (const Ref<ButtonItem> preview = Preview())
    if (preview->eButtonItem)
      if (const auto button = preview->eButtonItem->Get<platform::Control>()) {
        button->disabled_tint = Color::White();
        button->SetInteractable(false);
      }
  eTextButton->SetText(Text("MSG_COMMON_B_EXCHANGE"));
  if (eButtonLeftText) eButtonLeftText->SetText(Text("MSG_COMMON_B_MINUS"));
  if (eButtonRightText) eButtonRightText->SetText(Text("MSG_COMMON_B_PLUS"));
  state = Status::In;
}

void ExchangeCountDialog::OnStep() {
  // An offer that ends while its exchange is being chosen can no longer be taken: the window closes and says so.
  const Ref<ButtonItem> preview = Preview();
  // Either countdown may report the end, the window's own or the one on the preview card, as a
  // layout may lack one of them.
  const bool ended = (e_RemainTime && e_RemainTime->mIsEnd()) || (preview && preview->IsLimitTimeOver());
  // The Normal state makes this happen once, since closing moves the state to Out. While a request
  // is on its way the window waits, and the check is made again in the next frame.
  if (state == Status::Normal && m_isTimeLimit && ended && !DialogManager::GetInstance()->IsNetworkAccess()) {
    OnButtonClickClose();
    DialogManager::GetInstance()->CallAppliDialogBase(Text("MSG_ERROR_70"), BaseDialog::ButtonType::Ok,
                                                      Dialog::Callback{});
  }
  // The close action is handed on just for the types that have a Close button; for another type a
  // null function is passed.
  const bool closes = m_buttonType == kChangeClose || m_buttonType == kClose;
  StepOpenAtOnce(state, mResult, closes ? std::function<void()>([this] { OnButtonClickClose(); }) : nullptr);
}

// The medal exchange

const ExchangeCountDialog::Keys& ExchangeDialog::keys() const {
  // The texts are matched to the fields of Keys by position, so their order must stay the same as
  // in the ticket list below. The list is built once, which makes it right to return a reference
  // to it.
  static const Keys medal{"MSG_MEDAL_T_CATEGORYPLAYER",
                          "MSG_MEDAL_T_EMBLEM",
                          "MSG_MEDAL_T_UNIFORM",
                          "MSG_MEDAL_T_ITEM",
                          "MSG_MEDAL_T_CHANGERATE",
                          "MSG_MEDAL_T_MEDAL_POSSESSION",
                          "MSG_MEDAL_T_CHANGE_AFTER",
                          "MSG_MEDAL_T_PRIZENFO",
                          "MSG_MEDAL_T_EXCHANGERATE02",
                          "MSG_MEDAL_T_HAVE_MEDALS_02",
                          "MSG_MEDAL_T_HAVE_MEDALS_AFTER_02",
                          "MSG_MEDAL_T_EXCHANGE_NUM",
                          "MSG_MEDAL_T_PLAYERPOWER",
                          "MSG_MEDAL_D_ITEMOVER"};
  return medal;
}

// The medals are read from the user data at each call, so the window follows the current balance.
// With no user data yet the balance is 0.
int64_t ExchangeDialog::Held() const {
  const auto& user = GameStateManager::mUserData.mValue();
  return user ? user->medal : 0;
}

std::string ExchangeDialog::ShortageText() const { return Text("MSG_COMMON_D_SHORTAGE_MEDAL"); }

int ExchangeDialog::PrizeId(int id, bool footballer) const {
  // Footballers and items have separate substitution tables, so the flag has to match the kind of
  // prize or the id is looked up in the wrong one.
  return footballer ? SubstituteFootballerDataManager::Substitute(id, true)
                    : SubstituteItemDataManager::Substitute(id, true);
}

void ExchangeDialog::ShowPreview(int count) {
  if (!eButtonItem || !mExchangeMedalData) return;
  // The card is treated as a preview just while an exchange can be made. Otherwise it follows the
  // ordinary rules of a list's card, and can be drawn as sold out.
  eButtonItem->mIsPreview = !CannotExchange();
  eButtonItem->SetParamMedal(mExchangeMedalData);
  eButtonItem->SetParamMedalExchangeCount(count);
}

void ExchangeDialog::SetParameterExchangeItem(ButtonType type,
                                              const std::shared_ptr<ExchangeMedalData>& exchangeMedalData,
                                              int now_exchange_count) {
  if (!exchangeMedalData) return;
  // The offer is stored before Fill runs, because ShowPreview draws nothing while it is null.
  mExchangeMedalData = exchangeMedalData;
  Fill(static_cast<int>(type), exchangeMedalData, now_exchange_count);
}

// The ticket exchange

const ExchangeCountDialog::Keys& ExchangeTicketsExchangeDialog::keys() const {
  // Gives the same fields in the same order as the medal list, with the ticket texts.
  static const Keys ticket{"MSG_TICKET_T_CATEGORYPLAYER",
                           "MSG_TICKET_T_EMBLEM",
                           "MSG_TICKET_T_UNIFORM",
                           "MSG_TICKET_T_ITEM",
                           "MSG_TICKET_T_CHANGERATE",
                           "MSG_TICKET_T_TICKET_POSSESSION03",
                           "MSG_TICKET_T_CHANGE_AFTER",
                           "MSG_TICKET_T_PRIZENFO",
                           "MSG_TICKET_T_EXCHANGERATE02",
                           "MSG_TICKET_T_HAVE_TICKETS_02",
                           "MSG_TICKET_T_HAVE_TICKETS_AFTER_02",
                           "MSG_TICKET_T_EXCHANGE_NUM",
                           "MSG_TICKET_T_PLAYERPOWER",
                           "MSG_TICKET_D_ITEMOVER"};
  return ticket;
}

int64_t ExchangeTicketsExchangeDialog::Held() const {
  // Tickets are ordinary items, so the balance is the stack the club holds of the item that this
  // offer names.
  return m_exchangeTicketsData ? GameStateManager::HaveItemStack(m_exchangeTicketsData->exchange_ticket_item_id) : 0;
}

std::string ExchangeTicketsExchangeDialog::ShortageText() const {
  const auto ticket = ItemDataManager::Get(GetTicketId());
  // The message names the ticket that is short; an id missing from the item table leaves the name
  // empty.
  return Utility::StringFormat(Text("MSG_COMMON_D_SHORTAGE01"), ticket ? ticket->name : "");
}

int ExchangeTicketsExchangeDialog::GetTicketId() const {
  return m_exchangeTicketsData ? m_exchangeTicketsData->exchange_ticket_item_id : 0;
}

Ref<ExchangeButtonItem> ExchangeTicketsExchangeDialog::ExchangeButton() const {
  // The ticket card is a different component on the same node as eButtonItem, so it is fetched
  // through the node. The result is null if either is absent, and the callers check for that.
  return eButtonItem ? eButtonItem->node()->Get<ExchangeButtonItem>() : nullptr;
}

Ref<ButtonItem> ExchangeTicketsExchangeDialog::Preview() const { return ExchangeButton(); }

void ExchangeTicketsExchangeDialog::ShowPreview(int count) {
  const Ref<ExchangeButtonItem> preview = ExchangeButton();
  if (!preview || !m_exchangeTicketsData) return;
  // As with medals, the preview look is given up when no exchange can be made; the offer and the
  // count then go through the ticket card's own methods.
  preview->mIsPreview = !CannotExchange();
  preview->SetParamTicketData(m_exchangeTicketsData);
  preview->SetParamExchangeCount(count);
}

void ExchangeTicketsExchangeDialog::SetParameterExchangeItem(
    ButtonType type, const std::shared_ptr<ExchangeTicketsData>& exchange_tickets_data, int now_exchange_count) {
  if (!exchange_tickets_data) return;
  // This has to come before Fill: Held reads the ticket's id from here, and with no data it
  // returns 0, so the club would seem unable to pay.
  m_exchangeTicketsData = exchange_tickets_data;
  Fill(static_cast<int>(type), exchange_tickets_data, now_exchange_count);
}
