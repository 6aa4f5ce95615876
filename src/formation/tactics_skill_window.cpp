#include "formation/tactics_skill_window.h"

#include <algorithm>

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/skill_tables.h"
#include "masterdata/tables/team_skill_tables.h"
#include "masterdata/text_data.h"
#include "model/opponent_data.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "modes/cup/cup_helper.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/text.h"
#include "ui/back_button_manager.h"

REGISTER_COMPONENT(PassiveSkillPanel);
REGISTER_COMPONENT(FormationMenu::TacticsSkillWindow);
REGISTER_COMPONENT(TacticsSkillChangeEffect);
REGISTER_COMPONENT(TacticsSkillChangeEffectMover);

namespace {

using Tactics = TacticsSkillData;

std::string Text(std::string_view key) { return TextDataManager::Change(key); }

void SetChildText(const Ref<Node>& row, std::string_view child, const std::string& text) {
  if (const Ref<Node> node = row ? row->Find(child) : nullptr)
    if (const auto label = node->Get<platform::Text>()) label->SetText(text);
}

Ref<Node> MakeRow(const Ref<Node>& templ, const Ref<Node>& root) {
  const Ref<Node> row = templ->Clone(root);
  row->SetActive(true);
  return row;
}

}  // namespace

std::string getFootballerNameText(const Ref<Player>& player) {
  if (!player) return {};
  const auto& user = GameStateManager::mUserData.mValue();
  const int user_id = user ? user->user_id : 0, language = user ? user->language_id : 0;
  bool own_name = false;
  if (!player->mUserFootballerName.empty()) {
    if (const auto& helper = player->mHelperData) {
      const auto& owner = helper->other_user;
      own_name = !owner || owner->user_id == user_id ||
                 (owner->helper_user_footballer && !owner->helper_user_footballer->other_user_footballer_name.empty() &&
                  owner->language_id == language);
    } else if (!player->mHisTeam) {
      own_name = true;
    } else {
      const Ref<Team> team = player->mHisTeam;
      own_name = team->mTeamType == TeamDefine::TEAM::PLAYER ||
                 (team->mTeamSource && team->mTeamSource->user && team->mTeamSource->user->language_id == language);
    }
  }
  return Utility::StringFormat(Text("MSG_COMMON_T_PLAYERNAME"), own_name ? player->mUserFootballerName : player->mName,
                               player->mPlayingYear);
}

// Passive skills

PassiveSkillPanel::Passives PassiveSkillPanel::MergePassives(const Passives& passives) {
  Passives strengthening, weakening;
  for (const auto& skill : passives) {
    if (!skill || !skill->passiveSkill) continue;
    if (skill->passiveSkill->target_team_type == PassiveSkillData::TargetTeamType::MY_TEAM)
      strengthening.push_back(skill);
    if (skill->passiveSkill->target_team_type == PassiveSkillData::TargetTeamType::OPPONENT_TEAM)
      weakening.push_back(skill);
  }
  const auto merge = [](Passives& list, bool stronger_is_higher) {
    for (const auto& a : list) {
      for (const auto& b : list) {
        if (a == b || !a->enable || !b->enable || a->applicablePositionId == 0 || b->applicablePositionId == 0 ||
            a->applicablePositionId != b->applicablePositionId) {
          continue;
        }
        const int ga = a->passiveSkill->gain, gb = b->passiveSkill->gain;
        const bool beats = a->passiveSkill->id == b->passiveSkill->id || (stronger_is_higher ? ga > gb : ga < gb) ||
                           (ga == gb && a->trigger_type <= b->trigger_type);
        if (!beats) continue;
        b->enable = false;
        ++a->duplicateCnt;
      }
    }
  };
  merge(strengthening, true);
  merge(weakening, false);
  Passives all = strengthening;
  all.insert(all.end(), weakening.begin(), weakening.end());
  std::ranges::stable_sort(all, [](const auto& a, const auto& b) {
    const auto key = [](const auto& s) {
      return std::tuple(static_cast<int>(s->passiveSkill->target_team_type), s->applicablePositionId,
                        -s->passiveSkill->gain, s->passiveSkill->id);
    };
    return key(a) < key(b);
  });
  std::erase_if(all, [](const auto& skill) { return !skill->enable; });
  return all;
}

