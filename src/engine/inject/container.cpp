#include "engine/inject/container.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/inject/context.h"
#include "engine/inject/internal/injectables.h"

namespace engine {

using detail::Binding;

namespace {

/// The classes that are being made or injected, outermost first.
struct InjectionChain {
  std::vector<const std::type_info*> links;
};

class ChainLink {
 public:
  explicit ChainLink(const std::type_info& type) { links.push_back(&type); }
  ~ChainLink() { links.pop_back(); }

 private:
  std::vector<const std::type_info*>& links = Global<InjectionChain>().links;
};

bool IsBoundAs(const Binding& binding, const std::type_info& type) {
  return *binding.type == type || std::ranges::count(binding.contracts, std::type_index(type)) > 0;
}

bool HasInterface(const Binding& binding, ObjectFilter filter) {
  return binding.byAllInterfaces && binding.instance && filter(*binding.instance);
}

}  // namespace

void CollectInjectables(const Node& node, std::vector<Component*>& found) {
  if (auto* context = node.Get<NodeContext>(); context && !context->IsInstalled()) return found.push_back(context);
  for (const auto& component : node.Components()) found.push_back(component.get());
  for (int i = 0; i < node.ChildCount(); ++i) CollectInjectables(*node.Child(i), found);
}

Container::Container(Container* parent, Scene* scene) : parent(parent), scene(scene) {
  if (!scene && parent) this->scene = parent->scene;
}

Container::~Container() {
  Expire();
  decorations.clear();
  while (!bindings.empty()) bindings.pop_back();
}

Binding& Container::AddBinding(const std::type_info& type) {
  Binding& binding = *bindings.emplace_back(std::make_unique<Binding>());
  binding.type = &type;
  return binding;
}

Binding& Container::AddInstance(const std::type_info& type, const Object* instance) {
  if (!instance) Fail("An empty instance is bound as " + engine::ClassName(type));
  Binding& binding = AddBinding(type);
  binding.contracts.emplace_back(typeid(*instance));
  binding.instance = const_cast<Object*>(instance);
  return binding;
}

void Container::QueueForInject(Object* object) {
  if (std::ranges::count(injectQueue, object, &Ref<Object>::Get) == 0) injectQueue.emplace_back(object);
}

SignalBus& Container::InstallSignalBus() {
  if (!ownSignalBus) {
    const auto bus = std::make_shared<SignalBus>(parent ? parent->TryResolve<SignalBus>().Get() : nullptr);
    BindInstance(bus);
    ownSignalBus = bus;
  }
  return *ownSignalBus;
}

Binding* Container::FindBinding(const Request& request) const {
  const auto only = [&](const auto& matches) {
    Binding* found = nullptr;
    for (const auto& binding : bindings) {
      if (binding->id != request.id || !matches(*binding)) continue;
      if (found && !(found->instance && found->instance == binding->instance)) {
        Fail(engine::ClassName(request.type) + " is bound more than once");
      }
      found = binding.get();
    }
    return found;
  };
  if (Binding* exact = only([&](const Binding& binding) { return IsBoundAs(binding, request.type); })) return exact;
  return only([&](const Binding& binding) { return HasInterface(binding, request.filter); });
}

Object* Container::ResolveOne(const Request& request, bool required) {
  for (Container* container = this; container; container = container->parent) {
    if (Binding* binding = container->FindBinding(request)) return container->Provide(*binding, request);
  }
  if (!required) return nullptr;
  const std::string id = request.id.empty() ? "" : fmt::format(" with the id \"{}\"", request.id);
  Fail("Nothing is bound as " + engine::ClassName(request.type) + id);
}

std::vector<Object*> Container::ResolveEvery(const Request& request) {
  std::vector<Object*> all;
  for (Container* container = this; container; container = container->parent) {
    for (std::size_t i = 0; i < container->bindings.size(); ++i) {
      Binding& binding = *container->bindings[i];
      if (!binding.id.empty() || !(IsBoundAs(binding, request.type) || HasInterface(binding, request.filter))) continue;
      Object* object = container->Provide(binding, request);
      if (object && std::ranges::count(all, object) == 0) all.push_back(object);
    }
  }
  return all;
}

Object* Container::Provide(Binding& binding, const Request& request) {
  Object* object = InstanceOf(binding);
  for (std::size_t i = 0; object && i < decorations.size(); ++i) {
    if (decorations[i].contract != request.type) continue;
    if (!decorations[i].instance) {
      decorations[i].instance = decorations[i].wrap(*object);
      InjectInto(*decorations[i].instance);
    }
    object = decorations[i].instance.get();
  }
  return object;
}

Object* Container::InstanceOf(Binding& binding) {
  if (binding.make && !binding.instance) {
    if (binding.making) Fail(engine::ClassName(*binding.type) + " needs itself to be made");
    const ChainLink link(*binding.type);
    binding.making = true;
    try {
      binding.make(*this, binding);
      if (!binding.instance) Fail("Nothing was found or made for " + engine::ClassName(*binding.type));
    } catch (...) {
      // A service that failed half way must not be handed out as if it were whole.
      binding.instance = nullptr;
      KeepUntilFrameEnd(std::move(binding.owned));
      binding.making = false;
      throw;
    }
    binding.making = false;
    binding.make = nullptr;
  }

  // What is still waiting for its injection gets it before anybody uses it.
  const auto queued = std::ranges::find(injectQueue, binding.instance.Get(), &Ref<Object>::Get);
  if (binding.instance && queued != injectQueue.end()) InjectInto(*std::exchange(*queued, nullptr));
  return binding.instance;
}

void Container::Fail(const std::string& problem) {
  std::vector<const std::type_info*> links = Global<InjectionChain>().links;
  links.erase(std::unique(links.begin(), links.end()), links.end());
  std::string chain;
  for (const std::type_info* link : links)
    chain += (chain.empty() ? ", needed by " : " -> ") + engine::ClassName(*link);
  throw InjectionError(problem + chain);
}

void Container::InjectInto(Object& object) {
  const ChainLink link(typeid(object));
  object.Inject(*this);
}

void Container::InjectTree(Node& root) {
  std::vector<Component*> components;
  CollectInjectables(root, components);
  for (Component* component : components) Guarded([&] { InjectInto(*component); });
}

void Container::ResolveRoots() {
  for (std::size_t i = 0; i < injectQueue.size(); ++i) {
    if (Object* object = std::exchange(injectQueue[i], nullptr)) Guarded([&] { InjectInto(*object); });
  }
  injectQueue.clear();

  std::vector<Binding*> roots;
  for (const auto& binding : bindings) {
    if (binding->eager || binding->hasLifecycle) roots.push_back(binding.get());
  }
  std::erase_if(roots, [this](Binding* binding) { return !Guarded([&] { InstanceOf(*binding); }); });
  std::ranges::stable_sort(roots, {}, &Binding::order);
  for (const Binding* binding : roots) {
    if (!binding->hasLifecycle || std::ranges::count(managed, binding->instance.Get(), &Ref<Object>::Get) > 0) continue;
    managed.push_back(binding->instance);
    if (const auto tickable = binding->instance.As<ITickable>()) tickables.push_back(tickable);
    if (const auto tickable = binding->instance.As<ILateTickable>()) lateTickables.push_back(tickable);
  }
}

void Container::Initialize() {
  if (disposed || std::exchange(initialized, true)) return;
  for (const Ref<Object>& object : managed) {
    if (const auto service = object.As<IInitializable>(); service && !disposed) Guarded([&] { service->Initialize(); });
  }
}

void Container::Tick() {
  for (const Ref<ITickable>& service : tickables) {
    if (service && initialized && !disposed) Guarded([&] { service->Tick(); });
  }
}

void Container::LateTick() {
  for (const Ref<ILateTickable>& service : lateTickables) {
    if (service && initialized && !disposed) Guarded([&] { service->LateTick(); });
  }
}

void Container::Dispose() {
  if (std::exchange(disposed, true)) return;
  for (auto object = managed.rbegin(); object != managed.rend(); ++object) {
    if (const auto service = object->As<IDisposable>()) Guarded([&] { service->Dispose(); });
  }
}

}  // namespace engine
