/*
 * Declares the award list dialog and the components nested in it: the dialog has pages, a page is
 * built from panels, one per class or rank bracket, and a panel holds a row for each award. Data
 * enters through one of the dialog's two Init forms, as a pair of class lists or as a schedule id,
 * and goes down through the pages' Init and the panels' setters. Heights go the other way, since
 * rows and panels both report GetHeight. The result, the open tab and the click permission belong
 * to the dialog alone.
 */
#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/award_item.h"
#include "masterdata/tables/arena_tables.h"
#include "modes/arena/arena_records.h"
#include "platform/scene/task.h"
#include "platform/ui/forward.h"
#include "ui/dialog.h"

// Here these types stand only behind Ref or shared_ptr, so a declaration is enough; code that
// reaches into them needs their full definitions.
class AwardIcon;
class LabelToggle;
class NickNamePanel;
struct ArenaRankingAwardsData;
namespace platform {
class LayoutElement;
class LinearLayout;
}  // namespace platform

namespace Arena {

// One award of a class or a rank bracket: a footballer, an item with its count, or a title.
class ArenaLeagueAwardInnerPanel : public platform::Component {
 public:
  static constexpr int NORMAL_ITEM_HEIGHT = 45;
  static constexpr int NICK_ITEM_HEIGHT = 74;

  // No member holds the award, so a changed award needs another call to show.
  void SetParam(const AwardItem* award);
  int GetHeight() const;

 private:
  Ref<AwardIcon> eIcon;
  Ref<platform::Text> eItemNameText, eNumText;
  Ref<Node> eNormalItemObj, eNickNameObj;
  Ref<NickNamePanel> eNickNamePanel;
  Ref<Node> eFootballerObj;
  Ref<platform::LayoutElement> eLayoutElement;
  Ref<Node> eIconPosition, eIconSpecialty;
  Ref<platform::Text> eRarityNumText, eFootballerName;

  COMPONENT(ArenaLeagueAwardInnerPanel,
            FIELDS(eIcon, eItemNameText, eNumText, eNormalItemObj, eNickNameObj, eNickNamePanel, eFootballerObj,
                   eLayoutElement, eIconPosition, eIconSpecialty, eRarityNumText, eFootballerName))
};

// One class, or one rank bracket, with its awards; as high as its awards need, and never lower than a small panel.
class ArenaLeagueAwardPanel : public platform::Component {
 public:
  static constexpr int DEFAULT_INNER_PANEL_NUM = 3;

  void SetParam(int class_number, const std::vector<AwardItem>* awards, bool is_last);
  void SetRankingParam(const ArenaRankingAwardsClusteredData& bracket, bool is_last);
  int GetHeight() const;

 private:
  void addItems(const std::vector<AwardItem>* awards);

  Ref<Node> eSubItemGroup;
  Ref<ArenaLeagueAwardInnerPanel> eInnerTemplate;
  Ref<Node> eBottomBar;
  Ref<platform::LayoutElement> eElement;
  // Counting row heights alone, two normal items take 90 and stay under this value, while three
  // take 135 and exceed it.
  float eSmallSize = 96;
  Ref<platform::RawImage> eRankEblemImage;
  Ref<platform::Text> eRankingNumText, eRankingMinNumText, eRankingMaxNumText, eNoneMessgeText;
  ArenaClassesDataManager::ClassImages m_classTextureDict;

  COMPONENT(ArenaLeagueAwardPanel,
            FIELDS(eSubItemGroup, eInnerTemplate, eBottomBar, eElement, eRankEblemImage, eRankingNumText,
                   eRankingMinNumText, eRankingMaxNumText, eNoneMessgeText),
            OPTIONAL(eSmallSize))
};

// One scrolling page of panels.
class ArenaLeagueAwardDialogPage : public platform::Component {
 public:
  void Init(const Ref<ArenaLeagueAwardPanel>& panel_template, const std::vector<std::vector<AwardItem>>& classes);
  void Init(const Ref<ArenaLeagueAwardPanel>& panel_template,
            const std::vector<ArenaRankingAwardsClusteredData>& brackets);

