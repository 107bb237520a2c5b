#include "desktop/Memory.hpp"

#include <malloc.h>

namespace larkmoor::desktop {

void giveLargeBlocksBack() {
    // Setting the threshold keeps the allocator from raising it after each large block it frees.
    // Smaller blocks, which come and go every frame, stay in the heap.
    constexpr int SMALLEST_GIVEN_BACK = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, SMALLEST_GIVEN_BACK);
}

} // namespace larkmoor::desktop
