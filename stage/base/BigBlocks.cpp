#include "stage/base/BigBlocks.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "stage/base/Log.h"

namespace stage {

void mapBigBlocksApart() {
#if defined(__GLIBC__)
    static const bool set = [] {
        const bool ok = mallopt(M_MMAP_THRESHOLD, kBigBlockBytes) == 1;
        if (!ok) log("BigBlocks: the C library refused a fixed mapping threshold");
        return ok;
    }();
    (void)set;
#endif
}

}  // namespace stage
