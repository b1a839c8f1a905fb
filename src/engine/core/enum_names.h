#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace engine {

/// Enumerators are found by name only among the values from 0 up to this one.
inline constexpr int kNamedEnumLimit = 40;

namespace detail {

/// The compiler spells the argument as "[Value = Ease::Linear]", or "[Value = (Ease)37]" if it has no name.
template <auto Value>
constexpr std::string_view EnumeratorName() {
  constexpr std::string_view signature = __PRETTY_FUNCTION__;
  constexpr std::size_t start = signature.find_last_of(": )") + 1;
  constexpr std::string_view name = signature.substr(start, signature.size() - start - 1);
  return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

template <class E, int... Values>
constexpr auto EnumeratorNames(std::integer_sequence<int, Values...>) {
  return std::array<std::string_view, sizeof...(Values)>{EnumeratorName<static_cast<E>(Values)>()...};
}

}  // namespace detail

/// The names of a scoped enum, indexed by value; empty where a value has none.
template <class E>
std::span<const std::string_view> EnumNames() {
  static constexpr auto kNames = detail::EnumeratorNames<E>(std::make_integer_sequence<int, kNamedEnumLimit>());
  return kNames;
}

template <class E>
std::string_view EnumName(E value) {
  const auto index = static_cast<std::size_t>(value);
  return index < kNamedEnumLimit ? EnumNames<E>()[index] : std::string_view();
}

}  // namespace engine
