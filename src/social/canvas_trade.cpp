#include "social/canvas_trade.h"

#include <algorithm>

#include "api/status_code.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/edit_team_data.h"
#include "model/pc_footballer_data.h"
#include "model/team_data.h"
#include "model/team_manager.h"
#include "model/user_box.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/if_present.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "shop/trade_window_dialog.h"
#include "social/club_information.h"
#include "social/trade.h"
#include "social/trade_condition_panel.h"
#include "social/trade_messages.h"
#include "social/trade_player_info.h"
#include "social/trade_player_select.h"
#include "ui/back_button_manager.h"
#include "ui/dialog.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(CanvasTrade);

namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

int ConstantOf(const char* key) {
  const auto row = GameConstantDataManager::Get(key);
  return row ? row->intValue : 0;
}

std::string ClubName(const std::shared_ptr<OtherUser>& club) { return club ? club->club_name : std::string(); }

void SetLocked(const Ref<platform::Button>& button, bool locked) {
  if (button) button->SetInteractable(!locked);
}

// The player's decision on a trade has been told, or made nothing: the next start has nothing of it to tell.
void ForgetTradeDecision() {
  SaveDataManager::Data()->m_UnansweredTradeDecision = {};
  SaveDataManager::Save();
}

// The trade waits for the other club's answer: the next start tells it if no window has by then. The player's own
// decision, once sent, is the note that counts.
void AwaitOtherClub(int trade_id, const std::shared_ptr<OtherUser>& club) {
  auto& note = SaveDataManager::Data()->m_UnansweredTradeDecision;
  if (trade_id == 0 || !club || (note.trade_id != 0 && !note.awaits_other)) return;
  note = {trade_id, club->club_name, true, club->user_id};
  SaveDataManager::Save();
}

// The other club's answer has been told, or the player acts on it now.
void ForgetAwaitedClub() {
  if (!SaveDataManager::Data()->m_UnansweredTradeDecision.awaits_other) return;
  ForgetTradeDecision();
}

}  // namespace

// Opening

void CanvasTrade::OnDisable() {
  if (e_IsWindow && BackButtonManager::IsInstance()) BackButtonManager::Instance()->DeleteList(node());
}

void CanvasTrade::OnEnable() {
  if (e_IsWindow) BackButtonManager::Instance()->AddList(node());
  // Over another club's information the picker keeps its place in the window's own canvas, in front of the window.
  if (e_IsWindow && e_PlayerSelect) {
    if (const Ref<platform::Canvas> canvas = e_PlayerSelect->node()->Get<platform::Canvas>()) canvas->order = 0;
  }
  platform::SetText(e_TextTitle, Text("MSG_TRADE_T_TITLE_PLAYER"));
  platform::SetText(e_TextNo, Text("MSG_TRADE_B_TRADECANCEL"));
  platform::SetText(e_TextMyTitle, Text("MSG_TRADE_T_MYSELF"));
  platform::SetText(e_TextOtherTitle, Text("MSG_TRADE_T_OPPONENT"));
  platform::SetText(e_TextCaution, Text("MSG_TRADE_T_SPPLAYER"));
  platform::SetText(e_TextAddPlayer, Text("MSG_TRADE_B_ADDPLAYER"));
  platform::SetText(e_TextAddItem, Text("MSG_TRADE_B_ADDITEM"));
  platform::SetShown(e_MyRowTemplate, false);
  platform::SetShown(e_OtherRowTemplate, false);
}

// In the window configuration the whole overlay that holds it shows and hides with it.
Ref<Node> CanvasTrade::WindowRoot() const {
  Ref<Node> root = node();
  if (e_IsWindow) {
    while (root->parent()) root = root->parent();
  }
  return root;
}

void CanvasTrade::SetActive(bool active) {
  if (e_IsWindow) node()->SetActive(true);
  WindowRoot()->SetActive(active);
}

bool CanvasTrade::IsShown() const { return WindowRoot()->active() && node()->active(); }

void CanvasTrade::Open(int ticket_num, const std::shared_ptr<TradeNotify>& trade_notify,
                       const std::shared_ptr<OtherUser>& other_user) {
  Clear();
  SetActive(true);
  m_mode = Mode::FROM_USER_REQUEST;
  m_tradeNotify = trade_notify;
  m_otherUser = other_user;
  m_tradeTicketNum = ticket_num;
  // No trade runs: the window with the awaited club tells how its trade ended.
  if (other_user && other_user->user_id == SaveDataManager::Data()->m_UnansweredTradeDecision.club_id)
    ForgetAwaitedClub();
  RefreshAll();
  m_state = State::NOTIFY_CHECK;
}

