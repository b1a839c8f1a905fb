/*
 * Carries the cause of death to DefeatPanel, which picks its visuals by it.
 */
#pragma once

#include "framework/ui/panels/ui_panel_data.h"
#include "gameplay/player/death_data_provider.h"

namespace flow {

struct DefeatPanelData : framework::UIPanelData {
  gameplay::DeathType DeathType = gameplay::DeathType::Overheat;
};

}  // namespace flow
