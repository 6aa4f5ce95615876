#include "training/allocate_window.h"

#include "core/not_built.h"

void AllocateWindow::DeleteAllocateWindow() { NotBuilt("training"); }
