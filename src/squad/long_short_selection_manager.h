#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "ui/controls/press_panel.h"

class Player;
class PlayerPanelBase;

// The footballers picked in a list, in the order of picking, and when the pick is full. The press components of all
// panels report to the manager that linked last; until a manager links, it counts as full.
class LongShortSelectionManager : public platform::Component {
 public:
  // `totCnt` is what the destination holds at most, `currCnt` what it holds now, `maxOnce` the most for one action.
  virtual void InitLink(int totCnt, int currCnt, int maxOnce);
  virtual void addPanel(const Ref<PlayerPanelBase>& panel);
  virtual void delPanel(const Ref<PlayerPanelBase>& panel);
  virtual void ClearPanels() { m_selectedIds.clear(); }
  virtual bool isFull() const;
  virtual void SelectionAction(const Ref<PlayerPanelBase>& /*panel*/) {}
  virtual void LongPress(const Ref<PlayerPanelBase>& /*panel*/) {}
  virtual void ShortPress(const Ref<PlayerPanelBase>& /*panel*/) {}
  virtual void UpdatePanelsActiveStatus() {}

  // By owned id.
  bool containsPlayer(const Ref<Player>& player) const;
  // His place in the pick; the pick's size when he is not in it.
  int getPanelIndex(const Ref<PlayerPanelBase>& panel) const;
  int getPlayerIndex(const Ref<Player>& player) const;
  // The destination cannot take even one.
  bool isCannotSelectFromStart() const { return m_selectedIds.empty() && isFull(); }
  int SelectedCount() const { return static_cast<int>(m_selectedIds.size()); }

  // Opens a list footballer's profile; `on_change` gets the panel and the changed footballer when it closes.
  using ProfileChange = std::function<void(const Ref<PlayerPanelBase>& panel, const Ref<Player>& changed)>;
  static void OpenProfile(const Ref<PlayerPanelBase>& panel, int type, bool hide_protect, ProfileChange on_change);

 protected:
  // The panels that the list shows now, picked or not.
  virtual std::vector<Ref<PlayerPanelBase>> Panels() const { return {}; }
  // A pressed footballer goes out of the pick if he is in it, and into it if not.
  void TogglePanel(const Ref<PlayerPanelBase>& panel);
  // addPanel, delPanel and ClearPanels of the base, with each picked panel showing its place in the pick and an
  // unpicked one none.
  void AddNumbered(const Ref<PlayerPanelBase>& panel);
  void DelNumbered(const Ref<PlayerPanelBase>& panel);
  void ClearNumbered();
  // The panels outside the pick may, or may not, be picked.
  void SetUnpickedActive(bool active) const;

  std::vector<int64_t> m_selectedIds;
  int m_maxCount = 0;
  int m_baseCount = 0;
  int m_selectMaxCountOneTime = 0;
};

// On a footballer's panel: reports to the selection manager that linked last.
class LongShortClick : public PressDetector {
 public:
  static inline bool mClickable = false;
  static inline Ref<LongShortSelectionManager> mSelectionMgr;

  Ref<PlayerPanelBase> ePanelBase;

 private:
  bool TakesPresses() const override { return mClickable; }
  void ReportShort() override;
  void ReportLong() override;

  COMPONENT(LongShortClick, FIELDS(ePanelBase))
};
