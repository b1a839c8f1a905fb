/*
 * Keeps a factory for each added class under both its type and its name, so that either can be
 * turned into a new object.
 */
#include "engine/assets/registry.h"

#include "engine/core/format.h"

namespace engine {

void Registry::AddClass(const std::type_info& type, Factory make, std::string name) {
  // Adding a type again changes nothing, even under another name; two types sharing a name throw.
  if (!byType.emplace(type, make).second) return;
  if (name.empty()) name = ClassName(type);
  if (!byName.emplace(name, make).second) throw std::logic_error("Two classes are registered as " + name);
}

std::unique_ptr<Object> Registry::Create(std::string_view className) const {
  const auto found = byName.find(className);
  return found == byName.end() ? nullptr : found->second();
}

std::unique_ptr<Object> Registry::Create(const std::type_info& type) const {
  const auto found = byType.find(type);
  return found == byType.end() ? nullptr : found->second();
}

}  // namespace engine
