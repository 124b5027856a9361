#pragma once
// A node's children: the vector's interface in two words instead of three.
// The capacity is not stored: it is at least the count rounded up to a
// power of two, so a push reallocates when the count is a power of two and
// never otherwise. A node's record then fits one cache line.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace OptionTree {

template <typename T>
class ChildList {
 public:
  ChildList() = default;
  ChildList(ChildList&& other) noexcept
      : items(std::exchange(other.items, nullptr)), count(std::exchange(other.count, 0)) {}
  ChildList& operator=(ChildList&& other) noexcept {
    std::swap(items, other.items);
    std::swap(count, other.count);
    return *this;
  }
  ChildList(const ChildList&) = delete;
  ChildList& operator=(const ChildList&) = delete;
  ~ChildList() { delete[] items; }

  std::size_t size() const { return count; }
  bool empty() const { return count == 0; }
  T* operator[](std::size_t index) const { return items[index]; }
  T* front() const { return items[0]; }
  T* back() const { return items[count - 1]; }
  T* const* begin() const { return items; }
  T* const* end() const { return items + count; }

  void push_back(T* item) {
    if (std::has_single_bit(count) || count == 0) {
      auto grown = std::make_unique_for_overwrite<T*[]>(count == 0 ? 1 : std::size_t{count} * 2);
      std::copy_n(items, count, grown.get());
      delete[] items;
      items = grown.release();
    }
    items[count++] = item;
  }
  void erase(std::size_t index) {
    std::copy(items + index + 1, items + count, items + index);
    --count;
  }

 private:
  T** items = nullptr;
  std::uint32_t count = 0;
};

}  // namespace OptionTree
