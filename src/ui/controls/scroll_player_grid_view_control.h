#pragma once

#include <functional>

#include <vector>

#include "ui/controls/recycling_grid.h"

class Player;
class PlayerPanelBase;

// A RecyclingGrid of footballers. Fill it in order: AddPanel, with the panel's footballer set, until IsPanelLimitOver,
// and AddPlayer from there on.
class ScrollPlayerGridViewControl : public RecyclingGrid {
 public:
  int mLength() const { return static_cast<int>(m_playerList.size()); }
  // The pool, in the order in which it is shown.
  std::vector<Ref<PlayerPanelBase>> FullList() const;
  Ref<Player> GetPlayer(int no) const;
  // By the owned footballer's id; -1 when he is not in the list.
  int GetPlayerIndex(const Ref<Player>& player) const;
  // By its place in the pool.
  Ref<PlayerPanelBase> GetPlayerPanel(int no) const;

  void AddPanel(const Ref<PlayerPanelBase>& panel);
  void AddPlayer(const Ref<Player>& player);
  // A panel that shows the old footballer keeps him.
  bool ChangePlayer(int no, const Ref<Player>& player);
  // Removes its footballer. Unless that is forced, the panel is used again while the list can fill the pool.
  void DeletePanel(const Ref<PlayerPanelBase>& panel, bool _force_delete = false);
  void DeletePlayer(const Ref<Player>& player);
  // Ignored unless it is as long as the present list.
  void SetSortList(const std::vector<Ref<Player>>& list);

  static void UpdatePlayerPanel(const Ref<PlayerPanelBase>& panel);
  // Called whenever a panel takes another footballer while the list scrolls.
  std::function<void(const Ref<PlayerPanelBase>& panel)> mOnBind;

  Ref<Node> eContentsPrefab;  // For the callers.

 private:
  int EntryCount() const override { return mLength(); }
  void ClearEntries() override { m_playerList.clear(); }
  void BindPanel(const Ref<Node>& object, int index) override;
  void RemoveAt(int index, bool destroy_panel);

  std::vector<Ref<Player>> m_playerList;

  COMPONENT(ScrollPlayerGridViewControl, OPTIONAL(eContentsPrefab))
};
