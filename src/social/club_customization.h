#pragma once

#include <array>
#include <optional>

#include "avatar/club_info_design_select_window.h"
#include "platform/scene/component.h"

class ClubBasicInfoPanel;
class ClubMyInfoPanel;

// The window in which a new club chooses its emblem, secretary and kits. It switches itself off when that is done.
// Its picker saves each choice, so closing saves nothing more.
class ClubCustomization : public platform::Component {
 public:
  MEMBER_ENUM(State, NONE, INIT, NORMAL, EMBLEM_UNIFORM_SETTING_WINDOW_MSG_WAIT, EMBLEM_UNIFORM_SETTING_WINDOW_OPEN,
              EMBLEM_UNIFORM_SETTING_WINDOW_WAIT);

  static void Close(const Ref<ClubCustomization>& window);
  void SetActive(bool active);
  void SetMyClubInfo();

  void OnEnable() override;
  void OnDisable() override;
  void OnStep() override;

 protected:
  using Mode = ClubInfoDesignSelectWindow::Mode;

  void OnClickEmblem() { RequestItems(Mode::EMBLEM); }
  void OnClickSecretary() { RequestItems(Mode::SECRETARY); }
  void OnClickShirt() { RequestItems(Mode::FP_UNIFORM_SHIRT); }
  void OnClickPants() { RequestItems(Mode::FP_UNIFORM_PANTS); }
  void OnClickSocks() { RequestItems(Mode::FP_UNIFORM_SOCKS); }
  void OnClickGkShirt() { RequestItems(Mode::GK_UNIFORM_SHIRT); }
  void OnClickGkPants() { RequestItems(Mode::GK_UNIFORM_PANTS); }
  void OnClickGkSocks() { RequestItems(Mode::GK_UNIFORM_SOCKS); }
  virtual void OnClickClose();
  void OnClickCloseEmblemUniformWindow();

  void RequestItems(Mode mode);
  bool callbackMessageItemStack(Network::Message& message);
  void OpenPicker();
  void WatchPicker();
  void ShowPreviews(bool shown);
  virtual void updateClubInfoArea();

  Ref<Node> e_ClubInfoWindow;
  Ref<ClubBasicInfoPanel> e_ClubBasicInfoPanel;
  Ref<ClubMyInfoPanel> e_ClubMyInfoPanel;
  Ref<ClubInfoDesignSelectWindow> e_DesignSelectWindow, e_PreviewerFieldPlayer, e_PreviewerGK;

  // What the panels show, as seen at the last refresh: a refresh sets only what differs, unless it is the first.
  struct Shown {
    int emblem = 0;
    int assistant = 0;
    std::array<int, 6> kit{};
    bool operator==(const Shown&) const = default;
  };

  State m_state = State::NONE;
  std::optional<Shown> m_userDataOld;
  bool m_initUserData = false;
  bool m_readsOwnRecord = false;  // The own club's record is being read again; the page takes no tap meanwhile.
  Mode m_desWinMode = Mode::INVALID;
  ItemStackList m_itemStack;

  COMPONENT(ClubCustomization,
            FIELDS(e_ClubInfoWindow, e_ClubBasicInfoPanel, e_ClubMyInfoPanel, e_DesignSelectWindow,
                   e_PreviewerFieldPlayer, e_PreviewerGK),
            HANDLERS(OnClickEmblem, OnClickSecretary, OnClickShirt, OnClickPants, OnClickSocks, OnClickGkShirt,
                     OnClickGkPants, OnClickGkSocks, OnClickClose, OnClickCloseEmblemUniformWindow))
};
