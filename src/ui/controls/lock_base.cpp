#include "ui/controls/lock_base.h"

#include <algorithm>
#include <utility>

#include "platform/ui/canvas_group.h"
#include "platform/ui/control.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

using platform::Graphic;

REGISTER_COMPONENT(LockImage);
REGISTER_COMPONENT(LockButton);
REGISTER_COMPONENT(LockRawImage);
REGISTER_COMPONENT(LockToggle);
REGISTER_COMPONENT(LockCanvas);

void LockBase::mLocked(bool locked) {
  if (std::exchange(m_locked, locked) == locked) return;
  InitOnce();
  Locked(locked);
  // Unlocking has painted over the look of a control that is still not interactable, so it must take that look anew.
  if (const auto control = Get<platform::Control>(); control && !locked && !control->interactable()) {
    control->SetInteractable(true);
    control->SetInteractable(false);
  }
}

// Controls tint the same graphics, for a press or a change of state. The lock has the last word.
void LockBase::OnLateStep() {
  for (const Ref<Graphic>& graphic : m_greyed) {
    if (graphic) graphic->SetTint(eLockedColor);
  }
}

void LockBase::InitColor(const Color& color) {
  InitOnce();
  m_baseColor = color;
  for (const Ref<Graphic>& child : m_children) Paint(child, false);
}

// A lock can reach an element on a page that has not been shown yet. Waking must not take that look for the usual one.
void LockBase::InitOnce() {
  if (!std::exchange(m_isInit, true)) Init();
}

void LockBase::Init() {
  m_children = node()->GetAllInChildren<Graphic>(platform::Include::Inactive);
  std::erase_if(m_children, [&](const Ref<Graphic>& graphic) {
    return graphic->node() == node() || std::ranges::count(eExclusionObjectList, graphic->node()) > 0;
  });
}

void LockBase::Locked(bool _lock) {
  for (const Ref<Graphic>& child : m_children) Paint(child, _lock);
}

void LockBase::Paint(const Ref<Graphic>& graphic, bool _lock) {
  if (!graphic) return;
  graphic->SetTint(_lock ? eLockedColor : m_baseColor);
  std::erase(m_greyed, graphic);
  if (_lock) m_greyed.push_back(graphic);
}

// This comes before any painting: a control that is switched off in mid-press resets its tint.
void LockBase::LockControl(bool _lock) const {
  if (const auto control = Get<platform::Control>()) control->SetEnabled(!_lock);
}

void LockImage::Init() {
  m_img = Get<platform::Image>();
  if (m_img) m_baseSprite = m_img->sprite;
  LockBase::Init();
}

void LockImage::Locked(bool _lock) {
  if (m_img && eSprite) m_img->sprite = _lock ? eSprite : m_baseSprite;
  Paint(m_img, _lock);
  LockBase::Locked(_lock);
}

void LockButton::Locked(bool _lock) {
  LockControl(_lock);
  LockImage::Locked(_lock);
}

void LockRawImage::Init() {
  m_img = Get<platform::RawImage>();
  if (m_img) m_baseTexture = m_img->texture;
  LockBase::Init();
}

void LockRawImage::Locked(bool _lock) {
  if (m_img && eTexture) m_img->texture = _lock ? eTexture : m_baseTexture;
  Paint(m_img, _lock);
  LockBase::Locked(_lock);
}

void LockToggle::Reset() {
  InitOnce();
  Locked(mLocked());
}

void LockToggle::Locked(bool _lock) {
  LockControl(_lock);
  Paint(Get<Graphic>(), _lock);
  LockBase::Locked(_lock);
}

void LockCanvas::mLocked(bool locked) {
  if (std::exchange(m_locked, locked) != locked) Locked(locked);
}

void LockCanvas::Init() {
  if (m_group) return;
  m_is_create = !Get<platform::CanvasGroup>();
  m_group = node()->GetOrAdd<platform::CanvasGroup>();
  m_backup_block_raycast = m_group->blocks_hits;
}

void LockCanvas::Locked(bool _lock) {
  Init();
  m_group->blocks_hits = !_lock;
}

void LockCanvas::OnDestroy() {
  if (!m_group) return;
  m_group->blocks_hits = m_backup_block_raycast;
  if (m_is_create) m_group->Remove();
}
