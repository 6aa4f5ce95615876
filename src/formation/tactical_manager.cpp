/*
 * Runs the formation screen's controls and the window that reports how a deck stands against the
 * regulations. Init sets the edit type, which decides what is locked or shown, and SetDeckInfo
 * refreshes the name, icons and formation label for a deck. A press of the regulation button picks
 * the match or cup to check, lets DeckLimit build the text and passes it to one window, which is
 * created on first need and reused. The list of open cups is cached until the next Init, and a
 * window cloned here is destroyed in OnDisable.
 */
#include "formation/tactical_manager.h"

#include <cmath>

#include "ui/controls/lock_base.h"

#include "core/cup_info_all.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "formation/deck_limit.h"
#include "formation/deck_switch.h"
#include "formation/formation_list.h"
#include "formation/front_board.h"
#include "formation/start_button.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/text_data.h"
#include "model/team_data.h"
#include "model/team_manager.h"
#include "modes/career/career_data_manager.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/if_present.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/back_button_manager.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(FormationMenu::RegulationWindow);
REGISTER_COMPONENT(FormationMenu::CupIcon);
REGISTER_COMPONENT(FormationMenu::TacticalManager);

namespace FormationMenu {
namespace {

using MatchType = TheGame::MatchType;
using GameMode = GameStateManager::GameMode;

constexpr const char* kRegWindowTemplate = "Common/MenuCommon/RegulationWindow";
constexpr const char* kRegWindowParent = "Formation/FormationMenu";

bool IsDialogOpen() { return DialogManager::GetInstance()->IsExistDialogAll(); }

}  // namespace

// The regulation window

void RegulationWindow::OnEnable() { BackButtonManager::Instance()->AddList(node(), false); }

// The entry added in OnEnable lets a back press act like the return button, which closes without
// running the callback.
void RegulationWindow::OnStep() {
  BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { OnClickReturn(); }));
}

void RegulationWindow::OnWake() {
  if (!eMask) return;
  // The layout is rebuilt first so that the mask has its final size when it is measured.
  // fitMessage relies on these two values and does nothing while the width is still 0.
  platform::RebuildLayout(node());
  m_textWidth = eMask->size().x;
  m_textHeight = eMask->size().y;
}

// The window is activated before fitting, since fitMessage needs the size that OnWake measures.
// Each call replaces the previous callback, and a null one makes OK simply close the window.
void RegulationWindow::CallRegulationWindow(const std::string& _str, CallbackFunc _cbb) {
  if (eMessage) eMessage->SetText("\n" + _str);
  m_cbb = std::move(_cbb);
  node()->SetActive(true);
  fitMessage();
}

// A report longer than the visible area scrolls, with its bar; a short one stands still.
void RegulationWindow::fitMessage() {
  if (!eMessage || m_textWidth <= 0) return;
  const Ref<Node> label = eMessage->node();
  // The label's own width is used when it is positive, but never more than the mask's. With a mask
  // 400 wide, a label of 350 gives 350, while one of 0 or 600 gives 400.
  const float width = std::min(label->size().x > 0 ? label->size().x : m_textWidth, m_textWidth);
  const float height = eMessage->PreferredHeight(width);
  const auto scroll = eScrollRect ? eScrollRect->Get<platform::ScrollView>() : nullptr;
  // Without a scroll view no text counts as long, so the area grows to the text's full height
  // instead.
  const bool long_text = height > m_textHeight && scroll;
  if (scroll) {
    scroll->vertical = long_text;
    // The window is reused, so the position left by scrolling an earlier report is reset each
    // time.
    scroll->SetNormalizedY(1);
  }
  if (eWindowScrollbar) eWindowScrollbar->SetActive(long_text);
  // A short report leaves no empty space below it.
  if (eScrollRect && eScrollRect->parent()) {
    constexpr float kBottomPadding = 16;
    // A short text with a preferred height of 100.2 is rounded up to 101 and padded to 117; a long
    // one gets exactly the measured mask height.
    eScrollRect->parent()->SetHeight(long_text ? m_textHeight : std::ceil(height) + kBottomPadding);
  }
}

