#pragma once

#include "platform/scene/component.h"

// Asks a first-time player for the language, and switches itself off when one is stored.
class LanguageWindow : public platform::Component {
 public:
  void OnStart() override;

 private:
  void Confirm();

  int selectLanguageID = 0;

  COMPONENT(LanguageWindow)
};
