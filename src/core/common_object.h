#pragma once

// CommonObject is a singleton, and the singletons attach to it, so they are declared together.
#include "core/singleton.h"
