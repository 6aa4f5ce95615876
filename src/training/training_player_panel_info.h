#pragma once

#include <functional>

#include "platform/ui/forward.h"
#include "ui/controls/profile_info.h"

class Player;

// One cell of a training screen's footballer list: who he is, his level, total, awakening and how far he is into
// his level. A tap reports him once until the cell is filled again.
class TrainingPlayerPanelInfo : public ProfileInfo {
 public:
  using buttonEvent = std::function<void(const Ref<Player>& player)>;

  void SetPlayerParams(const Ref<Player>& player) override;
  void SetPos(float x, float y);
  void SetButtonEvent(buttonEvent event) { m_button_event = std::move(event); }
  void OnClickButton();
  const Ref<Player>& PlayerData() const { return m_PlayerData; }

  int eListNo = 0;
  Ref<platform::Text> eTotalLabel, eTotal, eLv, eNowExp, eNextLvExpLabel, eNextLvExp, eAwake;
  Ref<platform::Image> eExpGuage;

 protected:
  void SetName() override;

 private:
  Ref<Player> m_PlayerData;
  int m_button_press = 0;
  buttonEvent m_button_event;

  COMPONENT(TrainingPlayerPanelInfo,
            OPTIONAL(eTotalLabel, eTotal, eLv, eNowExp, eNextLvExpLabel, eNextLvExp, eAwake, eExpGuage),
            HANDLERS(OnClickButton))
};
