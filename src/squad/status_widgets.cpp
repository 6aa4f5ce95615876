/*
 * Fills a status view with row labels, numbers and skill names. StatusSet holds the ability rows
 * for field players and keepers, and LabelSet writes their labels, then the skill labels, into
 * numbered children. ParameterLabel picks the texts of one row and hands them to a ParamSet, which
 * finds the cell by id and lets its ParamNumber draw it. In a comparison the arrow's direction and
 * scale are stored first and drawn by the SetNumber that follows. A ParamSet has no cells until
 * its OnWake has run.
 */
#include "squad/status_widgets.h"

#include <array>
#include <cmath>

#include "core/utility.h"
#include "masterdata/text_data.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/passive_skill.h"
#include "model/player.h"
#include "model/team_define.h"
#include "platform/base/format.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(StatusSet);
REGISTER_COMPONENT(LabelSet);
REGISTER_COMPONENT(ParamNumber);
REGISTER_COMPONENT(ParamSet);
REGISTER_COMPONENT(ParameterLabel);

namespace {

using Param = PlayerParameter::StatusParameter;
using Label = PlayerInformationText::StatusLabel;

// A bonus of Param::Invalid marks a value that has none, as for Mental and Captaincy; SetUp then
// passes an empty bonus text.
struct ValueAndBonus {
  Param value;
  Param bonus;
};

// By status label 0 to 18: where the value and its bonus stand in the parameter texts.
constexpr std::array<ValueAndBonus, 19> kList = {{
    {Param::Kick, Param::KickBonus},           {Param::KickAccuracy, Param::KickAccuracyBonus},
    {Param::Header, Param::HeaderBonus},       {Param::Speed, Param::SpeedBonus},
    {Param::Agilty, Param::AgilityBonus},      {Param::Assist, Param::AssistBonus},
    {Param::Control, Param::ControlBonus},     {Param::Vision, Param::VisionBonus},
    {Param::Tackle, Param::TackleBonus},       {Param::Jump, Param::JumpBonus},
    {Param::Saving, Param::SavingBonus},       {Param::Positioning, Param::PositioningBonus},
    {Param::Reaction, Param::ReactionBonus},   {Param::Coarching, Param::CoarchingBonus},
    {Param::Mental, Param::Invalid},           {Param::Captaincy, Param::Invalid},
    {Param::Toughness, Param::ToughnessBonus}, {Param::Stamina, Param::StaminaBonus},
    {Param::Defense, Param::DefenseBonus},
}};

std::string Numbered(const char* pattern, int i) { return platform::Format(pattern, i); }

bool IsFieldPlayer(const Player& player) { return player.node()->tag == TeamDefine::FIELD_PLAYER_TAG; }

// -1 when the footballer has no such value.
int ValueOf(const Player& player, Param kind) {
  // The tag comes first: only a footballer tagged as a field player who also has a FieldPlayer
  // gives field values. So Kick is -1 for a keeper and Saving is -1 for a field player, while
  // Toughness, Mental and Captaincy are read for both.
  const auto field = player.Get<FieldPlayer>();
  const auto keeper = player.Get<GoalKeeper>();
  const bool is_field = IsFieldPlayer(player) && field;
  switch (kind) {
    case Param::Kick:
      return is_field ? field->mShotPower : -1;
    case Param::KickAccuracy:
      return is_field ? field->mShotAccuracy : -1;
    case Param::Header:
      return is_field ? field->mHeader : -1;
    case Param::Speed:
      return is_field ? field->mSpeed : -1;
    case Param::Stamina:
      return is_field ? field->mStamina : -1;
    case Param::Agilty:
      return is_field ? field->mAgility : -1;
    case Param::Assist:
      return is_field ? field->mAssist : -1;
    case Param::Control:
      return is_field ? field->mControl : -1;
    case Param::Vision:
      return is_field ? field->mVision : -1;
    case Param::Tackle:
      return is_field ? field->mTackle : -1;
    case Param::Defense:
      return is_field ? field->mDefense : -1;
    case Param::Toughness:
      if (is_field) return field->mToughness;
      return keeper ? keeper->mToughness : -1;
    case Param::Jump:
      return !is_field && keeper ? keeper->mJump : -1;
    case Param::Saving:
      return !is_field && keeper ? keeper->mSaving : -1;
    case Param::Positioning:
      return !is_field && keeper ? keeper->mPositioning : -1;
    case Param::Reaction:
      return !is_field && keeper ? keeper->mReaction : -1;
    case Param::Coarching:
      return !is_field && keeper ? keeper->mCoarching : -1;
    case Param::Mental:
      return player.mMental;
    case Param::Captaincy:
      return player.mCaptaincy;
    default:
      return 0;
  }
}

// Sets the sign instead of toggling it, so a repeated call changes nothing: x = 1 with negative
// true becomes -1 and then stays -1.
void SignedX(Vec3& scale, bool negative) {
  if ((scale.x < 0) != negative) scale.x = -scale.x;
}

}  // namespace

