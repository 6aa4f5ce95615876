// The profile's header, level and ability widgets; the awakening dialog and the training screens use them too.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"
#include "squad/profile/profile_window.h"
#include "ui/controls/profile_info.h"

class StatusSet;
class LabelSet;
class ParameterLabel;
class CountBadge;
namespace platform {
struct Sprite;
}

// An experience gauge with its caption.
class ExGauge : public platform::Component {
 public:
  // A maximum of 0 fills nothing.
  void SetPoint(int point, int max);

  Ref<platform::Text> eParcent;
  Ref<platform::Image> eGauge;

  COMPONENT(ExGauge, OPTIONAL(eParcent, eGauge))
};

// Shows level, needed experience and gauge for one player. With ParameterMask the current level
// and the experience are replaced by placeholders.
class LvViewer : public platform::Component {
 public:
  virtual void SetPlayerParams(const Ref<Player>& player, ProfileWindow::DispType type);

  Ref<Player> m_player;
  Ref<platform::Text> eLvText, eNeedEXPText;
  Ref<ExGauge> eGauge;

  COMPONENT(LvViewer, OPTIONAL(eLvText, eNeedEXPText, eGauge))
};

class ProfileHeader : public ProfileInfo {
 public:
  // Declaring this overload hides the base class's functions of the same name, so the using
  // declaration below is needed to keep them callable here.
  virtual void SetPlayerParams(const Ref<Player>& player, ProfileWindow::DispType type);
  using ProfileInfo::SetPlayerParams;
  void SetFootIcon();
  void SetUniformNumber(const Ref<Player>& player);
  void SetWeight(const Ref<Player>& player);
  void SetAwake(const Ref<Player>& player);

  Ref<platform::Text> eNationaliShortNameText;
  // Three icons in the order of the mFoot values 0, 1 and 2; with any other size SetFootIcon does
  // nothing.
  std::vector<Ref<Node>> eFoot;
  Ref<LvViewer> eLv;
  // The node that is moved; the text itself is searched for among its children.
  Ref<Node> eNumberText;
  Ref<platform::Text> eWeightText, eAwakeText;

 protected:
  void SetNationality() override;

  COMPONENT(ProfileHeader, OPTIONAL(eNationaliShortNameText, eFoot, eLv, eNumberText, eWeightText, eAwakeText))
};

// The ability rows, from the StatusSet on the same node.
class StatusViewer : public platform::Component {
 public:
  virtual void SetPlayerParams(const Ref<Player>& player);
  void OnWake() override;

  Ref<Player> m_player;
  Ref<LabelSet> eLabel;
  Ref<ParameterLabel> eParamLabel;

 protected:
  Ref<StatusSet> m_statusSet;
  // The next row index, reset to 0 by each SetPlayerParams.
  int m_id = 0;

  COMPONENT(StatusViewer, OPTIONAL(eLabel, eParamLabel))
};

// Adds total, bonus, point badge, boost mark and background to the ability rows.
class ProfileStatusViewer : public StatusViewer {
 public:
  // Remembers the type, then runs the one-argument override, which does the filling.
  void SetPlayerParams(const Ref<Player>& player, ProfileWindow::DispType type);
  void SetPlayerParams(const Ref<Player>& player) override;
  void OnDestroy() override;

  // Index 0 is shown for field players, index 1 for keepers.
  std::vector<Ref<Node>> eBg;
  Ref<platform::Text> eTotalPtText, eBonusPtText, eBonusPtIconText, eAllocatePtText;
  Ref<CountBadge> eBadge;
  Ref<platform::Image> eBoostIndicator;
  Ref<platform::Text> eBoostGainText;
  // The up sprite stands for a gain of at least 1, the down sprite for 0 or less.
  std::shared_ptr<platform::Sprite> eBoostUpSprite, eBoostDownSprite;
  Color eBoostUpOutlineTextColor = Color::FromBytes(47, 214, 123);
  Color eBoostDownOutlineTextColor = Color::FromBytes(255, 92, 92);

 private:
  // Kept between calls, so a refresh through the one-argument overload still masks the badge as
  // the last typed call asked.
  ProfileWindow::DispType m_type = ProfileWindow::DispType::Default;

  COMPONENT(ProfileStatusViewer, OPTIONAL(eBg, eTotalPtText, eBonusPtText, eBonusPtIconText, eAllocatePtText, eBadge,
                                          eBoostIndicator, eBoostGainText, eBoostUpSprite, eBoostDownSprite,
                                          eBoostUpOutlineTextColor, eBoostDownOutlineTextColor))
};
