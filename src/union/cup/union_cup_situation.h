#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct GuildCupResult;
struct Guild;

namespace UnionCup {

// A union's standing in a cup: its name, rank, total with and without the bonus, the participation mark and the
// ranked members. The top menu shows the user's own; the ranking shows another union's with no owner buttons.
class UnionCupSituation : public platform::Component {
 public:
  void Init(const std::shared_ptr<Guild>& guild, int schedule_id, const std::shared_ptr<GuildCupResult>& result,
            bool owner_buttons);
  // The owner's ranking: the top menu's, the only owner whose buttons show.
  void ClickUnionRanking();

 private:
  Ref<platform::Text> eGuildNameText, eRankingText, eTotalPointText, eTotalPointDetailText, eAwardPointText,
      eNotRecoadText, eMembersNotRecoadText, eMemberBase;
  Ref<Node> eRecoad, eClearTelopImage, eMembers, eOwnerButtons;
  std::vector<Ref<platform::Text>> m_rows;

  COMPONENT(UnionCupSituation,
            OPTIONAL(eGuildNameText, eRankingText, eTotalPointText, eTotalPointDetailText, eAwardPointText,
                     eNotRecoadText, eMembersNotRecoadText, eMemberBase, eRecoad, eClearTelopImage, eMembers,
                     eOwnerButtons),
            HANDLERS(ClickUnionRanking))
};

}  // namespace UnionCup
