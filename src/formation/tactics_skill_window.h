#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/tables/team_skill_tables.h"
#include "model/team_skills.h"
#include "platform/scene/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/task.h"
#include "platform/ui/forward.h"

class Team;

namespace FormationMenu {

// One row of a passive panel: a passive skill or a nationality boost in force, and whose it is.
class PassiveSkillPanelElement : public platform::Component {
 public:
  void Init(const EnabledPassiveSkill& skill);
  void Init(const EnabledNationalityBoostSkill& boost);
  // The name the owner gave him where that shows, else his own, with his playing year.
  static std::string getFootballerNameText(const Ref<Player>& player);

  Ref<platform::Text> e_SkillNameText;
  Ref<platform::Text> e_FootballerNameText;
  Ref<platform::Text> e_InvalidFootballerNumText;

 private:
  void setFootballer(const Ref<Player>& player, int duplicates);

  COMPONENT(PassiveSkillPanelElement, FIELDS(e_SkillNameText, e_FootballerNameText, e_InvalidFootballerNumText))
};

// One side's passive skills and nationality boosts in force, equal ones folded into the strongest.
class PassiveSkillPanel : public platform::Component {
 public:
  using Passives = std::vector<std::shared_ptr<EnabledPassiveSkill>>;
  using Boosts = std::vector<std::shared_ptr<EnabledNationalityBoostSkill>>;

  void Init(bool isMyTeam, const Passives& enabledPassiveSkills, const Boosts& enabledNationalityBoostSkills);
  // The rows to show, in their order; the others lose `enable` and raise the winner's `duplicateCnt`.
  static Passives MergePassives(const Passives& passives);
  static Boosts MergeBoosts(const Boosts& boosts);

  Ref<Node> e_PlayerPanelBgObj;
  Ref<Node> e_EnemyPanelBgObj;
  Ref<platform::Text> e_TitleText;
  Ref<Node> e_ElementRootObj;
  Ref<Node> e_ElementBase;

  COMPONENT(PassiveSkillPanel,
            FIELDS(e_PlayerPanelBgObj, e_EnemyPanelBgObj, e_TitleText, e_ElementRootObj, e_ElementBase))
};

// One row of a tactics panel: the skill in force for one team tactics, and how many it supersedes.
class TacticsSkillPanelElement : public platform::Component {
 public:
  void Init(const EditTacticsSkill& editTacticsSkill, int invalidFootballerNum);

  Ref<platform::Text> e_TacticsTypeText;
  Ref<platform::Text> e_EffectTypeText;
  Ref<platform::Text> e_EffectValueText;
  Ref<platform::Text> e_FootballerNameText;
  Ref<platform::Text> e_InvalidFootballerNumText;

  COMPONENT(TacticsSkillPanelElement, FIELDS(e_TacticsTypeText, e_EffectTypeText, e_EffectValueText,
                                             e_FootballerNameText, e_InvalidFootballerNumText))
};

// The tactics skills of one side and phase, a row for each team tactics.
class TacticsSkillPanel : public platform::Component {
 public:
  static constexpr std::array VIEW_TACTICS_TYPE_LIST = {
      TacticsSkillData::TriggerTacticsType::CENTER_ATTACK, TacticsSkillData::TriggerTacticsType::SIDE_ATTACK,
      TacticsSkillData::TriggerTacticsType::POSSESSION, TacticsSkillData::TriggerTacticsType::COUNTER};

  void Init(TacticsSkillData::TargetTeamType targetTeamType,
            TacticsSkillData::TriggerAttackTurnType triggerAttackTurnType,
            const std::vector<std::shared_ptr<EditTacticsSkill>>& editTacticsSkills);

  Ref<Node> e_PlayerPanelBgObj;
  Ref<Node> e_EnemyPanelBgObj;
  Ref<platform::Text> e_TitleText;
  Ref<Node> e_ElementRootObj;
  Ref<Node> e_ElementBase;

  COMPONENT(TacticsSkillPanel,
            FIELDS(e_PlayerPanelBgObj, e_EnemyPanelBgObj, e_TitleText, e_ElementRootObj, e_ElementBase))
};

// The tactics skills that the shown team's footballers bring, by side and phase, and the passive skills of both
// teams. The screen shows them; it does not choose them.
class TacticsSkillWindow : public platform::Component {
 public:
  static constexpr const char* WINDOW_TEMPLATE = "Common/MenuCommon/TacticsSkillWindow";
  static constexpr std::array VIEW_TACTICS_SKILL_TARGET_TEAM_TYPE_LIST = {
      TacticsSkillData::TargetTeamType::MY_TEAM, TacticsSkillData::TargetTeamType::OPPONENT_TEAM};
  static constexpr std::array VIEW_TACTICS_SKILL_TRIGGER_ATTACK_TURN_TYPE_LIST = {
      TacticsSkillData::TriggerAttackTurnType::OFFENCE, TacticsSkillData::TriggerAttackTurnType::DEFENCE};

  // Made from its template under that parent; null without the template.
  static Ref<TacticsSkillWindow> CreateWindow(const Ref<Node>& parent);

  void Open(const Ref<Team>& targetTeam);
  void Close();
  void OnClickOkButton();
  void OnClickReturnButton();
  void OnClickSkillListButton();
  void OnClickTacticsSkillTabButton(bool isOn);
  void OnClickPassiveSkillTabButton(bool isOn);

  void OnStep() override;

  Ref<Node> e_TacticsSkillScrollWindowObj;
  Ref<platform::ScrollView> e_TacticsSkillScrollRect;
  Ref<Node> e_TacticsSkillPanelRootObj;
  Ref<Node> e_TacticsSkillPanelBase;
  Ref<Node> e_TacticsSkillTextNotFound;
  Ref<platform::Toggle> e_TacticsSkillTabToggle;
  Ref<Node> e_PassiveSkillScrollWindowObj;
  Ref<platform::ScrollView> e_PassiveSkillScrollRect;
  Ref<Node> e_PassiveSkillPanelRootObj;
  Ref<Node> e_PassiveSkillPanelBase;
  Ref<Node> e_PassiveSkillTextNotFound;

 private:
  void init(const Ref<Team>& targetTeam);
  void showPage(bool tactics);

  bool m_isInited = false;

  COMPONENT(TacticsSkillWindow,
            FIELDS(e_TacticsSkillScrollWindowObj, e_TacticsSkillScrollRect, e_TacticsSkillPanelRootObj,
                   e_TacticsSkillPanelBase, e_TacticsSkillTextNotFound, e_TacticsSkillTabToggle,
                   e_PassiveSkillScrollWindowObj, e_PassiveSkillScrollRect, e_PassiveSkillPanelRootObj,
                   e_PassiveSkillPanelBase, e_PassiveSkillTextNotFound),
            HANDLERS(OnClickOkButton, OnClickReturnButton, OnClickSkillListButton, OnClickTacticsSkillTabButton,
                     OnClickPassiveSkillTabButton))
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
