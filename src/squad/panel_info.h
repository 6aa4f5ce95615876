#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/forward.h"
#include "ui/controls/profile_info.h"

class CountBadge;
class Player;
struct OwnedFootballerData;

// The information block of a list panel: who the footballer is, his level, total and awakening, a badge of ability
// points not yet spent, and a front cover that says why he cannot be picked, or shows his selection number. Every
// part may be missing from a layout.
class PanelInfo : public ProfileInfo {
 public:
  void SetPlayerParams(const Ref<Player>& player) override;
  // Why he cannot be picked, or empty. Sets mIsDisabled.
  std::string getNgPlayerText();
  void updateFrontText();
  void updateIndexText(bool disp, const std::string& text);
  void setPanelActive(bool active);
  void SetSellIgnore(bool ignore) { m_isCanSellIgnore = ignore; }
  void SetProtectIgnore(bool ignore) { m_isProtectIgnore = ignore; }
  const Ref<Player>& player() const { return m_player; }

  void OnDestroy() override;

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
  void SetRare() override;
  // His own name, or the one a user gave him: the list shows only the club's own footballers.
  void SetName() override;
  virtual void setLvText(const Player& player);
  void setTotal(const Player& player);
  virtual void setAwake(const Player& player);
  void setAllocateBadge(const Ref<Player>& player);
  virtual std::shared_ptr<OwnedFootballerData> getOwnedFootballerData(const Ref<Player>& player) const;

  bool m_isTradingIgnore = false;
  bool m_isStudyingAbroadIgnore = false;
  bool m_isCanSellIgnore = false;
  bool m_isProtectIgnore = false;

  COMPONENT(PanelInfo, OPTIONAL(eRarityFrames, eLv, eTotal, eAwake, eBadge, eFrontParts, e_SelectFrame, eNgText,
                                eSelectText, eReleaseText, eCancelBtn))
};
