#pragma once

#include "engine/core/format.h"
#include "engine/core/global.h"
#include "engine/scene/component.h"

namespace framework {

/// The base of a component `T` that exists once, on a top node named after it, and outlasts scene loads. A second one
/// destroys its node as it wakes.
template <class T>
class RootSingletonManager : public engine::Component {
 public:
  static engine::Ref<T> Instance() { return engine::Global<Slot>().instance; }

 protected:
  void OnWake() override {
    if (Instance() && Instance().Get() != this) return GetNode()->DestroyImmediate();
    GetNode()->name = engine::ClassName(typeid(T));
    if (GetNode()->Parent()) GetNode()->SetParent(nullptr);
    engine::Global<Slot>().instance = static_cast<T*>(this);
    GetNode()->KeepAcrossScenes();
  }

 private:
  struct Slot {
    engine::Ref<T> instance;
  };
};

}  // namespace framework
