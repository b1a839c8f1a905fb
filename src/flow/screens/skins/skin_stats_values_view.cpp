/*
 * Draws a stat as a row of coloured segments and switches the arrows that show its comparison. The
 * value becomes a count of lit segments, and the images before that count take the enabled colour.
 */
#include "flow/screens/skins/skin_stats_values_view.h"

#include <cmath>

#include "gameplay/util/utils.h"

namespace flow {

void SkinStatsValuesView::Describe(engine::Fields& fields) {
  fields("enabledColor", enabledColor);
  fields("disabledColor", disabledColor);
  fields("images", images);
  fields("lowArrows", lowArrows);
  fields("upArrows", upArrows);
}

void SkinStatsValuesView::UpdateView(float value, float min, float max, ESkinStatsCompareState compareState) {
  // With five images and a range of 0 to 10, a value of 5 maps to 3 and lights three. `lrint`
  // rounds to the nearest count rather than down.
  const long lit = std::lrint(gameplay::Utils::Map(value, min, max, 1, static_cast<float>(images.size())));
  for (long i = 0; i < std::ssize(images); ++i) images[i]->color = i < lit ? enabledColor : disabledColor;
  UpdateComparerView(compareState);
}

void SkinStatsValuesView::UpdateComparerView(ESkinStatsCompareState compareState) {
  using enum ESkinStatsCompareState;
  // `Low` shows the first arrow alone and `ToLow` the whole row; other states hide them all.
  ActiveArrows(lowArrows, compareState == Low || compareState == ToLow, compareState == Low);
  ActiveArrows(upArrows, compareState == Up || compareState == ToUp, compareState == Up);
}

void SkinStatsValuesView::ActiveArrows(const Images& arrows, bool active, bool onlyFirst) {
  for (std::size_t i = 0; i < arrows.size(); ++i)
    arrows[i]->GetNode()->SetActive(onlyFirst && i > 0 ? !active : active);
}

}  // namespace flow
