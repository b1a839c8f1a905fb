#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/core/global.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace gameplay {

enum class ImpactValue { ImpactLight, ImpactMedium, ImpactHeavy };

/// The player's vibration switch, in front of the device.
class VibrationsWrapper {
 public:
  static bool IsHapticActive() { return engine::Global<VibrationsWrapper>().isHapticActive; }
  static void SetHapticActive(bool active) { engine::Global<VibrationsWrapper>().isHapticActive = active; }
  /// Plays at once. The game asks `HapticQueue` instead.
  static void Vibrate(ImpactValue impact);

 private:
  bool isHapticActive = true;
};

class HapticCommand {
 public:
  virtual ~HapticCommand() = default;
  virtual void Execute() const = 0;
};

template <ImpactValue Impact>
class ImpactHapticCommand final : public HapticCommand {
 public:
  void Execute() const override { VibrationsWrapper::Vibrate(Impact); }
};

using LightHapticCommand = ImpactHapticCommand<ImpactValue::ImpactLight>;
using MediumHapticCommand = ImpactHapticCommand<ImpactValue::ImpactMedium>;
using HeavyHapticCommand = ImpactHapticCommand<ImpactValue::ImpactHeavy>;

struct HapticCommandFactory {
  template <class T>
  static std::unique_ptr<HapticCommand> Create() {
    return std::make_unique<T>();
  }
};

/// Turns any stream of requests into a steady pulse. The first plays at once, the rest keep a gap, and when they pile
/// up the oldest are dropped.
class HapticQueue final : public engine::Object {
 public:
  static HapticQueue& Get() { return engine::Global<HapticQueue>(); }

  static void EnqueueHaptic(ImpactValue impact) { Get().Enqueue(impact); }
  static void ClearHapticQueue() { Get().hapticQueue.clear(); }

  /// The least gap between two pulses, in real seconds.
  float HapticDelay = 0.05f;
  /// How many may wait beside the newest.
  int MaxQueueLength = 2;

 private:
  void Enqueue(ImpactValue impact);
  engine::Task ObserveQueue();

  std::deque<const HapticCommand*> hapticQueue;
  std::map<ImpactValue, std::unique_ptr<HapticCommand>> existCommands;
  engine::Routine observeTask;
};

}  // namespace gameplay
