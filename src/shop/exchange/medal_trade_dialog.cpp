/*
 * Runs the medal exchange from opening to closing message, and holds the scene base and steps it
 * shares with the ticket exchange. Init asks for the club's counts; the reply stores them and sets
 * State::Init, from which OnStep builds the row over several steps and comes to rest in
 * State::Medal. A tap then leads through the count dialog and a yes/no question to the exchange
 * request, with the offer, count, total and name kept in fields between the callbacks. Closing the
 * result message sets State::Init again, so the row is rebuilt from the counts in the reply.
 */
#include "shop/exchange/medal_trade_dialog.h"

#include <algorithm>

#include "api/command.h"
#include "api/message.h"
#include "avatar/render_player.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/exchange_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "shop/button_item.h"
#include "shop/exchange/exchange_dialog.h"
#include "shop/exchange/exchange_messages.h"
#include "shop/shop_scene_tab.h"
#include "ui/back_button_manager.h"
#include "ui/base_dialog.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(ExchangeSceneBase);
REGISTER_COMPONENT(MedalTradeDialog);
REGISTER_COMPONENT(MedalTradeScene);

namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

// The entry is read without a null test, so the name has to exist in the constants table.
int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

// Without user data the level is 0, which no positive limit_level lies below, so SetParam then
// hides no offer for its level.
int UserLevel() {
  const auto& user = GameStateManager::mUserData.mValue();
  return user ? user->level : 0;
}

}  // namespace

// The scene

void ExchangeSceneBase::init() {
  SceneBaseInMenuCommon::init();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER);
  ShopSceneTab::LeadBackToTheShopScreenBefore();
  // The dialog opens last, once the menu around it is set up; terminate() goes the other way and
  // closes the dialog before the base.
  if (const Ref<ShopBase> dialog = Exchange()) dialog->Init();
}

void ExchangeSceneBase::terminate() {
  if (const Ref<ShopBase> dialog = Exchange()) dialog->Exit();
  SceneBaseInMenuCommon::terminate();
  // Asks whether the renderer exists first, since the screen can be left without one.
  if (RenderPlayer::IsExistInstance()) RenderPlayer::GetInstance()->ResetTextureBackUp();
}

// The back key leaves the screen as the header's return button does, unless a window is open over it.
void ExchangeSceneBase::OnStep() {
  if (DialogManager::GetInstance()->IsExistDialogAll()) return;
  BackButtonManager::Instance()->BackButtonProc(node());
}

void MedalTradeScene::OnWake() { RegisterScene(SceneName::MEDAL_TRADE); }

// Shared steps

void ExchangeScreen::Open(ShopBase& dialog, platform::DateTime& last_opened, const Ref<Node>& close) {
  // last_opened refers to a field inside the save data, so it has to be set before Save() for the
  // new time to be written.
  last_opened = GameStateManager::GetCurrentTime();
  SaveDataManager::Save();
  Sound::Play(Sound::BGM::ID_000, true);
  // As a dialog over another screen, it keeps its scrim and close button; the lines below are for
  // a screen of its own.
  if (dialog.mIsDialog) return;
  if (const Ref<Node> scrim = dialog.node()->Find("Scrim")) scrim->SetActive(false);
  if (close) close->SetActive(false);
}

// Cards that are null or inactive are passed over, so hidden ones left in the list stay hidden.
void ExchangeScreen::ShowLaidOutRows(const std::vector<Ref<ButtonItem>>& rows) {
  for (const Ref<ButtonItem>& button : rows) {
    if (!button || !button->node()->active()) continue;
    if (button->eButtonItem) button->eButtonItem->SetActive(true);
    if (button->eParamBackUpper) button->eParamBackUpper->SetActive(true);
  }
}

// Both texts get the same arguments in the same order, the name as {0} and the count as {1}, so
// either key can stand in for the other.
std::string ExchangeScreen::DoneText(const std::optional<std::vector<ExchangeResult>>& results, const char* box_key,
                                     const char* plain_key, const std::string& name, int count) {
  return Utility::StringFormat(Text(MedalTradeDialog::WentToTheBox(results) ? box_key : plain_key), name, count);
}

void ExchangeScreen::ShowDone(const std::optional<std::vector<ExchangeResult>>& results, const char* box_key,
                              const char* plain_key, const std::string& name, int count, std::function<void()> closed) {
  // The window has only an OK button, so its result is ignored and closed() runs whatever is
  // reported.
  const Ref<Node> window = DialogManager::GetInstance()->CallAppliDialogBase(
      DoneText(results, box_key, plain_key, name, count), BaseDialog::ButtonType::Ok,
      [closed = std::move(closed)](Ref<Dialog>, int) { closed(); });
  // Once it has been in sight, what came has been before the player: a later start has nothing to tell. Only the
  // exchange that waits for its window is forgotten.
  Network::Message::NoteDealShownWhenSeen(window, Network::Command::ExchangeMedalItem);
  Network::Message::NoteDealShownWhenSeen(window, Network::Command::ExchangeTicketItem);
}

