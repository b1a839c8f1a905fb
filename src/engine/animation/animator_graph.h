#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_behaviour.h"

namespace engine {

/// Flags, whole numbers and triggers are all kept as floats; a set trigger or flag is 1.
struct AnimatorParameter {
  std::string name;
  bool isTrigger = false;
  float initial = 0;
};

struct AnimatorCondition {
  enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

  bool Holds(float value) const;

  int parameter = 0;
  Test test = Test::NotEqual;
  float operand = 0;
};

struct AnimatorTransition {
  void Describe(Fields& fields);

  std::string to;
  std::string when;  ///< Such as "Hit && !Grab && DamageType == 2".
  /// The normalised time that the state must have reached. 1 for a transition without conditions, unless given.
  std::optional<float> exitTime;
  float fade = 0;  ///< Seconds over which the pose blends into the new state.
  /// Lets an any-state transition enter the current state anew; otherwise it only uses up its triggers there.
  bool restart = false;

  // Worked out by the graph.
  int target = 0;
  std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
  void Describe(Fields& fields);

  bool Loops() const { return loop.value_or(clip && clip->loop); }
  /// How long one pass takes at speed 1.
  float Length() const { return seconds.value_or(clip ? clip->seconds : 0); }

  std::string name;
  std::shared_ptr<AnimationClip> clip;
  std::optional<bool> loop;
  std::optional<float> seconds;  ///< Stretches the clip to this length, or gives a length to a state without one.
  float speed = 1;
  std::string speedParameter;     ///< A number that multiplies `speed`.
  std::vector<ClipEvent> events;  ///< Besides the clip's own.
  std::vector<std::unique_ptr<StateBehaviour>> behaviours;
  std::vector<AnimatorTransition> transitions;
};

/// The states and transitions that an `Animator` runs; in content/animators, or in place (see docs/animation.md).
/// It is shared and holds nothing that changes.
class AnimatorGraph : public Asset {
 public:
  static constexpr int kNone = -1;

  void Describe(Fields& fields) override;
  void OnContentRead() override;

  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;         ///< The first is entered first.
  std::vector<AnimatorTransition> anyState;  ///< Tried before the current state's own.

 private:
  void Resolve(AnimatorTransition& transition, std::string_view from) const;
  AnimatorCondition ParseCondition(std::string_view text) const;
};

/// Both lists are written as objects, by name.
template <>
struct Codec<std::vector<AnimatorParameter>> : PlainCopy<std::vector<AnimatorParameter>> {
  static void Read(const Reader& in, std::vector<AnimatorParameter>& parameters);
  static void Write(Writer&, const std::vector<AnimatorParameter>&) {}
};

template <>
struct Codec<std::vector<AnimatorState>> {
  static void Read(const Reader& in, std::vector<AnimatorState>& states);
  static void Write(Writer&, const std::vector<AnimatorState>&) {}
  static void Copy(const std::vector<AnimatorState>& from, std::vector<AnimatorState>& to, const Copier& copier);
};

}  // namespace engine
