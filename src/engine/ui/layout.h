#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/anchors.h"

namespace engine {

class RectTransform;

/// Lays out a node and everything active below it now. Canvases do this every frame, so it is only needed to read the
/// outcome of a change in the frame that made it.
void ForceRebuildLayout(Node& node);

/// A component that knows how much room its content needs.
class IPreferredSize {
 public:
  virtual ~IPreferredSize() = default;
  /// `maxWidth` may be infinite.
  virtual Vec2 PreferredSize(float maxWidth) const = 0;
};

/// Sizes its node to the text or the layout group that is on it.
class ContentSizeFitter : public Component {
 public:
  void Describe(Fields& fields) override;
  void Fit();

  bool horizontal = true;
  bool vertical = true;
  Vec2 minSize;
  Vec2 maxSize{100000};
  /// Takes no more than its siblings leave of the row or column that it is in, which must have a size of its own.
  bool withinGroup = false;
};

/// Tells the layout group above how to treat this child.
class LayoutElement : public Component {
 public:
  void Describe(Fields& fields) override;

  /// The child keeps its own anchors and takes no room.
  bool ignoreLayout = false;
  /// Above 0, its length in a row or a column is this share of the room that the others leave.
  float flexible = 0;
};

/// Places the active children of its node that have a `RectTransform`. They keep their sizes unless told otherwise,
/// so a text needs a `ContentSizeFitter` to take just the room it needs.
class LayoutGroup : public Component, public IPreferredSize {
 public:
  void Describe(Fields& fields) override;
  /// Runs `ForceRebuildLayout` on its node.
  void Rebuild() { ForceRebuildLayout(*GetNode()); }

  std::vector<RectTransform*> Items() const;
  /// Sets the sizes that follow from the group's own, and says whether any changed. `Arrange` sets the positions.
  virtual bool SizeItems() = 0;
  virtual void Arrange() = 0;

  Insets padding;
  Alignment align;

 protected:
  Rect Area() const;
  /// Puts an item's bottom left corner at a point of the group's space.
  static void Put(RectTransform& item, Vec2 corner);
  static bool Resize(RectTransform& item, Vec2 size);
};

/// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;
  Vec2 PreferredSize(float maxWidth) const override;
  bool SizeItems() override;
  void Arrange() override;

  /// The size that an item could have without the group overflowing.
  Vec2 RoomFor(const RectTransform& item) const;

  float spacing = 0;
  /// Makes the children as tall as the row, or as wide as the column.
  bool expand = false;
  /// Goes from the right, or from the bottom.
  bool reverse = false;

 protected:
  explicit LinearLayoutGroup(int axis) : axis(axis) {}

 private:
  Vec2 Extent(const std::vector<RectTransform*>& items) const;

  int axis;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

/// Equal cells, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;
  Vec2 PreferredSize(float maxWidth) const override;
  bool SizeItems() override;
  void Arrange() override;

  Vec2 cellSize{100};
  Vec2 spacing;
  /// 0 for as many as fit.
  int columns = 0;

 private:
  Vec2i Cells(float width) const;
  Vec2 Extent(Vec2i cells) const;
};

}  // namespace engine
