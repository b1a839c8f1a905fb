#pragma once

#include "engine/core/event.h"

// All that the menu knows of the level event. The event's installer binds these; a game without it leaves them unbound.

namespace flow {

/// A run of the event has started or stopped.
struct EventAvailabilityChangedSignal {
  bool EventAvailable = false;
};

class IEventOffer {
 public:
  virtual ~IEventOffer() = default;
  /// Whether the event is running.
  virtual bool EventAvailable() const = 0;
  /// Shows the teaser if one is due, and says whether it did. Without `fromMenu` the menu has to be shown.
  virtual bool TryShowPreviewPanel(bool fromMenu) = 0;
};

/// Relays the wish to enter the event to the menu state.
class IEventState {
 public:
  virtual ~IEventState() = default;
  virtual void OnEventState() = 0;

  engine::Event<> OnEventStateEvent;
};

/// The cover behind which the game changes between its modes.
class IFoldingTransition {
 public:
  virtual ~IFoldingTransition() = default;
  /// Calls back once the screen is covered, which it may be already.
  virtual void FoldIn(engine::Callback<> covered) = 0;
  /// Takes the cover away, if there is one, after that many real seconds.
  virtual void HideFoldingPanel(float delay) = 0;
};

}  // namespace flow
