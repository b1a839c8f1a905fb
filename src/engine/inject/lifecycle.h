#pragma once

#include <concepts>

// What a service implements to be called by its container.
namespace engine {

/// Called once, when the context starts: after the scene's components have woken and before they start.
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

/// Called every frame, before every `OnFrame`.
class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

/// Called every frame, after every `OnLateFrame`, with all that moves in fixed steps where the picture will show it:
/// the place to fit what is drawn to what is drawn.
class ILateTickable {
 public:
  virtual ~ILateTickable() = default;
  virtual void LateTick() = 0;
};

/// Called once, when the context ends, while its nodes can still be reached.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

template <class T>
concept HasLifecycle = std::derived_from<T, IInitializable> || std::derived_from<T, ITickable> ||
                       std::derived_from<T, ILateTickable> || std::derived_from<T, IDisposable>;

}  // namespace engine
