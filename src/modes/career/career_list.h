#pragma once

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/award_item.h"
#include "modes/career/area_object.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"
#include "ui/controls/dynamic_scroll_list.h"

class AreaObject;
class CareerAreaSelect;
class CareerAreaItemController;
class CareerListSwitcher;
namespace platform {
class Button;
class Image;
class RawImage;
class Texture;
}  // namespace platform

// One row of the career list: an area or a league, its stars, its buttons, and where its detail opens.
class CareerAreaItemPanel : public platform::Component {
 public:
  // A row's content and what its first showing worked out, so that a row scrolled back is filled without lookups.
  class ContentHolder {
   public:
    bool Equals(const AreaParam& area_data) const;

    int m_itemNo = -1;
    AreaParam m_ItemContent;
    bool m_IsFormationActive = false;
    std::string m_FormationName;
    bool m_IsFormationChecked = false;
    bool m_IsLegendExist = false;
    bool m_HasFieldEffect = false;
    std::shared_ptr<platform::Texture> m_IconImage;
  };

  void OnUpdateItemPanel(int item_no, const std::shared_ptr<ContentHolder>& content_holder,
                         const Ref<CareerAreaItemController>& item_controller);
  int ContentItemNo() const { return m_contentHolder ? m_contentHolder->m_itemNo : -1; }
  // The bound content; null while the row shows none.
  const AreaParam* ContentArea() const;
  const std::shared_ptr<ContentHolder>& Holder() const { return m_contentHolder; }
  Ref<Node> DetailAnchor() const { return eDetailAnchor; }
  Ref<Node> RetireButton() const { return eRetireButton; }
  Ref<Node> DetailButton() const { return eDetailButton; }
  Ref<Node> MatchButton() const { return eMatchButton; }
  bool IsDetailOpen() const;
  void SetDetailButtonText(bool is_open);
  // The row of the league the club plays: its Retire button and its "Playing" badge.
  void ShowEntered(bool entered);
  void EnableTapHere(bool maskable);

  void OnClickSelectButton();
  void OnClickLegendButton();
  void OnClickRetireButton();
  void OnClickDetailButton();
  void OnClickRankButton();

  static bool isFormationAward(const AreaParam& item_content, int& formation_id);
  static bool isLegendExist(const AreaParam& item_content);

 private:
  using Handler = void (CareerAreaItemController::*)(const std::shared_ptr<ContentHolder>&,
                                                     const Ref<CareerAreaItemPanel>&);
  void onClickButton(Handler handler, bool is_play_se);

  Ref<platform::Text> eAreaName, eCaption, eFormationName;
  Ref<Node> eClearStarAnchor, eFormationAnchor, eFormationCheckMarkImage, eMatchButton, eLegendButtonNormal,
      eLegendButtonFieldEffect, eRetireButton, eDetailButton, eDetailAnchor, eNewBadge, eEntered, m_TapHere,
      m_TapTarget;
  std::vector<Ref<Node>> eClearStars, eFieldEffectIndicators, eFieldEffectParts, eNormalParts;
  Ref<platform::RawImage> eIconImage;

  std::vector<Ref<platform::Button>> m_TapMaskObjects;
  std::shared_ptr<ContentHolder> m_contentHolder;
  Ref<CareerAreaItemController> m_ItemController;

  COMPONENT(CareerAreaItemPanel,
            FIELDS(eAreaName, eClearStarAnchor, eClearStars, eMatchButton, eLegendButtonNormal, eRetireButton,
                   eDetailButton, eDetailAnchor, eNewBadge),
            OPTIONAL(eCaption, eFormationName, eFormationAnchor, eFormationCheckMarkImage, eLegendButtonFieldEffect,
                     eEntered, m_TapHere, m_TapTarget, eFieldEffectIndicators, eFieldEffectParts, eNormalParts,
                     eIconImage),
            HANDLERS(OnClickSelectButton, OnClickLegendButton, OnClickRetireButton, OnClickDetailButton,
                     OnClickRankButton))
};

