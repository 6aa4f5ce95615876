#pragma once

#include "platform/base/enum.h"

namespace PlayerAvatar {

// Field player, goalkeeper and ceremony motions. The label is the clip's name; several members share one.
ENUM(AnimationId, F_Stand LABEL("Stand"), F_Walk LABEL("Walk"), F_Halfspeed LABEL("HalfSpeed"),
     F_Fullspeed LABEL("FullSpeed"), F_SlidingRight LABEL("SlidingRight"), F_SlidingLeft LABEL("SlidingLeft"),
     F_JumpA LABEL("JumpA"), F_JumpB LABEL("JumpB"), F_TrapARight LABEL("TrapARight"), F_TrapALeft LABEL("TrapALeft"),
     F_TrapBRight LABEL("TrapBRight"), F_TrapBLeft LABEL("TrapBLeft"), F_DirectshotRight LABEL("DirectShotRight"),
     F_DirectshotLeft LABEL("DirectShotLeft"), F_VolleyshotRight LABEL("VolleyShotRight"),
     F_VolleyshotLeft LABEL("VolleyShotLeft"), F_Heading LABEL("Heading"), F_Divinghead LABEL("DivingHead"),
     F_DribbleA LABEL("DribbleA"), F_DribbleB LABEL("DribbleB"), F_DribbleshotRight LABEL("DribbleShotRight"),
     F_DribbleshotLeft LABEL("DribbleShotLeft"), F_TurnRight LABEL("TurnARight"), F_TurnLeft LABEL("TurnALeft"),
     F_PathRight LABEL("PathRight"), F_PathLeft LABEL("PathLeft"), F_CrossshotRight LABEL("CrossShotRight"),
     F_CrossshotLeft LABEL("CrossShotLeft"), F_Trip LABEL("Trip"), F_PlaysetRight LABEL("PlaySetRight"),
     F_PlaysetLeft LABEL("PlaySetLeft"), F_StandB LABEL("StandB"), F_Joy LABEL("Joy"), F_Decline LABEL("Decline"),
     F_Applause LABEL("Applause"), G_JumpRight LABEL("JumpRight"), G_JumpLeft LABEL("JumpLeft"),
     G_HighjumpRight LABEL("HighJumpRight"), G_HighjumpLeft LABEL("HighJumpLeft"), G_Verticaljump LABEL("VerticalJump"),
     G_CatchFront LABEL("CatchFront"), G_CatchRight LABEL("CatchRight"), G_CatchLeft LABEL("CatchLeft"),
     G_Pratfall LABEL("PratfallLeft"), G_Frustrated LABEL("Frustrated"), G_Applause LABEL("Applause"),
     G_Walk LABEL("Walk"), G_Ready LABEL("Ready"), G_Lie LABEL("Lie"), G_Jumpout LABEL("JumpOutLeft"),
     G_Standup LABEL("StandUp"), C_Walk LABEL("Walk"), C_Select LABEL("Select"), C_TrophyA LABEL("TrophyA"),
     C_TrophyB LABEL("TrophyB"), C_TrophyHurrayA LABEL("TrophyHurryA"), C_TrophyHurrayB LABEL("TrophyHurryB"),
     C_TrophyJumpA LABEL("TrophyJumpA"), C_TrophyJumpB LABEL("TrophyJumpB"), C_TrophyOnehand LABEL("TrophyOneHand"),
     F_PlaySetStandLeft LABEL("PlaySetStandLeft"), F_PlaySetStandRight LABEL("PlaySetStandRight"),
     G_PratfallRight LABEL("PratfallRight"), F_DriveShotARight LABEL("DriveShotARight"),
     F_OverHeadRight LABEL("OverHeadRight"), F_OverHeadLeft LABEL("OverHeadLeft"), Kind);

}  // namespace PlayerAvatar
