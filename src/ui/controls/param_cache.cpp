#include "ui/controls/param_cache.h"

#include "platform/ui/image.h"

using platform::Graphic;

REGISTER_COMPONENT(ParamCache);
REGISTER_COMPONENT(ParamBackUpper);

void ParamCache::OnWake() {
  m_cachedPosition = {node()->anchored_position(), node()->local_position().z};
  m_cachedScale = node()->local_scale();
  if (const auto graphic = Get<Graphic>()) m_cachedColor = graphic->color;
}

void ParamCache::Revert() {
  if (!HasWoken()) return;
  if (e_IsPosition) {
    node()->SetLocalPosition(m_cachedPosition);
    if (node()->has_rect()) node()->SetAnchoredPosition(m_cachedPosition);
  }
  if (e_IsScale) node()->SetLocalScale(m_cachedScale);
  if (const auto graphic = Get<Graphic>(); graphic && e_IsColor) graphic->color = m_cachedColor;
}

void ParamBackUpper::UpdateData() {
  m_isInit = true;
  m_Image = Get<platform::Image>();
  if (!m_Image) return;
  m_ImageColor = m_Image->color;
  if (m_Image->sprite) m_Sprite = m_Image->sprite;
}

void ParamBackUpper::OnEnable() {
  if (!m_isInit) UpdateData();
}

void ParamBackUpper::OnDisable() {
  if (!m_Image) return;
  if (m_Sprite) m_Image->sprite = m_Sprite;
  m_Image->color = m_ImageColor;
}
