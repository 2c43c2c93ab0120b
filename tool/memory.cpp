#include "memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace tool {

void prepareMemory()
{
    // Blocks below this size come from the heap, which keeps what is freed (the largest
    // threshold the allocator takes).
    constexpr std::size_t threshold = std::size_t{32} << 20;
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(threshold));
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
    // The heap is grown once by a few blocks just below the threshold, which are marked
    // for huge pages and given back to the allocator untouched: the memory that later
    // blocks take from there is faulted in two megabytes at a time. Where the system
    // gives huge pages to no one, or to every process anyway, this changes nothing.
    constexpr std::size_t block = threshold - (std::size_t{2} << 20);
    constexpr std::uintptr_t huge = std::uintptr_t{2} << 20;
    std::array<void*, 8> blocks{};
    for (void*& b : blocks) b = std::malloc(block);
    for (void* b : blocks) {
        if (!b) continue;
        const auto start = (reinterpret_cast<std::uintptr_t>(b) + huge - 1) & ~(huge - 1);
        const auto end = (reinterpret_cast<std::uintptr_t>(b) + block) & ~(huge - 1);
        if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    }
    for (void* b : blocks) std::free(b);
}

} // namespace tool