void CanvasTrade::Open(int ticket_num, const std::shared_ptr<TradeNotify>& trade_notify,
                       const std::shared_ptr<Trade>& trade_info) {
  if (!trade_info) return;
  Clear();
  SetActive(true);
  m_tradeNotify = trade_notify;
  m_otherUser = trade_info->other_user;
  m_tradeId = trade_info->id;
  const auto& user = GameStateManager::mUserData.mValue();
  const bool proposer = user && user->user_id == trade_info->from_user_id;
  const bool proposed = trade_info->advance == ConstantOf("TRADE_ADVANCE_PROPOSE");
  m_mode = proposer ? (proposed ? Mode::FROM_USER_WAIT : Mode::FROM_USER_DECIDE)
                    : (proposed ? Mode::TO_USER_REPLY : Mode::TO_USER_WAIT);
  if (m_mode == Mode::FROM_USER_WAIT || m_mode == Mode::TO_USER_WAIT)
    AwaitOtherClub(m_tradeId, m_otherUser);
  else
    ForgetAwaitedClub();
  for (const auto& footballer : trade_info->user_footballers)
    AddSendPlayer(std::make_shared<TradePlayerInfo>(footballer));
  // The user's present-box footballers in the trade, as records of his own club.
  for (const UserBoxTradeFootballer& box :
       proposer ? trade_info->from_user_box_trade_footballers : trade_info->to_user_box_trade_footballers) {
    const auto footballer = TradeUtil::CreateOwnedFootballerData(box, nullptr);
    if (!footballer) continue;
    footballer->other_can_trade = 1;
    AddSendPlayer(std::make_shared<TradePlayerInfo>(footballer));
  }
  for (const UserTradeItem& item : proposer ? trade_info->from_user_trade_items : trade_info->to_user_trade_items)
    AddSendItem(std::make_shared<UserTradeItem>(item));
  const int other_id = m_otherUser ? m_otherUser->user_id : 0;
  const std::vector<std::optional<int>> owned =
      proposer ? std::vector{trade_info->to_user_footballer_id1, trade_info->to_user_footballer_id2,
                             trade_info->to_user_footballer_id3}
               : std::vector{trade_info->from_user_footballer_id1, trade_info->from_user_footballer_id2,
                             trade_info->from_user_footballer_id3};
  const std::vector<std::optional<int>> masters =
      proposer ? std::vector{trade_info->to_pc_footballer_id1, trade_info->to_pc_footballer_id2,
                             trade_info->to_pc_footballer_id3}
               : std::vector{trade_info->from_pc_footballer_id1, trade_info->from_pc_footballer_id2,
                             trade_info->from_pc_footballer_id3};
  for (size_t slot = 0; slot < masters.size(); ++slot) {
    if (!masters[slot]) continue;
    // A record built for display (id 0). When the reply carries the footballer as the other club holds him, he is
    // shown at his own level and growth; else at level 1, all that the master id tells.
    auto footballer = std::make_shared<OwnedFootballerData>(0, other_id, OwnedFootballerType::Pc, *masters[slot]);
    const auto as_held = std::ranges::find_if(trade_info->other_user_footballers, [&](const auto& held) {
      return held && owned[slot] && held->id == *owned[slot] && held->footballer_id == *masters[slot];
    });
    if (as_held != trade_info->other_user_footballers.end()) {
      footballer->ParamCopyFrom(*as_held);
    } else {
      footballer->level = OwnedFootballerData::LEVEL_1;
      footballer->SetupOtherTeam(0);
    }
    footballer->other_can_trade = 1;
    AddReceivePlayer(std::make_shared<TradePlayerInfo>(footballer));
  }
  for (const UserBoxTradeFootballer& box :
       proposer ? trade_info->to_user_box_trade_footballers : trade_info->from_user_box_trade_footballers) {
    const auto footballer = TradeUtil::CreateOwnedFootballerData(box, m_otherUser);
    if (!footballer) continue;
    footballer->other_can_trade = 1;
    AddReceivePlayer(std::make_shared<TradePlayerInfo>(footballer));
  }
  for (const UserTradeItem& item : proposer ? trade_info->to_user_trade_items : trade_info->from_user_trade_items)
    AddReceiveItem(std::make_shared<UserTradeItem>(item));
  // The tickets already bound in the trade count as held.
  m_tradeTicketNum = ticket_num + getSendPlayerNum();
  RefreshAll();
  m_state = State::NOTIFY_CHECK;
}

