/*
 * Checks the art geometry code mostly by properties its results must have, such as closed
 * surfaces, equal areas and least distances, rather than by stored results. Random cases take
 * fixed seeds, so that a failure can be repeated. The hull tests share two helpers: one measures
 * how far points stand in front of the faces, the other counts the input points that the hull
 * uses.
 */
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

// The cross product's z is positive for a counter-clockwise turn, hence the minus: (0, 0), (0, 1),
// (1, 0) gives +0.5.
float ClockwiseArea(Vec3 a, Vec3 b, Vec3 c) { return -0.5f * glm::cross(b - a, c - a).z; }

TEST_F(Geometry, HullIsClosedAndHoldsEveryPoint) {
  for (int seed = 0; seed < 10; ++seed) {
    engine::RandomGenerator random(seed);
    std::vector<Vec3> points(14);
    for (Vec3& point : points) point = random.InsideUnitSphere() * 50.0f;
    // With this copy 15 points go in. The hull code drops it from the caller's own vector, so 14
    // are left afterwards.
    points.push_back(points[3]);
    const auto hull = Convexer::Execute(points);
    ASSERT_EQ(points.size(), 14u);
    ASSERT_GE(hull->VertexCount(), 12);

    // In a closed surface every edge is walked once in each direction.
    std::map<std::pair<long, long>, int> edges;
    // Faces do not share vertices, so a corner is known by its position, as the index of the first
    // equal point.
    const auto indexOf = [&](int vertex) { return std::ranges::find(points, hull->vertices[vertex]) - points.begin(); };
    for (int i = 0; i < hull->VertexCount(); ++i) {
      ++edges[{indexOf(i), indexOf(i / 3 * 3 + (i + 1) % 3)}];
      for (const Vec3& point : points) EXPECT_LT(glm::dot(hull->normals[i], point - hull->vertices[i]), 0.02f);
    }
    // Looking up a missing reverse edge inserts it, so the loop walks a copy. The product is 1
    // only if the edge and its reverse were each counted once; a hole gives 0.
    for (const auto& [edge, count] : std::map(edges)) EXPECT_EQ(count * (edges[{edge.second, edge.first}]), 1) << seed;
  }
}

// How far, in double, the furthest point lies in front of each face of the hull (none for a face of no area).
std::vector<double> LeadOverFaces(const std::vector<Vec3>& points, const engine::Mesh& hull) {
  std::vector<double> leads;
  for (int face = 0; face < hull.VertexCount(); face += 3) {
    const glm::dvec3 a = hull.vertices[face];
    const glm::dvec3 normal =
        glm::cross(glm::dvec3(hull.vertices[face + 1]) - a, glm::dvec3(hull.vertices[face + 2]) - a);
    // Normalizing a zero vector would divide by zero. A skipped face adds no entry, so the result
    // can be shorter than the number of faces.
    if (normal == glm::dvec3()) continue;
    double lead = -1e300;
    for (const Vec3& point : points) lead = std::max(lead, glm::dot(glm::normalize(normal), glm::dvec3(point) - a));
    leads.push_back(lead);
    EXPECT_GT(glm::dot(glm::dvec3(hull.normals[face]), glm::normalize(normal)), 0.999) << face;
  }
  return leads;
}

int CornersUsed(const std::vector<Vec3>& points, const engine::Mesh& hull) {
  std::set<long> used;
  for (const Vec3& vertex : hull.vertices) used.insert(std::ranges::find(points, vertex) - points.begin());
  // A vertex that equals no input point gets the index `points.size()`, which is taken off again:
  // with 4 points, indices {0, 1, 2, 4} count as 3 corners.
  return static_cast<int>(used.size()) - static_cast<int>(used.contains(std::ssize(points)));
}

