/*
 * Holds a panel's footballer and drives its frame, animator states and moves. Copies refer to
 * their base through mCopyBase, and ExchangeViewPlayer swaps footballers between the bases through
 * the virtual SetPlayer, so derived panels can refresh themselves. m_move is set only while a
 * glide is under way.
 */
#include "ui/controls/player_panel_base.h"

#include "platform/scene/animator.h"
#include "platform/scene/tween.h"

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
  if (disp) PlayState("Normal");
}

void PlayerPanelBase::OnPointerDown() {
  if (mPlayer) PlayState("Pressed");
}

void PlayerPanelBase::OnPointerExit() { PlayState("Normal"); }

void PlayerPanelBase::PlayState(const char* state) {
  // A panel without an animator, or whose animator lacks the state, simply stays as it is.
  if (const auto animator = Get<platform::Animator>(); animator && animator->HasState(state)) animator->Play(state);
}

Ref<PlayerPanelBase> PlayerPanelBase::Clone() {
  const Ref<Node> copy = node()->Clone(node()->parent());
  const auto panel = copy->Get<PlayerPanelBase>();
  // A copy of a copy gets the first panel as its base, so the link is one step long.
  panel->mCopyBase = GetBase();
  return panel;
}

void PlayerPanelBase::SetPos(Vec2 position, bool _anim) {
  if (m_move) {
    // The listeners go first, so that removing the tween cannot report the end of an abandoned
    // move.
    m_move->on_complete.RemoveListeners();
    m_move->RemoveNow();
    m_move = nullptr;
  }
  const Vec3 target{position.x, position.y, node()->local_position().z};
  if (!_anim) {
    node()->SetLocalPosition(target);
    onMoveEnd();
    return;
  }
  m_move = platform::Tween::Move(node(), target, {.seconds = eMovingTime, .ease = platform::Ease::InOutQuad});
  m_move->on_complete.Add(Bind([this] {
    // Cleared before the callback, which may call SetPos and store a new tween here.
    m_move = nullptr;
    onMoveEnd();
  }));
}

void PlayerPanelBase::onMoveEnd() {
  if (m_moveEndCallback) m_moveEndCallback();
}

void PlayerPanelBase::ExchangeViewPlayer(const Ref<PlayerPanelBase>& other) {
  if (!other) return;
  const Ref<PlayerPanelBase> mine = GetBase(), theirs = other->GetBase();
  // Kept aside because the next call overwrites it.
  const Ref<Player> player = mine->mPlayer;
  mine->SetPlayer(theirs->mPlayer, Category::Invalid, false);
  theirs->SetPlayer(player, Category::Invalid, false);
}

void PlayerPanelBase::OnDestroy() {
  mPlayer = nullptr;
  mCopyBase = nullptr;
  m_moveEndCallback = nullptr;
}
