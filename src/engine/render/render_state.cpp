/*
 * Turns settings spelled as text into fields of a `RenderState`. `Set` picks a helper by the
 * setting's name, and the helper returns false for a value it does not know.
 */
#include "engine/render/render_state.h"

#include <charconv>

namespace engine {
namespace {

struct BlendMode {
  std::string_view name;
  BlendFactor source;
  BlendFactor destination;
};

// The first factor scales the new pixel, the second the one already there. Under "alpha", an alpha
// of 0.25 mixes a quarter of the new with three quarters of the old.
constexpr BlendMode kBlendModes[] = {
    {"opaque", BlendFactor::One, BlendFactor::Zero},
    {"alpha", BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha},
    {"additive", BlendFactor::SrcAlpha, BlendFactor::One},
    {"multiply", BlendFactor::DstColor, BlendFactor::Zero},
    {"premultiplied", BlendFactor::One, BlendFactor::OneMinusSrcAlpha},
};

bool SetBlend(RenderState& state, std::string_view name) {
  for (const BlendMode& mode : kBlendModes) {
    if (mode.name != name) continue;
    state.blendSource = mode.source;
    state.blendDestination = mode.destination;
    // This overwrites the depth writing and the queue, so a "depth" or "queue" setting has to come
    // after "blend" to last.
    state.depthWrite = name == "opaque";
    state.queue = name == "opaque" ? kOpaqueQueue : kTransparentQueue;
    return true;
  }
  return false;
}

bool SetCull(RenderState& state, std::string_view name) {
  // Unknown names are turned away first, so the last case below can only be "front".
  if (name != "none" && name != "back" && name != "front") return false;
  state.cull = name == "none" ? CullMode::None : name == "back" ? CullMode::Back : CullMode::Front;
  return true;
}

bool SetDepth(RenderState& state, std::string_view name) {
  if (name != "write" && name != "test" && name != "off") return false;
  state.depthTest = name != "off";
  state.depthWrite = name == "write";
  return true;
}

bool SetQueue(RenderState& state, std::string_view number) {
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), state.queue);
  // The number must take up the whole text: "3000" is accepted, while "3000x", "+3000" and an
  // empty text return false.
  return error == std::errc() && end == number.data() + number.size();
}

}  // namespace

bool RenderState::Set(std::string_view setting, std::string_view value) {
  if (setting == "blend") return SetBlend(*this, value);
  if (setting == "cull") return SetCull(*this, value);
  if (setting == "depth") return SetDepth(*this, value);
  return setting == "queue" && SetQueue(*this, value);
}

}  // namespace engine
