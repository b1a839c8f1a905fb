#pragma once

#include <memory>
#include <string>

#include "engine/core/life.h"

namespace engine {

class Container;
class Fields;
class Routine;
template <class T>
class TaskOf;
using Task = TaskOf<void>;

/// The base of everything that has an identity: nodes, components, assets, services and commands. An object can be
/// pointed at by a `Ref`, and owns routines, tweens and subscriptions, which end silently when it does.
///
/// Interfaces are plain abstract classes that do not derive from it; the classes that implement them do.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Lists the fields that content, stored records, property clips and the debug overlay can reach. It must list
  /// the same fields every time; an override calls its base first.
  virtual void Describe(Fields&) {}
  /// Runs once content has filled the fields. Throw `ContentError` to refuse them; the loader adds the place.
  /// It does not run for copies, such as the instances of a template.
  virtual void OnContentRead() {}
  /// Takes the services this object needs. It runs before a component wakes; an override calls its base first.
  virtual void Inject(Container&) {}

  /// Runs `task` up to its first wait inside this call, and from there on for as long as this object exists.
  Routine Start(Task task);

  Life GetLife() const { return Life(slot); }
  /// Unique among the objects of one engine, and the same in every replay.
  int InstanceId() const { return instanceId; }
  /// The name of the most derived class, without its namespace.
  std::string ClassName() const;

 protected:
  /// Ends this object's life ahead of its destructor: references read as empty from here on.
  void Expire();

 private:
  friend class Container;
  LifeSlot* slot;
  int instanceId;
};

/// Keeps something in memory until the frame has ended, for an object that gives up its last owner while one of its
/// own methods or routines is still running.
void KeepUntilFrameEnd(std::shared_ptr<void> thing);

}  // namespace engine
