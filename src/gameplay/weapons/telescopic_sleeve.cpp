/*
 * Lays the sleeves along the line from shoulder to wrist in the late frame step, at distances that
 * `Starts` works out. `Reach` rests on the same scaled length and overlap, so the two must change
 * together.
 */
#include "gameplay/weapons/telescopic_sleeve.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/scene/node.h"

namespace gameplay {

void TelescopicSleeve::Describe(engine::Fields& fields) {
  fields("sleeves", sleeves);
  fields("wrist", wrist);
  fields("sleeveLength", sleeveLength);
  fields("overlap", overlap);
}

void TelescopicSleeve::Attach(engine::Node* newShoulder) { shoulder = newShoulder; }

float TelescopicSleeve::Reach() const {
  if (sleeves.empty() || !sleeves.front()) return 0;
  const float length = sleeveLength * sleeves.front()->WorldScale().z;
  // Three sleeves of 1 metre with an overlap of 0.15 reach 1 + 2 * 0.85 = 2.7 metres.
  return length * (1 + (1 - overlap) * static_cast<float>(sleeves.size() - 1));
}

std::vector<float> TelescopicSleeve::Starts(float span, float length, int count, float overlap) {
  std::vector<float> starts(std::max(count, 0));
  if (starts.empty()) return starts;
  const float last = span - length;
  // With three sleeves of length 1 and an overlap of 0.15, a span of 2 gives starts 0, 0.5 and 1;
  // a span of 3 holds the step at 0.85 and gives 0.3, 1.15 and 2; a span of 0.6 puts them at -0.4.
  const float step = count > 1 ? std::clamp(last / (count - 1), 0.f, length * (1 - overlap)) : 0.f;
  for (int i = 0; i < count; ++i) starts[i] = last - step * (count - 1 - i);
  return starts;
}

void TelescopicSleeve::OnLateFrame() {
  if (!shoulder || !wrist || sleeves.empty() || !sleeves.front()) return;
  const engine::Vec3 from = shoulder->Position();
  const engine::Vec3 to = wrist->Position();
  const engine::Vec3 along = engine::Normalized(to - from);
  // A zero direction gives no facing, so the sleeves keep their last pose.
  if (along == engine::Vec3()) return;
  // The sleeves turn with the shoulder about the arm, so that their seams stay on top.
  const engine::Quat facing = engine::LookRotation(along, shoulder->Up());
  const float scale = sleeves.front()->WorldScale().z;
  const std::vector<float> starts =
      Starts(glm::distance(from, to), sleeveLength * scale, static_cast<int>(sleeves.size()), overlap);
  for (std::size_t i = 0; i < sleeves.size(); ++i) {
    if (sleeves[i]) sleeves[i]->SetPose(from + along * starts[i], facing);
  }
}

}  // namespace gameplay