void RegulationWindow::OnClickOk() {
  Sound::PlayDecideSE();
  // The callback runs while the window is still active, and Close follows it.
  if (m_cbb) m_cbb();
  Close();
}

void RegulationWindow::OnClickReturn() {
  Sound::PlayCancelSE();
  Close();
}

// Removes the back button entry that OnEnable added, so that each opening is paired with one
// removal.
void RegulationWindow::Close() {
  BackButtonManager::Instance()->DeleteList(node());
  node()->SetActive(false);
}

// The cup icons

void CupIcon::OnStart() {
  if (eType == Type::Cup) {
    m_checkList = {GameConstantDataManager::Get("DECK_TYPE_CUP")->intValue,
                   GameConstantDataManager::Get("DECK_TYPE_REGULATION_CUP")->intValue};
  } else if (eType == Type::Main) {
    m_checkList = {GameConstantDataManager::Get("DECK_TYPE_MAIN")->intValue};
  }
  SetIcon();
}

// Can be called by SetDeckInfo before OnStart has filled the list; it then returns, and OnStart
// makes the call again. One matching deck type is enough to light the icon. The test uses the
// origin team data, and a missing team leaves the icon locked.
void CupIcon::SetIcon() {
  if (!eCupIcon || m_checkList.empty()) return;
  const auto origin = TeamManager::GetInstance()->mEditTeam->m_OriginTeamData();
  bool lit = false;
  for (const int type : m_checkList) lit = lit || (origin && origin->CheckDeckType(type));
  eCupIcon->mLocked(!lit);
}

// The controls

void TacticalManager::Init(const Ref<TheGame>& _game, Type _type) {
  m_game = _game;
  m_editType = _type;
  if (!m_deck && eDeckNameBtn) m_deck = eDeckNameBtn->Get<DeckNameBtn>();
  if (eChangeBtn) eChangeBtn->mLocked(_type == Type::Rematch || _type == Type::Score);
  if (eEnemyPanel) eEnemyPanel->Init(_type);
  if (eStartBtn) eStartBtn->Init(_game, _type);
  if (m_deck) m_deck->Init(_type);
  ChangeEnemyWindow(_type == Type::Survey);
  m_regList.reset();
}

void TacticalManager::ChangeEnemyWindow(bool _on) {
  SetDisp(!_on);
  // SetDisp has just hidden the help button with the other controls, so it is shown again here;
  // the reverse order would leave it hidden beside the enemy panel.
  if (_on) SetShown(eHelpBtn, true);
  if (eEnemyPanel) SetShown(eEnemyPanel->node(), _on);
  SetShown(eTextDeck, !_on);
}

// The regulation button and icon stay hidden for Type::Score even when the rest is shown. The
// formation list is closed whenever the controls are shown.
void TacticalManager::SetDisp(bool _show) {
  const bool regulation = _show && m_editType != Type::Score;
  SetShown(eRegurationBtn, regulation);
  SetShown(eRegurationIcon, regulation);
  if (_show && e_FormationBtn) e_FormationBtn->CloseFormationList();
  for (const Ref<Node>& control : {e_FormationBtn ? e_FormationBtn->node() : nullptr, eDeckNameBtn, eSubMenuBtn,
                                   eHelpBtn, eChangeBtn ? eChangeBtn->node() : nullptr, eSelectRoleBtn}) {
    SetShown(control, _show);
  }
}

void TacticalManager::SetDeckInfo(const std::shared_ptr<TeamData>& team_data) {
  // Looked up here as well as in Init, so the deck name can be set whichever of the two runs
  // first.
  if (!m_deck && eDeckNameBtn) m_deck = eDeckNameBtn->Get<DeckNameBtn>();
  if (m_deck) m_deck->SetDeckName(team_data ? team_data->deck_name : std::string());
  for (const Ref<CupIcon>& icon : eCupIcon)
    if (icon) icon->SetIcon();
  // Formation ids start at 1 and labels at 0, so id 3 selects label 2; without a team, label 0 is
  // used.
  if (e_FormationBtn) e_FormationBtn->ChangeLabel(team_data ? team_data->formation_id - 1 : 0);
}

