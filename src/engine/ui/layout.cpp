/*
 * Sizes and places nodes in one recursive pass that starts at `ForceRebuildLayout`. Sizes that
 * depend on a parent flow down and sizes measured from content flow up, so a group sizes its
 * items, lets them settle, is fitted to them, and then sizes them again before it arranges them.
 * Positions come last because they depend on every item's final size. The groups share the item
 * list and the helpers that write to an item only when something changes.
 */
#include "engine/ui/layout.h"

#include "engine/ui/internal/ui_tree.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

using internal::Enabled;

float FlexibleShare(const RectTransform& item) {
  const auto* element = Enabled<LayoutElement>(*item.GetNode());
  return element ? element->flexible : 0;
}

void RebuildChildren(const Node& node) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i)->IsActiveSelf()) ForceRebuildLayout(*node.Child(i));
  }
}

}  // namespace

// Place the node first, as its parent may have been resized since. The order of the steps after
// that matters: a fitter on a group reads the sizes of its items, while the children of a plain
// node may be anchored to the size that the fitter gives it.
void ForceRebuildLayout(Node& node) {
  auto* rect = node.Get<RectTransform>();
  auto* group = Enabled<LayoutGroup>(node);
  if (rect) rect->Place();
  if (group) {
    // A group measures its children, so their own sizes must have settled first.
    group->SizeItems();
    RebuildChildren(node);
  }
  const Vec2 sizeBefore = rect ? rect->SizeDelta() : Vec2();
  if (auto* fitter = Enabled<ContentSizeFitter>(node)) fitter->Fit();
  // Without a group nothing was measured from the children, so one pass over them, after the fit,
  // is enough.
  if (!group) return RebuildChildren(node);

  const bool itemsResized = group->SizeItems();
  // The children were laid out against the earlier sizes, so they go round again if an item or
  // this node has changed since.
  if (itemsResized || (rect && rect->SizeDelta() != sizeBefore)) RebuildChildren(node);
  group->Arrange();
}

void ContentSizeFitter::Describe(Fields& fields) {
  fields("horizontal", horizontal);
  fields("vertical", vertical);
  fields("minSize", minSize);
  fields("maxSize", maxSize);
  fields("withinGroup", withinGroup);
}

// Does nothing unless the node has content that can be measured. An axis that is switched off
// keeps its size, and a fixed width is also the width that the content is measured for.
void ContentSizeFitter::Fit() {
  const auto* content = GetNode()->Get<IPreferredSize>();
  if (!content) return;
  RectTransform& rect = RectTransform::Of(*GetNode());
  const Vec2 size = rect.Size();
  const Node* parent = GetNode()->Parent();
  const auto* group = withinGroup && parent ? Enabled<LinearLayoutGroup>(*parent) : nullptr;
  const Vec2 most = group ? glm::min(maxSize, group->RoomFor(rect)) : maxSize;
  // `minSize` is applied last, so it wins over `maxSize` and over a group with no room left.
  const Vec2 wanted = glm::max(glm::min(content->PreferredSize(horizontal ? most.x : size.x), most), minSize);
  const Vec2 fitted(horizontal ? wanted.x : size.x, vertical ? wanted.y : size.y);
  // Leaving an unchanged size alone keeps `SizeDelta` as it was, which `ForceRebuildLayout`
  // compares to decide on a second round.
  if (fitted != size) rect.SetSize(fitted);
}

void LayoutElement::Describe(Fields& fields) {
  fields("ignoreLayout", ignoreLayout);
  fields("flexible", flexible);
}

void LayoutGroup::Describe(Fields& fields) {
  fields("padding", padding);
  fields("align", align);
}

// Keeps the order of the children, which the `Arrange` methods turn into positions. A disabled
// `LayoutElement` is treated as if it were not there.
std::vector<RectTransform*> LayoutGroup::Items() const {
  std::vector<RectTransform*> items;
  for (const Node* child : GetNode()->Children()) {
    const auto* element = Enabled<LayoutElement>(*child);
    auto* rect = child->Get<RectTransform>();
    if (rect && child->IsActiveSelf() && !(element && element->ignoreLayout)) items.push_back(rect);
  }
  return items;
}

Rect LayoutGroup::Area() const { return padding.Shrink(RectOf(*GetNode())); }

bool LayoutGroup::Resize(RectTransform& item, Vec2 size) {
  if (item.Size() == size) return false;
  item.SetSize(size);
  return true;
}

// The rectangle starts at minus size times pivot, so subtracting that gives the pivot's place: a
// 100 by 40 item with a centred pivot and its corner at (0, 0) goes to (50, 20). Depth is kept.
void LayoutGroup::Put(RectTransform& item, Vec2 corner) {
  Node& node = *item.GetNode();
  const Vec3 position(corner - item.GetRect().position, node.LocalPosition().z);
  if (position == node.LocalPosition()) return;
  node.SetLocalPosition(position);
  // Takes the new position over as the anchored one, so that the next `Place` does not move the
  // item back.
  item.Place();
}

