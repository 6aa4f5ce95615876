/*
 * Colours a graphic from text; the text is parsed only when there is a graphic to take the result.
 */
#include "ui/controls/client_utility.h"

#include <optional>

#include "platform/ui/graphic.h"

bool ClientUtility::ChangeColorByHtmlString(const Ref<platform::Graphic>& graphic, std::string_view html_color) {
  const std::optional<Color> color = graphic ? Color::Parse(html_color) : std::nullopt;
  if (color) graphic->color = *color;
  return color.has_value();
}
