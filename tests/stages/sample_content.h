// Sets up the sample tables and puts the bundles whose names begin so into the cache, as a download would.
#pragma once

#include <string>
#include <vector>

void InstallSampleContent(const std::vector<std::string>& bundle_prefixes);
