#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace framework {
class IAds;
class IAnalytics;
}  // namespace framework

namespace flow {

/// A screen's offer of something for a video of the ads facade, with its analytics. Keep one as a member and inject it
/// along with its owner.
class RewardedOffer final : public engine::Object {
 public:
  void Inject(engine::Container& container) override;

  void ReportShown(const std::string& placement) const;
  void ReportSkipped(const std::string& placement) const;
  /// Plays the video, and calls `reward` if it is watched through.
  void Accept(const std::string& placement, engine::Callback<> reward);
  /// While it is, the screen should take no choice.
  bool IsVideoPending() const { return videoPending; }

 private:
  void Report(const char* event, const std::string& placement) const;

  bool videoPending = false;
  engine::Ref<framework::IAds> Ads;
  engine::Ref<framework::IAnalytics> Analytics;
};

}  // namespace flow
