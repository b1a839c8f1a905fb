#pragma once

#include <tiny_gltf.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json.h"
#include "engine/core/math.h"

namespace engine::internal {

/// A parsed glTF file. The parser checks hardly any index or length, so everything is reached through `At` and the
/// readers here, which throw `ContentError` rather than step outside the data.
class GltfFile : public tinygltf::Model {
 public:
  /// Takes either form, binary or text. Other files that it names are not opened.
  explicit GltfFile(const std::string& bytes);

  /// An accessor's numbers, `width` to an element.
  std::vector<float> ReadNumbers(int accessor, int width) const;
  /// Elements of up to four numbers, filled up with those of (0, 0, 0, 1).
  std::vector<Vec4> ReadVectors(int accessor) const;
  std::string_view ViewBytes(int bufferView) const;

  /// Each node's name, made unique.
  std::vector<std::string> nodeNames;
};

template <class T>
const T& At(const std::vector<T>& list, int index) {
  if (index < 0 || index >= std::ssize(list)) throw ContentError("an index points outside its list");
  return list[index];
}

/// glTF is right-handed; negating X makes it ours and leaves up and forward as they are.
inline Vec3 MirrorPoint(const Vec3& point) { return {-point.x, point.y, point.z}; }
inline Vec4 MirrorRotation(const Vec4& xyzw) { return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w}; }
inline Mat4 MirrorMatrix(const Mat4& matrix) {
  const Mat4 mirror = glm::scale(Mat4(1), Vec3(-1, 1, 1));
  return mirror * matrix * mirror;
}

/// The first numbers of a JSON list, in place of those of `defaults`.
inline Vec4 ToVector(const std::vector<double>& numbers, Vec4 defaults) {
  for (int i = 0; i < 4 && i < std::ssize(numbers); ++i) defaults[i] = static_cast<float>(numbers[i]);
  return defaults;
}

/// Names that can stand in keys and node paths: none empty, none twice, none with a slash.
template <class T>
std::vector<std::string> UniqueNames(const std::vector<T>& things, const std::string& fallback) {
  std::vector<std::string> names;
  std::set<std::string> taken;
  for (const T& thing : things) {
    std::string name = thing.name.empty() ? fallback : thing.name;
    std::ranges::replace(name, '/', '_');
    while (!taken.insert(name).second) name += '_' + std::to_string(names.size());
    names.push_back(name);
  }
  return names;
}

}  // namespace engine::internal
