/*
 * Replaces the vertex colours of the base graphic with gradient colours, looked up by how far each
 * vertex lies along `direction`.
 */
#include "art/shaders/ui_gradient.h"

#include <cmath>

namespace art {

void UIGradient::Describe(engine::Fields& fields) {
  Graphic::Describe(fields);
  fields("gradient", gradient);
  fields("direction", direction);
}

void UIGradient::PopulateMesh(engine::UiMesh& mesh) const {
  Graphic::PopulateMesh(mesh);
  const engine::Vec2 axis(std::sin(direction), std::cos(direction));
  for (engine::UiVertex& vertex : mesh.vertices) {
    // Texture coordinates from 0 to 1 become -1 to 1 about the centre. With direction 0, the top
    // edge evaluates at 1 and the bottom at -1.
    const engine::Vec4 exact = gradient.Evaluate(glm::dot(axis, 2.0f * vertex.uv - 1.0f)).ToVec4();
    // Rounds to steps of 1/255: 0.25 becomes 64/255.
    vertex.color = engine::Color::FromVec4(glm::round(glm::clamp(exact, 0.0f, 1.0f) * 255.0f) / 255.0f);
  }
}

}  // namespace art
