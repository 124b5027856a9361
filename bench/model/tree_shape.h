#pragma once
// The benchmark's tree: node 0 is the root and every node has up to ten
// children, filled level by level, so that depth grows with the logarithm
// of the size. The last node is the deepest leaf.

#include <cstddef>

constexpr std::size_t Fanout = 10;

constexpr std::size_t ParentOf(std::size_t node) { return (node - 1) / Fanout; }

constexpr bool HasChildren(std::size_t node, std::size_t size) { return node * Fanout + 1 < size; }
