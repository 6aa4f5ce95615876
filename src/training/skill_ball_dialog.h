#pragma once

#include <memory>

#include "platform/base/enum.h"
#include "ui/dialog.h"

ENUM(SkillBallDialogButtonType, SkillClose, Close);
struct OwnedFootballerData;

// The training screens' dialog that picks a footballer for a skill item, or one of his five skill slots.
class SkillBallDialog : public Dialog {
 public:
  using ButtonType = SkillBallDialogButtonType;
  MEMBER_ENUM(Result, Footballer, Skill, Close);
  MEMBER_ENUM(SkillSlot, Logic01, Logic02, Logic03, SetPlay, Passive);

  // The slot chosen, 0 to 4; -1 before a choice.
  int GetSelectId() const { return m_selectId; }
  // The footballer chosen from the list.
  const std::shared_ptr<OwnedFootballerData>& GetOwnedFootballerData() const { return m_ownedFootballer; }

 protected:
  int m_selectId = -1;
  std::shared_ptr<OwnedFootballerData> m_ownedFootballer;

  COMPONENT(SkillBallDialog)
};
