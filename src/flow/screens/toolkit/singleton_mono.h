#pragma once

#include "engine/core/format.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace flow {

/// The base of a component of which the process has one; `T` is the deriving class. The first to wake is the instance,
/// and any later one removes itself from its node.
template <class T>
class SingletonMono : public engine::Component {
 public:
  /// Finds one in the loaded scenes or, failing that, makes a bare one. Empty only if that fails too.
  static engine::Ref<T> Instance() {
    if (!Stored()) Stored() = engine::Scenes::Get<T>();
    if (!Stored()) Create();
    return Stored();
  }
  static bool IsInstantiated() {
    const Slot* slot = engine::FindGlobal<Slot>();
    return slot && slot->instance;
  }

  void KeepAcrossScenes() { GetNode()->KeepAcrossScenes(); }

 protected:
  /// Takes the place of `OnWake`, for the one instance only.
  virtual void AwakeValidly() {}

 private:
  struct Slot {
    engine::Ref<T> instance;
  };

  static engine::Ref<T>& Stored() { return engine::Global<Slot>().instance; }

  static void Create() {
    const std::string name = engine::ClassName(typeid(T));
    engine::LogInfo("Create singleton object: {0}", name);
    engine::Guarded([&] { Stored() = engine::Node::Create(name)->Add<T>(); });
    if (Stored()) return;
    engine::LogWarning("Can't find singleton object: {}", name);
    engine::LogError("Can't create singleton object: {}", name);
  }

  void OnWake() final {
    // `Instance` may have found this one before it woke.
    if (Stored() && Stored().Get() != this) return DestroyComponent();
    Stored() = static_cast<T*>(this);
    AwakeValidly();
  }
};

}  // namespace flow
