#pragma once

#include <memory>
#include <vector>

namespace engine {

/// Lets `Global` make things. There must be no other engine.
void OpenGlobals();
/// Destroys every global, the newest first.
void CloseGlobals();

/// What `KeepUntilFrameEnd` holds.
struct Graveyard {
  ~Graveyard() { Clear(); }
  void Clear();

  std::vector<std::shared_ptr<void>> things;
};

/// Numbers objects from the start again, so that replays agree.
void ResetInstanceIds();

}  // namespace engine
