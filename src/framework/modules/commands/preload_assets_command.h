#pragma once

#include "engine/inject/container.h"
#include "framework/core/commands/abstract_command.h"

namespace framework {

class AssetsProvider;

/// Loads the assets labelled "Preload". It always completes with true.
class PreloadAssetsCommand final : public AbstractCommand {
 public:
  using Factory = engine::Factory<PreloadAssetsCommand>;

  void Inject(engine::Container& container) override;

 private:
  void OnExecute() override;
  void OnPreloadCompleted();

  engine::Ref<AssetsProvider> m_assetsProvider;
};

}  // namespace framework
