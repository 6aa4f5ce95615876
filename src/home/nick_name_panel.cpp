/*
 * Fills a nickname label with its text and icon, and lines the pair up within the panel. SetData
 * has to come before SetAlignment, as in Init, because the layout measures the text and the loaded
 * texture.
 */
#include "home/nick_name_panel.h"

#include <algorithm>

#include "masterdata/tables/club_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/format.h"
#include "platform/render/texture.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(NickNamePanel);

namespace {

void PlaceFromCentre(Node& node, float left_edge) {
  node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  node.SetPivot({0, 0.5f});
  node.SetAnchoredPosition({left_edge, 0});
}

}  // namespace

void NickNamePanel::Init(const std::shared_ptr<NickNameData>& row, bool ignore_image, NickNameAlignment alignment) {
  SetData(row);
  SetAlignment(alignment, ignore_image);
}

void NickNamePanel::SetData(const std::shared_ptr<NickNameData>& row) {
  row ? SetData(row->text, row->icon_type) : SetData(TextDataManager::Change("MSG_COMMON_T_HYPHEN"), 0);
}

void NickNamePanel::SetData(const std::string& text, int icon_type) {
  eNameText->SetText(platform::Format(TextDataManager::Change("MSG_CLUBINFO_T_TITLENAME"), text));
  if (!eIconImage) return;
  eIconImage->texture = platform::Texture::Load(platform::Format(ARENA_NICKNAME_RESOURCES_PATH, icon_type));
  // Without a texture the icon is hidden, and SetAlignment then keeps no room for it.
  eIconImage->node()->SetActive(eIconImage->texture != nullptr);
}

void NickNamePanel::SetAlignment(NickNameAlignment alignment, bool ignore_image) {
  mAlignment = alignment;
  eIgnoreImage = ignore_image;
  const float half = node()->size().x / 2;
  const float icon = eIconImage && eIconImage->texture ? eIconImage->node()->size().x + ePadding : 0;
  const float room_for_icon = ignore_image ? 0 : icon;
  float width = eNameText->PreferredWidth();
  if (eNameText->shrink && width + room_for_icon > 2 * half) width = 2 * half - icon;

  // x is the text's left edge, measured from the panel's centre. In a panel 200 wide, with 40 for
  // icon and padding and 100 of text, it is -60 by default, -30 for CENTER and 0 for RIGHT; the
  // icon starts 40 further left.
  float x = -half + room_for_icon;
  if (alignment == NickNameAlignment::CENTER) x = (room_for_icon - width) / 2;
  if (alignment == NickNameAlignment::RIGHT) x = half - width;
  PlaceFromCentre(*eNameText->node(), x);
  eNameText->node()->SetSize({width, node()->size().y});
  if (eIconImage) PlaceFromCentre(*eIconImage->node(), x - icon);
}
