/*
 * Fills and runs two yes-or-no dialogs shown before an arena match, one about the ticket cost and
 * one about the chosen opponent. The DialogManager functions at the end create a dialog, hand it
 * its parameters and then start it with the caller's callback. Setting the parameters clears the
 * stored result, and from then on the first press or back key is taken and ends the dialog. The
 * opponent dialog also builds a small pitch by cloning one item per starter and placing it from a
 * table of cells.
 */
#include "modes/arena/arena_match_confirm_dialogs.h"

#include <algorithm>
#include <string>

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "formation/deck_limit.h"
#include "masterdata/tables/arena_tables.h"
#include "masterdata/text_data.h"
#include "model/opponent_data.h"
#include "model/passive_skill.h"
#include "model/team_data.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/arena/arena_utility.h"
#include "platform/ui/text.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(Arena::ArenaMatchConfirmDialog);
REGISTER_COMPONENT(Arena::ArenaMatchOpponentConfirmDialog);
// The kind named here has to agree with the CallType used in the Call functions at the end of the
// file.
REGISTER_DIALOG_KIND(ArenaMatchConfirm, .mask = DialogMask::Appli, .canvas = "CanvasDialog");
REGISTER_DIALOG_KIND(ArenaMatchOpponentConfirm, .mask = DialogMask::Appli, .canvas = "CanvasDialog");

