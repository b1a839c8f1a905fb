#pragma once

#include <memory>
#include <typeinfo>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace framework {

/// The base of the asset that describes one sub-level to a `LevelInfo` that is already in the scene.
class LevelConfig : public engine::Config {};

/// The top component of a shown level.
class LevelInfo : public engine::Component {
 public:
  /// Called each time the level is shown. A level that was made from a template gets no config.
  virtual void Initialize(const std::shared_ptr<LevelConfig>& config) { BaseLevelConfig = config; }
  /// The loader calls it only for a level that was made from a template.
  virtual void DeInitialize() { BaseLevelConfig.reset(); }
  virtual void Tick() {}

  std::shared_ptr<LevelConfig> BaseLevelConfig;
};

/// A level whose config is a `T`; any other throws `std::bad_cast`.
template <class T>
class LevelInfoOf : public LevelInfo {
 public:
  void Initialize(const std::shared_ptr<framework::LevelConfig>& config) override {
    LevelInfo::Initialize(config);
    LevelConfig = std::dynamic_pointer_cast<T>(config);
    if (config && !LevelConfig) throw std::bad_cast();
  }
  void DeInitialize() override {
    LevelConfig.reset();
    LevelInfo::DeInitialize();
  }

  std::shared_ptr<T> LevelConfig;
};

}  // namespace framework
