#include "engine/inject/context.h"

#include "engine/assets/assets.h"
#include "engine/assets/internal/project.h"
#include "engine/core/global.h"
#include "engine/engine.h"
#include "engine/inject/internal/injectables.h"
#include "engine/scene/internal/world.h"

namespace engine {
namespace {

struct ProjectState : Object {
  Ref<ProjectContext> context;
  Event<ProjectContext&> preInstall;
};

std::unique_ptr<Node> MakeProjectTree() {
  const std::string& key = Global<Project>().projectContext;
  std::unique_ptr<Node> tree =
      key.empty() ? World::MakeNode("ProjectContext") : World::Clone(Assets::Require<Template>(key)->Prototype());
  if (!tree->Get<ProjectContext>()) World::AddComponent(*tree, std::make_unique<ProjectContext>());
  return tree;
}

template <class Pointer>
void RunInstallers(const std::vector<Pointer>& installers, Container& container) {
  for (const Pointer& installer : installers) {
    if (installer) installer->InstallBindings(container);
  }
}

}  // namespace

void Context::Describe(Fields& fields) {
  fields("assetInstallers", assetInstallers);
  fields("installers", installers);
  fields("templateInstallers", templateInstallers);
}

Container& Context::GetContainer() const {
  if (!container) throw InjectionError("The context on " + GetNode()->Path() + " has not been installed");
  return *container;
}

void Context::Install(Container* parent, const std::vector<Node*>& roots, const ExtraBindings& extra) {
  Scene& scene = *GetNode()->GetScene();
  container = std::make_unique<Container>(parent, &scene);
  Engine::On(Phase::Tick).Add(container.get(), &Container::Tick);
  Engine::On(Phase::LateTick).Add(container.get(), &Container::LateTick);

  std::vector<Ref<Installer>> fromTemplates;
  for (const TemplateOf<Installer>& source : templateInstallers) {
    fromTemplates.emplace_back(Instantiate(*source, GetNode()));
  }
  // Listed before the installers run: what they instantiate themselves is theirs to inject.
  std::vector<Component*> components;
  for (const Node* root : roots) CollectInjectables(*root, components);

  if (extra) extra(*container, scene);
  RunInstallers(plainInstallers, *container);
  RunInstallers(assetInstallers, *container);
  RunInstallers(installers, *container);
  RunInstallers(fromTemplates, *container);

  for (Component* component : components) {
    if (component != this) container->QueueForInject(component);
  }
  container->ResolveRoots();
}

void Context::OnStart() {
  if (container) container->Initialize();
}

void Context::OnDestroy() {
  if (container) container->Dispose();
}

ProjectContext& ProjectContext::Instance() {
  ProjectState& state = Global<ProjectState>();
  if (state.context) return *state.context;
  if (!Engine::IsRunning()) throw InjectionError("The project context has been torn down");

  Placement placement;
  placement.scene = &Scenes::Persistent();
  Global<World>().Place(MakeProjectTree(), placement, [&](Node& root) {
    state.context = root.Get<ProjectContext>();
    state.preInstall.Raise(*state.context);
    state.context->Install(nullptr, {&root});
  });
  return *state.context;
}

Event<ProjectContext&>& ProjectContext::PreInstall() { return Global<ProjectState>().preInstall; }

Object* ProjectContext::HookOwner() { return &Global<ProjectState>(); }

void SceneContext::Describe(Fields& fields) {
  Context::Describe(fields);
  fields("parentScene", parentScene);
}

void SceneContext::InstallScene(const ExtraBindings& extra) {
  Container* parent = &ProjectContext::Instance().GetContainer();
  if (!parentScene.empty()) {
    Scene* scene = Scenes::Find(parentScene);
    if (!scene) scene = Scenes::Load(parentScene, LoadSceneMode::Additive);
    if (!scene) throw InjectionError(fmt::format("The parent scene \"{}\" cannot be loaded", parentScene));
    parent = &scene->GetContainer();
  }
  Install(parent, GetNode()->GetScene()->Roots(), extra);
}

void NodeContext::Inject(Container& parent) {
  if (!IsInstalled()) Install(&parent, {GetNode()});
}

}  // namespace engine