// Rows

StatusSet::StatusSet()
    : m_fieldList(PlayerParameterDefine::FIELD_PLAYER_COMPARE_VIEW_SETTING()),
      m_keeperList(PlayerParameterDefine::GOALKEEPER_COMPARE_VIEW_SETTING()) {}

const std::vector<Label>& StatusSet::mSkillList() {
  static const std::vector<Label> list = {Label::SKILL1, Label::SKILL2, Label::SKILL3, Label::SETPLAY_SKILL,
                                          Label::PASSIVE_SKILL};
  return list;
}

void StatusSet::OnFieldsChanged() {
  if (mUseCustom) return;
  if (mUseMental) {
    m_fieldList = PlayerParameterDefine::FIELD_PLAYER_COMPARE_VIEW_SETTING();
    m_keeperList = PlayerParameterDefine::GOALKEEPER_COMPARE_VIEW_SETTING();
  } else {
    const auto& field = PlayerParameterDefine::FIELD_PLAYER_VIEW_SETTING;
    const auto& keeper = PlayerParameterDefine::GOALKEEPER_VIEW_SETTING;
    m_fieldList.assign(field.begin(), field.end());
    m_keeperList.assign(keeper.begin(), keeper.end());
  }
}

// Labels

void LabelSet::SetView(bool keeper) {
  if (eField) eField->SetActive(!keeper);
  if (eKeeper) eKeeper->SetActive(keeper);
}

void LabelSet::OnStart() {
  PlayerInformationText::SetTextData();
  if (!eParent) return;
  Fill(eField, eParent->mFiledList());
  Fill(eKeeper, eParent->mKeeperList());
}

// Row i takes the label of view i, and the rows after the last view take the skills. With 7 views,
// Content06 holds the last ability, Content07 SKILL1 and Content11 the passive skill.
void LabelSet::Fill(const Ref<Node>& group, const std::vector<StatusSet::View>& views) {
  if (!group) return;
  const auto& skills = StatusSet::mSkillList();
  const int count = group->ChildCount();
  for (int i = 0; i < count; ++i) {
    const Ref<Node> row = group->Find(Numbered("Content{0:D2}", i));
    // A missing child still uses up its number, so the rows after it keep their labels.
    if (!row) continue;
    const auto index = static_cast<size_t>(i);
    Label label = Label::INVALID;
    if (index < views.size()) {
      label = PlayerParameterDefine::GetLabelType(views[index]);
    } else if (index - views.size() < skills.size()) {
      label = skills[index - views.size()];
    } else {
      row->SetActive(false);
      return;
    }
    if (const auto text = row->GetInChildren<platform::Text>(platform::Include::Inactive)) {
      text->SetText(PlayerInformationText::GetText(label, eIsOneByte));
    }
  }
}

// Numbers

