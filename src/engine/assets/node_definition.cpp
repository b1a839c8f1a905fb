/*
 * Turns a node definition, as JSON, into one plain tree with nothing left to inherit. Expansion
 * first settles what the node starts from, which is a given foundation, a registered source or a
 * template, and then lays the definition's own members over it. Templates are expanded by the same
 * functions, so inheritance recurses from file to file, and finished ones are kept in the asset
 * store. No nodes or components are created here: names of components and their fields pass
 * through unchecked, for the loader to judge.
 */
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
  // Looks the node up afresh through its list, because removing a node takes the list and the
  // index, not just the node.
  Json& Definition() const { return (*siblings)[index]; }

  Json* siblings;
  std::size_t index;
};

void AppendChildren(Json& node, std::vector<Slot>& slots) {
  if (!node.contains("children")) return;
  Json& children = node["children"];
  for (std::size_t i = 0; i < children.size(); ++i) slots.push_back({&children, i});
}

// Searches level by level and stops at the first level with a match, so a shallow node hides
// deeper ones of the same name, while two on one level are an error. Each further step of the path
// searches below the node just found: "Door/Handle" finds the nearest "Door", then the nearest
// "Handle" beneath it.
Slot FindDescendant(Json& node, std::string_view path, const Reader& where) {
  const std::string name(TakePathStep(path));
  std::vector<Slot> level;
  std::vector<Slot> found;
  for (AppendChildren(node, level); found.empty();) {
    if (level.empty()) where.Fail(fmt::format("there is no inherited node \"{}\"", name));
    // The exchange empties `level` while its old slots are walked, so that it can collect the
    // children of this level for the next round.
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
  // The object keeps insertion order, so rebuilding it entry by entry leaves the renamed component
  // in its old place.
  for (auto& [key, fields] : components.items()) renamed[key == replaced.Text() ? name : key] = std::move(fields);
  components = std::move(renamed);
}

// Null removes an inherited component. Anything else is merged into the one of that name, or
// becomes a new one, since `components[name]` starts out null and merging over null takes the
// change whole.
void ApplyComponent(Json& components, const std::string& name, const Reader& change) {
  if (change.IsNull()) {
    if (!components.is_object() || components.erase(name) == 0) change.Fail("there is no such inherited component");
    return;
  }
  if (change.Has("$replaces")) ReplaceComponent(components, name, change.Member("$replaces"));
  MergeJson(components[name], change.GetJson());
  // The merge has just copied this instruction in along with the fields; left there, it would
  // later be read as an unknown field.
  components[name].erase("$replaces");
}

using Sources = std::vector<std::string_view>;
void Apply(Json& node, const Reader& changes, const Sources& sources, std::vector<std::string>& used);

Json InheritTemplate(const Reader& key, std::vector<std::string>& used);

/// Lays a template over a node that already exists, which keeps its name.
void MixIn(Json& node, const Json& mixin) {
  for (const auto& [key, value] : mixin.items()) {
    if (key == "children") {
      // Children are added after those already there and never merged by name, so a node may end
      // up with two of the same name.
      for (const Json& child : value) node[key].push_back(child);
    } else if (key != "name") {
      MergeJson(node[key], value);
    }
  }
}

/// The one descendant that a path names or, for "Parent/*", all children of one, the last first.
std::vector<Slot> FindOverridden(Json& node, std::string_view path, const Reader& where) {
  constexpr std::string_view kEveryChild = "/*";
  if (!path.ends_with(kEveryChild)) return {FindDescendant(node, path, where)};
  path.remove_suffix(kEveryChild.size());
  std::vector<Slot> children;
  AppendChildren(FindDescendant(node, path, where).Definition(), children);
  std::ranges::reverse(children);
  return children;
}

void ApplyOverrides(Json& node, const Reader& overrides, std::vector<std::string>& used) {
  for (const std::string& path : overrides.Keys()) {
    const Reader change = overrides.Member(path);
    for (const Slot& slot : FindOverridden(node, path, change)) {
      if (change.IsNull()) {
        slot.siblings->erase(slot.index);
        continue;
      }
      if (change.Has("template")) MixIn(slot.Definition(), InheritTemplate(change.Member("template"), used));
      // The template was mixed in above, so it is named as a source here; otherwise `Apply` would
      // refuse it as an unknown member.
      Apply(slot.Definition(), change, {"template"}, used);
    }
  }
}

/// `sources` are the members that `node` came from, which have been dealt with.
void Apply(Json& node, const Reader& changes, const Sources& sources, std::vector<std::string>& used) {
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
    } else if (key != "overrides" && std::ranges::count(sources, key) == 0) {
      member.Fail("a node has no such member");
    }
  }
}

