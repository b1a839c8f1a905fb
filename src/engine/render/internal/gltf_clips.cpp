#include "engine/animation/animation_clip.h"
#include "engine/render/internal/gltf_import.h"

namespace engine::internal {
namespace {

using Property = ClipTrack::Property;

/// How long a stepped key takes to reach its value, in seconds.
constexpr float kStepSeconds = 1e-4f;

std::optional<Property> PropertyOf(const std::string& path) {
  if (path == "translation") return Property::Position;
  if (path == "rotation") return Property::Rotation;
  if (path == "scale") return Property::Scale;
  return std::nullopt;
}

Vec4 InOurSpace(Property property, const Vec4& value) {
  if (property == Property::Rotation) return MirrorRotation(value);
  return Vec4(property == Property::Position ? MirrorPoint(value) : Vec3(value), 0);
}

/// A spline is followed from key to key in straight lines: of its tangent, value, tangent only the value is taken.
std::vector<ClipTrack::Key> ReadKeys(const GltfFile& file, const tinygltf::AnimationSampler& sampler,
                                     Property property) {
  const std::vector<float> times = file.ReadNumbers(sampler.input, 1);
  const std::vector<Vec4> values = file.ReadVectors(sampler.output);
  const std::size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
  if (times.empty() || values.size() != times.size() * perKey || !std::ranges::is_sorted(times)) {
    throw ContentError("an animation's times do not fit its values");
  }
  std::vector<ClipTrack::Key> keys;
  for (std::size_t i = 0; i < times.size(); ++i) {
    if (sampler.interpolation == "STEP" && i > 0) {
      keys.push_back({std::max(times[i] - kStepSeconds, times[i - 1]), keys.back().value});
    }
    keys.push_back({times[i], InOurSpace(property, values[i * perKey + perKey / 2])});
  }
  return keys;
}

/// Exporters write a key for every frame of every bone, moving or not.
void DropStillKeys(std::vector<ClipTrack::Key>& keys) {
  const auto isStill = [&](const ClipTrack::Key& key) { return glm::distance(key.value, keys.front().value) < 1e-6f; };
  if (std::ranges::all_of(keys, isStill)) keys.resize(1);
}

}  // namespace

std::shared_ptr<AnimationClip> ImportClip(const GltfFile& file, const tinygltf::Animation& animation) {
  auto clip = std::make_shared<AnimationClip>();
  for (const tinygltf::AnimationChannel& channel : animation.channels) {
    const std::optional<Property> property = PropertyOf(channel.target_path);
    if (!property) continue;
    clip->tracks.push_back({At(file.nodeNames, channel.target_node), *property,
                            ReadKeys(file, At(animation.samplers, channel.sampler), *property)});
  }
  clip->FitLength();
  for (ClipTrack& track : clip->tracks) DropStillKeys(track.keys);
  return clip;
}

}  // namespace engine::internal
