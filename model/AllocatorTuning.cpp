#include "model/AllocatorTuning.h"

#include <malloc.h>

namespace AllocatorTuning {

void keepLargeBuffers()
{
    // The ceilings glibc's dynamic thresholds would reach on 64-bit systems, fixed from the start.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
}

} // namespace AllocatorTuning
