#pragma once
// Memory for the large arrays a pass over a whole archive builds and drops:
// the text and entries of a list and the keys of its sort. A size the heap
// would map on its own (from 128 KB) is mapped here in huge pages where the
// system offers them, so that the lines of a list of hundreds of thousands
// of records are written into a few dozen pages the system fills at once,
// rather than into tens of thousands it must map one by one; freed, the
// pages go back to the system. Smaller sizes come from the heap.

#include <cstddef>
#include <new>

namespace domarel {

// The room an allocation of at least bytes actually gets (a mapping is
// rounded up to whole huge pages); a caller may use all of it.
std::size_t BulkRoom(std::size_t bytes);
// At least bytes, aligned for any type; throws std::bad_alloc.
void* AllocateBulk(std::size_t bytes);
// Gives back what AllocateBulk gave for the same bytes.
void FreeBulk(void* memory, std::size_t bytes) noexcept;

// A standard allocator over AllocateBulk, for the vectors of large arrays.
template <typename T>
struct BulkAllocator {
  using value_type = T;
  BulkAllocator() = default;
  template <typename U>
  BulkAllocator(const BulkAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateBulk(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { FreeBulk(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const BulkAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace domarel
