#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct GuildRanking;

namespace UnionCup {

// One union of the ranking; a tap opens its standing.
class UnionRankPanel : public platform::Component {
 public:
  void Init(const std::shared_ptr<GuildRanking>& ranking, bool own);
  void ClickProfile();

 private:
  std::shared_ptr<GuildRanking> m_ranking;
  Ref<platform::Text> eRankText, eGuildNameText, eClubNameText, eTotalPtsNumText;

  COMPONENT(UnionRankPanel, OPTIONAL(eRankText, eGuildNameText, eClubNameText, eTotalPtsNumText),
            HANDLERS(ClickProfile))
};

}  // namespace UnionCup
