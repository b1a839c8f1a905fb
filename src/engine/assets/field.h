#pragma once

#include <limits>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/assets/reader.h"

namespace engine {

/// What can be done with a field without knowing its C++ type.
struct FieldType {
  const std::type_info* type;
  void (*read)(const Reader&, void* value);
  void (*write)(Writer&, const void* value);
  void (*copy)(const void* from, void* to, const Copier&);
  /// Lists the fields of a nested record; null for other types.
  void (*describe)(void* value, Fields&);
  /// A new default value; null for a type that has none.
  std::shared_ptr<void> (*make)();
};

struct FieldOptions {
  /// The name under which a remote value replaces the field.
  std::string_view remote = {};
  /// Written to stored records, but never read back.
  bool readOnly = false;
  /// The range of the field's numbers, and of those in its lists, maps and reactive value, where the game gives them a
  /// meaning. Content and remote values beyond it are refused; a stored record's are brought into it, with a warning.
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
};

/// One described field of one object.
struct Field {
  /// The value if it is exactly a `T`, else null.
  template <class T>
  T* As() const {
    return *type->type == typeid(T) ? static_cast<T*>(address) : nullptr;
  }

  std::string_view name;
  void* address = nullptr;
  const FieldType* type = nullptr;
  FieldOptions options;
};

/// A class with a `Describe`; it need not be an `Object`.
template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };

namespace detail {
template <class T>
constexpr auto DescriberOf() -> void (*)(void*, Fields&) {
  if constexpr (Described<T>) {
    return [](void* value, Fields& fields) { static_cast<T*>(value)->Describe(fields); };
  } else {
    return nullptr;
  }
}

template <class T>
std::shared_ptr<void> MakeDefault() {
  if constexpr (std::is_default_constructible_v<T>) {
    return {new T(), [](void* value) { delete static_cast<T*>(value); }};
  } else {
    return nullptr;
  }
}
}  // namespace detail

template <class T>
inline constexpr FieldType kFieldType{
    &typeid(T),
    [](const Reader& in, void* value) { Codec<T>::Read(in, *static_cast<T*>(value)); },
    [](Writer& out, const void* value) { Codec<T>::Write(out, *static_cast<const T*>(value)); },
    [](const void* from, void* to, const Copier& copier) {
      Codec<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), copier);
    },
    detail::DescriberOf<T>(),
    detail::MakeDefault<T>,
};

/// What `Describe` lists its fields to. Whoever wants to see an object's fields derives from it.
class Fields {
 public:
  virtual ~Fields() = default;

  /// `name` must outlive the object, as a literal does, and `value` must be a member, not a local.
  template <class T>
  void operator()(std::string_view name, T& value, FieldOptions options = {}) {
    Visit(Field{name, &value, &kFieldType<T>, options});
  }

  virtual void Visit(const Field& field) = 0;
};

}  // namespace engine
