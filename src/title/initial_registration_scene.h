#pragma once

#include "core/scene_base.h"

class ClubCustomization;
class RegistrationForm;
namespace Network {
class Message;
}

// Founds a new player's club: the secretary's welcome, the form, the club's look, and back to the title to load the
// game.
class InitialRegistrationScene : public SceneBase {
 public:
  void OnWake() override { RegisterScene(SceneName::INITIAL_REGISTRATION); }
  void OnStart() override;
  void OnStep() override;
  void exit() override;

 private:
  enum class STATE {
    INITIALIZING,
    START_INTRODUCTION,
    INTRODUCING,
    SIGNING,
    START_CUSTOMIZATION,
    CUSTOMIZING,
    CUSTOMIZED_WAITING,
    FINISHED
  };

  void Introduce();
  void SaveCustomizedStatus();
  void OnStatusSaved(Network::Message& message);
  void finish();

  Ref<RegistrationForm> e_RegistrationForm;
  Ref<ClubCustomization> e_ClubCustomizationWindow;
  STATE m_state = STATE::INITIALIZING;

  COMPONENT(InitialRegistrationScene, FIELDS(e_RegistrationForm, e_ClubCustomizationWindow))
};
