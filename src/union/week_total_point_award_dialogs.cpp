#include "api/week_total_point_award.h"

#include "core/game_state_manager.h"
#include "home/secretary_window.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/format.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_param.h"
#include "ui/dialogs/award_view.h"

using platform::Format;

namespace {

std::string WeekAwardMessage(const AwardItem& award) {
  const auto line = &GameStateManager::GetAssistantMessage;
  if (const auto row = IsFootballerAward(award) ? PcFootballerDataManager::Get(AwardFootballerId(award)) : nullptr) {
    const auto specialty = PcFootballerSpecialtiesDataManager::Get(row->other_pc_footballers_specialty_id);
    return specialty && !specialty->name.empty()
               ? Format(line("MSG_GUILDCUP_S_GUILDCUPREWORDPLAYER_SP"), specialty->name, row->name, row->playing_year)
               : Format(line("MSG_GUILDCUP_S_GUILDCUPREWORDPLAYER"), row->name, row->playing_year);
  }
  const auto item = ItemDataManager::Get(award.target_value);
  return item ? Format(line("MSG_GUILDCUP_S_GUILDCUPREWORDITEM"), item->name, award.cnt) : "";
}

}  // namespace

Task DialogManager::CallWeekTotalPointAwardDialog(std::vector<std::shared_ptr<WeekTotalPointAward>> getAwards,
                                                  Dialog::Callback callback) {
  if (getAwards.empty()) co_return;
  std::erase(getAwards, nullptr);
  if (getAwards.empty() && callback) callback(nullptr, 0);
  for (const auto& award : getAwards) {
    co_await WaitForNoDialog();
    const AwardItem item = *award;
    CallSecretaryWindowDialog(TextDataManager::Change("MSG_GUILDCUP_T_RESULT_TITLE_INDIVIDUAL_ACHIEVEMENT"),
                              WeekAwardMessage(item), SecretaryWindow::ButtonType::OK, {item},
                              &award == &getAwards.back() ? callback : nullptr);
  }
  while (IsExistSecretaryWindowDialog()) co_await platform::NextFrame();
}
