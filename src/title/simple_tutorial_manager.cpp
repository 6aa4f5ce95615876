#include "title/simple_tutorial_manager.h"

#include "core/save_data_manager.h"
#include "core/tutorial_data.h"
#include "ui/dialog_manager.h"

namespace {

using Group = SimpleTutorial::Define::SimpleTutorialGroup;

bool HasOwnGuide(SimpleTutorialManager::Mode mode) {
  return mode >= SimpleTutorialManager::Mode::StartingMember && mode < SimpleTutorialManager::Mode::MAX;
}

TutorialData::EventData* Progress() {
  const auto saved = SaveDataManager::Data();
  return saved ? saved->m_TutorialEventData.get() : nullptr;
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