// Fills the rows of one career list and routes their buttons to the map.
class CareerAreaItemController : public DynamicScrollItemController {
 public:
  using ContentHolder = CareerAreaItemPanel::ContentHolder;
  static constexpr float SCROLL_ARROW_DISP_THERESHOLD = 8;

  bool GetItemContent(const Contents& item_contents) override;
  void OnUpdateItem(int item_no, const Ref<Node>& gamne_obj) override;
  int GetStartItemNoForUncreatedList() override { return m_itemNoOnDisabled; }

  Ref<CareerAreaSelect> AreaSelect() const { return m_areaSelect; }
  Ref<CareerListSwitcher> Switcher() const { return m_switcher; }
  bool IsEntryLeague(const ContentHolder& content_holder) const;

  void OnClickSelectButton(const std::shared_ptr<ContentHolder>& holder, const Ref<CareerAreaItemPanel>& panel);
  void OnClickLegendButton(const std::shared_ptr<ContentHolder>& holder, const Ref<CareerAreaItemPanel>& panel);
  void OnClickRetireButton(const std::shared_ptr<ContentHolder>& holder, const Ref<CareerAreaItemPanel>& panel);
  void OnClickDetailButton(const std::shared_ptr<ContentHolder>& holder, const Ref<CareerAreaItemPanel>& panel);
  void OnClickRankButton(const std::shared_ptr<ContentHolder>& holder, const Ref<CareerAreaItemPanel>& panel);

  static void showAreaLeagueOpenDialog(bool is_area_open, const std::string& area_league_name,
                                       std::function<void()> end_callback);

  void OnWake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void dispDetailPanel(const Ref<CareerAreaItemPanel>& item_panel, const AreaParam& item_content);
  void setActiveArrows(const std::vector<bool>* is_actives, bool is_active);
  void updateScrollArrows(const std::deque<Ref<Node>>& scroll_transes, const Ref<platform::ScrollView>& scroll_rect);
  bool isShown() const;
  bool isAtRest() const;
  void tellOpened(const AreaParam& content, std::function<void()> next);
  platform::Task tellOpenedAtRest(AreaParam content, std::function<void()> next);
  platform::Task showTutorialDetailCursor();
  platform::Task showTutorialDetailDialog();

  std::vector<std::shared_ptr<ContentHolder>> m_contentHolders;
  Ref<CareerAreaSelect> m_areaSelect;
  Ref<CareerListSwitcher> m_switcher;
  int m_itemNoOnDisabled = 0;

  COMPONENT(CareerAreaItemController)
};

// What an open row shows: an area's missions, or a league's standing, missions and prizes.
class CareerDetailPanel : public platform::Component {
 public:
  virtual void SetDetail(const Ref<CareerAreaItemPanel>& item_panel, const AreaParam& area_param,
                         const Ref<AreaObject>& area_obj);
  void OnClickRankButton();
  // Opens the dialog of all the row's missions and prizes for entering.
  void OnClickDetailButton();
  // The footballer that a prize shows: a ready-trained one's own footballer, as the user's region knows him.
  static int exchangeSubstituteFootballer(int pc_footballer_id, bool is_max_footballer);

  // The row's height closed, and with this panel open.
  int eOriginalSize = 88;
  int eExpandedSize = 88;

 protected:
  void ShowMissions(const AreaParam& area_param);
  void ShowStanding(const AreaParam& league);
  // The rank badge and the league's figures. A league that the user is not playing shows them naught, and none of its
  // `matches` played.
  void setDetailRank(bool is_entried, int matches);
  void ShowPrizes(const AreaParam& league);
  // The footballer of a footballer prize when he is known.
  static std::optional<int> AwardFootballer(const AwardItem& award);

