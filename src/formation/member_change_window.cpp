#include "formation/member_change_window.h"

#include <array>

#include "core/utility.h"
#include "masterdata/text_data.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/player_parameter.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(ChangeMemberParam);
REGISTER_COMPONENT(MemberChangeWindow);

namespace {

using Parameter = PlayerParameter::StatusParameter;

struct Row {
  const char* label;
  Parameter value;
};
constexpr std::array<Row, 6> kFieldRows{{{"MSG_FORMATION_T_COMPARE_KICK", Parameter::Kick},
                                         {"MSG_FORMATION_T_COMPARE_SPEED", Parameter::Speed},
                                         {"MSG_FORMATION_T_COMPARE_ASSIST", Parameter::Assist},
                                         {"MSG_FORMATION_T_COMPARE_CONTROL", Parameter::Control},
                                         {"MSG_FORMATION_T_COMPARE_DEFENSE", Parameter::Defense},
                                         {"MSG_FORMATION_T_COMPARE_STAMINA", Parameter::Stamina}}};
constexpr std::array<Row, 6> kKeeperRows{{{"MSG_FORMATION_T_COMPARE_SAVING", Parameter::Saving},
                                          {"MSG_FORMATION_T_COMPARE_JUMP", Parameter::Jump},
                                          {"MSG_FORMATION_T_COMPARE_POSITIONING", Parameter::Positioning},
                                          {"MSG_FORMATION_T_COMPARE_REACTION", Parameter::Reaction},
                                          {"MSG_FORMATION_T_COMPARE_TOUGHNESS", Parameter::Toughness},
                                          {"MSG_FORMATION_T_COMPARE_COACHING", Parameter::Coarching}}};

std::array<std::string, 6> Values(const Ref<Player>& player, const std::array<Row, 6>& rows) {
  std::array<std::string, 6> values;
  if (!player) return values;
  PlayerParameter::GetPlayerParameters(player, false);
  for (size_t i = 0; i < rows.size(); ++i) values[i] = PlayerParameter::Text(rows[i].value);
  return values;
}

int Number(const std::string& text) {
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

void ChangeMemberParam::SetPlayerParams(const Ref<Player>& player, const Ref<Player>& compared, bool is_role_panel) {
  m_player = player;
  m_compare_player = compared;
  if (!player) return;
  // A keeper and a field player meet only on the role cards; then the field rows are shown.
  const bool keeper_view =
      (compared ? compared.As<GoalKeeper>() : player.As<GoalKeeper>()) && !(is_role_panel && !player.As<GoalKeeper>());
  const auto& rows = keeper_view ? kKeeperRows : kFieldRows;
  if (eName)
    eName->SetText(Utility::StringFormat(
        TextDataManager::Change("MSG_COMMON_T_PLAYERNAME"),
        player->mUserFootballerName.empty() ? player->mName : player->mUserFootballerName, player->mPlayingYear));
  if (ePosition) ePosition->SetText(Player::GetPositionName(player->mPositionCategory));
  const auto mine = Values(player, rows);
  const auto theirs = Values(compared, rows);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i < eLabels.size() && eLabels[i]) eLabels[i]->SetText(TextDataManager::Change(rows[i].label));
    if (i >= eValues.size() || !eValues[i]) continue;
    std::string text = mine[i];
    Color colour = Color::White();
    if (compared) {
      const int difference = Number(mine[i]) - Number(theirs[i]);
      if (difference > 0) {
        text += " ▲";
        colour = Color(0.18f, 0.84f, 0.48f, 1);
      } else if (difference < 0) {
        text += " ▼";
        colour = Color(1, 0.36f, 0.36f, 1);
      }
    }
    eValues[i]->SetText(text);
    eValues[i]->color = colour;
  }
}

void MemberChangeWindow::OnWake() {
  m_offset = node()->local_position();
  CloseWindow();
}

void MemberChangeWindow::OpenBaseWindow(const Ref<Player>& player) {
  m_base = player;
  if (eBaseWindow) {
    eBaseWindow->node()->SetActive(true);
    eBaseWindow->SetPlayerParams(player, nullptr, false);
  }
  if (eNextWindow) eNextWindow->node()->SetActive(false);
}

void MemberChangeWindow::OpendNextWindow(const Ref<Player>& target, bool is_role_panel) {
  if (!eBaseWindow || !eNextWindow || !m_base || !target) return;
  if (static_cast<bool>(m_base.As<GoalKeeper>()) != static_cast<bool>(target.As<GoalKeeper>()) && !is_role_panel)
    return;
  eNextWindow->node()->SetActive(true);
  eNextWindow->SetPlayerParams(target, m_base, is_role_panel);
  eBaseWindow->SetPlayerParams(m_base, target, is_role_panel);
}

void MemberChangeWindow::CloseNextWindow() {
  if (!eNextWindow || !eNextWindow->node()->active()) return;
  eNextWindow->node()->SetActive(false);
  if (eBaseWindow) eBaseWindow->SetPlayerParams(m_base, nullptr, false);
}

void MemberChangeWindow::CloseWindow() {
  if (eBaseWindow) eBaseWindow->node()->SetActive(false);
  if (eNextWindow) eNextWindow->node()->SetActive(false);
}

void MemberChangeWindow::UpdatePos(Vec2 finger) {
  const float line = eLine ? eLine->Position().x : 0;
  const float offset = finger.x < line ? eRightOffset : eLeftOffset;
  if (offset == m_lastOffset) return;
  m_lastOffset = offset;
  node()->SetLocalPosition({m_offset.x + offset, m_offset.y, m_offset.z});
}
