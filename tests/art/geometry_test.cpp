#include "art/art_test.h"
#include "art/bezier/bezier_data.h"
#include "art/geometry/convexer.h"
#include "art/geometry/depth_intersection.h"
#include "art/geometry/even_sphere_distribution.h"
#include "art/geometry/triangulator.h"
#include "engine/core/random.h"

namespace art {
namespace {

using engine::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;

using Geometry = ArtTest;

float ClockwiseArea(Vec3 a, Vec3 b, Vec3 c) { return -0.5f * glm::cross(b - a, c - a).z; }

TEST_F(Geometry, HullIsClosedAndHoldsEveryPoint) {
  for (int seed = 0; seed < 10; ++seed) {
    engine::RandomGenerator random(seed);
    std::vector<Vec3> points(14);
    for (Vec3& point : points) point = random.InsideUnitSphere() * 50.0f;
    points.push_back(points[3]);
    const auto hull = Convexer::Execute(points);
    ASSERT_EQ(points.size(), 14u);
    ASSERT_GE(hull->VertexCount(), 12);

    // In a closed surface every edge is walked once in each direction.
    std::map<std::pair<long, long>, int> edges;
    const auto indexOf = [&](int vertex) { return std::ranges::find(points, hull->vertices[vertex]) - points.begin(); };
    for (int i = 0; i < hull->VertexCount(); ++i) {
      ++edges[{indexOf(i), indexOf(i / 3 * 3 + (i + 1) % 3)}];
      for (const Vec3& point : points) EXPECT_LT(glm::dot(hull->normals[i], point - hull->vertices[i]), 0.02f);
    }
    for (const auto& [edge, count] : std::map(edges)) EXPECT_EQ(count * (edges[{edge.second, edge.first}]), 1) << seed;
  }
}

TEST_F(Geometry, TrianglesAddUpToTheirPolygon) {
  engine::RandomGenerator random(1);
  for (int corners = 3; corners < 40; ++corners) {
    std::vector<Vec3> star;
    for (int i = 0; i < corners; ++i) {
      star.push_back(engine::Euler(0, 0, -360.0f * i / corners) * engine::kUp * random.Range(0.2f, 1.0f));
    }
    float area = 0;
    for (int i = 0; i < corners; ++i) area += ClockwiseArea({}, star[i], star[(i + 1) % corners]);

    const std::vector<int> triangles = Triangulator::Execute(star);
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
      area -= std::abs(ClockwiseArea(star[triangles[i]], star[triangles[i + 1]], star[triangles[i + 2]]));
    }
    EXPECT_NEAR(area, 0, 1e-4f) << corners;
  }
}

TEST_F(Geometry, TriangulatorDropsStraightCornersAndReportsWhatItCannotFinish) {
  EXPECT_THAT(Triangulator::Execute(std::vector<Vec3>{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}}),
              ElementsAre(0, 2, 3, 0, 3, 4));
  EXPECT_THAT(Triangulator::Execute(std::vector<Vec3>{{0, 0, 0}}), ElementsAre());
  EXPECT_THAT(Triangulator::Execute(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), ElementsAre());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot be triangulated")));
}

TEST_F(Geometry, SpherePointsKeepTheirDistance) {
  for (int i = 0; i < 50; ++i) {
    const Vec3 point = EvenSphereDistribution::Calculate(50, i, 2);
    EXPECT_NEAR(glm::length(point), 2, 1e-4f);
    for (int j = 0; j < i; ++j) EXPECT_GT(glm::distance(point, EvenSphereDistribution::Calculate(50, j, 2)), 0.5f);
  }
}

TEST_F(Geometry, ACutNeedsDepthOnBothSidesWithinReach) {
  const auto* box = Spawn(R"({"components": {"MeshRenderer": {"mesh": "box"}}})")->Get<engine::MeshRenderer>();
  const engine::Node* knife = Spawn(R"({"position": [0.2, 0, 0]})");
  const auto cuts = [&](float depth, float reach) {
    return DepthIntersection::Intersect(*knife, *box->GetNode(), *box->SharedMesh(), depth, reach);
  };
  EXPECT_TRUE(cuts(0.25f, 5));
  EXPECT_FALSE(cuts(0.35f, 5));
  EXPECT_FALSE(cuts(0.25f, 0.9f));
}

TEST_F(Geometry, APathStaysContinuousThroughAnyEdit) {
  auto* path = Spawn(R"({"position": [1, 2, 3], "components": {"BezierData": {}}})")->Get<BezierData>();
  engine::RandomGenerator random(3);
  for (int edit = 0; edit < 200; ++edit) {
    const int anchors = static_cast<int>(path->Scales().size());
    if (const int kind = random.Range(0, 3); kind == 0) {
      const int left = 3 * random.Range(0, anchors - 1);
      const Vec3 at = random.InsideUnitSphere() * 9.0f;
      path->AddControlPoint(left, at);
      EXPECT_LT(glm::distance(path->Points()[left + 3] + Vec3(1, 2, 3), at), 1e-4f);
    } else {
      std::invoke(kind == 1 ? &BezierData::RemoveControlPoint : &BezierData::Butify, path,
                  3 * random.Range(0, anchors));
    }

    ASSERT_EQ(path->Points().size(), 3 * path->Scales().size() - 2);
    Vec3 last = path->Start();
    path->MoveThrough(1.0f / 64, [&](int, Vec3 position, engine::Quat rotation, Vec3) {
      ASSERT_LT(glm::distance(std::exchange(last, position), position), 1.5f);
      ASSERT_NEAR(glm::length(rotation), 1, 1e-3f);
    });
    EXPECT_LT(glm::distance(last, path->Points().back()), 1e-4f);
  }
}

TEST_F(Geometry, SmoothingLaysHandlesOutAndAStepOfZeroIsRefused) {
  auto* path = Spawn(R"({"components": {"BezierData": {}}})")->Get<BezierData>();
  int changes = 0;
  path->SubscribeOnChanges(path, [&] { ++changes; });
  path->Butify(3);
  EXPECT_THAT(path->Points(), ElementsAre(Vec3(0, 0, -1), Vec3(0, 0, -1), Vec3(0, 0, 1.5f), Vec3(0, 0, 4),
                                          Vec3(0, 0, 6.5f), Vec3(0, 0, 9), Vec3(0, 0, 9)));
  EXPECT_EQ(changes, 1);
  path->MoveThrough(0, [](auto...) { FAIL(); });
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace art
