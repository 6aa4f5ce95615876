#pragma once

#include "core/singleton.h"

class CareerDataManager : public KeloSingletonBehaviour<CareerDataManager> {};
