/*
 * Steps through a scripted list while the user's status is below the end mark. Update drives a
 * small state machine: setup switches the buttons off once, then a step goes from Begin to Wait,
 * stays there until a callback calls setEnd, and endStep moves on to the next step or to cleanup.
 * Initialize has to come first, since it picks the list and rewinds the state.
 */
#include "match/scene/match_tutorial.h"

#include <algorithm>

#include "core/game_state_manager.h"
#include "core/scene_base.h"
#include "core/user_data.h"
#include "home/menu_common.h"
#include "home/secretary_manager.h"
#include "masterdata/tables/assistant_tables.h"
#include "masterdata/tables/tutorial_tables.h"
#include "platform/ui/button.h"
#include "ui/dialog_manager.h"

namespace {

// With no user record the status is INT_MAX, which is below no tutorial id, so the stepper stays
// off.
int TutorialStatus() {
  const auto& user = GameStateManager::mUserData.mValue();
  return user ? user->v260_tutorial_status : INT_MAX;
}

// The buttons that the user could press now.
std::vector<Ref<platform::Button>> LiveButtons(const Ref<Node>& root) {
  std::vector<Ref<platform::Button>> buttons;
  for (const auto& button : root->GetAllInChildren<platform::Button>()) {
    // Buttons that are already off are left out, so that cleanup does not turn on a button that
    // setup never turned off.
    if (button->interactable()) buttons.push_back(button);
  }
  return buttons;
}

}  // namespace

void MatchTutorial::Initialize(int /*match_kind*/, bool is_result) {
  m_TutorialID = TutorialsDataManager::GetIdFromName("V260_TUTORIAL_STATUS_MATCH_END");
  m_TutorialDatas = nullptr;
  // A status at or past the id leaves the list null. StepCount is then 0 and IsRunning is false
  // from the first frame.
  if (TutorialStatus() < m_TutorialID) m_TutorialDatas = is_result ? m_ResultTutorialDatas : m_MatchTutorialDatas;
  m_Sequence = Sequence::Setup;
  Step = 0;
}

bool MatchTutorial::IsRunning() const { return Step < StepCount() && TutorialStatus() < m_TutorialID; }

const MatchTutorial::TutorialData* MatchTutorial::getNowParam() const {
  // A null list is never dereferenced, because StepCount gives 0 for it and Step starts at 0.
  return Step < StepCount() ? &(*m_TutorialDatas)[Step] : nullptr;
}

bool MatchTutorial::Update(const Ref<Node>& root) {
  if (!IsRunning()) return false;
  switch (m_Sequence) {
    case Sequence::Setup:
      setup(root);
      m_Sequence = Sequence::Begin;
      // The first step begins in the same frame as setup; a later one begins in the frame after
      // endStep.
      beginStep(root);
      break;
    case Sequence::Begin:
      beginStep(root);
      break;
    case Sequence::End:
      endStep();
      break;
    default:
      break;
  }
  // Tested after the switch so that the last endStep and the cleanup share a frame. By the next
  // frame IsRunning is false and Update returns at its top, which would leave the buttons off.
  if (m_Sequence == Sequence::Cleanup) {
    cleanup();
    Step = StepCount();
  }
  return IsRunning();
}

void MatchTutorial::setup(const Ref<Node>& root) {
  m_SetupDisabledButtons.clear();
  for (const auto& button : LiveButtons(root)) {
    button->SetInteractable(false);
    m_SetupDisabledButtons.push_back(button);
  }
  if (MenuCommon::IsInstance()) {
    MenuCommon::Instance()->DisableFooterMenu();
    MenuCommon::Instance()->setHeaderButtonLock(0, false, false);
  }
}

void MatchTutorial::beginStep(const Ref<Node>& root) {
  const TutorialData* step = getNowParam();
  if (Step >= StepCount()) return;
  if (step) {
    // The first list with content decides the kind of step: messages win over buttons, and
    // WaitTime is read only when both are empty.
    if (!step->Messages.empty()) {
      std::string text;
      for (const std::string& key : step->Messages) {
        const std::string page = GameStateManager::GetAssistantMessage(key);
        // The page code goes between pages only: three keys with text give two codes.
        if (!text.empty()) text += SecretaryManager::CODE_NEW_PAGE;
        text += page;
      }
      const auto& user = GameStateManager::mUserData.mValue();
      const auto assistant = user ? AssistantDataManager::GetFromItemId(user->assistant_item_id) : nullptr;
      const Ref<Node> dialog = DialogManager::GetInstance()->CallSecretaryDialog(
          assistant ? assistant->name : std::string(), text, [this](Ref<Dialog>, int) { setEnd(); });
      // Her words lead to the buttons of the step that follows, which her window leaves in sight.
      if (const TutorialData* next = Step + 1 < StepCount() ? &(*m_TutorialDatas)[Step + 1] : nullptr; dialog && next) {
        std::vector<Ref<Node>> named;
        for (const auto& button : next->HandlingButtons)
          if (button) named.push_back(button->node());
        dialog->Get<SecretaryManager>()->KeepClearOf(std::move(named));
      }
    } else if (!step->HandlingButtons.empty()) {
      for (const auto& button : root->GetAllInChildren<platform::Button>()) {
        // Every button under the root is set here, so one that appeared after setup is switched
        // off too unless the step lists it.
        const bool handled = std::ranges::count(step->HandlingButtons, button) > 0;
        button->SetInteractable(handled);
        // The listener's id is kept so that endStep can remove it; otherwise a later press would
        // end a step that the button does not belong to.
        if (handled) m_endListeners.emplace_back(button, button->on_click.Add([this] { setEnd(); }));
      }
    } else {
      if (const auto host = root->Get<SceneBase>()) host->StartTask(waitTime(step->WaitTime, [this] { setEnd(); }));
    }
    activate(step->EnableObjects, true);
    // Runs after the enabling, so an object in both lists ends up inactive.
    activate(step->DisableObjects, false);
    if (MenuCommon::IsInstance() && !MenuCommon::Instance()->e_HeaderTutorial.empty()) {
      const Ref<Node>& highlight = MenuCommon::Instance()->e_HeaderTutorial[0];
      if (highlight) {
        // Written for steps with and without HeaderCost, so that a step without it hides what an
        // earlier one showed.
        highlight->SetActive(step->HeaderCost);
        if (highlight->parent()) highlight->parent()->SetActive(step->HeaderCost);
      }
    }
  }
  m_Sequence = Sequence::Wait;
}

void MatchTutorial::endStep() {
  if (const TutorialData* step = getNowParam()) {
    for (const auto& button : step->HandlingButtons) {
      if (button) button->SetInteractable(true);
    }
  }
  for (const auto& [button, id] : m_endListeners) {
    if (button) button->on_click.Remove(id);
  }
  m_endListeners.clear();
  // With three steps, ending Step 2 makes it 3, which equals StepCount and selects Cleanup.
  if (Step < StepCount()) ++Step;
  m_Sequence = Step < StepCount() ? Sequence::Begin : Sequence::Cleanup;
}

void MatchTutorial::cleanup() {
  for (const auto& button : m_SetupDisabledButtons) {
    if (button) button->SetInteractable(true);
  }
  m_SetupDisabledButtons.clear();
}

// The action is taken by value so that it lives in the coroutine across the wait; a reference to
// the caller's temporary would dangle.
Task MatchTutorial::waitTime(float seconds, std::function<void()> action) {
  co_await platform::Seconds(seconds);
  action();
}

void MatchTutorial::activate(const std::vector<Ref<Node>>& objects, bool active) {
  for (const auto& object : objects) {
    if (object) object->SetActive(active);
  }
}
