#pragma once

#include "engine/scene/component_pool.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"

namespace framework {

/// A field that recycles copies of a prototype, which sits switched off in the same template: `{"m_proto": "Coin"}`.
template <class T>
class ComponentPool : public engine::Object {
 public:
  void Describe(engine::Fields& fields) override { fields("m_proto", m_proto); }

  /// An idle instance or a new one, active either way.
  T* Rent() { return m_instances.Rent(); }
  /// Deactivates the instance and keeps it.
  void Return(T* item) { m_instances.Return(item); }

 protected:
  virtual T* CreateInstance() { return engine::Instantiate(*m_proto, m_proto->GetNode()->Parent()); }

  engine::Ref<T> m_proto;

 private:
  engine::ComponentPool<T> m_instances{[this] { return CreateInstance(); }};
};

using ImagePool = ComponentPool<engine::Image>;
using TransformPool = ComponentPool<engine::RectTransform>;

}  // namespace framework
