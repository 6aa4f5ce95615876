#include "ui/loading_circle.h"

#include "core/not_built.h"

void LoadingCircle::SetProgressActive(bool) { NotBuilt("loading circle"); }

void LoadingCircle::SetProgress(int) { NotBuilt("loading circle"); }
