/*
 * Puts a chat window together from a root component and four fields that it refers to: the union's
 * panel, the paged friend list, the message log and the text input. The root keeps the state of
 * the window and takes the selections, the send and the network callbacks. The friend list and the
 * log each hold one data entry per friend or message and lend a few scene objects to the entries
 * near the view. What an entry shows therefore has to live in the entry, since its scene object
 * can pass to another one.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/task.h"

// These types appear below only behind a Ref, a shared_ptr or a reference, so their headers are
// not needed here. Code that reaches into their members has to include the headers itself.
class ChatLogData;
class HelpOpenButton;
class LockButton;
struct OtherUser;
namespace Network {
class Message;
}  // namespace Network

namespace platform {
class Button;
class Image;
class LayoutElement;
class LinearLayout;
class InputField;
class ScrollView;
class Text;
}  // namespace platform

// One panel of the friend list, and the union's panel.
class ChatWindowFriendObject : public platform::Component {
 public:
  // e_DivBase and e_Leader stand under OPTIONAL in the registration below, as e_TextDiv and
  // e_TextNewArrival do, so a panel without them is allowed for.
  Ref<Node> e_RectTransform, e_Emblem, e_Nationality, e_TextLastLoginBase, e_DivBase, e_NewAraival, e_Aura, e_Leader;
  Ref<platform::Text> e_TextLv, e_TextChatName, e_TextClubName, e_TextLastLogin, e_TextDiv, e_TextNewArrival;
  Ref<platform::Button> e_Button;
  // Both ids start at -1, so a panel that was given nothing yet differs from one that was given id
  // 0.
  int m_EmblemId = -1;
  int m_NationalityId = -1;

  COMPONENT(ChatWindowFriendObject,
            FIELDS(e_RectTransform, e_Emblem, e_Nationality, e_TextLv, e_TextChatName, e_TextClubName, e_TextLastLogin,
                   e_TextLastLoginBase, e_NewAraival, e_Aura, e_Button),
            OPTIONAL(e_TextDiv, e_DivBase, e_TextNewArrival, e_Leader))
};

// The friends, thirty to a page, on a pool of ten panels lent to the entries near the view.
class ChatWindowFriendField : public platform::Component {
 public:
  // A full page has 30 entries for 10 panels, so at least 20 of them hold no panel at any moment.
  static constexpr int CACHE_PANEL_NUM = 10;
  static constexpr int MAX_COUNT_PER_PAGE = 30;
  static constexpr float ADD_HEIGHT = 10;
  // Half of ADD_HEIGHT, now 5. It is derived, so a change of ADD_HEIGHT carries over.
  static constexpr float PANEL_OFFSET = ADD_HEIGHT / 2;
  static constexpr float SHADOW_OFFSET = 32;

  // The display texts are kept beside the user data, so they are still there when the entry has
  // lost its panel and is lent another one.
  struct FriendPanelData {
    int Idx = 0;
    float Pos = 0;
    float Height = 0;
    std::shared_ptr<OtherUser> UserData;
    std::string Lv, ChatName, ClubName, LastLogin, Div, NewArrival;
    // Empty while no panel is on loan, so it has to be tested before use.
    Ref<ChatWindowFriendObject> m_FriendPanel;
    platform::TaskHandle m_IconTask;
  };

  void Initialize(std::vector<std::shared_ptr<OtherUser>>* friendList);
  void SelectPanel(const std::shared_ptr<OtherUser>& friendData, bool isAutoScroll);
  void UnselectPanel();
  void UpdateInfo(bool isSort);
  void OnPrev();
  void OnNext();
  void OnValueChangedScrollRect();

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<platform::Text> e_TextFriendNotFound, e_TextTitle, e_TextPage, e_TextPageMax, e_TextPageSlash;
  Ref<Node> e_PageArrowLeft, e_PageArrowRight, e_FieldRect, e_MaskRect;
  Ref<platform::ScrollView> e_MaskScrollRect;
  Ref<ChatWindowFriendObject> e_baseFriendPanel;

  // The start values are one page and index 0, so a fresh field stands on its single page.
  int m_maxPage = 1;
  int m_nowPageIdx = 0;
  int m_selectedUid = -1;

 private:
  float ScrollT() const;
  bool IsInView(const FriendPanelData& entry) const;
  // Takes the entry as mutable, unlike IsInView, because the loan is recorded in the entry itself.
  void AssignPanel(FriendPanelData& entry);
  void SetPageTexts();
  void TurnPage(int step);

  std::vector<Ref<ChatWindowFriendObject>> m_friendObjects;
  // Each entry has its own allocation, so its address stays the same when the vector grows, and a
  // reference to it holds until that entry is removed.
  std::vector<std::unique_ptr<FriendPanelData>> m_panelDatas;
  // A raw pointer to a list that is owned elsewhere and has to outlive its use here. It is null
  // until a list is set.
  std::vector<std::shared_ptr<OtherUser>>* m_friendList = nullptr;
  std::vector<std::shared_ptr<OtherUser>> m_noFriends;

  // The macro lists members by their identifiers, so a field or handler renamed above has to be
  // renamed here too.
  COMPONENT(ChatWindowFriendField,
            FIELDS(e_TextFriendNotFound, e_TextTitle, e_TextPage, e_TextPageMax, e_TextPageSlash, e_PageArrowLeft,
                   e_PageArrowRight, e_FieldRect, e_MaskRect, e_MaskScrollRect, e_baseFriendPanel),
            HANDLERS(OnPrev, OnNext, OnValueChangedScrollRect))
};

// The union's room, for a club in a union.
class ChatWindowUnionField : public platform::Component {
 public:
  void Initialize(bool is_view);
  void SelectPanel();
  void UnselectPanel();
  void UpdateInfo();
  void ClearAraival();

  void OnEnable() override;

  Ref<platform::Text> e_TextUnionNotFound, e_TextTitle;
  Ref<ChatWindowFriendObject> e_UnionObject;

 private:
  bool IsLive() const;
  platform::TaskHandle m_iconTask;

  COMPONENT(ChatWindowUnionField, FIELDS(e_TextUnionNotFound, e_TextTitle, e_UnionObject))
};

// One balloon of the log, and each template.
class ChatWindowLogObject : public platform::Component {
 public:
  // The source is const, so one template can serve any number of balloons and stay as it is.
  void CopySettings(const ChatWindowLogObject& src);

  Ref<Node> e_LogRect, e_ClubNameRect, e_TimeStampRect, e_EmblemRect, e_BalloonRootRect, e_BalloonImageRect,
      e_NewIconObj, e_CommentRect;
  Ref<platform::Text> e_ClubNameText, e_TimeStampText, e_CommentText;
  Ref<platform::Image> e_BalloonImageImage;
  // A balloon that lays its parts out in groups: their child alignment and the body's minimum size.
  Ref<platform::LinearLayout> e_BalloonRootLayoutGroup, e_BalloonBodyLayoutGroup;
  Ref<platform::LayoutElement> e_BalloonBodyLayoutElement;
  // Not in the registration below: it is runtime state, false on a new balloon.
  bool m_IsViewNewIcon = false;

  COMPONENT(ChatWindowLogObject,
            FIELDS(e_LogRect, e_ClubNameRect, e_TimeStampRect, e_EmblemRect, e_BalloonRootRect, e_BalloonImageRect,
                   e_NewIconObj, e_CommentRect, e_ClubNameText, e_TimeStampText, e_CommentText, e_BalloonImageImage),
            OPTIONAL(e_BalloonRootLayoutGroup, e_BalloonBodyLayoutGroup, e_BalloonBodyLayoutElement))
};

// The selected room's messages, newest at the bottom, on a pool of ten balloons.
class ChatWindowLogField : public platform::Component {
 public:
  static constexpr int LOG_NUM_IN_FIELD = 10;
  static constexpr float FLUSH_NEW_ICON_INTERVAL = 1;
  static constexpr float COMMENT_INTERVAL_HEIGHT = 20;

  struct ChatWindowLog {
    float m_Height = 0;
    float m_Pos = 0;
    std::shared_ptr<ChatLogData> m_Data;
    Ref<ChatWindowLogObject> m_LogObj;
    // The template for this entry, while m_LogObj is the pooled balloon that shows it for the
    // moment. The template can stay with the entry when the balloon moves on.
    Ref<ChatWindowLogObject> m_SettingBaseLogObj;
  };

  void Initialize(const std::string& roomName, int unionMemberNum);
  void UpdateAllMessage();
  void UpdateNewMessage();
  // The text shown until a room is selected.
  void ShowNotOpen();
  void ShowEmptyRoom();
  void OnValueChangedScrollRect();

  void OnWake() override;
  void OnEnable() override;
  void OnStep() override;

  Ref<platform::Text> e_TextRoomName, e_TextMember, e_TextMemberNum, e_TextNotOpen;
  Ref<Node> e_ScrollWindowRect, e_ScrollWindowMaskRect, e_CulcCommentRect;
  Ref<platform::ScrollView> e_ScrollWindowScrollRect;
  Ref<platform::Component> e_ListShadowController;
  Ref<ChatWindowLogObject> e_BaseOtherLogObjectScript, e_BaseMyselfLogObjectScript, e_BaseSystemLogObjectScript;
  Ref<platform::Text> e_CulcCommentText;

  // A reference to the live vector, not a copy. Iterators taken from it can go stale as soon as a
  // message is added.
  const std::vector<ChatWindowLog>& logs() const { return m_logs; }
  float nowLogSumHeight() const { return m_nowLogSumHeight; }

 private:
  void LayoutAll();
  // False for a message that has no balloon.
  bool AddEntry(const std::shared_ptr<ChatLogData>& data);
  // Needs only a template and the text, no entry and no balloon, so a height can be found for a
  // message that has no balloon on loan.
  float Measure(const ChatWindowLogObject& base, const std::string& text, bool allowLower);
  float ScrollOffset() const;
  bool IsInView(const ChatWindowLog& entry) const;
  void AssignAll();
  void Assign(ChatWindowLog& entry);
  void Fill(ChatWindowLog& entry);
  // Static, so it works from the two balloons it is given and reads no state of the field.
  static void FitBalloonBody(ChatWindowLogObject& balloon, const ChatWindowLogObject& base, bool right);
  void ShowScrollBar();

  // Entries are held by value, unlike those of the friend list. An insertion at the front shifts
  // all the others, so a reference to an entry does not survive it.
  std::vector<ChatWindowLog> m_logs;  // Newest first.
  std::vector<Ref<ChatWindowLogObject>> m_logObjects;
  float m_nowLogSumHeight = 0;
  float m_intervalTimer = 0;
  bool m_isFlushNewIcon = false;
  std::string m_roomName;
  int m_unionMemberNum = 0;

  COMPONENT(ChatWindowLogField,
            FIELDS(e_TextRoomName, e_TextMember, e_TextMemberNum, e_TextNotOpen, e_ScrollWindowRect,
                   e_ScrollWindowMaskRect, e_ScrollWindowScrollRect, e_BaseOtherLogObjectScript,
                   e_BaseMyselfLogObjectScript, e_BaseSystemLogObjectScript, e_CulcCommentRect, e_CulcCommentText),
            OPTIONAL(e_ListShadowController), HANDLERS(OnValueChangedScrollRect))
};

// The text input, which keeps out every character of two UTF-16 units, such as emoji.
class ChatWindowInputField : public platform::Component {
 public:
  // U+1F600 takes two UTF-16 units, D83D and DE00, and falls under the rule above, while U+3042
  // takes one and stays.
  void InputFieldValueChanged(const std::string& text);
  void InputFieldEndEdit(const std::string& text);
  void OnEnable() override;

  Ref<platform::InputField> e_InputField;
  Ref<platform::Text> e_InputText, e_DescText;

  COMPONENT(ChatWindowInputField, FIELDS(e_InputField, e_InputText, e_DescText),
            HANDLERS(InputFieldValueChanged, InputFieldEndEdit))
};

// The window of direct and union chat, over the menu screens.
class ChatWindow : public platform::Component {
 public:
  static constexpr const char* kAsset = "Common/MenuCommon/Chat";

  // The states count up from 0, so OPEN is 5, CLOSE is 6 and NUM is 7, the number of states before
  // it. A new state belongs before NUM, which then moves by itself. INVALID lies outside the count
  // at -1 and is what m_state starts with.
  enum class State : int32_t {
    IDLE = 0,
    MESSAGE_GET_CHAT_MEMBER_WAIT,
    JOIN_CHAT_WAIT,
    GET_LATEST_MSGS_WAIT,
    SEND_TEXT_WAIT,
    OPEN,
    CLOSE,
    NUM,
    INVALID = -1
  };

  static bool IsOpened();
  static bool IsClosed();
  // Only tests the stored Ref, so asking does not create a window.
  static bool IsInstance() { return static_cast<bool>(s_instance); }
  static Ref<ChatWindow> Instance();
  // A room id that is not empty is selected first.
  static void Open(const std::string& forceOpenRoomId);
  static void Close();

  void OnSelectChatFriend(const std::shared_ptr<OtherUser>& friendData, bool isAutoOpen);
  void OnSelectChatGuild(bool isAutoOpen);
  void OnSendText();
  void OnCloseWindow();
  void OnButtonClickHelp();
  void SetSendLockButton(bool isLock);

  State state() const { return m_state; }

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStep() override;
  void OnDestroy() override;

  Ref<ChatWindowUnionField> e_UnionField;
  Ref<ChatWindowFriendField> e_FriendField;
  Ref<ChatWindowLogField> e_LogField;
  Ref<ChatWindowInputField> e_InputField;
  Ref<platform::Text> e_SendButtonText, e_TitleText;
  Ref<LockButton> e_SendButtonLock;
  Ref<HelpOpenButton> e_HelpOpenButton;

 private:
  bool IsLive() const;
  void EndNetworkAccess();
  void Fail(int errorType);
  void ToIdleAfterFailedMembers();
  // The global button lock of the opening, until the window is ready or fails.
  void ReleaseLock();
  void SendMemberRequest();
  bool callbackMessageGetChatMember(Network::Message& message);
  void onChatCommonFailureCallback(int errorType);
  void onChatJoinControlCallback();
  void onChatGetLatestMsgsCallback();
  void onChatSendTextCallback();
  void onChatAsyncNewMessageCallback();
  void onChatAsyncAddRoomStateCallback();
  void onChatAsyncUpdateRoomCallback();

  // One Ref for the whole program, shared by every source file that includes this header, so the
  // class keeps track of one window at a time.
  static inline Ref<ChatWindow> s_instance;
  State m_state = State::INVALID;
  // Whether this window holds the lock that ReleaseLock gives back. It is false until the lock is
  // taken.
  bool m_holdsLock = false;
  std::vector<int> m_subscriptions;

  COMPONENT(ChatWindow,
            FIELDS(e_UnionField, e_FriendField, e_LogField, e_InputField, e_SendButtonText, e_TitleText,
                   e_SendButtonLock),
            OPTIONAL(e_HelpOpenButton), HANDLERS(OnSendText, OnCloseWindow, OnButtonClickHelp))
};
