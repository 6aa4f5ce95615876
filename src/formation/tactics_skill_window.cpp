/*
 * Fills the window that lists one team's tactics skills on one page and both teams' passive skills
 * and nationality boosts on another, and runs a flame effect. Open shows the window, picks the
 * tactics page and calls init, which sorts the model's records into panels; the panels pick the
 * rows and the rows write their texts. Panels and rows are copies of hidden templates, cleared and
 * made again at each opening. Folding passives and boosts writes to records shared with the teams,
 * so init resets those first. The effect classes at the end work apart from the window.
 */
#include "formation/tactics_skill_window.h"

#include <algorithm>

#include "core/sound.h"
#include "core/utility.h"
#include "home/help/help_window_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/skill_tables.h"
#include "masterdata/tables/team_skill_tables.h"
#include "masterdata/text_data.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/scene/layout.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/if_present.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/back_button_manager.h"
#include "ui/controls/profile_info.h"

REGISTER_COMPONENT(FormationMenu::PassiveSkillPanelElement);
REGISTER_COMPONENT(FormationMenu::PassiveSkillPanel);
REGISTER_COMPONENT(FormationMenu::TacticsSkillPanelElement);
REGISTER_COMPONENT(FormationMenu::TacticsSkillPanel);
REGISTER_COMPONENT(FormationMenu::TacticsSkillWindow);
REGISTER_COMPONENT(TacticsSkillChangeEffect);
REGISTER_COMPONENT(TacticsSkillChangeEffectMover);

