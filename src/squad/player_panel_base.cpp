/*
 * Holds a panel's footballer and category, shows or hides its child frame and plays its press
 * states.
 */
#include "squad/player_panel_base.h"

#include "platform/scene/animator.h"

REGISTER_COMPONENT(PlayerPanelBase);

void PlayerPanelBase::SetPlayer(const Ref<Player>& player, Category category, bool isDisp) {
  if (category != Category::Invalid) ePanelCategory = category;
  mPlayer = player;
  if (isDisp) Disp(static_cast<bool>(player));
}

void PlayerPanelBase::Disp(bool disp) {
  const Ref<Node> frame = node()->Find("Panel");
  if (!frame) return;
  frame->SetActive(disp);
  // A panel shown again must not come back in the pressed state.
  if (disp) PlayState("Normal");
}

void PlayerPanelBase::OnPointerDown() {
  if (mPlayer) PlayState("Pressed");
}

void PlayerPanelBase::OnPointerExit() { PlayState("Normal"); }

void PlayerPanelBase::PlayState(const char* state) {
  // An animator that lacks the state is left as it is, so a layout may do without one.
  if (const auto animator = Get<platform::Animator>(); animator && animator->HasState(state)) animator->Play(state);
}
