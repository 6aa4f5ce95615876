#include "platform/ui/input_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/render/font.h"
#include "platform/scene/world.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr char32_t kBullet = U'\u2022';
// Long enough to be read by a player who typed on past the refused character.
constexpr float kRefusedSeconds = 3;
// From the field's right and left edges, to a notice on its edge, and the least where its words need the room.
constexpr float kNoticeMargin = 16;
constexpr float kNoticeLeastMargin = 4;

Ref<InputField> edited;
InputField::Filter default_filter;

}  // namespace

REGISTER_COMPONENT(InputField);

void InputField::SetDefaultFilter(Filter filter) { default_filter = std::move(filter); }

void InputField::SetText(const std::string& text) {
  const std::string before = text_;
  SetTextSilently(text);
  if (text_ != before) on_change.Invoke(text_);
}

void InputField::SetTextSilently(const std::string& text) {
  if (text == text_) return;
  const std::string wanted = text;
  const size_t behind_caret = text_.size() - std::min(caret_offset_, text_.size());
  text_.clear();
  caret_offset_ = 0;
  selection_start_.reset();
  refused_for_room_.reset();
  refused_at_.reset();
  Insert(wanted);
  if (!editing_) {
    DropSpaceLeftByRefusal();
    refused_at_.reset();
  }
  // A listener that corrects what was just typed leaves the caret where the player is typing.
  if (editing_ && behind_caret < text_.size()) caret_offset_ = After(Before(text_.size() - behind_caret));
  Show();
}

void InputField::BeginEditing() {
  if (editing_ || !CanInteract()) return;
  if (edited) edited->EndEditing();
  edited = this;
  editing_ = true;
  MoveCaretToEnd();
}

void InputField::EndEditing() {
  if (!std::exchange(editing_, false)) return;
  edited = nullptr;
  selection_start_.reset();
  refused_for_room_.reset();
  const bool trimmed = DropSpaceLeftByRefusal();
  refused_at_.reset();
  Input::SetTextEntryArea(std::nullopt);
  Show();
  if (trimmed) on_change.Invoke(text_);
  on_end_edit.Invoke(text_);
}

void InputField::MoveCaretToEnd() {
  caret_offset_ = text_.size();
  selection_start_.reset();
  Show();
}

void InputField::MoveCaretToStart() {
  caret_offset_ = 0;
  selection_start_.reset();
  Show();
}

void InputField::SelectAll() {
  selection_start_ = 0;
  caret_offset_ = text_.size();
  Show();
}

bool InputField::IsFull() const {
  return limit > 0 && refused_for_room_ && Time::RealNow() - *refused_for_room_ < kRefusedSeconds;
}

int InputField::Length(const std::string& text) const {
  return measure ? measure(text) : static_cast<int>(Utf16Length(text));
}

void InputField::OnPointerClick(const PointerEvent& event) {
  if (!editing_) return BeginEditing();
  if (mode == Mode::Password) return;
  selection_start_.reset();
  refused_at_.reset();
  caret_offset_ = std::min(label->ByteNearest(PointerInNode(*label->node(), event.position)), text_.size());
  Show();
}

void InputField::OnEnable() {
  Control::OnEnable();
  Show();
}

void InputField::OnStep() {
  // The notice of a refusal outlasts the editing, which a tap on the next control may end at once.
  if (!editing_ && refused_notice) refused_notice->SetActive(IsRefusing());
  if (!editing_) return;
  const auto keep_alive = shared_from_this();
  for (const Keystroke& stroke : Input::Keystrokes()) {
    if (editing_) Apply(stroke);
  }
  if (editing_) Show();
}

void InputField::OnDisable() {
  Control::OnDisable();
  EndEditing();
}

void InputField::EndEditingUnless(const Ref<Node>& touched) {
  if (edited && !(touched && touched->IsInside(edited->node()))) edited->EndEditing();
}

bool InputField::Allows(char32_t character) const {
  if (character < U' ' || character == 0x7F) return character == U'\n' && multi_line;
  if (mode != Mode::Integer) return true;
  if (caret_offset_ == 0 && text_.starts_with('-')) return false;
  return (character >= U'0' && character <= U'9') || (character == U'-' && caret_offset_ == 0);
}

void InputField::Refuse() {
  // Only what the player typed is told; a text set by code is what the game stored or received.
  if (editing_) refused_time_ = Time::RealNow();
  refused_at_ = caret_offset_;
}

