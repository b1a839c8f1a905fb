#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>

namespace engine {

/// Members keep the order they were written in. Only `.cpp` files include <nlohmann/json.hpp> to look inside.
using Json = nlohmann::ordered_json;

/// Content or a stored record that cannot be used. Whoever started the load logs it, once, with the file and place.
struct ContentError : std::runtime_error {
  using runtime_error::runtime_error;
};

}  // namespace engine
