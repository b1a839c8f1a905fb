/*
 * Reads animator graphs from content and resolves their names, so that an `Animator` can follow
 * transitions by index. States and parameters are read from objects, and their order there becomes
 * their index. When all is read, each transition gets its target's index and its condition text is
 * parsed into tests. A missing state or parameter throws `ContentError`, which for a transition
 * also says where it leads from and to.
 */
#include "engine/animation/animator_graph.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

using Test = AnimatorCondition::Test;

/// The longer signs come first, since the shorter ones are their beginnings.
constexpr std::pair<std::string_view, Test> kSigns[] = {{"==", Test::Equal},       {"!=", Test::NotEqual},
                                                        {"<=", Test::LessOrEqual}, {">=", Test::GreaterOrEqual},
                                                        {"<", Test::Less},         {">", Test::Greater}};

std::string_view Trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? AnimatorGraph::kNone : static_cast<int>(found - list.begin());
}

// The written value decides the kind: "trigger" gives a trigger that starts at 0, true a plain 1,
// and 2.5 itself.
AnimatorParameter ReadParameter(const Reader& in, std::string name) {
  if (in.IsText() && in.Text() != "trigger") in.Fail("expected \"trigger\", a flag or a number");
  return {std::move(name), in.IsText(), in.IsText() ? 0 : in.IsBool() ? static_cast<float>(in.Bool()) : in.As<float>()};
}

}  // namespace

bool AnimatorCondition::Holds(float value) const {
  switch (test) {
    // Exact comparison works for flags and for whole numbers up to 2^24, which a float holds
    // without rounding.
    case Test::Equal: return value == operand;
    case Test::NotEqual: return value != operand;
    case Test::Less: return value < operand;
    case Test::LessOrEqual: return value <= operand;
    case Test::Greater: return value > operand;
    case Test::GreaterOrEqual: return value >= operand;
  }
  return false;
}

void AnimatorTransition::Describe(Fields& fields) {
  fields("to", to);
  fields("when", when);
  fields("exitTime", exitTime);
  fields("fade", fade);
  fields("restart", restart);
}

void AnimatorState::Describe(Fields& fields) {
  fields("clip", clip);
  fields("loop", loop);
  fields("seconds", seconds);
  fields("speed", speed);
  fields("speedParameter", speedParameter);
  fields("events", events);
  fields("behaviours", behaviours);
  fields("transitions", transitions);
}

void AnimatorGraph::Describe(Fields& fields) {
  fields("parameters", parameters);
  fields("states", states);
  fields("anyState", anyState);
}

void AnimatorGraph::OnContentRead() {
  // An animator starts at index 0, so there must be a state there.
  if (states.empty()) throw ContentError("a graph needs a state");
  // Resolving waits until the whole graph is read, so a transition may name a state written
  // further down.
  for (AnimatorTransition& transition : anyState) Resolve(transition, "anyState");
  for (AnimatorState& state : states) {
    for (AnimatorTransition& transition : state.transitions) Resolve(transition, state.name);
    // The animator looks this name up in each update and would read 0 for a missing one, leaving
    // the state standing still.
    if (!state.speedParameter.empty() && FindParameter(state.speedParameter) == kNone) {
      throw ContentError(fmt::format("{}: there is no parameter \"{}\"", state.name, state.speedParameter));
    }
    // Animators clone each behaviour through its pointer, so no null may remain.
    std::erase(state.behaviours, nullptr);
  }
}

int AnimatorGraph::FindParameter(std::string_view name) const { return IndexOf(parameters, name); }

int AnimatorGraph::FindState(std::string_view name) const { return IndexOf(states, name); }

void AnimatorGraph::Resolve(AnimatorTransition& transition, std::string_view from) const try {
  transition.target = FindState(transition.to);
  if (transition.target == kNone) throw ContentError("there is no such state");

  // Starting from an empty list keeps a second resolving from doubling the conditions.
  transition.conditions.clear();
  for (std::string_view rest = transition.when; !rest.empty();) {
    // "Hit && !Grab" is parsed as "Hit", then "!Grab"; without a further "&&" the piece runs to
    // the end of the text.
    const std::size_t end = rest.find("&&");
    transition.conditions.push_back(ParseCondition(Trimmed(rest.substr(0, end))));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
  }
  // An animator takes a missing exit time as 0, so without this an unconditional transition would
  // leave its state at once. An exit time written as 0 is kept.
  if (transition.conditions.empty() && !transition.exitTime) transition.exitTime = 1;
} catch (const ContentError& error) {
  throw ContentError(fmt::format("from {} to {}: {}", from, transition.to, error.what()));
}

AnimatorCondition AnimatorGraph::ParseCondition(std::string_view text) const {
  const auto parameter = [this](std::string_view name) {
    const int index = FindParameter(Trimmed(name));
    if (index == kNone) throw ContentError(fmt::format("there is no parameter \"{}\"", Trimmed(name)));
    return index;
  };
  // "DamageType == 2" is split at the sign into the parameter's index and the operand 2.
  for (const auto& [sign, test] : kSigns) {
    const std::size_t at = text.find(sign);
    if (at == std::string_view::npos) continue;
    AnimatorCondition condition{parameter(text.substr(0, at)), test};
    FromJson(text.substr(at + sign.size()), condition.operand, Dialect::Content);
    return condition;
  }
  // Without a sign the operand stays 0: "Grab" holds when the value is not 0, "!Grab" when it is.
  return text.starts_with('!') ? AnimatorCondition{parameter(text.substr(1)), Test::Equal}
                               : AnimatorCondition{parameter(text), Test::NotEqual};
}

void Codec<std::vector<AnimatorParameter>>::Read(const Reader& in, std::vector<AnimatorParameter>& parameters) {
  parameters.clear();
  // The position in this list is also the parameter's index in each animator's own values.
  for (const std::string& name : in.Keys()) parameters.push_back(ReadParameter(in.Member(name), name));
}

void Codec<std::vector<AnimatorState>>::Read(const Reader& in, std::vector<AnimatorState>& states) {
  states.clear();
  for (const std::string& name : in.Keys()) {
    // A null member adds no state, so the states after it move up by one index.
    if (in.Member(name).IsNull()) continue;
    in.Member(name).Read(states.emplace_back());
    // The name comes from the object's key, since `Describe` does not list it.
    states.back().name = name;
  }
}

void Codec<std::vector<AnimatorState>>::Copy(const std::vector<AnimatorState>&, std::vector<AnimatorState>&,
                                             const Copier&) {
  // States own their behaviours through `unique_ptr`, so the list has no plain copy as the
  // parameters do.
  throw std::logic_error("An animator graph is shared, not copied");
}

}  // namespace engine