PassiveSkillPanel::Boosts PassiveSkillPanel::MergeBoosts(const Boosts& boosts) {
  Boosts all;
  for (const auto& boost : boosts)
    if (boost && boost->nationalityBoostSkill) all.push_back(boost);
  for (const auto& a : all) {
    for (const auto& b : all) {
      if (a == b || !a->enable || !b->enable ||
          a->nationalityBoostSkill->skill_primary_id != b->nationalityBoostSkill->skill_primary_id ||
          b->nationalityBoostSkill->gain > a->nationalityBoostSkill->gain) {
        continue;
      }
      b->enable = false;
      // A second boost of the same footballer is dropped without counting.
      if (!(a->ownedFootballerID == b->ownedFootballerID)) ++a->duplicateCnt;
    }
  }
  std::ranges::stable_sort(all, [](const auto& a, const auto& b) {
    return std::tuple(-a->nationalityBoostSkill->gain, a->nationalityBoostSkill->id) <
           std::tuple(-b->nationalityBoostSkill->gain, b->nationalityBoostSkill->id);
  });
  std::erase_if(all, [](const auto& boost) { return !boost->enable; });
  return all;
}

void PassiveSkillPanel::Init(bool isMyTeam, const Passives& passives, const Boosts& boosts) {
  if (e_TitleText)
    e_TitleText->SetText(Text(isMyTeam ? "MSG_FORMATION_D_TACTICS_PASSIVE_SKILL_MY_TEAM"
                                       : "MSG_FORMATION_D_TACTICS_PASSIVE_SKILL_OPPONENT_TEAM"));
  if (!e_RowTemplate || !e_RowRoot) return;
  e_RowTemplate->SetActive(false);
  for (const Ref<Node>& child : e_RowRoot->Children())
    if (child != e_RowTemplate) child->Destroy();
  const auto invalid = [](int count) {
    return count >= 1 ? Utility::StringFormat(Text("MSG_FORMATION_D_TACTICS_SKILL_INVALID_FOOTBALLER_NUM"), count)
                      : std::string();
  };
  for (const auto& skill : MergePassives(passives)) {
    const Ref<Node> row = MakeRow(e_RowTemplate, e_RowRoot);
    SetChildText(row, "Skill", skill->passiveSkill->name);
    SetChildText(row, "Footballer", getFootballerNameText(skill->player));
    SetChildText(row, "Invalid", invalid(skill->duplicateCnt));
  }
  for (const auto& boost : MergeBoosts(boosts)) {
    const Ref<Node> row = MakeRow(e_RowTemplate, e_RowRoot);
    const auto skill = SkillDataManager::Get(boost->nationalityBoostSkill->id, 0);
    SetChildText(row, "Skill", skill ? skill->name : std::string());
    SetChildText(row, "Footballer", getFootballerNameText(boost->player));
    SetChildText(row, "Invalid", invalid(boost->duplicateCnt));
  }
}

// The window

namespace FormationMenu {

void TacticsSkillWindow::clearClones(const Ref<Node>& root, const Ref<Node>& keep) {
  if (!root) return;
  for (const Ref<Node>& child : root->Children())
    if (child != keep && child != nullptr && child->active()) child->Destroy();
}

void TacticsSkillWindow::Open(const Ref<Team>& team) {
  node()->SetActive(true);
  BackButtonManager::Instance()->AddList(node(), false);
  init(team);
  OnClickTacticsTab(true);
}

void TacticsSkillWindow::Close() {
  BackButtonManager::Instance()->DeleteList(node());
  node()->SetActive(false);
}

void TacticsSkillWindow::OnClickClose() {
  Sound::PlayCancelSE();
  Close();
}

void TacticsSkillWindow::OnStep() {
  BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { OnClickClose(); }));
}

void TacticsSkillWindow::OnClickTacticsTab(bool on) {
  if (!on) return;
  if (e_TacticsPage) e_TacticsPage->SetActive(true);
  if (e_PassivePage) e_PassivePage->SetActive(false);
}

void TacticsSkillWindow::OnClickPassiveTab(bool on) {
  if (!on) return;
  if (e_TacticsPage) e_TacticsPage->SetActive(false);
  if (e_PassivePage) e_PassivePage->SetActive(true);
}

