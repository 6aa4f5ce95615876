// The present box: what the server delivers outside the shop, on four tabs (presents, received, sent, release).
// Presents are received one by one or all the items of a page at once; footballer presents can be released.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reply_records.h"
#include "core/scene_base.h"
#include "model/user_box.h"
#include "platform/scene/task.h"
#include "platform/ui/forward.h"

class LabelToggle;
class LockButton;
class PresentPanel;
class ReleaseCheckWindow;
class ScrollReleaseItemGridViewControl;
class UserBoxReleaseWindow;
struct OwnedFootballerData;
struct ReceiveItemResult;
namespace Network {
class Message;
}

// The scene owns the current page's data and a pool of rows that show it; all of it is replaced
// whenever a page arrives. Every request for a page goes through one of the three getUserBox
// methods, which set NETWORK and re-arm the clearing of an unloaded page.
class UserBoxScene : public SceneBaseInMenuCommon {
 public:
  // NONE is rest. A single receive runs LIST_OUT, MOVE, RELOAD, then NETWORK for the new reading,
  // and back to NONE.
  MEMBER_ENUM(State, NONE, RECEIVING_PROMO_ITEMS, NETWORK, LIST_OUT, MOVE, RELOAD);
  MEMBER_ENUM(ReceiveType, NONE, RESERVE, CLUB_HOUSE);
  // These values are more than labels: they index the titles and toggles, form the key of the
  // empty text, and RECEIPT and DISPATCH are sent as the history type. NUM is the count of tabs
  // and bounds the loop over the toggles.
  static constexpr int PRESENT = 0, RECEIPT = 1, DISPATCH = 2, RELEASE = 3, NUM = 4;
  // Sent with MessageGetUserBoxItems to choose which presents are listed and paged.
  static constexpr int FILTER_ALL = 1, FILTER_ITEM = 2, FILTER_FOOTBALLER = 3;
  static constexpr int RECEIVE_RESULT_OVER = 2;
  // Seconds between hiding a received row and starting the slide.
  static constexpr float WAIT_TIME = 0.1f;
  // Serves as the gap between rows and as the margin above the first and below the last.
  static constexpr float DIFF_HEIGHT = 8.0f;

  // One footballer of the release page.
  struct ReleasePlayer {
    int itemID = 0;
    int pcFootballerID = -1;
    std::shared_ptr<UserBox> userBox;
  };

  void OnWake() override;
  void init() override;
  void exit() override;
  void OnStep() override;
  // Only notes the event; OnStep reads the page again when the present tab is at rest with no
  // dialog open.
  void OnClockTurn() override { m_clockTurned = true; }

  void OnButtonClickPresent(bool on) { onTab(on, PRESENT); }
  void OnButtonClickReceipt(bool on) { onTab(on, RECEIPT); }
  void OnButtonClickDispatch(bool on) { onTab(on, DISPATCH); }
  void OnButtonClickRelease(bool on) { onTab(on, RELEASE); }
  void OnButtonClickPageAllowL();
  void OnButtonClickPageAllowR();
  void OnButtonClickItemAll();
  void OnResetReleasePlayer();
  void OnReleasePlayer();

  // A row's receive button.
  void ReceiveItem(int id);
  State state() const { return m_state; }
  int type() const { return m_type; }

  // Layout.
  Ref<platform::ScrollView> eList;
  // placeRow clones eRowTemplate under the list's content.
  Ref<Node> eRowTemplate, eReleaseArea, eReleaseHeader, eCountLabels, eDragPanel;
  Ref<platform::Text> eTitle, ePage, ePageMax, eItemNum, eFootballerNum, eTotalNum, eEmpty, e_PlayerCount;
  Ref<Node> ePrev, eNext, eRetention, eHelp;
  Ref<LockButton> eItemAll, eResetBtn, eReleaseBtn;
  Ref<platform::Toggle> eTogglePresent, eToggleReceipt, eToggleDispatch, eToggleRelease;
  Ref<ScrollReleaseItemGridViewControl> eGrid;
  Ref<UserBoxReleaseWindow> eReleaseWindow;
  Ref<ReleaseCheckWindow> eCheckWindow;

 private:
  void onTab(bool on, int tab);
  void setType(int tab);
  void setToggleType(int tab);
  void receivePromoItems();
  void getUserBoxItems(int offset, bool reset);
  void getUserBoxHistories(int page, int type);
  void getUserBoxFootballers(int offset, bool reset);
  // Takes three kinds of reply: a page of presents, a page of history and the result of a receive.
  // It returns false for a page that failed, after clearing what was shown.
  bool callbackMessage(Network::Message& message);
  bool callbackGetUserBoxFootballers(Network::Message& message);
  void setParam();
  void setPageTexts();
  void clearUnloadedPage();
  void AddObjectUserBox(int index, const std::shared_ptr<UserBox>& box);
  void AddObjectUserBoxHistory(int index, const std::shared_ptr<UserBoxHistory>& history);
  // Returns a row that is already active; the caller still has to give it data and a position.
  Ref<PresentPanel> placeRow();
  void placeAt(const Ref<PresentPanel>& row, int index);
  void hideAllRows();
  void toTop();
  void selectItemHide();
  void holdRequestBlocker(bool hold);
  void hideObjectId(int id);
  void setListTouch(bool on);
  // At least 1, since init overwrites the initial value only with a positive one.
  int pageSize() const { return m_userBoxListOnePageNum; }
  int releasePageSize() const;

