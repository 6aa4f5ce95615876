#include "model/npc_param_correction.h"

#include "core/not_built.h"

void NpcParamCorrection::SetNpcParamCorrection(NpcParamCorrectionData&, int, int) {
  NotBuilt("NPC parameter correction");
}
