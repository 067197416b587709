#pragma once

#include <malloc.h>

#include <cstddef>

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();

/// The sanitizer has an allocator of its own, of which the C library knows nothing.
inline size_t HeapBytesInUse() { return __sanitizer_get_current_allocated_bytes(); }
#else
inline size_t HeapBytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}
#endif
