#include "training/position_advice.h"

REGISTER_COMPONENT(PositionAdvice);
