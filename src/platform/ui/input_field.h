#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/event.h"
#include "platform/ui/control.h"

namespace platform {

class Text;
struct Keystroke;

// Text that the player edits. A tap begins editing; Enter (in a single line), Escape or a touch elsewhere ends it.
class InputField : public Control, public PointerClickHandler {
 public:
  MEMBER_ENUM(Mode, Plain, Integer, Password)

  // Shows the text. Its parent is the window through which a long text is seen.
  Ref<Text> label;
  // Shown while there is no text.
  Ref<Text> placeholder;
  // A child of the label.
  Ref<Node> caret;
  // Shown while editing.
  Ref<Node> focus_mark;
  // A child of the label, stretched over the selected text.
  Ref<Node> selection_mark;
  // Shown while editing, for a few seconds after what was typed was refused for lack of room, as the refused notice is
  // for a refused character: a text that only fills its limit has had nothing refused, and is told nothing.
  Ref<Node> full_notice;
  // The key of the full notice's words where the text that fills the field is not as many characters as its limit, as
  // one whose rule counts an accented letter as two, or one that a character too wide for the room left ended: a count
  // that its words give would not hold. Empty: its words give the count all the same.
  std::string full_uncounted_key;
  // Shown for a few seconds after a character was refused, by the filter or because no face can draw it, so that
  // a player typing on sees why it is not there.
  Ref<Node> refused_notice;
  Mode mode = Mode::Plain;
  bool multi_line = false;
  // In UTF-16 units unless `measure` says otherwise; 0 for none.
  int limit = 0;
  // How long a text counts against the limit.
  std::function<int(const std::string& text)> measure;
  using Filter = std::function<char32_t(const std::string& text, int index, char32_t typed)>;
  // Given the text so far, the place in UTF-16 units and a typed character, answers what to insert, or 0 for nothing.
  // A field without one follows the default filter. Whatever the filter, a plain field takes no character that it
  // cannot draw.
  Filter filter;
  static void SetDefaultFilter(Filter filter);
  // Raised for every change, by typing or by code.
  Event<std::string> on_change;
  Event<std::string> on_end_edit;
  // Raised after `on_end_edit` when the player ends a one-line field's editing with Return, as one who sends what he
  // typed: a chat's message, a search.
  Event<std::string> on_submit;

  const std::string& text() const { return text_; }
  // The mode, the filter and the limit hold for code as for typing.
  void SetText(const std::string& text);
  void SetTextSilently(const std::string& text);

  void BeginEditing();
  void EndEditing();
  // Called as a touch begins, so that whatever is tapped finds the editing finished.
  static void EndEditingUnless(const Ref<Node>& touched);
  void MoveCaretToEnd();
  // Also brings the start of a long text back into view.
  void MoveCaretToStart();
  void SelectAll();
  // Whether the full notice has news to tell: what was typed a moment ago did not fit, and the text is no shorter.
  bool IsFull() const;
  bool IsEditing() const { return editing_; }

  void OnPointerClick(const PointerEvent& event) override;
  void OnEnable() override;
  void OnStep() override;
  void OnDisable() override;

 private:
  void Insert(const std::string& typed);
  int Length(const std::string& text) const;
  // Removes the selected text, if any; returns whether there was some.
  bool EraseSelection();
  bool Allows(char32_t character) const;
  void Refuse();
  bool DropSpaceLeftByRefusal();
  bool IsRefusing() const;
  void Apply(const Keystroke& stroke);
  size_t Before(size_t offset) const;
  size_t After(size_t offset) const;
  std::string Displayed(const std::string& text) const;
  void Show();
  void ShowCaret(const Rect& place);
  void ShowSelection();
  void ShowLimit();
  void KeepWithin(Node& notice);

  std::string text_;
  size_t caret_offset_ = 0;
  // The other end of the selection; the caret is one end.
  std::optional<size_t> selection_start_;
  // When what was typed last did not fit; gone once the text is shorter.
  std::optional<float> refused_for_room_;
  // When a character was last refused, and where: a space typed there does not stand beside another.
  std::optional<float> refused_time_;
  std::optional<size_t> refused_at_;
  bool editing_ = false;
  float blink_start_ = 0;
  // The text key of the full notice's words.
  std::string full_key_;

  COMPONENT(InputField, FIELDS(label),
            OPTIONAL(text_, placeholder, caret, focus_mark, selection_mark, full_notice, full_uncounted_key,
                     refused_notice, mode, multi_line, limit, on_change, on_end_edit, on_submit))
};

}  // namespace platform
