// The cards of one prize in the lists of a draw's results and of its bonus, and the two panels that hold them.
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/forward.h"
#include "scout/scout_base.h"

class ScoutScene;
class OwnedFootballerData;
struct ItemData;
struct GachaHistory;
struct GachaSchedulesData;

namespace Scout {

// The height of a grid of `count` cards, each term whole: the list of drawn items counts a gap between rows, the
// lists of every result and of the bonus one below each row less a pixel.
int CardGridHeight(const platform::GridLayout& grid, int count, bool gap_below_each_row);
// Gives the grid of a scrolling list that height, or the view's when it is lower; it scrolls, and shows its bar, only
// when the view is the lower.
void SizeCardGrid(const Ref<Node>& content, const Ref<platform::ScrollView>& view, const Ref<Node>& bar, int count,
                  bool gap_below_each_row);

// A footballer as the bonus shows him: flag, position, name, stars, speciality, level and total.
class AdditionFootballer : public ScoutBase {
 public:
  void Init(const std::shared_ptr<OwnedFootballerData>& record, int level);
  void SetActive(bool active) override;
  virtual void clear();

  Ref<Node> eIconNationality;
  Ref<Node> eIconPosition;
  Ref<platform::Text> eTextName;
  Ref<Node> eIconRarity;
  Ref<Node> eIconSpeciality;
  Ref<platform::Text> eTextLevelTitle;
  Ref<platform::Text> eTextLevel;
  Ref<platform::Text> eTextTotal;
  // The edge of the card, in the colour of the rarity.
  Ref<platform::Image> eFrame;

 protected:
  // Opens the profile of the card's own copy of a footballer, of a profile window type.
  void ShowProfile(const std::shared_ptr<OwnedFootballerData>& footballer, int type);

  COMPONENT(AdditionFootballer, OPTIONAL(eIconNationality, eIconPosition, eTextName, eIconRarity, eIconSpeciality,
                                         eTextLevelTitle, eTextLevel, eTextTotal, eFrame))
};

// A drawn footballer in the list of every result: where he went, his release, and his profile on a touch.
class ElevenFootballer : public AdditionFootballer {
 public:
  void Init(const std::shared_ptr<OwnedFootballerData>& record, int level, int gacha_result, bool release, int index);
  void ClickPanel();
  void ClickReleaseButton();
  void clear() override;

  Ref<ScoutScene> eScoutScene;
  Ref<platform::Text> eTextPayee;
  Ref<platform::Button> eButtonPanel;
  Ref<Node> eButtonRelease;
  Ref<platform::Text> eTextRelease;

 private:
  std::shared_ptr<OwnedFootballerData> m_player_data;
  int m_result_index = 0;

  COMPONENT(ElevenFootballer, OPTIONAL(eScoutScene, eTextPayee, eButtonPanel, eButtonRelease, eTextRelease),
            HANDLERS(ClickPanel, ClickReleaseButton))
};

// An item as the bonus shows it: its icon and its name with the count.
class AdditionItem : public ScoutBase {
 public:
  void Init(const std::shared_ptr<ItemData>& item, int count);
  void SetActive(bool active) override;
  virtual void clear();

  Ref<platform::RawImage> eIconItem;
  Ref<platform::Text> eTextName;
  Ref<platform::Image> eFrame;

  COMPONENT(AdditionItem, OPTIONAL(eIconItem, eTextName, eFrame))
};

// A drawn item in the list of every result. Items are never released here.
class ElevenItem : public AdditionItem {
 public:
  void Init(const std::shared_ptr<ItemData>& item, int count, int gacha_result, bool release, int index);
  void ClickReleaseButton();
  void clear() override;

  Ref<ScoutScene> eScoutScene;
  Ref<platform::Text> eTextPayee;
  Ref<Node> eButtonRelease;
  Ref<platform::Text> eTextRelease;

 private:
  int m_result_index = 0;

  COMPONENT(ElevenItem, OPTIONAL(eScoutScene, eTextPayee, eButtonRelease, eTextRelease), HANDLERS(ClickReleaseButton))
};

// A footballer that a lottery may give: the bonus card's face with his level range and total; a touch shows his
// profile.
class CandidateFootballer : public AdditionFootballer {
 public:
  void Init(const std::shared_ptr<OwnedFootballerData>& footballer, int level_min, int level_max);
  void ClickFootballerPanel();
  void clear() override;