void ParamNumber::OnWake() {
  m_iconParent = node()->Find(ARROW_BASE_OBJ);
  if (m_iconParent) {
    // Arrows are used only if both are there; with one missing, m_icon stays empty and SetArrow
    // hides the whole base. Their order has to match Show, with RISE at 0 and FALL at 1.
    const Ref<Node> up = m_iconParent->Find(ARROW_UP_OBJ);
    const Ref<Node> down = m_iconParent->Find(ARROW_DOWN_OBJ);
    if (up && down) {
      m_icon = {up, down};
      up->SetActive(false);
      down->SetActive(false);
      m_Scale = up->local_scale();
    }
  }
  if (ePlusIcon) m_iconText = ePlusIcon->GetInChildren<platform::Text>(platform::Include::Inactive);
}

void ParamNumber::SetNumber(const std::string& base, const std::string& add, const std::string& base_format,
                            const std::string& add_format, Show show) {
  if (eBasic) eBasic->SetText(Utility::StringFormat(base_format, base));
  // Comes before the early return below, so that a value without a bonus still gets its arrow.
  SetArrow(show);
  if (add.empty()) {
    if (ePlusIcon) ePlusIcon->SetActive(false);
    if (eAdd) eAdd->SetText("");
    return;
  }
  if (ePlusIcon) ePlusIcon->SetActive(true);
  if (eAdd) {
    eAdd->SetText(Utility::StringFormat(add_format, add));
    eAdd->color = TeamDefine::BONUS_COLOR;
  }
  if (m_iconText) m_iconText->color = TeamDefine::BONUS_COLOR;
}

// Show::ALL means no arrow, so the base goes off. Otherwise one arrow is lit, and both get
// m_Scale, which OnWake took from the up arrow.
void ParamNumber::SetArrow(Show show) {
  if (!m_iconParent) return;
  if (m_icon.empty() || show == Show::ALL) {
    m_iconParent->SetActive(false);
    return;
  }
  m_iconParent->SetActive(true);
  for (size_t i = 0; i < m_icon.size(); ++i) {
    m_icon[i]->SetLocalScale(m_Scale);
    m_icon[i]->SetActive(static_cast<int>(i) == static_cast<int>(show));
  }
}

// Changes only the stored scale. The arrows take it at the next SetArrow, so this has to come
// before SetNumber, as it does in ParameterLabel::SetUp.
void ParamNumber::SetReverseIcon(bool reverse) { SignedX(m_Scale, reverse); }

// Cells

void ParamSet::OnWake() {
  if (eParent) {
    for (const auto& [group, cells] : {std::pair{eField, &eFieldPlayer}, std::pair{eKeeper, &eGoalKeeper}}) {
      if (!group) continue;
      // A child that isn't found is stored as null, so that a cell's index stays equal to its id;
      // GetParamNumber and SetText check for it.
      for (int i = 0; i < group->ChildCount(); ++i) cells->push_back(group->Find(Numbered("Param{0:D2}", i)));
    }
    // Without a key the defaults stay, by which a bonus of 5 shows as +5.
    if (!eBaseNumFormat.empty()) m_baseNumFormat = TextDataManager::Change(eBaseNumFormat);
    if (!eBonusNumFormat.empty()) m_bonusNumFormat = TextDataManager::Change(eBonusNumFormat);
  }
  // Applies the view again: SetView may have run before this, and m_keeper holds its choice.
  SetView(m_keeper);
  m_startEnd = true;
  if (e_Arrow) m_ArrowScale = e_Arrow->local_scale();
}

void ParamSet::SetView(bool keeper) {
  m_keeper = keeper;
  if (eField) eField->SetActive(!keeper);
  if (eKeeper) eKeeper->SetActive(keeper);
}

// Ids count from 0 within the group that SetView chose, so the view must be set before the cells
// are filled. An id out of range or without a child gives nullptr, which SetNumber passes over.
Ref<ParamNumber> ParamSet::GetParamNumber(int id) const {
  const auto& cells = Cells();
  if (id < 0 || id >= static_cast<int>(cells.size()) || !cells[static_cast<size_t>(id)]) return nullptr;
  return cells[static_cast<size_t>(id)]->Get<ParamNumber>();
}

void ParamSet::SetNumber(int id, const std::string& basic, const std::string& add, ParamNumber::Show show) {
  if (const auto cell = GetParamNumber(id)) cell->SetNumber(basic, add, m_baseNumFormat, m_bonusNumFormat, show);
}

