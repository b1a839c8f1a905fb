#pragma once

#include "engine/render/internal/batch_arena.h"
#include "engine/render/internal/device.h"

namespace engine::internal {

/// Draws the items of a list in their order, in as few calls as that order allows.
class Batcher {
 public:
  explicit Batcher(Device& device);

  /// Orders the items for a camera: by queue; within it opaque foreground ones first and transparent ones last; then
  /// opaque ones to waste the fewest pixels and calls, and transparent ones from back to front.
  static void Sort(std::vector<DrawList::Item>& items);

  /// Sends the list's vertices to the device. Any stretch of its items can then be drawn.
  void Upload(const DrawList& list);
  void Draw(const DrawList& list, std::span<const DrawList::Item> items);
  void DrawAll(const DrawList& list);

 private:
  void DrawFromArena(std::span<const DrawList::Item> run);
  void DrawDynamic(const DrawList& list, std::span<const DrawList::Item> run);
  void DrawGathered(const Geometry& geometry, const DrawList::Item& item);

  Device& device;
  BatchArena arena;
  Geometry dynamic;
  std::vector<std::uint32_t> gathered;
};

}  // namespace engine::internal
