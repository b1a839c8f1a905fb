#pragma once

#include <utility>

#include "engine/animation/state_behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace flow {

/// Sits on the state that plays a `FoldingScreen`'s reveal, and calls back once when it is left.
class RevealStateBehaviour final : public engine::StateBehaviour {
 public:
  void OnStateExit(engine::Animator&, const engine::StateInfo&) override { std::exchange(RevealEnded, {})(); }

  engine::Callback<> RevealEnded;
};

/// The same for the hide.
class HideStateBehaviour final : public engine::StateBehaviour {
 public:
  void OnStateExit(engine::Animator&, const engine::StateInfo&) override { std::exchange(HideEnded, {})(); }

  engine::Callback<> HideEnded;
};

/// A mask that opens on the screen or closes over it, played by a graph with the triggers "Reveal" and "Hide".
class FoldingScreen final : public engine::Component {
 public:
  /// The side of a mask that leaves every screen uncovered, in canvas units.
  static constexpr float kOpenMaskSize = 100000;

  void Describe(engine::Fields& fields) override;

  void Reveal(engine::Callback<> ended);
  void Hide(engine::Callback<> ended);

  // For trying the effect: the node is on for as long as it plays.
  void TestReveal() { Reveal(ActivateUntilCalled()); }
  void TestHide() { Hide(ActivateUntilCalled()); }

 private:
  engine::Callback<> ActivateUntilCalled();

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::RectTransform> mask;
};

}  // namespace flow
