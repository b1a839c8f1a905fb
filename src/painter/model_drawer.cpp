/*
 * Keeps the brush and surface settings for one mesh and drives the `PaintableTexture` that holds
 * its paint. `PaintSetup` picks a start image, builds a surface from the stored settings, binds it
 * to the mesh and puts its texture into the material. After that the setters, `UpdateParameters`
 * and the drawing calls go through to the surface in `pTex`. `Dispose` drops the surface but not
 * the state, so the drawing calls test `pTex` as well as `State`.
 */
#include "painter/model_drawer.h"

#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace painter {

using namespace engine;

namespace {

/// Never empty: two blanks in a row have an empty name between them.
std::vector<std::string> SplitAtBlanks(const std::string& text) {
  // Begins with one name, so that `back` has a string to append to and the caller may take
  // `front`.
  std::vector<std::string> names(1);
  for (char letter : text) {
    if (letter == ' ') {
      names.emplace_back();
    } else {
      names.back() += letter;
    }
  }
  return names;
}

std::string Trimmed(std::string name) {
  constexpr const char* kSpace = "\t\r\n";
  // For a name of nothing but these characters the search returns `npos`, which plus 1 wraps to 0,
  // and the whole name is erased. Blanks are absent from `kSpace` because the split has already
  // removed them.
  name.erase(name.find_last_not_of(kSpace) + 1);
  return name.erase(0, name.find_first_not_of(kSpace));
}

}  // namespace

void ModelDrawer::Describe(Fields& fields) {
  fields("OutOfBounds", OutOfBounds);
  fields("drawShadersPack", drawShadersPack);
  fields("textureSize", textureSize);
  fields("textureName", textureName);
  fields("uvSet", uvSet);
  fields("brushSize", brushSize);
  fields("brushShape", brushShape);
  fields("brushColor", brushColor);
  fields("brushHardness", brushHardness);
  fields("brushFalloff", brushFalloff);
  fields("brushTransparency", brushTransparency);
  fields("brushType", brushType);
  fields("clearMode", clearMode);
  fields("clearTexture", clearTexture);
  fields("clearColor", clearColor);
  fields("islandDebugPlane", islandDebugPlane);
  fields("runtimeDebugPlane", runtimeDebugPlane);
  fields("paintedDebugPlane", paintedDebugPlane);
  fields("camera", camera);
}

DrawerState ModelDrawer::State() const {
  switch (internalState) {
    case DrawerState::NotInitialized: return internalState;
    case DrawerState::Ready:
    // `internalState` is never set to `Drawing` in this class; `isDrawing` tells the two apart.
    case DrawerState::Drawing: return isDrawing ? DrawerState::Drawing : DrawerState::Ready;
  }
  throw std::logic_error(fmt::format("DrawerState {0} is not supported.", static_cast<int>(internalState)));
}

void ModelDrawer::Init(Camera* camera) { this->camera = camera; }

void ModelDrawer::PaintSetup(Node* meshTransform, std::shared_ptr<Mesh> mesh, Material& material) {
  if (!camera) throw std::logic_error("ModelDrawer.PaintSetup: Camera is null. Call Init method first.");
  const std::vector<std::string> names = SplitAtBlanks(textureName);
  // Null in the other modes and for a material without such a texture; `clearTexture` is then the
  // start image.
  const auto shown = clearMode == ClearMode::MaterialTexture ? material.GetTexture(names.front()) : nullptr;
  // The old surface goes only once the new one stands: its paint may be the start image.
  std::unique_ptr<PaintableTexture> surface = MakeSurface(shown ? shown.get() : clearTexture.get());
  surface->InitCB(camera, std::move(mesh));
  // The material changes only after the surface has been made, so a missing `drawShadersPack`
  // throws with the old paint still in place.
  for (const std::string& name : names) material.SetTexture(Trimmed(name), surface->PaintedTexture());
  pTex = std::move(surface);
  this->meshTransform = meshTransform;
  internalState = DrawerState::Ready;
  ShowOnDebugPlanes();
}

void ModelDrawer::PaintSetup(Node* meshTransform, const SkinnedMeshRenderer& renderer, Material& material) {
  // The baked mesh is treated like a static one, so painting on a later pose takes another set-up.
  PaintSetup(meshTransform, renderer.BakeMesh(), material);
}

