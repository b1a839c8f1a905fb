#pragma once

// The types that a field can have. To add one, specialise `Codec` beside it, as `TemplateOf` does; a record only
// needs a `Describe`.

#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/field.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/reactive.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

namespace engine {

/// The `Copy` of a codec whose values hold no references to nodes or components.
template <class T>
struct PlainCopy {
  static void Copy(const T& from, T& to, const Copier&) { to = from; }
};

template <class T>
bool IsA(const Object& object) {
  return dynamic_cast<const T*>(&object) != nullptr;
}

namespace detail {
template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

std::int64_t ReadEnum(const Reader& in, std::span<const std::string_view> names);

/// Hands ownership on as a class or interface that the object is known to have.
template <class T>
std::unique_ptr<T> Downcast(std::unique_ptr<Object> object) {
  return std::unique_ptr<T>(dynamic_cast<T*>(object.release()));
}
}  // namespace detail

/// Vectors are lists of numbers, or one number for all; a rotation is [x, y, z] in degrees, or a quaternion's
/// [x, y, z, w]. The others say where they are declared how they are written.
template <detail::OneOf<bool, float, double, std::string, Vec2, Vec3, Vec4, Vec2i, glm::ivec3, Quat, Rect, Color,
                        Gradient, Curve, LayerMask>
              T>
struct Codec<T> : PlainCopy<T> {
  static void Read(const Reader& in, T& value);
  static void Write(Writer& out, const T& value);
};

template <class T>
  requires(std::integral<T> && !std::same_as<T, bool>)
struct Codec<T> : PlainCopy<T> {
  static void Read(const Reader& in, T& value) {
    constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    value = static_cast<T>(in.Integer(std::numeric_limits<T>::min(), kMax));
  }
  static void Write(Writer& out, T value) { out.Integer(static_cast<std::int64_t>(value)); }
};

/// A scoped enum: read from its name, its number or, for flags, a list of names; written as its number.
template <class T>
  requires std::is_enum_v<T>
struct Codec<T> : PlainCopy<T> {
  static void Read(const Reader& in, T& value) { value = static_cast<T>(detail::ReadEnum(in, EnumNames<T>())); }
  static void Write(Writer& out, T value) { out.Integer(static_cast<std::int64_t>(value)); }
};

/// A record held by value, filled in place.
template <Described T>
struct Codec<T> {
  static void Read(const Reader& in, T& value) {
    if constexpr (std::derived_from<T, Object>) {
      in.ReadObject(value);
    } else {
      in.ReadFields(Lister(value));
    }
  }
  static void Write(Writer& out, const T& value) { out.WriteFields(Lister(value)); }
  static void Copy(const T& from, T& to, const Copier& copier) { copier.CopyFields(Lister(from), Lister(to)); }

 private:
  static auto Lister(const T& value) {
    return [&value](Fields& fields) { const_cast<T&>(value).Describe(fields); };
  }
};

/// A node or a component of the same template or scene, by its node's path (see docs/content.md).
template <class T>
struct Codec<Ref<T>> {
  static void Read(const Reader& in, Ref<T>& value) { value = dynamic_cast<T*>(in.ReadReference(typeid(T), IsA<T>)); }
  static void Write(Writer&, const Ref<T>&) {}
  static void Copy(const Ref<T>& from, Ref<T>& to, const Copier& copier) {
    to = dynamic_cast<T*>(copier.Map(const_cast<Object*>(AsObject(from.Get()))));
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Reader& in, std::vector<T>& values) {
    if (in.GetDialect() == Dialect::Content || in.IsNull()) values.clear();
    if (in.IsNull() || ReadWildcard(in, values)) return;
    for (std::size_t i = 0; i < in.Count(); ++i) in.Item(i).Read(values.emplace_back());
  }
  static void Write(Writer& out, const std::vector<T>& values) {
    out.BeginList();
    for (const T& value : values) out.AddItem().Write(value);
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const Copier& copier) {
    to.clear();
    to.reserve(from.size());
    for (const T& value : from) Codec<T>::Copy(value, to.emplace_back(), copier);
  }

