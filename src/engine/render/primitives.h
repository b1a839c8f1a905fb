#pragma once

#include "engine/render/mesh.h"

/// The built-in meshes, centred on the origin, with normals and a first UV channel. In content they are the keys
/// "box", "bevelled_box", "sphere", "quad" and "cylinder", all 1 m across. Scaling a node stretches the bevel too, so a
/// bevelled box can be given its size in the key: "bevelled_box:2x0.5x3".
namespace engine::primitives {

/// `bevel` is how far, in metres, the chamfer reaches in from each edge.
MeshData Box(const Vec3& size = Vec3(1), float bevel = 0);
MeshData Sphere(float radius = 0.5f, int segments = 20);
/// In the XY plane, facing -Z: a camera that looks along +Z sees its front.
MeshData Quad(const Vec2& size = Vec2(1));
/// Along Y.
MeshData Cylinder(float radius = 0.5f, float height = 1, int segments = 20);

}  // namespace engine::primitives
