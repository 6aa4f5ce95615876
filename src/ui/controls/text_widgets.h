#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace platform {
struct Sprite;
}

// Shows as much of a text as fits on one line of its label, and an ellipsis for the rest.
class TextTruncator : public platform::Component {
 public:
  static constexpr const char* ELLIPSIS_MARK = "…";

  // The text is cut before the label is next drawn, when its width is known.
  void SetText(std::string text);
  void OnLateStep() override;

 private:
  std::optional<std::string> m_pending;

  COMPONENT(TextTruncator)
};

// What colour tweens of a label call.
class TextUpdater : public platform::Component {
 public:
  void ColorHandler(Color color);

  COMPONENT(TextUpdater, HANDLERS(ColorHandler))
};

// Shows a text key once.
class Label : public platform::Component {
 public:
  void UpdateView();
  void OnStart() override { UpdateView(); }

  std::string textId;

  COMPONENT(Label, FIELDS(textId))
};

// Gives an image one picture out of a list.
class IconSetting : public platform::Component {
 public:
  // False, and no change, for an index outside the list.
  bool SetIcon(int index);

  Ref<platform::Image> eIcon;
  std::vector<std::shared_ptr<platform::Sprite>> eSpriteList;

  COMPONENT(IconSetting, FIELDS(eIcon, eSpriteList))
};
