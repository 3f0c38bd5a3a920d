#include "playthrough/rewind.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

// The linker's marks around the program's statics.
extern "C" std::byte data_start[], end[];

namespace mossgloom {
namespace {

constexpr std::size_t kCapacity = 64 << 20;
constexpr std::size_t kGrain = alignof(std::max_align_t);
/// Only pictures are this large. They never change once loaded, so they need no copying.
constexpr std::size_t kPictureBytes = 64 << 10;

/// Stands before each piece of the block.
struct alignas(kGrain) Header {
  std::size_t grains;
  Header* next_free;
};

/// Hands out pieces of the block from its start on, and a freed piece again for the same size.
struct Heap {
  std::byte* block = nullptr;
  std::size_t used = 0;
  std::array<Header*, kPictureBytes / kGrain + 1> free{};
  bool in_use = false;

  void* Allocate(std::size_t bytes) {
    std::size_t grains = (bytes + kGrain - 1) / kGrain;
    if (grains > 64) grains = std::bit_ceil(grains);
    if (free[grains]) return std::exchange(free[grains], free[grains]->next_free) + 1;

    auto* header = reinterpret_cast<Header*>(block + used);
    used += sizeof(Header) + grains * kGrain;
    if (used > kCapacity) {
      std::fputs("The game has outgrown the memory that can be rewound.\n", stderr);
      std::abort();
    }
    header->grains = grains;
    return header + 1;
  }

  bool Holds(const void* piece) const { return piece >= block && piece < block + used; }

  void Free(void* piece) {
    Header* header = static_cast<Header*>(piece) - 1;
    header->next_free = std::exchange(free[header->grains], header);
  }
};

constinit Heap heap;  // a static, and so rewound with the block

}  // namespace

GameMemoryScope::GameMemoryScope() {
  if (!heap.block) heap.block = static_cast<std::byte*>(std::malloc(kCapacity));
  heap.in_use = true;
}

GameMemoryScope::~GameMemoryScope() { heap.in_use = false; }

void Snapshot::Take() {
  _statics.assign(+data_start, +end);
  _heap.assign(heap.block, heap.block + heap.used);
}

void Snapshot::Restore() const {
  std::memcpy(data_start, _statics.data(), _statics.size());
  std::memcpy(heap.block, _heap.data(), _heap.size());
}

}  // namespace mossgloom

void* operator new(std::size_t bytes) {
  using mossgloom::heap;
  if (heap.in_use && bytes < mossgloom::kPictureBytes) return heap.Allocate(std::max(bytes, 1UL));
  void* piece = std::malloc(bytes);
  if (!piece) std::abort();
  return piece;
}

void operator delete(void* piece) noexcept {
  if (mossgloom::heap.Holds(piece)) {
    mossgloom::heap.Free(piece);
  } else {
    std::free(piece);
  }
}

void operator delete(void* piece, std::size_t /*bytes*/) noexcept { operator delete(piece); }
