/*
 * Decides which buttons are locked at each tutorial stage, and drives the two overlays that guide
 * the player: the button panel and the spot mask. The single manager holds the table of locks,
 * while the overlay nodes are static, loaded when it wakes and destroyed with it. Showing an
 * overlay also registers it with the back button manager, and hiding it takes it out again.
 * Whoever sets a button or a mask must therefore end it, or leave that to the two hooks, which
 * close both.
 */
#include "title/tutorial_manager.h"

#include <algorithm>

#include "core/game_hooks.h"
#include "core/save_data_manager.h"
#include "core/singleton.h"
#include "platform/scene/layout.h"
#include "title/tutorial_overlays.h"
#include "ui/back_button_manager.h"

REGISTER_COMPONENT(TutorialManager);

namespace {

using Flag = TutorialData::Define::EventFlag;
using TopButtons = TutorialManager::TopButtons;

// An overlay starts hidden, so it does not count as set until Show is called. A failed load gives
// null, which the users of the overlays check for.
Ref<Node> LoadOverlay(const char* path) {
  const Ref<Node> overlay = platform::Instantiate(path);
  if (!overlay) return nullptr;
  CommonObject::Attach(overlay);
  overlay->SetActive(false);
  return overlay;
}

}  // namespace

TutorialManager::BtnDisableData::BtnDisableData(Flag flag, const std::vector<int>& data) : m_OnFlag(flag) {
  // At most `Count` entries are copied, so a longer list cannot write past the mask.
  std::copy_n(data.begin(), std::min(data.size(), Count), m_Data.begin());
}

TutorialManager::BtnDisableData::BtnDisableData(Flag flag, std::initializer_list<TopButtons> free)
    : m_OnFlag(flag), m_Data(CreateButtonMask(free)) {}

TutorialManager::ButtonMask TutorialManager::BtnDisableData::CreateButtonMask(std::initializer_list<TopButtons> free) {
  // In a mask 1 means locked and 0 means free. Everything starts locked, so a caller names only
  // the buttons to leave open.
  ButtonMask mask = DisableAllButtonsMask();
  for (const TopButtons button : free) mask.at(static_cast<size_t>(button)) = 0;
  return mask;
}

TutorialManager::ButtonMask TutorialManager::BtnDisableData::DisableAllButtonsMask() {
  ButtonMask mask;
  mask.fill(1);
  return mask;
}

Ref<TutorialManager> TutorialManager::GetInstance() {
  if (!m_instance) {
    const Ref<Node> holder = Node::Create("TutorialManager");
    CommonObject::Attach(holder);
    // `m_instance` is filled by OnWake and not here, so the return below relies on OnWake having
    // run by then.
    holder->Add<TutorialManager>();
  }
  return m_instance;
}

bool TutorialManager::IsExistInstance() { return static_cast<bool>(m_instance); }

void TutorialManager::OnWake() {
  // A second manager removes its own node and leaves the first in place.
  if (m_instance) return node()->Destroy();
  m_instance = this;
  const std::vector<int> locked(kButtonCount, 1), free(kButtonCount, 0);
  // The rows must stay in the order of the stages, because GetButtonDisableValue searches from the
  // end. The first row is also the fallback when no flag is set.
  m_DisableButtonData = {
      {Flag::V260_TUTORIAL_STATUS_START, locked},
      {Flag::V260_TUTORIAL_STATUS_CREATE_DUMMY_USER, locked},
      {Flag::V260_TUTORIAL_STATUS_SAVE_USE_AGREEMENT, locked},
      {Flag::V260_TUTORIAL_STATUS_SIGN_UP, locked},
      {Flag::V260_TUTORIAL_STATUS_CLUB_CUSTOMIZED, {TopButtons::SCOUT}},
      {Flag::V260_TUTORIAL_STATUS_PLAY_GACHA, locked},
      {Flag::V260_TUTORIAL_STATUS_MATCH_END, locked},
      {Flag::V260_TUTORIAL_STATUS_COMPLETE, free},
  };
  if (!s_buttonPanel) s_buttonPanel = LoadOverlay("Common/Tutorial/ButtonPanel");
  if (!s_spotSquare) s_spotSquare = LoadOverlay("Common/Tutorial/SpotSquare");
}

void TutorialManager::OnDestroy() {
  // A duplicate that is being removed must not take away the overlays that the real manager still
  // uses.
  if (m_instance != this) return;
  for (Ref<Node>* overlay : {&s_buttonPanel, &s_spotSquare}) {
    if (*overlay) (*overlay)->Destroy();
    *overlay = nullptr;
  }
}

const TutorialManager::ButtonMask& TutorialManager::GetButtonDisableValue() const {
  const auto saved = SaveDataManager::Data();
  const auto progress = saved ? saved->m_TutorialEventData : nullptr;
  if (progress) {
    // Reaching a stage sets the earlier flags too, so several rows can match, and the latest must
    // win. With progress up to V260_TUTORIAL_STATUS_CLUB_CUSTOMIZED, the search stops at that row
    // and only SCOUT is free. Without save data or progress, the first row locks everything.
    for (auto row = m_DisableButtonData.rbegin(); row != m_DisableButtonData.rend(); ++row) {
      if (progress->GetEventFlag(row->OnFlag())) return row->Data();
    }
  }
  return m_DisableButtonData.front().Data();
}

