#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/node.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger, or the mouse while its left button is held. Positions are screen pixels from the bottom left.
struct Touch {
  int id = 0;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

// The keys that mean something here. Escape is fed as Back, which turns into Dismiss while text is edited.
enum class Key { Back, Dismiss, Enter, Backspace, Delete, Left, Right, Home, End, SelectAll };

// A key press or a piece of typed (or pasted) text; their order matters to a text field.
struct Keystroke {
  std::optional<Key> key;
  std::string text;
};

// What the player does, as it stands for the current frame. The window and journeys both feed it, and nothing else
// reaches the game. A touch changes phase at most once a frame, so even the quickest tap shows Began, then Ended.
class Input {
 public:
  // The id under which the mouse is fed. Moves with its button up only move PointerPosition().
  static constexpr int kMouse = -1;

  static int TouchCount();
  static const std::vector<Touch>& Touches();
  // Throws when there is no such touch.
  static const Touch& GetTouch(int index);

  // The first touch, or else where the mouse or the last touch was.
  static Vec2 PointerPosition();
  // A press begun in this frame; none while a system dialog (NativeAlert) is up.
  static bool PointerPressed();
  static bool PointerHeld();
  static bool PointerReleased();

  // Notches turned in this frame; positive y is away from the player.
  static Vec2 Wheel();
  // None while a system dialog is up.
  static bool BackPressed();
  // The back key as it was fed, for the system dialog itself.
  static bool BackKeyFed();
  static const std::vector<Keystroke>& Keystrokes();
  // What an input method shows but has not committed yet.
  static const std::string& Composition();

  static void FeedDown(int id, Vec2 position);
  static void FeedMove(int id, Vec2 position);
  static void FeedUp(int id, Vec2 position);
  // Ends every touch without a click, as when the window loses the focus.
  static void FeedCancel();
  static void FeedWheel(Vec2 notches);
  static void FeedKey(Key key);
  static void FeedText(std::string text);
  static void FeedComposition(std::string text);

  // Where text is being edited, in screen pixels: the window keeps its input method on while there is such a place.
  static const std::optional<Rect>& TextEntryArea();
  static void SetTextEntryArea(std::optional<Rect> area);

  // While `held` answers true, a touch that begins waits in the queue, with all that was fed after it, instead of
  // reaching the UI: it is delivered, in its order, once the answer turns false. Empty holds nothing. Each holder has a
  // hold of its own, which replaces its last, and a touch waits while any of them holds; the first form is the change
  // of screen's.
  static void HoldPressesWhile(std::function<bool()> held);
  static void HoldPressesWhile(const void* holder, std::function<bool()> held);
  // The same for a part of a screen whose controls move on their own while it holds, under `covers` (a list that
  // brings in new rows and opens one, which pushes the others down, under its mask and a fade): a press made meanwhile
  // is for the control that the player saw under his finger, seen through the covers. Once the hold ends it reaches
  // that control where it has gone, as the whole touch moves with it; where it has gone from sight, or lies under
  // something else (a question that opened), or where the press touched no control, it reaches nothing, as it would
  // reach one that the player never aimed at.
  static void HoldPressesFollowingTheirControls(const void* holder, std::function<bool()> held,
                                                std::function<std::vector<Ref<Node>>()> covers);
  // While `held` answers true, a touch that was already down as it began to hold keeps what it pressed: its moves and
  // release wait aside until the hold ends, and then reach it, as a tap made on what the player saw. A request that
  // goes out as his finger is on a button lays its blocker over a press that it did not see, which would otherwise
  // leave the button and end on the blocker. A touch begun during the hold is not kept, nor a second one of the same
  // finger made while the first waited: both came down on the blocker, and reach what they reach there.
  static void HoldReleasesWhile(const void* holder, std::function<bool()> held);
  // Whether a press waits in the queue, held or on a black, for the UI. A part that holds presses while its controls
  // move lets them go before it asks anything once they rest (it takes its cover away until they have gone out and
  // their touch has ended): a press made before a question existed was meant for what the player saw then, and under
  // the question, which takes every tap, it would reach nothing.
  static bool PressWaits();

