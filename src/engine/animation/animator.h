#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/animation_driver.h"
#include "engine/animation/state_behaviour.h"

namespace engine {

class AnimatorGraph;
struct AnimatorState;
struct AnimatorTransition;

/// Runs an `AnimatorGraph` on its node and what is below it: a figure, a panel, or states that are only code.
///
/// Nothing changes state inside a call: its update takes at most one transition, also while time stands still. A
/// trigger stays set until a transition uses it. The state changes at once; a fade only blends the pose. Disabling
/// the component pauses it; deactivating its node starts it over, unless `keepStateWhileInactive` is set.
class Animator : public AnimationDriver {
 public:
  void Describe(Fields& fields) override;
  void Inject(Container& container) override;

  // A name that the graph does not have is a warning, and reads as 0.
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
  int GetInteger(std::string_view name) { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name);

  /// The graph's first state until the first update.
  StateInfo CurrentState() const;
  bool IsInState(std::string_view name) const { return CurrentState().name == name; }

  /// Goes to the start of that state in the next update, whatever the transitions say.
  void CrossFade(std::string_view state, float fadeSeconds);
  void Play(std::string_view state) { CrossFade(state, 0); }
  /// Starts over: the parameters as the graph gives them and the first state, whose first pose is shown at once.
  void Rebind();

  /// This animator's own behaviours of a class or interface, in the order of the graph.
  template <class T = StateBehaviour>
  std::vector<T*> GetBehaviours() {
    Prepare();
    std::vector<T*> found;
    for (const Behaviour& behaviour : behaviours) {
      if (T* match = dynamic_cast<T*>(behaviour.object.get())) found.push_back(match);
    }
    return found;
  }

  template <class T>
  T* GetBehaviour() {
    const std::vector<T*> found = GetBehaviours<T>();
    return found.empty() ? nullptr : found.front();
  }

  /// Set it before the animator is first used. Without one the animator does nothing.
  std::shared_ptr<AnimatorGraph> graph;
  bool keepStateWhileInactive = false;

 private:
  struct Behaviour {
    int state = 0;
    std::unique_ptr<StateBehaviour> object;
  };
  struct Move {
    int state = 0;
    float fadeSeconds = 0;
  };
  using Hook = void (StateBehaviour::*)(Animator&, const StateInfo&);

  void OnWake() override;
  void OnDisable() override;
  void Advance(float seconds) override;

  void Prepare();
  float* FindParameter(std::string_view name);
  void Reset();
  void AdvanceState(float seconds);
  std::optional<Move> ChooseMove();
  bool TryTake(const AnimatorTransition& transition);
  void Enter(Move move);
  void Notify(Hook hook, int state, float normalizedTime);
  void ShowPose(float seconds);
  const AnimatorState& State() const;

  std::vector<float> parameters;
  std::vector<Behaviour> behaviours;
  std::optional<Move> requested;
  std::optional<int> entered;  ///< The state whose behaviours have been told to enter, and not yet to exit.
  int current = 0;
  double passes = 0;  ///< The current state's normalised time.
  bool prepared = false;
  bool atStart = true;
};

}  // namespace engine
