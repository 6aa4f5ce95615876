#pragma once

#include <climits>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/task.h"
#include "platform/ui/forward.h"

// The scripted steps that a new club goes through on the match screen: messages from the secretary, or only certain
// buttons usable, or a pause. The steps are scene content; the stepper runs while the user's tutorial status is below
// the end of the match tutorial.
class MatchTutorial {
 public:
  MEMBER_ENUM(Sequence, Setup, Begin, Wait, End, Cleanup);

  struct TutorialData {
    std::vector<std::string> Messages;
    std::vector<Ref<Node>> EnableObjects;
    std::vector<Ref<Node>> DisableObjects;
    std::vector<Ref<platform::Button>> HandlingButtons;
    bool HeaderCost = false;
    float WaitTime = 0;

    RECORD(TutorialData, OPTIONAL(Messages, EnableObjects, DisableObjects, HandlingButtons, HeaderCost, WaitTime))
  };

  // The menu type selects the list; the kind of match is not used.
  void Initialize(int match_kind, bool is_result);
  // One step each frame; whether the stepper still runs.
  bool Update(const Ref<Node>& root);
  bool IsRunning() const;
  int StepCount() const { return static_cast<int>(m_TutorialDatas ? m_TutorialDatas->size() : 0); }
  const TutorialData* getNowParam() const;
  void setEnd() { m_Sequence = Sequence::End; }
  Task waitTime(float seconds, std::function<void()> action);
  static void activate(const std::vector<Ref<Node>>& objects, bool active);

  int Step = 0;
  std::vector<TutorialData>* m_MatchTutorialDatas = nullptr;
  std::vector<TutorialData>* m_ResultTutorialDatas = nullptr;

 private:
  void setup(const Ref<Node>& root);
  void beginStep(const Ref<Node>& root);
  void endStep();
  void cleanup();

  int m_TutorialID = INT_MIN;
  Sequence m_Sequence = Sequence::Setup;
  std::vector<TutorialData>* m_TutorialDatas = nullptr;
  std::vector<Ref<platform::Button>> m_SetupDisabledButtons;
  std::vector<std::pair<Ref<platform::Button>, int>> m_endListeners;
};
