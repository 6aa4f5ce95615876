// The trade window: both sides of one trade with another club, the user's offer, and the trade's steps on the server.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"
#include "social/trade_records.h"

namespace Network {
class Message;
// Offer() returns this by value, which a declaration may do with an incomplete type; code that
// defines or calls it needs the full struct.
struct TradeOffer;
}  // namespace Network

class TradeConditionPanel;
class CanvasTradePlayerSelect;
class TradePlayerInfo;
struct UserBoxTradeFootballer;

class CanvasTrade : public platform::Component {
 public:
  // The order counts: isFromUser compares with TO_USER_REPLY, so every FROM mode must stay before
  // it. FROM_USER_DECIDE is 2 and TO_USER_REPLY is 3, so the first passes and the second does not.
  enum class Mode { FROM_USER_REQUEST, FROM_USER_WAIT, FROM_USER_DECIDE, TO_USER_REPLY, TO_USER_WAIT, NUM };
  // Asking and doing are separate states, and AskThen takes the state for a yes as an argument.
  // The window starts in NONE. A new state belongs before NUM, which would otherwise stop being
  // the count.
  enum class State {
    NONE,
    NOTIFY_CHECK,
    REQUEST_CHECK_DIALOG_OPEN,
    REQUEST_START,
    REPLY_CHECK_DIALOG_OPEN,
    REPLY_START,
    DECIDE_CHECK_DIALOG_OPEN,
    DECIDE_START,
    CANCEL_CHECK_DIALOG_OPEN,
    CANCEL_START,
    PLAYER_SELECT_WINDOW_OPEN,
    PLAYER_SELECT_WINDOW_WAIT,
    ITEM_SELECT_WINDOW_OPEN,
    ITEM_SELECT_WINDOW_WAIT,
    NOT_SELECT_PLAYER_DIALOG_OPEN,
    EXIT,
    NUM
  };

  // A new proposal to `other_user`.
  void Open(int ticket_num, const std::shared_ptr<TradeNotify>& trade_notify,
            const std::shared_ptr<OtherUser>& other_user);
  // A running trade; nothing for none.
  void Open(int ticket_num, const std::shared_ptr<TradeNotify>& trade_notify, const std::shared_ptr<Trade>& trade_info);
  void Close();
  void SetActive(bool active);
  bool IsShown() const;
  // The node that shows and hides the window: the overlay's root in the window configuration.
  Ref<Node> WindowRoot() const;

  void AddSendPlayer(const std::shared_ptr<TradePlayerInfo>& player);
  void AddSendItem(const std::shared_ptr<UserTradeItem>& item);
  void AddReceivePlayer(const std::shared_ptr<TradePlayerInfo>& player);
  void AddReceiveItem(const std::shared_ptr<UserTradeItem>& item);
  void RemoveMyCondition(const Ref<TradeConditionPanel>& panel);

  // The owned footballers of the offer, and its present-box footballers as the wire carries them.
  std::vector<std::shared_ptr<OwnedFootballerData>> GetSendUserPlayerList() const;
  std::vector<UserBoxTradeFootballer> GetSendBoxPlayerList() const;
  // The user's own offer column, whose rows a rename in the picker refreshes.
  const std::vector<Ref<TradeConditionPanel>>& MyConditionPanels() const { return m_myConditionPanelList; }
  bool isFromUser() const { return m_mode < Mode::TO_USER_REPLY; }
  // True only in the first mode of either side; in the two waiting modes and in FROM_USER_DECIDE
  // the conditions are fixed.
  bool isCanSettingCondition() const { return m_mode == Mode::FROM_USER_REQUEST || m_mode == Mode::TO_USER_REPLY; }
  // Counts footballers only, as the offered items are in m_sendItemList. Three footballers and two
  // items give 3.
  int getSendPlayerNum() const { return static_cast<int>(m_sendPlayerList.size()); }
  // Empty unless the offer holds the footballer whom the club lends as its helper.
  std::string HelperLeavingText() const;
  int getReceivePlayerNum() const { return static_cast<int>(m_receivePlayerList.size()); }
  Mode mode() const { return m_mode; }
  // The special speciality, and how many footballers of it each side offers.
  static int getRedSpSpecialtyId();
  int getSendRedSpSpecialtyPlayerNum() const;
  int getReceiveRedSpSpecialtyPlayerNum() const;
  State state() const { return m_state; }