// Opening

int MedalTradeDialog::Medals() {
  // Reads the session's user data, and gives 0 while there is none.
  const auto& user = GameStateManager::mUserData.mValue();
  return user ? user->medal : 0;
}

void MedalTradeDialog::Init() {
  ShopBase::Init();
  if (SaveDataManager::Data())
    ExchangeScreen::Open(*this, SaveDataManager::Data()->m_MedalTradeLastOpenedUtcTime, eButtonClose);
  // Leaves before anything is requested: mState stays as it was, None on a first opening, for
  // which OnStep does nothing. The opening time and the music have been dealt with by then.
  if (GameStateManager::mIsClubInformation) return;
  for (const Ref<Node>& part : {eButtonItem, eCanvasExchangePlayer, eCanvasExchangeItem})
    if (part) part->SetActive(false);
  m_scrollInit = true;
  setGridLayoutGroup(true);
  CampaignInit();
  // Until the reply sets State::Init, OnStep only keeps the arrows up to date.
  Network::Send<Network::MessageGetUserExchanges>(Bind(&MedalTradeDialog::CallbackMessage));
  mState = State::Network;
  eTextPossessionMedal->SetText(Text("MSG_MEDAL_T_MEDAL_POSSESSION"));
  eTextMedalNumber->SetText(Utility::StringFormat(Text("MSG_MEDAL_T_MEDAL_POSSESSION02"), Medals()));
  eTextPlayerRelease->SetText(Text("MSG_MEDAL_B_RELEASE"));
  if (eTitleText) eTitleText->SetText(Text("MSG_MEDAL_T_TLTLE"));
  // The sold-out text is prepared but hidden, because only SetParam, after the reply, knows
  // whether there are offers.
  e_InfoText->SetText(Text("MSG_SHOP_T_SOLDOUT"));
  e_InfoText->node()->SetActive(false);
}

void MedalTradeDialog::CampaignInit() {
  if (!eCampaignTelopScroll) return;
  // Cleared first, so that opening again does not add the same line a second time.
  eCampaignTelopScroll->AllClear();
  eCampaignTelopScroll->AddString(Text("MSG_MEDAL_T_CAMPAIGN"));
  eCampaignTelopScroll->startTelop(0);
}

// The row of offers

bool MedalTradeDialog::IsSkipItem(const ExchangeProductData& offer) {
  // One matching prize is enough to drop the whole offer, even if its other prizes could be given.
  // The type is tested before the lookup, because target_value is an item's id only for prizes of
  // the item type.
  if (!GameStateManager::DISABLE_REMATCH_FLG) return false;
  return std::ranges::any_of(offer.exchange_item, [](const ExchangeItem& prize) {
    if (prize.target_type != Constant("TARGET_TYPE_ITEM")) return false;
    const auto item = ItemDataManager::Get(prize.target_value);
    return item && static_cast<int>(item->category) == Constant("HEAL_ITEM_CATEGORY_REVENGE_TICKET");
  });
}

// Rebuilds the row from mUserExchangeMedals, so those counts have to be current beforehand. Old
// cards are hidden before new ones are added.
void MedalTradeDialog::SetParam() {
  ExchangeMedalDataManager::LoadIfEmpty();
  AllHideObject();
  std::vector<std::shared_ptr<const ExchangeMedalData>> offers;
  for (const UserExchangeMedal& entry : mUserExchangeMedals) {
    // The reply decides which offers appear; an entry with no matching row in the master data is
    // left out.
    if (const auto offer = ExchangeMedalDataManager::Get(entry.exchange_medal_id)) offers.push_back(offer);
  }
  // The order comes from seq, not from the reply. Offers with an equal seq may land in either
  // order, as this sort is not stable.
  std::ranges::sort(offers, [](const auto& a, const auto& b) { return a->seq < b->seq; });
  for (const auto& offer : offers) {
    if (IsSkipItem(*offer)) continue;
    // limit_level is the highest level that still sees the offer, and 0 means no limit. With a
    // limit of 10, a club at level 10 sees it and one at level 11 does not.
    if (offer->limit_level > 0 && offer->limit_level < UserLevel()) continue;
    const Ref<ButtonItem> button = AddObjectItem();
    button->SetMedalScene(this);
    button->SetParamMedal(offer);
    button->SetParamMedalExchangeCount(
        ExchangeScreen::TimesTaken(mUserExchangeMedals, &UserExchangeMedal::exchange_medal_id, offer->id));
  }
  e_InfoText->node()->SetActive(offers.empty());
}