void TacticalManager::OnClickFormation() {
  Sound::PlayDecideSE();
  if (e_FormationBtn) {
    // The callback hides the touch filter again, so it is handed over before the filter is shown
    // below.
    e_FormationBtn->Init(Bind([this] { OnClickOutOfTarget(); }));
    e_FormationBtn->OnClickBtn();
  }
  SetShown(eTouchFilter, true);
}

void TacticalManager::OnClickOutOfTarget() { SetShown(eTouchFilter, false); }

void TacticalManager::OnClickDeckName() {
  if (m_deck) m_deck->OnClickDeckName();
}

// Shows the result for one match type and id. The over flag is required by the call but not used
// here, and the null callback means OK only closes the window.
void TacticalManager::report(MatchType type, std::optional<int> id, CUP_TYPE cup_type, bool pre_decision) {
  if (IsDialogOpen()) return;
  DeckLimit limit;
  bool over = false;
  CreateRegulationDialog(limit.GetRegulationResultLog(type, id, cup_type, true, pre_decision, over, false, true, false),
                         nullptr);
}

// The first source that applies decides the report: a running game's match type, then the cup
// selected on the entry screen or in cup mode, career, arena, and a cup already entered. Only when
// none applies are all the open cups listed.
void TacticalManager::OnClickRegulationBtn() {
  Sound::PlayDecideSE();
  const auto edit = TeamManager::GetInstance()->mEditTeam;
  const CUP_TYPE entered{edit->mEntryCupType};
  const bool has_entry = entered == CUP_TYPE::NORMAL_CUP || entered == CUP_TYPE::REGULATION_CUP;
  const auto entered_cup = [&] {
    report(entered == CUP_TYPE::NORMAL_CUP ? MatchType::RepresentationGame : MatchType::RegulationRepresentationGame,
           edit->mEntryScheduleValue.value_or(0), entered, true);
  };
  // Both career cases use the current league id; only the match type differs between a raid and an
  // ordinary match.
  const auto career = [&] {
    report(GameStateManager::mIsCareerMatchType == GameStateManager::CareerMatchType::Raid ? MatchType::CareerRaidMatch
                                                                                           : MatchType::CareerMatch,
           CareerDataManager::Instance()->GetLeagueId(), CUP_TYPE::INVALID, false);
  };
  if (m_game) {
    switch (m_game->m_MatchType) {
      case MatchType::FriendlyMatch:
        // A friendly match is checked against the entered regulation cup if there is one;
        // otherwise it is reported with id -1 and no cup.
        if (entered == CUP_TYPE::REGULATION_CUP) {
          return report(MatchType::FriendlyMatch, edit->mEntryScheduleValue.value_or(0), CUP_TYPE::REGULATION_CUP,
                        false);
        }
        return report(MatchType::FriendlyMatch, -1, CUP_TYPE::INVALID, false);
      case MatchType::RepresentationGame:
      case MatchType::RegulationRepresentationGame:
        return entered_cup();
      case MatchType::CareerMatch:
      case MatchType::CareerRaidMatch:
        return career();
      case MatchType::GuildMatch:
        return report(MatchType::GuildMatch, -1, CUP_TYPE::INVALID, false);
      case MatchType::ArenaMatch:
        return report(MatchType::ArenaMatch, -1, CUP_TYPE::INVALID, false);
    }
    // Any other match type shows no report, and the menu's mode isn't consulted while a game is
    // set.
    return;
  }
  const GameMode mode = GameStateManager::mGameMode;
  if (m_editType == Type::Entry || mode == GameMode::Cup) {
    const CupInfoAll& cup = *GameStateManager::mCurrentCupData;
    return report(cup.mSelectCupType == CUP_TYPE::NORMAL_CUP ? MatchType::RepresentationGame
                                                             : MatchType::RegulationRepresentationGame,
                  cup.mSelectCupScheId, cup.mSelectCupType, false);
  }
  if (mode == GameMode::Career) return career();
  if (mode == GameMode::Arena) return report(MatchType::ArenaMatch, -1, CUP_TYPE::INVALID, false);
  if (has_entry) return entered_cup();
  // Built on the first press and kept, so a cup that opens or closes afterwards shows up only
  // after Init has reset the list.
  if (!m_regList) CreateRegulationList();
  CreateRegulationDialog(*m_regList);
}

