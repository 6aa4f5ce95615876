#pragma once

#include "core/singleton.h"

class SocialNetwork : public KeloSingletonBehaviour<SocialNetwork> {};
