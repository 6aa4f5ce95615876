// The release tab of the present box: a grid to pick footballer presents, a counter of what they bring, and the
// confirmation that sells them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"
#include "shop/exchange/user_box_scene.h"
#include "ui/controls/press_panel.h"

struct PcFootballerData;
namespace Network {
class Message;
}

// The view of one cell: the footballer, and the overlay of his selection.
class ReleaseItemPanelInfo : public platform::Component {
 public:
  void UpdateView();
  void ChoiceReset();
  void ChoiceEntry(int number);
  void Lock();
  void UnLock();
  bool IsLock() const { return mIsDisabled; }
  int PcFootballerID() const { return m_PcFootballerID; }
  void PcFootballerID(int id);

  // Null when the id is unknown or has changed since the last UpdateView, which is what fills it.
  std::shared_ptr<PcFootballerData> PcFootballerData_;
  // Set by the owning cell before it redraws, because the overlay reads it.
  int ReasonID = 0;

  Ref<Node> ePosition, eSpeciality, eRareIcon, eNationalityFlag, eBadge, eFrontParts, e_SelectFrame, eSpilitValidImage,
      eSpilitInvalidImage, eCancelBtn;
  Ref<platform::Text> eNameText, eLv, eTotal, eNgText, eSelectText, eReleaseText, eSpilitName;
  // When false, the overlay stays hidden in each state, but Lock still sets the flag that blocks
  // taps.
  bool m_IsShowMask = true;

 private:
  void overlay(bool shown, bool locked);

  // -1 until a footballer is set; only ids above 0 are looked up.
  int m_PcFootballerID = -1;
  // Changed only by Lock and UnLock, so it outlives a redraw.
  bool mIsDisabled = false;

  COMPONENT(ReleaseItemPanelInfo, OPTIONAL(ePosition, eSpeciality, eRareIcon, eNationalityFlag, eBadge, eFrontParts,
                                           e_SelectFrame, eSpilitValidImage, eSpilitInvalidImage, eCancelBtn, eNameText,
                                           eLv, eTotal, eNgText, eSelectText, eReleaseText, eSpilitName, m_IsShowMask))
};

// One cell of the grid.
class ReleaseItemPanel : public platform::Component, public IPressReciver {
 public:
  using Entry = std::shared_ptr<UserBoxScene::ReleasePlayer>;

  const Entry& Content() const { return m_ReleasePlayer; }
  void Content(Entry entry);
  void UpdateView();
  void OnLongPress(const Ref<PressPanel>& panel) override;
  void OnClick(const Ref<PressPanel>& panel) override;

  // Set by the grid when it clones the cell. They receive the cell itself, so the handler reads
  // whatever entry it holds at that moment.
  std::function<void(const Ref<ReleaseItemPanel>&)> OnClickPanel, OnLongPressPanel;
  Ref<ReleaseItemPanelInfo> eInfo;

 private:
  // Null means an empty cell, whose node is switched off while it waits for reuse.
  Entry m_ReleasePlayer;

  COMPONENT(ReleaseItemPanel, FIELDS(eInfo))
};

// The selection grid: picks up to "MAX_PLAYSELL_SELECTION_NUM" entries, across pages, by present id.
class ScrollReleaseItemGridViewControl : public platform::Component {
 public:
  using Entry = ReleaseItemPanel::Entry;

  void Reset();
  // Returns false and adds nothing for a null entry, or when no cell can be made.
  bool Add(const Entry& entry);
  // Binds the entries to the cells in this order.
  void SetSortList(const std::vector<Entry>& list);
  void UpdateDisplay();
  void ClearSelect();
  // Totals over the chosen entries, on whichever page they were picked; the arguments are outputs
  // only.
  void GetSellPrice(int& count, int& medal, int& price) const;
  // Returns a copy in the order of choosing, so the receiver is not affected when the selection is
  // cleared later.
  std::vector<Entry> SelecteList() const { return m_ReleaseFootballers; }
  int SelectedLimitCount() const;
  void ResetScroll(bool to_top);

  // Gets the totals of the whole selection each time, not the difference made by the last tap.
  std::function<void(int count, int medal, int price)> OnChangeReleasePlayer;
  Ref<Node> ePanelTemplate;
  Ref<Node> eContent;
  Ref<platform::ScrollView> eScroll;

 protected:
  virtual void updatePanel(const Ref<ReleaseItemPanel>& panel);
  virtual void onClickPanel(const Ref<ReleaseItemPanel>& panel);
  virtual void onLongPressPanel(const Ref<ReleaseItemPanel>& panel);
  void onChangeReleasePlayer();
  void openProfile(const Entry& entry);

