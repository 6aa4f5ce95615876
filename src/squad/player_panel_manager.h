#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/task.h"

class Player;
class PlayerPanelBase;
class ScrollPlayerGridViewControl;

// Fills a recycling grid of footballer panels from a list: panels up to the grid's limit, the rest as entries only.
class PlayerPanelManager : public platform::Component {
 public:
  // Objects without a Player are left out.
  virtual void SetSortList(const std::vector<Ref<Node>>& list);
  virtual void SetPlayer(const Ref<Player>& player);
  // By owned id.
  virtual void DeletePlayers(const std::vector<Ref<Player>>& players);
  virtual void DeletePlayer(const Ref<Node>& panel);

  Ref<Player> GetPlayer(int no) const;
  int GetPlayerIndex(const Ref<Player>& player) const;
  Ref<PlayerPanelBase> GetPlayerPanel(int no) const;
  bool ChangePlayer(int no, const Ref<Player>& player);
  int PlayerCount() const;
  void ResetList();

  void OnDestroy() override;

  Ref<Node> ePlayerPanel;
  Ref<ScrollPlayerGridViewControl> eScroll;

 protected:
  // A new panel from the template, in the grid's content, bound to nobody yet.
  Ref<PlayerPanelBase> MakePanel() const;
  // Fills the grid from `list` afresh: a hidden panel for each footballer up to the grid's limit, which `bind` gives
  // its footballer (false: the panel is not of the list's kind and is passed over), the rest as entries only; then
  // shows the panels one a frame, each filled by `show`.
  using BindPanel = std::function<bool(const Ref<PlayerPanelBase>& panel, const Ref<Player>& player)>;
  using ShowPanel = std::function<void(const Ref<PlayerPanelBase>& panel)>;
  Task FillInTurn(std::vector<Ref<Player>> list, BindPanel bind, ShowPanel show);

  COMPONENT(PlayerPanelManager, FIELDS(ePlayerPanel, eScroll))
};