 private:
  /// A list of references can be "*": every such component on the node and below it.
  template <class U>
  static bool ReadWildcard(const Reader& in, std::vector<Ref<U>>& values) {
    if (!in.IsText() || in.Text() != "*") return false;
    for (Object* object : in.ReadAllReferences(IsA<U>)) values.emplace_back(dynamic_cast<U*>(object));
    return true;
  }
  static bool ReadWildcard(const Reader&, auto&) { return false; }
};

template <class T, class Compare>
struct Codec<std::map<std::string, T, Compare>> {
  using Map = std::map<std::string, T, Compare>;

  static void Read(const Reader& in, Map& values) {
    if (in.GetDialect() == Dialect::Content) values.clear();
    for (const std::string& key : in.Keys()) in.Member(key).Read(values[key]);
  }
  static void Write(Writer& out, const Map& values) {
    out.BeginObject();
    for (const auto& [key, value] : values) out.AddMember(key).Write(value);
  }
  static void Copy(const Map& from, Map& to, const Copier& copier) {
    to.clear();
    for (const auto& [key, value] : from) Codec<T>::Copy(value, to[key], copier);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Reader& in, std::optional<T>& value) {
    if (in.IsNull()) return value.reset();
    in.Read(value ? *value : value.emplace());
  }
  static void Write(Writer& out, const std::optional<T>& value) {
    if (value) out.Write(*value);
  }
  static void Copy(const std::optional<T>& from, std::optional<T>& to, const Copier& copier) {
    if (!from) return to.reset();
    Codec<T>::Copy(*from, to.emplace(), copier);
  }
};

/// Content may give the bare value.
template <class T>
struct Codec<ReactiveProperty<T>> {
  static void Read(const Reader& in, ReactiveProperty<T>& property) {
    if (in.GetDialect() == Dialect::Content && !in.IsObject()) return property.Set(in.As<T>());
    if (in.Has("Value")) property.Set(in.Member("Value").As<T>());
  }
  static void Write(Writer& out, const ReactiveProperty<T>& property) {
    out.AddMember("Value").Write(property.Value());
    out.AddMember("HasValue").Bool(true);
  }
  static void Copy(const ReactiveProperty<T>& from, ReactiveProperty<T>& to, const Copier&) { to.Set(from.Value()); }
};

/// An asset, which copies of the holder share.
template <std::derived_from<Asset> T>
struct Codec<std::shared_ptr<T>> : PlainCopy<std::shared_ptr<T>> {
  static void Read(const Reader& in, std::shared_ptr<T>& asset) {
    asset = std::dynamic_pointer_cast<T>(in.ReadAsset(typeid(T), IsA<T>));
  }
  static void Write(Writer& out, const std::shared_ptr<T>& asset) {
    if (asset) out.Text(asset->assetKey);
  }
};

namespace detail {
/// An object that its holder owns, of a registered class chosen by "$type". Copies of the holder get their own.
template <class Pointer, class T = typename Pointer::element_type>
struct OwnedCodec {
  static void Read(const Reader& in, Pointer& value) {
    if (in.IsNull()) return value.reset();
    if (!value || in.Has("$type")) value = Downcast<T>(in.MakeObject(typeid(T), IsA<T>));
    in.ReadObject(const_cast<Object&>(*AsObject(value.get())));
  }
  static void Write(Writer& out, const Pointer& value) {
    if (value) out.WriteObject(*AsObject(value.get()), typeid(T));
  }
  static void Copy(const Pointer& from, Pointer& to, const Copier& copier) {
    to = from ? Downcast<T>(copier.Clone(*AsObject(from.get()))) : nullptr;
  }
};
}  // namespace detail

template <class T>
struct Codec<std::unique_ptr<T>> : detail::OwnedCodec<std::unique_ptr<T>> {};

template <class T>
  requires(!std::derived_from<T, Asset>)
struct Codec<std::shared_ptr<T>> : detail::OwnedCodec<std::shared_ptr<T>> {};

}  // namespace engine
