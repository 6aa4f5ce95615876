#pragma once

#include <string_view>

#include "platform/scene/component.h"

class AdvertisePlayerSetting;
namespace platform {
class ClipPlayer;
}

// The footballers of a mini-game: the club's own, copied onto the scene's places, with the match's motions.
namespace MiniGameCast {

// Puts the club's field player at `position` (0 to 9), or its keeper, on `place`, which holds an
// AdvertisePlayerSetting, and returns the clips that move him. Null without a footballer.
Ref<platform::ClipPlayer> Cast(const Ref<Node>& place, int position, bool keeper);
void Release(const Ref<Node>& place);
// Plays a motion of the match, if he has it.
void Play(const Ref<platform::ClipPlayer>& clips, std::string_view motion, float fade = 0.15f);
// Two different field positions, drawn.
std::pair<int, int> TwoPositions();

}  // namespace MiniGameCast
