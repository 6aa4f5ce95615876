#pragma once

#include <string>

#include "platform/scene/component.h"

// Shows a text key on its node's label, and writes it again after a change of language.
class CustomText : public platform::Component {
 public:
  void TextUpdate();
  // Makes the next update write the text whatever the language is.
  void ClearLanguage() { language = -1; }

  void OnEnable() override { TextUpdate(); }

  std::string TextId;

 private:
  int language = -1;

  COMPONENT(CustomText, FIELDS(TextId))
};
