#pragma once
// A node's children, and what the rules and the visible rows count of them,
// in one block behind one pointer: a leaf, the most common node, carries
// only the null pointer, and a parent's counts share a line with its first
// children, which a set reads anyway. The capacity is not stored: it is the
// count rounded up to a power of two, so a push reallocates when the count
// is a power of two and never otherwise.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

namespace OptionTree {

// What a node counts of its children; all zero for a node without any.
struct ChildCounts {
  std::uint32_t checked = 0;
  std::uint32_t mixed = 0;
  // The rows the branch shows below the node while it is expanded.
  std::uint32_t visibleBelow = 0;
  // While a report is put together: 1 + the number of the group of this
  // node's changed children in it, 0 otherwise.
  std::uint32_t reportGroup = 0;
};

template <typename T>
class ChildList {
 public:
  ChildList() = default;
  ChildList(ChildList&& other) noexcept : block(std::exchange(other.block, nullptr)) {}
  ChildList& operator=(ChildList&& other) noexcept {
    std::swap(block, other.block);
    return *this;
  }
  ChildList(const ChildList&) = delete;
  ChildList& operator=(const ChildList&) = delete;
  ~ChildList() { ::operator delete(block); }

  std::size_t size() const { return block != nullptr ? block->count : 0; }
  bool empty() const { return size() == 0; }
  T* operator[](std::size_t index) const { return items()[index]; }
  T* front() const { return items()[0]; }
  T* back() const { return items()[size() - 1]; }
  T* const* begin() const { return items(); }
  T* const* end() const { return items() + size(); }

  // A node that never had children has no block to count in: its counts
  // read as zero, and only the rows below may be set, to zero.
  const ChildCounts& counts() const { return block != nullptr ? block->counts : NoCounts; }
  ChildCounts& counts() { return block->counts; }
  void setVisibleBelow(std::uint32_t rows) {
    if (block != nullptr) block->counts.visibleBelow = rows;
  }

  void push_back(T* item) {
    const std::uint32_t count = block != nullptr ? block->count : 0;
    if (count == 0 || std::has_single_bit(count)) grow(count == 0 ? 1 : std::size_t{count} * 2);
    items()[block->count++] = item;
  }
  void erase(std::size_t index) {
    std::copy(begin() + index + 1, end(), items() + index);
    --block->count;
  }

 private:
  struct Block {
    std::uint32_t count = 0;
    ChildCounts counts;
  };
  // The items follow the block, left unwritten until pushed.
  static constexpr std::size_t ItemsOffset =
      (sizeof(Block) + alignof(T*) - 1) / alignof(T*) * alignof(T*);
  static inline const ChildCounts NoCounts{};

  T** items() const {
    return block != nullptr
               ? reinterpret_cast<T**>(reinterpret_cast<std::byte*>(block) + ItemsOffset)
               : nullptr;
  }
  void grow(std::size_t capacity) {
    void* bytes = ::operator new(ItemsOffset + capacity * sizeof(T*));
    Block* grown = new (bytes) Block(block != nullptr ? *block : Block{});
    if (block != nullptr)
      std::copy_n(items(), block->count,
                  reinterpret_cast<T**>(static_cast<std::byte*>(bytes) + ItemsOffset));
    ::operator delete(block);
    block = grown;
  }

  Block* block = nullptr;
};

}  // namespace OptionTree
