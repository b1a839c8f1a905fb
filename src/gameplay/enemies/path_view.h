#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace gameplay {

/// The points that an enemy walks through, in order, before it makes for the player.
class PathView final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("pointsSequence", pointsSequence); }

  engine::Node* GetPoint(int index) const { return pointsSequence.at(index); }
  bool PathEnded(int index) const { return index >= std::ssize(pointsSequence); }

  std::vector<engine::Ref<engine::Node>> pointsSequence;
};

}  // namespace gameplay
