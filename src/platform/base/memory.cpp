#include "platform/base/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {
namespace {

#if defined(__GLIBC__)
// A fixed threshold: the allocator otherwise raises it each time such a block is freed, and then keeps the pictures of
// every scene seen so far in a heap that cannot shrink.
constexpr int kMappedFrom = 256 * 1024;

[[maybe_unused]] const bool tuned = [] { return mallopt(M_MMAP_THRESHOLD, kMappedFrom) == 1; }();
#endif

}  // namespace

void Memory::ReturnFree() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace platform
