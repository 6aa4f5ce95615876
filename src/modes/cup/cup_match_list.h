#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct CupStats;
class CupMatchList;

// One match of the list: the number, both scores, the result, the opponent and both emblems.
class CupMatchListPanel : public platform::Component {
 public:
  void Generate(int num, const std::shared_ptr<CupStats>& stats);
  void ClickButton();

  Ref<CupMatchList> m_MatchList;
  std::shared_ptr<CupStats> m_cupStats;

  COMPONENT(CupMatchListPanel, HANDLERS(ClickButton))
};

// The matches that one club played in a cup phase, picked in a ranking. A match with ratings opens its statistics.
class CupMatchList : public platform::Component {
 public:
  MEMBER_ENUM(STATE, IDLE, INIT, MAIN, NEXT_MATCH_STATS, NUM);
  static constexpr const char* PANEL = "Scene/Cup/Prefab/MatchListPanel";
  static constexpr const char* LIST = "MatchList";
  static constexpr const char* LAYOUT = "MatchList/MatchListLayout";

  void Setup(std::vector<std::shared_ptr<CupStats>> stats) { m_stats = std::move(stats); }
  void Disable();
  bool IsNextMatchStats() const { return m_state == STATE::NEXT_MATCH_STATS; }
  std::shared_ptr<CupStats> GetSelectStats() const { return m_selectStats; }
  void ClickStatsButton(const std::shared_ptr<CupStats>& stats);
  STATE State() const { return m_state; }
  int RowCount() const { return static_cast<int>(m_panels.size()); }

  void OnWake() override;
  void OnStart() override { m_state = STATE::INIT; }
  void OnEnable() override;
  void OnStep() override;

  Ref<Node> e_scrollBarObj;

 private:
  void generate();
  void init() { generate(); }
  void destroy();
  platform::Task initScrollPosition(Ref<Node> grid);
  void setScrolling(bool on);

  STATE m_state = STATE::IDLE;
  std::vector<Ref<Node>> m_panels;
  std::vector<std::shared_ptr<CupStats>> m_stats;
  std::shared_ptr<CupStats> m_selectStats;
  float m_defaultRectTransY = 0;

  COMPONENT(CupMatchList, OPTIONAL(e_scrollBarObj))
};
