/*
 * Fills a text and an optional icon from a nickname, then places both about the centre of the
 * plate. Init sets the data first, because SetAlignment measures the text and looks at the icon's
 * texture and active state. SetData alone moves nothing, so new data needs SetAlignment after it.
 */
#include "ui/controls/nick_name_panel.h"

#include <algorithm>

#include "masterdata/tables/club_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/format.h"
#include "platform/render/texture.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(NickNamePanel);

namespace {

// With the pivot on the left edge, x is the distance of that edge from the parent's centre,
// whatever the node's width.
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
  // A missing texture hides the icon, and SetAlignment then counts its width as 0.
  eIconImage->node()->SetActive(eIconImage->texture != nullptr);
}

void NickNamePanel::SetAlignment(NickNameAlignment alignment, bool ignore_image) {
  mAlignment = alignment;
  eIgnoreImage = ignore_image;
  const float width = node()->size().x;
  const float half = width / 2;
  const bool icon_shows = eIconImage && eIconImage->texture && eIconImage->node()->active();
  // A plate without an icon leaves no gap before its text; the gap comes back with the next icon.
  const float icon = icon_shows ? eIconImage->node()->size().x + ePadding : 0;
  const float icon_before_text = ignore_image ? 0 : icon;

  Node& text = *eNameText->node();
  float text_width = eNameText->PreferredWidth();
  // For example, a plate 200 wide with an icon of 40 and padding of 8 leaves a box of 152 for a
  // text that prefers 180.
  if (eNameText->shrink && text_width + icon_before_text > width) {
    text.SetSize({width - icon, text.size().y});
    text_width = width - icon;
  }
  // The text box keeps its own width unless it had to shrink; the icon stands just before the text itself.
  const float box = text.size().x;
  float text_x = 0, icon_x = 0;
  switch (alignment) {
    case NickNameAlignment::LEFT:
      eNameText->align = platform::TextAlign::Left;
      text_x = -half + icon_before_text;
      icon_x = text_x - icon;
      break;
    case NickNameAlignment::CENTER:
      eNameText->align = platform::TextAlign::Center;
      // Text and icon are centred as a pair. With an icon share of 48 and a text 100 wide, the
      // text is centred on 24 and the icon starts at -74, so the pair spans -74 to 74.
      text_x = icon_before_text / 2 - box / 2;
      icon_x = icon_before_text / 2 - text_width / 2 - icon;
      break;
    case NickNameAlignment::RIGHT:
      eNameText->align = platform::TextAlign::Right;
      text_x = half - box;
      icon_x = half - text_width - icon;
      break;
  }
  PlaceFromCentre(text, text_x);
  if (eIconImage) PlaceFromCentre(*eIconImage->node(), icon_x);
}
