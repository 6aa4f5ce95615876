// Opens the shop's dialogs that no road of the game reaches yet, and shows their answers for a journey to read.

#include "platform/base/format.h"
#include "platform/ui/text.h"
#include "ui/dialog_manager.h"

namespace {

class ShopStage : public platform::Component {
  void AgeCheck() {
    DialogManager::GetInstance()->CallYoungProtect(
        Bind([this](Ref<Dialog>, int result) { note->SetText(platform::Format("Age check {0}", result)); }));
  }

  Ref<platform::Text> note;

  COMPONENT(ShopStage, FIELDS(note), HANDLERS(AgeCheck))
};

}  // namespace

REGISTER_COMPONENT(ShopStage);