// Handles one state per call, so building, sizing and showing the cards fall in separate steps and
// the layout has time to settle between them.
void MedalTradeDialog::OnStep() {
  switch (mState) {
    case State::Network:
      arrowProc();
      break;
    case State::Init:
      // Paired with SubNetworkAccess in State::BackupEnable. A new way out of the states in
      // between has to keep the two calls balanced.
      DialogManager::GetInstance()->AddNetworkAccess();
      SetParam();
      mState = State::SizeSet;
      arrowProc();
      break;
    case State::SizeSet:
      // Switched off and straight on again, so that the group is on when sizeSet runs over the
      // cards added a step earlier.
      setGridLayoutGroup(false);
      setGridLayoutGroup(true);
      sizeSet();
      mState = State::BackupEnable;
      break;
    case State::BackupEnable:
      // The cards' contents are switched on only now, a step after sizing, so the row is not seen
      // while it is still being arranged.
      ExchangeScreen::ShowLaidOutRows(m_buttonItemList);
      mState = State::Medal;
      arrowProc();
      DialogManager::GetInstance()->SubNetworkAccess();
      break;
    case State::Medal:
      // The layout group is off while the list rests, which is why CallbackMessage and
      // AfterMessage switch it on before a rebuild.
      setGridLayoutGroup(false);
      arrowProc();
      panelAlphaProc();
      FollowOfferQuestion();
      // An offer whose countdown runs out while the list rests leaves it, and a quota starts again with the day.
      if (IsListOutOfDate()) {
        Network::Send<Network::MessageGetUserExchanges>(Bind(&MedalTradeDialog::CallbackMessage));
        // Leaving State::Medal at once keeps the next step from sending the same request again.
        mState = State::Network;
        break;
      }
      // Only as a dialog does it handle the back key itself; on its own screen
      // ExchangeSceneBase::OnStep does.
      if (mIsDialog) BackButtonManager::Instance()->BackButtonProc(node(), [this] { OnButtonClickClose(); });
      break;
    default:
      break;
  }
}

// An exchange

void MedalTradeDialog::OnButtonClick(const std::shared_ptr<const ExchangeMedalData>& offer) {
  if (!offer) return;
  // Kept for the later callbacks, since the confirmation and the request run after this method has
  // returned.
  mExchangeMedalData = offer;
  const int count = ExchangeScreen::TimesTaken(mUserExchangeMedals, &UserExchangeMedal::exchange_medal_id, offer->id);
  // The dialog takes a pointer to non-const data, hence the cast; the object is still the one that
  // mExchangeMedalData shares.
  DialogManager::GetInstance()->CallExchangeMedalDialog(
      ExchangeDialogButtonType::ChangeClose, std::const_pointer_cast<ExchangeMedalData>(offer), count,
      Bind([this](Ref<Dialog> dialog, int result) {
        if (result != static_cast<int>(ExchangeCountDialog::Result::Change)) return;
        const Ref<ExchangeDialog> count_dialog = dialog ? dialog->Get<ExchangeDialog>() : nullptr;
        if (!count_dialog) return;
        // Copied out now because the question, the request and the closing message need these
        // values after the count dialog has gone.
        mTotalPurchase = count_dialog->GetTotal();
        mPurchaseNum = count_dialog->GetInputValue();
        mSelectItemName = count_dialog->GetName();
        ItemPurchaseSelectDialog();
      }));
}

void MedalTradeDialog::ItemPurchaseSelectDialog() {
  if (!mExchangeMedalData) return;
  const Ref<Node> question = DialogManager::GetInstance()->CallAppliDialogBase(
      Utility::StringFormat(Text("MSG_MEDAL_D_CONFIRMATION"), mSelectItemName, mPurchaseNum, mTotalPurchase),
      BaseDialog::ButtonType::YesNoClose, Bind([this](Ref<Dialog>, int result) {
        // Cleared before the early returns, so that No and close forget the question just as Yes
        // does.
        m_offerQuestion = nullptr;
        if (result != static_cast<int>(BaseDialog::Result::Yes) || !mExchangeMedalData) return;
        // Tested when the player answers, so it uses the medals held at that moment. Holding
        // exactly the total is enough: with a total of 300, 300 medals go through and 299 bring up
        // the shortage message.
        if (Medals() < mTotalPurchase) return ItemLowMedalDialog();
        Network::Send<Network::MessageExchangeMedalItem>(Bind(&MedalTradeDialog::CallbackMessage),
                                                         mExchangeMedalData->id, mPurchaseNum);
      }),
      true, {}, false, platform::TextAlign::Top);
  // Hands over the offer's end and its time zone type with the window, as the offer can run out
  // while the question is open; OnStep calls FollowOfferQuestion while the list rests.
  AskAboutOffer(question, mExchangeMedalData->time_zone_type, mExchangeMedalData->end_at);
}

