/*
 * Converts engine value types to and from their content form through overloads of ReadValue and
 * WriteValue, which the Codec templates call. Larger types are built from smaller ones: a Rect
 * reads a Vec4, whose numbers go through As again. What is written can be read back, though short
 * forms come out in full.
 */
#include "engine/assets/codecs.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void ReadValue(const Reader& in, bool& value) { value = in.Bool(); }
void ReadValue(const Reader& in, double& value) { value = in.Number(); }
void ReadValue(const Reader& in, std::string& value) { value = in.IsNull() ? std::string() : in.Text(); }

void ReadValue(const Reader& in, float& value) { value = in.Float(); }

template <int N, class T>
void ReadValue(const Reader& in, glm::vec<N, T>& value) {
  if (!in.IsNumber() && (!in.IsList() || in.Count() != N)) in.Fail(fmt::format("expected a list of {} numbers", N));
  // A lone number fills all components: 2 read as a Vec3 gives (2, 2, 2).
  for (int i = 0; i < N; ++i) value[i] = in.IsNumber() ? in.As<T>() : in.Item(i).As<T>();
}

void ReadValue(const Reader& in, Quat& value) {
  if (in.Count() == 4) {
    const Vec4 v = in.As<Vec4>();
    // The list holds x, y, z, w, but the constructor takes w first. Normalizing lets rounded
    // numbers still give a unit quaternion.
    value = glm::normalize(Quat(v.w, v.x, v.y, v.z));
  } else {
    value = Euler(in.As<Vec3>());
  }
}

void ReadValue(const Reader& in, Rect& value) {
  const Vec4 v = in.As<Vec4>();
  value = {{v.x, v.y}, {v.z, v.w}};
}

void ReadValue(const Reader& in, Color& value) {
  if (in.IsList()) {
    value = Color::FromVec4(in.Count() == 3 ? Vec4(in.As<Vec3>(), 1) : in.As<Vec4>());
    return;
  }
  const std::optional<Color> color = in.IsText() ? Color::FromHex(in.Text()) : std::nullopt;
  if (!color) in.Fail("expected a colour such as \"#FF4D5E\"");
  value = *color;
}

template <class Key>
void RequireInOrder(const Reader& in, const std::vector<Key>& keys) {
  // Keys may share a time; only going back in time fails.
  if (!std::ranges::is_sorted(keys, {}, &Key::time)) in.Fail("the keys are not in order of time");
}

void ReadValue(const Reader& in, Gradient& value) {
  value.keys.clear();
  // A single colour becomes one key at time 0. A list whose first item is a number is such a
  // colour, so [1, 0, 0] is one key, not three. An empty list gives no keys.
  if (!in.IsList() || (in.Count() > 0 && in.Item(0).IsNumber())) return value.keys.push_back({0, in.As<Color>()});
  for (std::size_t i = 0; i < in.Count(); ++i) {
    const Reader key = in.Item(i);
    if (key.Count() != 2) key.Fail("expected [time, colour]");
    value.keys.push_back({key.Item(0).As<float>(), key.Item(1).As<Color>()});
  }
  RequireInOrder(in, value.keys);
}

void ReadValue(const Reader& in, Curve& value) {
  value.keys.clear();
  if (in.IsNumber()) return value.keys.push_back({0, in.As<float>()});
  for (std::size_t i = 0; i < in.Count(); ++i) {
    const Reader key = in.Item(i);
    // Two numbers are time and value, with slopes of 0 until the loop below fills them in; four
    // carry their own slopes.
    const Vec4 v = key.Count() == 4 ? key.As<Vec4>() : Vec4(key.As<Vec2>(), 0, 0);
    value.keys.push_back({v.x, v.y, v.z, v.w});
  }
  RequireInOrder(in, value.keys);

  // A key without slopes points straight at its neighbours.
  for (std::size_t i = 1; i < value.keys.size(); ++i) {
    Curve::Key& last = value.keys[i - 1];
    Curve::Key& next = value.keys[i];
    // Keys [0, 0] and [2, 6] give (6 - 0) / (2 - 0) = 3 as the slope out of the first and into the
    // second. Keys at the same time get 0 instead of a division by zero.
    const float slope = next.time > last.time ? (next.value - last.value) / (next.time - last.time) : 0;
    if (in.Item(i - 1).Count() == 2) last.outSlope = slope;
    if (in.Item(i).Count() == 2) next.inSlope = slope;
  }
}