void TacticalManager::CreateRegulationList() {
  m_regList.emplace();
  if (GameStateManager::mGameMode == GameMode::Arena) {
    m_regList->push_back({0, MatchType::ArenaMatch, CUP_TYPE::INVALID});
    return;
  }
  checkCupSchedule(*m_regList);
}

// Appends normal cups first, then regulation cups, then at most one challenge cup, and the report
// follows that order. A normal cup counts while either its entry or its middle entry period is
// open; a regulation cup has only the entry period.
void TacticalManager::checkCupSchedule(std::vector<RegulationID>& list) const {
  // Every schedule of the region counts, the first one too.
  for (const auto& cup : CupScheduleDataManager::AllDataToArrayCheckRegion()) {
    if (!cup) continue;
    const bool open =
        GameStateManager::IsWithinTheTime(cup->time_zone_type, cup->entry_start_at, cup->entry_end_at) ||
        GameStateManager::IsWithinTheTime(cup->time_zone_type, cup->middle_entry_start_at, cup->middle_entry_end_at);
    if (open) list.push_back({cup->id, MatchType::RepresentationGame, CUP_TYPE::NORMAL_CUP});
  }
  for (const auto& cup : RegulationCupScheduleDataManager::AllDataToArray()) {
    if (cup && GameStateManager::IsWithinTheTime(cup->time_zone_type, cup->entry_start_at, cup->entry_end_at))
      list.push_back({cup->id, MatchType::RegulationRepresentationGame, CUP_TYPE::REGULATION_CUP});
  }
  const auto& user = GameStateManager::mUserData.mValue();
  // Without user data, division 0 is used for the lookup.
  if (const auto challenge = ChallengeCupScheduleDataManager::GetHeldPeriodData(user ? user->division_id : 0))
    list.push_back({challenge->id, MatchType::RepresentationGame, CUP_TYPE::CHALLENGE_CUP});
}

// An empty list still opens the window, with a fixed message. With two or more entries a heading
// goes first and the results are joined beneath it; a single entry gets no heading. If the joined
// text is empty, nothing opens.
void TacticalManager::CreateRegulationDialog(const std::vector<RegulationID>& list) {
  if (IsDialogOpen()) return;
  std::string text;
  if (list.empty()) {
    text = TextDataManager::Change("MSG_FORMATION_D_REGULATION_25");
  } else {
    DeckLimit limit;
    if (list.size() > 1) text = TextDataManager::Change("MSG_FORMATION_D_REGULATION_26");
    for (const RegulationID& entry : list) {
      bool over = false;
      text +=
          limit.GetRegulationResultLog(entry.mType, entry.mID, entry.mCupType, true, false, over, false, true, false);
    }
  }
  if (!text.empty()) CreateRegulationDialog(text, nullptr);
}

void TacticalManager::CreateRegulationDialog(const std::string& text, RegulationWindow::CallbackFunc callback) {
  if (!eRegWindow) {
    const Ref<Node> pattern = platform::FindTemplate(kRegWindowTemplate);
    if (!pattern) return;
    Ref<Node> parent = platform::World::Find(kRegWindowParent);
    if (!parent) parent = node();
    // A clone already under the parent is reused rather than duplicated; a template named A is
    // looked up as A(Clone).
    Ref<Node> window = parent->Find(pattern->name + "(Clone)");
    if (!window) {
      window = pattern->Clone(parent);
      // Set only when the clone was made here, so OnDisable destroys that one and leaves a window
      // it merely found in place.
      m_RegWindow = window;
    }
    eRegWindow = window->Get<RegulationWindow>();
  }
  if (eRegWindow) eRegWindow->CallRegulationWindow(text, std::move(callback));
}

// Both references are dropped, so the next report finds or clones a window again instead of using
// a destroyed one.
void TacticalManager::OnDisable() {
  if (m_RegWindow) m_RegWindow->Destroy();
  m_RegWindow = nullptr;
  eRegWindow = nullptr;
}

}  // namespace FormationMenu
