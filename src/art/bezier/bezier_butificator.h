#pragma once

#include "art/bezier/bezier_lists.h"

namespace art {

/// Straightens and balances the handles of a path, which must outlive it. `middle` is the index of an anchor; around
/// one that lacks a neighbour nothing is changed.
class BezierButificator {
 public:
  explicit BezierButificator(BezierLists& path) : path(path) {}

  /// Smooths around an inner anchor or, for an end, rebuilds around its neighbour.
  void Butify(int index);
  /// Sets the lengths of the four handles on both sides of the anchor; they keep their lines.
  void RebuildControls(int middle);
  /// The same for only the two outer handles.
  void ButifyEdges(int middle);
  /// Lays all four handles out afresh, from the three anchors alone.
  void ButifySegments(int middle);
  /// Gives that anchor, counted among anchors, the mean rotation and scale of its neighbours.
  void ButifyRotationAndScale(int controlIndex);
  /// Lines a handle up with the one across its anchor, which lies in `direction` (1 or -1). It keeps its length.
  void MirrorTangent(int index, int direction);

 private:
  bool HasNeighbours(int middle) const { return middle >= 3 && middle + 3 < path.Count(); }
  /// Where a handle goes: on its own line from its anchor, half as far as `other` lies along that line.
  engine::Vec3 Projected(int other, int anchor, int handle) const;

  BezierLists& path;
};

}  // namespace art
