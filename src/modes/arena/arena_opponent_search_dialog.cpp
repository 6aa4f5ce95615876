/*
 * Asks for three limits, top rarity, total rarity and total weight, and leaves the answer in the
 * dialog's own fields. The call function at the end creates the dialog, resets it with Init and
 * starts it, while OnStart fills the rarity list from master data. Yes copies the inputs into
 * mResultSelectedValues before it finishes; close finishes without touching them. Both go through
 * setResult, and m_result locks out any press after the first.
 */
#include "modes/arena/arena_opponent_search_dialog.h"

#include <string>

#include "core/sound.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/text.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "ui/controls/combo_box.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(Arena::ArenaOpponentSearchDialog);
REGISTER_DIALOG_KIND(ArenaOpponentSearch, .mask = DialogMask::Appli, .canvas = "CanvasDialog");

namespace Arena {

namespace {

// A text that is no whole number, or one out of range, is 0.
int ParseLimit(const Ref<platform::InputField>& input) {
  int value = 0;
  return input && platform::TryParse(input->text(), value) ? value : 0;
}

}  // namespace

void ArenaOpponentSearchDialog::Init() {
  m_result = Result::NONE;
  mResultSelectedValues = {};
}

void ArenaOpponentSearchDialog::OnStart() {
  Dialog::OnStart();
  Vec3 position = node()->local_position();
  node()->SetLocalPosition({0, 0, position.z});
  if (!eMaxRarityDropDown) return;
  eMaxRarityDropDown->Reset();
  eMaxRarityDropDown->Add(TextDataManager::Change("MSG_ARENA_T_PRACTICE_MATCH_CUSTOM_RARITY_LIMIT_NOTHING"));
  RarityDataManager::LoadIfEmpty();
  auto rows = RarityDataManager::AllData();
  // OnClickButtonYes takes an entry's place as the limit, so this order matters and the ids must
  // run 1, 2, 3 without a gap: entry "3" then sits at index 3, behind the "no limit" entry at 0.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
  for (const auto& row : rows) eMaxRarityDropDown->Add(std::to_string(row->id));
  eMaxRarityDropDown->SetSelectIndex(0);
}

void ArenaOpponentSearchDialog::OnStep() {
  OnBackKey([this] { OnClickButtonClose(); });
}

void ArenaOpponentSearchDialog::OnClickButtonYes() {
  if (m_result != Result::NONE) return;
  Sound::PlayDecideSE();
  // The entry's place is the limit: the first entry (no limit) is 0, the k-th rarity k.
  mResultSelectedValues.mMaxRarity = eMaxRarityDropDown ? std::max(0, eMaxRarityDropDown->GetSelectIndex()) : 0;
  mResultSelectedValues.mMaxTotalRarity = ParseLimit(eTotalRarityInput);
  mResultSelectedValues.mMaxTotalWeight = ParseLimit(eMaxTotalWeightInput);
  setResult(Result::YES);
}

void ArenaOpponentSearchDialog::OnClickButtonClose() {
  if (m_result != Result::NONE) return;
  Sound::PlayCancelSE();
  setResult(Result::CLOSE);
}

// The assignment is part of the argument, so m_result already holds the answer when Finish runs
// and a further press is ignored.
void ArenaOpponentSearchDialog::setResult(Result result) { Finish(static_cast<int>(m_result = result)); }

}  // namespace Arena

Ref<Node> DialogManager::CallArenaOpponentSearchDialog(Dialog::Callback callback) {
  const auto dialog = CreateDialog<Arena::ArenaOpponentSearchDialog>(CallType::ArenaOpponentSearch,
                                                                     "Scene/Arena/ArenaOpponentSearchDialog");
  dialog->Init();
  return StartDialog(CallType::ArenaOpponentSearch, dialog, std::move(callback));
}
