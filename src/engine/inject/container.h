#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/ref.h"
#include "engine/inject/lifecycle.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace engine {

/// A binding that is missing, ambiguous or needs itself. The message names the chain of who asked for what.
struct InjectionError : std::logic_error {
  using logic_error::logic_error;
};

namespace detail {

/// One service of a container, and the types it can be asked for by.
struct Binding {
  const std::type_info* type = nullptr;
  std::vector<std::type_index> contracts;
  std::string id;
  bool byAllInterfaces = false;
  bool eager = false;
  bool hasLifecycle = false;
  int order = 0;

  /// Sets `instance`, and `owned` if the container owns it. Empty for a binding of an existing object.
  std::function<void(Container&, Binding&)> make;
  Ref<Object> instance;
  std::shared_ptr<Object> owned;
  bool making = false;
};

template <class T>
struct BoxedValue : Object {
  explicit BoxedValue(T value) : value(std::move(value)) {}
  T value;
};

}  // namespace detail

template <class T>
class Binder;

/// The services of one context: the project, a module or a scene. Installers bind them, and objects resolve them in
/// `Inject`; what a container lacks is asked of its parent. Every service is an `Object` and exists once.
///
/// Services may need each other in a circle through `Inject`, so `Inject` should only store what it resolves. A class
/// may instead take a `Container&` in its constructor; a circle of those is an error.
class Container final : public Object {
 public:
  /// `scene` is where `FromScene` looks and where instances without a parent go.
  explicit Container(Container* parent = nullptr, Scene* scene = nullptr);
  ~Container() override;

  // Binding

  /// Binds a class that is made and injected when first asked for. One that implements a life-cycle interface is made
  /// with the container, and initialized, ticked and disposed by it in the order of binding.
  template <class T>
  Binder<T> Bind();

  /// Binds an existing object under `T` and its own class, without injecting it or calling its life cycle. The
  /// container shares ownership if it is given a `shared_ptr`.
  template <class T>
  Binder<T> BindInstance(T* instance);
  template <class T>
  Binder<T> BindInstance(const Ref<T>& instance) {
    return BindInstance(&*instance);
  }
  template <class T>
  Binder<T> BindInstance(std::shared_ptr<T> instance);

  /// Binds a plain value under an id.
  template <class T>
  void BindValue(std::string id, T value) {
    BindInstance(std::make_shared<detail::BoxedValue<T>>(std::move(value))).WithId(std::move(id));
  }

  /// Whoever asks for `Interface` gets a `Decorator`, constructed from a `Ref` to what was bound, and injected.
  template <class Interface, class Decorator>
  void Decorate() {
    const auto wrap = [](Object& inner) -> std::shared_ptr<Object> {
      return std::make_shared<Decorator>(Ref<Interface>(dynamic_cast<Interface*>(&inner)));
    };
    decorations.push_back({typeid(Interface), wrap, {}});
  }

  /// Injects the object once the installers have finished.
  void QueueForInject(Object* object);

  /// Gives this container a `SignalBus` of its own, under its parent's if that has one. Harmless twice.
  SignalBus& InstallSignalBus();
  /// Declares a signal on this container's own bus.
  template <class Signal>
  void DeclareSignal() {
    InstallSignalBus().Declare<Signal>();
  }

  // Resolving. `T` is a class or an interface.

  template <class T>
  Ref<T> Resolve(std::string_view id = {}) {
    return dynamic_cast<T*>(ResolveOne({typeid(T), IsA<T>, id}, true));
  }
  /// Empty when nothing is bound.
  template <class T>
  Ref<T> TryResolve(std::string_view id = {}) {
    return dynamic_cast<T*>(ResolveOne({typeid(T), IsA<T>, id}, false));
  }
  /// Everything bound as `T`: this container's in the order of binding, then its parents'.
  template <class T>
  std::vector<Ref<T>> ResolveAll() {
    std::vector<Ref<T>> all;
    for (Object* object : ResolveEvery({typeid(T), IsA<T>, {}})) all.emplace_back(dynamic_cast<T*>(object));
    return all;
  }
  template <class T>
  std::optional<T> TryResolveValue(std::string_view id) {
    const auto box = TryResolve<detail::BoxedValue<T>>(id);
    return box ? std::optional<T>(box->value) : std::nullopt;
  }

  // Making

  /// A new injected object, which the caller owns.
  template <class T, class... Args>
  std::shared_ptr<T> Create(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    InjectInto(*object);
    return object;
  }

  /// Copies a `Template`, a node or a component's node as `engine::Instantiate` does, injected from here.
  template <class Source>
  auto* Instantiate(const Source& source, Placement placement = {}) {
    if (!placement.scene) placement.scene = scene;
    return engine::Instantiate(source, placement, this);
  }

  void InjectInto(Object& object);
  /// Injects every component on the node and below it; a `NodeContext` takes over for its own part of the tree.
  void InjectTree(Node& root);

  Container* Parent() const { return parent; }
  Scene* GetScene() const { return scene; }

  // Life cycle, driven by the context that owns the container

  /// Injects what was queued and makes the eager services.
  void ResolveRoots();
  void Initialize();
  void Tick();
  void LateTick();
  /// Disposes the services, the last one first. They can still be reached until the container is destroyed.
  void Dispose();

 private:
  template <class T>
  friend class Binder;

  struct Request {
    const std::type_info& type;
    ObjectFilter filter;
    std::string_view id;
  };
  struct Decoration {
    std::type_index contract;
    std::shared_ptr<Object> (*wrap)(Object& inner);
    std::shared_ptr<Object> instance;
  };