// A refused last character leaves no space at the end that stood before it.
bool InputField::DropSpaceLeftByRefusal() {
  if (refused_at_ != text_.size() || !text_.ends_with(' ')) return false;
  text_.pop_back();
  caret_offset_ = std::min(caret_offset_, text_.size());
  return true;
}

bool InputField::IsRefusing() const { return refused_time_ && Time::RealNow() - *refused_time_ < kRefusedSeconds; }

void InputField::Insert(const std::string& typed) {
  const Filter& rule = filter ? filter : default_filter;
  for (char32_t character : ToUtf32(typed)) {
    if (!Allows(character)) continue;
    if (rule) character = rule(text_, Utf16Length(text_.substr(0, caret_offset_)), character);
    // What no face has would show as a box, in this field and on every screen that shows the text later.
    if (character != 0 && mode == Mode::Plain && label && !Font::Get(label->weight, label->italic).Draws(character)) {
      character = 0;
    }
    if (character == 0) {
      Refuse();
      continue;
    }
    if (!Allows(character)) continue;
    // A refused character leaves no doubled space where it would have stood, nor a space that opens the text.
    const bool after_space = caret_offset_ == 0 || text_[caret_offset_ - 1] == ' ';
    if (character == U' ' && refused_at_ == caret_offset_ && after_space) continue;
    std::string bytes;
    AppendUtf8(bytes, character);
    // A field that is full has newer news than a character refused before.
    if (limit > 0 && Length(text_) + Length(bytes) > limit) {
      if (editing_) refused_for_room_ = Time::RealNow();
      refused_time_.reset();
      return;
    }
    text_.insert(caret_offset_, bytes);
    caret_offset_ += bytes.size();
    refused_at_.reset();
    if (limit > 0 && Length(text_) >= limit) refused_time_.reset();
  }
}

void InputField::Apply(const Keystroke& stroke) {
  if (!CanInteract() || stroke.key == Key::Dismiss) return EndEditing();
  if (stroke.key == Key::Enter && !multi_line) {
    EndEditing();
    return on_submit.Invoke(text_);
  }
  if (stroke.key == Key::SelectAll) return SelectAll();
  const std::string before = text_;
  // What is typed takes the selection's place, an erasing key takes the selection alone, and any other key drops it.
  const bool erases = stroke.key == Key::Backspace || stroke.key == Key::Delete;
  const bool types = stroke.key == Key::Enter || !stroke.text.empty();
  const bool erased = (erases || types) && EraseSelection();
  selection_start_.reset();
  if (!(erased && erases)) {
    const size_t at = caret_offset_, left = Before(at), right = After(at);
    Insert(stroke.key == Key::Enter ? "\n" : stroke.text);
    // A key that moves the caret or erases leaves the place of the last refusal behind.
    if (stroke.key && stroke.key != Key::Enter) refused_at_.reset();
    if (stroke.key == Key::Backspace) text_.erase(left, at - left);
    if (stroke.key == Key::Delete) text_.erase(at, right - at);
    if (stroke.key == Key::Backspace || stroke.key == Key::Left) caret_offset_ = left;
    if (stroke.key == Key::Right) caret_offset_ = right;
    if (stroke.key == Key::Home) caret_offset_ = 0;
    if (stroke.key == Key::End) caret_offset_ = text_.size();
  }
  // A shorter text has room again.
  if (Length(text_) < Length(before)) refused_for_room_.reset();
  blink_start_ = Time::RealNow();
  if (text_ != before) on_change.Invoke(text_);
}

bool InputField::EraseSelection() {
  if (!selection_start_ || *selection_start_ == caret_offset_) return false;
  const size_t from = std::min(*selection_start_, caret_offset_), to = std::max(*selection_start_, caret_offset_);
  text_.erase(from, to - from);
  caret_offset_ = from;
  selection_start_.reset();
  return true;
}

// The caret moves by what a reader sees as one character.
size_t InputField::Before(size_t offset) const {
  size_t start = 0;
  for (const std::string& grapheme : Graphemes(text_)) {
    if (start + grapheme.size() >= offset) break;
    start += grapheme.size();
  }
  return start;
}

size_t InputField::After(size_t offset) const {
  size_t end = 0;
  for (const std::string& grapheme : Graphemes(text_)) {
    end += grapheme.size();
    if (end > offset) break;
  }
  return end;
}

