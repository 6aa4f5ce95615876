/*
 * Declares the row and the list that together present one tab of achievements. The dialog gives
 * the list its ids and a selection callback; the list asks the dialog for each achievement's
 * record and progress and passes them to its rows. A tap travels the other way, from the row
 * through the list to that callback. The list owns the row objects and reuses them, so a row must
 * be filled completely each time it receives another achievement.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "achievement/achievement_dialog.h"
#include "platform/base/date_time.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct AchievementsData;
class AwardImage;
class RemainingTime;

// One achievement: its name, its award, and a gauge, a claim button or a claimed mark.
class AchievementPanelInfo : public platform::Component {
 public:
  MEMBER_ENUM(STATUS, ARRIVAL, NORMAL, WAIT, ACHIEVE);
  using ButtonEvent = std::function<void(int achievement_id)>;

  void SetParams(int id, const std::shared_ptr<const GetAchievement>& record,
                 const std::shared_ptr<const AchievementStatus>& status, AchievementDialog::ListType list_type);
  void SetPos(float x, float y);
  void SetButtonEvent(ButtonEvent callback) { m_button_event = std::move(callback); }
  void OnClickButton();

  // The moment a daily achievement's clock counts down to: the next reset, unless the achievement ends before.
  static platform::DateTime DailyEnd(platform::DateTime now1, std::optional<platform::DateTime> end_in_zone1);

  // The list row this object shows now, which ScrollDisp compares to avoid refilling it. It is -1
  // until first filled and -2 on large panels.
  int e_ListNo = -1;
  int e_AchievementId = 0;

  void OnWake() override;

 private:
  void SetStatus();
  void SetAwardImage(const AwardItem& award);
  bool checkRemainTimeDisp();
  void setRemainTimeDisp();

  Ref<platform::Text> e_AchievementName, e_NicknameTitle, e_NicknameName, e_PlayerName, e_PlayerLv, e_AwardName,
      e_ReceiveButtonText, e_ProgressNum, e_AlreadyTime, e_ReceivedText;
  Ref<Node> e_PlayerData, ePosition, eSpeciality, eRareIcon, eNationalityFlag, e_PlayerImage, e_ItemBase, e_ItemImage,
      e_ReceiveButton, e_BadgeBox, e_LimitClock, e_ProgressGauge, e_CheckMark, e_AlreadyMark;
  Ref<platform::Image> e_ProgressBar;
  Ref<RemainingTime> e_RemainingTime;

  // Any of these three may be null. Without master data the row has no name or status parts,
  // without a record it counts as status 0, and without progress its value is 0.
  std::shared_ptr<const AchievementsData> m_AchievementData;
  std::shared_ptr<const GetAchievement> m_GetAchievement;
  std::shared_ptr<const AchievementStatus> m_AchievementStatus;
  bool m_clockDisp = false;
  // In zone 1 for daily achievements and in the achievement's own zone otherwise. It has meaning
  // only once checkRemainTimeDisp has found an end date.
  platform::DateTime m_clockEndTime;
  AchievementDialog::ListType m_listType = AchievementDialog::ListType::DAILY;
  ButtonEvent m_button_event;

  // OPTIONAL references may be left unset in the content, so the code tests them before use.
  // Several FIELDS, such as e_AchievementName, are used without a test and must be set.
  COMPONENT(AchievementPanelInfo,
            FIELDS(e_AchievementName, e_PlayerData, e_PlayerName, e_PlayerLv, e_ItemBase, e_AwardName, e_ItemImage,
                   e_ReceiveButton, e_ProgressGauge, e_ProgressBar, e_ProgressNum),
            OPTIONAL(e_NicknameTitle, e_NicknameName, ePosition, eSpeciality, eRareIcon, eNationalityFlag,
                     e_PlayerImage, e_ReceiveButtonText, e_BadgeBox, e_LimitClock, e_RemainingTime, e_CheckMark,
                     e_AlreadyMark, e_AlreadyTime, e_ReceivedText),
            HANDLERS(OnClickButton))
};

// One tab of the achievements: a scrolling column of rows that makes only eight of them and moves them along as the
// list scrolls. Milestones of category 0 stand above the list as large panels, each with a headline below. A list
// with a page text is paged by 30.
class AchievementPanelList : public platform::Component {
 public:
  MEMBER_ENUM(PanelType, Top, Bar, Normal);
  // Where a scrolling row belongs, whether or not an object shows it at present. ypos is negative,
  // since rows run downwards from the top.
  struct PanelData {
    PanelType panelType = PanelType::Normal;
    int achievementid = 0;
    float ypos = 0;
  };
  static constexpr int PAGE_PANEL_NUM = 30;
  // An upper limit: a list of five rows makes only five objects.
  static constexpr int kPoolSize = 8;

  // Replaces the ids and rebuilds the rows, always from the first page. With keep set, the scroll
  // offset is restored within the new content, which suits a refresh after a claim.
  void GetIdList2SetList(const std::optional<std::vector<int>>& ids, bool keep);
  void SetSelectAchievementCallback(std::function<void(int)> callback) {
    m_CallSelectAchievement = std::move(callback);
  }
  void CallbackOnClickButton(int id);
  void ClickLeftButton();
  void ClickRightButton();
  void GetAllList2SetList();
  Ref<AchievementPanelInfo> GetPanelObject(int index) const;

  Ref<AchievementDialog> eAchievementScene;
  AchievementDialog::ListType e_ListType = AchievementDialog::ListType::DAILY;
  int m_pagenow = 0;
  int m_pagemax = 0;
  // Counts the scrolling rows of the current page, without the large panels, and is the limit for
  // row numbers in ScrollDisp.
  int m_page_listnum = 0;

  void OnWake() override;
  void OnStep() override;
  void OnDestroy() override { ResetList(); }

 private:
  void SetListPageData();
  void SetPageNumber();
  void SetListData(const std::optional<std::vector<int>>& ids);
  void PanelDataSet(const Ref<AchievementPanelInfo>& row, int index, int id, float y);
  void PanelDataSet(const Ref<AchievementPanelInfo>& row, int index);
  void ScrollDisp();
  void ResetList();
  bool IsClaimedList() const { return e_ListType == AchievementDialog::ListType::ALREADY; }

  Ref<Node> ePanelObjectTemplate, e_PanelTopObjectTemplate, e_PanelBarObjectTemplate, eScrollView, eScrollbar,
      ePageLeft, ePageRight, e_AchievementNotFound;
  Ref<platform::ScrollView> eScrollRect;
  Ref<platform::Text> ePageNumber00, eAllReceiveButtonText;
  // The rows' pitch and the space above the first, where the content has no grid to tell them.
  float e_RowPitch = 136;
  float e_TopPadding = 8;

  float eScrollVpos = 1;
  // The row number derived from the scroll position, not a pixel offset. m_scroll_top_old holds
  // the value last handled, so an unmoved list costs almost nothing per step.
  int eScrollTop = 0;
  std::vector<Ref<AchievementPanelInfo>> m_objectList;
  std::vector<Ref<Node>> m_TopObjectList;
  // The full list across pages, kept so that a page turn can cut the next 30 ids without asking
  // the dialog again.
  std::optional<std::vector<int>> m_AchievementIdList;
  int m_pagetop = 0;
  float m_page_per_val = 1;
  int m_scroll_top_old = -1;
  // Raised by the click handlers and cleared in OnStep after the page has been rebuilt.
  bool m_is_left = false, m_is_right = false;
  std::vector<PanelData> m_paneldata_list;
  std::function<void(int)> m_CallSelectAchievement;

  COMPONENT(AchievementPanelList, FIELDS(ePanelObjectTemplate, eScrollView, eScrollRect, e_AchievementNotFound),
            OPTIONAL(eAchievementScene, e_PanelTopObjectTemplate, e_PanelBarObjectTemplate, eScrollbar, ePageLeft,
                     ePageRight, ePageNumber00, eAllReceiveButtonText, e_ListType, e_RowPitch, e_TopPadding),
            HANDLERS(ClickLeftButton, ClickRightButton))
};
