#include "BulkMemory.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace domarel {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// From here on the heap maps a block on its own (glibc's first threshold).
constexpr std::size_t kMapped = std::size_t{128} << 10;

#ifdef __linux__
constexpr bool kMaps = true;
#else
constexpr bool kMaps = false;
#endif

bool Mapped(std::size_t bytes) { return kMaps && bytes >= kMapped; }
std::size_t WholePages(std::size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }

}  // namespace

std::size_t BulkRoom(std::size_t bytes) { return Mapped(bytes) ? WholePages(bytes) : bytes; }

void* AllocateBulk(std::size_t bytes) {
#ifdef __linux__
  if (Mapped(bytes)) {
    // A huge page more than needed, cut down to a range that starts on a
    // huge page: the system backs only aligned ranges with huge pages.
    const std::size_t size = WholePages(bytes);
    void* mapped = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    char* const begin = static_cast<char*>(mapped);
    char* const end = begin + size + kHugePage;
    char* const start =
        reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(begin) + kHugePage - 1) & ~(kHugePage - 1));
    if (start > begin) ::munmap(begin, static_cast<std::size_t>(start - begin));
    if (end > start + size) ::munmap(start + size, static_cast<std::size_t>(end - (start + size)));
    // A hint: without huge pages the range is mapped in ordinary pages.
    ::madvise(start, size, MADV_HUGEPAGE);
    return start;
  }
#endif
  return ::operator new(bytes);
}

void FreeBulk(void* memory, std::size_t bytes) noexcept {
  if (!memory) return;
#ifdef __linux__
  if (Mapped(bytes)) {
    ::munmap(memory, WholePages(bytes));
    return;
  }
#endif
  ::operator delete(memory);
}

}  // namespace domarel
