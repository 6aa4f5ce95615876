// Sets up the sample tables and puts the bundles whose names begin so into the cache, as a download would.
#pragma once

#include <string>
#include <vector>

#include "model/owned_footballer_data.h"
#include "platform/scene/ref.h"

void InstallSampleContent(const std::vector<std::string>& bundle_prefixes);

// Signs in user 1 at level 20 with that language, with no server; the session's own wake-up comes first.
void SignInSampleUser(int language_id);

// Makes a footballer of a team of its own for each of the squad's, under a child "Squad" of `parent`, out of sight.
void SpawnSampleSquad(const Ref<platform::Node>& parent, const OwnedFootballerMap& squad);