void CanvasTrade::Clear() {
  for (auto* rows : {&m_myConditionPanelList, &m_otherConditionPanelList})
    for (const Ref<TradeConditionPanel>& row : std::exchange(*rows, {})) row->node()->Destroy();
  m_sendPlayerList.clear();
  m_sendItemList.clear();
  m_receivePlayerList.clear();
  if (e_PlayerSelect) e_PlayerSelect->Close();
}

void CanvasTrade::Close() {
  m_tradeId = 0;
  m_tradeNotify = nullptr;
  m_otherUser = nullptr;
  Clear();
  m_state = State::NONE;
  SetActive(false);
}

// What is shown

void CanvasTrade::RefreshAll() {
  RefreshClubs();
  RefreshButtons();
  Relayout(true);
  Relayout(false);
}

void CanvasTrade::RefreshClubs() {
  const auto& user = GameStateManager::mUserData.mValue();
  const auto club_texts = [](const Ref<platform::Text>& name, const Ref<platform::Text>& chat,
                             const Ref<platform::Text>& level, const char* name_key, const std::string& club_name,
                             const std::string& short_name, int club_level) {
    platform::SetText(name, Utility::StringFormat(Text(name_key), club_name));
    platform::SetText(chat, Utility::StringFormat(Text("MSG_FRIEND_T_CHATNAME"), short_name));
    platform::SetText(level, Utility::StringFormat(Text("MSG_COMMON_T_LEVELNUM"), club_level));
  };
  const auto images = [](const Ref<Node>& flag, const Ref<Node>& emblem, int nationality_id, int emblem_item_id) {
    if (flag) GameCommonManager::SetNationalityImage(flag, nationality_id, true);
    if (emblem) GameCommonManager::SetEmblemItemImage(emblem, emblem_item_id, true);
  };
  if (user) {
    images(e_MyFlag, e_MyEmblem, user->nationality_id.value_or(0), user->emblem_item_id.value_or(0));
    club_texts(e_TextMyClubName, e_TextMyChatName, e_TextMyLevel, "MSG_FRIENDSHIP_T_CLUBNAME", user->club_name,
               user->short_club_name, user->level);
  }
  if (m_otherUser) {
    images(e_OtherFlag, e_OtherEmblem, m_otherUser->nationality_id, m_otherUser->emblem_item_id);
    club_texts(e_TextOtherClubName, e_TextOtherChatName, e_TextOtherLevel, "MSG_FRIENDSHIP_T_CLUBNAME_OTHER",
               m_otherUser->club_name, m_otherUser->short_club_name, m_otherUser->level);
  }
}

// Only the two waiting modes lock the yes button; an offer without a footballer is refused when it is pressed.
void CanvasTrade::RefreshButtons() {
  const char* yes = "";
  const char* info = "";
  bool locked = false;
  switch (m_mode) {
    case Mode::FROM_USER_REQUEST:
      yes = "MSG_COMMON_B_REQUEST_TRADE", info = "MSG_TRADE_T_TRADESTATUS1";
      break;
    case Mode::FROM_USER_WAIT:
      yes = "MSG_COMMON_B_REQUEST_TRADE", info = "MSG_TRADE_T_TRADESTATUS3", locked = true;
      break;
    case Mode::FROM_USER_DECIDE:
      yes = "MSG_COMMON_B_TRADE", info = "MSG_TRADE_T_TRADESTATUS4";
      break;
    case Mode::TO_USER_REPLY:
      yes = "MSG_TRADE_B_TRADEREPLY", info = "MSG_TRADE_T_TRADESTATUS2";
      break;
    case Mode::TO_USER_WAIT:
      yes = "MSG_TRADE_B_TRADEREPLY", info = "MSG_TRADE_T_TRADESTATUS3", locked = true;
      break;
    default:
      break;
  }
  platform::SetText(e_TextYes, *yes ? Text(yes) : std::string());
  platform::SetText(e_TextInfo, *info ? Text(info) : std::string());
  SetLocked(e_ButtonYes, locked);
  const bool setting = isCanSettingCondition();
  platform::SetShown(e_ButtonAddPlayer, setting);
  platform::SetShown(e_ButtonAddItem, setting);
  SetLocked(e_ButtonAddPlayer, getSendPlayerNum() >= ConstantOf("MAX_TRADE_FOOTBALLER"));
  platform::SetShown(e_TextCaution, false);
  platform::SetText(e_TextTicket,
                    Utility::StringFormat(Text("MSG_TRADE_T_TICKETNUM"), getSendPlayerNum(), m_tradeTicketNum));
  for (const Ref<TradeConditionPanel>& row : m_myConditionPanelList) row->SetVisibleCancelButton(setting);
}