 private:
  std::shared_ptr<OwnedFootballerData> m_player_data;

  COMPONENT(CandidateFootballer, HANDLERS(ClickFootballerPanel))
};

// An item that a lottery may give, with its count or count range.
class CandidateItem : public AdditionItem {
 public:
  void Init(const std::shared_ptr<ItemData>& item, int count_min, int count_max);

  COMPONENT(CandidateItem)
};

// A footballer in the draw history: the bonus card's face with the date, the lottery and what was paid.
class HistoryFootballer : public AdditionFootballer {
 public:
  void Init(const std::shared_ptr<GachaHistory>& record, const std::shared_ptr<GachaSchedulesData>& schedule,
            const std::shared_ptr<OwnedFootballerData>& footballer);
  void clear() override;

  Ref<platform::Text> eTextAt;
  Ref<platform::Text> eTextScoutName;
  std::vector<Ref<Node>> eObjectCost;
  std::vector<Ref<platform::Text>> eTextCostName;
  std::vector<Ref<platform::Text>> eTextCostNum;

  COMPONENT(HistoryFootballer, OPTIONAL(eTextAt, eTextScoutName, eObjectCost, eTextCostName, eTextCostNum))
};

// An item in the draw history: its picture, name and count, the date, the lottery and what was paid.
class HistoryItem : public ScoutBase {
 public:
  void Init(const std::shared_ptr<GachaHistory>& record, const std::shared_ptr<GachaSchedulesData>& schedule,
            const std::shared_ptr<ItemData>& item);
  void SetActive(bool active) override;
  void clear();

  Ref<platform::Text> eTextAt;
  Ref<platform::RawImage> eIconItem;
  Ref<platform::Text> eTextItem;
  Ref<platform::Text> eTextScoutName;
  std::vector<Ref<Node>> eObjectCost;
  std::vector<Ref<platform::Text>> eTextCostName;
  std::vector<Ref<platform::Text>> eTextCostNum;

  COMPONENT(HistoryItem,
            OPTIONAL(eTextAt, eIconItem, eTextItem, eTextScoutName, eObjectCost, eTextCostName, eTextCostNum))
};

// What the list and the bonus panel share: a card made from the template of each prize's target type.
class ScoutResultCardList : public ScoutBase {
 public:
  void SetActive(bool active) override;
  void OnEnable() override { generate(); }
  void Refresh() { generate(); }
  void ClickOkButton();
  void ClickBackOkButton();
  virtual void clear();

  Ref<ScoutScene> eScoutScene;
  Ref<platform::Text> eTitleText;
  Ref<platform::Text> eText;
  Ref<platform::Text> eTextSubTitle;
  Ref<Node> eScrollbar;
  Ref<platform::ScrollView> eScrollArea;
  Ref<Node> eLayout;
  // By target-type code; a code without a template gets no card.
  std::vector<Ref<Node>> ePanels;

 protected:
  virtual void generate() {}
  virtual void clickOkButton() {}
  Ref<Node> MakeCard(int target_type);
  void Keep(const Ref<ScoutBase>& card) { m_panels.push_back(card); }
  int Count() const { return static_cast<int>(m_panels.size()); }
  // Sizes the grid to the cards kept, and the list's frame with it, up to its height in the layout: a short list leaves
  // no empty band above the window's button.
  void sizeGrid();

 private:
  std::vector<Ref<ScoutBase>> m_panels;
  float m_tallest = -1;

  COMPONENT(ScoutResultCardList,
            OPTIONAL(eScoutScene, eTitleText, eText, eTextSubTitle, eScrollbar, eScrollArea, eLayout, ePanels),
            HANDLERS(ClickOkButton))
};

// Every result of a multi-draw, each with where it went and, while no retry waits, its release.
class ScoutResultEleven : public ScoutResultCardList {
 public:
  Ref<platform::Button> eButtonOK;

 protected:
  void generate() override;
  void clickOkButton() override;

  COMPONENT(ScoutResultEleven, OPTIONAL(eButtonOK))
};

// What the drawn step gives on top of its draws.
class ScoutResultAddition : public ScoutResultCardList {
 protected:
  void generate() override;
  void clickOkButton() override;

  COMPONENT(ScoutResultAddition)
};

}  // namespace Scout
