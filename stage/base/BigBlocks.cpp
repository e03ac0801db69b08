#include "stage/base/BigBlocks.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace stage {

void mapBigBlocksApart() {
#if defined(__GLIBC__)
    // A sanitizer's own allocator ignores it, which is harmless.
    static const int once = mallopt(M_MMAP_THRESHOLD, kBigBlockBytes);
    (void)once;
#endif
}

}  // namespace stage
