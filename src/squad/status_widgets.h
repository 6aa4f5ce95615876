// The rows of a status view: labels, numbers with bonuses and comparison arrows, and skill names.
#pragma once

#include <string>
#include <vector>

#include "model/player_information_text.h"
#include "model/player_parameter.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class Player;

// Which ability rows a status view has.
class StatusSet : public platform::Component {
 public:
  using View = PlayerParameterDefine::View;
  using Label = PlayerInformationText::StatusLabel;

  StatusSet();
  const std::vector<View>& mFiledList() const { return m_fieldList; }
  const std::vector<View>& mKeeperList() const { return m_keeperList; }
  static const std::vector<Label>& mSkillList();

  void OnFieldsChanged() override;

  bool mUseCustom = false;
  bool mUseMental = true;

 private:
  std::vector<View> m_fieldList, m_keeperList;

  COMPONENT(StatusSet, OPTIONAL(mUseCustom, mUseMental))
};

// Writes the row labels: children "Content00", "Content01", ... of the field and the keeper group.
class LabelSet : public platform::Component {
 public:
  void SetView(bool keeper);
  void OnStart() override;

  Ref<StatusSet> eParent;
  Ref<Node> eField, eKeeper;
  bool eIsOneByte = false;

 private:
  void Fill(const Ref<Node>& group, const std::vector<StatusSet::View>& views);

  COMPONENT(LabelSet, FIELDS(eParent), OPTIONAL(eField, eKeeper, eIsOneByte))
};

// One number cell: the value, a bonus with a plus icon, and a rise or fall arrow ("Arrow" with "ArrowUP" and
// "ArrowDown").
class ParamNumber : public platform::Component {
 public:
  MEMBER_ENUM(Show, RISE, FALL, ALL);
  static constexpr const char* ARROW_BASE_OBJ = "Arrow";
  static constexpr const char* ARROW_UP_OBJ = "ArrowUP";
  static constexpr const char* ARROW_DOWN_OBJ = "ArrowDown";

  void SetNumber(const std::string& base, const std::string& add, const std::string& base_format,
                 const std::string& add_format, Show show);
  void SetReverseIcon(bool reverse);
  void OnWake() override;

  Ref<platform::Text> eBasic, eAdd;
  Ref<Node> ePlusIcon;

 private:
  void SetArrow(Show show);

  Ref<platform::Text> m_iconText;
  Ref<Node> m_iconParent;
  std::vector<Ref<Node>> m_icon;
  Vec3 m_Scale{1};

  COMPONENT(ParamNumber, FIELDS(eBasic), OPTIONAL(eAdd, ePlusIcon))
};

// The number cells of a status view: children "Param00", "Param01", ... of the field and the keeper group.
class ParamSet : public platform::Component {
 public:
  void SetView(bool keeper);
  void SetNumber(int id, const std::string& basic, const std::string& add, ParamNumber::Show show);
  void SetText(int id, const std::string& label);
  Ref<ParamNumber> GetParamNumber(int id) const;
  void SetReverseArrow(bool reverse);
  bool StartEnd() const { return m_startEnd; }
  void OnWake() override;

  Ref<StatusSet> eParent;
  Ref<Node> eField, eKeeper;
  std::string eBaseNumFormat, eBonusNumFormat;
  Ref<Node> e_Arrow;

 private:
  const std::vector<Ref<Node>>& Cells() const { return m_keeper ? eGoalKeeper : eFieldPlayer; }

  std::vector<Ref<Node>> eFieldPlayer, eGoalKeeper;
  Vec3 m_ArrowScale{1};
  std::string m_baseNumFormat = "{0}", m_bonusNumFormat = "+{0}";
  bool m_keeper = false;
  bool m_startEnd = false;

  COMPONENT(ParamSet, FIELDS(eParent), OPTIONAL(eField, eKeeper, eBaseNumFormat, eBonusNumFormat, e_Arrow))
};

// Fills one row of a ParamSet for a footballer.
class ParameterLabel : public platform::Component {
 public:
  using Label = PlayerInformationText::StatusLabel;

  void SetUp(int id, const Ref<Player>& player, Label type, const Ref<Player>& compared, bool role_panel);
  bool StartEnd() const { return eParam && eParam->StartEnd(); }
  // True when the comparison reverses the arrows.
  bool CheckParameterChangeArrow(const Player& shown, const Player& compared, Label type, bool role_panel);

  Ref<ParamSet> eParam;
  bool eIsShortSkillName = false;

 private:
  Label m_label = Label::INVALID;
  ParamNumber::Show m_showIcon = ParamNumber::Show::ALL;

  COMPONENT(ParameterLabel, FIELDS(eParam), OPTIONAL(eIsShortSkillName))
};
