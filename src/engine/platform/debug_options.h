#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/assets/field.h"

namespace engine {

using DebugValue = std::variant<bool, int, float, double, std::string>;

/// One line of the debug overlay: a field if it has `get` (read-only without `set`), else a button.
struct DebugOption {
  std::string category;
  std::string name;
  std::function<DebugValue()> get = {};
  /// Takes the type that `get` gives.
  std::function<void(const DebugValue&)> set = {};
  std::function<void()> press = {};
  /// Its order in the pinned area, if it is there.
  std::optional<int> pinOrder = {};
};

/// Lets a `Describe` offer computed properties and buttons to the debug overlay; no other reader sees them.
///
///   void Describe(engine::Fields& fields) override {
///     engine::DebugCategory(fields, "User")
///         .Property("CoinsCount", [this] { return user->Coins(); }, [this](double coins) { SetCoins(coins); })
///         .Button("UserSave", [this] { user->Save(); });
///   }
class DebugCategory {
 public:
  /// Where options without a category go, plain described fields among them.
  static constexpr const char* kDefault = "General";

  explicit DebugCategory(Fields& fields, std::string category = kDefault);

  /// `get` returns one of the types of `DebugValue`. It is asked whenever the option is shown.
  template <class Get, class Set>
  DebugCategory& Property(std::string name, Get get, Set set) {
    using T = std::remove_cvref_t<std::invoke_result_t<Get>>;
    return Add({category, std::move(name), get, [set](const DebugValue& value) { set(std::get<T>(value)); }});
  }
  DebugCategory& Property(std::string name, std::function<DebugValue()> get);
  DebugCategory& Button(std::string name, std::function<void()> press);

 private:
  DebugCategory& Add(DebugOption option);

  Fields& fields;
  std::string category;
};

/// The options that an object describes, in its order. They refer to the object, so use them at once.
std::vector<DebugOption> DebugOptionsOf(Object& container);

}  // namespace engine
