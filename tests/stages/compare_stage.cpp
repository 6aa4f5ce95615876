// The comparison window of the formation screen, with sample footballers of the user's, without a server.

#include <memory>

#include "avatar/avatar_controller.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "formation/member_change_window.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/team.h"
#include "tests/stages/sample_content.h"

namespace {

// Picks a footballer of rarity 3 or higher, keeper or not as asked, and builds an owned one from
// his row. The skip wraps round the matching rows: with five of them, 7 gives index 2. It reads
// the user id and the footballer table, so OnStart signs in before calling it.
std::shared_ptr<OwnedFootballerData> Sample(int64_t id, bool keeper, int level, int skip) {
  const auto rows = PcFootballerDataManager::Where(
      [keeper](const PcFootballerData& row) { return row.IsGoalKeeper() == keeper && row.rarity_id >= 3; });
  const auto& row = rows.at(static_cast<size_t>(skip) % rows.size());
  auto owned = std::make_shared<OwnedFootballerData>(id, GameStateManager::mUserId, OwnedFootballerType::Pc, row->id);
  owned->level = level;
  owned->skill_id1 = row->skill_id1;
  owned->skill_id2 = row->skill_id2;
  owned->skill_id3 = row->skill_id3;
  owned->setplay_skill_id = row->setplay_skill_id;
  owned->passive_skill_id = row->passive_skill_id;
  owned->SetupMyTeam(0);
  return owned;
}

class CompareStage : public platform::Component {
 public:
  Ref<MemberChangeWindow> eWindow;

  void OnStart() override {
    SignInSampleUser(0);
    OwnedFootballerMap squad;
    for (const auto& footballer : {Sample(101, false, 30, 0), Sample(102, false, 10, 3), Sample(103, true, 12, 0)})
      squad[footballer->id] = footballer;
    // The owned footballers are published before the squad is spawned, so that a lookup by id
    // during spawning can find them.
    GameStateManager::mOwnedFootballerData.mValue(squad);
    SpawnSampleSquad(node(), squad);
  }

 private:
  // Looks the holder up afresh on each call and gives null when it is missing or has too few
  // children. The handlers below rely on its children standing in the order 101, 102, 103: two
  // field players, then the keeper.
  Ref<Player> Nth(int index) const {
    const Ref<Node> holder = node()->Find("Squad");
    return holder && index < holder->ChildCount() ? holder->Child(index)->Get<Player>() : nullptr;
  }

  void OpenField() { eWindow->OpenBaseWindow(Nth(0)); }
  void CompareField() { eWindow->OpendNextWindow(Nth(1), false); }
  void OpenKeeper() { eWindow->OpenBaseWindow(Nth(2)); }
  // Sets a field player against the keeper, so it belongs after OpenKeeper. It is the one
  // comparison here across roles, and the one that passes true.
  void CompareRole() { eWindow->OpendNextWindow(Nth(0), true); }
  void Leave() { eWindow->CloseNextWindow(); }
  void Right() { eWindow->UpdatePos({1000, 0}); }

  COMPONENT(CompareStage, FIELDS(eWindow), HANDLERS(OpenField, CompareField, OpenKeeper, CompareRole, Leave, Right))
};

REGISTER_COMPONENT(CompareStage);

}  // namespace