void ParamSet::SetText(int id, const std::string& label) {
  const auto& cells = Cells();
  if (id < 0 || id >= static_cast<int>(cells.size()) || !cells[static_cast<size_t>(id)]) return;
  if (const auto text = cells[static_cast<size_t>(id)]->GetInChildren<platform::Text>(platform::Include::Inactive)) {
    text->SetText(label);
  }
}

void ParamSet::SetReverseArrow(bool reverse) {
  if (!e_Arrow) return;
  SignedX(m_ArrowScale, reverse);
  e_Arrow->SetLocalScale(m_ArrowScale);
}

// One row

void ParameterLabel::SetUp(int id, const Ref<Player>& player, Label type, const Ref<Player>& compared,
                           bool role_panel) {
  m_label = type;
  // The footballer is read only for the comparison and the skill names. The number texts come from
  // PlayerParameter by kind alone, so they must already be this footballer's. Without a ParamSet
  // or a footballer the cell keeps what it shows.
  if (!eParam || !player) return;
  const int label = static_cast<int>(type);
  if (label >= 0 && label < static_cast<int>(kList.size())) {
    if (compared && eParam->GetParamNumber(id)) {
      // This also sets m_showIcon, which SetNumber draws below together with the scale stored
      // here.
      const bool reverse = CheckParameterChangeArrow(*player, *compared, type, role_panel);
      eParam->GetParamNumber(id)->SetReverseIcon(reverse);
      eParam->SetReverseArrow(reverse);
    } else {
      // Without a comparison there is nothing to rise or fall against: an arrow kept from the last one would lie.
      m_showIcon = ParamNumber::Show::ALL;
    }
    const auto& entry = kList[static_cast<size_t>(label)];
    const std::string bonus = entry.bonus == Param::Invalid ? std::string() : PlayerParameter::Text(entry.bonus);
    eParam->SetNumber(id, PlayerParameter::Text(entry.value), bonus, m_showIcon);
    return;
  }
  switch (type) {
    case Label::SKILL1:
    case Label::SKILL2:
    case Label::SKILL3:
    case Label::SETPLAY_SKILL: {
      const int slot = label - static_cast<int>(Label::SKILL1);
      eParam->SetText(id,
                      eIsShortSkillName ? player->GetSkillShortNameByIndex(slot) : player->GetSkillNameByIndex(slot));
      break;
    }
    case Label::PASSIVE_SKILL:
      eParam->SetText(id, player->mPassiveSkill ? player->mPassiveSkill->ShortName() : std::string());
      break;
    default:
      break;
  }
}

// Returns whether the arrows are reversed and leaves the arrow itself in m_showIcon. The label has
// to be one of the 19 in kList, since at() throws for others; SetUp tests that first.
bool ParameterLabel::CheckParameterChangeArrow(const Player& shown, const Player& compared, Label type,
                                               bool role_panel) {
  const Param kind = kList.at(static_cast<size_t>(type)).value;
  const int a = ValueOf(compared, kind);
  const int b = ValueOf(shown, kind);
  bool reverse = role_panel;
  // Position ids rise from the line-up through the bench to the reserves. Outside the role panel
  // the arrows reverse when the compared footballer stands in a later group than the shown one,
  // such as the bench against the line-up.
  if (!role_panel) {
    const int p = shown.mPositionID;
    const int c = compared.mPositionID;
    reverse = p < TeamDefine::INDEX_START_BENCH
                  ? c > TeamDefine::INDEX_START_BENCH - 1
                  : p < TeamDefine::INDEX_START_RESERVER && c > TeamDefine::INDEX_START_RESERVER - 1;
  }
  // Equal values, or a -1 on either side, give no arrow. Shown 70 against compared 60 makes lower
  // false, which gives RISE; reversed, the same numbers give FALL.
  if (a >= 0 && b >= 0 && a != b) {
    const bool lower = b < a;
    m_showIcon = lower == reverse ? ParamNumber::Show::RISE : ParamNumber::Show::FALL;
  } else {
    m_showIcon = ParamNumber::Show::ALL;
  }
  return reverse;
}