void TacticsSkillWindow::init(const Ref<Team>& team) {
  static constexpr std::pair<Tactics::TargetTeamType, std::array<const char*, 2>> kSides[] = {
      {Tactics::TargetTeamType::MY_TEAM,
       {"MSG_FORMATION_D_TACTICS_SKILL_MY_TEAM_OFFENCE", "MSG_FORMATION_D_TACTICS_SKILL_MY_TEAM_DEFENCE"}},
      {Tactics::TargetTeamType::OPPONENT_TEAM,
       {"MSG_FORMATION_D_TACTICS_SKILL_OPPONENT_TEAM_OFFENCE", "MSG_FORMATION_D_TACTICS_SKILL_OPPONENT_TEAM_DEFENCE"}}};
  static constexpr std::pair<Tactics::TriggerTacticsType, const char*> kTypes[] = {
      {Tactics::TriggerTacticsType::CENTER_ATTACK, "MSG_FORMATION_D_TACTICS_SKILL_TACTICS_TYPE_CENTER_ATTACK"},
      {Tactics::TriggerTacticsType::SIDE_ATTACK, "MSG_FORMATION_D_TACTICS_SKILL_TACTICS_TYPE_SIDE_ATTACK"},
      {Tactics::TriggerTacticsType::POSSESSION, "MSG_FORMATION_D_TACTICS_SKILL_TACTICS_TYPE_POSSESSION"},
      {Tactics::TriggerTacticsType::COUNTER, "MSG_FORMATION_D_TACTICS_SKILL_TACTICS_TYPE_COUNTER"}};
  if (e_HeadingTemplate) e_HeadingTemplate->SetActive(false);
  if (e_RowTemplate) e_RowTemplate->SetActive(false);
  clearClones(e_TacticsRoot, nullptr);
  const auto& list = team ? team->EditTacticsSkillList : decltype(team->EditTacticsSkillList){};
  if (e_TacticsSkillTextNotFound) e_TacticsSkillTextNotFound->SetActive(list.empty());
  for (const auto& [side, titles] : kSides) {
    for (int phase = 0; phase < 2; ++phase) {
      const auto turn = phase == 0 ? Tactics::TriggerAttackTurnType::OFFENCE : Tactics::TriggerAttackTurnType::DEFENCE;
      std::vector<std::shared_ptr<EditTacticsSkill>> entries;
      for (const auto& entry : list) {
        if (entry && entry->tacticsSkill && entry->tacticsSkill->target_team_type == side &&
            entry->tacticsSkill->trigger_attack_turn_type == turn) {
          entries.push_back(entry);
        }
      }
      if (entries.empty() || !e_HeadingTemplate || !e_RowTemplate || !e_TacticsRoot) continue;
      SetChildText(MakeRow(e_HeadingTemplate, e_TacticsRoot), "Title", Text(titles[phase]));
      for (const auto& [type, type_key] : kTypes) {
        std::shared_ptr<EditTacticsSkill> shown;
        int superseded = 0;
        for (const auto& entry : entries) {
          if (entry->tacticsSkill->trigger_tactics_type != type) continue;
          if (!shown && entry->enable) shown = entry;
          if (entry->duplicate) ++superseded;
        }
        if (!shown) continue;
        const Ref<Node> row = MakeRow(e_RowTemplate, e_TacticsRoot);
        SetChildText(row, "Type", Text(type_key));
        const bool add = shown->tacticsSkill->effect_type == Tactics::EffectType::SKILL_RATIO_ADD;
        SetChildText(row, "Effect",
                     Utility::StringFormat(Text(add ? "MSG_FORMATION_D_TACTICS_SKILL_EFFECT_VALUE_SKILL_RATIO_ADD"
                                                    : "MSG_FORMATION_D_TACTICS_SKILL_EFFECT_VALUE_SKILL_RATIO_SUB"),
                                           shown->tacticsSkill->gain));
        SetChildText(row, "Footballer", getFootballerNameText(shown->player));
        SetChildText(row, "Invalid",
                     superseded >= 1 ? Utility::StringFormat(
                                           Text("MSG_FORMATION_D_TACTICS_SKILL_INVALID_FOOTBALLER_NUM"), superseded)
                                     : std::string());
      }
    }
  }

  // Both teams' passive skills, whichever team is shown.
  const auto manager = TeamManager::GetInstance();
  PassiveSkillPanel::Passives passives;
  PassiveSkillPanel::Boosts boosts;
  for (const Ref<Team>& side : {manager->mPlayerTeam, manager->mOpposingTeam}) {
    if (!side) continue;
    passives.insert(passives.end(), side->EnabledPassiveSkillList.begin(), side->EnabledPassiveSkillList.end());
    boosts.insert(boosts.end(), side->EnabledNationalityBoostSkillList.begin(),
                  side->EnabledNationalityBoostSkillList.end());
  }
  for (auto& skill : passives) skill->enable = true, skill->duplicateCnt = 0;
  for (auto& boost : boosts) boost->enable = true, boost->duplicateCnt = 0;
  if (e_PassivePanelTemplate) e_PassivePanelTemplate->SetActive(false);
  clearClones(e_PassiveRoot, nullptr);
  if (e_PassiveSkillTextNotFound) e_PassiveSkillTextNotFound->SetActive(passives.empty() && boosts.empty());
  for (const bool mine : {true, false}) {
    PassiveSkillPanel::Passives side_passives;
    PassiveSkillPanel::Boosts side_boosts;
    std::ranges::copy_if(passives, std::back_inserter(side_passives),
                         [&](const auto& s) { return s->isPlayerTeam == mine; });
    std::ranges::copy_if(boosts, std::back_inserter(side_boosts),
                         [&](const auto& b) { return b->isPlayerTeam == mine; });
    if ((side_passives.empty() && side_boosts.empty()) || !e_PassivePanelTemplate || !e_PassiveRoot) continue;
    const Ref<Node> panel = MakeRow(e_PassivePanelTemplate, e_PassiveRoot);
    if (const auto passive_panel = panel->Get<PassiveSkillPanel>())
      passive_panel->Init(mine, side_passives, side_boosts);
  }
}

}  // namespace FormationMenu

