#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/json.h"
#include "engine/core/math.h"

namespace playtest {

/// One entry of `look`'s targets.
struct Target {
  static std::vector<Target> ListFrom(const engine::Json& targets);

  bool IsBullet() const { return kind == "Bullet"; }
  bool IsBoss() const { return kind == "BossNPC"; }
  bool IsShooter() const { return kind == "HostileShootingNPC"; }
  bool IsEnemy() const { return kind.find("NPC") != kind.npos; }

  int root = 0;
  std::string kind;
  std::string part;
  engine::Vec2 pixel;
  float distance = 0;
  bool drill = false;
  bool hook = false;
  bool awaited = false;
  bool held = false;
};

/// A touch worth making.
struct Move {
  engine::Vec2 pixel;
  /// Drilling keeps the finger down; everything else is a tap.
  bool drills = false;
};

/// What a sensible player would touch next, judging by one `look` alone.
class Tactics {
 public:
  /// An `impatient` player has had nothing to do for a
  /// while, and no longer waits for a hint or for a better target.
  Tactics(const engine::Json& player, std::vector<Target> targets, int tutorialStep, engine::Vec2 screenSize,
          bool impatient);

  std::optional<Move> Choose() const;

 private:
  std::optional<Move> FollowHint() const;
  std::optional<Move> UseCatch() const;
  std::optional<Move> Attack() const;
  std::optional<Move> ThrowAway() const;
  bool HoldsEnemy() const;

  /// Of the nearest thing that has a part that fits, the fitting part nearest to its middle.
  template <class Fits>
  const Target* Nearest(Fits fits) const;
  static std::optional<Move> Tap(const Target* target);
  std::optional<Move> Drill(const Target* target) const;

  std::vector<Target> targets;
  int tutorialStep;
  engine::Vec2 screenSize;
  bool impatient;
  bool holding;
  bool hookOut;
  float hookReach;
  float heat;
};

}  // namespace playtest
