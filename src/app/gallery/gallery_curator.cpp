/*
 * Runs the exhibits below a node through one shared visitor, which looks them up afresh for each
 * type. Waking validates them and then prepares the flags; starting triggers each kind's action,
 * with an endless task for every colour mixer; each late frame draws gizmos and Bezier paths. The
 * palette feeds both the mixers and the stamps.
 */
#include "app/gallery/gallery_curator.h"

#include "art/bezier/bezier_data.h"
#include "art/eyes/eyes_movement_test.h"
#include "art/geometry/geometry_tryouts.h"
#include "art/shaders/color_mixer.h"
#include "art/shaders/vertex_animation_shifter.h"
#include "engine/core/global.h"
#include "engine/render/debug_lines.h"
#include "painter/samples/ray_handler.h"
#include "painter/tools/texture_generator.h"
#include "painter/tools/texture_renderer_test.h"

namespace app {

using engine::Vec3;

namespace {

/// Makes a generated plane fit for the wind shader: its vertices move the more, the further they are from the pole.
void HoistAsFlag(art::VertexAnimationShifter& shifter) {
  engine::Mesh& cloth = *shifter.GetNode()->Get<engine::MeshRenderer>()->OwnMesh();
  // The wind shader's weights come from the fourth set of texture coordinates, which here repeats
  // the first.
  cloth.uvs[3] = cloth.uvs[0];
  cloth.Apply();
}

void DrawPath(const art::BezierData& path) {
  Vec3 last = path.GetNode()->TransformPoint(path.Start());
  path.MoveThrough(0.125f, [&](int, Vec3 local, engine::Quat rotation, Vec3) {
    auto& lines = engine::Global<engine::DebugLines>();
    const Vec3 point = path.GetNode()->TransformPoint(local);
    // The exchange yields the previous point and stores the new one, so each segment begins where
    // the last ended.
    lines.AddLine(std::exchange(last, point), point, engine::kMagenta);
    lines.AddLine(point, point + rotation * engine::kUp * 0.15f, engine::kBlue);
  });
}

}  // namespace

void GalleryCurator::Describe(engine::Fields& fields) { fields("palette", palette); }

template <class Exhibit, class F>
void GalleryCurator::ForEach(F visit) {
  // std::invoke lets callers pass either a member function or a lambda. With no such exhibit,
  // nothing is called.
  for (Exhibit* exhibit : GetNode()->GetAllInChildren<Exhibit>()) std::invoke(visit, *exhibit);
}

void GalleryCurator::OnWake() {
  ForEach<Component>(&Component::OnValidate);
  // Flags come after validation, so that the coordinates are copied from the mesh as validation
  // left it.
  ForEach<art::VertexAnimationShifter>(HoistAsFlag);
}

void GalleryCurator::OnStart() {
  ForEach<art::ConvexerTest>(&art::ConvexerTest::Generate);
  ForEach<art::TriangulationTest>(&art::TriangulationTest::Execute);
  ForEach<art::EyesMovementTest>(&art::EyesMovementTest::StartMovement);
  ForEach<art::ColorMixer>([this](art::ColorMixer& mixer) { Start(ShowMixing(&mixer)); });
  ForEach<painter::RayHandler>(&painter::RayHandler::Paint);
  ForEach<painter::TextureRendererTest>([this](painter::TextureRendererTest& ground) { ShowStamps(ground); });
  ForEach<painter::TextureGenerator>([](const painter::TextureGenerator& generator) {
    generator.GetNode()->Get<engine::MeshRenderer>()->OwnMaterial()->SetMainTexture(generator.Generate());
  });
}

void GalleryCurator::OnLateFrame() {
  ForEach<Component>(&Component::OnDrawGizmos);
  ForEach<art::BezierData>(DrawPath);
}

engine::Task GalleryCurator::ShowMixing(engine::Ref<art::ColorMixer> mixer) {
  constexpr float kPause = 2;
  // at() throws if the palette has fewer than four colours.
  mixer->SetColors(palette.at(0), palette.at(1), palette.at(2), palette.at(3));
  mixer->SetVisualColorRatio(4, {0.25f, 0.5f, 0.75f, 1});
  mixer->MixFinalColorFromRatio({1.0f / 2, 1.0f / 3, 1.0f / 4});
  // Shine and transition alternate, two seconds apart, so a round takes four seconds. The loop has
  // no end of its own.
  while (true) {
    mixer->RunShine();
    co_await engine::Seconds(kPause);
    mixer->TransitionToFinalColor();
    co_await engine::Seconds(kPause);
  }
}

void GalleryCurator::ShowStamps(painter::TextureRendererTest& ground) const {
  // Kept because the loop overwrites ground.pos; without it each offset would add to the one
  // before.
  const engine::Vec2 centre = ground.pos;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    // Spaces the stamps evenly on a ring: four colours land at 0, 90, 180 and 270 degrees. An
    // empty palette never reaches the division.
    const Vec3 offset = engine::Euler(0, 360.0f * i / palette.size(), 0) * engine::kForward;
    ground.pos = centre + engine::Vec2(offset.x, offset.z);
    ground.color = palette[i];
    ground.Render();
  }
}

}  // namespace app
