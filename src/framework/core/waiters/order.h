#pragma once

#include <algorithm>
#include <vector>

namespace framework {

/// Gives a waiter or an installer its place at start-up: lower goes first. Anything without it counts as 0.
class IOrder {
 public:
  virtual ~IOrder() = default;
  virtual int Order() const = 0;
};

namespace OrderExtension {

template <class T>
int OrderOf(const T& object) {
  const auto* ordered = dynamic_cast<const IOrder*>(&object);
  return ordered ? ordered->Order() : 0;
}

/// -1, 0 or 1 as `x` goes before, with or after `y`.
template <class T>
int Sorter(const T& x, const T& y) {
  return (OrderOf(x) > OrderOf(y)) - (OrderOf(x) < OrderOf(y));
}

/// Sorts a list of pointers; equal orders stay as they were listed.
template <class Pointer>
void Sort(std::vector<Pointer>& list) {
  std::ranges::stable_sort(list, [](const Pointer& x, const Pointer& y) { return Sorter(*x, *y) < 0; });
}

}  // namespace OrderExtension
}  // namespace framework
