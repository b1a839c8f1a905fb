/*
 * Hands the registry the art layer's components, settings and try-out types in a single function.
 * The types are template arguments, so their declarations have to be included above, and a new
 * type needs both its include and a place in one of the lists.
 */
#include "art/art_types.h"

#include "art/bezier/bezier_data.h"
#include "art/eyes/base_eye_post_processor.h"
#include "art/eyes/eyes_movement_test.h"
#include "art/eyes/eyes_random_movement.h"
#include "art/eyes/eyes_straight_movement.h"
#include "art/generators/editor_extensions.h"
#include "art/generators/gas_fire_generator.h"
#include "art/generators/mesh_normals.h"
#include "art/generators/plane_generator.h"
#include "art/generators/vertex_indexes.h"
#include "art/geometry/geometry_tryouts.h"
#include "art/in_game.h"
#include "art/shaders/color_mixer.h"
#include "art/shaders/colourway.h"
#include "art/shaders/light_settings.h"
#include "art/shaders/ui_gradient.h"
#include "art/shaders/vertex_animation_shifter.h"
#include "art/shaders/vignette_renderer.h"
#include "engine/assets/registry.h"

namespace art {

void RegisterArtTypes(engine::Registry& registry) {
  // BaseEyesMovement is abstract, so no object of it can be made; the concrete movements derived
  // from it are listed instead.
  registry.Add<EyesHandler, BaseEyePostProcessor, EyesMovementSettings, EyesStraightMovement, EyesRandomMovement,
               EyesMovementTest, LivelyEyes>();
  registry.Add<LightSettings, VignetteRenderer, ColorMixer, VertexAnimationShifter, UIGradient, NonDrawingGraphic>();
  registry.Add<AreaBatcher, BatchOnStart, Colourway, BezierData>();
  registry.Add<GasFireGenerator, PlaneGenerator, MeshNormals, VertexIndexes, ExtendedBehaviour>();
  registry.Add<ConvexerTest, TriangulationTest, DistributionTest, DepthIntersectionTest>();
}

}  // namespace art