TEST_F(Geometry, HullOfASolidKeepsItsFacesAtAnyScale) {
  const std::vector<Vec3> tetrahedron{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  std::vector<Vec3> cube;
  for (int corner = 0; corner < 8; ++corner) cube.push_back({corner & 1, corner >> 1 & 1, corner >> 2 & 1});
  // Rounding takes the corners of a turned cube a little off their sides' planes.
  std::vector<Vec3> turnedCube;
  for (const Vec3& corner : cube) turnedCube.push_back(engine::Euler(30, 40, 50) * corner + Vec3(3, -2, 5));
  std::vector<Vec3> withThinInside = tetrahedron;
  // Almost on one line, 0.0002 off it, and inside the tetrahedron: even the last point's
  // coordinates sum to 0.9002, below 1. They must add neither corners nor faces.
  withThinInside.insert(withThinInside.end(), {{0.1f, 0.1f, 0.1f}, {0.4f, 0.1f, 0.1f}, {0.7f, 0.1002f, 0.1f}});
  const struct {
    const char* name;
    std::vector<Vec3> points;
    // Three of a square's corners can be picked in 4 ways, so a cube's six sides make 6 * 4 = 24
    // faces.
    int corners, faces;  // faces of the coplanar corners of a square overlap: each three of them make one
  } solids[] = {
      {"tetrahedron", tetrahedron, 4, 4},
      {"tetrahedron with a thin triangle inside", withThinInside, 4, 4},
      {"square with a corner lifted", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0.0005f}, {0, 1, 0}}, 4, 4},
      {"square with a corner lifted, far out",
       {{300, -200, 500}, {301, -200, 500}, {301, -199, 500.0005f}, {300, -199, 500}},
       4,
       4},
      {"cube", cube, 8, 24},
      {"turned cube", turnedCube, 8, 24},
  };
  for (const auto& solid : solids) {
    for (const float scale : {1e-3f, 1.0f, 1e3f}) {
      std::vector<Vec3> points = solid.points;
      for (Vec3& point : points) point *= scale;
      const auto hull = Convexer::Execute(points);
      SCOPED_TRACE(testing::Message() << solid.name << " at " << scale);
      EXPECT_EQ(hull->VertexCount(), 3 * solid.faces);
      EXPECT_EQ(CornersUsed(points, *hull), solid.corners);
      // The tolerance grows with the solid, so the check is equally strict at each scale.
      for (const double lead : LeadOverFaces(points, *hull)) EXPECT_LT(lead, 1e-4 * scale);
    }
  }
}

TEST_F(Geometry, HullOfARandomCloudHasNoPointInFrontOfAFaceAtAnyScale) {
  // A small cloud far out, as well as clouds of every size about the origin.
  const struct {
    float scale;
    Vec3 middle;
  } clouds[] = {{1e-3f, {3e-3f, -2e-3f, 5e-3f}}, {0.05f, {0.15f, -0.1f, 0.25f}}, {1, {3, -2, 5}}, {30, {90, -60, 150}},
                {1e3f, {3e3f, -2e3f, 5e3f}},     {0.01f, {30, -20, 50}}};
  for (const auto& [scale, middle] : clouds) {
    for (int seed = 0; seed < 4; ++seed) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << " seed " << seed);
      engine::RandomGenerator random(seed);
      // Corners on a sphere are all on the hull; points between the middle and a corner are all inside it.
      std::vector<Vec3> points(12);
      for (Vec3& point : points) point = middle + random.OnUnitSphere() * scale;
      Vec3 centroid{};
      for (const Vec3& point : points) centroid += point / 12.0f;
      for (int i = 0; i < 10; ++i) points.push_back(glm::mix(centroid, points[i], random.Range(0.0f, 0.6f)));

      const auto hull = Convexer::Execute(points);
      EXPECT_EQ(CornersUsed(points, *hull), 12);
      for (int vertex = 0; vertex < hull->VertexCount(); ++vertex) {
        // An index from 12 on is an inner point or, at the list's end, a vertex that equals no
        // input point.
        EXPECT_LT(std::ranges::find(points, hull->vertices[vertex]) - points.begin(), 12);
      }
      // Points in general position give one face for each facet, each pointing out.
      const std::vector<double> leads = LeadOverFaces(points, *hull);
      // By Euler's formula, a closed surface of triangles over 12 corners has 2 * 12 - 4 = 20
      // faces.
      EXPECT_EQ(leads.size(), 2u * 12 - 4);
      for (const double lead : leads) EXPECT_LT(lead, 1e-4 * scale);
    }
  }
}

