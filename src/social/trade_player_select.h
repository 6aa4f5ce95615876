// The window in which the user picks a footballer for his offer: from his squad, his club house page by page, or his
// present box page by page.
#pragma once

#include <memory>
#include <vector>

#include "api/status_code.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace Network {
class Message;
}
namespace PlayerSort {
class SettingData;
}
class CanvasTrade;
class TradeListClubHouse;
class TradeListReserve;
struct OwnedFootballerData;
struct UserBox;
struct UserBoxTradeFootballer;

class CanvasTradePlayerSelect : public platform::Component {
 public:
  enum class CATEGORY { RESERVE, CLUB_HOUSE, PRESENT_BOX };
  enum class STATE { IDLE, GET, WAIT, SETUP };
  // A message shown in place of a list.
  struct TextObject {
    Ref<Node> e_Object;
    Ref<platform::Text> e_Text;

    RECORD(TextObject, FIELDS(e_Object, e_Text))
  };

  void Open(CATEGORY category, const Ref<CanvasTrade>& canvas_trade);
  void Open(const Ref<CanvasTrade>& canvas_trade) { Open(CATEGORY::RESERVE, canvas_trade); }
  void Close();
  bool IsOpen() const;
  void OnClickArrowL();
  void OnClickArrowR();
  CATEGORY category() const { return m_category; }
  STATE state() const { return m_state; }

  void OnWake() override;
  void OnEnable() override;
  void OnStep() override;

 private:
  void OnClickCloseButton() { Close(); }
  void OnClickSort();
  void OnClickReserve() { switchTo(CATEGORY::RESERVE, eToggleReserve); }
  void OnClickClubHouse() { switchTo(CATEGORY::CLUB_HOUSE, eToggleClubHouse); }
  void OnClickPresentBox() { switchTo(CATEGORY::PRESENT_BOX, eTogglePresent); }
  // A toggle that goes off says nothing: the one that goes on does.
  void switchTo(CATEGORY category, const Ref<platform::Toggle>& toggle);
  void setToggles();
  int pageCount() const;
  void dropLists();
  void fetch();
  void setup();
  void setPageBar(int max_page, bool numbers_only);
  void pendAccess();
  bool OnTeam(Network::Message& message);
  bool OnStocks(Network::Message& message);
  bool OnBox(Network::Message& message);
  bool CallBackErrorDialog(Network::Message& message, Network::StatusCode status);

  Ref<platform::Text> eTextTitle, eTextInfo;
  Ref<Node> eButtonClose, eButtonSort;
  Ref<platform::Toggle> eToggleReserve, eToggleClubHouse, eTogglePresent;
  Ref<Node> eLockToggleReserve, eLockToggleClubHouse, eLockTogglePresent;
  Ref<platform::Text> eLabelToggleReserve, eLabelToggleClubHouse, eLabelTogglePresent;
  Ref<TradeListReserve> eTradeListReserve;
  Ref<TradeListClubHouse> eTradeListClubHouse;
  TextObject e_TextSearchNotFindReserve, e_TextSearchNotFindClubHouse;
  Ref<Node> e_SortFilteringObj;

  Ref<CanvasTrade> m_canvasTrade;
  STATE m_state = STATE::IDLE;
  bool m_connect = false;
  // A count of network access that a reply raised to cover the set-up, which the set-up gives back once.
  bool m_accessPending = false;
  CATEGORY m_category = CATEGORY::RESERVE;
  CATEGORY m_prevCategory = CATEGORY::RESERVE;
  // The reasons of the present box and the max footballers, when this window read them in and so frees them.
  bool m_loadPresentReason = false;
  bool m_loadMaxFootballers = false;
  std::shared_ptr<PlayerSort::SettingData> m_sortSetting;
  int m_pageNo = 0;
  int m_stockPageLimit = 100;
  int m_stockTotal = 0;
  int m_stockFilterCount = 0;
  int m_stockMaxPage = 0;
  int m_boxPageLimit = 100;
  int m_boxTotal = 0;
  int m_boxMaxPage = 0;
  std::vector<std::shared_ptr<OwnedFootballerData>> m_reserves;
  std::shared_ptr<std::vector<std::shared_ptr<OwnedFootballerData>>> m_clubHouses;
  std::vector<std::shared_ptr<OwnedFootballerData>> m_userBoxes;
  std::vector<std::shared_ptr<UserBox>> m_items;
  std::vector<std::shared_ptr<OwnedFootballerData>> m_selectedOwned;
  std::vector<UserBoxTradeFootballer> m_selectedBoxes;
  bool m_addList = false;

  COMPONENT(CanvasTradePlayerSelect, FIELDS(eTradeListReserve, eTradeListClubHouse),
            OPTIONAL(eTextTitle, eTextInfo, eButtonClose, eButtonSort, eToggleReserve, eToggleClubHouse, eTogglePresent,
                     eLockToggleReserve, eLockToggleClubHouse, eLockTogglePresent, eLabelToggleReserve,
                     eLabelToggleClubHouse, eLabelTogglePresent, e_TextSearchNotFindReserve,
                     e_TextSearchNotFindClubHouse, e_SortFilteringObj),
            HANDLERS(OnClickCloseButton, OnClickSort, OnClickReserve, OnClickClubHouse, OnClickPresentBox,
                     OnClickArrowL, OnClickArrowR))
};