Ref<TradeConditionPanel> CanvasTrade::AddRow(bool mine) {
  const Ref<Node> row = (mine ? e_MyRowTemplate : e_OtherRowTemplate)->Clone(mine ? e_MyContent : e_OtherContent);
  row->SetActive(true);
  const Ref<TradeConditionPanel> panel = row->Get<TradeConditionPanel>();
  panel->SetCanvasTrade(this);
  (mine ? m_myConditionPanelList : m_otherConditionPanelList).push_back(panel);
  // Only the user's own rows can be taken back.
  panel->SetVisibleCancelButton(mine && isCanSettingCondition());
  return panel;
}

void CanvasTrade::Relayout(bool mine) {
  const bool empty = (mine ? m_myConditionPanelList : m_otherConditionPanelList).empty();
  platform::SetShown(mine ? e_MyEmpty : e_OtherEmpty, empty);
  if (const Ref<platform::ScrollView>& scroll = mine ? e_MyScroll : e_OtherScroll) scroll->SetNormalizedY(1);
}

void CanvasTrade::AddSendPlayer(const std::shared_ptr<TradePlayerInfo>& player) {
  if (!player) return;
  m_sendPlayerList.push_back(player);
  AddRow(true)->SetTradeCondition(player, nullptr, false);
  Relayout(true);
  RefreshButtons();
}

void CanvasTrade::AddSendItem(const std::shared_ptr<UserTradeItem>& item) {
  if (!item) return;
  m_sendItemList.push_back(item);
  AddRow(true)->SetTradeCondition(item);
  Relayout(true);
  RefreshButtons();
}

void CanvasTrade::AddReceivePlayer(const std::shared_ptr<TradePlayerInfo>& player) {
  if (!player) return;
  m_receivePlayerList.push_back(player);
  AddRow(false)->SetTradeCondition(player, nullptr, false);
  Relayout(false);
}

void CanvasTrade::AddReceiveItem(const std::shared_ptr<UserTradeItem>& item) {
  if (!item) return;
  AddRow(false)->SetTradeCondition(item);
  Relayout(false);
}

void CanvasTrade::RemoveMyCondition(const Ref<TradeConditionPanel>& panel) {
  if (!panel) return;
  if (panel->GetTradePlayer()) std::erase(m_sendPlayerList, panel->GetTradePlayer());
  std::erase(m_sendItemList, panel->GetTradeItem());
  std::erase(m_myConditionPanelList, panel);
  panel->node()->Destroy();
  Relayout(true);
  RefreshButtons();
}

// Buttons

void CanvasTrade::OnClickCloseButton() {
  if (m_state != State::NONE) return;
  Sound::PlayCancelSE();
  Close();
}

void CanvasTrade::OnClickYesButton() {
  if (m_state != State::NONE) return;
  Sound::PlayDecideSE();
  switch (m_mode) {
    case Mode::FROM_USER_REQUEST:
      m_state = State::REQUEST_CHECK_DIALOG_OPEN;
      return;
    case Mode::FROM_USER_DECIDE:
      m_state = State::DECIDE_CHECK_DIALOG_OPEN;
      return;
    case Mode::TO_USER_REPLY:
      m_state = State::REPLY_CHECK_DIALOG_OPEN;
      return;
    default:
      return;
  }
}

void CanvasTrade::OnClickNoButton() {
  if (m_state != State::NONE) return;
  Sound::PlayDecideSE();
  m_state = State::CANCEL_CHECK_DIALOG_OPEN;
}

void CanvasTrade::OnClickAddPlayerButton() {
  if (m_state != State::NONE || !isCanSettingCondition()) return;
  Sound::PlayDecideSE();
  m_state = State::PLAYER_SELECT_WINDOW_OPEN;
}