void MedalTradeDialog::ItemLowMedalDialog() {
  DialogManager::GetInstance()->CallAppliDialogBase(
      Utility::StringFormat(Text("MSG_COMMON_D_SHORTAGE01"), Text("MSG_CLUBINFO_T_MEDAL")), BaseDialog::ButtonType::Ok,
      [](Ref<Dialog>, int) {});
}

// A single result in the box is enough, even when the other prizes went elsewhere. Without results
// the answer is false, which selects the plain text.
bool MedalTradeDialog::WentToTheBox(const std::optional<std::vector<ExchangeResult>>& results) {
  if (!results) return false;
  return std::ranges::any_of(*results, [](const ExchangeResult& result) {
    const auto kind = static_cast<Exchange_Result>(result.exchange_result);
    return kind == Exchange_Result::PLAYER_OVER_USER_BOX || kind == Exchange_Result::PLAYER_USER_BOX ||
           kind == Exchange_Result::ITEM_OVER_USER_BOX || kind == Exchange_Result::OMAKE_USER_BOX;
  });
}

void MedalTradeDialog::ItemPurchaseDialog() {
  ExchangeScreen::ShowDone(mExchangeResults, "MSG_MEDAL_D_COMPLETION", "MSG_MEDAL_D_COMPLETION02", mSelectItemName,
                           mPurchaseNum, Bind([this] { AfterMessage(); }));
}

void MedalTradeDialog::AfterMessage() {
  // The window may be closed after this dialog's node has gone, and then there is nothing left to
  // rebuild.
  if (!node()) return;
  // Goes to Init rather than Network: no new request is needed, as the counts already held are
  // used. The item-limit error ends here too.
  mState = State::Init;
  setGridLayoutGroup(true);
  ShowExchangeCounts(Medals());
}

// The medals held and what is left of each offer, as the exchange's reply tells them: the screen behind its thank-you
// reads them at once, where it kept the counts from before the exchange until OK.
void MedalTradeDialog::ShowExchangeCounts(int medals) {
  // The bare count, its thousands grouped as on opening and in the header, so that it reads as the same figure.
  eTextMedalNumber->SetText(Utility::StringFormat("{0:N0}", medals));
  for (const Ref<ButtonItem>& card : m_buttonItemList) {
    // An id below 1 marks a card that carries no medal offer, so it has no count to show.
    if (!card || card->GetExchangeMedalId() < 1) continue;
    card->SetParamMedalExchangeCount(ExchangeScreen::TimesTaken(
        mUserExchangeMedals, &UserExchangeMedal::exchange_medal_id, card->GetExchangeMedalId()));
  }
}

// Takes the replies to both requests and tells them apart by type. True means that the reply has
// been dealt with here, errors with their own message included. Once the node has gone, it touches
// nothing and passes on the message's own success.
bool MedalTradeDialog::CallbackMessage(Network::Message& message) {
  if (!node()) return message.mIsSuccess;
  if (const auto list = message.As<Network::MessageGetUserExchanges>()) {
    if (!message.mIsSuccess) return false;
    // A reply without a list counts as an empty one, and so clears the counts held before.
    mUserExchangeMedals = list->mUserExchangeMedals.value_or(std::vector<UserExchangeMedal>{});
    Network::ExchangeReply::ApplyItemStacks(list->mUserItemStacks);
    mState = State::Init;
    setGridLayoutGroup(true);
    return true;
  }
  const auto exchange = message.As<Network::MessageExchangeMedalItem>();
  if (!exchange) return false;
  if (message.mIsSuccess) {
    // Here a missing list leaves the counts as they were, unlike in the reply to the list request
    // above.
    if (exchange->mUserExchangeMedals) mUserExchangeMedals = *exchange->mUserExchangeMedals;
    // Stored before ItemPurchaseDialog, which reads them to choose between the box text and the
    // plain one.
    mExchangeResults = exchange->mExchangeResults;
    exchange->Apply();
    // The club's record that the reply brings comes into the session once this has been answered.
    ShowExchangeCounts(message.mUserData ? message.mUserData->medal : Medals());
    ItemPurchaseDialog();
    return true;
  }
  // The one failure that gets its own message, naming the chosen item; the others return false to
  // the caller.
  if (message.mStatusCode == Network::StatusCode::LIMIT_ITEM_STACK) {
    DialogManager::GetInstance()->CallAppliDialogError(
        Utility::StringFormat(Text("MSG_MEDAL_D_ITEMOVER"), mSelectItemName), BaseDialog::ButtonType::Ok,
        Bind([this](Ref<Dialog>, int) { AfterMessage(); }), message.mStatusCode);
    return true;
  }
  return false;
}

void MedalTradeDialog::OnButtonClickPlayerRelease() {
  Sound::PlayDecideSE();
  SceneChanger::Instance()->SceneChange(SceneName::PLAYER_SELL_LIST, true, 0.25f, 0.25f, true);
}
