#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/anchors.h"

namespace engine {

/// Gives a node a rectangle that is tied to its parent's, in canvas units; the node's origin is the rectangle's pivot.
/// A node without one shares its parent's rectangle. Moving the node itself, as a tween does, changes the anchored
/// position to match. In content:
///
///     {"anchor": "top-left", "position": [120, -120], "size": [160, 160], "pivot": "center"}
///     {"anchor": "stretch", "margin": [40, 20]}
class RectTransform : public Component {
 public:
  /// The node's own, which is first added, filling the parent, if it has none.
  static RectTransform& Of(Node& node);

  void Describe(Fields& fields) override;
  void OnContentRead() override;
  void OnFieldsChanged() override { Place(); }
  int WakeOrder() const override { return kEngineOrder; }

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// The size, less the distance between the anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 size);

  // These leave the anchored position and the size delta as they are, so the rectangle moves.
  Vec2 AnchorMin() const { return anchors.min; }
  Vec2 AnchorMax() const { return anchors.max; }
  Vec2 Pivot() const { return pivot.point; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);

  /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right corner.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot.point; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  /// In the node's own space.
  Rect GetRect() const;
  Vec2 Size() const { return GetRect().size; }
  /// Gives it that size whatever its anchors.
  void SetSize(Vec2 size);
  /// Clockwise from the bottom left.
  std::array<Vec3, 4> WorldCorners() const;

  /// Moves the node to where anchors and position say. The setters and each frame's layout do it for you.
  void Place();

 private:
  void OnWake() override { Place(); }
  void OnParentChanged() override { Place(); }
  Rect ParentRect() const;
  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;

  Anchors anchors;
  Alignment pivot;
  Vec2 anchoredPosition;
  Vec2 sizeDelta;
  std::optional<Insets> margin;
  /// Where `Place` left the node. If it is elsewhere now, somebody has moved it.
  Vec2 placedAt;
};

/// The rectangle of a node in its own space: that of its `RectTransform`, or else of the nearest one above it.
Rect RectOf(const Node& node);

}  // namespace engine
