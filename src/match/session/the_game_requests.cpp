#include "core/not_built.h"
#include "match/engine/the_game.h"

Task TheGame::playTheGameUseServerLogic() {
  NotBuilt("match requests");
  co_return;
}

void TheGame::startCareerMatch(const Ref<Team>&) { NotBuilt("match requests"); }
void TheGame::startCupMatch(const Ref<Team>&) { NotBuilt("match requests"); }
void TheGame::startGuildCupMatch(const Ref<Team>&) { NotBuilt("match requests"); }
void TheGame::startFriendlyMatch() { NotBuilt("match requests"); }
void TheGame::startArenaMatch(const Ref<Team>&) { NotBuilt("match requests"); }
void TheGame::saveDummyCareerMatch(const Ref<Team>&) { NotBuilt("match requests"); }
void TheGame::saveCupMatch(const Ref<Team>&) { NotBuilt("match requests"); }
void TheGame::saveGuildCupMatch(const Ref<Team>&) { NotBuilt("match requests"); }
void TheGame::saveFriendlyMatch() { NotBuilt("match requests"); }
void TheGame::saveArenaMatch(const Ref<Team>&) { NotBuilt("match requests"); }
void TheGame::giveUpCareerClient() { NotBuilt("match requests"); }
void TheGame::giveUpCareerRaidClient() { NotBuilt("match requests"); }
void TheGame::giveUpCupClient() { NotBuilt("match requests"); }
void TheGame::giveUpGuildClient() { NotBuilt("match requests"); }
void TheGame::giveUpArenaClient() { NotBuilt("match requests"); }
void TheGame::giveUpCareerServer() { NotBuilt("match requests"); }
void TheGame::giveUpCareerRaidServer() { NotBuilt("match requests"); }
void TheGame::giveUpCupServer() { NotBuilt("match requests"); }
void TheGame::giveUpGuildServer() { NotBuilt("match requests"); }
