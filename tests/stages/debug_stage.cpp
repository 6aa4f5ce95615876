// The development stage that holds the debug read-outs, the debug menu's settings window and the page tester.

#include <vector>

#include "core/debug_menu/debug_overlays.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "platform/scene/component.h"

namespace {

class DebugStage : public platform::Component {
 public:
  void OnStart() override {
    // A save record for the viewer to page through.
    if (!SaveDataManager::Data()) SaveDataManager::Data(std::make_shared<SaveData>());
    DebugApiListScene::AddApi("GetBadge", "user_id=1");
    DebugApiUrlScene::AddApiUrl("URL_SERVER", "http://127.0.0.1/");
  }

 private:
  // Shows one read-out and hides the others.
  void Show(int index) {
    for (int i = 0; i < std::ssize(e_Overlays); ++i) e_Overlays[i]->SetActive(i == index && !e_Overlays[i]->active());
  }

  std::vector<Ref<Node>> e_Overlays;

  COMPONENT(DebugStage, FIELDS(e_Overlays), HANDLERS(Show))
};

}  // namespace

REGISTER_COMPONENT(DebugStage);
