#pragma once

#include "modes/arena/arena_records.h"
#include "platform/ui/forward.h"
#include "ui/dialog.h"

namespace ExtUI {
class ComboBox;
}

namespace Arena {

// The limits of a search for practice opponents: the highest rarity on the pitch, the total rarity and the total
// weight. A value of 0 or less is no limit.
class ArenaOpponentSearchDialog : public Dialog {
 public:
  enum class Result { NONE = -1, CLOSE, YES, CANCEL, KIND };
  using ResultSelectedValues = SearchValues;

  void Init();
  void OnStart() override;
  void OnStep() override;
  void OnClickButtonYes();
  void OnClickButtonClose();
  void setResult(Result result);

  Ref<platform::Text> eTitleText;
  Ref<ExtUI::ComboBox> eMaxRarityDropDown;
  Ref<platform::InputField> eTotalRarityInput, eMaxTotalWeightInput;

  Result m_result = Result::NONE;
  ResultSelectedValues mResultSelectedValues;

  COMPONENT(ArenaOpponentSearchDialog, FIELDS(eMaxRarityDropDown, eTotalRarityInput, eMaxTotalWeightInput),
            OPTIONAL(eTitleText), HANDLERS(OnClickButtonYes, OnClickButtonClose))
};

}  // namespace Arena