Json Expand(const Reader& definition, std::vector<std::string>& used, const Json* foundation);

/// `foundation`, if there is one, takes the place of the model that the template is built on.
Json ReadTemplate(const std::string& key, const Json* foundation) {
  AssetStore& store = Global<AssetStore>();
  const std::optional<ContentFile> file = store.ReadFile("templates", key, {".json"});
  if (!file) throw ContentError(fmt::format("there is no template \"{}\"", key));
  Json definition;
  // This list is dropped at the end: a caller records only the templates that its own definition
  // names, not those that they name in turn.
  std::vector<std::string> used;
  store.WithoutCycles(file->path, [&] {
    Assets::ReadJsonFile(*file, [&](const Reader& in) { definition = Expand(in, used, foundation); });
  });
  return definition;
}

// Only a template without a foundation is kept, as a foundation changes the result. The caller
// gets a copy that it may alter, and a failed read stores nothing.
Json TemplateDefinition(const std::string& key, const Json* foundation) {
  if (foundation) return ReadTemplate(key, foundation);
  auto& definitions = Global<AssetStore>().definitions;
  if (!definitions.contains(key)) definitions.emplace(key, std::make_shared<const Json>(ReadTemplate(key, nullptr)));
  return *definitions.at(key);
}

Json Inherit(const Reader& key, const NodeSource& source) {
  const std::string& text = key.Text();
  try {
    Json node = source(text);
    // The default name is the last part of the key: "props/crate" gives "crate", and a key without
    // a slash is used whole.
    if (!node.contains("name")) node["name"] = text.substr(text.rfind('/') + 1);
    return node;
  } catch (const PlacedError&) {
    throw;
  } catch (const ContentError& error) {
    key.Fail(error.what());
  }
}

Json Expand(const Reader& definition, std::vector<std::string>& used, const Json* foundation) {
  const auto& sources = Global<Registry>().nodeSources;
  const auto other = std::ranges::find_if(sources, [&](const auto& entry) { return definition.Has(entry.first); });
  const std::string_view source = other == sources.end() ? std::string_view() : other->first;

  Json node = Json::object();
  if (foundation) {
    // A foundation wins over the definition's own source. The source still counts as dealt with
    // below, so it is ignored rather than refused.
    node = *foundation;
  } else if (!source.empty()) {
    node = Inherit(definition.Member(source), other->second);
  }
  if (definition.Has("template")) {
    // When something is already there to build on, it is passed down as the template's foundation,
    // and through that template to the one it inherits from. Otherwise the template starts from
    // its own source.
    const Json* base = foundation || !source.empty() ? &node : nullptr;
    node = Inherit(definition.Member("template"),
                   [base](std::string_view key) { return TemplateDefinition(std::string(key), base); });
    used.push_back(definition.Member("template").Text());
  }
  Apply(node, definition, source.empty() ? Sources{"template"} : Sources{"template", source}, used);
  return node;
}

Json InheritTemplate(const Reader& key, std::vector<std::string>& used) {
  Json node = Inherit(key, [](std::string_view text) { return TemplateDefinition(std::string(text), nullptr); });
  used.push_back(key.Text());
  return node;
}

}  // namespace

Json ExpandDefinition(const Reader& definition, std::vector<std::string>& used) {
  return Expand(definition, used, nullptr);
}

}  // namespace engine
