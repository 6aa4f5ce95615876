#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class CountBadge;
class Player;
struct OwnedFootballerData;

// The information block of a list panel: who the footballer is, his level, total and awakening, a badge of ability
// points not yet spent, and a front cover that says why he cannot be picked, or shows his selection number. Every
// part may be missing from a layout.
class PanelInfo : public platform::Component {
 public:
  virtual void SetPlayerParams(const Ref<Player>& player);
  // Why he cannot be picked, or empty. Sets mIsDisabled.
  std::string getNgPlayerText();
  void updateFrontText();
  void updateIndexText(bool disp, const std::string& text);
  void setPanelActive(bool active);
  void SetSellIgnore(bool ignore) { m_isCanSellIgnore = ignore; }
  void SetProtectIgnore(bool ignore) { m_isProtectIgnore = ignore; }
  void SetAllIgnore(bool ignore) {
    m_isTradingIgnore = m_isStudyingAbroadIgnore = m_isCanSellIgnore = m_isProtectIgnore = ignore;
  }
  const Ref<Player>& player() const { return m_player; }

  void OnDestroy() override;

  // Who he is.
  Ref<Node> ePosition, eSpeciality, eRareIcon, eNationalityFlag;
  Ref<platform::Text> eNameText;
  // One frame for each band of rarity, bronze to violet: the one for his shows.
  std::vector<Ref<Node>> eRarityFrames;

  Ref<platform::Text> eLv, eTotal, eAwake;
  Ref<CountBadge> eBadge;
  Ref<Node> eFrontParts, e_SelectFrame;
  Ref<platform::Text> eNgText, eSelectText, eReleaseText;
  Ref<Node> eCancelBtn;

  bool mIsDisabled = false;
  bool mHasFrontNgText = false;

 protected:
  virtual void SetRare();
  virtual void SetPosition();
  virtual void SetName();
  virtual void SetRarityType();
  virtual void SetNationality();
  virtual void setLvText(const Player& player);
  void setTotal(const Player& player);
  virtual void setAwake(const Player& player);
  void setAllocateBadge(const Ref<Player>& player);
  virtual std::shared_ptr<OwnedFootballerData> getOwnedFootballerData(const Ref<Player>& player) const;

  Ref<Player> m_player;
  bool m_isTradingIgnore = false;
  bool m_isStudyingAbroadIgnore = false;
  bool m_isCanSellIgnore = false;
  bool m_isProtectIgnore = false;

  COMPONENT(PanelInfo, OPTIONAL(ePosition, eSpeciality, eRareIcon, eNationalityFlag, eNameText, eRarityFrames, eLv,
                                eTotal, eAwake, eBadge, eFrontParts, e_SelectFrame, eNgText, eSelectText,
                                eReleaseText, eCancelBtn))
};
