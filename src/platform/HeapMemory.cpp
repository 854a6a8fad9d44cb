#include "platform/HeapMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace braidmere {

void KeepWindowMemoryInHeap() {
#if defined(__GLIBC__)
    // Blocks up to a full-screen window's image (four bytes a pixel) come from the heap, and the heap
    // keeps up to a few such images free before it shrinks: a bounded reserve for a desktop program.
    constexpr int kLargestHeapBlock = 16 << 20;
    constexpr int kFreeKept = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kFreeKept);
#endif
}

} // namespace braidmere
