#pragma once

#include "engine/assets/asset.h"
#include "framework/modules/base/abstract_args.h"

namespace framework {

/// Decides whether a module may be shown. It is asked when the show is requested, and again once the module is loaded.
class ModuleShowValidator : public engine::Config {
 public:
  virtual bool CanShow(const ModuleArgs& args) = 0;
};

template <class T>
class ModuleShowValidatorArgs : public ModuleShowValidator {
 public:
  bool CanShow(const ModuleArgs& args) override { return CanShowArgs(CastArgs<T>(args)); }

 protected:
  /// `args` may be null.
  virtual bool CanShowArgs(const std::shared_ptr<T>& args) = 0;
};

}  // namespace framework
