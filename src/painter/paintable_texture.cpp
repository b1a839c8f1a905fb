/*
 * Builds and runs the GPU work that paints brush marks into a texture laid out by a mesh's UV
 * coordinates. One recorded command buffer draws the mesh with the painting material into the
 * runtime texture, then blits the result through the island checker into the painted texture. The
 * painted texture is also bound as the painting material's main texture, so a step has the outcome
 * of earlier ones as its input. The buffer runs either at once or from the camera it is attached
 * to. The brush setters change materials and do not record the buffer again.
 */
#include "painter/paintable_texture.h"

#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/render/command_buffer.h"
#include "engine/render/graphics.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace painter {

using namespace engine;

namespace {

constexpr PropertyId MeshMVP = "MESH_MATRIX_M";
constexpr PropertyId IslandTex = "_IslandTex";
constexpr PropertyId ShapeTex = "_ShapeTex";
constexpr PropertyId BrushTransparency = "_BrushTransparency";
constexpr PropertyId BrushHardness = "_BrushHardness";
constexpr PropertyId BrushFalloff = "_BrushFalloff";
constexpr PropertyId BrushColor = "_BrushColor";
constexpr PropertyId BrushSize = "_BrushSize";

// Brush position until the first parameters are applied, so a step that runs earlier has a defined
// place to work with.
constexpr Vec4 kParkedBrush{-1000, -1000, -1000, 0};

/// Numbers the command buffers of all surfaces.
struct BufferCounter {
  std::uint32_t cbId = 0;
};

std::shared_ptr<RenderTexture> MakeTexture(int size, FilterMode filter, Color color, const Texture* image = nullptr) {
  auto texture = std::make_shared<RenderTexture>(size, size);
  texture->filter = filter;
  Global<Graphics>().Clear(*texture, color);
  if (image) Global<Graphics>().Blit(image, *texture);
  return texture;
}

}  // namespace

PaintableTexture::PaintableTexture(Color clearColor, const Texture* clearTexture, int size, UV uvSet,
                                   ClearMode clearMode)
    : uvSet(uvSet) {
  // In `ClearColor` mode a given image is ignored. In the other mode a null image falls back to
  // the plain colour, because `MakeTexture` clears before it looks at the image.
  const Texture* startImage = clearMode == ClearMode::ClearColor ? nullptr : clearTexture;
  islandTexture = MakeTexture(size, FilterMode::Point, kClear);
  runTimeTexture = MakeTexture(size, FilterMode::Bilinear, clearColor, startImage);
  // Starts out the same as the runtime texture, since it is the input of the first painting step.
  paintedTexture = MakeTexture(size, FilterMode::Bilinear, clearColor, startImage);
}

void PaintableTexture::InitMaterials(std::shared_ptr<Shader> islandFiller, std::shared_ptr<Shader> islandChecker,
                                     std::shared_ptr<Shader> painting) {
  islandFillerMaterial = std::make_shared<Material>(std::move(islandFiller));
  islandCheckerMaterial = std::make_shared<Material>(std::move(islandChecker));
  paintingMaterial = std::make_shared<Material>(std::move(painting));
  paintingMaterial->SetMainTexture(paintedTexture);
  paintingMaterial->SetVector(ModelDrawerParameters::BrushPos, kParkedBrush);
  // All three shaders must agree on the UV set; otherwise the island mask and the paint would be
  // laid out by different coordinates.
  for (const auto& material : {islandFillerMaterial, islandCheckerMaterial, paintingMaterial}) {
    material->SetKeyword(SecondUVKeyword, uvSet == UV::UV1);
  }
}

void PaintableTexture::InitBrush(std::shared_ptr<Texture> shape, float falloff, float hardness, float transparency,
                                 BrushType type) {
  SetBrushShape(std::move(shape));
  SetBrushFalloff(falloff);
  SetBrushHardness(hardness);
  SetBrushTransparency(transparency);
  SetBrushType(type);
}

void PaintableTexture::InitCB(Camera* camera, std::shared_ptr<Mesh> mesh) {
  // Checked before `StopDrawing`, so a null mesh leaves the current camera and buffer as they
  // were. The skinned overload passes its baked mesh through the same check.
  if (!mesh) throw std::invalid_argument("PaintableTexture.InitCB: Mesh is null.");
  // Must come before the camera and buffer are replaced, because `StopDrawing` detaches the
  // current pair. A later call could no longer find the old buffer on the old camera.
  StopDrawing();
  this->camera = camera;
  PrepareIslands(*mesh);
  CreateCB(std::move(mesh));
}