  detail::Binding& AddBinding(const std::type_info& type);
  detail::Binding& AddInstance(const std::type_info& type, const Object* instance);
  detail::Binding* FindBinding(const Request& request) const;
  Object* ResolveOne(const Request& request, bool required);
  std::vector<Object*> ResolveEvery(const Request& request);
  Object* Provide(detail::Binding& binding, const Request& request);
  Object* InstanceOf(detail::Binding& binding);
  [[noreturn]] static void Fail(const std::string& problem);

  Ref<Container> parent;
  Ref<Scene> scene;
  std::vector<std::unique_ptr<detail::Binding>> bindings;
  std::vector<Decoration> decorations;
  std::vector<Ref<Object>> injectQueue;
  Ref<SignalBus> ownSignalBus;
  std::vector<Ref<Object>> managed;
  std::vector<Ref<ITickable>> tickables;
  std::vector<Ref<ILateTickable>> lateTickables;
  bool initialized = false;
  bool disposed = false;
};

/// Refines the binding that `Bind` or `BindInstance` has just made.
template <class T>
class Binder {
 public:
  explicit Binder(detail::Binding& binding) : binding(binding) {}

  /// It can also be asked for by these interfaces or base classes.
  template <class... Contracts>
  Binder& As() {
    static_assert((std::derived_from<T, Contracts> && ...));
    (binding.contracts.emplace_back(typeid(Contracts)), ...);
    return *this;
  }

  /// The same for a base class that is known only at run time.
  Binder& As(const std::type_info& contract) {
    binding.contracts.emplace_back(contract);
    return *this;
  }

  /// For an existing object whose class is known only at run time: it answers for every interface and base class it
  /// has, unless something is bound as exactly that, and its life-cycle interfaces are called.
  Binder& WithInterfaces() {
    binding.byAllInterfaces = binding.hasLifecycle = true;
    return *this;
  }

  /// It is found only by those who ask with this id.
  Binder& WithId(std::string id) {
    binding.id = std::move(id);
    return *this;
  }

  /// It is made as soon as the installers have finished.
  Binder& Eager() {
    binding.eager = true;
    return *this;
  }

  /// A lower order initializes and ticks earlier, and is disposed later.
  Binder& Order(int order) {
    binding.order = order;
    return *this;
  }

  /// `make` takes the container and returns a `shared_ptr` that it has injected, or a pointer owned elsewhere.
  template <class F>
  Binder& From(F make) {
    binding.make = [make = std::move(make)](Container& container, detail::Binding& made) {
      auto result = make(container);
      if (!result) Container::Fail("Nothing was found or made for " + engine::ClassName(typeid(T)));
      made.instance = const_cast<Object*>(AsObject<T>(&*result));
      if constexpr (requires { result.use_count(); }) made.owned = std::dynamic_pointer_cast<Object>(result);
    };
    return *this;
  }

  /// It is the `T` of a new instance of the template, a top node of the container's scene.
  Binder& FromTemplate(std::shared_ptr<Template> source) {
    binding.make = [source = std::move(source)](Container& container, detail::Binding& made) {
      if (!source) Container::Fail("No template is set for " + engine::ClassName(typeid(T)));
      // Known before it is injected, so that what it needs may need it in turn.
      const auto adopt = [&](Node& root) { made.instance = root.GetInChildren<T>(Inactive::Include); };
      detail::Instantiate(source->Prototype(), container, adopt);
    };
    return *this;
  }
  Binder& FromTemplate(const TemplateOf<T>& source) { return FromTemplate(source.source); }

  /// It is the first `T` in the container's scene, inactive nodes included.
  Binder& FromScene() {
    return From([](Container& container) -> T* {
      if (!container.GetScene()) return nullptr;
      const std::vector<T*> found = container.GetScene()->template GetAll<T>(Inactive::Include);
      return found.empty() ? nullptr : found.front();
    });
  }

 private:
  detail::Binding& binding;
};

template <class T>
Binder<T> Container::Bind() {
  detail::Binding& binding = AddBinding(typeid(T));
  binding.hasLifecycle = HasLifecycle<T>;
  binding.make = [](Container& container, detail::Binding& made) {
    if constexpr (std::derived_from<T, Component> || !std::derived_from<T, Object>) {
      Fail(engine::ClassName(typeid(T)) + " is bound without saying where it comes from");
    } else {
      if constexpr (std::constructible_from<T, Container&>) {
        made.owned = std::make_shared<T>(container);
      } else if constexpr (std::default_initializable<T>) {
        made.owned = std::make_shared<T>();
      } else {
        Fail(engine::ClassName(typeid(T)) + " has no constructor that the container can call");
      }
      made.instance = made.owned;
      container.InjectInto(*made.owned);
    }
  };
  return Binder<T>(binding);
}

template <class T>
Binder<T> Container::BindInstance(T* instance) {
  return Binder<T>(AddInstance(typeid(T), AsObject(instance)));
}

template <class T>
Binder<T> Container::BindInstance(std::shared_ptr<T> instance) {
  detail::Binding& binding = AddInstance(typeid(T), AsObject(instance.get()));
  binding.owned = std::dynamic_pointer_cast<Object>(std::move(instance));
  return Binder<T>(binding);
}

/// A service that makes injected objects: `using Factory = engine::Factory<LoadCommand, std::string>`, bound with
/// `Bind<LoadCommand::Factory>()`. They are injected from the container that bound it.
template <class T, class... Args>
class Factory : public Object {
 public:
  void Inject(Container& from) override { container = &from; }
  std::shared_ptr<T> Create(Args... args) const { return container->template Create<T>(std::forward<Args>(args)...); }

 private:
  Ref<Container> container;
};

}  // namespace engine
