#pragma once

#include "engine/scene/component.h"

namespace gameplay {

/// A tool that carries the local positions of one tree of nodes over to another of the same shape.
class ChangePositions final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Walks both trees side by side and copies wherever the names agree.
  void ChangePos();

 private:
  engine::Ref<engine::Node> from;
  engine::Ref<engine::Node> to;
};

}  // namespace gameplay
