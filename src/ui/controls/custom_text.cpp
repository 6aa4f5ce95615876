/*
 * Writes the label only when the saved language differs from the one last seen, and waits until
 * save data and texts are ready.
 */
#include "ui/controls/custom_text.h"

#include <utility>

#include "core/save_data_manager.h"
#include "masterdata/text_data.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(CustomText);

void CustomText::TextUpdate() {
  const auto save = SaveDataManager::Data();
  if (!save || !TextDataManager::IsSetup()) return;
  const int saved = static_cast<int>(save->m_LanguageID());
  // The language is stored even while TextId is empty.
  if (std::exchange(language, saved) != saved && !TextId.empty())
    Get<platform::Text>()->SetText(TextDataManager::Change(TextId));
}
