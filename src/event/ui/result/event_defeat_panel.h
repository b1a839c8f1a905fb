#pragma once

#include "flow/screens/defeat/base_defeat_panel.h"

namespace event {

/// The defeat panel of the event. It takes no record, reports no statistics, and borrows the step tracker.
class EventDefeatPanel final : public flow::BaseDefeatPanel {
 public:
  void ShowPanel(bool showInstance) override;

 private:
  void ShowProgressTracker();
};

}  // namespace event