  // A touch is meant for what the player saw where he touched. Once the screen has been replaced by another (a scene
  // that has come, say), a touch begun before the new one was on the screen reaches nothing, however long it waited
  // in the queue: a slow frame, or the black between two scenes, must not hand it to a control that he never saw. The
  // new one shows whole after `whole_in` seconds, the time left of the fade-in that brings it.
  static void NewView(float whole_in = 0);
  // A screen, or a page of one, is about to be replaced by another: where its controls lie is noted, as a tap through
  // the curtains given (the blacks that pass over it as it goes) would reach them. Until the screen that comes has come
  // to rest, a press made on it where one of them lay, which would reach a different control there, was meant for the
  // one that went (a click aimed at "Skip all" as its board ended by itself, which came down on what faded in under
  // it), and reaches nothing. One where none lay, or on a control that stays, as the header's, waits for the screen and
  // reaches it. So does one made on the black however long that lasts, since nothing of what comes shows there (a tap
  // made again because the next screen is slow to come is still aimed at what went).
  static void NoteSightLeaving(const std::vector<Ref<Node>>& curtains = {});
  // No press answers a sight sooner than this after it shows whole, the shortest time in which a hand answers what the
  // eye sees: one made later on the screen that comes is for it. While a fade-in still lets the black through, what
  // comes is not yet seen: a tap made then where a control went, 0.15 s into the result's fade-in as the second tap
  // on "Skip all", is still for the one that went.
  static constexpr float kFirstGlance = 0.1f;
  // Whether a press made there now would be taken so, once the screen it waits for has come.
  static bool WouldBeAimedAtWhatWent(Vec2 screen_position);
  // Something has come in front of what shows, where the nodes given take presses: a dialog with its shade, a pop-up
  // of a screen, a menu that comes back by itself. A press that lands on it is for it only once the player can
  // have seen it there. One made on a frame shown before it came, however long it waited in the queue, reaches nothing,
  // and so does one made before it had been in sight whole for a glance: one on the black or in the fade-in of a screen
  // that it came with, or one made as it appeared. When the player had been touching the screen just before it came,
  // no press takes it in its first `settling` seconds either: the second tap of a double tap is aimed at the button
  // that the first one pressed, which it covers. A touch that is down where it comes was begun on what lies beneath,
  // and is cancelled as it comes: its release is a tap neither there nor on it. What shows `with_the_screen` beneath
  // it, under the faders' blacks, and comes as one screen gives way to another, is seen once the one that comes shows
  // whole; a dialog shows over the blacks.
  static void CameInFront(std::vector<Ref<Node>> nodes, float settling = kSettling, bool with_the_screen = false);
  static constexpr float kSettling = 0.35f;
  // What came in front goes, while the nodes given still take presses where they lie: a dialog that closes. A press
  // that lands on them and has not reached the UI yet was made on them, and reaches nothing: the second tap of a double
  // tap on a dialog's OK, which waits for the first one to end, or a tap held as the screen beneath faded in, came down
  // once the dialog had closed on what lay beneath it, a button that the player never aimed at. So does a press made
  // where one of their controls lay, on a control that their going revealed, before the player can have seen them go:
  // a glance, or `kSettling` when he had been touching the screen (the second click of a double click on that OK).
  static void WentFromFront(const std::vector<Ref<Node>>& nodes);
  // Whether a press made there now would land on something that came in front too soon for it, or on what something
  // that went from in front revealed too lately.
  static bool WouldMeetWhatCameInFrontTooSoon(Vec2 screen_position);
  // Where a black hides the whole screen there, as one screen gives way to another and the next one loads: a press
  // made on it is for the screen that comes, and waits until that one has come to rest, as one made while it fades in
  // does, unless it was meant for a control that went (above). The faders answer it.
  static void SetBlackAt(std::function<bool(Vec2)> black_at);
  // A press that has waited on the black that long is given up.
  static constexpr float kLongestWaitOnBlack = 10;
  // A frame is on the screen as soon as it is made, unless a window shows it: then what is touched while the next is
  // being made was touched on it, up to FrameShown, which the window calls once it has taken that in.
  static void SetFramesShownByWindow(bool by_window);
  static void FrameShown();
  // The real time of the last frame in which a touch was down or came up; minus infinity before the first.
  static float TouchedAt();

  // Takes in what was fed since the last frame and delivers it to the UI. Called once a frame, before the steps.
  static void Step();
  // Forgets all touches and queued events.
  static void Reset();
};

}  // namespace platform