std::string InputField::Displayed(const std::string& text) const {
  return mode == Mode::Password ? ToUtf8(std::u32string(Graphemes(text).size(), kBullet)) : text;
}

void InputField::Show() {
  if (!label) return;
  const std::string before_caret = Displayed(text_.substr(0, caret_offset_) + (editing_ ? Input::Composition() : ""));
  const std::string shown = before_caret + Displayed(text_.substr(caret_offset_));
  label->rich = false;
  label->wrap = multi_line;
  label->SetText(shown);
  if (placeholder) placeholder->SetEnabled(shown.empty());
  if (focus_mark) focus_mark->SetActive(editing_);
  const bool refusing = IsRefusing();
  if (full_notice) {
    const bool full = editing_ && IsFull() && !(refused_notice && refusing);
    if (full) ShowLimit();
    full_notice->SetActive(full);
    if (full) KeepWithin(*full_notice);
  }
  if (refused_notice) {
    refused_notice->SetActive(refusing);
    if (refusing) KeepWithin(*refused_notice);
  }
  if (caret) caret->SetActive(editing_ && std::fmod(Time::RealNow() - blink_start_, kBlinkSeconds) < kBlinkSeconds / 2);
  if (!editing_) {
    if (selection_mark) selection_mark->SetActive(false);
    return label->node()->SetAnchoredPosition({0, 0});
  }
  ShowCaret(label->CaretRect(before_caret.size()));
  ShowSelection();
  Input::SetTextEntryArea(ScreenRect(*node()));
}

// The notice says how long a text may be, where its words take the limit as "{0}", in the language on show; only where
// the text that fills the field is that many characters, as its words would have the player count them.
void InputField::ShowLimit() {
  const Ref<Text> notice = full_notice->GetInChildren<Text>(Include::Inactive);
  if (!notice) return;
  if (full_key_.empty()) full_key_ = notice->key();
  if (full_key_.empty()) return;
  notice->SetKey(full_key_);
  if (notice->text().find("{0") == std::string::npos) return;
  if (std::ssize(ToUtf32(text_)) != limit && !full_uncounted_key.empty()) return notice->SetKey(full_uncounted_key);
  notice->SetText(Format(notice->text(), limit));
}

// A notice on the field's edge keeps inside the field, as narrow as it may be: it rests a margin from the right, the
// margin narrows where the words need the room, and where they need more than the field has they shrink to fit it. A
// notice that the screen placed elsewhere, outside the field, is left where it is.
void InputField::KeepWithin(Node& notice) {
  if (notice.raw_parent() != node().get()) return;
  const Ref<Text> words = notice.GetInChildren<Text>();
  if (!words) return;
  const Ref<LayoutGroup> group = notice.Get<LayoutGroup>();
  const float padding = group ? group->padding.Total().x : 0;
  const float width = node()->LocalRect().width, needed = words->PreferredWidth() + padding;
  const float margin = std::clamp((width - needed) / 2, kNoticeLeastMargin, kNoticeMargin);
  words->shrink = true;
  words->keep_width = false;
  words->ellipsis = false;
  notice.GetOrAdd<LayoutElement>()->max_width = std::max(width - 2 * margin, 0.f);
  notice.SetAnchoredPosition({-margin, notice.anchored_position().y});
}

void InputField::ShowSelection() {
  if (!selection_mark) return;
  const bool shown = editing_ && mode != Mode::Password && selection_start_ && *selection_start_ != caret_offset_ &&
                     Input::Composition().empty();
  selection_mark->SetActive(shown);
  if (!shown) return;
  const Rect a = label->CaretRect(std::min(*selection_start_, caret_offset_));
  const Rect b = label->CaretRect(std::max(*selection_start_, caret_offset_));
  const Rect place = Rect::FromCorners(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
  selection_mark->SetSize(place.size());
  selection_mark->SetLocalPosition({place.min() + place.size() * selection_mark->pivot(), 0});
}

// Slides the label just far enough for the caret to be in view.
void InputField::ShowCaret(const Rect& place) {
  const float width = caret ? caret->size().x : 0;
  const Rect window = label->node()->LocalRect();
  const Vec2 hidden(std::min(window.max().x - width - place.x, 0.f), std::max(window.y - place.y, 0.f));
  label->node()->SetAnchoredPosition(hidden);
  if (!caret) return;
  caret->SetHeight(place.height);
  caret->SetLocalPosition({place.min() + caret->size() * caret->pivot(), 0});
}

}  // namespace platform
