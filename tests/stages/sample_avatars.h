// Footballers for tests and benchmarks that run without a server.
#pragma once

#include <memory>

#include "avatar/avatar_infomation.h"

// Puts the generated models, kits, motions and stadiums into the cache and the registry, as a download would.
void InstallAvatarBundles();

// Each `look` differs from its neighbours. Numbers 1 and 12 keep goal; `kit` picks one of a few.
std::shared_ptr<PlayerAvatar::AvatarInfomation> SampleAvatar(int look, int number, int kit);