namespace Arena {

namespace {

using ArenaType = GameStateManager::ArenaMatchType;

std::string Text(const char* key) { return TextDataManager::Change(key); }

// The dialogs' widgets are optional, so a text that is not there is skipped and the rest of the
// dialog is still filled.
void SetText(const Ref<platform::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// Clears x and y but keeps z, so centring the dialog does not change its depth.
void CentreInParent(const Ref<Node>& node) {
  const Vec3 position = node->local_position();
  node->SetLocalPosition({0, 0, position.z});
}

}  // namespace

// --- Tickets.

void ArenaMatchConfirmDialog::SetParameterArenaMatchConfirm(ArenaMatchType type) {
  // Press ignores input while a result is stored, so without this reset a dialog used again would
  // not react to its buttons.
  m_result = Result::NONE;
  const auto arena = ArenaDataManager::Instance();
  const int cost = arena->GetRequiredArenaTicket(type);
  const int held = arena->mArenaTicket;
  // Shows the tickets held and those left. With 5 held and a cost of 3 it gives 5 and 2; with 2
  // held, 2 - 3 = -1 is raised to 0.
  SetText(e_costText, Utility::StringFormat(Text("MSG_ARENA_D_USE_TICKETS"), held, std::max(0, held - cost)));
  if (type == ArenaType::Ranking) {
    SetText(e_confirmText, Utility::StringFormat(Text("MSG_ARENA_D_RANKING_MATCH_CONFIRM"), cost));
  } else if (type == ArenaType::League) {
    SetText(e_confirmText, Utility::StringFormat(Text("MSG_ARENA_D_LEAGUE_MATCH_CONFIRM"), cost));
  } else {
    // Other match types have no question of their own, so the text is emptied rather than left as
    // the prefab has it.
    SetText(e_confirmText, {});
  }
  SetText(e_yesButtonText, Text("MSG_COMMON_B_YES"));
  SetText(e_cancelButtonText, Text("MSG_COMMON_B_CANCEL"));
}

void ArenaMatchConfirmDialog::OnStart() {
  Dialog::OnStart();
  CentreInParent(node());
}

void ArenaMatchConfirmDialog::OnStep() {
  // The back key reports CLOSE, which the caller can tell from the CANCEL of the cancel button,
  // though both make the same sound.
  OnBackKey([this] { OnClickButtonClose(); });
}

void ArenaMatchConfirmDialog::Press(Result result) {
  // The first input wins. A second tap, or the back key in the same moment, would otherwise play a
  // sound and finish the dialog again.
  if (m_result != Result::NONE) return;
  result == Result::YES ? Sound::PlayDecideSE() : Sound::PlayCancelSE();
  setResult(result);
}

// --- The opponent.

void ArenaMatchOpponentConfirmDialog::SetParameterArenaMatchOpponentConfirm(
    const Opponent& opponent, const ArenaFootballerItem::TextureDictParam& textures) {
  m_result = Result::NONE;
  // Keeps its own copy, since the caller's object is passed by reference and need not live as long
  // as the dialog.
  m_opponent = std::make_shared<Opponent>(opponent);
  // Both parts start hidden and are shown once their builder succeeds. If one fails, or there are
  // no starters, the question and the buttons still work.
  if (e_teamInfo) e_teamInfo->SetActive(false);
  if (e_scrollView) e_scrollView->SetActive(false);
  SetText(e_yesButtonText, Text("MSG_ARENA_B_MATCH_OPPONENT_DECISION"));
  SetText(e_cancelButtonText, Text("MSG_COMMON_B_CANCEL"));
  SetText(e_confirmText, Text("MSG_ARENA_D_MATCH_OPPONENT_CONFIRM"));
  const auto starters = ArenaUtility::GetStarterFootballerList(m_opponent.get());
  if (!starters || starters->empty()) return;
  if (initTeamInfo(*starters) && e_teamInfo) e_teamInfo->SetActive(true);
  if (initFootballerList(*starters, textures) && e_scrollView) e_scrollView->SetActive(true);
}

bool ArenaMatchOpponentConfirmDialog::initTeamInfo(const std::vector<std::shared_ptr<OwnedFootballerData>>& starters) {
  // Emptied before the check, so that a failure does not leave the template's sample text in those
  // widgets that exist.
  for (const auto& text : {e_costText, e_formationText, e_weightText}) SetText(text, {});
  if (!e_costText || !e_formationText || !e_weightText || !m_opponent) return false;
  e_costText->SetText(Utility::StringFormat(Text("MSG_FORMATION_T_HEADER_SUM_TEAMRARE_01_TOTAL"),
                                            ArenaUtility::GetTotalCost(&starters), DeckLimit::GetArenaMatchMaxCost()));
  e_formationText->SetText(ArenaUtility::GetFormationName(m_opponent.get()));
  // A limit below 1 counts as none: 0 shows the no-data text, while 120 shows "120".
  const int limit = DeckLimit::GetArenaMatchMaxWeight();
  e_weightText->SetText(
      Utility::StringFormat(Text("MSG_COMMON_T_TEAM_WEIGHT_TOTAL"), ArenaUtility::GetTotalWeight(&starters),
                            limit >= 1 ? std::to_string(limit) : Text("MSG_COMMON_T_TEAM_WEIGHT_NO_DATA")));
  return true;
}

bool ArenaMatchOpponentConfirmDialog::initFootballerList(
    const std::vector<std::shared_ptr<OwnedFootballerData>>& starters,
    const ArenaFootballerItem::TextureDictParam& textures) {
  // The base is a pattern for the clones, not a player. It is hidden before the checks so that it
  // does not show even when they fail.
  if (e_footballerItemBase) e_footballerItemBase->node()->SetActive(false);
  if (!e_footballerItemBase || !e_scrollT || !m_opponent || !m_opponent->user_team) return false;
  const auto layout = ArenaFormationLayoutDataManager::GetArenaFormationLayoutData(m_opponent->user_team->formation_id);
  if (!ArenaFormationLayoutDataManager::IsValidFormationLayout(layout.get())) return false;
  // layoutFormation finds a player's place by index in this list, so cells of an earlier opponent
  // must go before the new ones are added.
  m_cells.clear();
  for (const auto& cell : layout->arena_field_layout.field_layout) m_cells.emplace_back(cell.col, cell.row);

  const auto skills = m_opponent->user_team->PassiveSkillsOnThePitch(m_opponent->user_footballers);
  for (int i = 0; i < std::ssize(starters); ++i) {
    // An empty slot still gets an item, with no footballer and no skill, so the players after it
    // keep their places.
    const auto& footballer = starters[i];
    std::shared_ptr<PassiveSkill> skill;
    if (footballer) {
      // Takes the first skill owned by this footballer; one without a match is passed on with a
      // null skill.
      const auto found = std::ranges::find_if(skills, [&](const auto& each) {
        return each && each->OwnerFootballerID().user_footballer_id == footballer->id;
      });
      if (found != skills.end()) skill = *found;
    }
    const Ref<ArenaFootballerItem> item = e_footballerItemBase->node()->Clone(e_scrollT)->Get<ArenaFootballerItem>();
    // The base was hidden above, so its clone has to be switched on.
    item->node()->SetActive(true);
    item->SetFootballerParams(m_opponent->user_team, footballer, skill, textures);
    // More starters than the layout has places makes the whole list fail, and the scroll view
    // stays hidden.
    if (!layoutFormation(item, i)) return false;
  }
  return true;
}

// The keeper stands at the right; the field players' cells run leftwards from him.
bool ArenaMatchOpponentConfirmDialog::layoutFormation(const Ref<ArenaFootballerItem>& item, int index) {
  int col = FORMATION_LAYOUT_GK_COL, row = FORMATION_LAYOUT_GK_ROW;
  if (index >= 1) {
    // Index 0 is the keeper, who has no cell, hence the shift by one. Ten cells serve indexes 1 to
    // 10; index 11 fails because 10 >= 10.
    if (index - 1 >= std::ssize(m_cells)) return false;
    std::tie(col, row) = m_cells[index - 1];
  }
  // The x margin is negative, so a higher column lies further left. The keeper, column -1 and row
  // 2, lands at x = 700 + 252 = 952 and y = -433 + 208 = -225; column 1 gives x = 448.
  item->node()->SetAnchoredPosition({FORMATION_LAYOUT_BASE_X + col * FORMATION_LAYOUT_MARGIN_X,
                                     FORMATION_LAYOUT_BASE_Y + row * FORMATION_LAYOUT_MARGIN_Y});
  return true;
}

void ArenaMatchOpponentConfirmDialog::OnStart() {
  Dialog::OnStart();
  node()->SetAnchoredPosition({0, 0});
}

void ArenaMatchOpponentConfirmDialog::OnStep() {
  // This dialog has no CLOSE result, so the back key counts as cancel.
  OnBackKey([this] { OnClickButtonCancel(); });
}

void ArenaMatchOpponentConfirmDialog::Press(Result result) {
  if (m_result != Result::NONE) return;
  result == Result::YES ? Sound::PlayDecideSE() : Sound::PlayCancelSE();
  setResult(result);
}

}  // namespace Arena

Ref<Node> DialogManager::CallArenaMatchConfirmDialog(ArenaMatchType arena_match_type, Dialog::Callback callback) {
  const auto dialog =
      CreateDialog<Arena::ArenaMatchConfirmDialog>(CallType::ArenaMatchConfirm, "Common/Dialog/ArenaMatchConfirm");
  // Texts and result are set before StartDialog, so the dialog is complete when it opens.
  dialog->SetParameterArenaMatchConfirm(arena_match_type);
  return StartDialog(CallType::ArenaMatchConfirm, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallArenaMatchOpponentConfirmDialog(
    const Opponent& opponent, const ArenaFootballerItemTextureDictParam& texture_dict_param,
    Dialog::Callback callback) {
  const auto dialog = CreateDialog<Arena::ArenaMatchOpponentConfirmDialog>(CallType::ArenaMatchOpponentConfirm,
                                                                           "Common/Dialog/ArenaMatchOpponentConfirm");
  dialog->SetParameterArenaMatchOpponentConfirm(opponent, texture_dict_param);
  return StartDialog(CallType::ArenaMatchOpponentConfirm, dialog, std::move(callback));
}
