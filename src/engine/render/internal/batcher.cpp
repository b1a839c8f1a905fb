#include "engine/render/internal/batcher.h"

#include <algorithm>
#include <tuple>

#include "engine/render/material.h"

namespace engine::internal {
namespace {

using Item = DrawList::Item;

bool CanShareCall(const Item& a, const Item& b) {
  if (a.material != b.material || a.source.receivesShadows != b.source.receivesShadows) return false;
  if (a.source.nearFade != b.source.nearFade) return false;
  if (a.mesh || b.mesh) return BatchArena::Accepts(a) && BatchArena::Accepts(b);
  return a.texture == b.texture && a.matrix == b.matrix && a.scissor == b.scissor;
}

/// Numbers the batches of opaque items as they first appear. What cannot be batched is number 0 and draws first: that
/// is mostly figures, which stand in front of the scenery.
class BatchNumbers {
 public:
  int Of(const Item& item) {
    if (!BatchArena::Accepts(item)) return 0;
    const std::tuple batch(item.material, item.source.receivesShadows, item.source.nearFade);
    const auto number = std::ranges::find(batches, batch) - batches.begin();
    if (number == std::ssize(batches)) batches.push_back(batch);
    return static_cast<int>(number) + 1;
  }

 private:
  std::vector<std::tuple<const Material*, bool, bool>> batches;
};

}  // namespace

Batcher::Batcher(Device& device) : device(device), arena(device.Context()), dynamic(device.Context()) {
  constexpr std::size_t kStride = sizeof(DynamicVertex);
  Geometry::SetAttribute(kPosition, 3, GL_FLOAT, kStride, offsetof(DynamicVertex, position));
  Geometry::SetAttribute(kColor, 4, GL_FLOAT, kStride, offsetof(DynamicVertex, color));
  Geometry::SetAttribute(kUv0, 2, GL_FLOAT, kStride, offsetof(DynamicVertex, uv));
  Geometry::SetAttribute(kNormal, 3, GL_FLOAT, kStride, offsetof(DynamicVertex, normal));
  Geometry::SetAttribute(kUv1, 4, GL_FLOAT, kStride, offsetof(DynamicVertex, extra));
}

void Batcher::Sort(std::vector<Item>& items) {
  std::vector<std::tuple<int, bool, int, int, float, std::size_t>> keys;
  BatchNumbers batches;
  for (const Item& item : items) {
    const int queue = item.material->state.queue;
    const bool opaque = queue <= kLastOpaqueQueue;
    // An opaque foreground hides the most and is hidden by nothing, so it goes first; a transparent one goes last, to
    // lie over what the world shows through it.
    const bool later = opaque != item.source.foreground;
    // Going by the far side puts floors and walls after the things that stand on and before them.
    keys.emplace_back(queue, later, item.source.sortingOrder, opaque ? batches.Of(item) : 0,
                      opaque ? item.source.farDistance : -item.source.distance, keys.size());
  }
  std::ranges::sort(keys);
  std::vector<Item> sorted;
  sorted.reserve(items.size());
  for (const auto& key : keys) sorted.push_back(items[std::get<std::size_t>(key)]);
  items = std::move(sorted);
}

void Batcher::Upload(const DrawList& list) {
  arena.Prepare(list.items);
  dynamic.Bind();
  Geometry::Fill(GL_ARRAY_BUFFER, list.vertices, GL_STREAM_DRAW);
}

void Batcher::Draw(const DrawList& list, std::span<const Item> items) {
  while (!items.empty()) {
    const Item& first = items.front();
    std::size_t count = 1;
    while (count < items.size() && CanShareCall(first, items[count])) ++count;
    if (!first.mesh) {
      DrawDynamic(list, items.first(count));
    } else if (BatchArena::Accepts(first)) {
      DrawFromArena(items.first(count));
    } else {
      device.DrawMesh(first);
    }
    items = items.subspan(count);
  }
}

void Batcher::DrawAll(const DrawList& list) {
  Upload(list);
  Draw(list, list.items);
}

void Batcher::DrawFromArena(std::span<const Item> run) {
  for (const Item& item : run) BatchArena::AppendIndices(item, gathered);
  DrawGathered(arena.geometry, {{.material = run.front().material}, run.front().source});
}

void Batcher::DrawDynamic(const DrawList& list, std::span<const Item> run) {
  for (const Item& item : run) {
    const auto first = list.indices.begin() + item.firstIndex;
    gathered.insert(gathered.end(), first, first + item.indexCount);
  }
  DrawGathered(dynamic, run.front());
}

void Batcher::DrawGathered(const Geometry& geometry, const Item& item) {
  geometry.Bind();
  Geometry::Fill(GL_ELEMENT_ARRAY_BUFFER, gathered, GL_STREAM_DRAW);
  device.DrawIndexed(item, 0, gathered.size());
  gathered.clear();
}

}  // namespace engine::internal