  // Receiving.
  bool isReceiveFootballer(const UserBox& box);
  ReceiveType receiveCheck(const UserBox& box);
  std::shared_ptr<OwnedFootballerData> getFootballer(int footballer_id) const;
  int masterFootballerOf(const UserBox& box) const;
  void receiveFootballer(const std::shared_ptr<UserBox>& box);
  void receiveItemAll();
  void sendReceive(std::vector<int> ids, std::optional<int> receive_type, bool absorb = false);
  // The server holds a copy of the present's footballer that the game did not know of: ask before it is absorbed.
  void askAbsorbOwned();
  bool onReceiveReply(Network::Message& message);
  void takeFootballers(const std::vector<std::shared_ptr<OwnedFootballerData>>& footballers);
  void dialogProcReceive();
  void dialogProcItemAll(const std::vector<std::shared_ptr<ReceiveItemResult>>& results);
  Task callDialog(std::string text);
  std::string getReceiveItemResultsText(const std::vector<std::shared_ptr<ReceiveItemResult>>& results) const;
  static bool isValidReceiveItemResult(const std::shared_ptr<ReceiveItemResult>& result);
  void nameAndYear(const std::shared_ptr<UserBox>& box, std::string& name, std::string& year) const;
  void message(const std::string& text, bool yes_no, std::function<void(bool)> answer);
  void errorMessage(const std::string& text, int status);

  // Release.
  void enableReleaseUI();
  void disableReleaseUI();
  void setParamRelease();
  void onChangeReleasePlayer(int count, int medal, int price);
  void onResultRelease(bool result);

  State m_state = State::NONE;
  int m_type = PRESENT;
  bool m_isInit = false;
  // Filled by both the present and the release tab, so it is cleared when the tab changes.
  std::vector<std::shared_ptr<UserBox>> m_userBoxList;
  std::vector<std::shared_ptr<UserBoxHistory>> m_userBoxHistories;
  // On the release tab this equals m_footballerCount, as only footballers are listed there.
  int m_totalCount = 0;
  int m_footballerCount = 0;
  int m_itemNum = 0;
  int m_countPerPage = 0;
  int m_userBoxListOnePageNum = 1;
  // Zero-based place of the page's first entry in the whole list. History requests leave it alone.
  int m_offset = 0;
  // m_page is the page on screen and m_nextPage the one asked for. The arrows reckon from m_page,
  // which moves only when a reply arrives.
  int m_page = 1, m_nextPage = 1, m_pageMax = 1;
  // False when a page is read again in place, so the player keeps the scroll position.
  bool m_isReset = false;
  // While set, selectItemHide does nothing; a loaded page of presents clears it.
  bool m_isAll = false;
  bool m_unloadedCleared = false;  // the page asked for met an error, and the one before it was taken down
  bool m_getItemOver = false;
  std::vector<std::shared_ptr<UserBox>> m_getAllUserBoxList;
  // The id whose row selectItemHide takes out of the list.
  int m_selectItemId = 0;
  std::shared_ptr<UserBox> m_selectUserBox;
  ReceiveType m_receiveType = ReceiveType::NONE;
  std::shared_ptr<AbsorbResult> m_absorbResult;
  // Rows are hidden and used again, not destroyed, so this holds as many as the fullest page has
  // needed.
  std::vector<Ref<PresentPanel>> m_presentPanelList;
  // The rows of the pool that lie below the one just received, for the length of the slide.
  std::vector<Ref<PresentPanel>> m_movePanelList;
  float m_waitTime = 0;
  // Held from a receive's message to the page's reading again, while the rows slide up.
  bool m_holdsBlocker = false;
  std::vector<std::shared_ptr<ReleasePlayer>> m_ReleasePageFootballer;
  bool m_releaseSubscribed = false;
  bool m_clockTurned = false;  // a present's receive period has ended since the page was read

  // eList and eRowTemplate are used without a null check when rows are placed. The members under
  // OPTIONAL may be absent from a layout, so code that uses them has to test them first.
  COMPONENT(UserBoxScene, FIELDS(eList, eRowTemplate),
            OPTIONAL(eReleaseArea, eReleaseHeader, eCountLabels, eDragPanel, eTitle, ePage, ePageMax, eItemNum,
                     eFootballerNum, eTotalNum, eEmpty, e_PlayerCount, ePrev, eNext, eRetention, eHelp, eItemAll,
                     eResetBtn, eReleaseBtn, eTogglePresent, eToggleReceipt, eToggleDispatch, eToggleRelease, eGrid,
                     eReleaseWindow, eCheckWindow),
            HANDLERS(OnButtonClickPresent, OnButtonClickReceipt, OnButtonClickDispatch, OnButtonClickRelease,
                     OnButtonClickPageAllowL, OnButtonClickPageAllowR, OnButtonClickItemAll, OnResetReleasePlayer,
                     OnReleasePlayer))
};
