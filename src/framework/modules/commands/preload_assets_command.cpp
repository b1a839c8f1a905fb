/*
 * Wraps the provider's event-based preload in a command, which ends when the provider raises
 * PreloadCompleted.
 */
#include "framework/modules/commands/preload_assets_command.h"

#include "framework/assets/assets_provider.h"

namespace framework {

void PreloadAssetsCommand::Inject(engine::Container& container) {
  m_assetsProvider = container.Resolve<AssetsProvider>();
}

void PreloadAssetsCommand::OnExecute() {
  // Subscribed before the preload starts, so that an immediate completion is not missed.
  m_assetsProvider->PreloadCompleted.Add(this, &PreloadAssetsCommand::OnPreloadCompleted);
  m_assetsProvider->PreloadAssets();
}

void PreloadAssetsCommand::OnPreloadCompleted() {
  // Without this, a later preload by the same provider would complete this command again.
  m_assetsProvider->PreloadCompleted.Remove(this, &PreloadAssetsCommand::OnPreloadCompleted);
  OnCompleted(true);
}

}  // namespace framework