void LinearLayoutGroup::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("spacing", spacing);
  fields("expand", expand);
  fields("reverse", reverse);
}

Vec2 LinearLayoutGroup::Extent(const std::vector<RectTransform*>& items) const {
  Vec2 extent;
  for (const RectTransform* item : items) {
    const Vec2 size = item->Size();
    extent[axis] += size[axis] + (item == items.front() ? 0 : spacing);
    extent[1 - axis] = std::max(extent[1 - axis], size[1 - axis]);
  }
  return extent;
}

Vec2 LinearLayoutGroup::PreferredSize(float) const { return Extent(Items()) + padding.Total(); }

// In a row of 300 with spacing 10 and others of 100 and 60, this leaves 300 - 110 - 70 = 120. It
// falls below zero if the others already overflow.
Vec2 LinearLayoutGroup::RoomFor(const RectTransform& item) const {
  Vec2 room = Area().size;
  for (const RectTransform* other : Items()) {
    if (other != &item) room[axis] -= other->Size()[axis] + spacing;
  }
  return room;
}

// Flexible items have their present lengths added back to the spare room, so the outcome does not
// depend on them and a second call changes nothing. In 300 with spacing 10, a fixed 100 and
// flexible items of 40 and 60, the spare is 80 + 100 = 180; shares of 1 and 3 make that 45 and
// 135.
bool LinearLayoutGroup::SizeItems() {
  const std::vector<RectTransform*> items = Items();
  const Vec2 area = Area().size;
  float spare = area[axis] - Extent(items)[axis];
  float shares = 0;
  for (const RectTransform* item : items) {
    shares += FlexibleShare(*item);
    if (FlexibleShare(*item) > 0) spare += item->Size()[axis];
  }
  bool resized = false;
  for (RectTransform* item : items) {
    Vec2 size = item->Size();
    if (expand) size[1 - axis] = area[1 - axis];
    if (FlexibleShare(*item) > 0) size[axis] = std::max(spare, 0.0f) * FlexibleShare(*item) / shares;
    resized |= Resize(*item, size);
  }
  return resized;
}

void LinearLayoutGroup::Arrange() {
  std::vector<RectTransform*> items = Items();
  const Rect area = Area();
  float along = align.Place(Extent(items), area)[axis];
  // Y points up, so a column is walked from its last child.
  if (reverse != (axis == 1)) std::ranges::reverse(items);
  for (RectTransform* item : items) {
    // Across the axis each item is aligned by its own size; along it, the whole run was aligned as
    // one.
    Vec2 corner = align.Place(item->Size(), area);
    corner[axis] = along;
    Put(*item, corner);
    along += item->Size()[axis] + spacing;
  }
}

void GridLayoutGroup::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("cellSize", cellSize);
  fields("spacing", spacing);
  fields("columns", columns);
}

// Columns, then rows. Each column but the last brings a gap, hence the added spacing: a width of
// 320 with cells of 100 and gaps of 10 fits 330 / 110 = 3, and 7 items then take 3 rows.
Vec2i GridLayoutGroup::Cells(float width) const {
  const int count = static_cast<int>(Items().size());
  const float fitting = columns > 0 ? columns : (width + spacing.x) / std::max(cellSize.x + spacing.x, 1.0f);
  // The count caps the value while it is still a float, as an infinite width could not be
  // converted to an int. At least one column keeps the division below valid.
  const int across = std::max(static_cast<int>(std::min<float>(fitting, count)), 1);
  return {across, (count + across - 1) / across};
}

// Without items there are no rows, and the limit at 0 stops the missing gap from making the height
// negative.
Vec2 GridLayoutGroup::Extent(Vec2i cells) const { return glm::max(Vec2(cells) * (cellSize + spacing) - spacing, 0.0f); }

Vec2 GridLayoutGroup::PreferredSize(float maxWidth) const {
  return Extent(Cells(maxWidth - padding.Total().x)) + padding.Total();
}

bool GridLayoutGroup::SizeItems() {
  bool resized = false;
  for (RectTransform* item : Items()) resized |= Resize(*item, cellSize);
  return resized;
}

void GridLayoutGroup::Arrange() {
  const Vec2i cells = Cells(Area().size.x);
  const Vec2 corner = align.Place(Extent(cells), Area());
  for (int index = 0; RectTransform * item : Items()) {
    // Rows are counted from the bottom because Y points up: with 3 columns and 3 rows, item 4 is
    // in column 1 and row 3 - 1 - 1 = 1.
    Put(*item, corner + Vec2(index % cells.x, cells.y - 1 - index / cells.x) * (cellSize + spacing));
    ++index;
  }
}

}  // namespace engine
