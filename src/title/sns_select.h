#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class SNSConnector;
class SNSDeviceChange;
class TitleScene;

// The choice between a password and a social account.
class SnsChoice : public platform::Component {
 public:
  // The numbers are the server's "sns_type".
  enum class SnsSelectState {
    FB_SELECT_PASSWORD,
    FB_SELECT_FACEBOOK,
    FB_SELECT_TWITTER,
    FB_SELECT_LINE,
    FB_SELECT_GOOGLE,
    FB_SELECT_APPLE
  };
  static constexpr std::array SNSSelectTbl = {SnsSelectState::FB_SELECT_PASSWORD, SnsSelectState::FB_SELECT_FACEBOOK};

  void SNSSelectButtonClick();

  void OnStep() override;

 protected:
  // Closes the window, unless no row is on.
  std::optional<SnsSelectState> TakeChoice();
  virtual void Close();

 private:
  void SNSSelectCloseBtn();
  void LockOkWithoutChoice() const;

  Ref<Node> e_SnsSelectObject, e_Seleect_Contents, e_RowTemplate;
  std::vector<Ref<platform::Toggle>> m_snsSelect;
  Ref<platform::Button> m_okButton;  // Locked while no row is on, since it would do nothing.

  COMPONENT(SnsChoice, FIELDS(e_SnsSelectObject, e_Seleect_Contents, e_RowTemplate), HANDLERS(SNSSelectCloseBtn))
};

// The choice as part of a scene: of how to fetch a club, or of how to make this one fetchable.
class SNSDeviceSelect : public SnsChoice {
 private:
  void SNSSelectOk();
  void SNSPreparationSelectOk();

  Ref<TitleScene> e_TitleSceneObject;
  Ref<SNSDeviceChange> e_SnsDChange;
  Ref<Node> e_TopSceneObject;
  Ref<SNSConnector> e_SnsConnect;

  COMPONENT(SNSDeviceSelect, OPTIONAL(e_TitleSceneObject, e_SnsDChange, e_TopSceneObject, e_SnsConnect),
            HANDLERS(SNSSelectOk, SNSPreparationSelectOk))
};

// The menu's choice of how to make the club fetchable. It opens by itself, and goes when it closes.
class SNSSelect : public SnsChoice {
 public:
  static Ref<SNSSelect> CreateInstance();
  static Ref<Node> Instance();
  static bool IsInstance() { return static_cast<bool>(m_instance); }
  static void DeleteInstance();

  void OnStart() override { SNSSelectButtonClick(); }

 private:
  void SNSPreparationSelectOk();
  void Close() override { DeleteInstance(); }

  static inline Ref<Node> m_instance;

  COMPONENT(SNSSelect, HANDLERS(SNSPreparationSelectOk))
};
