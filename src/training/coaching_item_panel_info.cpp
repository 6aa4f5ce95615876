/*
 * Shows the state of one coach item's panel: its number badge and checkmark, its greyed look when
 * locked, and its click, which is passed on with the panel's own ids.
 */
#include "training/coaching_item_panel_info.h"

#include <string>

#include "platform/render/sprite.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"

REGISTER_COMPONENT(CoachingItemPanelInfo);

// The number is stored even when the badge doesn't change: with the flag set, 3 loads
// "CoachCheckNum_03", while 0 or 11 leaves image and checkmark as they were.
void CoachingItemPanelInfo::SetButtonStatus(bool flag, int no) {
  eSelectedNum = no;
  if (!flag) {
    if (eCheckmark) eCheckmark->SetActive(false);
    return;
  }
  if (no < 1 || no > 10) return;
  if (eSelectNumImage) {
    const auto sprite = platform::Sprite::Load(std::string(RESOURCE_DIR) + std::string(m_numberTexture[size_t(no)]));
    eSelectNumImage->texture = sprite ? sprite->texture : nullptr;
  }
  if (eCheckmark) eCheckmark->SetActive(true);
}

void CoachingItemPanelInfo::LockButtonStatus(bool lock) {
  if (eRawImage) eRawImage->color = lock ? Color::FromBytes(125, 125, 125) : Color::White();
  eButton->SetInteractable(!lock);
}

void CoachingItemPanelInfo::OnClickButton() {
  if (m_button_event) m_button_event(eListNo, eItemId);
}

void CoachingItemPanelInfo::SetPos(float x, float y) { node()->SetAnchoredPosition({x, y}); }
