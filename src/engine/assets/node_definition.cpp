#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/internal/asset_store.h"
#include "engine/assets/internal/node_loader.h"
#include "engine/assets/internal/read_context.h"
#include "engine/core/global.h"
#include "engine/scene/internal/node_search.h"

namespace engine {
namespace {

constexpr std::string_view kPlainMembers[] = {"name", "position", "rotation", "scale", "active", "layer", "tag"};

/// A descendant in an expanded definition, by the list that holds it.
struct Slot {
  Json& Definition() const { return (*siblings)[index]; }

  Json* siblings;
  std::size_t index;
};

void AppendChildren(Json& node, std::vector<Slot>& slots) {
  if (!node.contains("children")) return;
  Json& children = node["children"];
  for (std::size_t i = 0; i < children.size(); ++i) slots.push_back({&children, i});
}

Slot FindDescendant(Json& node, std::string_view path, const Reader& where) {
  const std::string name(TakePathStep(path));
  std::vector<Slot> level;
  std::vector<Slot> found;
  for (AppendChildren(node, level); found.empty();) {
    if (level.empty()) where.Fail(fmt::format("there is no inherited node \"{}\"", name));
    for (const Slot& slot : std::exchange(level, {})) {
      if (slot.Definition().value("name", "") == name) found.push_back(slot);
      AppendChildren(slot.Definition(), level);
    }
  }
  if (found.size() > 1) where.Fail(fmt::format("several inherited nodes are called \"{}\"", name));
  return path.empty() ? found[0] : FindDescendant(found[0].Definition(), path, where);
}

/// Renames a component without moving it among the others.
void ReplaceComponent(Json& components, const std::string& name, const Reader& replaced) {
  if (!components.contains(replaced.Text())) replaced.Fail("there is no such inherited component");
  Json renamed = Json::object();
  for (auto& [key, fields] : components.items()) renamed[key == replaced.Text() ? name : key] = std::move(fields);
  components = std::move(renamed);
}

void ApplyComponent(Json& components, const std::string& name, const Reader& change) {
  if (change.IsNull()) {
    if (!components.is_object() || components.erase(name) == 0) change.Fail("there is no such inherited component");
    return;
  }
  if (change.Has("$replaces")) ReplaceComponent(components, name, change.Member("$replaces"));
  MergeJson(components[name], change.GetJson());
  components[name].erase("$replaces");
}

void Apply(Json& node, const Reader& changes, std::string_view source, std::vector<std::string>& used);

void ApplyOverrides(Json& node, const Reader& overrides, std::vector<std::string>& used) {
  for (const std::string& path : overrides.Keys()) {
    const Reader change = overrides.Member(path);
    const Slot slot = FindDescendant(node, path, change);
    if (change.IsNull()) {
      slot.siblings->erase(slot.index);
    } else {
      Apply(slot.Definition(), change, {}, used);
    }
  }
}

/// `source` is the member that `node` came from, which has been dealt with.
void Apply(Json& node, const Reader& changes, std::string_view source, std::vector<std::string>& used) {
  // Before the children, wherever they are written: overrides speak only of what was inherited.
  if (changes.Has("overrides")) ApplyOverrides(node, changes.Member("overrides"), used);
  for (const std::string& key : changes.Keys()) {
    const Reader member = changes.Member(key);
    if (key == "components") {
      for (const std::string& name : member.Keys()) ApplyComponent(node["components"], name, member.Member(name));
    } else if (key == "children") {
      for (std::size_t i = 0; i < member.Count(); ++i) node[key].push_back(ExpandDefinition(member.Item(i), used));
    } else if (std::ranges::count(kPlainMembers, key) > 0) {
      node[key] = key == "name" ? Json(member.Text()) : member.GetJson();
    } else if (key != "overrides" && (source.empty() || key != source)) {
      member.Fail("a node has no such member");
    }
  }
}

Json TemplateDefinition(const std::string& key) {
  AssetStore& store = Global<AssetStore>();
  if (const auto known = store.definitions.find(key); known != store.definitions.end()) return *known->second;

  const std::optional<ContentFile> file = store.ReadFile("templates", key, {".json"});
  if (!file) throw ContentError(fmt::format("there is no template \"{}\"", key));
  Json definition;
  std::vector<std::string> used;
  store.WithoutCycles(file->path, [&] {
    Assets::ReadJsonFile(*file, [&](const Reader& in) { definition = ExpandDefinition(in, used); });
  });
  store.definitions.emplace(key, std::make_shared<const Json>(definition));
  return definition;
}

Json Inherit(const Reader& key, const NodeSource& source) {
  const std::string& text = key.Text();
  try {
    Json node = source(text);
    if (!node.contains("name")) node["name"] = text.substr(text.rfind('/') + 1);
    return node;
  } catch (const PlacedError&) {
    throw;
  } catch (const ContentError& error) {
    key.Fail(error.what());
  }
}

}  // namespace

Json ExpandDefinition(const Reader& definition, std::vector<std::string>& used) {
  const auto& sources = Global<Registry>().nodeSources;
  const auto other = std::ranges::find_if(sources, [&](const auto& entry) { return definition.Has(entry.first); });

  Json node = Json::object();
  std::string_view source;
  if (definition.Has("template")) {
    source = "template";
    node =
        Inherit(definition.Member(source), [](std::string_view key) { return TemplateDefinition(std::string(key)); });
    used.push_back(definition.Member(source).Text());
  } else if (other != sources.end()) {
    source = other->first;
    node = Inherit(definition.Member(source), other->second);
  }
  Apply(node, definition, source, used);
  return node;
}

}  // namespace engine
