#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct CupResult;
class CupOldRankSelectChallenge;

// One past challenge cup: the place reached, the cup's name and when it started, in the device's time.
class CupOldRankSelectChallengePanel : public platform::Component {
 public:
  void Generate(int rank, const std::string& cup_name, const std::string& string_start);
  void ClickButton();

  int m_ID = -1;
  Ref<CupOldRankSelectChallenge> m_Select;

 private:
  Ref<Node> e_RankIcon;
  Ref<platform::Text> e_Text_Rank, e_Text_RankOut, e_Text_Name, e_Text_Stanp;

  COMPONENT(CupOldRankSelectChallengePanel,
            OPTIONAL(e_RankIcon, e_Text_Rank, e_Text_RankOut, e_Text_Name, e_Text_Stanp), HANDLERS(ClickButton))
};

// The user's past challenge cups, one row each; a tap chooses the cup whose ranking the hub then opens.
class CupOldRankSelectChallenge : public platform::Component {
 public:
  MEMBER_ENUM(STATE, IDLE, INIT, MAIN, TERM, NUM);

  static constexpr const char* PANEL = "Scene/Cup/Prefab/OldRankChallengePanel";

  void OnEnable() override;
  void OnStep() override;
  void OnQuit() override;

  void Setup(std::vector<std::shared_ptr<CupResult>> result) { m_results = std::move(result); }
  void init() { generate(); }
  void Disable();
  void destroy();
  bool IsTerm() const { return m_state == STATE::TERM; }
  void SetState(STATE state) { m_state = state; }
  STATE GetState() const { return m_state; }
  // None before a tap, or for a row outside the list.
  std::shared_ptr<CupResult> GetCupResult() const;
  void ClickButton(int id);

 private:
  void generate();
  platform::Task setupScroll();

  Ref<platform::ScrollBar> e_scrollBarObj;
  Ref<platform::ScrollView> e_List;
  Ref<Node> e_Layout, e_TouchDisable;

  int m_SelectIndex = -1;
  STATE m_state = STATE::IDLE;
  std::vector<Ref<Node>> m_panels;
  std::vector<std::shared_ptr<CupResult>> m_results;

  COMPONENT(CupOldRankSelectChallenge, OPTIONAL(e_scrollBarObj, e_List, e_Layout, e_TouchDisable))
};
