/*
 * Turns a count into the badge's visibility, text and colour, and remembers the uncapped count so
 * that a later limit can be applied to it.
 */
#include "ui/controls/count_badge.h"

#include <algorithm>

#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(CountBadge);

bool CountBadge::SetCount(int count, bool force) {
  m_count = count;
  m_forceDisp = force;
  if (count == 0 && !force) {
    node()->SetActive(false);
    return false;
  }
  if (!eText) return true;
  node()->SetActive(true);
  // With eLimit at 0, a count of 1200 reads 999; with 99, it reads 99.
  const std::string number = std::to_string(std::min(count, eLimit == 0 ? DEFAULT_LIMIT : eLimit));
  eText->SetText(eFormatID.empty() ? number : Utility::StringFormat(TextDataManager::Change(eFormatID), number));
  return true;
}

bool CountBadge::SetCount(int count, const Color& color, bool force) {
  const bool shown = SetCount(count, force);
  if (shown && eText) eText->color = color;
  return shown;
}

void CountBadge::SetLimit(int limit) {
  eLimit = limit;
  SetCount(m_count, m_forceDisp);
}
