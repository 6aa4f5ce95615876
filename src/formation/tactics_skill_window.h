#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/team_skills.h"
#include "platform/scene/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/task.h"
#include "platform/ui/forward.h"

class Team;

// The footballer's name as the tactics and passive lists show it: the one his owner gave him where that shows.
std::string getFootballerNameText(const Ref<Player>& player);

// One side's passive skills and nationality boosts in force, equal ones folded into the strongest.
class PassiveSkillPanel : public platform::Component {
 public:
  using Passives = std::vector<std::shared_ptr<EnabledPassiveSkill>>;
  using Boosts = std::vector<std::shared_ptr<EnabledNationalityBoostSkill>>;

  void Init(bool isMyTeam, const Passives& passives, const Boosts& boosts);
  // The rows to show, in their order; the others lose `enable` and raise the winner's `duplicateCnt`.
  static Passives MergePassives(const Passives& passives);
  static Boosts MergeBoosts(const Boosts& boosts);

  Ref<platform::Text> e_TitleText;
  Ref<Node> e_RowTemplate;
  Ref<Node> e_RowRoot;

  COMPONENT(PassiveSkillPanel, FIELDS(e_TitleText, e_RowTemplate, e_RowRoot))
};

namespace FormationMenu {

// The tactics skills that the shown team's footballers bring, by side and phase, and the passive skills of both
// teams. The screen shows them; it does not choose them.
class TacticsSkillWindow : public platform::Component {
 public:
  void Open(const Ref<Team>& team);
  void Close();
  void OnClickClose();
  void OnClickTacticsTab(bool on);
  void OnClickPassiveTab(bool on);

  void OnStep() override;

  Ref<Node> e_TacticsPage;
  Ref<Node> e_PassivePage;
  Ref<Node> e_TacticsRoot;
  Ref<Node> e_HeadingTemplate;
  Ref<Node> e_RowTemplate;
  Ref<Node> e_TacticsSkillTextNotFound;
  Ref<Node> e_PassiveRoot;
  Ref<Node> e_PassivePanelTemplate;
  Ref<Node> e_PassiveSkillTextNotFound;

 private:
  void init(const Ref<Team>& team);
  static void clearClones(const Ref<Node>& root, const Ref<Node>& keep);

  COMPONENT(TacticsSkillWindow,
            FIELDS(e_TacticsPage, e_PassivePage, e_TacticsRoot, e_HeadingTemplate, e_RowTemplate,
                   e_TacticsSkillTextNotFound, e_PassiveRoot, e_PassivePanelTemplate, e_PassiveSkillTextNotFound),
            HANDLERS(OnClickClose, OnClickTacticsTab, OnClickPassiveTab))
};

}  // namespace FormationMenu

// The flame that flies from the footballer who changed the tactics to the tactics button, which then glows.
// Carries a flying flame from one object to another; its animation drives the progress on each axis.
class TacticsSkillChangeEffectMover : public platform::Component {
 public:
  void SetPosObject(const Ref<Node>& startPosObj, const Ref<Node>& endPosObj);
  void OnLateStep() override { place(); }

  Ref<Node> m_startPosObj;
  Ref<Node> m_endPosObj;
  Vec3 m_animPos{0, 0, 0};

 private:
  void place();

  COMPONENT(TacticsSkillChangeEffectMover, OPTIONAL(m_startPosObj, m_endPosObj, m_animPos))
};

// A flame that flies from a footballer's card to the tactics skill button, and then the button's loop effect.
class TacticsSkillChangeEffect : public platform::Component {
 public:
  static constexpr const char* START_ANIM_CLIP_NAME = "start";
  static constexpr const char* END_ANIM_CLIP_NAME = "end";
  static constexpr const char* LOOP_ANIM_CLIP_NAME = "loop";

  void PlayFireAnimation(const Ref<Node>& startPosObj, const Ref<Node>& endPosObj);
  void PlayLoopAnimation();
  void StopAllAnimation();

  void OnWake() override { StopAllAnimation(); }

  // The flame's template, with the states "start" and "end" and a mover, and the loop effect with "loop".
  Ref<Node> m_fireAnimatorObj;
  Ref<Node> m_loopAnimatorObj;

 private:
  platform::Task waitFlame(Ref<Node> flame, Ref<platform::Animator> animator);

  Ref<platform::Animator> m_firstFireAnimator;

  COMPONENT(TacticsSkillChangeEffect, FIELDS(m_fireAnimatorObj, m_loopAnimatorObj))
};
