/*
 * Stamps one number on the whole mesh copy when it wakes: `offset` if positive, otherwise a random
 * one.
 */
#include "art/shaders/vertex_animation_shifter.h"

#include "engine/core/random.h"

namespace art {

void VertexAnimationShifter::Describe(engine::Fields& fields) {
  fields("filter", filter);
  fields("offset", offset);
}

void VertexAnimationShifter::OnWake() {
  // The cast drops the fraction, so a random 0.1234 gives 123.
  SetOffset(offset > 0 ? offset : static_cast<int>(engine::Random().Value() * 1000));
}

void VertexAnimationShifter::SetOffset(int value) {
  const std::shared_ptr<engine::Mesh> mesh = filter->OwnMesh();
  if (!mesh) return;
  // Fills existing entries only; a mesh without these coordinates gets no phase.
  for (engine::Vec4& uv : mesh->uvs[3]) uv.z = static_cast<float>(value);
  mesh->Apply();
}

}  // namespace art
