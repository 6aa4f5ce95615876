#pragma once

#include "api/status_code.h"

class ResultSoundManager {
 public:
  // Whether an error dialog for that code plays the error sound: faults do, plain refusals do not.
  static bool IsResultSound(Network::StatusCode code);
};