// The trade item list marks what is already offered; a stack chosen there joins the offer.
void CanvasTrade::OnClickAddItemButton() {
  if (m_state != State::NONE || !isCanSettingCondition()) return;
  Sound::PlayDecideSE();
  std::vector<UserTradeItem> offered;
  for (const auto& item : m_sendItemList) offered.push_back(*item);
  DialogManager::GetInstance()->CallItemTradeListDialog(
      offered, ItemCategoryId::NONE, Bind([this](Ref<Dialog> dialog, int) {
        m_state = State::NONE;
        const Ref<TradeWindowDialog> box = dialog ? dialog.As<TradeWindowDialog>() : nullptr;
        if (!box || box->GetItemId() == 0) return;
        AddSendItem(std::make_shared<UserTradeItem>(
            UserTradeItem{.trade_type = TradeType(), .item_id = box->GetItemId(), .item_count = box->GetItemNum()}));
      }));
  m_state = State::ITEM_SELECT_WINDOW_OPEN;
}

// Steps

void CanvasTrade::AskThen(const std::string& message, State on_yes) {
  m_state = State::NONE;
  DialogManager::GetInstance()->CallAppliDialogBase(
      message, BaseDialog::ButtonType::YesNoClose, Bind([this, on_yes](Ref<Dialog>, int result) {
        if (result != static_cast<int>(BaseDialog::Result::Yes)) return;
        const bool needs_player = on_yes == State::REQUEST_START || on_yes == State::REPLY_START;
        m_state = needs_player && m_sendPlayerList.empty() ? State::NOT_SELECT_PLAYER_DIALOG_OPEN : on_yes;
      }),
      true, {}, false, platform::TextAlign::Top);
}

// Any way of closing a result dialog ends the window: the step is done on the server.
Ref<platform::Node> CanvasTrade::ShowResult(const char* key) {
  return DialogManager::GetInstance()->CallAppliDialogBase(Utility::StringFormat(Text(key), ClubName(m_otherUser)),
                                                           BaseDialog::ButtonType::Ok,
                                                           Bind([this](Ref<Dialog>, int) { m_state = State::EXIT; }));
}

int CanvasTrade::TradeType() const {
  return ConstantOf(isFromUser() ? "TRADE_TYPE_ID_FROM_USER" : "TRADE_TYPE_ID_TO_USER");
}

Network::TradeOffer CanvasTrade::Offer() const {
  Network::TradeOffer offer;
  for (const auto& footballer : GetSendUserPlayerList()) {
    if (offer.footballer_ids.size() < 3) offer.footballer_ids.push_back(static_cast<int>(footballer->id));
  }
  offer.items.emplace();
  for (const auto& item : m_sendItemList) {
    UserTradeItem sent = *item;
    sent.trade_type = TradeType();
    offer.items->push_back(sent);
  }
  offer.box_footballers = GetSendBoxPlayerList();
  return offer;
}

// The footballer whom the club lends to its friends and union may be offered; once the trade is made he is gone
// and the club lends no one, which the confirmation says before the player agrees.
std::string CanvasTrade::HelperLeavingText() const {
  const auto& user = GameStateManager::mUserData.mValue();
  if (!user || user->helper_pc_footballer_id == 0) return {};
  for (const auto& owned : GetSendUserPlayerList()) {
    if (owned->footballer_type != OwnedFootballerType::Pc || owned->footballer_id != user->helper_pc_footballer_id)
      continue;
    const std::string name = !owned->other_user_footballer_name.empty() ? owned->other_user_footballer_name
                             : owned->pcData                            ? owned->pcData->name
                                                                        : std::string();
    return Utility::StringFormat(Text("MSG_TRADE_D_HELPER_LEAVES"), name);
  }
  return {};
}

std::vector<std::shared_ptr<OwnedFootballerData>> CanvasTrade::GetSendUserPlayerList() const {
  std::vector<std::shared_ptr<OwnedFootballerData>> owned;
  for (const auto& player : m_sendPlayerList)
    if (player->IsOwnedFootballer()) owned.push_back(player->GetOwnedFootballerData());
  return owned;
}

std::vector<UserBoxTradeFootballer> CanvasTrade::GetSendBoxPlayerList() const {
  std::vector<UserBoxTradeFootballer> boxes;
  for (const auto& player : m_sendPlayerList) {
    if (!player->IsUserBox()) continue;
    const UserBox& box = *player->GetUserBox();
    boxes.push_back({.trade_type = TradeType(),
                     .user_box_id = box.id,
                     .target_type = box.target_type,
                     .target_value = box.target_value,
                     .cnt = box.cnt});
  }
  return boxes;
}

