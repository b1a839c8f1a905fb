#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace engine {

/// A piece of behaviour on a node, which owns it. Its life goes:
///
///   fields set, `Inject`, then, once the node is active, `OnWake`, `OnEnable`, `OnStart` before its first frame,
///   the frame callbacks while it is enabled and active, `OnDisable`, `OnDestroy`.
///
/// When a scene or a template is made, all its components are injected before any of them wakes. Constructors also
/// run for the prototypes of templates, which never wake, so they must have no effect on the game.
class Component : public Object {
 public:
  /// The engine's own components wake and start with this order, so the game's find them ready.
  static constexpr int kEngineOrder = -100;

  Node* GetNode() const { return node; }

  /// In content: "enabled". A disabled component still wakes and keeps its routines and subscriptions.
  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool enabled);
  /// True between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return running; }

  /// Removes this component, not its node: at the end of the frame, or inside the call.
  void DestroyComponent();
  void DestroyComponentImmediate();

  /// Like `Start`, but the routine also stops when the node is deactivated, and does not start on an inactive one.
  Routine StartWhileActive(Task task);

  /// Among components that wake or start together the lower order goes first, then the order of the hierarchy.
  virtual int WakeOrder() const { return 0; }

  /// Something other than the component itself, such as a property clip, has written to its described fields.
  virtual void OnFieldsChanged() {}

  // There is no editor: tools and tests call these.
  virtual void OnReset() {}
  virtual void OnValidate() {}
  virtual void OnDrawGizmos() {}

 protected:
  virtual void OnWake() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only for a component that woke. Whatever is destroyed along with it can still be reached.
  virtual void OnDestroy() {}
  /// Leaving the game in order. A killed process never gets here, so whatever this changes in stored data must also be
  /// what the next start after a kill changes: note it in the record before the moment it covers begins.
  virtual void OnQuit() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // These three reach only components that have woken.
  /// The node, or one of its ancestors, has a new parent.
  virtual void OnParentChanged() {}
  /// The node has gained or lost a child, or their order has changed.
  virtual void OnChildrenChanged() {}
  virtual void OnLayerChanged() {}

 private:
  friend class World;
  enum FrameCallback { kFrame, kLateFrame, kFixedFrame, kFrameCallbackCount };

  // Override these freely. The defaults take the component off that callback's list, so idle ones cost nothing.
  virtual void OnFrame() { unused[kFrame] = true; }
  virtual void OnLateFrame() { unused[kLateFrame] = true; }
  virtual void OnFixedFrame() { unused[kFixedFrame] = true; }

  Node* node = nullptr;
  std::vector<Routine> whileActive;
  bool enabled = true;
  bool awake = false;
  bool running = false;
  bool started = false;
  bool dying = false;
  bool unused[kFrameCallbackCount] = {};
  bool listed[kFrameCallbackCount] = {};
};

}  // namespace engine
