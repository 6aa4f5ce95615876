/*
 * Makes the busy mark on first use and writes its percentage into a text that can be hidden by
 * itself.
 */
#include "ui/loading_circle.h"

#include "core/singleton.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/scene/layout.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(LoadingCircle);

Ref<LoadingCircle> LoadingCircle::Instance() {
  // Later calls return this same mark, unless its reference has become empty.
  if (!m_instance)
    m_instance =
        platform::Instantiate("Common/GUI/LoadingCircle", CommonObject::Instance()->node())->Get<LoadingCircle>();
  return m_instance;
}

void LoadingCircle::SetProgressActive(bool active) { e_percentText->node()->SetActive(active); }

void LoadingCircle::SetProgress(int percent) {
  e_percentText->SetText(Utility::StringFormat(TextDataManager::Change("MSG_LOADING_T_PERCENT"), percent));
}
