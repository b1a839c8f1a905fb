#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"

namespace engine {

class Material;
class Texture;
class Mesh;

/// Shaders read these as aPosition, aColor, aUv0, aNormal and aUv1.
struct DynamicVertex {
  Vec3 position{0};
  Color color = kWhite;
  Vec2 uv{0};
  Vec3 normal{0, 0, -1};
  Vec4 extra{0};
};

/// Triangles made for this frame only. The list copies vertices and indices; material and texture must last the frame.
struct DynamicDraw {
  std::span<const DynamicVertex> vertices;
  std::span<const std::uint32_t> indices;
  const Material* material = nullptr;
  /// Stands in for the material's main texture.
  const Texture* texture = nullptr;
  Mat4 matrix{1};
  /// In pixels of the target, from its bottom left.
  std::optional<Rect> scissor{};
};

/// Where the device keeps one renderer's mesh, already in world space, to draw it in one call with others.
struct BatchSlot {
  std::weak_ptr<const void> arena;
  std::uint32_t firstVertex = 0;
  std::uint32_t meshVersion = 0;
  Mat4 matrix{1};
  Color color = kWhite;
};

/// One submesh of a mesh. Everything it points to must last the frame.
struct MeshDraw {
  const Mesh* mesh = nullptr;
  int submesh = 0;
  const Material* material = nullptr;
  Mat4 matrix{1};
  Color color = kWhite;
  /// For a skinned mesh, the three top rows of each bone's mesh-to-world matrix; `matrix` is then unused.
  std::span<const Vec4> bones{};
  /// Lets the draw join a batch. A slot serves one mesh: reset it when the mesh is replaced.
  BatchSlot* slot = nullptr;
};

/// What one camera, or the screen overlay, is about to draw. Draws that tie in order stay in the order added, and
/// neighbours that differ only in their vertices become one draw call. A draw without a material is dropped.
class DrawList {
 public:
  /// What the draws of one renderer have in common.
  struct Source {
    int sortingOrder = 0;
    /// From the camera, in metres: to the middle of the bounds, and to their far side.
    float distance = 0;
    float farDistance = 0;
    bool receivesShadows = false;
    /// Drawn in the nearest share of the depth range, which nothing else reaches.
    bool foreground = false;
    /// A draw of a renderer with some of itself within the camera's `nearFade`, where it thins out.
    bool nearFade = false;
  };

  /// Without a mesh, the item is a range of `indices`.
  struct Item : MeshDraw {
    Source source{};
    const Texture* texture = nullptr;
    std::optional<Rect> scissor{};
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  void Add(const DynamicDraw& draw);
  void Add(const MeshDraw& draw);
  void Clear();

  /// Stamped on each draw as it is added.
  Source source;
  std::vector<Item> items;
  std::vector<DynamicVertex> vertices;
  std::vector<std::uint32_t> indices;
};

}  // namespace engine
