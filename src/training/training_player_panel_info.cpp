/*
 * Fills one cell of the footballer list and reports a tap on it. SetPlayerParams binds the cell to
 * a footballer, draws his level, total, awakening and progress to the next level, and makes the
 * cell ready for one tap. OnClickButton then passes that footballer to the registered event and
 * ignores further taps until SetPlayerParams runs again.
 */
#include "training/training_player_panel_info.h"

#include <algorithm>

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "platform/scene/node.h"
#include "platform/ui/if_present.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "training/training_texts.h"

REGISTER_COMPONENT(TrainingPlayerPanelInfo);

void TrainingPlayerPanelInfo::SetPlayerParams(const Ref<Player>& player) {
  m_PlayerData = player;
  ProfileInfo::SetPlayerParams(player);
  const auto owned =
      player ? GameStateManager::mOwnedFootballerData.mValue().get(player->m_OwnedFootballerID) : nullptr;
  // Without an owned record the texts and the gauge below are not touched.
  if (owned) {
    const int need = TrainingTexts::LevelNeed(*owned, owned->level);
    const int have = owned->level_experience;
    using platform::SetText;
    SetText(eLv, TrainingTexts::LevelText(owned->level));
    SetText(eTotalLabel, TextDataManager::Change("MSG_COMMON_T_PARAM"));
    SetText(eTotal, Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PARAM_NUM"), owned->GetTotal()));
    if (eAwake) {
      eAwake->SetText(Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PLAYER_AWAKE"), owned->awake_level));
      eAwake->node()->SetActive(owned->awake_level > 0);
    }
    // The experience gathered within the current level; the level-up report counts the total as "Total experience".
    SetText(eNowExp, Utility::StringFormat(TextDataManager::Change("MSG_TRAINING_T_LEVELEXP") +
                                               TextDataManager::Change("MSG_COMMON_T_PARTITION4INDEX") +
                                               TextDataManager::Change("MSG_COMMON_T_NOWEXP_NUM"),
                                           have));
    SetText(eNextLvExpLabel, TextDataManager::Change("MSG_COMMON_T_NEXTEXP"));
    // With 30 gathered of 100 needed this shows 70; experience at or beyond the need shows 0, not
    // a negative number.
    SetText(eNextLvExp,
            Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_NEXTEXP_NUM"), std::max(0, need - have)));
    // A need of 0 leaves the gauge empty and avoids a division by zero; otherwise 30 of 100 fills
    // it to 0.3.
    if (eExpGuage) eExpGuage->fill_amount = need == 0 ? 0.f : static_cast<float>(have) / static_cast<float>(need);
  }
  // Makes the cell accept a tap again, with or without an owned record.
  m_button_press = 0;
}

void TrainingPlayerPanelInfo::SetName() {
  if (eNameText && m_player) eNameText->SetText(ProfileInfo::ShownName(*m_player));
}

// The list places a cell by its centre, from the top middle of the list's content.
void TrainingPlayerPanelInfo::SetPos(float x, float y) {
  node()->SetAnchors({0.5f, 1}, {0.5f, 1});
  node()->SetPivot({0.5f, 0.5f});
  node()->SetAnchoredPosition({x, y});
}

void TrainingPlayerPanelInfo::OnClickButton() {
  // A quick second tap would otherwise send the same footballer to the event twice.
  if (m_button_press > 0) return;
  if (m_button_event) m_button_event(m_PlayerData);
  Sound::PlayDecideSE();
  // The tap is counted even when no event is registered, so the sound isn't repeated either.
  ++m_button_press;
}
