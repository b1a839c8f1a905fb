#pragma once

#include "engine/inject/container.h"

namespace event {

/// Marks a template as something that a killed enemy can drop.
class FactoryItem final : public engine::Component {
 public:
  class Factory {
   public:
    virtual ~Factory() = default;
    virtual FactoryItem* Create(const FactoryItem& source, engine::Vec3 position) = 0;
  };
};

/// Makes dropped items in the level's scene, injected from its container.
class LevelItemFactory final : public engine::Object, public FactoryItem::Factory {
 public:
  void Inject(engine::Container& from) override { container = &from; }
  FactoryItem* Create(const FactoryItem& source, engine::Vec3 position) override {
    return container->Instantiate(source, {position, source.GetNode()->LocalRotation()});
  }

 private:
  engine::Ref<engine::Container> container;
};

}  // namespace event
