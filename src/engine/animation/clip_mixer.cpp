/*
 * Plays clip tracks onto node properties through one list of channels that the bound clips share.
 * Bind turns tracks into indexes of channels, FadeTo picks the current clip and marks where the
 * fade starts, and Show samples the goals and then writes the blended values. Channels are added
 * at the end and never removed, so stored indexes stay valid.
 */
#include "engine/animation/clip_mixer.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {
namespace {

Vec4 AxesOf(const ClipTrack& track) {
  Vec4 axes(track.axis == ClipTrack::kAllAxes ? 1 : 0);
  if (track.axis != ClipTrack::kAllAxes) axes[track.axis] = 1;
  return axes;
}

/// `chosen` on the given axes and `other` on the rest.
Vec4 Select(Vec4 axes, Vec4 chosen, Vec4 other) { return glm::mix(other, chosen, glm::greaterThan(axes, Vec4(0))); }

/// What a property that is `base` so far becomes through one sample of a track.
Vec4 Combine(const ClipTrack& track, Vec4 base, Vec4 sample) {
  const Vec4 axes = AxesOf(track);
  if (track.property != ClipTrack::Property::EulerAngles) {
    return Select(axes, track.relative ? base + sample : sample, base);
  }
  if (track.relative) return ToVec4(ToQuat(base) * Euler(Vec3(sample * axes)));
  // A single axis replaces one angle and keeps the others: base angles (10, 20, 30) with a sample
  // of 90 on axis 1 give (10, 90, 30).
  return ToVec4(Euler(Vec3(Select(axes, sample, Vec4(EulerAngles(ToQuat(base)), 0)))));
}

}  // namespace

void ClipMixer::Bind(const AnimationClip& clip) {
  const auto [entry, isNew] = bound.try_emplace(&clip);
  if (!isNew) return;
  for (const ClipTrack& track : clip.tracks) {
    try {
      entry->second.push_back({&track, ChannelFor(track)});
    } catch (const ContentError& error) {
      LogError("{}: clip \"{}\": {}", root.Path(), clip.assetKey, error.what());
    }
  }
}

std::size_t ClipMixer::ChannelFor(const ClipTrack& track) {
  const AnimatedProperty property(root, track);
  const auto index =
      static_cast<std::size_t>(std::ranges::find(channels, property, &Channel::property) - channels.begin());
  if (index == channels.size()) channels.push_back({property});
  return index;
}

void ClipMixer::FadeTo(const AnimationClip* clip, float seconds) {
  if (clip) Bind(*clip);
  current = clip ? &bound.at(clip) : nullptr;
  fadeSeconds = seconds;
  fadeTime = 0;
  for (Channel& channel : channels) channel.from = channel.shown;
}

void ClipMixer::Show(float clipTime, float seconds) {
  fadeTime += seconds;
  const float blend = fadeSeconds > 0 ? Evaluate(Ease::InOutSine, fadeTime / fadeSeconds) : 1;
  Sample(clipTime);
  // By index: switching a node on runs other components, which may play another clip here.
  for (std::size_t i = 0; i < channels.size(); ++i) {
    if (channels[i].IsHeld() && channels[i].property.Exists()) Write(channels[i], blend);
  }
}

void ClipMixer::Release() {
  current = nullptr;
  for (Channel& channel : channels) channel.axes = Vec4(0);
}

void ClipMixer::Sample(float clipTime) {
  for (Channel& channel : channels) {
    // Goals start from the rest value, so a relative track does not add up over frames: rest 2 and
    // sample 3 give 5 again, not 8.
    channel.goal = channel.rest;
    channel.inClip = false;
  }
  if (!current) return;
  for (const auto& [track, index] : *current) {
    Channel& channel = channels[index];
    if (!channel.property.Exists()) continue;
    if (!channel.IsHeld()) channel.rest = channel.from = channel.goal = channel.property.Get();
    // The parts of a quaternion cannot be owned singly, so a rotation is taken whole even by a
    // one-axis track.
    channel.axes = glm::max(channel.axes, channel.property.IsRotation() ? Vec4(1) : AxesOf(*track));
    channel.goal = Combine(*track, channel.goal, track->Sample(clipTime));
    channel.inClip = true;
  }
}

void ClipMixer::Write(Channel& channel, float blend) {
  // Set may run code that adds channels and so moves the vector's storage. Hence the copy, and
  // hence the changes to the channel come before Set.
  const AnimatedProperty property = channel.property;
  // A quaternion and its negative are the same rotation, so flipping one when the dot product is
  // negative blends along the shorter arc.
  const bool longWayRound = property.IsRotation() && glm::dot(channel.from, channel.goal) < 0;
  channel.shown = blend < 1 ? Lerp(longWayRound ? -channel.from : channel.from, channel.goal, blend) : channel.goal;
  const Vec4 value = Select(channel.axes, channel.shown, property.Get());
  // The value was picked with the old axes, so the last write still puts the rest value back
  // before the hold ends.
  if (blend >= 1 && !channel.inClip) channel.axes = Vec4(0);
  property.Set(value);
}

}  // namespace engine