bool TutorialManager::IsButtonDisable() const {
  // One locked button is enough for true. Of the rows set up in OnWake, only the one for
  // V260_TUTORIAL_STATUS_COMPLETE gives false.
  return std::ranges::find(GetButtonDisableValue(), 1) != GetButtonDisableValue().end();
}

bool TutorialManager::Show(const Ref<Node>& overlay) {
  if (!overlay) return false;
  overlay->SetActive(true);
  const auto keys = BackButtonManager::Instance();
  // An overlay can be shown again while it is still up, so this keeps it from being listed twice.
  if (!keys->IsRegisterObject(overlay)) keys->AddList(overlay);
  return true;
}

void TutorialManager::Hide(const Ref<Node>& overlay) {
  overlay->SetActive(false);
  BackButtonManager::Instance()->DeleteList(overlay);
}

Ref<ButtonPanel> TutorialManager::Buttons() const {
  // Null means that the panel was not loaded or that its node has no ButtonPanel.
  return s_buttonPanel ? s_buttonPanel->Get<ButtonPanel>() : nullptr;
}

Ref<Node> TutorialManager::SetButton(const Ref<Node>& object, bool is_clear) {
  const auto buttons = Buttons();
  // The component is looked up before Show, so a panel that could not hold the button never
  // appears. The caller then gets null.
  if (!buttons || !Show(s_buttonPanel)) return nullptr;
  return buttons->SetButton(object, is_clear);
}

Ref<Node> TutorialManager::SetDragButton(const Ref<Node>& object, bool is_clear) {
  const auto buttons = Buttons();
  if (!buttons || !Show(s_buttonPanel)) return nullptr;
  return buttons->SetDragButton(object, is_clear);
}

Ref<Node> TutorialManager::CloneObject(const Ref<Node>& object, bool is_clear) {
  const auto buttons = Buttons();
  if (!buttons || !Show(s_buttonPanel)) return nullptr;
  return buttons->SetObject(object, is_clear);
}

void TutorialManager::EndButton() {
  // Ending a button that was never set does nothing, so callers need not keep track.
  if (!IsSetButton()) return;
  // The button is deleted before the panel is hidden, and a panel without its component is still
  // hidden.
  if (const auto buttons = Buttons()) buttons->DeleteButton();
  Hide(s_buttonPanel);
}

bool TutorialManager::IsSetButton() const { return s_buttonPanel && s_buttonPanel->active(); }

Ref<SpotSquare> TutorialManager::ShowMask() {
  const auto mask = s_spotSquare ? s_spotSquare->Get<SpotSquare>() : nullptr;
  // As with the panel, the overlay is shown only if its component is there. The setters below
  // quietly do nothing when this returns null.
  if (!mask || !Show(s_spotSquare)) return nullptr;
  return mask;
}

void TutorialManager::SetMask(int x, int y, int width, int height) {
  if (const auto mask = ShowMask()) mask->SetSpotPosition(x, y, width, height, false);
}

Ref<SpotSquare> TutorialManager::SetMaskClear(int x, int y, int width, int height) {
  const auto mask = ShowMask();
  if (mask) mask->SetSpotPosition(x, y, width, height, true);
  return mask;
}

// The short forms keep the scale at 1 and differ only in the clear flag.
void TutorialManager::SetMask(const Ref<Node>& object) { SetMask(object, Vec2(1), false); }

void TutorialManager::SetMaskClear(const Ref<Node>& object) { SetMask(object, Vec2(1), true); }

void TutorialManager::SetMask(const Ref<Node>& object, Vec2 scale, bool is_clear) {
  if (const auto mask = ShowMask()) mask->SetSpotObject(object, scale, is_clear);
}

void TutorialManager::SetMask(const Ref<Node>& left, const Ref<Node>& right) { SetMask(left, right, Vec2(1), false); }

void TutorialManager::SetMask(const Ref<Node>& left, const Ref<Node>& right, Vec2 scale, bool left_edges) {
  const auto mask = ShowMask();
  if (!mask) return;
  // The form without a scale passes false and so takes the second call.
  left_edges ? mask->SetSpotLLObject2RLObject(left, right, scale) : mask->SetSpotObject2Object(left, right, scale);
}

Ref<Node> TutorialManager::SetMaskObject(const Ref<Node>& object) {
  const auto mask = ShowMask();
  return mask ? mask->SetObject(object) : nullptr;
}

void TutorialManager::EndMask() {
  if (!IsSetMask()) return;
  // IsSetMask has already made sure that the node exists, so it can be used here directly.
  if (const auto mask = s_spotSquare->Get<SpotSquare>()) mask->DeleteObject();
  Hide(s_spotSquare);
}

bool TutorialManager::IsSetMask() const { return s_spotSquare && s_spotSquare->active(); }

namespace {

void EndTutorialGuide() {
  // GetInstance would create a manager and load its overlays just to close them, so this asks
  // first whether there is one.
  if (!TutorialManager::IsExistInstance()) return;
  TutorialManager::GetInstance()->EndButton();
  TutorialManager::GetInstance()->EndMask();
}

}  // namespace

HOOK(GameHooks::OnEndTutorialGuide) { EndTutorialGuide(); }
HOOK(GameHooks::OnErrorLeavesScreen) { EndTutorialGuide(); }