  // Only grows and is never shorter than m_entries; entry n is shown in cell n.
  std::vector<Ref<ReleaseItemPanel>> m_panels;
  std::vector<Entry> m_entries;
  // The order is the order of choosing, and the place in it gives the number on the cell.
  std::vector<int> m_ReleaseFootballerIDs;
  // Holds the same choices in the same order as the ids. Sharing ownership keeps an entry alive
  // after its page has been replaced.
  std::vector<Entry> m_ReleaseFootballers;

  COMPONENT(ScrollReleaseItemGridViewControl, FIELDS(ePanelTemplate, eContent), OPTIONAL(eScroll))
};

// The confirmation's grid: it shows the chosen and selects nothing; a tap opens the profile.
class ScrollReleaseCheckGidViewControl : public ScrollReleaseItemGridViewControl {
 protected:
  void updatePanel(const Ref<ReleaseItemPanel>& panel) override;
  void onClickPanel(const Ref<ReleaseItemPanel>& panel) override { openProfile(panel->Content()); }
  // Does nothing, as the tap already opens the profile here.
  void onLongPressPanel(const Ref<ReleaseItemPanel>&) override {}

  COMPONENT(ScrollReleaseCheckGidViewControl)
};

// The counter above the grid.
class UserBoxReleaseWindow : public platform::Component {
 public:
  // Each setter redraws at once, so the texts follow the values with no separate refresh call.
  void SelectCount(int count) { m_SelectCount = count, redraw(); }
  void SelectableCount(int count) { m_SelectableCount = count, redraw(); }
  void MoneryCount(int count) { m_MoneyCount = count, redraw(); }
  void MedalCount(int count) { m_MedalCount = count, redraw(); }
  int SelectCount() const { return m_SelectCount; }
  int MoneryCount() const { return m_MoneyCount; }
  int MedalCount() const { return m_MedalCount; }
  void OnEnable() override { redraw(); }

  Ref<platform::Text> e_PlayerCount, e_MoneyCount, e_MedalCount;

 private:
  void redraw();

  int m_SelectCount = 0, m_SelectableCount = 0, m_MoneyCount = 0, m_MedalCount = 0;

  COMPONENT(UserBoxReleaseWindow, OPTIONAL(e_PlayerCount, e_MoneyCount, e_MedalCount))
};

// The confirmation: the chosen footballers, what they bring and the items they leave, a warning past the caps, and
// one sell request for all of them.
class ReleaseCheckWindow : public platform::Component {
 public:
  using ResultCallback = std::function<void(bool result)>;

  // Both totals are the caller's own sums and are not worked out again from the entries. The
  // callback gets true after a successful sale and false after a cancel.
  void Init(const std::vector<ReleaseItemPanel::Entry>& entries, int64_t money, int64_t medal, ResultCallback callback);
  void Reset();
  void SetTouchFilter(bool shown);
  void OnClickSellBtn();
  void OnClickCancelBtn();
  int64_t AfterMoney() const { return m_after_money; }
  int64_t AfterMedal() const { return m_after_medal; }
  void AfterMoney(int64_t money);
  void AfterMedal(int64_t medal);

  void OnEnable() override;
  void OnStep() override;

  Ref<Node> eTouchFilter;
  Ref<platform::Text> eInfomationText, eMoneyLabel, eMoneyCount, eMedalLabel, eMedalCount;
  // The number of marks placed here caps how many left items can be named; entries beyond it are
  // still listed and sold.
  std::vector<Ref<Node>> eSpilitImages;
  Ref<ScrollReleaseCheckGidViewControl> eGridView;

 private:
  void SendMessage();
  // Returns false for a refused sale without running the callback, and true once the sale is done.
  bool onSold(Network::Message& message);

  // Stays set after the window closes, until the next Init replaces it.
  ResultCallback m_callback;
  int64_t m_after_money = 0;
  int64_t m_after_medal = 0;
  // The sale's ids are read from this list and not from the grid's cells.
  std::vector<ReleaseItemPanel::Entry> m_SendList;
  // True while the node is on the back button list; OnStep does nothing without it.
  bool m_registered = false;

  COMPONENT(ReleaseCheckWindow, FIELDS(eGridView),
            OPTIONAL(eTouchFilter, eInfomationText, eMoneyLabel, eMoneyCount, eMedalLabel, eMedalCount, eSpilitImages),
            HANDLERS(OnClickSellBtn, OnClickCancelBtn))
};
