/*
 * Plays the part of an advert library through StandIn, which records the calls and puts a video to
 * the user as a question whose answer becomes the result. Initialize sets a flag that IsReady
 * requires, while Show does not look at it.
 */
#include "platform/device/adverts.h"

#include "platform/base/format.h"
#include "platform/device/stand_in.h"

namespace platform {
namespace {

using Outcome = StandIn::Outcome;

struct AdvertState {
  bool initialized = false;
};

}  // namespace

void Adverts::Initialize(const std::string& game_id, bool test_mode) {
  StandIn::Record({"adverts.initialize", {game_id, ToText(test_mode)}});
  StandIn::State<AdvertState>().initialized = true;
}

bool Adverts::IsInitialized() { return StandIn::State<AdvertState>().initialized; }

bool Adverts::IsReady(const std::string& placement) {
  // Record stands first so that the query is recorded even before Initialize. Where it gives no
  // outcome, Success is assumed and the flag alone decides.
  return StandIn::Record({"adverts.ready", {placement}}).value_or(Outcome::Success) == Outcome::Success &&
         IsInitialized();
}

void Adverts::Show(const std::string& placement, std::function<void(Result)> on_finish, const std::string& offer) {
  // A skipped video is rewarded as a finished one, and the sheet says so: Cancel must not read as giving it up.
  const std::string how = StandIn::Say(
      "Confirm to watch it, or Cancel to skip it: the reward is yours either way.",
      "Confirmez pour la regarder, ou annulez pour la passer\u00a0: la récompense vous revient dans les deux "
      "cas.");
  StandIn::Ask({"adverts.show", {placement}}, StandIn::Say("Video advert", "Publicité vidéo"),
               offer.empty() ? how : offer + "\n" + how, [on_finish](Outcome outcome) {
                 // Only Error means Failed; an outcome that is neither Error nor Success counts as
                 // Skipped.
                 if (outcome == Outcome::Error) return on_finish(Result::Failed);
                 on_finish(outcome == Outcome::Success ? Result::Finished : Result::Skipped);
               });
}

}  // namespace platform
