#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace gameplay {

/// The arm between the player's shoulder and a hand that the weapon carries metres away: nested sleeves that slide
/// out of one another, each always at its own size, so that the arm reads as the same suit at every reach and the hand
/// keeps its size. Each sleeve is modelled along its +Z from 0 at its shoulder end to `sleeveLength`; the widest comes
/// first. The narrowest ends at `wrist`, the widest starts at the shoulder, and the rest share the way between them.
class TelescopicSleeve final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Where the arm starts, on the player's body. Without one the sleeves stay as the model has them.
  void Attach(engine::Node* shoulder);
  /// The longest way from the shoulder to the wrist that the sleeves cover, in metres. Further than that, the widest
  /// would leave the shoulder, so whatever carries the hand keeps it within this.
  float Reach() const;
  engine::Node* Wrist() const { return wrist; }

  /// How far from the shoulder each of `count` sleeves of `length` starts, for an arm `span` long: the first at 0 and
  /// the last ending at `span`, evenly apart. Where that would leave less than `overlap` of one inside the next, they
  /// keep that much and the first one leaves the shoulder. A short arm pushes them back through the shoulder instead.
  static std::vector<float> Starts(float span, float length, int count, float overlap);

 private:
  void OnLateFrame() override;

  std::vector<engine::Ref<engine::Node>> sleeves;
  engine::Ref<engine::Node> wrist;
  /// In the sleeves' own units.
  float sleeveLength = 1;
  /// The least share of a sleeve's length that stays inside the next wider one.
  float overlap = 0.15f;
  engine::Ref<engine::Node> shoulder;
};

}  // namespace gameplay
