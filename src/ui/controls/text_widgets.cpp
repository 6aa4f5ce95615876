/*
 * Small components that set a label's text or colour or an image's sprite; the truncator alone
 * works in two steps, showing the whole text at once and cutting it in the late step.
 */
#include "ui/controls/text_widgets.h"

#include <utility>

#include "masterdata/text_data.h"
#include "platform/base/text.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using platform::Text;

REGISTER_COMPONENT(TextTruncator);
REGISTER_COMPONENT(TextUpdater);
REGISTER_COMPONENT(Label);
REGISTER_COMPONENT(IconSetting);

void TextTruncator::SetText(std::string text) {
  Get<Text>()->SetText(text);
  m_pending = std::move(text);
}

void TextTruncator::OnLateStep() {
  if (!m_pending) return;
  // Taken out first, so each text is measured once.
  const std::string whole = *std::exchange(m_pending, std::nullopt);
  platform::RebuildLayout(node());
  const Ref<Text> label = Get<Text>();
  const auto fits = [&](const std::string& line) {
    // A line break never fits, so "ab\ncd" becomes "ab…" however wide the label is.
    return line.find('\n') == line.npos && label->WidthOf(line) <= node()->size().x;
  };
  if (fits(whole)) return;
  std::string kept;
  for (const std::string& character : platform::Graphemes(whole)) {
    // The ellipsis is measured along with each character, so the shortened line still has room for
    // it.
    if (!fits(kept + character + ELLIPSIS_MARK)) break;
    kept += character;
  }
  label->SetText(kept + ELLIPSIS_MARK);
}

void TextUpdater::ColorHandler(Color color) { Get<Text>()->color = color; }

void Label::UpdateView() {
  // An empty key leaves the label's text as it is.
  if (!textId.empty()) Get<Text>()->SetText(TextDataManager::Change(textId));
}

bool IconSetting::SetIcon(int index) {
  if (index < 0 || index >= std::ssize(eSpriteList)) return false;
  eIcon->sprite = eSpriteList[index];
  return true;
}
