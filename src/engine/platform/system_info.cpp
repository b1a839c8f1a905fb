/*
 * Asks SDL and the system's network interfaces about the device, and hands each C allocation to a
 * smart pointer at once, so that early returns and throws free it.
 */
#include "engine/platform/system_info.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>
#include <stdexcept>

namespace engine {

std::string DeviceLanguage() {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
  const std::string language = locale && locale->language ? locale->language : "en";
  if (language == "en") return "English";
  if (language != "zh") return language;
  const std::string_view country = locale->country ? locale->country : "";
  // Chinese without a country, or with one not named here, counts as "Chinese S".
  return country == "TW" || country == "HK" || country == "MO" ? "Chinese T" : "Chinese S";
}

bool HasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    // An interface may have no address, so the pointer is tested first.
    const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
    // Both flags are masked and compared with one, so the loopback fails even while it runs.
    const bool running = (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    if (running && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

std::filesystem::path PreferenceFolder(const std::string& game) {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, game.c_str()), SDL_free);
  if (!folder) throw std::runtime_error(std::string("There is no folder for saved data: ") + SDL_GetError());
  return folder.get();
}

}  // namespace engine
