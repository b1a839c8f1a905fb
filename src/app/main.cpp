/*
 * Boots the host with the game's types and runs it; a failed boot or a thrown std::exception gives
 * a failing exit code.
 */
#include <cstdlib>

#include "app/app_types.h"
#include "engine/core/log.h"
#include "engine/platform/sdl_host.h"

int main() {
  try {
    engine::SdlHost host("Clawbit", app::RegisterAppTypes);
    if (!host.Boot()) return EXIT_FAILURE;
    host.Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& problem) {
    engine::LogError("Clawbit cannot run. {}", problem.what());
    return EXIT_FAILURE;
  }
}
