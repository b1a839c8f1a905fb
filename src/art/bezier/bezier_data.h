#pragma once

#include <functional>
#include <optional>

#include "art/bezier/bezier_butificator.h"
#include "art/bezier/bezier_transform.h"
#include "engine/scene/component.h"

namespace art {

/// A path of cubic segments on a node, and the operations by which a tool edits it. Indices count all points, so an
/// anchor's is a multiple of three; any other throws.
class BezierData : public engine::Component {
 public:
  /// The position is in the path's own space, the rotation and the scale in the world's.
  using PositionHandler =
      std::function<void(int from, engine::Vec3 position, engine::Quat rotation, engine::Vec3 scale)>;

  void Describe(engine::Fields& fields) override;
  void OnContentRead() override;
  /// Starts again from a straight path of two segments.
  void OnReset() override;

  void Init();
  const std::vector<engine::Vec3>& Points() const { return path.points; }
  const std::vector<engine::Vec3>& Scales() const { return path.scales; }
  engine::Vec3 Start() const { return path.points.at(0); }
  const art::BezierTransform& BezierTransform() const { return bezierTransform.value(); }

  template <class Owner, class Listener>
  void SubscribeOnChanges(Owner* owner, Listener listener) {
    onChanged.Add(owner, listener);
  }
  template <class Owner, class Listener>
  void UnsubscribeOnChanges(Owner* owner, Listener listener) {
    onChanged.Remove(owner, listener);
  }
  void PushChanges() const { onChanged.Raise(); }

  /// Splits the segment that starts at `leftIndex` with an anchor at the world position `p`.
  void AddControlPoint(int leftIndex, engine::Vec3 p);
  /// Removing an end removes its segment. The only segment of a path stays.
  void RemoveControlPoint(int index);
  void Butify(int index);
  /// Visits each segment at t = step, 2 step, ... up to 1. A step that would never get there is an error line.
  void MoveThrough(float step, const PositionHandler& onPositionHandler) const;

 private:
  void OnWake() override { Init(); }
  void RequireAnchor(int index) const;

  BezierLists path;
  std::optional<art::BezierTransform> bezierTransform;
  BezierButificator bezierButificator{path};
  engine::Event<> onChanged;
};

}  // namespace art