int CanvasTrade::getRedSpSpecialtyId() {
  const auto row = GameConstantDataManager::Get("SPECIALTIEY_ID_RSP");
  return row ? row->intValue : 0;
}

namespace {

// The speciality of an offered footballer, from its master row when its record has none linked.
int SpecialityOf(const TradePlayerInfo& player) {
  std::shared_ptr<OwnedFootballerData> footballer =
      player.IsOwnedFootballer() ? player.GetOwnedFootballerData()
                                 : TradeUtil::CreateOwnedFootballerData(player.GetUserBox(), nullptr);
  if (!footballer) return 0;
  if (footballer->commonData) return footballer->commonData->other_pc_footballers_specialty_id;
  const auto master = PcFootballerDataManager::Get(footballer->footballer_id);
  return master ? master->other_pc_footballers_specialty_id : 0;
}

int CountSpeciality(const std::vector<std::shared_ptr<TradePlayerInfo>>& players, int speciality) {
  return static_cast<int>(
      std::ranges::count_if(players, [&](const auto& p) { return SpecialityOf(*p) == speciality; }));
}

}  // namespace

int CanvasTrade::getSendRedSpSpecialtyPlayerNum() const {
  return CountSpeciality(m_sendPlayerList, getRedSpSpecialtyId());
}

int CanvasTrade::getReceiveRedSpSpecialtyPlayerNum() const {
  return CountSpeciality(m_receivePlayerList, getRedSpSpecialtyId());
}

void CanvasTrade::OnStep() {
  const auto split = [](const char* first, const char* second) { return Text(first) + Text(second); };
  switch (m_state) {
    case State::NONE:
      // Over the club information the back key closes the window; on the trade screen the menu's return takes it.
      if (e_IsWindow) BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { OnClickCloseButton(); }));
      return;
    case State::NOTIFY_CHECK:
      if (m_tradeNotify) TradeUtil::DispNotify(m_tradeNotify);
      m_tradeNotify = nullptr;
      m_state = State::NONE;
      return;
    case State::REQUEST_CHECK_DIALOG_OPEN:
      return AskThen(split("MSG_TRADE_D_TRADESTART", "MSG_TRADE_D_SPILIT_SIGNUP_ALERT") + HelperLeavingText(),
                     State::REQUEST_START);
    case State::REPLY_CHECK_DIALOG_OPEN:
      return AskThen(split("MSG_TRADE_D_TRADEREPLY", "MSG_TRADE_D_SPILIT_SIGNUP_ALERT") + HelperLeavingText(),
                     State::REPLY_START);
    case State::DECIDE_CHECK_DIALOG_OPEN:
      return AskThen(split("MSG_TRADE_D_TRADE", "MSG_TRADE_D_SPILIT_DECISION_ALERT") + HelperLeavingText(),
                     State::DECIDE_START);
    case State::CANCEL_CHECK_DIALOG_OPEN:
      return AskThen(Utility::StringFormat(Text("MSG_TRADE_D_TRADECANCEL"), ClubName(m_otherUser)),
                     m_mode == Mode::FROM_USER_REQUEST ? State::EXIT : State::CANCEL_START);
    case State::REQUEST_START:
      m_state = State::NONE;
      // Kept until the answer comes: a game closed before it still waits for the other club, whose answer the next
      // start tells.
      AwaitOtherClub(TradeUtil::kProposedTrade, m_otherUser);
      Network::Send<Network::MessageProposeTrade>(Bind(&CanvasTrade::OnPropose), m_otherUser ? m_otherUser->user_id : 0,
                                                  Offer());
      return;
    case State::REPLY_START:
      m_state = State::NONE;
      AwaitOtherClub(m_tradeId, m_otherUser);
      Network::Send<Network::MessageAcceptTrade>(
          Bind([this](Network::Message& message) { return OnAccept(message, false); }), m_tradeId, Offer());
      return;
    case State::DECIDE_START:
      m_state = State::NONE;
      // Kept until the answer comes: a game closed before it never told the player that the trade was made.
      SaveDataManager::Data()->m_UnansweredTradeDecision = {m_tradeId, ClubName(m_otherUser)};
      SaveDataManager::Save();
      Network::Send<Network::MessageAcceptTrade>(
          Bind([this](Network::Message& message) { return OnAccept(message, true); }), m_tradeId);
      return;
    case State::CANCEL_START:
      m_state = State::NONE;
      Network::Send<Network::MessageCancelTrade>(Bind(&CanvasTrade::OnCancel), m_tradeId);
      return;
    case State::PLAYER_SELECT_WINDOW_OPEN:
      e_PlayerSelect->Open(this);
      m_state = State::PLAYER_SELECT_WINDOW_WAIT;
      return;
    case State::ITEM_SELECT_WINDOW_OPEN:
      m_state = State::ITEM_SELECT_WINDOW_WAIT;
      return;
    case State::PLAYER_SELECT_WINDOW_WAIT:
      if (!e_PlayerSelect->IsOpen()) m_state = State::NONE;
      return;
    case State::NOT_SELECT_PLAYER_DIALOG_OPEN:
      m_state = State::NONE;
      DialogManager::GetInstance()->CallAppliDialogBase(Text("MSG_TRADE_D_TRADESETTINGNOT"), BaseDialog::ButtonType::Ok,
                                                        nullptr);
      return;
    case State::EXIT:
      m_state = State::NONE;
      if (e_IsWindow) return Close();
      SceneChanger::Instance()->SceneChange(SceneName::TOP, true);
      return;
    default:
      return;
  }
}

