#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/fields.h"
#include "platform/scene/task.h"
#include "platform/ui/forward.h"
#include "ui/dialogs/award_image.h"

class AnimationControler;

namespace platform {
class Animator;
}  // namespace platform

// The parts that the boards closing a competition share: the large picture of a podium place, its confetti, the
// secretary's line and the reward being presented.
namespace RankResultBoard {

// An object of the board's screen whose showing each of its states decides.
struct CupObj {
  Ref<Node> baseObj;

  RECORD(CupObj, FIELDS(baseObj))
};

// Shows each object exactly when its flag says so, writing only a change.
void ShowObjects(const std::vector<CupObj>& objects, const bool* flags);

// The board with its slide-in: the animator that plays it and the controller that tells its end. A board without a
// controller has no slide-in to wait for.
struct LastResultAnimObj {
  Ref<Node> obj;
  Ref<platform::Animator> anim;
  Ref<AnimationControler> animCtrl;

  // Shows the board, plays `state` from its start and gives the board the back key.
  void SlideIn(const char* state) const;
  bool SlideInEnded() const;

  RECORD(LastResultAnimObj, FIELDS(obj, anim, animCtrl))
};

// The sounds of a board that comes in: its jingle, then its music.
void PlayArrival();

bool IsFading();
// The back key of this frame, for `owner`, runs `tap`.
void PassBackKey(const Ref<Node>& owner, const std::function<void()>& tap);

// A board's frame, by its step (an enum with START, SLIDE_IN, WAIT, COMMENT and GET). Once the fade has ended it
// slides in with `state`, runs `arrive` (the podium's confetti) and plays its sounds; it waits once the slide-in has
// ended; while it waits, speaks or presents, the back key taps it.
template <class Step>
void UpdateLastRank(Step& step, const LastResultAnimObj& board, const char* state, const std::function<void()>& arrive,
                    const std::function<void()>& tap) {
  switch (step) {
    case Step::START:
      if (IsFading()) return;
      step = Step::SLIDE_IN;
      board.SlideIn(state);
      arrive();
      PlayArrival();
      break;
    case Step::SLIDE_IN:
      if (board.SlideInEnded()) step = Step::WAIT;
      break;
    case Step::WAIT:
    case Step::COMMENT:
    case Step::GET:
      PassBackKey(board.obj, tap);
      break;
    default:
      break;
  }
}

// The sound of a tap that moves a board on.
void PlayTap();

// A tap on the board, by its step: waiting, the secretary speaks (`comment`); once she has spoken, each tap presents
// the next reward (`award`, after `award_count` is set to the number of rewards already shown). Answers whether the
// step took the tap, which then plays its sound.
template <class Step>
bool TapLastRank(Step step, int& award_count, const std::function<void()>& comment,
                 const std::function<void()>& award) {
  switch (step) {
    case Step::WAIT:
      comment();
      break;
    case Step::COMMENT:
      award_count = 0;
      award();
      break;
    case Step::GET:
      ++award_count;
      award();
      break;
    default:
      return false;
  }
  PlayTap();
  return true;
}

// Under `rank`: the effects "Effect0", "Effect1", "SlideEffect" and "SlideEffect2", and the picture of place 1 to 3
// from `bundle` ("PhaseResultRank0" for the first) on "ImageRank", "ScaleEffect0" and "ScaleEffect1". Without the
// bundle the effects show alone.
void ShowPodiumPicture(const Ref<Node>& rank, int place, const std::string& bundle);

// Shows the confetti and its systems "Gold", "Silver" and "Bronze": the place's own (gold for 0 and 1) is cleared and
// starts a second later, the other two stop. A place outside 0 to 3 starts none.
platform::Task PlayConfetti(Ref<Node> confetti, int place);
void StopConfetti(const Ref<Node>& confetti);

// The line with every "$cup_name" and "$ranking" (the place with its ordinal ending) filled in.
std::string FillLine(std::string line, const std::string& cup_name, int place);

// The secretary's window (`window`, with its text frame `frame`) opens on the board and says `line` in its
// "Secretary_Window/Text", without a reward's caption, with her next-page mark in place of the board's "TapHint". An
// empty line leaves the text as it stood.
void SpeakLine(const Ref<Node>& board, const Ref<Node>& window, const Ref<Node>& frame, const std::string& line);
// The secretary's window closed before the board comes in: no frame, caption, reward or arrow to tap, and the board's
// own "TapHint" back.
void CloseSecretary(const Ref<Node>& board, const Ref<Node>& window, const Ref<Node>& frame);

// Where a reward is presented: its frame, its picture (a raw image with an AwardImage), its count and its caption.
struct RewardSlots {
  Ref<Node> frame;
  Ref<platform::RawImage> picture;
  Ref<platform::Text> count;
  Ref<platform::Text> caption;
};

// A footballer or an item, after its substitute, in the secretary's words; without its row the frame hides and the
// caption empties.
void ShowAward(const RewardSlots& slots, AwardImage::ITEM_PARAM param);
// A union item; without its row nothing changes.
void ShowGuildItem(const RewardSlots& slots, int guild_item_id, int cnt);

}  // namespace RankResultBoard