TEST_F(Geometry, CollinearPointsLieOnTheShellWhereverTheyAre) {
  const std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.25f, 0.25f, 0.25f}, {0.5f, 0.5f, 0.5f}};
  // Points 0, 4 and 5 lie on one diagonal and span no area, so they have no front side and their
  // order does not matter.
  EXPECT_TRUE(Convexer::TriangleOnShell(points, 0, 4, 5));
  EXPECT_TRUE(Convexer::TriangleOnShell(points, 0, 5, 4));
  // Here the order decides: 0, 2, 1 has its normal along -z with no point beyond it, while 0, 1, 2
  // faces +z, where points 3, 4 and 5 lie in front.
  EXPECT_TRUE(Convexer::TriangleOnShell(points, 0, 2, 1));
  EXPECT_FALSE(Convexer::TriangleOnShell(points, 0, 1, 2));
}

TEST_F(Geometry, TrianglesAddUpToTheirPolygon) {
  engine::RandomGenerator random(1);
  for (int corners = 3; corners < 40; ++corners) {
    std::vector<Vec3> star;
    for (int i = 0; i < corners; ++i) {
      star.push_back(engine::Euler(0, 0, -360.0f * i / corners) * engine::kUp * random.Range(0.2f, 1.0f));
    }
    float area = 0;
    // Neighbouring corners are at most 120 degrees apart as seen from the origin, so a fan of
    // triangles from there adds up to the true area.
    for (int i = 0; i < corners; ++i) area += ClockwiseArea({}, star[i], star[(i + 1) % corners]);

    const std::vector<int> triangles = Triangulator::Execute(star);
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
      // Absolute areas keep errors from cancelling: a triangle laid twice leaves the rest
      // negative, a missing one leaves it positive.
      area -= std::abs(ClockwiseArea(star[triangles[i]], star[triangles[i + 1]], star[triangles[i + 2]]));
    }
    EXPECT_NEAR(area, 0, 1e-4f) << corners;
  }
}

TEST_F(Geometry, TriangulatorDropsStraightCornersAndReportsWhatItCannotFinish) {
  // Corner 1 lies straight between 0 and 2, so it is dropped and the other four give two
  // triangles.
  EXPECT_THAT(Triangulator::Execute(std::vector<Vec3>{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}}),
              ElementsAre(0, 2, 3, 0, 3, 4));
  EXPECT_THAT(Triangulator::Execute(std::vector<Vec3>{{0, 0, 0}}), ElementsAre());
  // These corners run counter-clockwise, unlike the polygon above, and give no triangles.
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
  // The knife stands 0.2 off the box's node, so one side has less depth than the other: 0.25 still
  // fits there, 0.35 does not. A reach of 0.9 is too short even for the depth that fits.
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
      // Anchors sit at every third point with two handles between them, so `left` opens a segment
      // and the new anchor comes in at `left + 3`.
      const int left = 3 * random.Range(0, anchors - 1);
      const Vec3 at = random.InsideUnitSphere() * 9.0f;
      path->AddControlPoint(left, at);
      // `at` is in the world but the points are relative to the node, so its position is added
      // back.
      EXPECT_LT(glm::distance(path->Points()[left + 3] + Vec3(1, 2, 3), at), 1e-4f);
    } else {
      std::invoke(kind == 1 ? &BezierData::RemoveControlPoint : &BezierData::Butify, path,
                  3 * random.Range(0, anchors));
    }

    ASSERT_EQ(path->Points().size(), 3 * path->Scales().size() - 2);
    Vec3 last = path->Start();
    path->MoveThrough(1.0f / 64, [&](int, Vec3 position, engine::Quat rotation, Vec3) {
      // `exchange` returns the previous position while storing the new one, so each step is
      // measured from the one before. After the walk `last` holds the path's end.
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
  // The handles of the anchor at index 3 go half the way to its neighbours: from z = 4 towards -1
  // and 9, that is 1.5 and 6.5.
  EXPECT_THAT(path->Points(), ElementsAre(Vec3(0, 0, -1), Vec3(0, 0, -1), Vec3(0, 0, 1.5f), Vec3(0, 0, 4),
                                          Vec3(0, 0, 6.5f), Vec3(0, 0, 9), Vec3(0, 0, 9)));
  EXPECT_EQ(changes, 1);
  path->MoveThrough(0, [](auto...) { FAIL(); });
  EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace art
