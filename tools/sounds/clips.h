#pragma once

#include <string>
#include <vector>

namespace sounds {

struct Clip {
  int number;  // That of its identifier: 26 for Sound::SE::ID_026.
  std::string wav;
};

std::vector<Clip> MakeMusic();
std::vector<Clip> MakeJingles();
std::vector<Clip> MakeEffects();

}  // namespace sounds
