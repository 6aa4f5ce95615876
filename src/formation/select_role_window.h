#pragma once

#include <array>
#include <functional>
#include <optional>

#include "formation/player_panel.h"
#include "model/team.h"

namespace FormationMenu {
class FormationEditMenu;
}

// A role's card in the role window: the captain or a set-piece taker. Starters are dropped on it.
class RolePlayerPanel : public PlayerPanel {
 public:
  using RemoveCallback = std::function<void(Team::TeamRole)>;

  // Gives the role to him, and takes it from its holder.
  void SetRolePlayer(const Ref<Player>& player);
  void SetParam();
  void ShowEmpty();
  void SwitchFrameImage(bool is_set_player);
  void OnClickRemoveButton();
  void RemoveFaceImage() { ResetImage(); }
  void SetRemoveCallback(RemoveCallback callback) { m_removeCallback = std::move(callback); }
  // A helper's friend effect blinks in step with the panel he came from.
  void SetFriendEffectAnimationTime(const Ref<PlayerPanel>& src_panel);

  Ref<Node> e_RemoveButton;
  Team::TeamRole e_Role = Team::TeamRole::None;
  Ref<Node> e_PlayerFace;
  Ref<Node> e_EmptyText;

 private:
  platform::Task syncFriendEffect(Ref<platform::Animator> source);

  RemoveCallback m_removeCallback;

  COMPONENT(RolePlayerPanel, FIELDS(e_RemoveButton, e_Role, e_PlayerFace), OPTIONAL(e_EmptyText),
            HANDLERS(OnClickRemoveButton))
};

namespace FormationMenu {

// The six role cards. A keeper takes only the roles whose set pieces let a keeper shoot.
class SelectRoleWindow : public platform::Component {
 public:
  void Init();
  void Exit();
  void OnClickClose();
  void SetPlayers();
  void UpdateRolePanelFromFieldPanel(const Ref<PlayerPanelBase>& panel_base);
  void UpdatePlayerParam();
  void RemovedRole(Team::TeamRole role);
  bool CanSetRoleGK(const Ref<RolePlayerPanel>& panel) const;

  void OnWake() override;
  void OnStep() override;

  std::vector<Ref<RolePlayerPanel>> e_RolePanel;
  Ref<FormationEditMenu> e_FormationEditMenu;

 private:
  bool m_isAddBackButton = false;
  std::optional<std::array<bool, 6>> m_canSetRoleGK;

  COMPONENT(SelectRoleWindow, FIELDS(e_RolePanel, e_FormationEditMenu), HANDLERS(OnClickClose))
};

}  // namespace FormationMenu