  Ref<Node> eMissionTemplate, eMissions, eStanding, ePrizes, ePrizeTemplate;
  Ref<platform::Text> eStandingText, eNextText;
  std::vector<Ref<Node>> eFieldEffectParts, eNormalParts;
  Ref<platform::RawImage> eRankImage;
  Ref<platform::Text> eRankText, eSituationMatchText, eSituationScoreText, eSituationGdText;
  // Pictures of the ranks: entry n is rank n, and entry 0 also serves, with the rank written, past the last.
  std::vector<std::string> eRankTexture;
  Ref<Node> eRankButton;
  std::string eFormationImage;  // The picture of a formation prize.
  Ref<AreaObject> m_currAreaObj;
  Ref<CareerAreaItemPanel> m_item_panel;

  COMPONENT(CareerDetailPanel, FIELDS(eOriginalSize, eExpandedSize, eMissionTemplate, eMissions),
            OPTIONAL(eStanding, ePrizes, ePrizeTemplate, eStandingText, eNextText, eFieldEffectParts, eNormalParts,
                     eRankImage, eRankText, eSituationMatchText, eSituationScoreText, eSituationGdText, eRankTexture,
                     eRankButton, eFormationImage),
            HANDLERS(OnClickRankButton, OnClickDetailButton))
};

// Marks the arrow that joins an open row to its detail.
class CareerExpandPanelArrow : public platform::Component {
  COMPONENT(CareerExpandPanelArrow)
};

// The tabbed list of the career map: world tour and special area, each with an area list and a league list, of which
// one is shown, with the animations that change between them and the rows that open to their details.
class CareerListSwitcher : public platform::Component {
 public:
  MEMBER_ENUM(TabMode, WORLDTOUR, SPECIALAREA, COUNT, INVALID = -1);
  MEMBER_ENUM(ListType, AREA, LEAGUE, COUNT, INVALID = -1);
  enum class Difficulty { EASY = 0, INVALID = -1 };
  enum class TutorialStep { NONE, STEP_1, STEP_2, STEP_3 };

  struct ListSwitchDesc {
    TabMode eTabMode = TabMode::WORLDTOUR;
    ListType eListType = ListType::AREA;
    Ref<Node> eTabImage;
    Ref<Node> eScrollContent;
    Ref<Node> eDetailPanel;
    RECORD(ListSwitchDesc, FIELDS(eTabMode, eListType, eTabImage, eScrollContent, eDetailPanel))
  };

  static constexpr float EXPAND_DURATION = 0.4f;
  static constexpr float TRANSITION_DURATION_TAB = 0.4f;
  static constexpr float TRANSITION_DURATION_LIST = 0.4f;
  static constexpr float TRANSITION_DURATION_DIFFICULTY = 0.2f;
  static constexpr float TRANSITION_DURATION_SCROLL = 0.5f;
  static constexpr float TRANSITION_DURATION_INSERT = 0.4f;
  static constexpr float TRANSITION_INSERT_1ST_WAIT = 0.4f;
  static constexpr float TRANSITION_INSERT_2ND_WAIT = 0.4f;
  static constexpr float EXPAND_ARROW_ENTER_DURATION = EXPAND_DURATION * 0.6f;
  static constexpr float EXPAND_ARROW_EXIT_DURATION = EXPAND_DURATION * 0.2f;
  static constexpr float EXPAND_ARROW_OFFSET_POSX = 2;
  static constexpr float EXPAND_ARROW_OFFSET_SIZEY = 10;

  using Rows = std::deque<Ref<Node>>;
  using OnCloseDetailPanelCallback =
      std::function<void(const Ref<Node>& expanded_trans, TabMode tab_mode, ListType list_type, bool close_immediately,
                         bool retain_left_panel)>;
  using OpenCallback =
      std::function<void(const Ref<Node>& row, TabMode tab_mode, ListType list_type, bool is_crossfading)>;
  using ScrollCallback = std::function<void(const Rows& rows, const Ref<platform::ScrollView>& scroll_rect)>;
  using SwitchListCallback = std::function<void(const Rows& rows, const Ref<platform::ScrollView>& scroll_rect,
                                                TabMode tab_mode, ListType list_type)>;
  using InsertCallback = std::function<void(const Ref<Node>& row, bool is_1st, std::function<void()> next)>;
  using PrevSwitchTabCallback = std::function<void(TabMode tab_mode, std::function<void()> next)>;

