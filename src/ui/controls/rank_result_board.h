#pragma once

#include <string>

#include "platform/scene/task.h"
#include "platform/ui/forward.h"
#include "ui/dialogs/award_image.h"

// The parts that the boards closing a competition share: the large picture of a podium place, its confetti, the
// secretary's line and the reward being presented.
namespace RankResultBoard {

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
