#pragma once

#include <memory>
#include <typeinfo>

namespace framework {

/// The base of the records that tell a panel or a widget what to show.
struct UIPanelData {
  virtual ~UIPanelData() = default;
};

/// Null stands for "no record" wherever one is passed.
using PanelData = std::shared_ptr<UIPanelData>;

/// The record as a `T`; none stays none. Throws `std::bad_cast` for a record of another class.
template <class T>
std::shared_ptr<T> CastPanelData(const PanelData& data) {
  auto typed = std::dynamic_pointer_cast<T>(data);
  if (data && !typed) throw std::bad_cast();
  return typed;
}

}  // namespace framework
