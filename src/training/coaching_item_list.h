/*
 * Declares a list that separates what is held, what is chosen and what is drawn: m_StackItemList
 * has the sorted stacks, m_SelectItemList the chosen units and m_objectList the panels of the
 * current page alone. Public calls and button handlers alter these or raise flags, and OnStep
 * brings the calculated results, locks and page up to date. The owner supplies the stacks through
 * SetListData and reads the outcome through Choice or CoachOffestList2ItemList.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class CoachingExpWindow;
class CoachingItemPanelInfo;
class CoachingScene;
class LockButton;
struct ItemStack;

// The club's coach items, one panel for each unit held, in pages of COACHLIST_PAGE_ITEM. Up to ten are chosen by
// tapping, numbered in the order chosen; once the choice takes the footballer to his highest level the others lock.
class CoachingItemList : public platform::Component {
 public:
  static constexpr int COACHLIST_PAGE_ITEM = 100;
  static constexpr int kChoiceMax = 10;

  using PressOKButton = std::function<void()>;

  // One chosen unit. Units of the same stack share itemid, so listno, the unit's number over all
  // pages, tells them apart.
  struct SelectItem {
    int listno = 0;
    int itemid = 0;
  };
  // A sort key for one stack; lower seq comes first.
  struct coachSort {
    int itemid = 0;
    int seq = 0;
  };

  void SetListData(const std::vector<std::shared_ptr<ItemStack>>* stacks);
  void SetOKButtonCallback(PressOKButton callback) { m_CallOKButton = std::move(callback); }
  void ClickOKButton();
  void ClickPageLeftButton();
  void ClickPageRightButton();
  void OnClickItemButton(int listno, int itemid);
  void ResetSelectedList();
  void CoachRestoreBackupList();
  void CoachCalcExp();
  // Replaces the contents of list with the chosen item ids in order of choice; an item chosen
  // twice appears twice.
  void CoachOffestList2ItemList(std::vector<int>& list) const;
  void CoachExpSet();
  // True unlocks the button, false locks it.
  void SwitchDisableOKButton(bool enable);
  void clearScrollObject();
  void SetDisable() { clearScrollObject(); }

  const std::vector<SelectItem>& Choice() const { return m_SelectItemList; }
  const std::vector<std::shared_ptr<ItemStack>>& StackItemList() const { return m_StackItemList; }
  int PanelCount() const { return static_cast<int>(m_objectList.size()); }
  // Takes a place on the current page, not a list number, and gives null when it is out of range.
  Ref<CoachingItemPanelInfo> PanelAt(int index) const;
  bool MaxLevelFlag() const { return m_max_level_flag; }

  void OnWake() override;
  void OnEnable() override;
  void OnStep() override;
  void OnDestroy() override;

  Ref<CoachingScene> e_CoachingScene;
  Ref<CoachingExpWindow> e_ExpWindow;
  Ref<Node> eCoachObjectTemplate;
  Ref<Node> e_PageObj;
  Ref<platform::Text> e_PageSlashText, e_PageNowText, e_PageMaxText;
  Ref<Node> e_PageLeftObj, e_PageRightObj;
  Ref<platform::Text> e_CoachListTitle, e_CoachNumText;
  Ref<Node> eScrollView;
  Ref<platform::ScrollView> eScrollArea;
  Ref<Node> eScrollbar;
  Ref<LockButton> e_OKButton;
  Ref<platform::Text> e_OKText;
  // Says that the club has no coach items.
  Ref<Node> e_NoItemObj;
  // Both count from 0, and e_PageMax is the last page rather than the number of pages, so it is 0
  // for an empty list too.
  int e_PageNum = 0;
  int e_PageMax = 0;

 private:
  void CoachListPageInit(const std::vector<std::shared_ptr<ItemStack>>* stacks);
  void CoachListPageChage();
  void PageChangeDisp();
  void PageController();
  void SetListButtonStatus();
  void SetListButtonDisp();
  void CoachMaxLevelCheck();

  bool m_is_page_left = false;
  bool m_is_page_right = false;
  // These three and the level flag are results of the last CoachCalcExp and can lag behind the
  // choice until the next step.
  int64_t m_PlayerId = 0;
  int m_UseCoach_Money = 0;
  int m_UseCoach_Exp = 0;
  bool m_max_level_flag = false;
  std::vector<Ref<Node>> m_objectList;
  std::vector<std::shared_ptr<ItemStack>> m_StackItemList;
  bool m_toggle_on = false;
  bool m_is_selected_change = false;
  // The order matters: it gives the numbers shown on the panels.
  std::vector<SelectItem> m_SelectItemList;
  PressOKButton m_CallOKButton;

  COMPONENT(CoachingItemList, FIELDS(e_CoachingScene, e_ExpWindow, eCoachObjectTemplate, eScrollView, eScrollArea),
            OPTIONAL(e_PageObj, e_PageSlashText, e_PageNowText, e_PageMaxText, e_PageLeftObj, e_PageRightObj,
                     e_CoachListTitle, e_CoachNumText, eScrollbar, e_OKButton, e_OKText, e_NoItemObj),
            HANDLERS(ClickOKButton, ClickPageLeftButton, ClickPageRightButton))
};
