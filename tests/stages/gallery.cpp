#include <string>

#include "platform/scene/animator.h"
#include "platform/scene/component.h"
#include "platform/ui/input.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace {

// Shows in the header what the last control reported, so that a journey can read it.
class Gallery : public platform::Component {
 public:
  void OnStep() override {
    if (platform::Input::BackPressed() && window->node()->IsActiveInTree()) CloseWindow();
  }

 private:
  void Note(const std::string& text) { note->SetText(text); }
  void OpenWindow() { window->node()->parent()->SetActive(true); }
  void CloseWindow() { window->Play("Close"); }

  void OnDragCard(const platform::PointerEvent& event) {
    event.dragged->SetLocalPosition({platform::PointerInNode(*event.dragged->parent(), event.position), 0});
  }

  Ref<platform::Text> note;
  Ref<platform::Animator> window;

  COMPONENT(Gallery, FIELDS(note, window), HANDLERS(Note, OpenWindow, CloseWindow, OnDragCard))
};

// Hides the scrim around its window once that has closed.
class GalleryWindow : public platform::Component {
  void OnClosed() { node()->parent()->SetActive(false); }

  COMPONENT(GalleryWindow, HANDLERS(OnClosed))
};

}  // namespace

REGISTER_COMPONENT(Gallery);
REGISTER_COMPONENT(GalleryWindow);
