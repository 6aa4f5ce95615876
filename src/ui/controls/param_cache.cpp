/*
 * Records position, scale and colour on waking, and puts back those whose flags are set.
 */
#include "ui/controls/param_cache.h"

#include "platform/ui/image.h"

using platform::Graphic;

REGISTER_COMPONENT(ParamCache);

void ParamCache::OnWake() {
  m_cachedPosition = {node()->anchored_position(), node()->local_position().z};
  m_cachedScale = node()->local_scale();
  if (const auto graphic = Get<Graphic>()) m_cachedColor = graphic->color;
}

void ParamCache::Revert() {
  // Until waking, the cached values are mere defaults and would overwrite the layout.
  if (!HasWoken()) return;
  if (e_IsPosition) {
    node()->SetLocalPosition(m_cachedPosition);
    // This settles x and y; the call before it restored z.
    if (node()->has_rect()) node()->SetAnchoredPosition(m_cachedPosition);
  }
  if (e_IsScale) node()->SetLocalScale(m_cachedScale);
  if (const auto graphic = Get<Graphic>(); graphic && e_IsColor) graphic->color = m_cachedColor;
}
