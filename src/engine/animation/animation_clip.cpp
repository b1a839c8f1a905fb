/*
 * Turns written clip content into tracks of keys and reads values back out of them by time. Each
 * member of the track object gives one track: its name is parsed into a target, its value into
 * keys. Once the content is in, the clip drops tracks without keys and grows to cover its last key
 * and event. Sampling relies on what reading ensures, namely at least one key and times that do
 * not decrease.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {
namespace {

using Property = ClipTrack::Property;

/// Takes a trailing ".x" or ".a" off the text.
int TakeAxis(std::string_view& text) {
  if (text.size() < 3 || text[text.size() - 2] != '.') return ClipTrack::kAllAxes;
  const std::size_t found = std::string_view("xyzwrgba").find(text.back());
  if (found == std::string_view::npos) return ClipTrack::kAllAxes;
  text.remove_suffix(2);
  // Colour letters share the indices of the axes: "g" is found at 5, and 5 % 4 gives 1, the same
  // as "y".
  return static_cast<int>(found % 4);
}

// "rotation" means Euler angles here; no written name gives the quaternion kind. An unknown name
// counts as a `Field`.
Property PropertyNamed(std::string_view name) {
  if (name == "position") return Property::Position;
  if (name == "rotation") return Property::EulerAngles;
  if (name == "scale") return Property::Scale;
  return name == "active" ? Property::Active : Property::Field;
}

/// "[path:]property[.axis][+]"
ClipTrack ParseTarget(std::string_view text, const Reader& in) {
  ClipTrack track;
  if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
    track.node = text.substr(0, colon);
    text.remove_prefix(colon + 1);
  }
  // Suffixes come off from the end inwards, so "+" must go before the axis: "Card:position.x+"
  // gives node "Card", relative, axis 0 and then "position".
  track.relative = text.ends_with('+');
  if (track.relative) text.remove_suffix(1);
  track.axis = TakeAxis(text);
  track.property = PropertyNamed(text);
  if (track.property != Property::Field) return track;

  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) in.Fail("expected position, rotation, scale, active or Component.field");
  track.component = text.substr(0, dot);
  track.field = text.substr(dot + 1);
  return track;
}

Vec4 ReadValue(const Reader& in) {
  if (in.IsBool()) return Vec4(in.Bool() ? 1 : 0);
  if (in.IsText()) return in.As<Color>().ToVec4();
  if (!in.IsList()) return Vec4(in.As<float>());
  if (in.Count() < 2 || in.Count() > 4) in.Fail("expected two to four numbers");
  // Numbers left out keep these defaults, so [1, 2] becomes (1, 2, 0, 1).
  Vec4 value(0, 0, 0, 1);
  for (std::size_t i = 0; i < in.Count(); ++i) in.Item(i).Read(value[static_cast<int>(i)]);
  return value;
}

ClipTrack::Key ReadKey(const Reader& in) {
  if (in.Count() < 2 || in.Count() > 3) in.Fail("expected [time, value] or [time, value, easing]");
  // A flag has nothing between off and on, so its key steps unless an easing is given.
  const Ease unnamed = in.Item(1).IsBool() ? Ease::Step : Ease::Linear;
  return {in.Item(0).As<float>(), ReadValue(in.Item(1)), in.Count() == 3 ? in.Item(2).As<Ease>() : unnamed};
}

std::vector<ClipTrack::Key> ReadKeys(const Reader& in) {
  // Anything but a list of lists is one constant key at time 0: [1, 2, 3] is a vector, [[0, 1],
  // [2, 5]] is two keys.
  if (!in.IsList() || in.Count() == 0 || !in.Item(0).IsList()) return {{0, ReadValue(in)}};
  std::vector<ClipTrack::Key> keys;
  for (std::size_t i = 0; i < in.Count(); ++i) keys.push_back(ReadKey(in.Item(i)));
  if (!std::ranges::is_sorted(keys, {}, &ClipTrack::Key::time)) in.Fail("the keys are not in order of time");
  return keys;
}

}  // namespace

void ClipEvent::Describe(Fields& fields) {
  fields("time", time);
  fields("name", name);
  fields("value", value);
}

Vec4 ClipTrack::Sample(float time) const {
  // `next` is strictly later than `time` and the key before it is not, so the division below never
  // has a zero divisor, even where keys share a time. With keys at 0 and 2, time 0.5 gives 0.25
  // before easing.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key& last = *std::prev(next);
  // A quaternion and its negative are the same rotation; flipping one when the dot product is
  // negative blends along the shorter arc.
  const bool longWayRound = property == Property::Rotation && glm::dot(last.value, next->value) < 0;
  const float progress = Evaluate(next->ease, (time - last.time) / (next->time - last.time));
  return LerpUnclamped(last.value, longWayRound ? -next->value : next->value, progress);
}

void AnimationClip::Describe(Fields& fields) {
  fields("seconds", seconds);
  fields("loop", loop);
  fields("tracks", tracks);
  fields("events", events);
}

void AnimationClip::OnContentRead() { FitLength(); }

void AnimationClip::FitLength() {
  // This must come first, since the loop below takes the last key of each track.
  std::erase_if(tracks, [](const ClipTrack& track) { return track.keys.empty(); });
  for (const ClipTrack& track : tracks) seconds = std::max(seconds, track.keys.back().time);
  for (const ClipEvent& event : events) seconds = std::max(seconds, event.time);
}

void Codec<std::vector<ClipTrack>>::Read(const Reader& in, std::vector<ClipTrack>& tracks) {
  tracks.clear();
  for (const std::string& target : in.Keys()) {
    const Reader keys = in.Member(target);
    if (!keys.IsNull()) tracks.emplace_back(ParseTarget(target, keys)).keys = ReadKeys(keys);
  }
}

}  // namespace engine
