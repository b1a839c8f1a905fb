/*
 * Keeps the loaded modules in a list and finds them by name or by context. The name is the type
 * name of the logic root, and the context is remembered by its life, which is what removal
 * compares. The throwing lookups by name are built on the `TryGet` forms.
 */
#include "framework/modules/registry/modules_container.h"

#include <algorithm>
#include <stdexcept>

namespace framework {
namespace {

[[noreturn]] void ThrowNotFound(std::string_view type, std::string_view name) {
  throw std::out_of_range(fmt::format("{0} '{1}' not found", type, name));
}

}  // namespace

void ModulesContainer::AddModuleFromContainer(engine::Container& context, const ModuleContainer& parts) {
  std::string name = parts.Module->TypeName();
  // Checked before the list is touched, so a refused module leaves it as it was. This keeps names
  // unique, and a search by name can stop at its first hit.
  if (TryGetContainer(name)) throw std::logic_error(fmt::format("Module '{}' is already registered", name));
  entries.push_back({std::move(name), context.GetLife(), parts});
}

void ModulesContainer::RemoveContainer(const engine::Container& context) {
  // Does nothing for a context that was not registered.
  std::erase_if(entries, [&](const Entry& entry) { return entry.context == context.GetLife(); });
}

std::optional<ModuleContainer> ModulesContainer::TryGetContainer(std::string_view name) const {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  // Gives a copy of the parts, which stays usable when `entries` grows or shrinks.
  return found == entries.end() ? std::nullopt : std::optional(found->parts);
}

engine::Ref<Module> ModulesContainer::TryGetModule(std::string_view name) const {
  // An unknown name falls back to an empty `ModuleContainer`, whose `Module` is null.
  return TryGetContainer(name).value_or(ModuleContainer()).Module;
}

ModuleContainer ModulesContainer::GetContainer(std::string_view name) const {
  if (const auto parts = TryGetContainer(name)) return *parts;
  ThrowNotFound("Container", name);
}

Module& ModulesContainer::GetModule(std::string_view name) const {
  if (Module* module = TryGetModule(name)) return *module;
  ThrowNotFound("Module", name);
}

Module& ModulesContainer::GetModule(const engine::Container& context) const {
  const auto found = std::ranges::find(entries, context.GetLife(), &Entry::context);
  if (found == entries.end()) ThrowNotFound("Module", fmt::format("of container {}", context.InstanceId()));
  return *found->parts.Module;
}

engine::Ref<Module> ModulesContainer::GetActiveModule() const {
  // If two modules are shown at once, the one registered earlier wins.
  for (const Entry& entry : entries) {
    if (entry.parts.Module && entry.parts.Module->IsShowed().Value()) return entry.parts.Module;
  }
  return nullptr;
}

}  // namespace framework
