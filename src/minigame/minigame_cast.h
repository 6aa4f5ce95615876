#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/component.h"

class AdvertisePlayerSetting;
struct DailyTrainingAdvertisesData;
struct UniformAvatarInfomation;
namespace platform {
class Animator;
class ClipPlayer;
class Material;
}  // namespace platform

// The footballers of a mini-game: the club's own, copied onto the scene's places, or those of a tie-up campaign in
// their own kits, with the match's motions.
namespace MiniGameCast {

// Who takes a place: a campaign's footballer, or the club's own field player at `position` (0 to 9) or its keeper.
struct Casting {
  int pc_footballer_id = 0;  // 0 for the club's own.
  int position = 0;
  std::shared_ptr<UniformAvatarInfomation> uniform;
  int uniform_number = -1;  // -1 for his usual one.
};

// Puts him on `place`, which holds an AdvertisePlayerSetting, and returns the clips that move him. Null without a
// footballer.
Ref<platform::ClipPlayer> Cast(const Ref<Node>& place, const Casting& who, bool keeper);
inline Ref<platform::ClipPlayer> Cast(const Ref<Node>& place, int position, bool keeper) {
  return Cast(place, Casting{.position = position}, keeper);
}
void Release(const Ref<Node>& place);
// Moves him by the controller `controller` of the mini-game bundle `bundle`, through an animator on `place`; his clips
// then only lend it their motions. Null without the bundle or the controller, and his clips go on moving him.
Ref<platform::Animator> Animate(const Ref<Node>& place, const Ref<platform::ClipPlayer>& clips,
                                const std::string& bundle, std::string_view controller);
// Sets the trigger of his animator, if he has one.
void Trigger(const Ref<platform::Animator>& animator, std::string_view trigger);
// Back to the controller's first state with no trigger left.
void Restart(const Ref<platform::Animator>& animator, std::span<const std::string_view> triggers,
             std::string_view first);
// Plays a motion of the match, if he has it.
void Play(const Ref<platform::ClipPlayer>& clips, std::string_view motion, float fade = 0.15f);
// Two different field positions, drawn.
std::pair<int, int> TwoPositions();

// The footballers of the tie-up campaign that runs now, in a new order where the campaign shuffles them; null without
// one.
std::shared_ptr<DailyTrainingAdvertisesData> Campaign();
// The campaign's field player or keeper of that slot, counted apart, in his kit; without one, the club's own at
// `own_position`.
Casting FromCampaign(const DailyTrainingAdvertisesData* campaign, bool keeper, int slot, int own_position);

}  // namespace MiniGameCast

// The look of a mini-game's ball.
namespace MiniGameBall {

// The first shown mesh on `ball` or under it (not its trail) takes `look`, or its own material when `look` is null;
// `own` keeps that own material, taken from the renderer the first time. A ball without a renderer keeps its look.
void SetLook(const Ref<Node>& ball, std::shared_ptr<platform::Material>& own,
             const std::shared_ptr<platform::Material>& look);

}  // namespace MiniGameBall
