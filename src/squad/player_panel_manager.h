#pragma once

#include <vector>

#include "platform/scene/component.h"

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

  COMPONENT(PlayerPanelManager, FIELDS(ePlayerPanel, eScroll))
};
