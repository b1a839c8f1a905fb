/*
 * Keeps the time of one named clip and drives the mixer with it: Play hands over the clip without
 * a fade, and Advance shows the new time and then sends the events for the span it covered.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/clip_mixer.h"

namespace engine {

void ClipPlayer::Describe(Fields& fields) {
  AnimationDriver::Describe(fields);
  fields("clips", clips);
  fields("autoplay", autoplay);
}

void ClipPlayer::OnContentRead() {
  if (!autoplay.empty() && !clips.contains(autoplay)) throw ContentError("autoplay names none of the clips");
}

void ClipPlayer::Play(std::string_view name) {
  const auto found = clips.find(name);
  if (found == clips.end() || !found->second) return LogError("{}: there is no clip \"{}\"", GetNode()->Path(), name);

  // A clip that starts over keeps its hold, so that relative tracks do not creep.
  if (playing != found->second) Mixer().Release();
  playing = found->second;
  time = 0;
  Mixer().FadeTo(playing.get(), 0);
}

void ClipPlayer::OnEnable() {
  AnimationDriver::OnEnable();
  if (!autoplay.empty()) Play(autoplay);
}

void ClipPlayer::Advance(float seconds) {
  if (!playing) return;
  // The copy keeps the clip alive when Stop clears playing below.
  const std::shared_ptr<AnimationClip> clip = playing;
  const bool loops = clip->loop && clip->seconds > 0;
  const double from = time, to = time += std::max(0.0f, seconds * speed);
  // Stop clears only playing, so the mixer still shows the clip once more, at a time past its end.
  if (!loops && to > clip->seconds) Stop();
  Mixer().Show(static_cast<float>(loops ? std::fmod(to, clip->seconds) : to), seconds);
  SendEvents(clip->events, from, to, loops ? clip->seconds : 0);
}

}  // namespace engine
