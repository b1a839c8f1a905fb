/*
 * Builds live nodes from a template or scene file, by expanding its definition and walking the
 * resulting tree. The first walk creates the nodes and components and notes each component with
 * its unread JSON. Two passes over those notes follow: one reads the fields, the next lets the
 * components react. The notes point into the expanded definition, which must therefore outlive the
 * builder.
 */
#include "engine/assets/internal/node_loader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/internal/read_context.h"
#include "engine/core/global.h"
#include "engine/scene/internal/world.h"

namespace engine {
namespace {

/// Turns an expanded definition into nodes. Fields are read only once every node and component exists, so that a
/// reference can point anywhere in the tree.
class TreeBuilder {
 public:
  std::unique_ptr<Node> Build(const Json& definition, const std::string& defaultName) {
    std::unique_ptr<Node> root = World::MakeNode(definition.value("name", defaultName));
    Fill(*root, definition);
    ForEachComponent([](Component& component, const Reader& in) {
      in.ReadFields([&](Fields& fields) { World::Describe(component, fields); });
    });
    // A separate pass, so that a component reacting to its content finds the fields of all the
    // others already read.
    ForEachComponent([](Component& component, const Reader& in) {
      try {
        component.OnContentRead();
      } catch (const ContentError& error) {
        in.Fail(error.what());
      }
    });
    return root;
  }

 private:
  struct Unread {
    Component* component;
    const Json* fields;
    std::string place;
  };

  // A child is attached before it is filled, so its path and its parent's layer are there when its
  // members are read.
  void Fill(Node& node, const Json& definition) {
    const Reader in(definition, context, node.Path());
    ReadPlainMembers(node, in);
    if (const auto components = definition.find("components"); components != definition.end()) {
      for (const auto& [name, fields] : components->items()) AddComponent(node, name, fields, in);
    }
    if (const auto children = definition.find("children"); children != definition.end()) {
      for (const Json& child : *children) Fill(World::AddChild(node, World::MakeNode(child.value("name", ""))), child);
    }
  }

  static void ReadPlainMembers(Node& node, const Reader& in) {
    if (in.Has("position")) node.SetLocalPosition(in.Member("position").As<Vec3>());
    if (in.Has("rotation")) node.SetLocalRotation(in.Member("rotation").As<Quat>());
    if (in.Has("scale")) node.SetLocalScale(in.Member("scale").As<Vec3>());
    if (in.Has("active")) node.SetActive(in.Member("active").Bool());
    if (in.Has("tag")) node.tag = in.Member("tag").Text();
    // A child starts on its parent's layer, which was settled before the children were added. A
    // layer of its own then replaces it.
    if (node.Parent()) node.SetLayer(node.Parent()->Layer());
    if (in.Has("layer")) node.SetLayer(LayerByName(in.Member("layer").Text()));
    if (node.Layer() < 0) in.Member("layer").Fail("there is no such layer");
  }

  void AddComponent(Node& node, const std::string& name, const Json& fields, const Reader& in) {
    // Whatever follows '#' only keeps the keys apart, so one node can have two components of a
    // class: "Sound" and "Sound#2" both create a "Sound".
    std::unique_ptr<Object> object = Global<Registry>().Create(name.substr(0, name.find('#')));
    if (!object || !IsA<Component>(*object)) in.Fail(fmt::format("there is no component \"{}\"", name));
    Component& component = World::AddComponent(node, detail::Downcast<Component>(std::move(object)));
    unread.push_back({&component, &fields, in.Place() + "." + name});
  }

  void ForEachComponent(void (*visit)(Component&, const Reader&)) {
    for (const Unread& entry : unread) {
      // References are resolved from the node that owns the component, so the shared context has
      // to be moved on before each visit.
      context.holder = entry.component->GetNode();
      visit(*entry.component, Reader(*entry.fields, context, entry.place));
    }
  }

  ReadContext context;
  std::vector<Unread> unread;
};

}  // namespace

std::unique_ptr<Node> LoadNodes(const ContentFile& file) {
  std::unique_ptr<Node> root;
  Assets::ReadJsonFile(file, [&](const Reader& in) {
    std::vector<std::string> used;
    const Json definition = ExpandDefinition(in, used);
    try {
      // The file's own name, without folders, serves a root that gives none: "levels/cave" becomes
      // "cave".
      root = TreeBuilder().Build(definition, file.key.substr(file.key.rfind('/') + 1));
    } catch (const PlacedError&) {
      throw;
    } catch (const ContentError&) {
      // If the fault was inherited, the file to name is the one that has it.
      for (const std::string& key : used) Assets::Require<Template>(key);
      throw;
    }
  });
  return root;
}

}  // namespace engine