  void OnWake() override;
  void OnDestroy() override;

  // The area select's side.
  void SwitchTab(int area_type);
  void SwitchList(int type, const std::vector<AreaParam>& contents, int start_item_no, bool is_insert,
                  std::vector<int> insert_order_list);
  void ContentHoldMode() { m_isContentHoldMode = true; }
  bool IsContentHoldMode() const { return m_isContentHoldMode; }
  // Ends the hold when no difficulty step follows it, so that later lists are shown again.
  void EndContentHoldMode();
  Difficulty SwitchDifficultyList(int diff_id);
  Ref<CareerDetailPanel> JointDetailPanel(const Ref<Node>& expand_trans, const Ref<Node>& parent_trans);
  void UnjointDetailPanel(const Ref<Node>& expanded_trans, bool is_immediately, bool retain_left_panel);
  void ClearDetailPanel(bool retain_left_panel);
  void UpdateNewBadge(bool is_active_normal, bool is_active_event);
  void DisplaySpecialAreaLockButtonOnly();
  bool isSpecialAreaInvalid() const;
  Ref<Node> CurrentScrollListFirstItem() const;
  Ref<platform::ScrollView> ScrollRect() const { return eScrollRect; }
  const std::vector<Ref<Node>>& ScrollArrows() const { return eScrollArrows; }
  TabMode CurrentTabMode() const { return m_currTabMode; }
  Ref<DynamicScrollList> CurrentScrollList() const { return m_currScrollList; }
  void StartTutorialStep(TutorialStep turorial_step);
  bool EndTutorialCurrentStep();
  bool keepMask = false;
  bool isMask() const;

  // Callbacks: each setter adds, and they are called in the order they were added.
  void SetOnClickTabCallback(std::function<void()> world_tour_callback, std::function<void()> special_area_callback,
                             std::function<void(bool)> onClickLockButtonCallback, bool is_sp_locked);
  void SetOnPrevSwitchTabCallback(PrevSwitchTabCallback callback) { m_prevSwitchTab.push_back(std::move(callback)); }
  void SetOnOpenCloseDetailPanel(OpenCallback open_callback, OnCloseDetailPanelCallback close_callback);
  void SetOnScrollCallback(ScrollCallback scroll_callback) { m_onScroll.push_back(std::move(scroll_callback)); }
  void SetOnSwitchListCallback(SwitchListCallback switch_callack) {
    m_onSwitchList.push_back(std::move(switch_callack));
  }
  void SetOnInsertPanelCallback(InsertCallback insert_callback) { m_onInsert.push_back(std::move(insert_callback)); }
  void SetOnInsertPanelEndCallback(ScrollCallback insert_end_callback) {
    m_onInsertEnd.push_back(std::move(insert_end_callback));
  }

  void OnClickTab(int tab_no);
  void OnClickLockButton();

 private:
  const ListSwitchDesc* findDesc(TabMode tab_mode, ListType list_type) const;
  Ref<DynamicScrollList> getActiveScrollList(TabMode tab_mode, ListType list_type);
  void setActiveTabAndList(TabMode tab_mode, ListType list_type, const std::vector<AreaParam>* contents,
                           int start_item_no, bool is_insert, std::vector<int> insert_order_list);
  void onScroll();
  // The input mask is up while anything holds it: each movement of the lists holds it from its start until it has
  // ended, however it ends (its task stopped, its row or list gone with the map, its end replaced by a newer
  // movement's), so that none can leave the map covered for good, nor uncover it while another still moves.
  using MaskHold = std::shared_ptr<void>;
  MaskHold holdMask();
  void showMask(bool is_on);
  void callSwitchList(const Ref<DynamicScrollList>& list, TabMode tab_mode, ListType list_type);
  void fillList(const Ref<DynamicScrollList>& list, const std::vector<AreaParam>& contents, int start_item_no);
  platform::Task expandPanel(Ref<Node> expand_trans, Ref<Node> detail_trans, float target_size, float target_scale,
                             std::function<void()> end_callback, bool is_immediately);
  void alignExpandedPanelInOfRect(const Ref<Node>& expand_trans);
  float Pitch() const;

