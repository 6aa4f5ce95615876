#pragma once

#include "api/status_code.h"

#include "ui/controls/icon_panel.h"

class LockImage;
namespace Network {
class Message;
}

// The club house as a drop target: a reserve dropped on it is sent there, unless a saved deck holds him or the club
// house is full.
class ClubHousePanel : public IconPanel {
 public:
  void Init() override { m_isRequestInit = true; }
  void Finalize() { m_isRequestInit = false; }
  void ChangePanel() override;
  void InnerChangePanel(int total);
  void IconAction(const Ref<PlayerPanelBase>& panel, const Ref<DragBase>& drag) override;
  bool IsCanMove(const Ref<Player>& player);
  // The panel's own text for a refused send; true when it showed one.
  static bool ErrorMessage(Network::StatusCode status);

  void OnEnable() override;

  Ref<Node> eArrow;
  Ref<LockImage> eLock;

 private:
  bool onStocks(Network::Message& message);
  bool onSent(Network::Message& message);

  bool m_isRequestInit = false;
  Ref<PlayerPanelBase> m_sending;

  COMPONENT(ClubHousePanel, OPTIONAL(eArrow, eLock))
};
