#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/clock_watch.h"
#include "platform/base/date_time.h"
#include "ui/controls/telop_manager.h"

// Shows the running campaigns one after another, without end. Add entries, then call startTelop(0). While it is shown
// it follows the campaigns of the types it was given: when one of them begins or ends, its entries are made again as
// they were added, with the campaigns that run then, and a pass under way starts again at the first.
class CampaignTelopScroll : public platform::Component, public Telop {
 public:
  struct CampaignData {
    std::string mText{};
    platform::DateTime mEndTime{};
    bool mIsTime = false;  // Whether the time left is shown.
  };

  static constexpr float UPDATE_TIME = 1;

  void AddString(std::string text);
  // Stops the ticker, empties its text and forgets every entry.
  void AllClear();
  void AddData(CampaignData data);
  // The running campaigns of the user's division: of these types, of the types that these game constants name, or all.
  void AddType(const std::vector<int>& types);
  void AddType(const std::vector<std::string>& type_names);
  void AddType(std::nullopt_t);
  int Count() const { return static_cast<int>(mCampaignData.size()); }

  void startTelop(int index);
  bool IsTimeEnd(int index) const;
  std::string AddTimeString() const;

  void OnEnable() override;
  void OnStep() override;

  Ref<Node> e_BgRect;
  Ref<platform::Animator> e_TelopAnim;
  Ref<AnimationControler> e_TelopAnimCtrl;

 private:
  // What was added since the last AllClear, in order: fixed entries, and campaign types (all types when `all`).
  struct Source {
    std::optional<CampaignData> entry;
    std::vector<int> types;
    bool all = false;
  };

  void AddCampaigns(const Source& source);
  void FollowCampaigns();
  bool HasTime(int index) const { return index >= 0 && index < Count() && mCampaignData[index].mIsTime; }
  void RefreshTime();

  int m_index = 0;
  bool m_isDefault = false;  // The start position has been taken.
  bool m_started = false;    // Its screen has started it since the last AllClear, with entries or none.
  float mUpdateTime = 0;
  std::vector<CampaignData> mCampaignData;
  std::vector<Source> m_sources;
  ClockWatch m_clock;

  COMPONENT(CampaignTelopScroll, FIELDS(e_BgRect, e_TelopAnim, e_TelopAnimCtrl))
};