std::unique_ptr<PaintableTexture> ModelDrawer::MakeSurface(const Texture* startImage) const {
  if (!drawShadersPack) throw std::logic_error("ModelDrawer.PaintSetup: drawShadersPack is null.");
  auto surface =
      std::make_unique<PaintableTexture>(clearColor, startImage, static_cast<int>(textureSize), uvSet, clearMode);
  const DrawShadersPack& pack = *drawShadersPack;
  // Settings made before the set-up, or while an earlier surface was in use, reach the new one
  // from here on.
  surface->InitMaterials(pack.islandFillerShader, pack.islandCheckerShader, pack.paintingShader);
  surface->SetBrushColor(brushColor);
  surface->SetBrushSize(brushSize);
  surface->InitBrush(brushShape, brushFalloff, brushHardness, brushTransparency, brushType);
  return surface;
}

void ModelDrawer::ShowOnDebugPlanes() const {
  for (const MeshRenderer* plane : {islandDebugPlane, runtimeDebugPlane, paintedDebugPlane}) {
    // A plane without a material counts as unset.
    if (!plane || !plane->SharedMaterial()) return;
  }
  pTex->SetupDebug(*islandDebugPlane->OwnMaterial(), *runtimeDebugPlane->OwnMaterial(),
                   *paintedDebugPlane->OwnMaterial());
}

void ModelDrawer::SetBrushColor(Color color) {
  // Stored even when there is no surface, so that the next `PaintSetup` picks it up; the other
  // setters do the same.
  brushColor = color;
  if (pTex) pTex->SetBrushColor(color);
}

void ModelDrawer::SetBrushSize(float size) {
  brushSize = size;
  if (pTex) pTex->SetBrushSize(size);
}

void ModelDrawer::SetBrushTransparency(float transparency) {
  brushTransparency = transparency;
  if (pTex) pTex->SetBrushTransparency(transparency);
}

void ModelDrawer::SetBrushHardness(float hardness) {
  brushHardness = hardness;
  if (pTex) pTex->SetBrushHardness(hardness);
}

void ModelDrawer::SetBrushFalloff(float falloff) {
  brushFalloff = falloff;
  if (pTex) pTex->SetBrushFalloff(falloff);
}

void ModelDrawer::SetBrushShape(std::shared_ptr<Texture> shape) {
  brushShape = std::move(shape);
  if (pTex) pTex->SetBrushShape(brushShape);
}

void ModelDrawer::SetBrushType(BrushType type) {
  brushType = type;
  if (pTex) pTex->SetBrushType(type);
}

void ModelDrawer::UpdateParameters(Vec3 brushPosition) {
  defaultParameters.Position = brushPosition;
  UpdateParameters(defaultParameters);
}

void ModelDrawer::UpdateParameters(ModelDrawerParameters& parameters) {
  // `meshTransform` is given together with `pTex`, so this test also keeps it from being read
  // before a set-up.
  if (pTex) UpdateParameters(meshTransform->LocalToWorld(), parameters);
}

void ModelDrawer::UpdateParameters(const Mat4& meshToWorld, ModelDrawerParameters& parameters) {
  if (pTex) pTex->UpdateShaderParameters(meshToWorld, parameters);
}

void ModelDrawer::DrawImmediately() {
  RequireSetUp("DrawImmediately");
  // After `Dispose` the state still counts as set up, so the check above passes and the call does
  // nothing.
  if (pTex) pTex->DrawImmediately();
}

void ModelDrawer::StartDrawing() {
  RequireSetUp("StartDrawing");
  if (!pTex) return;
  isDrawing = true;
  pTex->StartDrawing();
}

void ModelDrawer::StopDrawing() {
  // Unlike `StartDrawing`, this may be called before a set-up, and then does nothing.
  if (!pTex) return;
  isDrawing = false;
  pTex->StopDrawing();
}

void ModelDrawer::ClearWithColor(Color color) {
  if (pTex) pTex->ClearWithColor(color);
}

void ModelDrawer::RequireSetUp(const char* operation) const {
  if (State() != DrawerState::NotInitialized) return;
  throw std::logic_error(fmt::format("ModelDrawer.{}: ModelDrawer was not initialized.", operation));
}

}  // namespace painter
