/*
 * Turns SDL events into calls on Input and keeps SDL's text input in step with the text being
 * edited. Feed takes one event at a time, converts window pixels to screen points and tells
 * whether the player acted. SyncTextEntry compares the area that Input reports with the one it saw
 * last, so it does work only when the two differ.
 */
#include "platform/ui/window_input.h"

#include <SDL.h>

#include <utility>

#include "platform/render/window.h"
#include "platform/ui/input.h"

namespace platform {
namespace {

// Several codes may give one Key: Escape and Android's back button are both Back.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Back},         {SDLK_AC_BACK, Key::Back},
                                                 {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
                                                 {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
                                                 {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},
                                                 {SDLK_HOME, Key::Home},           {SDLK_END, Key::End}};

void FeedKey(const SDL_KeyboardEvent& event) {
  // Pasting needs an open text entry; without one the clipboard is not read.
  if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL) && Input::TextEntryArea()) {
    char* pasted = SDL_GetClipboardText();
    Input::FeedText(pasted);
    // SDL hands over a copy of the clipboard text that the caller has to free.
    SDL_free(pasted);
  }
  if (event.keysym.sym == SDLK_a && (event.keysym.mod & KMOD_CTRL)) Input::FeedKey(Key::SelectAll);
  // Repeats of a held key pass for everything but Back, so a held Backspace is fed again and
  // again.
  for (const auto& [code, key] : kKeys) {
    // Holding the back key must not close one screen after another.
    if (code == event.keysym.sym && !(event.repeat && key == Key::Back)) Input::FeedKey(key);
  }
}

// The middle of the pixel that the pointer is on.
Vec2 ScreenPoint(int x, int y) { return Window::ToScreen(Vec2(x, y) + 0.5f); }

}  // namespace

// The game takes one touch at a time, and SDL reports the first finger on a touch screen as the mouse.
bool WindowInput::Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other buttons are not fed and do not count as the player doing something.
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      (event.type == SDL_MOUSEBUTTONDOWN ? Input::FeedDown : Input::FeedUp)(
          Input::kMouse, ScreenPoint(event.button.x, event.button.y));
      return true;
    case SDL_MOUSEMOTION:
      Input::FeedMove(Input::kMouse, ScreenPoint(event.motion.x, event.motion.y));
      // The state is a bit mask of the held buttons, so this is true only during a move with the
      // left one down.
      return event.motion.state & SDL_BUTTON_LMASK;
    case SDL_MOUSEWHEEL:
      Input::FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
      return true;
    case SDL_KEYDOWN:
      FeedKey(event.key);
      return true;
    case SDL_TEXTINPUT:
      Input::FeedText(event.text.text);
      return true;
    case SDL_TEXTEDITING:
      Input::FeedComposition(event.edit.text);
      return true;
    case SDL_WINDOWEVENT:
      // The release of a held button may go to another window once focus is lost, so the press is
      // cancelled here.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::FeedCancel();
      return false;
    default:
      return false;
  }
}

void WindowInput::SyncTextEntry() {
  const std::optional<Rect>& area = Input::TextEntryArea();
  if (area == text_entry_) return;
  if (area) {
    // The screen's y grows upwards and the window's downwards, so the upper left corner comes from
    // the smallest x and the largest y. For an area from (10, 20) to (110, 50), the corners
    // converted are (10, 50) and (110, 20).
    const glm::ivec2 upper_left(Window::FromScreen({area->x, area->max().y}));
    const glm::ivec2 size = glm::ivec2(Window::FromScreen({area->max().x, area->y})) - upper_left;
    const SDL_Rect rect{upper_left.x, upper_left.y, size.x, size.y};
    SDL_SetTextInputRect(&rect);
    // An area that only moved updates the rectangle; text input is started just on the change from
    // no area to one.
    if (!text_entry_) SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
  text_entry_ = area;
}

}  // namespace platform
