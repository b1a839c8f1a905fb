#pragma once

#include <string_view>

#include "engine/scene/layers.h"
#include "engine/scene/node.h"

/// The render layers that the framework knows. An index is -1 when the project has no such layer.
namespace framework::Layers {

inline constexpr std::string_view DEFAULT = "Default";
inline constexpr std::string_view UI = "UI";
inline constexpr std::string_view UI3D = "UI3D";
inline constexpr std::string_view BOMB = "Bomb";
inline constexpr std::string_view FLY_ITEM = "FlyItem";
inline constexpr std::string_view HOURGLASS = "Hourglass";
inline constexpr std::string_view HOURGLASS_BALL = "HourglassBall";

inline int DEFAULT_INDEX() { return engine::LayerByName(DEFAULT); }
inline int UI_INDEX() { return engine::LayerByName(UI); }
inline int UI3D_INDEX() { return engine::LayerByName(UI3D); }
inline int BOMB_INDEX() { return engine::LayerByName(BOMB); }
inline int FLY_ITEM_INDEX() { return engine::LayerByName(FLY_ITEM); }
inline int HOURGLASS_INDEX() { return engine::LayerByName(HOURGLASS); }
inline int HOURGLASS_BALL_INDEX() { return engine::LayerByName(HOURGLASS_BALL); }

/// Sets the layer of a node and of everything below it, active or not.
inline void SetLayerOnAll(engine::Node& root, int layer) {
  root.ForEach([layer](engine::Node& node) { node.SetLayer(layer); });
}

}  // namespace framework::Layers