void ReadValue(const Reader& in, LayerMask& value) {
  const bool all = in.IsText() && in.Text() == "all";
  value = all ? LayerMask::All() : LayerMask();
  for (std::size_t i = 0; !all && i < in.Count(); ++i) {
    const Reader name = in.Item(i);
    if (LayerByName(name.Text()) < 0) name.Fail(fmt::format("there is no layer \"{}\"", name.Text()));
    value = value | LayerMask::Of({name.Text()});
  }
}

void WriteValue(Writer& out, bool value) { out.Bool(value); }
void WriteValue(Writer& out, float value) { out.Number(value); }
void WriteValue(Writer& out, double value) { out.Number(value); }
void WriteValue(Writer& out, const std::string& value) { out.Text(value); }

template <int N, class T>
void WriteValue(Writer& out, const glm::vec<N, T>& value) {
  for (int i = 0; i < N; ++i) out.AddItem().Write(value[i]);
}

void WriteValue(Writer& out, const Quat& value) { out.Write(Vec4(value.x, value.y, value.z, value.w)); }
void WriteValue(Writer& out, const Rect& value) { out.Write(Vec4(value.position, value.size)); }
void WriteValue(Writer& out, const Color& value) { out.Write(value.ToVec4()); }

void WriteValue(Writer& out, const Gradient& value) {
  // Opened before the loop, so that a gradient without keys is still a list.
  out.BeginList();
  for (const Gradient::Key& key : value.keys) {
    Writer pair = out.AddItem();
    pair.AddItem().Write(key.time);
    pair.AddItem().Write(key.color);
  }
}

void WriteValue(Writer& out, const Curve& value) {
  out.BeginList();
  // All four numbers are written, so slopes worked out on reading come back as explicit ones.
  for (const Curve::Key& key : value.keys) out.AddItem().Write(Vec4(key.time, key.value, key.inSlope, key.outSlope));
}

void WriteValue(Writer& out, const LayerMask& value) {
  if (value == LayerMask::All()) return out.Text("all");
  out.BeginList();
  // Layers count up from 0, and the first one without a name ends the loop.
  for (int layer = 0; !LayerName(layer).empty(); ++layer) {
    if (value.Contains(layer)) out.AddItem().Text(LayerName(layer));
  }
}

}  // namespace

// The value of a name is its index, and empty names mark values that have none. With the names
// None, A, B, an empty one and C, the list [A, C] gives 1 | 4 = 5. A number is taken as it is,
// without a look at the names.
std::int64_t detail::ReadEnum(const Reader& in, std::span<const std::string_view> names) {
  if (in.IsNumber()) return in.As<int>();
  if (in.IsList()) {
    std::int64_t flags = 0;
    for (std::size_t i = 0; i < in.Count(); ++i) {
      const Reader flag = in.Item(i);
      // Only names may stand in a list, which also keeps the recursion one level deep.
      if (!flag.IsText()) flag.Fail("expected a name");
      flags |= ReadEnum(flag, names);
    }
    return flags;
  }
  const auto found = std::ranges::find(names, in.Text());
  if (found != names.end() && !found->empty()) return found - names.begin();

  std::string choices;
  for (const std::string_view name : names) {
    if (!name.empty()) choices += (choices.empty() ? "" : ", ") + std::string(name);
  }
  in.Fail(fmt::format("\"{}\" is not one of: {}", in.Text(), choices));
}

template <detail::OneOf<bool, float, double, std::string, Vec2, Vec3, Vec4, Vec2i, glm::ivec3, Quat, Rect, Color,
                        Gradient, Curve, LayerMask>
              T>
void Codec<T>::Read(const Reader& in, T& value) {
  ReadValue(in, value);
}

template <detail::OneOf<bool, float, double, std::string, Vec2, Vec3, Vec4, Vec2i, glm::ivec3, Quat, Rect, Color,
                        Gradient, Curve, LayerMask>
              T>
void Codec<T>::Write(Writer& out, const T& value) {
  WriteValue(out, value);
}

// The bodies of Read and Write are defined only here, so a type needs its line below for other
// sources to link. A new type also needs both overloads and a place in the constraint lists.
template struct Codec<bool>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Vec2i>;
template struct Codec<glm::ivec3>;
template struct Codec<Quat>;
template struct Codec<Rect>;
template struct Codec<Color>;
template struct Codec<Gradient>;
template struct Codec<Curve>;
template struct Codec<LayerMask>;

}  // namespace engine
