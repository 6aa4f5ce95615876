#include "title/simple_tutorial_manager.h"

#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/tutorial_data.h"
#include "platform/scene/task.h"
#include "ui/dialog_manager.h"
#include "ui/now_loading_image.h"

namespace {

using Group = SimpleTutorial::Define::SimpleTutorialGroup;

bool HasOwnGuide(SimpleTutorialManager::Mode mode) {
  return mode >= SimpleTutorialManager::Mode::StartingMember && mode < SimpleTutorialManager::Mode::MAX;
}

TutorialData::EventData* Progress() {
  const auto saved = SaveDataManager::Data();
  return saved ? saved->m_TutorialEventData.get() : nullptr;
}

// A screen asks for its guide as it is entered, while its loading picture may still stand over it: the guide opens
// once that picture has gone, on the same screen, so that it explains what it lies over. A screen left meanwhile keeps
// its guide for the next visit.
platform::Task OpenOnceLoaded(Group group, SimpleTutorialManager::Mode mode, SimpleTutorialManager::Callback callback) {
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  // A screen asks as it is set up, before the switch to it has ended.
  const SceneName screen = changer->IsSceneChanging() ? changer->GetNextScene() : changer->GetNowScene();
  co_await platform::Until(
      [changer] { return !changer || (!NowLoadingImage::IsShown() && !changer->IsSceneChanging()); });
  if (!changer || changer->GetNowScene() != screen) co_return;
  DialogManager::GetInstance()->CallSimpleTutorialDialog(group, [mode, callback](Ref<Dialog>, int) {
    if (callback) callback(mode);
  });
}

}  // namespace

bool SimpleTutorialManager::CheckShow(Mode mode, Callback callback) {
  if (IsEnable(mode)) return false;
  Show(mode, [callback = std::move(callback)](Mode shown) {
    if (callback) callback(shown);
    if (TutorialData::EventData* progress = Progress()) progress->SetFirstFlag(ToFlagName(shown));
  });
  return true;
}

void SimpleTutorialManager::Show(Mode mode, Callback callback) {
  if (!HasOwnGuide(mode)) return;
  if (NowLoadingImage::IsShown() && SceneChanger::IsInstance()) {
    DialogManager::GetInstance()->StartTask(OpenOnceLoaded(ToGroupID(mode), mode, std::move(callback)));
    return;
  }
  DialogManager::GetInstance()->CallSimpleTutorialDialog(ToGroupID(mode), [mode, callback](Ref<Dialog>, int) {
    if (callback) callback(mode);
  });
}

bool SimpleTutorialManager::IsEnable(Mode mode) {
  const TutorialData::EventData* progress = Progress();
  return HasOwnGuide(mode) && progress && progress->GetFirstFlag(static_cast<int>(mode));
}

std::string SimpleTutorialManager::ToFlagName(Mode mode) {
  return HasOwnGuide(mode) ? platform::EnumLabel(static_cast<TutorialData::Define::FirstFlag>(mode)) : std::string();
}

Group SimpleTutorialManager::ToGroupID(Mode mode) {
  return HasOwnGuide(mode) ? TutorialData::Define::FirstFlagGroupID[static_cast<int>(mode)] : Group::NONE;
}