void PaintableTexture::InitCB(Camera* camera, const SkinnedMeshRenderer& renderer) {
  InitCB(camera, renderer.BakeMesh());
}

void PaintableTexture::PrepareIslands(const Mesh& mesh) {
  Global<Graphics>().DrawMeshNow(*islandTexture, mesh, Mat4(1), *islandFillerMaterial);
  islandCheckerMaterial->SetTexture(IslandTex, islandTexture);
  islandCheckerMaterial->SetMainTexture(paintedTexture);
}

void PaintableTexture::CreateCB(std::shared_ptr<Mesh> mesh) {
  commandBuffer = std::make_shared<CommandBuffer>();
  // Reads the mesh's name before the pointer is moved into `DrawMesh` below. The counter is shared
  // by all surfaces, so two surfaces of the same mesh still get different names.
  commandBuffer->name = fmt::format("TexturePainting: {}.{}", mesh->name, Global<BufferCounter>().cbId++);
  commandBuffer->SetRenderTarget(runTimeTexture);
  commandBuffer->DrawMesh(std::move(mesh), Mat4(1), paintingMaterial, 0);
  // Must follow the draw: it carries the finished runtime texture over, so that the next step
  // starts from it.
  commandBuffer->Blit(runTimeTexture, paintedTexture, islandCheckerMaterial);
}

void PaintableTexture::SetBrushColor(Color color) {
  paintingMaterial->SetColor(BrushColor, color);
  // The checker writes the final texture, so it gets the same colour as the painting material;
  // `SetBrushType` keeps the two in step likewise.
  islandCheckerMaterial->SetColor(BrushColor, color);
}

void PaintableTexture::SetBrushSize(float size) { paintingMaterial->SetFloat(BrushSize, size); }

void PaintableTexture::SetBrushTransparency(float transparency) {
  paintingMaterial->SetFloat(BrushTransparency, transparency);
}

void PaintableTexture::SetBrushHardness(float hardness) { paintingMaterial->SetFloat(BrushHardness, hardness); }

void PaintableTexture::SetBrushFalloff(float falloff) { paintingMaterial->SetFloat(BrushFalloff, falloff); }

void PaintableTexture::SetBrushShape(std::shared_ptr<Texture> shape) {
  paintingMaterial->SetTexture(ShapeTex, std::move(shape));
}

void PaintableTexture::SetBrushType(BrushType type) {
  paintingMaterial->SetKeyword(AdditiveBrushKeyword, type == BrushType::Additive);
  islandCheckerMaterial->SetKeyword(AdditiveBrushKeyword, type == BrushType::Additive);
}

void PaintableTexture::UpdateShaderParameters(const Mat4& meshToWorld, ModelDrawerParameters& parameters) {
  paintingMaterial->SetMatrix(MeshMVP, meshToWorld);
  parameters.Apply(*paintingMaterial);
}

void PaintableTexture::DrawImmediately() {
  // Does nothing until `InitCB` has recorded a buffer. It needs no camera.
  if (commandBuffer) commandBuffer->Execute();
}

void PaintableTexture::StartDrawing() {
  // Detaches first, so that calling this twice does not leave the buffer on the camera twice.
  StopDrawing();
  if (camera) camera->AddCommandBuffer(commandBuffer);
}

void PaintableTexture::StopDrawing() {
  if (camera) camera->RemoveCommandBuffer(commandBuffer);
}

void PaintableTexture::ClearWithColor(Color color) {
  Global<Graphics>().Clear(*runTimeTexture, color);
  // Both textures are cleared, because the next step reads this one. The island mask depends on
  // the mesh alone and stays.
  Global<Graphics>().Clear(*paintedTexture, color);
}

void PaintableTexture::SetupDebug(Material& island, Material& runtime, Material& painted) const {
  island.SetMainTexture(islandTexture);
  runtime.SetMainTexture(runTimeTexture);
  painted.SetMainTexture(paintedTexture);
}

void PaintableTexture::Dispose() {
  // Needs both the camera and the buffer, so it runs before they are dropped.
  StopDrawing();
  camera = nullptr;
  commandBuffer = nullptr;
  islandFillerMaterial = islandCheckerMaterial = paintingMaterial = nullptr;
  for (auto* texture : {&islandTexture, &runTimeTexture, &paintedTexture}) {
    // The exchange leaves the member null before the release, so the destructor can call `Dispose`
    // again after an explicit call without releasing twice.
    if (*texture) std::exchange(*texture, nullptr)->Release();
  }
}

}  // namespace painter
