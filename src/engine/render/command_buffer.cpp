/*
 * Records draws as closures and replays them in the order they were added. A clear or mesh draw
 * captures the target set at the time of recording, so a later `SetRenderTarget` leaves it alone;
 * a blit names its own destination. Replaying does not change the list.
 */
#include "engine/render/command_buffer.h"

#include <stdexcept>

#include "engine/core/global.h"
#include "engine/render/graphics.h"

namespace engine {

void CommandBuffer::ClearRenderTarget(Color color) {
  // `Target()` runs while the closure is being made, so a missing target throws here and not
  // during a frame.
  commands.emplace_back([color, into = Target()](Graphics& graphics) { graphics.Clear(*into, color); });
}

void CommandBuffer::DrawMesh(std::shared_ptr<Mesh> mesh, const Mat4& matrix, std::shared_ptr<Material> material,
                             int submesh) {
  if (!mesh || !material) throw std::invalid_argument("a draw needs a mesh and a material");
  commands.emplace_back(
      [=, into = Target()](Graphics& graphics) { graphics.DrawMeshNow(*into, *mesh, matrix, *material, submesh); });
}

void CommandBuffer::Blit(std::shared_ptr<Texture> source, std::shared_ptr<RenderTexture> destination,
                         std::shared_ptr<Material> material) {
  // Only the destination is dereferenced on replay; a null source or material is passed on as a
  // null pointer.
  if (!destination) throw std::invalid_argument("a blit needs a destination");
  commands.emplace_back([=](Graphics& graphics) { graphics.Blit(source.get(), *destination, material.get()); });
}

void CommandBuffer::Execute() const {
  for (const auto& command : commands) command(Global<Graphics>());
}

void CommandBuffer::Clear() {
  commands.clear();
  // The next clear or mesh draw needs a new `SetRenderTarget` first.
  target.reset();
}

std::shared_ptr<RenderTexture> CommandBuffer::Target() const {
  if (!target) throw std::logic_error("command buffer \"" + name + "\" has no render target");
  return target;
}

}  // namespace engine
