/*
 * Reports a gained skin as one `game_get_item` event, with a fixed quantity of one. The caller
 * supplies the price and, through `SkinSource`, the currency and the placement.
 */
#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "framework/core/analytics/analytics.h"
#include "gameplay/skins/skins_config.h"

namespace flow {

/// How and where a skin was got.
struct SkinSource {
  // Both strings are borrowed, not owned, so they must live at least until the report is made.
  const char* currencyType;
  const char* placement;
};

inline void ReportSkinGained(framework::IAnalytics& analytics, gameplay::ESkinType type, const std::string& id,
                             float price, SkinSource source) {
  // The price goes out under `coins_minus` with the sign the caller gave it.
  analytics.CustomEvent("game_get_item", {{"item_type", std::string(engine::EnumName(type))},
                                          {"item_id", id},
                                          {"qty", 1},
                                          {"currency_type", source.currencyType},
                                          {"coins_minus", price},
                                          {"placement", source.placement}});
}

}  // namespace flow
