/*
 * Registers two components whose whole behaviour stands in their header.
 */
#include "ui/controls/screen_mask.h"

REGISTER_COMPONENT(ScreenMask);
REGISTER_COMPONENT(InvisibleUI);
