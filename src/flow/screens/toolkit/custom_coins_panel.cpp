/*
 * Extends the coins counter with flights that start at a point. Showing the panel subscribes to
 * `CustomCoinsAwaiter`, and each signal goes to the inherited `Await` with its position. A changed
 * number rebuilds the layouts around it.
 */
#include "flow/screens/toolkit/custom_coins_panel.h"

#include "engine/assets/fields.h"
#include "engine/inject/signal_bus.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/signals/custom_coins_awaiter.h"

namespace flow {

void CustomCoinsPanel::Describe(engine::Fields& fields) {
  CoinsPanel::Describe(fields);
  fields("rebuildTransforms", rebuildTransforms);
}

void CustomCoinsPanel::ShowPanel(bool showInstance) {
  CoinsPanel::ShowPanel(showInstance);
  KeepForStage(m_signalBus->Subscribe(this, &CustomCoinsPanel::OnCustomCoinsAwait));
}

void CustomCoinsPanel::OnCustomCoinsAwait(const gameplay::CustomCoinsAwaiter& awaiter) {
  Await(awaiter, awaiter.Position);
}

void CustomCoinsPanel::RebuildTransforms() {
  RebuildContent();
  // The panel's own content is rebuilt first and the canvases last, so the dependent layouts see
  // its new size.
  for (const auto& rect : rebuildTransforms) engine::ForceRebuildLayout(*rect->GetNode());
  engine::Canvas::ForceUpdateCanvases();
}

}  // namespace flow
