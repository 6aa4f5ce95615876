#pragma once

#include <cstddef>

// The bytes of the renderer's own compiler's code that the process holds in memory: none where the renderer has no
// compiler of its own, or once that code has been handed back.
std::size_t CompilerCodeResident();

// Whether other tests ran before this one in its process. They may have built the kinds of drawing that it draws,
// which are not built again, and then the compiler does not run for it.
bool OtherTestsRanBefore();
