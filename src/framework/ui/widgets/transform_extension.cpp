/*
 * Lists, copies and counts a node's direct children, with child 0 as the pattern for the rest when
 * a count is set.
 */
#include "framework/ui/widgets/transform_extension.h"

namespace framework::TransformExtension {

std::vector<engine::Node*> GetActiveChildren(const engine::Node& parent) {
  // This is a copy of the list, so erasing from it leaves the hierarchy alone.
  std::vector<engine::Node*> children = parent.Children();
  std::erase_if(children, [](const engine::Node* child) { return !child->IsActiveSelf(); });
  return children;
}

engine::Node* AddChild(engine::Node& parent, const engine::Node* source) {
  if (!source) return nullptr;
  engine::Node* copy = engine::Instantiate(*source, &parent);
  copy->SetActive(true);
  return copy;
}

// For a count of 3 and a lone template, three copies are made and children 1 to 3 are on. A later
// count of 1 switches 2 and 3 off but keeps them for reuse. Without any child there is nothing to
// copy.
void SetChildrenCount(engine::Node& parent, int count) {
  if (parent.ChildCount() == 0) return;
  while (parent.ChildCount() <= count) AddChild(parent, parent.Child(0));
  for (int i = 1; i < parent.ChildCount(); ++i) parent.Child(i)->SetActive(i <= count);
  parent.Child(0)->SetActive(false);
}

}  // namespace framework::TransformExtension
