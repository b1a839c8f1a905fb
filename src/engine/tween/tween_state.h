#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tweens.h"

namespace engine {

/// What a `Tween` handle points at: a timeline that holds either one motion or, for a sequence, other timelines.
/// Private to the tween system.
class TweenState {
 public:
  enum class Clock { Scaled, Unscaled, Fixed };

  TweenState(Life owner, std::unique_ptr<Motion> motion, float seconds);

  bool IsActive() const { return !ended && owner.IsAlive() && (!target || target->IsAlive()); }
  /// Whether the runner has no more to do with it.
  bool IsSpent() const { return ended || isPart || !owner.IsAlive(); }

  /// Plays on, and ends the tween if that completes it or its target has gone.
  void Advance(float delta);
  /// Shows its target as it was that many seconds ago, within the current pass. No time moves and no callback runs.
  void ShowEarlier(float lag);
  /// Runs the end callbacks and resumes whoever waits, once.
  void End();
  void AddPart(std::shared_ptr<TweenState> part, bool joined);

  Life owner;
  Clock clock = Clock::Scaled;
  Ease ease = Ease::OutQuad;
  Loop loop = Loop::Restart;
  int passes = 1;
  float delay = 0;
  bool atSpeed = false;
  std::optional<Life> target;
  Life id;
  std::string textId;
  Tween::Action onStart, onUpdate, onComplete, onEnd;
  std::vector<Resumer> waiters;

 private:
  struct Part {
    double start = 0;
    std::shared_ptr<TweenState> state;
  };

  double TotalSeconds() const;
  void Begin();
  /// `lap` counts the incremental passes of the sequences around it.
  void Seek(double to, int lap);
  void TurnTo(int goal, int lap);
  void Show(double within, int lap);
  void PlayParts(double to, int lap);
  void RewindParts(double to, int lap);
  bool IsBackwards() const { return loop == Loop::Yoyo && pass % 2 == 1; }
  int LapOf(int outerLap) const { return outerLap + (loop == Loop::Incremental ? pass : 0); }
  void Run(const Tween::Action& action) const;

  std::unique_ptr<Motion> motion;
  std::vector<Part> parts;
  double seconds;   ///< Of one pass.
  double time = 0;  ///< Since it was made, the delay included.
  int pass = 0;
  bool isPart = false;
  bool begun = false;
  bool atEnd = false;
  bool ended = false;
};

}  // namespace engine