 private:
  // The fill callback receives a panel, an int and a bool, which fits the entry and the is_last
  // flag that both panel setters need, so this method can stay free of the award types.
  void Rebuild(int count, const std::function<void(const Ref<ArenaLeagueAwardPanel>&, int, bool)>& fill);

  // Not bound through FIELDS like the contents nodes: it arrives as an argument of Init, so there
  // is no template before that call.
  Ref<ArenaLeagueAwardPanel> m_panelTemplate;
  Ref<Node> eContentsPanelTrans;
  Ref<platform::LinearLayout> eContentsPanelLayout;
  std::vector<Ref<Node>> m_objectList;
  int eBorderWidth = 2;
  float m_totalHeight = 0;

  COMPONENT(ArenaLeagueAwardDialogPage, FIELDS(eContentsPanelTrans, eContentsPanelLayout), OPTIONAL(eBorderWidth))
};

// The award lists: per class the awards for playing in it and for promotion from it, on two tabs; or the rank
// brackets of one ranking season, without tabs.
class ArenaLeagueAwardListDialog : public Dialog {
 public:
  enum class Result { Ok, Close, Kind };
  // JoinAward is 0 and PromotionAward is 1, which makes MAX 2, the number of real tabs; a new tab
  // must go before MAX to keep that true.
  enum class PanelType { JoinAward, PromotionAward, MAX };
  enum class Status { None, In, Normal, Out };

  void Init(const std::vector<std::vector<AwardItem>>& join, const std::vector<std::vector<AwardItem>>& promotion);
  void Init(int schedule_id);
  // Brackets of equal bounds merge; each bracket's first title goes first.
  static std::vector<ArenaRankingAwardsClusteredData> RearrangeRankingAwards(
      std::vector<std::shared_ptr<ArenaRankingAwardsData>> rows);

  void OnClickToggle(int index);
  void OnButtonClickClose();
  void SetResult(Result result);
  void SetWindowEnabled(bool enabled);

  void OnStart() override;
  void OnStep() override;

  Status state = Status::None;

 private:
  platform::Task CreatePanels();
  platform::Task CreateRankingPanels();
  void OpenPanel(PanelType type);
  void RefreshToggles();

  Ref<Node> eButtonClose;
  Ref<platform::Text> eTitleText, eTextListName;
  Ref<ArenaLeagueAwardPanel> ePanelTemplate;
  Ref<Node> eBodyObject;
  Ref<platform::ScrollView> eScroll;
  std::vector<Ref<LabelToggle>> e_LabelToggles;
  std::vector<Ref<platform::Toggle>> e_btnToggles;
  // Bound through FIELDS like the e_ members in spite of its prefix, so a rename must also change
  // the list below.
  std::vector<Ref<ArenaLeagueAwardDialogPage>> m_panels;
  std::vector<Ref<Node>> m_panelContents;

  // Tells the two Init forms apart: m_allLists belongs to the class lists, m_rankList to the
  // ranking season.
  bool m_isRanking = false;
  PanelType m_panelType = PanelType::PromotionAward;
  // Holds the awards by value, so the dialog does not depend on the caller's vectors staying
  // alive.
  std::map<PanelType, std::vector<std::vector<AwardItem>>> m_allLists;
  std::vector<ArenaRankingAwardsClusteredData> m_rankList;
  Result m_result = Result::Ok;
  bool m_canClickToggle = true;

  COMPONENT(ArenaLeagueAwardListDialog,
            FIELDS(eTitleText, eTextListName, ePanelTemplate, eScroll, e_btnToggles, m_panels, m_panelContents),
            OPTIONAL(eButtonClose, eBodyObject, e_LabelToggles), HANDLERS(OnClickToggle, OnButtonClickClose))
};

}  // namespace Arena