// The change effect

void TacticsSkillChangeEffectMover::SetPosObject(const Ref<Node>& startPosObj, const Ref<Node>& endPosObj) {
  m_startPosObj = startPosObj;
  m_endPosObj = endPosObj;
  place();
}

void TacticsSkillChangeEffectMover::place() {
  if (!m_startPosObj || !m_endPosObj) return;
  const Vec3 start = m_startPosObj->Position();
  node()->SetPosition(start + (m_endPosObj->Position() - start) * m_animPos);
}

void TacticsSkillChangeEffect::PlayFireAnimation(const Ref<Node>& startPosObj, const Ref<Node>& endPosObj) {
  if (!m_fireAnimatorObj) return;
  const Ref<Node> flame = m_fireAnimatorObj->Clone(node());
  flame->SetActive(true);
  if (const auto mover = flame->Get<TacticsSkillChangeEffectMover>()) mover->SetPosObject(startPosObj, endPosObj);
  const Ref<platform::Animator> animator = flame->Get<platform::Animator>();
  if (animator) animator->Play(START_ANIM_CLIP_NAME, 0.f);
  StartTask(waitFlame(flame, animator));
  if (m_loopAnimatorObj && endPosObj) m_loopAnimatorObj->SetPosition(endPosObj->Position());
  m_firstFireAnimator = animator;
}

platform::Task TacticsSkillChangeEffect::waitFlame(Ref<Node> flame, Ref<platform::Animator> animator) {
  while (flame && animator && !flame->IsBeingDestroyed()) {
    if (animator->IsIn(END_ANIM_CLIP_NAME)) {
      flame->DestroyNow();
      PlayLoopAnimation();
      co_return;
    }
    co_await platform::NextFrame();
  }
}

void TacticsSkillChangeEffect::PlayLoopAnimation() {
  if (!m_loopAnimatorObj || m_loopAnimatorObj->active()) return;
  m_loopAnimatorObj->SetActive(true);
  if (const auto animator = m_loopAnimatorObj->Get<platform::Animator>()) animator->Play(LOOP_ANIM_CLIP_NAME, 0.f);
}

void TacticsSkillChangeEffect::StopAllAnimation() {
  // Every flame made by a flight: all children but the first and the two templates, from the last one back.
  for (int i = node()->ChildCount() - 1; i > 0; --i) {
    const Ref<Node> child = node()->Child(i);
    if (child != m_fireAnimatorObj && child != m_loopAnimatorObj) child->DestroyNow();
  }
  if (m_fireAnimatorObj) m_fireAnimatorObj->SetActive(false);
  if (m_loopAnimatorObj) m_loopAnimatorObj->SetActive(false);
  m_firstFireAnimator = nullptr;
}