  void OnClickCloseButton();
  void OnClickYesButton();
  void OnClickNoButton();
  void OnClickAddPlayerButton();
  void OnClickAddItemButton();

  void OnEnable() override;
  void OnDisable() override;
  void OnStep() override;

 private:
  void Clear();
  void RefreshAll();
  void RefreshButtons();
  void RefreshClubs();
  Ref<TradeConditionPanel> AddRow(bool mine);
  void Relayout(bool mine);
  void AskThen(const std::string& message, State on_yes);
  Ref<platform::Node> ShowResult(const char* key);
  Network::TradeOffer Offer() const;
  int TradeType() const;
  bool OnPropose(Network::Message& message);
  // Unlike the handlers for a proposal and a cancellation, this one needs the decision beside the
  // message, so whoever binds it has to supply that too.
  bool OnAccept(Network::Message& message, bool decision);
  bool OnCancel(Network::Message& message);

  // These are OPTIONAL in the list below, so a layout may lack them; test each before use.
  Ref<platform::Text> e_TextTitle, e_TextInfo, e_TextTicket, e_TextCaution;
  Ref<platform::Button> e_ButtonYes, e_ButtonNo, e_ButtonAddPlayer, e_ButtonAddItem;
  Ref<platform::Text> e_TextYes, e_TextNo, e_TextAddPlayer, e_TextAddItem;
  // The row templates and the contents are required, while e_MyEmpty and e_OtherEmpty on the same
  // line are optional.
  Ref<Node> e_MyRowTemplate, e_OtherRowTemplate, e_MyContent, e_OtherContent, e_MyEmpty, e_OtherEmpty;
  Ref<platform::Text> e_TextMyTitle, e_TextOtherTitle;
  Ref<Node> e_MyFlag, e_MyEmblem, e_OtherFlag, e_OtherEmblem;
  Ref<platform::Text> e_TextMyClubName, e_TextMyChatName, e_TextMyLevel;
  Ref<platform::Text> e_TextOtherClubName, e_TextOtherChatName, e_TextOtherLevel;
  Ref<platform::ScrollView> e_MyScroll, e_OtherScroll;
  Ref<CanvasTradePlayerSelect> e_PlayerSelect;
  bool e_IsWindow = false;

  Mode m_mode = Mode::FROM_USER_REQUEST;
  State m_state = State::NONE;
  int m_tradeTicketNum = 0;
  std::shared_ptr<TradeNotify> m_tradeNotify;
  std::shared_ptr<OtherUser> m_otherUser;
  int m_tradeId = 0;
  // Both sides' footballers and the user's own items are kept in lists. Received items have no
  // list here, so getReceivePlayerNum speaks for footballers alone.
  std::vector<std::shared_ptr<TradePlayerInfo>> m_sendPlayerList;
  std::vector<std::shared_ptr<UserTradeItem>> m_sendItemList;
  std::vector<std::shared_ptr<TradePlayerInfo>> m_receivePlayerList;
  // MyConditionPanels lends out the first of these by reference, so a caller's loop over it breaks
  // if a row is added or removed meanwhile.
  std::vector<Ref<TradeConditionPanel>> m_myConditionPanelList, m_otherConditionPanelList;

  // A new e_ member has to be entered here, under OPTIONAL if a layout may lack it, and a new
  // click handler under HANDLERS. The m_ members stay out, being run-time state.
  COMPONENT(CanvasTrade,
            OPTIONAL(e_TextTitle, e_TextInfo, e_TextTicket, e_TextCaution, e_ButtonYes, e_ButtonNo, e_ButtonAddPlayer,
                     e_ButtonAddItem, e_TextYes, e_TextNo, e_TextAddPlayer, e_TextAddItem, e_MyEmpty, e_OtherEmpty,
                     e_TextMyTitle, e_TextOtherTitle, e_TextMyClubName, e_TextMyChatName, e_TextMyLevel,
                     e_TextOtherClubName, e_TextOtherChatName, e_TextOtherLevel, e_MyScroll, e_OtherScroll, e_IsWindow,
                     e_MyFlag, e_MyEmblem, e_OtherFlag, e_OtherEmblem),
            FIELDS(e_MyRowTemplate, e_OtherRowTemplate, e_MyContent, e_OtherContent, e_PlayerSelect),
            HANDLERS(OnClickCloseButton, OnClickYesButton, OnClickNoButton, OnClickAddPlayerButton,
                     OnClickAddItemButton))
};
