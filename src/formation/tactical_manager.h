#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/cup_define.h"
#include "formation/formation_scene.h"
#include "match/engine/the_game.h"

class LockButton;
class LockImage;
struct TeamData;

namespace FormationMenu {

class DeckNameBtn;
class EnemyInfo;
class FormartionBtn;
class StartButton;

// A scrolling text with an OK button: the regulations that bear on the match.
class RegulationWindow : public platform::Component {
 public:
  using CallbackFunc = std::function<void()>;

  void CallRegulationWindow(const std::string& _str, CallbackFunc _cbb);
  void OnClickOk();
  void OnClickReturn();
  void Close();

  void OnWake() override;
  void OnEnable() override;
  void OnStep() override;

  Ref<platform::Text> eMessage;
  Ref<Node> eScrollRect;
  // Its rectangle is the visible text area.
  Ref<Node> eMask;
  Ref<Node> eWindowScrollbar;

 private:
  void fitMessage();

  float m_textWidth = 0;
  float m_textHeight = 0;
  CallbackFunc m_cbb;

  COMPONENT(RegulationWindow, FIELDS(eMessage), OPTIONAL(eScrollRect, eMask, eWindowScrollbar),
            HANDLERS(OnClickOk, OnClickReturn))
};

// Lights up when the deck being edited serves a kind of deck: the main deck, or a cup's.
class CupIcon : public platform::Component {
 public:
  MEMBER_ENUM(Type, Invalid = -1, Main, Cup, All);

  void SetIcon();
  void OnStart() override;

  Ref<LockImage> eCupIcon;
  Type eType = Type::Invalid;

 private:
  std::vector<int> m_checkList;

  COMPONENT(CupIcon, FIELDS(eCupIcon, eType))
};

// The controls beside the pitch: the deck's name and formation, the regulation, the cup icons, the role, sub-menu and
// help buttons, the opponent panel and the action button.
class TacticalManager : public platform::Component {
 public:
  struct RegulationID {
    int mID = 0;
    TheGame::MatchType mType = TheGame::MatchType::FriendlyMatch;
    CUP_TYPE mCupType = CUP_TYPE::INVALID;
  };

  void Init(const Ref<TheGame>& _game, Type _type);
  void ChangeEnemyWindow(bool _on);
  void SetDisp(bool _show);
  void SetDeckInfo(const std::shared_ptr<TeamData>& team_data);
  void OnClickFormation();
  void OnClickOutOfTarget();
  void OnClickDeckName();
  void OnClickRegulationBtn();
  void CreateRegulationDialog(const std::string& text, RegulationWindow::CallbackFunc callback);

  void OnStart() override { SetDisp(true); }
  void OnDisable() override;

  Ref<Node> eDeckNameBtn;
  Ref<Node> eRegurationIcon;
  std::vector<Ref<CupIcon>> eCupIcon;
  Ref<Node> eRegurationBtn;
  Ref<Node> eSelectRoleBtn;
  Ref<Node> eSubMenuBtn;
  Ref<Node> eHelpBtn;
  Ref<FormartionBtn> e_FormationBtn;
  Ref<EnemyInfo> eEnemyPanel;
  Ref<StartButton> eStartBtn;
  Ref<LockButton> eChangeBtn;
  // Made from its template on first need, under the formation menu.
  Ref<RegulationWindow> eRegWindow;
  Ref<Node> eTextDeck;
  Ref<Node> eTouchFilter;

 private:
  void CreateRegulationList();
  void CreateRegulationDialog(const std::vector<RegulationID>& list);
  void checkCupSchedule(std::vector<RegulationID>& list) const;
  void report(TheGame::MatchType type, std::optional<int> id, CUP_TYPE cup_type, bool pre_decision);

  Ref<DeckNameBtn> m_deck;
  Type m_editType = Type::Edit;
  Ref<TheGame> m_game;
  std::optional<std::vector<RegulationID>> m_regList;
  Ref<Node> m_RegWindow;

  COMPONENT(TacticalManager,
            FIELDS(eDeckNameBtn, eRegurationIcon, eCupIcon, eRegurationBtn, eSelectRoleBtn, eSubMenuBtn, e_FormationBtn,
                   eStartBtn, eTextDeck),
            OPTIONAL(eEnemyPanel, eTouchFilter, eHelpBtn, eChangeBtn, eRegWindow),
            HANDLERS(OnClickFormation, OnClickOutOfTarget, OnClickDeckName, OnClickRegulationBtn))
};

}  // namespace FormationMenu