// Replies

bool CanvasTrade::OnPropose(Network::Message& message) {
  using Network::StatusCode;
  if (message.mIsSuccess) {
    const auto& proposed = *message.As<Network::MessageProposeTrade>();
    GameStateManager::OwnedFootballerDataReSetup(proposed.mUserFootballers);
    if (proposed.mTrade) AwaitOtherClub(proposed.mTrade->id, m_otherUser);
    ShowResult("MSG_TRADE_D_TRADEAPPLYCOMPLETION");
    return true;
  }
  // A refused proposal made no trade, and there is nothing to wait for; one whose answer never came may have.
  if (message.mStatusCode < StatusCode::NON) ForgetAwaitedClub();
  // An offered footballer is no longer the club's: the refusal is taken as handled and the window stays with the offer
  // as it was, where the common error for it would end the session as if the club's data were lost.
  if (message.mStatusCode == StatusCode::USER_FOOTBALLER_NOT_FOUND) return true;
  // The clubs no longer meet the trade's terms (no longer friends, another division, too few login days), or the
  // edition differs: the error leads back to the top screen.
  if (message.mStatusCode == StatusCode::INCONSISTENT || message.mStatusCode == StatusCode::PUBLISHER_NOT_MATCH) {
    const char* key = message.mStatusCode == StatusCode::INCONSISTENT ? "MSG_ERROR_46" : "MSG_ERROR_81";
    DialogManager::GetInstance()->CallAppliDialogError(
        Utility::StringFormat(Text(key), static_cast<int>(message.mStatusCode)), BaseDialog::ButtonType::Ok,
        [](Ref<Dialog>, int) {
          ClubInformation::Close();
          SceneChanger::Instance()->SceneChange(SceneName::TOP, true);
        },
        message.mStatusCode);
    return true;
  }
  return false;
}

bool CanvasTrade::OnAccept(Network::Message& message, bool decision) {
  if (!message.mIsSuccess) {
    // The server refused the decision, as when the friendship ended meanwhile: no trade was made, and the trade that
    // still runs may yet be cancelled, so the next start has nothing to tell. A reply that never came keeps the note.
    if (decision && message.mStatusCode < Network::StatusCode::NON) ForgetTradeDecision();
    return false;
  }
  GameStateManager::TakeSquad(message.As<Network::MessageAcceptTrade>()->mUserFootballers);
  const Ref<platform::Node> window =
      ShowResult(decision ? "MSG_TRADE_D_TRADECOMPLETION" : "MSG_TRADE_D_TRADEREPLYCOMPLETION");
  // The trade is told once its window has been in sight: a game closed before that tells it at the next start.
  if (decision) Dialog::WhenSeen(window, ForgetTradeDecision);
  return true;
}

bool CanvasTrade::OnCancel(Network::Message& message) {
  if (!message.mIsSuccess) return false;
  ForgetAwaitedClub();
  GameStateManager::OwnedFootballerDataReSetup(message.As<Network::MessageCancelTrade>()->mUserFootballers);
  ShowResult("MSG_TRADE_D_TRADECANCELREPORT2");
  return true;
}
