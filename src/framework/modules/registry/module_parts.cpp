/*
 * Fills a module's context from its node trees and ties the module's registration to the life of
 * that context. Parts are collected from the given roots first and install their bindings
 * afterwards in order of class, so the order of the roots does not decide which kind comes first.
 * The registrator then finds the logic root through the container and passes the context to the
 * controller.
 */
#include "framework/modules/registry/module_parts.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/animation/animator.h"
#include "framework/modules/registry/modules_controller.h"
#include "framework/modules/ui/depended_ui.h"

namespace framework {
namespace {

/// Disposed after everything else in the context, which may still need the module registered.
constexpr int kRegistratorOrder = -1;

// The rank by which parts install: logic root, view, UI. A part of none of these classes is logged
// and still installed, after the others. Parts of equal rank keep the order in which they were
// found, because a multimap preserves it.
int ClassOrder(const BaseModule& part) {
  if (engine::IsA<Module>(part)) return 1;
  if (engine::IsA<ModuleViewBase>(part)) return 2;
  if (engine::IsA<DependedUiBase>(part)) return 3;
  engine::LogError("Unknown base type for {}", part.TypeName());
  return std::numeric_limits<int>::max();
}

void BindStateBehaviours(engine::Container& container, engine::Node& root) {
  for (engine::Animator* animator : root.GetAllInChildren<engine::Animator>(engine::Inactive::Include)) {
    for (engine::StateBehaviour* state : animator->GetBehaviours()) container.BindInstance(state).WithInterfaces();
  }
}

}  // namespace

void InstallModuleParts(engine::Container& container, const std::vector<engine::Node*>& roots) {
  std::multimap<int, BaseModule*> parts;
  for (engine::Node* root : roots) {
    BindStateBehaviours(container, *root);
    for (BaseModule* part : root->GetAllInChildren<BaseModule>(engine::Inactive::Include)) {
      parts.emplace(ClassOrder(*part), part);
    }
  }
  for (const auto& [order, part] : parts) part->InstallBindings(container);
  container.Bind<Registrator>().Order(kRegistratorOrder);
}

Registrator::Registrator(engine::Container& container) : m_container(&container) {
  // Leaves `m_controller` empty, by which `Dispose` knows that there is nothing to remove.
  if (container.ResolveAll<Module>().empty()) return;
  m_controller = container.Resolve<ModulesController>();
  m_controller->AddModuleFromContainer(container);
}

void Registrator::Dispose() {
  if (m_controller) m_controller->RemoveModule(*m_container);
}

}  // namespace framework
