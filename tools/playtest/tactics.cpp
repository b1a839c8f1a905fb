/*
 * Picks the next touch from a snapshot of the player and the targets. Choose first follows the
 * tutorial's hint, if one is active, and otherwise uses what is held or attacks. Each of these is
 * a list of attempts in order of preference: Nearest finds a target, Tap or Drill turns it into a
 * move, and an empty result passes on to the next attempt. An empty result from Choose means that
 * nothing should be touched now. Nothing is remembered between snapshots.
 */
#include "playtest/tactics.h"

#include <nlohmann/json.hpp>

#include "gameplay/util/tutorial.h"

namespace playtest {
namespace {

namespace Tutorial = gameplay::Tutorial;

/// A drill hotter than this is left to cool.
constexpr float kMaxStartingHeat = 0.8f;

/// A boss that has pulled the player in between two stops is awaited by neither.
bool IsFoe(const Target& target) { return !target.held && (target.awaited || (target.IsBoss() && target.drill)); }

}  // namespace

std::vector<Target> Target::ListFrom(const engine::Json& targets) {
  std::vector<Target> list;
  for (const engine::Json& entry : targets) {
    // Filled by position, so the order must follow Target's fields. The four flags at the end are
    // all bool, and swapping two of them would still compile.
    list.push_back({entry["root"], entry["class"], entry["part"],
                    engine::Vec2(entry["x"].get<int>(), entry["y"].get<int>()), entry["distance"], entry["drill"],
                    entry["hook"], entry["awaited"], entry["held"]});
  }
  return list;
}

// For an impatient player the tutorial counts as over, so Choose never asks for a hint and cannot
// be kept waiting by one.
Tactics::Tactics(const engine::Json& player, std::vector<Target> targets, int tutorialStep, engine::Vec2 screenSize,
                 bool impatient)
    : targets(std::move(targets)),
      tutorialStep(impatient ? Tutorial::kOver : tutorialStep),
      screenSize(screenSize),
      impatient(impatient),
      holding(player["holding"]),
      hookOut(player["hookOut"]),
      hookReach(player["hookReach"]),
      heat(player["heat"]) {}

// The pointer returned points into `targets`, so it is good only as long as this object. It is
// null if nothing fits.
template <class Fits>
const Target* Tactics::Nearest(Fits fits) const {
  std::vector<const Target*> parts;
  for (const Target& target : targets) {
    if (fits(target)) parts.push_back(&target);
  }
  if (parts.empty()) return nullptr;
  // The nearest fitting part decides which thing is meant, and then all its fitting parts stay in.
  // With root 1 at distances 5 and 9 and root 2 at 6, both parts of root 1 remain.
  const int root = std::ranges::min(parts, {}, &Target::distance)->root;
  std::erase_if(parts, [root](const Target* part) { return part->root != root; });

  engine::Vec2 middle;
  for (const Target* part : parts) middle += part->pixel / static_cast<float>(parts.size());
  // Aims at a real part, not at the average itself, which may lie in a gap. Parts at x = 0, 10 and
  // 50 on one line average 20, so the one at 10 is touched.
  return std::ranges::min(parts, {}, [middle](const Target* part) { return glm::distance(part->pixel, middle); });
}

std::optional<Move> Tactics::Tap(const Target* target) {
  return target ? std::optional(Move{target->pixel}) : std::nullopt;
}

// Empty also when the drill is too hot, so callers that list attempts move on to one without the
// drill.
std::optional<Move> Tactics::Drill(const Target* target) const {
  return target && heat < kMaxStartingHeat ? std::optional(Move{target->pixel, true}) : std::nullopt;
}

bool Tactics::HoldsEnemy() const {
  return std::ranges::any_of(targets, [](const Target& target) { return target.held && target.IsEnemy(); });
}

std::optional<Move> Tactics::Choose() const {
  // Comes before everything else, so it holds for an impatient player too.
  if (holding && hookOut) return std::nullopt;
  const bool hinted = tutorialStep > Tutorial::kFirstStop && tutorialStep < Tutorial::kOver;
  // Before the boss, a hint that fits nothing in view has been overtaken by the player, and is no reason to wait.
  if (hinted) {
    const auto move = FollowHint();
    // From kBossShot on, an empty hint is final: the player waits instead of falling back on the
    // general rules.
    if (move || tutorialStep >= Tutorial::kBossShot) return move;
  }
  return holding ? UseCatch() : Attack();
}

std::optional<Move> Tactics::FollowHint() const {
  // Adds to any test that the hook can take the part.
  const auto hookable = [this](auto fits) { return Nearest([&](const Target& t) { return t.hook && fits(t); }); };
  switch (tutorialStep) {
    case Tutorial::kFirstCatch:
    case Tutorial::kSecondCatch:
      return holding ? UseCatch() : Tap(hookable([](const Target& t) { return IsFoe(t) && !t.drill; }));
    case Tutorial::kFirstThrow:
      // ThrowAway always gives a move, so this step never ends empty.
      if (const Target* foe = Nearest([](const Target& t) { return IsFoe(t) && !t.drill; })) return Tap(foe);
      return ThrowAway();
    // Looks for the held thing itself, which IsFoe would leave out.
    case Tutorial::kSecondRelease: return Drill(Nearest([](const Target& t) { return t.held && t.drill; }));
    case Tutorial::kDrill: return Drill(Nearest([](const Target& t) { return t.awaited && t.drill; }));
    case Tutorial::kBossShot: return std::nullopt;
    case Tutorial::kBulletCatch: return Tap(hookable([](const Target& t) { return t.IsBullet(); }));
    case Tutorial::kHelmetOff: {
      const Target* head =
          Nearest([](const Target& t) { return t.IsBoss() && (t.part == "Head" || t.part == "Helmet"); });
      // A rocket on its way gets its chance at the helmet first.
      if (!holding && (hookOut || Nearest([](const Target& t) { return t.IsBullet(); }))) return std::nullopt;
      return Tap(head ? head : Nearest(IsFoe));
    }
    case Tutorial::kBossHook: return holding ? ThrowAway() : Tap(hookable([](const Target& t) { return t.IsBoss(); }));
    default: return holding ? UseCatch() : Attack();
  }
}

std::optional<Move> Tactics::UseCatch() const {
  // A held enemy leaves the drill free; anything else is thrown at whatever is touched.
  if (HoldsEnemy()) {
    // Held things are left out here because drilling the catch is only the third choice, after
    // throwing it at an enemy. With a heat of 0.9 both drill attempts come back empty, which
    // leaves a throw at an enemy beyond the drill, or else ThrowAway.
    if (auto move = Drill(Nearest([](const Target& t) { return t.drill && !t.held && (t.awaited || t.IsBullet()); }))) {
      return move;
    }
    if (auto move = Tap(Nearest([](const Target& t) { return IsFoe(t) && t.IsEnemy() && !t.drill; }))) return move;
    if (auto move = Drill(Nearest([](const Target& t) { return t.held && t.drill; }))) return move;
    return ThrowAway();
  }
  if (auto move = Tap(Nearest([](const Target& t) { return IsFoe(t) && t.IsEnemy(); }))) return move;
  // Reached when no foe is an NPC of any sort; bosses and shooters already count as enemies above.
  if (auto move = Tap(Nearest(IsFoe))) return move;
  return ThrowAway();
}

/// Ahead and a little up, clear of anything that the touch would drill instead.
std::optional<Move> Tactics::ThrowAway() const { return Move{screenSize * engine::Vec2(0.62f, 0.36f)}; }

std::optional<Move> Tactics::Attack() const {
  // Parts that the drill can touch are left to the drill, even while it is too hot. A part at
  // exactly hookReach is out of reach.
  const auto inReach = [this](const Target& t) { return t.hook && !t.drill && t.distance < hookReach; };
  // Bullets come before foes for either weapon, and shooters before other foes for the hook.
  if (auto move = Drill(Nearest([](const Target& t) { return t.IsBullet() && t.drill; }))) return move;
  if (auto move = Drill(Nearest([](const Target& t) { return IsFoe(t) && t.IsEnemy() && t.drill; }))) return move;
  if (auto move = Tap(Nearest([&](const Target& t) { return t.IsBullet() && inReach(t); }))) return move;
  if (auto move = Tap(Nearest([&](const Target& t) { return IsFoe(t) && t.IsShooter() && inReach(t); }))) return move;
  if (auto move = Tap(Nearest([&](const Target& t) { return IsFoe(t) && inReach(t); }))) return move;
  if (auto move = Drill(Nearest([](const Target& t) { return IsFoe(t) && t.drill; }))) return move;

  // What neither weapon reaches has to have something thrown at it.
  const bool outOfReach = Nearest(IsFoe) && !Nearest([](const Target& t) { return IsFoe(t) && t.drill; });
  // The attempts above have already ruled out a foe within the hook's reach, so outOfReach needs
  // to test only the drill. With no enemy among the foes, or an impatient player, the nearest
  // thing the hook can take will do, awaited or not. Otherwise the answer is to wait.
  return impatient || (outOfReach && !Nearest([](const Target& t) { return IsFoe(t) && t.IsEnemy(); }))
             ? Tap(Nearest(inReach))
             : std::nullopt;
}

}  // namespace playtest
