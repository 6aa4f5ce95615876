/*
 * Declares two confirmation dialogs that share one pattern: a SetParameter call fills the texts,
 * and a click handler passes its result through Press to setResult, which stores it and finishes
 * the dialog with that value as an int. The two Result enums differ, so the int has to be read
 * with the enum of the dialog that gave it.
 */
#pragma once

#include <memory>
#include <vector>

#include "modes/arena/arena_footballer_item.h"
#include "platform/ui/forward.h"
#include "ui/dialog.h"

enum class ArenaMatchType : int32_t;
struct Opponent;
struct OwnedFootballerData;

namespace Arena {

// Asks the player to spend arena tickets on a league or ranking match: the tickets now and after it.
class ArenaMatchConfirmDialog : public Dialog {
 public:
  // YES is 1 here but 0 in the opponent dialog, where 1 means CANCEL. KIND comes last and so
  // equals the number of real results, here 3.
  enum class Result { NONE = -1, CLOSE, YES, CANCEL, KIND };

  void SetParameterArenaMatchConfirm(ArenaMatchType type);
  void OnClickButtonYes() { Press(Result::YES); }
  void OnClickButtonCancel() { Press(Result::CANCEL); }
  void OnClickButtonClose() { Press(Result::CLOSE); }
  // Stores the result before finishing, so Press already sees it if input arrives while the dialog
  // closes. Calling this directly skips the guard and the sound in Press.
  void setResult(Result result) { Finish(static_cast<int>(m_result = result)); }

  void OnStart() override;
  void OnStep() override;

 private:
  void Press(Result result);

  Ref<platform::Text> e_yesButtonText, e_cancelButtonText, e_costText, e_confirmText;
  Result m_result = Result::NONE;

  COMPONENT(ArenaMatchConfirmDialog, OPTIONAL(e_yesButtonText, e_cancelButtonText, e_costText, e_confirmText),
            HANDLERS(OnClickButtonYes, OnClickButtonCancel, OnClickButtonClose))
};

// The chosen opponent's eleven on a small pitch, with their total rarity, formation and total weight.
class ArenaMatchOpponentConfirmDialog : public Dialog {
 public:
  enum class Result { NONE = -1, YES, CANCEL, KIND };

  // Position of column 0, row 0. The margins below are the step per column and per row.
  static constexpr float FORMATION_LAYOUT_BASE_X = 700.0f;
  static constexpr float FORMATION_LAYOUT_BASE_Y = -433.0f;
  static constexpr float FORMATION_LAYOUT_MARGIN_X = -252.0f;
  static constexpr float FORMATION_LAYOUT_MARGIN_Y = 104.0f;
  // One column before the first, which the negative x margin turns into a place to the right of
  // it.
  static constexpr int FORMATION_LAYOUT_GK_COL = -1;
  static constexpr int FORMATION_LAYOUT_GK_ROW = 2;

  void SetParameterArenaMatchOpponentConfirm(const Opponent& opponent,
                                             const ArenaFootballerItem::TextureDictParam& textures);
  void OnClickButtonYes() { Press(Result::YES); }
  void OnClickButtonCancel() { Press(Result::CANCEL); }
  void setResult(Result result) { Finish(static_cast<int>(m_result = result)); }

  void OnStart() override;
  void OnStep() override;

 private:
  void Press(Result result);
  bool initTeamInfo(const std::vector<std::shared_ptr<OwnedFootballerData>>& starters);
  bool initFootballerList(const std::vector<std::shared_ptr<OwnedFootballerData>>& starters,
                          const ArenaFootballerItem::TextureDictParam& textures);
  bool layoutFormation(const Ref<ArenaFootballerItem>& item, int index);

  Ref<platform::Text> e_yesButtonText, e_cancelButtonText, e_confirmText, e_costText, e_formationText, e_weightText;
  Ref<Node> e_teamInfo, e_scrollView, e_scrollT;
  Ref<ArenaFootballerItem> e_footballerItemBase;
  Result m_result = Result::NONE;
  std::shared_ptr<Opponent> m_opponent;
  // Column and row of each field player, in starter order without the keeper: entry 0 belongs to
  // starter 1.
  std::vector<std::pair<int, int>> m_cells;

  COMPONENT(ArenaMatchOpponentConfirmDialog,
            OPTIONAL(e_yesButtonText, e_cancelButtonText, e_confirmText, e_costText, e_formationText, e_weightText,
                     e_teamInfo, e_scrollView, e_scrollT, e_footballerItemBase),
            HANDLERS(OnClickButtonYes, OnClickButtonCancel))
};

}  // namespace Arena
