// Teams without avatars, a scene or a session: for the server, the benchmark and tests.
#pragma once

#include <memory>

#include "model/team.h"

// A side on a root node of its own, with roles and positions set. The caller ends it with `node()->DestroyNow()`.
// Before a match: `a->ApplyPassiveSkills(b)`, then SumTheTotal and SetupMemberID on both.
Ref<Team> BuildTeam(const std::shared_ptr<OpponentData>& club, TeamDefine::TEAM side);
// The eleven of a computer club. A default correction leaves them at their base abilities.
Ref<Team> BuildTeam(const std::shared_ptr<NpcClubData>& club, TeamDefine::TEAM side,
                    const Player::Correction& correction = {});