namespace FormationMenu {
namespace {

using Tactics = TacticsSkillData;

std::string Text(std::string_view key) { return TextDataManager::Change(key); }

// Empty for 0, so a row that has nothing folded into it shows no number.
std::string InvalidFootballerNum(int count) {
  return count >= 1 ? Utility::StringFormat(Text("MSG_FORMATION_D_TACTICS_SKILL_INVALID_FOOTBALLER_NUM"), count)
                    : std::string();
}

// A shown copy of the hidden template, under the root.
template <class T>
Ref<T> MakeFrom(const Ref<Node>& templ, const Ref<Node>& root) {
  // Callers test the result, so a missing template or root simply leaves the rows out.
  if (!templ || !root) return nullptr;
  const Ref<Node> made = templ->Clone(root);
  // RemoveMade keeps the template hidden, so the copy has to be switched on.
  made->SetActive(true);
  return made->Get<T>();
}

// Every shown object under the root but the template.
void RemoveMade(const Ref<Node>& root, const Ref<Node>& templ) {
  if (templ) templ->SetActive(false);
  if (!root) return;
  // MakeFrom shows its copies, so a hidden child is taken as not one of them and stays.
  for (const Ref<Node>& child : root->Children())
    if (child && child != templ && child->active()) child->Destroy();
}

const char* TacticsTypeKey(Tactics::TriggerTacticsType type) {
  switch (type) {
    case Tactics::TriggerTacticsType::COUNTER:
      return "MSG_FORMATION_D_TACTICS_SKILL_TACTICS_TYPE_COUNTER";
    case Tactics::TriggerTacticsType::POSSESSION:
      return "MSG_FORMATION_D_TACTICS_SKILL_TACTICS_TYPE_POSSESSION";
    case Tactics::TriggerTacticsType::CENTER_ATTACK:
      return "MSG_FORMATION_D_TACTICS_SKILL_TACTICS_TYPE_CENTER_ATTACK";
    case Tactics::TriggerTacticsType::SIDE_ATTACK:
      return "MSG_FORMATION_D_TACTICS_SKILL_TACTICS_TYPE_SIDE_ATTACK";
    default:
      // The row then keeps the type text that its template came with.
      return nullptr;
  }
}

// Called once the texts or rows of a node are in place, since its size depends on them.
void Rebuild(const Ref<Node>& node) {
  if (node) platform::RebuildLayout(node);
}

}  // namespace

// Passive skills

// A name that a user gave him only where the user can read it (the squad lists' rule).
std::string PassiveSkillPanelElement::getFootballerNameText(const Ref<Player>& player) {
  return player ? ProfileInfo::ShownName(*player) : std::string();
}

// The part that both kinds of row share. Both Init methods set the skill name before calling it,
// so the rebuild here covers all three texts.
void PassiveSkillPanelElement::setFootballer(const Ref<Player>& player, int duplicates) {
  SetText(e_FootballerNameText, getFootballerNameText(player));
  SetText(e_InvalidFootballerNumText, InvalidFootballerNum(duplicates));
  Rebuild(node());
}

void PassiveSkillPanelElement::Init(const EnabledPassiveSkill& skill) {
  SetText(e_SkillNameText, skill.passiveSkill ? skill.passiveSkill->name : std::string());
  setFootballer(skill.player, skill.duplicateCnt);
}

// The name is looked up in the skill table under the boost's own id; if nothing is found the name
// is left empty and the row still shows the footballer.
void PassiveSkillPanelElement::Init(const EnabledNationalityBoostSkill& boost) {
  const auto skill = boost.nationalityBoostSkill ? SkillDataManager::Get(boost.nationalityBoostSkill->id, 0) : nullptr;
  SetText(e_SkillNameText, skill ? skill->name : std::string());
  setFootballer(boost.player, boost.duplicateCnt);
}

// Folds passives that act on the same position and the same side, so that the best one stays. The
// records are shared: losers get enable = false and the winner's duplicateCnt goes up by one for
// each it beats, so the caller must have set enable to true and the count to 0 beforehand. Entries
// without a skill, or aimed at neither side, are dropped.
PassiveSkillPanel::Passives PassiveSkillPanel::MergePassives(const Passives& passives) {
  Passives strengthening, weakening;
  for (const auto& skill : passives) {
    if (!skill || !skill->passiveSkill) continue;
    if (skill->passiveSkill->target_team_type == PassiveSkillData::TargetTeamType::MY_TEAM)
      strengthening.push_back(skill);
    if (skill->passiveSkill->target_team_type == PassiveSkillData::TargetTeamType::OPPONENT_TEAM)
      weakening.push_back(skill);
  }
  // Goes through every ordered pair, so a strong skill late in the list still beats an earlier
  // one. With gains 10, 7 and 7 on one position of the strengthening list, the 10 turns both 7s
  // off and ends with a count of 2; the 7s are then skipped for being off.
  const auto merge = [](Passives& list, bool stronger_is_higher) {
    for (const auto& a : list) {
      for (const auto& b : list) {
        // Position 0 takes no part: such a skill neither folds others nor is folded.
        if (a == b || !a->enable || !b->enable || a->applicablePositionId == 0 || b->applicablePositionId == 0 ||
            a->applicablePositionId != b->applicablePositionId) {
          continue;
        }
        const int ga = a->passiveSkill->gain, gb = b->passiveSkill->gain;
        // Between equal skill ids the list order decides. Otherwise the better gain wins, higher
        // for strengthening and lower for weakening, where -10 beats -5. Equal gains go to the
        // lower trigger_type, and to the earlier entry if that is equal too.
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
  // Rows go by side, then position, then gain from high to low, then id; the gain is negated to
  // turn the ascending sort around.
  std::ranges::stable_sort(all, [](const auto& a, const auto& b) {
    const auto key = [](const auto& s) {
      return std::tuple(static_cast<int>(s->passiveSkill->target_team_type), s->applicablePositionId,
                        -s->passiveSkill->gain, s->passiveSkill->id);
    };
    return key(a) < key(b);
  });
  // Losers leave just the returned list; their records stay with the team, with enable off.
  std::erase_if(all, [](const auto& skill) { return !skill->enable; });
  return all;
}

// Folds boosts that share a skill_primary_id into the one with the highest gain, or the earlier
// one on a tie. With gains 3 and 5, the 3 can't remove the 5, and then the 5 removes the 3. Unlike
// with passives, the position plays no part.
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

void PassiveSkillPanel::Init(bool isMyTeam, const Passives& enabledPassiveSkills,
                             const Boosts& enabledNationalityBoostSkills) {
  if (e_PlayerPanelBgObj) e_PlayerPanelBgObj->SetActive(isMyTeam);
  if (e_EnemyPanelBgObj) e_EnemyPanelBgObj->SetActive(!isMyTeam);
  SetText(e_TitleText, Text(isMyTeam ? "MSG_FORMATION_D_TACTICS_PASSIVE_SKILL_MY_TEAM"
                                     : "MSG_FORMATION_D_TACTICS_PASSIVE_SKILL_OPPONENT_TEAM"));
  // Old rows go before new ones are made, since RemoveMade can't tell them apart. Passives come
  // first and boosts after them, both from the same row template.
  RemoveMade(e_ElementRootObj, e_ElementBase);
  for (const auto& skill : MergePassives(enabledPassiveSkills))
    if (const auto row = MakeFrom<PassiveSkillPanelElement>(e_ElementBase, e_ElementRootObj)) row->Init(*skill);
  for (const auto& boost : MergeBoosts(enabledNationalityBoostSkills))
    if (const auto row = MakeFrom<PassiveSkillPanelElement>(e_ElementBase, e_ElementRootObj)) row->Init(*boost);
  Rebuild(node());
}

// Tactics skills

void TacticsSkillPanelElement::Init(const EditTacticsSkill& editTacticsSkill, int invalidFootballerNum) {
  if (const auto& skill = editTacticsSkill.tacticsSkill) {
    if (const char* key = TacticsTypeKey(skill->trigger_tactics_type)) SetText(e_TacticsTypeText, Text(key));
    // Only the two ratio effects write the effect texts; with another effect type they stay as the
    // template has them. The gain is passed as stored in both cases, and the chosen text says
    // whether it adds or subtracts.
    const bool add = skill->effect_type == Tactics::EffectType::SKILL_RATIO_ADD;
    if (add || skill->effect_type == Tactics::EffectType::SKILL_RATIO_SUB) {
      SetText(e_EffectTypeText, Text("MSG_FORMATION_D_TACTICS_SKILL_EFFECT_TYPE_SKILL_RATIO"));
      SetText(e_EffectValueText,
              Utility::StringFormat(Text(add ? "MSG_FORMATION_D_TACTICS_SKILL_EFFECT_VALUE_SKILL_RATIO_ADD"
                                             : "MSG_FORMATION_D_TACTICS_SKILL_EFFECT_VALUE_SKILL_RATIO_SUB"),
                                    skill->gain));
    }
  }
  SetText(e_FootballerNameText, PassiveSkillPanelElement::getFootballerNameText(editTacticsSkill.player));
  SetText(e_InvalidFootballerNumText, InvalidFootballerNum(invalidFootballerNum));
  Rebuild(node());
}

// Makes at most one row for each tactics type, in the fixed order of VIEW_TACTICS_TYPE_LIST. Here
// enable and duplicate are read and not worked out, so they have to be settled before the window
// opens.
void TacticsSkillPanel::Init(Tactics::TargetTeamType targetTeamType,
                             Tactics::TriggerAttackTurnType triggerAttackTurnType,
                             const std::vector<std::shared_ptr<EditTacticsSkill>>& editTacticsSkills) {
  const bool mine = targetTeamType == Tactics::TargetTeamType::MY_TEAM;
  const bool offence = triggerAttackTurnType == Tactics::TriggerAttackTurnType::OFFENCE;
  if (e_PlayerPanelBgObj) e_PlayerPanelBgObj->SetActive(mine);
  if (e_EnemyPanelBgObj) e_EnemyPanelBgObj->SetActive(targetTeamType == Tactics::TargetTeamType::OPPONENT_TEAM);
  SetText(e_TitleText, Text(mine ? (offence ? "MSG_FORMATION_D_TACTICS_SKILL_MY_TEAM_OFFENCE"
                                            : "MSG_FORMATION_D_TACTICS_SKILL_MY_TEAM_DEFENCE")
                                 : (offence ? "MSG_FORMATION_D_TACTICS_SKILL_OPPONENT_TEAM_OFFENCE"
                                            : "MSG_FORMATION_D_TACTICS_SKILL_OPPONENT_TEAM_DEFENCE")));
  RemoveMade(e_ElementRootObj, e_ElementBase);
  for (const Tactics::TriggerTacticsType type : VIEW_TACTICS_TYPE_LIST) {
    std::shared_ptr<EditTacticsSkill> shown;
    // Counts the type's entries flagged duplicate, whichever one is shown: one enabled entry and
    // two flagged ones give a single row with 2.
    int superseded = 0, found = 0;
    for (const auto& entry : editTacticsSkills) {
      if (!entry || !entry->tacticsSkill || entry->tacticsSkill->trigger_tactics_type != type) continue;
      ++found;
      // The first enabled entry wins; later ones are not compared with it.
      if (!shown && entry->enable) shown = entry;
      if (entry->duplicate) ++superseded;
    }
    // A type whose entries are all off gets no row, however many duplicates it has.
    if (found == 0 || !shown) continue;
    if (const auto row = MakeFrom<TacticsSkillPanelElement>(e_ElementBase, e_ElementRootObj))
      row->Init(*shown, superseded);
  }
  Rebuild(node());
}

// The window

Ref<TacticsSkillWindow> TacticsSkillWindow::CreateWindow(const Ref<Node>& parent) {
  const Ref<Node> window = platform::Instantiate(WINDOW_TEMPLATE, parent);
  return window ? window->Get<TacticsSkillWindow>() : nullptr;
}

// m_isInited stays false until the end, so that choosing the first page here plays no sound while
// later tab clicks do. AddList is paired with DeleteList in Close, which is why both the OK and
// the return button go through Close.
void TacticsSkillWindow::Open(const Ref<Team>& targetTeam) {
  m_isInited = false;
  node()->SetActive(true);
  BackButtonManager::Instance()->AddList(node(), false);
  if (e_TacticsSkillTabToggle) e_TacticsSkillTabToggle->SetOnSilently(true);
  // Called directly, so the tactics page is chosen even if there is no toggle.
  OnClickTacticsSkillTabButton(true);
  init(targetTeam);
  m_isInited = true;
}

void TacticsSkillWindow::Close() {
  BackButtonManager::Instance()->DeleteList(node());
  node()->SetActive(false);
}

void TacticsSkillWindow::OnClickOkButton() {
  Sound::PlayDecideSE();
  Close();
}

void TacticsSkillWindow::OnClickReturnButton() {
  Sound::PlayCancelSE();
  Close();
}

// Opens the help window at the menu id kept in the constant table. That runs as a task, and this
// window is not closed for it.
void TacticsSkillWindow::OnClickSkillListButton() {
  StartTask(HelpWindowManager::mInstance()->Open(GameConstantDataManager::Get("HELP_MENU_ID_TACTICS")->intValue));
}

// The back button acts as the return button, cancel sound included.
void TacticsSkillWindow::OnStep() {
  BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { OnClickReturnButton(); }));
}

// Both pages are switched together, so that one shows at a time.
void TacticsSkillWindow::showPage(bool tactics) {
  if (m_isInited) Sound::PlayDecideSE();
  if (e_TacticsSkillScrollWindowObj) e_TacticsSkillScrollWindowObj->SetActive(tactics);
  if (e_PassiveSkillScrollWindowObj) e_PassiveSkillScrollWindowObj->SetActive(!tactics);
}

// A call with false, for a tab being left, is ignored; reacting to it too would switch the page
// and play the sound twice.
void TacticsSkillWindow::OnClickTacticsSkillTabButton(bool isOn) {
  if (isOn) showPage(true);
}

void TacticsSkillWindow::OnClickPassiveSkillTabButton(bool isOn) {
  if (isOn) showPage(false);
}

void TacticsSkillWindow::init(const Ref<Team>& targetTeam) {
  // The tactics of the team on show, a panel for each side and phase that has any.
  RemoveMade(e_TacticsSkillPanelRootObj, e_TacticsSkillPanelBase);
  // An empty list that outlives the call lets the next line bind a reference in both cases,
  // without copying the team's list.
  static const std::vector<std::shared_ptr<EditTacticsSkill>> kNone;
  const auto& list = targetTeam ? targetTeam->EditTacticsSkillList : kNone;
  if (e_TacticsSkillTextNotFound) e_TacticsSkillTextNotFound->SetActive(list.empty());
  // Gives up to four panels, own side first and offence before defence; a pair without entries is
  // skipped.
  for (const Tactics::TargetTeamType side : VIEW_TACTICS_SKILL_TARGET_TEAM_TYPE_LIST) {
    for (const Tactics::TriggerAttackTurnType turn : VIEW_TACTICS_SKILL_TRIGGER_ATTACK_TURN_TYPE_LIST) {
      std::vector<std::shared_ptr<EditTacticsSkill>> entries;
      std::ranges::copy_if(list, std::back_inserter(entries), [&](const auto& entry) {
        return entry && entry->tacticsSkill && entry->tacticsSkill->target_team_type == side &&
               entry->tacticsSkill->trigger_attack_turn_type == turn;
      });
      if (entries.empty()) continue;
      if (const auto panel = MakeFrom<TacticsSkillPanel>(e_TacticsSkillPanelBase, e_TacticsSkillPanelRootObj))
        panel->Init(side, turn, entries);
    }
  }
  // The new panels change the height of the content, so the layout is rebuilt before the scroll
  // position is set.
  if (e_TacticsSkillPanelRootObj) Rebuild(e_TacticsSkillPanelRootObj->parent());
  if (e_TacticsSkillScrollRect) e_TacticsSkillScrollRect->SetNormalizedY(1);

  // Both teams' passive skills, whichever team is shown. The records are folded anew at each opening.
  const auto manager = TeamManager::GetInstance();
  PassiveSkillPanel::Passives passives;
  PassiveSkillPanel::Boosts boosts;
  for (const Ref<Team>& side : {manager->mPlayerTeam, manager->mOpposingTeam}) {
    if (!side) continue;
    passives.insert(passives.end(), side->EnabledPassiveSkillList.begin(), side->EnabledPassiveSkillList.end());
    boosts.insert(boosts.end(), side->EnabledNationalityBoostSkillList.begin(),
                  side->EnabledNationalityBoostSkillList.end());
  }
  // Nulls go first, because the loops below use the records without a test.
  std::erase(passives, nullptr);
  std::erase(boosts, nullptr);
  // MergePassives and MergeBoosts leave losers switched off in the teams' own records. Without
  // this reset, a skill beaten at one opening would stay hidden at the next, even if its rival had
  // gone.
  for (auto& skill : passives) skill->enable = true, skill->duplicateCnt = 0;
  for (auto& boost : boosts) boost->enable = true, boost->duplicateCnt = 0;
  RemoveMade(e_PassiveSkillPanelRootObj, e_PassiveSkillPanelBase);
  if (e_PassiveSkillTextNotFound) e_PassiveSkillTextNotFound->SetActive(passives.empty() && boosts.empty());
  // Split by whose skill it is, not by whom it acts on: one panel can hold skills aimed at its own
  // team and skills aimed at the other.
  for (const bool mine : {true, false}) {
    PassiveSkillPanel::Passives side_passives;
    PassiveSkillPanel::Boosts side_boosts;
    std::ranges::copy_if(passives, std::back_inserter(side_passives),
                         [&](const auto& skill) { return skill->isPlayerTeam == mine; });
    std::ranges::copy_if(boosts, std::back_inserter(side_boosts),
                         [&](const auto& boost) { return boost->isPlayerTeam == mine; });
    if (side_passives.empty() && side_boosts.empty()) continue;
    if (const auto panel = MakeFrom<PassiveSkillPanel>(e_PassiveSkillPanelBase, e_PassiveSkillPanelRootObj))
      panel->Init(mine, side_passives, side_boosts);
  }
  if (e_PassiveSkillPanelRootObj) Rebuild(e_PassiveSkillPanelRootObj->parent());
  if (e_PassiveSkillScrollRect) e_PassiveSkillScrollRect->SetNormalizedY(1);
  Rebuild(node());
}

}  // namespace FormationMenu

// The change effect

void TacticsSkillChangeEffectMover::SetPosObject(const Ref<Node>& startPosObj, const Ref<Node>& endPosObj) {
  m_startPosObj = startPosObj;
  m_endPosObj = endPosObj;
  // Placed at once, so the flame does not sit at the template's spot until the next OnLateStep.
  place();
}

// Both ends are read anew each time, so the flame follows objects that move. Each axis has its own
// progress: from x 100 to x 300, an m_animPos.x of 0.25 gives 100 + 200 * 0.25 = 150, whatever y
// is doing.
void TacticsSkillChangeEffectMover::place() {
  if (!m_startPosObj || !m_endPosObj) return;
  const Vec3 start = m_startPosObj->Position();
  node()->SetPosition(start + (m_endPosObj->Position() - start) * m_animPos);
}

// Sends off a new copy of the flame each time, so several can fly at once, each followed by its
// own waitFlame task. Without a flame template nothing plays, the loop effect included.
void TacticsSkillChangeEffect::PlayFireAnimation(const Ref<Node>& startPosObj, const Ref<Node>& endPosObj) {
  if (!m_fireAnimatorObj) return;
  const Ref<Node> flame = m_fireAnimatorObj->Clone(node());
  flame->SetActive(true);
  if (const auto mover = flame->Get<TacticsSkillChangeEffectMover>()) mover->SetPosObject(startPosObj, endPosObj);
  const Ref<platform::Animator> animator = flame->Get<platform::Animator>();
  if (animator) animator->Play(START_ANIM_CLIP_NAME, 0.f);
  StartTask(waitFlame(flame, animator));
  // Moved to the target ahead of the landing, so that waitFlame only has to switch it on.
  if (m_loopAnimatorObj && endPosObj) m_loopAnimatorObj->SetPosition(endPosObj->Position());
  m_firstFireAnimator = animator;
}

// Looks once a frame for the end state, then replaces the flame with the loop effect. If
// StopAllAnimation destroys the flame first, the task ends without lighting the loop. The
// arguments are taken by value because the task outlives the call that started it.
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

// Leaves a running loop alone, so a second flame that lands does not start it from 0 again.
void TacticsSkillChangeEffect::PlayLoopAnimation() {
  if (!m_loopAnimatorObj || m_loopAnimatorObj->active()) return;
  m_loopAnimatorObj->SetActive(true);
  if (const auto animator = m_loopAnimatorObj->Get<platform::Animator>()) animator->Play(LOOP_ANIM_CLIP_NAME, 0.f);
}

void TacticsSkillChangeEffect::StopAllAnimation() {
  // Every flame made by a flight: all children but the first and the two templates, from the last one back.
  for (int i = node()->ChildCount() - 1; i > 0; --i) {
    // Going down, a removal shifts only indices already passed. With templates at 1 and 2 and
    // flames at 3 and 4, child 4 goes first and then 3.
    const Ref<Node> child = node()->Child(i);
    if (child != m_fireAnimatorObj && child != m_loopAnimatorObj) child->DestroyNow();
  }
  // OnWake comes through here too, so both templates are hidden before the first flight.
  if (m_fireAnimatorObj) m_fireAnimatorObj->SetActive(false);
  if (m_loopAnimatorObj) m_loopAnimatorObj->SetActive(false);
  m_firstFireAnimator = nullptr;
}
