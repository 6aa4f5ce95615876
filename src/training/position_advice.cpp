/*
 * Plays the advice as a chain of secretary dialogs. A click runs the click callback and then
 * AdviceAssistant, which picks a table row and raises m_msgSet; the next OnStep takes the flag
 * down and opens page 0. The dialog's callback moves to the next page and calls procAdviceMessage
 * directly, without waiting for a step. Once the page index leaves the table, the allocate
 * callback ends the chain.
 */
#include "training/position_advice.h"

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "masterdata/text_data.h"
#include "model/field_player.h"
#include "model/player.h"
#include "model/team_define.h"
#include "platform/scene/node.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(PositionAdvice);

// The position index from GetHigherAptitudeID is used directly as the row, so the rows must keep
// the order of mAptitude, with the keeper last at 18.
const std::array<std::array<const char*, PositionAdvice::ARRAY_RULE_PAGE>, PositionAdvice::ARRAY_RULE_POSITION>
    PositionAdvice::secretary_advice_msg = {{
        {"MSG_PLAYERSTATUS_S_ADVICE_CB", "MSG_PLAYERSTATUS_S_ADVICE_CB_2"},
        {"MSG_PLAYERSTATUS_S_ADVICE_LB", "MSG_PLAYERSTATUS_S_ADVICE_LB_2"},
        {"MSG_PLAYERSTATUS_S_ADVICE_RB", "MSG_PLAYERSTATUS_S_ADVICE_RB_2"},
        {"MSG_PLAYERSTATUS_S_ADVICE_DMF", "MSG_PLAYERSTATUS_S_ADVICE_DMF_2"},
        {"MSG_PLAYERSTATUS_S_ADVICE_CMF", "MSG_PLAYERSTATUS_S_ADVICE_CMF_2"},
        {"MSG_PLAYERSTATUS_S_ADVICE_LWB", "MSG_PLAYERSTATUS_S_ADVICE_LWB_2"},
        {"MSG_PLAYERSTATUS_S_ADVICE_RWB", "MSG_PLAYERSTATUS_S_ADVICE_RWB_2"},
        {"MSG_PLAYERSTATUS_S_ADVICE_LM", "MSG_PLAYERSTATUS_S_ADVICE_LM_2"},
        {"MSG_PLAYERSTATUS_S_ADVICE_RM", "MSG_PLAYERSTATUS_S_ADVICE_RM_2"},
        {"MSG_PLAYERSTATUS_S_ADVICE_LAM", "MSG_PLAYERSTATUS_S_ADVICE_LAM_2"},
        {"MSG_PLAYERSTATUS_S_ADVICE_RAM", "MSG_PLAYERSTATUS_S_ADVICE_RAM_2"},
        {"MSG_PLAYERSTATUS_S_ADVICE_CAM", "MSG_PLAYERSTATUS_S_ADVICE_CAM_2"},
        {"MSG_PLAYERSTATUS_S_ADVICE_SS", "MSG_PLAYERSTATUS_S_ADVICE_SS_2"},
        {"MSG_PLAYERSTATUS_S_ADVICE_FW", "MSG_PLAYERSTATUS_S_ADVICE_FW_2"},
        {"MSG_PLAYERSTATUS_S_ADVICE_LW", "MSG_PLAYERSTATUS_S_ADVICE_LW_2"},
        {"MSG_PLAYERSTATUS_S_ADVICE_RW", "MSG_PLAYERSTATUS_S_ADVICE_RW_2"},
        {"MSG_PLAYERSTATUS_S_ADVICE_CF", "MSG_PLAYERSTATUS_S_ADVICE_CF_2"},
        {"MSG_PLAYERSTATUS_S_ADVICE_ST", "MSG_PLAYERSTATUS_S_ADVICE_ST_2"},
        {"MSG_PLAYERSTATUS_S_ADVICE_GK", "MSG_PLAYERSTATUS_S_ADVICE_GK_2"},
    }};

void PositionAdvice::OnClickAdvice() {
  Sound::PlayDecideSE();
  if (m_onClickAdviceCallback) m_onClickAdviceCallback();
  AdviceAssistant();
}

void PositionAdvice::AdviceAssistant() {
  if (!m_player) return;
  if (m_player->node()->tag == TeamDefine::FIELD_PLAYER_TAG) {
    const Ref<FieldPlayer> field = m_player->node()->Get<FieldPlayer>();
    if (!field) return;
    const int row = GetHigherAptitudeID(field);
    // For a field player the keeper row means that no usable aptitude was found, so no advice
    // starts; a keeper gets that row through the other branch.
    if (row == KEEPER_ROW) return;
    m_bonusId = row;
  } else {
    m_bonusId = KEEPER_ROW;
  }
  m_currentCount = 0;
  m_msgSet = true;
}

int PositionAdvice::GetHigherAptitudeID(const Ref<FieldPlayer>& player) {
  if (!player || player->mAptitude.size() != 18) return KEEPER_ROW;
  int best = KEEPER_ROW;
  // Starting at 0 with a strict comparison passes over positions without aptitude: 0, 70, 70 and
  // then zeros gives position 1, while all zeros leave the keeper row.
  int highest = 0;
  for (int position = 0; position < static_cast<int>(player->mAptitude.size()); ++position) {
    if (player->mAptitude[size_t(position)] > highest) {
      highest = player->mAptitude[size_t(position)];
      best = position;
    }
  }
  return best;
}

void PositionAdvice::OnStep() { procAdviceMessage(); }

void PositionAdvice::procAdviceMessage() {
  if (!m_msgSet) return;
  // Taken down before the dialog opens, otherwise each further step would open another one.
  m_msgSet = false;
  const bool in_table =
      m_bonusId >= 0 && m_bonusId < ARRAY_RULE_POSITION && m_currentCount >= 0 && m_currentCount < ARRAY_RULE_PAGE;
  const char* key = in_table ? secretary_advice_msg[size_t(m_bonusId)][size_t(m_currentCount)] : "";
  // An empty key ends the chain just as a page past the end does.
  if (!in_table || *key == '\0') return useCallBack();
  DialogManager::GetInstance()->CallSecretaryDialog(TextDataManager::Change("MSG_TOP_S_ADVICE"),
                                                    GameStateManager::GetAssistantMessage(key),
                                                    Bind([this](Ref<Dialog>, int) {
                                                      // After page 0 the count is 1 and the second page
                                                      // opens; after that one it is 2, which is outside
                                                      // the table, so useCallBack runs instead.
                                                      ++m_currentCount;
                                                      m_msgSet = true;
                                                      procAdviceMessage();
                                                    }),
                                                    false, m_currentCount + 1 < ARRAY_RULE_PAGE);
}

void PositionAdvice::useCallBack() {
  if (m_allocateCallback) m_allocateCallback();
}
