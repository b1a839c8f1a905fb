#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/commands/abstract_command.h"
#include "framework/modules/bootstrap/loading_module_config.h"

// Older ways to describe something loadable. Start-up reads only `LoadingModuleConfig`.
namespace framework {

class Loading : public engine::Component {
 public:
  enum class LoadingMode { Single, Additive };

  void Describe(engine::Fields& fields) override;
  /// Null at start-up for something that does not load then.
  std::shared_ptr<AbstractCommand> GetLoader(bool onStart) {
    return onStart && !_loadOnStart ? nullptr : GetRunnable();
  }

 protected:
  virtual std::shared_ptr<AbstractCommand> GetRunnable() = 0;

  bool _loadOnStart = true;
  std::string _name;
  LoadingMode _loadingMode = LoadingMode::Single;
  std::vector<std::string> _scenes;

 private:
  friend struct LoadingModuleConfigExt;
};

class LoadDataConfig final : public engine::Config {
 public:
  void Describe(engine::Fields& fields) override { fields("moduleName", moduleName); }
  /// Always throws: this description can no longer be run.
  [[noreturn]] std::shared_ptr<AbstractCommand> GetRunnable();

  std::string moduleName;
};

/// Copies what the two descriptions share: the name, the scenes, and whether it loads at start-up.
struct LoadingModuleConfigExt {
  static std::shared_ptr<LoadingModuleConfig> ToLoadingConfig(const Loading& loading);
  /// A `Loading` has one mode for all its scenes, and takes the first scene's.
  static void ToLoading(const LoadingModuleConfig& config, Loading& loading);
};

}  // namespace framework