  // The switching tasks.
  platform::Task startOpenTransition(Ref<DynamicScrollList> enter_scroll_list, int start_item_no);
  platform::Task wipeIn(Ref<Node> row);
  platform::Task wipeInRows(Ref<DynamicScrollList> scroll_list, std::vector<Ref<Node>> already);
  platform::Task startInsertTransition(Ref<DynamicScrollList> enter_scroll_list, int insert_count,
                                       std::vector<AreaParam> contents, std::vector<int> insert_order_list);
  platform::Task crossLists(Ref<DynamicScrollList> enter_scroll_list, Ref<DynamicScrollList> exit_scroll_list,
                            bool is_tab);
  platform::Task startTabTransition(Ref<DynamicScrollList> enter_scroll_list, Ref<DynamicScrollList> exit_scroll_list);
  platform::Task startListTransition(Ref<DynamicScrollList> enter_scroll_list, Ref<DynamicScrollList> exit_scroll_list);
  platform::Task startDifficultyTransition(Ref<DynamicScrollList> enter_scroll_list,
                                           Ref<DynamicScrollList> exit_scroll_list);
  void setScrollItemActive(const Ref<DynamicScrollList>& scroll_list, bool is_active) const;
  void resetTransition(const Ref<DynamicScrollList>& scroll_list, bool is_active) const;
  bool findTabModeAndListType(const Ref<DynamicScrollList>& scroll_list, TabMode& tab_mode, ListType& list_type) const;
  static void adjustInsertPanelIndex(int& start_item_no, const std::vector<AreaParam>& contents,
                                     std::vector<int>& insert_order_list, bool is_next_orfer);

  std::vector<ListSwitchDesc> eListSwitchDesc;
  Ref<platform::ScrollView> eScrollRect;
  std::vector<Ref<Node>> eScrollArrows;
  Ref<Node> eExpandPanelArrow, eSpecialAreaLockButton, eTutorialCursor, eNewBadgeWorldTour, eNewBadgeSpecialArea;
  // Above the map and its header, below the dialogs.
  Ref<Node> eInputMask;
  Ref<Node> eEmpty;  // The notice of a list without rows.

  TabMode m_currTabMode = TabMode::INVALID;
  TabMode m_switchedTabMode = TabMode::INVALID;
  ListType m_currListType = ListType::INVALID;
  int m_currDifficulty = 0;
  Ref<DynamicScrollList> m_currScrollList;
  std::list<Ref<Node>> m_expandedPanels;
  bool m_isContentHoldMode = false;
  std::optional<std::vector<AreaParam>> m_holdContents;
  TutorialStep m_tutorialStep = TutorialStep::NONE;
  int m_maskHolds = 0;

  std::vector<std::function<void()>> m_onWorldTour, m_onSpecialArea;
  std::vector<std::function<void(bool)>> m_onLock;
  std::vector<PrevSwitchTabCallback> m_prevSwitchTab;
  std::vector<OpenCallback> m_onOpen;
  std::vector<OnCloseDetailPanelCallback> m_onClose;
  std::vector<ScrollCallback> m_onScroll, m_onInsertEnd;
  std::vector<SwitchListCallback> m_onSwitchList;
  std::vector<InsertCallback> m_onInsert;

  COMPONENT(CareerListSwitcher,
            FIELDS(eListSwitchDesc, eScrollRect, eScrollArrows, eExpandPanelArrow, eSpecialAreaLockButton,
                   eTutorialCursor, eNewBadgeWorldTour, eNewBadgeSpecialArea, eInputMask, eEmpty),
            HANDLERS(OnClickTab, OnClickLockButton))
};
