#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/physics/internal/broadphase.h"
#include "engine/physics/internal/contacts.h"
#include "engine/physics/internal/role.h"
#include "engine/physics/internal/round_on_box.h"
#include "engine/physics/internal/shape.h"

namespace engine::internal {

class Actor;
class Body;
class Fixture;
class Link;

/// The running engine's physics. Components only note what has changed; each fixed step brings Bullet's world up to
/// date, steps it, moves the nodes and, last of all, lets the game hear of contacts.
///
/// Every list here is in an order that follows from what the game did, never from addresses, so replays agree.
class Simulation : public Object {
 public:
  Simulation();

  int NextSerial() { return ++serials; }
  void Add(Fixture& fixture) { fixtures.push_back(&fixture); }
  void Add(Body& body) { bodies.push_back(&body); }
  void Add(Link& link);
  void Remove(Fixture& fixture);
  void Remove(Body& body);
  void Remove(Link& link) { std::erase(links, &link); }
  void RegroupLater(Fixture& fixture) { ungrouped.push_back(&fixture); }
  void NoteBodyBuilt() { bodiesChanged = true; }

  LayerMask LayersMeeting(int layer) const { return layerMatrix.at(layer); }

  // What queries search. Each list is good until a collider is next switched, or one of these is next called.
  std::span<Fixture* const> OnLayer(int layer);
  std::span<Fixture* const> Scenery();
  std::span<Fixture* const> Movers();
  std::optional<Approach> RaycastScenery(const Ray& ray, float maxDistance, LayerMask layers);
  /// By where the actors were in the last step.
  void ForEachActorIn(const Bounds& region, const std::function<void(Actor&)>& visit);

  Vec3 gravity;
  double secondsInSolver = 0;

 private:
  struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };

  /// Actors give kinematic bodies their velocities, so Bullet must not work out its own.
  struct World : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void saveKinematicState(btScalar) override {}
  };

  void ReadSettings();
  void Regroup();
  void Unlist(Fixture& fixture);
  void Step();
  void PrepareStep();
  void RunSolver();
  void Sweep(Fixture& moving);
  void ShowBetweenSteps();

  btDefaultCollisionConfiguration configuration;
  RoundOnBoxAlgorithm::CreateFunc roundOnBox;
  RoundOnBoxAlgorithm::CreateFunc boxUnderRound;
  btCollisionDispatcher dispatcher{&configuration};
  PairFilter filter;
  Broadphase broadphase;
  btSequentialImpulseConstraintSolver solver;

 public:
  /// What a joint without a second body holds on to.
  btRigidBody ground{0, nullptr, nullptr};
  World world{&dispatcher, &broadphase, &solver, &configuration};

 private:
  std::array<LayerMask, 32> layerMatrix;
  int serials = 0;
  std::vector<Fixture*> fixtures;
  std::vector<Fixture*> ungrouped;
  std::array<std::vector<Fixture*>, 32> byLayer;
  std::vector<Fixture*> scenery;
  std::vector<Fixture*> movers;
  std::vector<Body*> bodies;
  /// The bodies that were dynamic in the last step, parents before their children.
  std::vector<Body*> dynamic;
  std::vector<Link*> links;
  bool bodiesChanged = false;
  Contacts contacts;
};

}  // namespace engine::internal
