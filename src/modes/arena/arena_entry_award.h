#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class AwardIcon;
struct ArenaClassAwardsData;

namespace Arena {

// One of today's entry awards on the league screen: the item, and how many of the day's matches have earned it.
class ArenaEntryAward : public platform::Component {
 public:
  // Hidden, and false, for a missing row or a reward that is no item.
  bool initUI(const ArenaClassAwardsData* row);
  bool SetParam(const ArenaClassAwardsData* row) { return initUI(row); }

 private:
  Ref<Node> e_arenaEntryAward;
  Ref<AwardIcon> e_awardIcon;
  Ref<Node> e_awardStampImage;
  Ref<platform::Text> e_awardNameText, e_awardReceivedText;

  COMPONENT(ArenaEntryAward,
            FIELDS(e_arenaEntryAward, e_awardIcon, e_awardStampImage, e_awardNameText, e_awardReceivedText))
};

}  // namespace Arena
