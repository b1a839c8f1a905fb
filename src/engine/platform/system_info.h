#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The user's first language, by the name that term files use for it, or else by its two-letter code.
std::string DeviceLanguage();

/// Whether any network but the loopback is up. It does not say that a server can be reached.
bool HasNetwork();

/// The folder in which the system wants that game's saved data, made if need be. Throws if there is none.
std::filesystem::path PreferenceFolder(const std::string& game);

}  // namespace engine
