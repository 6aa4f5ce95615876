#pragma once

#include <vector>

#include "platform/scene/ref.h"

class Player;
class Team;

// Of Team::Members, these come first: the keeper and the ten field slots.
constexpr int kPitchSlots = 11;

// In that order, without the empty slots.
std::vector<Ref<Player>> PitchMembers(const Team& team);
std::vector<Ref<Player>> BenchMembers(const Team& team);
std::vector<Ref<Player>> AllMembers(const Team& team);

bool HasFiveBack(const Team& team);
int ScaledByEnergy(int value, const Player& player);
