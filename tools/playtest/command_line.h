#pragma once

#include <variant>

#include "playtest/options.h"

namespace playtest {

/// The options, or the status to exit with once help or a complaint has been printed.
std::variant<Options, int> ParseCommandLine(int argc, const char* const* argv);

}  // namespace playtest
